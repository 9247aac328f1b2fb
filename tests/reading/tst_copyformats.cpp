/*
 * Compares the generated copy texts with their expected strings character by character, line
 * breaks and footers included. initTestCase() builds one book for the whole run, with each item
 * made to bring out certain parts of the text. The copyText rows then refer to those items by id
 * and only read the book, so they do not depend on each other, while the arabicOnlyText rows make
 * their own item from a string.
 */
#include "reading/copyformats.h"

#include <QtTest>

// The exact plain texts put on the clipboard and handed to the share sheet.
class TestCopyFormats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void arabicOnlyText_data();
    void arabicOnlyText();
    void copyText_data();
    void copyText();

private:
    BookContent m_book;
};

namespace {

// The footers name the book, the chapter and the app. The chapter title follows the language,
// except that the second chapter has no English title and so shows its Arabic one in both.
const QString kFooterMorningAr = u"\n\n— دالمير (أذكار الصباح) • من تطبيق «نورالين»"_qs;
const QString kFooterMorningEn = u"\n\n— Dalmeer (Morning) • from the Nuralin app"_qs;
const QString kFooterSecondAr = u"\n\n— دالمير (الباب الثاني) • من تطبيق «نورالين»"_qs;
const QString kFooterSecondEn = u"\n\n— Dalmeer (الباب الثاني) • from the Nuralin app"_qs;

DhikrItem item(qint64 id, const QString &text)
{
    DhikrItem i;
    i.id = id;
    i.text = text;
    i.reviewStatus = u"approved"_qs;
    return i;
}

} // namespace

void TestCopyFormats::initTestCase()
{
    // The book-wide source lines are printed in brackets after the English meaning and after the
    // verse meanings.
    m_book.englishSourceLine = u"English source line"_qs;
    m_book.quranEnSourceLine = u"Quran source line"_qs;

    Chapter morning;
    morning.num = 1;
    morning.title = u"أذكار الصباح"_qs;
    morning.titleEn = u"Morning"_qs;

    // Headings only.
    morning.items.append(item(1, u"⟨الأول⟩\nنص ﴿آية ۝١﴾\n⟨الثاني⟩\n«نص⁽١⁾»"_qs));

    // Every help there is.
    DhikrItem full = item(2, u"سبحان الله"_qs);
    full.translitEn = u"Pronunciation text"_qs;
    full.textEn = u"Meaning text"_qs;
    // This does not show up in the expected text, which prints the book-wide source line instead.
    // The footnote of the first verse below is left out too.
    full.sourceEn = u"The item's own source"_qs;
    full.quranEn = {VerseTranslation{2, 255, u"Verse meaning one"_qs, u"footnote one"_qs},
                    VerseTranslation{112, 1, u"Verse meaning two"_qs, {}}};
    // Two entries that the expected text joins with a space into one sentence.
    full.evening = {u"أمسينا"_qs, u"وأمسى الملك لله"_qs};
    // Three Arabic references against two English ones show the difference: Arabic output prints
    // only the first, English output prints both of its own on separate lines.
    full.takhreej = {u"المرجع الأول"_qs, u"المرجع الثاني"_qs, u"المرجع الثالث"_qs};
    full.takhreejEn = {u"Reference one"_qs, u"Reference two"_qs};
    morning.items.append(full);

    // Arabic references only.
    DhikrItem arabicRefs = item(3, u"نص"_qs);
    // Without English references, the English text falls back to the first Arabic line and still
    // leaves out the second.
    arabicRefs.takhreej = {u"المرجع الأول"_qs, u"المرجع الثاني"_qs};
    morning.items.append(arabicRefs);

    Chapter second;
    second.num = 2;
    second.title = u"الباب الثاني"_qs;

    // Verse meanings without a meaning translation, in a chapter without an English title.
    DhikrItem verses = item(4, u"﴿آية﴾"_qs);
    verses.quranEn = {VerseTranslation{1, 2, u"First"_qs, u"left out"_qs},
                      VerseTranslation{1, 3, u"Second"_qs, {}}};
    second.items.append(verses);

    // Nothing but the text.
    second.items.append(item(5, u"لا إله إلا الله"_qs));
    // From outside the book, and the outside copy of a book text.
    second.items.append(item(300, u"نص من خارج الكتاب"_qs));
    DhikrItem copyOfBookText = item(301, u"نص من الكتاب"_qs);
    // Item 300 above has no such mark and gets a footer with the app alone. This one sits in the
    // same chapter, but its footer names the book and that chapter.
    copyOfBookText.fromBook = 12;
    second.items.append(copyOfBookText);

    m_book.chapters = {morning, second};
    // Runs last, on the finished book, because the items and chapters above were copied by value
    // into their lists.
    linkItems(m_book);
}

