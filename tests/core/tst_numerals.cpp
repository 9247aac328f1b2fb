/*
 * Checks the phrases that join a number to a noun, and the digits in them, against tables of
 * expected text. Each test function reads the rows of the _data function with its name; nothing is
 * shared between them, so they can run in any order. The Arabic rows sit on both sides of the
 * points where the noun changes form: 1, 2, 3 to 10, 11 to 99, and round hundreds.
 */
#include "core/numerals.h"

#include <QTest>

// addColumn and QFETCH carry values by meta-type, so the enum has to be declared to Qt before the
// first test uses it as a column.
Q_DECLARE_METATYPE(UiLanguage)

class TestNumerals : public QObject
{
    Q_OBJECT

private slots:
    void digits_data();
    void digits();
    void dhikrCount_data();
    void dhikrCount();
    void repeat_data();
    void repeat();
    void titles_data();
    void titles();
    void wherePhrasesMeetNouns_data();
    void wherePhrasesMeetNouns();
};

void TestNumerals::digits_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("expected");

    // The same number in both languages: the digit shapes differ, and neither form gets a
    // thousands separator.
    QTest::newRow("1440 ar") << qint64(1440) << UiLanguage::Ar << QStringLiteral("١٤٤٠");
    QTest::newRow("1440 en") << qint64(1440) << UiLanguage::En << QStringLiteral("1440");
    // Zero gives one digit, not an empty text.
    QTest::newRow("0 ar") << qint64(0) << UiLanguage::Ar << QStringLiteral("٠");
    // Holds each of the ten digits once, and is above the 32-bit limit of 2147483647, so a
    // narrowing to int would show.
    QTest::newRow("all digits ar") << qint64(9876543210) << UiLanguage::Ar
                                   << QStringLiteral("٩٨٧٦٥٤٣٢١٠");
    QTest::newRow("all digits en") << qint64(9876543210) << UiLanguage::En
                                   << QStringLiteral("9876543210");
}

void TestNumerals::digits()
{
    QFETCH(qint64, n);
    QFETCH(UiLanguage, language);
    // QTEST fetches the "expected" column itself, so it needs no QFETCH here.
    QTEST(uiDigits(n, language), "expected");
}

void TestNumerals::dhikrCount_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("expected");

    const auto ar = UiLanguage::Ar;
    // One and two are written as words without a digit: the singular with "one", then the dual.
    QTest::newRow("1") << qint64(1) << ar << QStringLiteral("ذكر واحد");
    QTest::newRow("2") << qint64(2) << ar << QStringLiteral("ذكران");
    // From 3 to 10 the noun is in the plural; the rows for 3 and 10 are the two ends of that
    // range.
    QTest::newRow("3") << qint64(3) << ar << QStringLiteral("٣ أذكار");
    QTest::newRow("10") << qint64(10) << ar << QStringLiteral("١٠ أذكار");
    // From 11 to 99 the noun goes back to the singular, with the accusative ending.
    QTest::newRow("11") << qint64(11) << ar << QStringLiteral("١١ ذكرًا");
    QTest::newRow("99") << qint64(99) << ar << QStringLiteral("٩٩ ذكرًا");
    // A round hundred takes the bare singular, without that ending.
    QTest::newRow("100") << qint64(100) << ar << QStringLiteral("١٠٠ ذكر");
    // Above 100 the last two digits decide. 101 and 102 leave 1 and 2 but keep their digits and
    // the bare singular, not the words used for 1 and 2; 103 leaves 3 and takes the plural; 111
    // leaves 11 and takes the accusative.
    QTest::newRow("101") << qint64(101) << ar << QStringLiteral("١٠١ ذكر");
    QTest::newRow("102") << qint64(102) << ar << QStringLiteral("١٠٢ ذكر");
    QTest::newRow("103") << qint64(103) << ar << QStringLiteral("١٠٣ أذكار");
    QTest::newRow("111") << qint64(111) << ar << QStringLiteral("١١١ ذكرًا");
    // Zero is treated like a round hundred: the digit and the bare singular.
    QTest::newRow("0") << qint64(0) << ar << QStringLiteral("٠ ذكر");
    QTest::newRow("200") << qint64(200) << ar << QStringLiteral("٢٠٠ ذكر");
    // The English interface keeps the Arabic nouns and only switches the digits.
    QTest::newRow("11 en") << qint64(11) << UiLanguage::En << QStringLiteral("11 ذكرًا");
    // The phrase for one holds no digit, so switching the language changes nothing in it.
    QTest::newRow("1 en") << qint64(1) << UiLanguage::En << QStringLiteral("ذكر واحد");
    QTest::newRow("103 en") << qint64(103) << UiLanguage::En << QStringLiteral("103 أذكار");
}

void TestNumerals::dhikrCount()
{
    QFETCH(qint64, n);
    QFETCH(UiLanguage, language);
    QFETCH(QString, expected);
    QCOMPARE(dhikrCountPhrase(n, language), expected);
    // The general function with the matching noun set must give the same text as the short form,
    // so each row checks both.
    QCOMPARE(countPhrase(n, NounSets::remembrances(), language), expected);
}

