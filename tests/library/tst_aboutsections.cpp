/*
 * Builds small books in memory, asks aboutSections for the page in one language and compares the
 * resulting list of blocks. The helpers split that list into kinds and headings, so order and
 * wording are compared separately. Further tests follow the book's texts into their blocks, run
 * the shipped data file through the parser, and check how the licence texts are joined. Files are
 * read from the source tree, so that tree must be present when the tests run.
 */
#include "library/aboutsections.h"

#include "core/contentloader.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using Kind = AboutSection::Kind;

// Which blocks the About page shows, in which order and under which headings, for
// both languages and for books with and without their English material.
class TestAboutSections : public QObject
{
    Q_OBJECT

private slots:
    void blocksAndHeadings_data();
    void blocksAndHeadings();
    void englishVirtueNote_data();
    void englishVirtueNote();
    void contentReachesItsBlocks();
    void shippedBookInEnglish();
    void licenceDialogText_data();
    void licenceDialogText();
};

namespace {

// Each flag adds one optional English part to the book below. Position matters, since the tests
// fill this struct with plain brace lists of bools: swapping two fields would still compile but
// mix up the cases.
struct Flags
{
    bool introEn = false;
    bool fadlEn = false;
    bool englishSource = false;
    bool quranSource = false;
};

// The Arabic parts are present whatever the flags say; a part whose flag is off stays at its
// default. The caller owns the book and must keep it alive while using references into it.
std::unique_ptr<BookContent> book(Flags f)
{
    auto owned = std::make_unique<BookContent>();
    BookContent &b = *owned;
    b.book = u"دالمير"_s;
    b.author = u"الشيخ بلمارو رحمه الله"_s;
    b.intro = {u"المقدمة الأولى"_s, u"المقدمة الثانية"_s};
    // One virtue entry consists of a text and its list of references, which is why the tests look
    // at entries here and at paragraphs for the introduction.
    b.fadl = {AnnotatedText{u"فضل"_s, {u"رواه البخاري"_s}}};
    b.sources = {u"المصدر الأول"_s, u"المصدر الثاني"_s};
    if (f.introEn)
        b.introEn = {u"The introduction."_s};
    if (f.fadlEn)
        b.fadlEn = {AnnotatedText{u"Virtue."_s, {u"Bukhari"_s}}};
    if (f.englishSource)
        b.englishSourceLine = u"Source: \"Dalmeer\", A Publisher, 2025. Copied as printed."_s;
    if (f.quranSource)
        b.quranEnSourceLine = u"Source: Saheeh International. Copied without any change."_s;
    return owned;
}

// Kinds become plain ints to fit the QList<int> column of the data table, and a failed comparison
// can then print the differing numbers. order() below converts the expected side in the same way.
QList<int> kinds(const QList<AboutSection> &sections)
{
    QList<int> list;
    for (const AboutSection &s : sections)
        list << int(s.kind);
    return list;
}

// Entry i here belongs to entry i of kinds(), so the two lists together describe each block.
QStringList headings(const QList<AboutSection> &sections)
{
    QStringList list;
    for (const AboutSection &s : sections)
        list << s.heading;
    return list;
}

QList<int> order(std::initializer_list<Kind> ks)
{
    QList<int> list;
    for (Kind k : ks)
        list << int(k);
    return list;
}

} // namespace