void TestCopyFormats::arabicOnlyText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("headings written with dashes, the rest as stored")
        << u"⟨الأول⟩\nنص ﴿آية ۝١﴾\n⟨الثاني⟩\n«نص⁽١⁾»"_qs
        << u"— الأول —\nنص ﴿آية ۝١﴾\n— الثاني —\n«نص⁽١⁾»"_qs;
    QTest::newRow("heading mid-line") << u"أ ⟨ب⟩ ج"_qs << u"أ — ب — ج"_qs;
    QTest::newRow("heading across a line break") << u"⟨أ\nب⟩"_qs << u"— أ\nب —"_qs;
    // Each bracket becomes a dash with its own space, so an empty heading leaves two spaces
    // between the dashes.
    QTest::newRow("empty heading") << u"⟨⟩"_qs << u"—  —"_qs;
    QTest::newRow("unclosed heading stays") << u"⟨أ ب"_qs << u"⟨أ ب"_qs;
    QTest::newRow("stray closing bracket stays") << u"أ⟩ ⟨ب⟩"_qs << u"أ⟩ — ب —"_qs;
    // A heading runs from the first opening bracket to the next closing one, and an opening
    // bracket in between is kept as text.
    QTest::newRow("nested opening bracket belongs to the heading") << u"⟨أ⟨ب⟩"_qs << u"— أ⟨ب —"_qs;
    QTest::newRow("empty") << QString() << QString();
}

void TestCopyFormats::arabicOnlyText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The leading colons pick the free function, since the test slot has the same name. The id
    // does not matter here.
    QCOMPARE(::arabicOnlyText(item(1, text)), expected);
}

void TestCopyFormats::copyText_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Arabic: headings replaced")
        << qint64(1) << false << u"— الأول —\nنص ﴿آية ۝١﴾\n— الثاني —\n«نص⁽١⁾»"_qs + kFooterMorningAr;
    QTest::newRow("English: headings replaced")
        << qint64(1) << true << u"— الأول —\nنص ﴿آية ۝١﴾\n— الثاني —\n«نص⁽١⁾»"_qs + kFooterMorningEn;
    // Every part starts after a blank line, and a part's source line follows directly below it.
    // The order is text, pronunciation, meaning, verses, evening wording, references and footer.
    QTest::newRow("English: every part in order, book-wide source line")
        << qint64(2) << true
        << u"سبحان الله"
           "\n\nPronunciation: Pronunciation text"
           "\n\nMeaning translation: Meaning text\n(English source line)"
           "\n\nMeaning translation of the verses:\nQuran 2:255 Verse meaning one\nQuran 112:1 Verse meaning two"
           "\n(Quran source line)"
           "\n\nIn the evening: أمسينا وأمسى الملك لله"
           "\n\n[Reference one\nReference two]"_qs
               + kFooterMorningEn;
    QTest::newRow("Arabic: no English helps, first reference line only")
        << qint64(2) << false
        << u"سبحان الله\n\nوإذا أمسى قال: أمسينا وأمسى الملك لله\n\n[المرجع الأول]"_qs + kFooterMorningAr;
    QTest::newRow("English without English references: first Arabic line")
        << qint64(3) << true << u"نص\n\n[المرجع الأول]"_qs + kFooterMorningEn;
    // The verse meanings keep their own source line even when there is no meaning translation
    // before them.
    QTest::newRow("English: verses without a meaning translation; Arabic chapter title")
        << qint64(4) << true
        << u"﴿آية﴾\n\nMeaning translation of the verses:\nQuran 1:2 First\nQuran 1:3 Second\n(Quran source line)"_qs
               + kFooterSecondEn;
    QTest::newRow("Arabic: verse meanings left out") << qint64(4) << false << u"﴿آية﴾"_qs + kFooterSecondAr;
    QTest::newRow("English: text then footer") << qint64(5) << true << u"لا إله إلا الله"_qs + kFooterSecondEn;
    QTest::newRow("Arabic: text then footer") << qint64(5) << false << u"لا إله إلا الله"_qs + kFooterSecondAr;
    QTest::newRow("English: outside the book, the app alone")
        << qint64(300) << true << u"نص من خارج الكتاب\n\n— from the Nuralin app"_qs;
    QTest::newRow("Arabic: outside the book, the app alone")
        << qint64(300) << false << u"نص من خارج الكتاب\n\n— من تطبيق «نورالين»"_qs;
    QTest::newRow("Arabic: a book text kept outside names the book")
        << qint64(301) << false << u"نص من الكتاب"_qs + kFooterSecondAr;
}

void TestCopyFormats::copyText()
{
    QFETCH(qint64, id);
    QFETCH(bool, english);
    QFETCH(QString, expected);

    const DhikrItem *found = itemById(m_book, id);
    // Stops the row on an id the book does not hold, before the pointer is dereferenced below.
    QVERIFY(found);
    QCOMPARE(::copyText(*found, english ? UiLanguage::En : UiLanguage::Ar, m_book), expected);
}

// No application object is created; these tests only build and compare strings.
QTEST_APPLESS_MAIN(TestCopyFormats)
#include "tst_copyformats.moc"