void TestNumerals::repeat_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("expected");

    const auto ar = UiLanguage::Ar;
    const auto en = UiLanguage::En;
    QTest::newRow("ar 1") << qint64(1) << ar << QStringLiteral("مرة واحدة");
    // The dual here has the ending -ayn, whereas the count of remembrances uses -an, so each noun
    // needs its own dual form.
    QTest::newRow("ar 2") << qint64(2) << ar << QStringLiteral("مرتين");
    QTest::newRow("ar 3") << qint64(3) << ar << QStringLiteral("٣ مرات");
    // For this noun 33 and 100 are spelt alike, as it takes no extra letter in the accusative.
    QTest::newRow("ar 33") << qint64(33) << ar << QStringLiteral("٣٣ مرة");
    QTest::newRow("ar 100") << qint64(100) << ar << QStringLiteral("١٠٠ مرة");
    // Unlike the remembrance count above, the English repetition is translated in full, with words
    // of its own for 1 and 2.
    QTest::newRow("en 1") << qint64(1) << en << QStringLiteral("once");
    QTest::newRow("en 2") << qint64(2) << en << QStringLiteral("twice");
    QTest::newRow("en 3") << qint64(3) << en << QStringLiteral("3 times");
    QTest::newRow("en 100") << qint64(100) << en << QStringLiteral("100 times");
    // Zero goes with the plural in English.
    QTest::newRow("en 0") << qint64(0) << en << QStringLiteral("0 times");
}

void TestNumerals::repeat()
{
    QFETCH(qint64, n);
    QFETCH(UiLanguage, language);
    QTEST(repeatPhrase(n, language), "expected");
}

void TestNumerals::titles_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("1") << qint64(1) << UiLanguage::Ar << QStringLiteral("عنوان واحد");
    QTest::newRow("2") << qint64(2) << UiLanguage::Ar << QStringLiteral("عنوانان");
    // Another noun set with its own plural, run through the same countPhrase(); 7, 25 and 300 each
    // fall in a different range.
    QTest::newRow("7") << qint64(7) << UiLanguage::Ar << QStringLiteral("٧ عناوين");
    QTest::newRow("25") << qint64(25) << UiLanguage::Ar << QStringLiteral("٢٥ عنوانًا");
    QTest::newRow("300") << qint64(300) << UiLanguage::Ar << QStringLiteral("٣٠٠ عنوان");
    QTest::newRow("25 en") << qint64(25) << UiLanguage::En << QStringLiteral("25 عنوانًا");
}

void TestNumerals::titles()
{
    QFETCH(qint64, n);
    QFETCH(UiLanguage, language);
    QTEST(countPhrase(n, NounSets::titles(), language), "expected");
}

// Every place a number meets a noun, in both languages: the count of remembrances
// (chapter page, index, collections) and the repetitions (favourites, counter), so
// one is never "1 Adhkar" or "١ مرات".
void TestNumerals::wherePhrasesMeetNouns_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<qint64>("n");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("expected");

    const auto ar = UiLanguage::Ar;
    const auto en = UiLanguage::En;
    const QString items = QStringLiteral("items");
    const QString times = QStringLiteral("times");
    // itemCountPhrase() uses a transliterated noun in English, where dhikrCountPhrase() keeps the
    // Arabic one. Only 1 takes the singular, and 2 has no form of its own.
    QTest::newRow("items en 0") << items << qint64(0) << en << QStringLiteral("0 Adhkar");
    QTest::newRow("items en 1") << items << qint64(1) << en << QStringLiteral("1 Dhikr");
    QTest::newRow("items en 2") << items << qint64(2) << en << QStringLiteral("2 Adhkar");
    QTest::newRow("items en 24") << items << qint64(24) << en << QStringLiteral("24 Adhkar");
    QTest::newRow("items ar 1") << items << qint64(1) << ar << QStringLiteral("ذكر واحد");
    QTest::newRow("items ar 2") << items << qint64(2) << ar << QStringLiteral("ذكران");
    QTest::newRow("items ar 3") << items << qint64(3) << ar << QStringLiteral("٣ أذكار");
    QTest::newRow("items ar 24") << items << qint64(24) << ar << QStringLiteral("٢٤ ذكرًا");
    QTest::newRow("times ar 1") << times << qint64(1) << ar << QStringLiteral("مرة واحدة");
    QTest::newRow("times ar 2") << times << qint64(2) << ar << QStringLiteral("مرتين");
    // 10 and 11 are the two sides of the change from plural to singular.
    QTest::newRow("times ar 10") << times << qint64(10) << ar << QStringLiteral("١٠ مرات");
    QTest::newRow("times ar 11") << times << qint64(11) << ar << QStringLiteral("١١ مرة");
    QTest::newRow("times en 1") << times << qint64(1) << en << QStringLiteral("once");
    QTest::newRow("times en 7") << times << qint64(7) << en << QStringLiteral("7 times");
}

void TestNumerals::wherePhrasesMeetNouns()
{
    QFETCH(QString, phrase);
    QFETCH(qint64, n);
    QFETCH(UiLanguage, language);
    QFETCH(QString, expected);
    // The phrase column picks the function: "items" goes to the count, and any other text goes to
    // the repetitions.
    QCOMPARE(phrase == u"items" ? itemCountPhrase(n, language) : repeatPhrase(n, language), expected);
}

// Runs without an application object, since these tests only compare strings and need no window or
// event loop.
QTEST_APPLESS_MAIN(TestNumerals)
#include "tst_numerals.moc"