void TestAboutSections::blocksAndHeadings_data()
{
    QTest::addColumn<bool>("english");
    // From here the four flags follow the order of the fields in Flags, and every row streams its
    // values in that order after the language.
    QTest::addColumn<bool>("introEn");
    QTest::addColumn<bool>("fadlEn");
    QTest::addColumn<bool>("englishSource");
    QTest::addColumn<bool>("quranSource");
    QTest::addColumn<QList<int>>("expectedKinds");
    QTest::addColumn<QStringList>("expectedHeadings");

    // The fullest page has eleven blocks. Each English text stands directly before its Arabic
    // counterpart, and the fonts close the page.
    const auto all = order({Kind::NameQuote, Kind::Author, Kind::IntroEnglish, Kind::IntroArabic,
                            Kind::VirtueEnglish, Kind::VirtueArabic, Kind::Sources, Kind::Rights,
                            Kind::EnglishTranslation, Kind::QuranTranslation, Kind::Fonts});
    // Seven blocks remain when the book has no English material. Both languages use this list, so
    // only the headings differ between those two rows.
    const auto arabicOnly = order({Kind::NameQuote, Kind::Author, Kind::IntroArabic, Kind::VirtueArabic,
                                   Kind::Sources, Kind::Rights, Kind::Fonts});

    // The English introduction and virtue are in the book but must not appear. The two source
    // lines still get their blocks, so the page has nine: the eleven above less the two English
    // texts.
    QTest::newRow("Arabic, everything present: no English blocks, Arabic headings")
            << false << true << true << true << true
            << order({Kind::NameQuote, Kind::Author, Kind::IntroArabic, Kind::VirtueArabic, Kind::Sources,
                      Kind::Rights, Kind::EnglishTranslation, Kind::QuranTranslation, Kind::Fonts})
            << QStringList{u"لماذا «نورالين»؟"_s, u"المؤلف"_s, u"مقدمة المؤلف"_s, u"فضل الذكر"_s,
                           u"مصادر النص وطريقة التدقيق"_s, u"حقوق الكتاب"_s,
                           u"الترجمة الإنجليزية للأذكار"_s, u"الترجمة الإنجليزية لمعاني الآيات"_s,
                           u"الخطوط"_s};
    // An Arabic text that follows its English version is headed just "In Arabic", since the
    // heading above it already names the subject.
    QTest::newRow("English, everything present")
            << true << true << true << true << true << all
            << QStringList{u"Why \"Nuralin\"?"_s, u"The author"_s, u"The author's introduction"_s,
                           u"In Arabic"_s, u"The virtue of remembering Allāh"_s, u"In Arabic"_s,
                           u"Sources of the Arabic text and how it was checked"_s, u"Rights of the book"_s,
                           u"Where the English translation comes from"_s,
                           u"Translation of the meanings of the Quran verses"_s, u"Fonts"_s};
    // With no English version above it, the Arabic text must carry the subject in its own heading,
    // marked "(Arabic)".
    QTest::newRow("English, no English material at all")
            << true << false << false << false << false << arabicOnly
            << QStringList{u"Why \"Nuralin\"?"_s, u"The author"_s, u"The author's introduction (Arabic)"_s,
                           u"The virtue of dhikr (Arabic)"_s,
                           u"Sources of the Arabic text and how it was checked"_s, u"Rights of the book"_s,
                           u"Fonts"_s};
    QTest::newRow("Arabic, no English material at all")
            << false << false << false << false << false << arabicOnly
            << QStringList{u"لماذا «نورالين»؟"_s, u"المؤلف"_s, u"مقدمة المؤلف"_s, u"فضل الذكر"_s,
                           u"مصادر النص وطريقة التدقيق"_s, u"حقوق الكتاب"_s, u"الخطوط"_s};
    // Introduction and virtue choose their headings independently: the first has its English text
    // and shortens the Arabic heading, the second has none and keeps the full one. The two
    // translation blocks likewise depend each on its own source line.
    QTest::newRow("English, introduction only in English")
            << true << true << false << false << true
            << order({Kind::NameQuote, Kind::Author, Kind::IntroEnglish, Kind::IntroArabic, Kind::VirtueArabic,
                      Kind::Sources, Kind::Rights, Kind::QuranTranslation, Kind::Fonts})
            << QStringList{u"Why \"Nuralin\"?"_s, u"The author"_s, u"The author's introduction"_s,
                           u"In Arabic"_s, u"The virtue of dhikr (Arabic)"_s,
                           u"Sources of the Arabic text and how it was checked"_s, u"Rights of the book"_s,
                           u"Translation of the meanings of the Quran verses"_s, u"Fonts"_s};
    // The mirror of the row before, with each flag reversed, so a mix-up between the two texts or
    // the two source lines would show.
    QTest::newRow("English, virtue only in English")
            << true << false << true << true << false
            << order({Kind::NameQuote, Kind::Author, Kind::IntroArabic, Kind::VirtueEnglish, Kind::VirtueArabic,
                      Kind::Sources, Kind::Rights, Kind::EnglishTranslation, Kind::Fonts})
            << QStringList{u"Why \"Nuralin\"?"_s, u"The author"_s, u"The author's introduction (Arabic)"_s,
                           u"The virtue of remembering Allāh"_s, u"In Arabic"_s,
                           u"Sources of the Arabic text and how it was checked"_s, u"Rights of the book"_s,
                           u"Where the English translation comes from"_s, u"Fonts"_s};
}

