/*
 * Checks the pure functions behind the chapter page's wording, with no model, book or store
 * involved. Each _data slot fills a table that QtTest feeds row by row to the slot of the same
 * name, which fetches the inputs, calls one function and compares the result with the table's last
 * column.
 */
#include "reading/chapterstatus.h"

#include <QTest>

// Test table columns are stored as QVariant, which needs both types known to Qt's meta-type
// system.
Q_DECLARE_METATYPE(UiLanguage)
Q_DECLARE_METATYPE(StatusChipInfo)

// What the chapter page says: each row's chips, the header's subtitle and the
// English line under a row.
class TestChapterStatus : public QObject
{
    Q_OBJECT

private slots:
    void chips_data();
    void chips();
    void subtitle_data();
    void subtitle();
    void meaning_data();
    void meaning();
};

using Chips = QList<StatusChipInfo>;

// The expected lists fix the order as well as the content: repeat, then running count or done,
// then favourite. Of these chips only the done chip carries true as its last value.
void TestChapterStatus::chips_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("favourite");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<Chips>("chips");

    const auto en = UiLanguage::En;
    const auto ar = UiLanguage::Ar;
    // A target of 1 gives no repeat chip and a count of 0 gives no count chip, so the list is
    // empty.
    QTest::newRow("once, untouched: no chips") << 0 << 1 << false << en << Chips{};
    QTest::newRow("3 times, untouched") << 0 << 3 << false << en << Chips{{0xF00F7, "Repeat 3", false}};
    QTest::newRow("3 times, partly counted ar")
            << 2 << 3 << false << ar
            << Chips{{0xF00F7, QStringLiteral("التكرار ٣"), false}, {0xF0235, QStringLiteral("٢ / ٣"), false}};
    // On reaching the target, 3 of 3, the done chip takes the place of the running count while the
    // repeat chip stays.
    QTest::newRow("3 times, done en")
            << 3 << 3 << false << en << Chips{{0xF00F7, "Repeat 3", false}, {0xF635, "Done", true}};
    QTest::newRow("once, done, favourite ar")
            << 1 << 1 << true << ar
            << Chips{{0xF635, QStringLiteral("تمّ"), true}, {0xF738, QStringLiteral("مفضّل"), false}};
    QTest::newRow("100 times, partly counted, favourite en")
            << 40 << 100 << true << en
            << Chips{{0xF00F7, "Repeat 100", false}, {0xF0235, "40 / 100", false}, {0xF738, "Favorite", false}};
}

void TestChapterStatus::chips()
{
    QFETCH(int, count);
    QFETCH(int, target);
    QFETCH(bool, favourite);
    QFETCH(UiLanguage, language);
    // QTEST fetches the expected value from the named column itself and compares with operator==,
    // so a missing, extra or reordered chip fails the row.
    QTEST(itemStatusChips(count, target, favourite, language), "chips");
}

void TestChapterStatus::subtitle_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("completed");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("subtitle");

    QTest::newRow("not started en") << 24 << 0 << UiLanguage::En << QStringLiteral("24 Adhkar • Not started");
    // The Arabic noun depends on the number: 24 takes a different form from 5 below, and 1 is
    // written in words without a digit. English only tells 1 from the rest.
    QTest::newRow("not started ar") << 24 << 0 << UiLanguage::Ar << QStringLiteral("٢٤ ذكرًا • لم تبدأ بعد");
    QTest::newRow("one complete en") << 24 << 1 << UiLanguage::En << QStringLiteral("24 Adhkar • Completed 1");
    QTest::newRow("three complete ar") << 5 << 3 << UiLanguage::Ar << QStringLiteral("٥ أذكار • أتممت ٣");
    QTest::newRow("a single item ar") << 1 << 0 << UiLanguage::Ar << QStringLiteral("ذكر واحد • لم تبدأ بعد");
    QTest::newRow("a single item en") << 1 << 1 << UiLanguage::En << QStringLiteral("1 Dhikr • Completed 1");
}

void TestChapterStatus::subtitle()
{
    QFETCH(int, items);
    QFETCH(int, completed);
    QFETCH(UiLanguage, language);
    QTEST(chapterSubtitle(items, completed, language), "subtitle");
}

void TestChapterStatus::meaning_data()
{
    QTest::addColumn<QString>("textEn");
    QTest::addColumn<QStringList>("verseMeanings");
    QTest::addColumn<QString>("line");

    QTest::newRow("the meaning wins") << "O Allah, by You we enter the morning"
                                      << QStringList{"Allah - there is no deity except Him"}
                                      << "O Allah, by You we enter the morning";
    // Only numeric brackets go: "[1]" and "[2]" are removed, the latter with the space before it,
    // while "[who is]" stays. The second verse meaning is not used.
    QTest::newRow("first verse meaning, footnote numbers removed")
            << "" << QStringList{"Say, \"He is Allah, [who is] One,[1] the Eternal Refuge. [2]\"", "second"}
            << "Say, \"He is Allah, [who is] One, the Eternal Refuge.\"";
    QTest::newRow("neither") << "" << QStringList{} << "";
}

void TestChapterStatus::meaning()
{
    QFETCH(QString, textEn);
    QFETCH(QStringList, verseMeanings);
    // Only the two English fields are filled in, since the expected line depends on nothing else.
    DhikrItem item;
    item.textEn = textEn;
    for (const QString &t : verseMeanings)
        item.quranEn.append(VerseTranslation{112, 1, t, QString()});
    QTEST(rowMeaning(item), "line");
}

QTEST_APPLESS_MAIN(TestChapterStatus)
#include "tst_chapterstatus.moc"