void TestAboutSections::blocksAndHeadings()
{
    QFETCH(bool, english);
    QFETCH(bool, introEn);
    QFETCH(bool, fadlEn);
    QFETCH(bool, englishSource);
    QFETCH(bool, quranSource);
    QFETCH(QList<int>, expectedKinds);
    QFETCH(QStringList, expectedHeadings);
    const auto sections = aboutSections(*book({introEn, fadlEn, englishSource, quranSource}),
                                        english ? UiLanguage::En : UiLanguage::Ar);
    // Kinds are compared first, so a missing or misplaced block is reported as such and not as a
    // wrong heading.
    QCOMPARE(kinds(sections), expectedKinds);
    QCOMPARE(headings(sections), expectedHeadings);
}

void TestAboutSections::englishVirtueNote_data()
{
    QTest::addColumn<bool>("englishSource");
    QTest::addColumn<bool>("noted");
    QTest::newRow("with the English source line") << true << true;
    QTest::newRow("without it: no closing line") << false << false;
}

void TestAboutSections::englishVirtueNote()
{
    QFETCH(bool, englishSource);
    QFETCH(bool, noted);
    // The verse translation's source line is left out on purpose. The note must still name that
    // translation, so the name cannot come from the book's own field.
    const auto owned = book({false, true, englishSource, false});
    const BookContent &b = *owned;
    const auto sections = aboutSections(b, UiLanguage::En);
    const auto virtue = std::find_if(sections.cbegin(), sections.cend(),
                                     [](const AboutSection &s) { return s.kind == Kind::VirtueEnglish; });
    // A failed check returns from the test here, so the iterator is not dereferenced when the
    // block is absent.
    QVERIFY(virtue != sections.cend());
    QCOMPARE(virtue->entries.size(), 1);
    QCOMPARE(virtue->entries.first().refs, QStringList{u"Bukhari"_s});
    if (noted) {
        // The source line comes first, then the sentence naming the verse translation.
        QVERIFY(virtue->note.startsWith(b.englishSourceLine + u' '));
        QVERIFY(virtue->note.contains(u"Saheeh International"_s));
    } else {
        // Without the source line the whole note is dropped, including the sentence on the verse
        // translation.
        QVERIFY(virtue->note.isEmpty());
    }
}

void TestAboutSections::contentReachesItsBlocks()
{
    // Every flag is on so that both translation blocks exist in either language; otherwise their
    // notes could not be compared below.
    const auto owned = book({true, true, true, true});
    const BookContent &b = *owned;
    for (UiLanguage l : {UiLanguage::Ar, UiLanguage::En}) {
        const auto sections = aboutSections(b, l);
        // A kind that is not on the page yields an empty section, so the comparisons below fail
        // with a message instead of reading past the end of the list.
        auto find = [&](Kind k) {
            const auto it = std::find_if(sections.cbegin(), sections.cend(),
                                         [k](const AboutSection &s) { return s.kind == k; });
            return it == sections.cend() ? AboutSection{} : *it;
        };
        QCOMPARE(find(Kind::Author).paragraphs, QStringList{b.author});
        QCOMPARE(find(Kind::IntroArabic).paragraphs, b.intro);
        // The sizes must be compared before the next line takes the first entry: with an empty
        // list first() would have nothing to return.
        QCOMPARE(find(Kind::VirtueArabic).entries.size(), b.fadl.size());
        QCOMPARE(find(Kind::VirtueArabic).entries.first().text, b.fadl.first().text);
        QCOMPARE(find(Kind::Sources).paragraphs, b.sources);
        QCOMPARE(find(Kind::EnglishTranslation).note, b.englishSourceLine);
        QCOMPARE(find(Kind::QuranTranslation).note, b.quranEnSourceLine);
        // The quotation behind the name holds one verse passage and its reference.
        const QString quote = find(Kind::NameQuote).paragraphs.value(0);
        QCOMPARE(quote.count(u'﴿'), 1);
        QCOMPARE(quote.count(u'﴾'), 1);
        QVERIFY(quote.contains(u"نُورُ"_s));
        QVERIFY(!quote.contains(u'\n'));
    }
    // The font text differs by language, so it is checked outside the loop. last() relies on the
    // fonts being the final block, as the table of kinds requires.
    const auto ar = aboutSections(b, UiLanguage::Ar);
    QVERIFY(ar.last().paragraphs.first().startsWith(u"خط «شهرزاد الجديد»"_s));
    const auto en = aboutSections(b, UiLanguage::En);
    QVERIFY(en.last().paragraphs.first().startsWith(u"Fonts: Scheherazade New"_s));
}

void TestAboutSections::shippedBookInEnglish()
{
    // The shipped book has no introduction, virtue or remembrance translation, but
    // names its verse translation: no heading stands over an empty section, and only
    // that translation block of the two appears.
    QFile file(QStringLiteral(NURALIN_SOURCE_DIR "/assets/data/dalmeer.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ContentLoadResult result = parseContent(file.readAll());
    // The content is tested before it is dereferenced, and a failed parse prints the parser's own
    // error.
    QVERIFY2(result.content, qPrintable(result.error));
    const auto sections = aboutSections(*result.content, UiLanguage::En);
    // The Arabic introduction and virtue blocks are absent too, so even on the Arabic side an
    // empty text gets no block.
    QCOMPARE(kinds(sections),
             order({Kind::NameQuote, Kind::Author, Kind::Sources, Kind::Rights, Kind::QuranTranslation,
                    Kind::Fonts}));
    // Index 2 is the sources block according to the list just compared; if that comparison fails,
    // the test never gets here.
    QCOMPARE(sections.at(2).paragraphs, result.content->sources);
}

void TestAboutSections::licenceDialogText_data()
{
    // Five texts, in the order that licenceAssets() names their files. The fourth and fifth are
    // each preceded by a fixed sentence.
    QTest::addColumn<QStringList>("licences");
    QTest::addColumn<QString>("expected");
    // The introducing sentences are compared word for word, so a change to them in the program has
    // to be repeated here. Each ends in a blank line before its licence.
    const QString mit1 = u"The Arabic reference lines of every remembrance are taken from a public edition of the "
                         u"book's footnotes, published under this licence:\n\n"_s;
    const QString mit2 = u"The English reference lines of the morning and evening remembrances are taken from a "
                         u"second public edition, published under this licence; the Arabic reference lines of "
                         u"that chapter were checked against it:\n\n"_s;
    // Unix and Windows line ends and a doubled newline are all stripped from the end of each text:
    // "A\n" and "B\r\n" join as "A\n\nB", with exactly one blank line between them and nothing
    // after the last text.
    QTest::newRow("files ending in newlines") << QStringList{"A\n", "B\r\n", "C\n\n", "D\n", "E\r\n"}
                                              << "A\n\nB\n\nC\n\n" + mit1 + "D\n\n" + mit2 + "E";
    QTest::newRow("files without final newline") << QStringList{"A", "B", "C", "D", "E"}
                                                 << "A\n\nB\n\nC\n\n" + mit1 + "D\n\n" + mit2 + "E";
    // Only the end of a text is trimmed, so the blank line between A and A2 survives while the
    // newline after A2 goes.
    QTest::newRow("inner blank lines kept") << QStringList{"A\n\nA2\n", "B", "C", "D\n\nD2", "E"}
                                            << "A\n\nA2\n\nB\n\nC\n\n" + mit1 + "D\n\nD2\n\n" + mit2 + "E";
}

void TestAboutSections::licenceDialogText()
{
    QFETCH(QStringList, licences);
    QFETCH(QString, expected);
    // The leading :: is needed because this slot has the same name as the function under test and
    // would hide it.
    QCOMPARE(::licenceDialogText(licences), expected);
    // The dialog's order: Scheherazade New, Amiri, IBM Plex Sans Arabic, then the two
    // notices of the reference sources.
    QCOMPARE(licenceAssets(),
             (QStringList{"fonts/OFL-scheherazadenew.txt", "fonts/OFL-amiri.txt", "fonts/OFL-ibmplexsansarabic.txt",
                          "licences/LICENSE-references-1.txt", "licences/LICENSE-references-2.txt"}));
    // Checks that each listed name leads to a file in the source tree, so a renamed or deleted
    // licence is noticed here and not first in the dialog.
    for (const QString &asset : licenceAssets())
        QVERIFY2(QFile::exists(QStringLiteral(NURALIN_SOURCE_DIR "/assets/") + asset), qPrintable(asset));
}

QTEST_APPLESS_MAIN(TestAboutSections)
#include "tst_aboutsections.moc"
