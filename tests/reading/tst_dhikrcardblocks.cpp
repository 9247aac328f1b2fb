/*
 * Checks how a remembrance item is turned into an ordered list of card blocks, and how the short
 * texts on the card are worded. Small builders produce items from bare to fully filled. The block
 * test flattens the resulting list into one line of names, so presence, order and repetition are
 * compared together. The remaining tables feed single values to the text functions in Arabic and
 * English.
 */
#include "reading/dhikrcardblocks.h"

#include <QtTest>

// Which blocks a remembrance card shows and in what order, for items of every shape,
// both languages, the reader's evening flag and the reference switch; and the texts
// of the two chips, the translation source and the older-print label.
class TestDhikrCardBlocks : public QObject
{
    Q_OBJECT

private slots:
    void blocks_data();
    void blocks();
    void repetitionChip_data();
    void repetitionChip();
    void bookNumberChip_data();
    void bookNumberChip();
    void translationSource_data();
    void translationSource();
    void olderAdditionLine_data();
    void olderAdditionLine();
};

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new block that lacks a name here. A value without a case becomes "?", which matches none of the
// expected lines.
QString nameOf(CardBlock block)
{
    switch (block) {
    case CardBlock::EveningAbove: return QStringLiteral("eveningAbove");
    case CardBlock::ArabicText: return QStringLiteral("text");
    case CardBlock::Pronunciation: return QStringLiteral("pronunciation");
    case CardBlock::Meaning: return QStringLiteral("meaning");
    case CardBlock::NoTranslation: return QStringLiteral("noTranslation");
    case CardBlock::VerseMeanings: return QStringLiteral("verses");
    case CardBlock::Chips: return QStringLiteral("chips");
    case CardBlock::EveningBelow: return QStringLiteral("eveningBelow");
    case CardBlock::OlderPrint: return QStringLiteral("older");
    case CardBlock::Remark: return QStringLiteral("remark");
    case CardBlock::Virtue: return QStringLiteral("virtue");
    case CardBlock::ReferenceRow: return QStringLiteral("refLine");
    case CardBlock::SourceReview: return QStringLiteral("review");
    case CardBlock::ReferenceBox: return QStringLiteral("refBox");
    }
    return QStringLiteral("?");
}

// Names are joined by single spaces, so the expected strings in blocks_data must use these exact
// names and spacing. An empty list gives an empty string.
QString describe(const QList<CardBlock> &blocks)
{
    QStringList names;
    for (CardBlock b : blocks)
        names << nameOf(b);
    return names.join(u' ');
}

// Sets just an id and the Arabic text. Every other field keeps its default, so a row that adds one
// field shows the effect of that field alone.
DhikrItem plain()
{
    DhikrItem item;
    item.id = 12;
    item.text = QStringLiteral("سبحان الله");
    return item;
}

// Takes the item by value and returns the changed copy, so calls can be nested around plain(). The
// flags fill separate fields, which lets a row combine them freely.
DhikrItem withEnglish(DhikrItem item, bool translit, bool meaning, bool verses)
{
    if (translit)
        item.translitEn = QStringLiteral("subhan allah");
    if (meaning)
        item.textEn = QStringLiteral("Glory be to Allah");
    if (verses)
        item.quranEn = {VerseTranslation{2, 255, QStringLiteral("Allah - there is no deity except Him"), {}}};
    return item;
}

// Fills the optional parts together, so that one item shows their order relative to each other.
DhikrItem everything()
{
    DhikrItem item = withEnglish(plain(), true, true, true);
    item.evening = {QStringLiteral("أمسينا"), QStringLiteral("وأمسى الملك لله")};
    // Two entries, one with a place and one with a reference instead, so the card should carry the
    // "older" block twice.
    item.older = {OlderSourceRef{QStringLiteral("نص"), QStringLiteral("في آخره"), {}},
                  OlderSourceRef{QStringLiteral("نص آخر"), {}, QStringLiteral("مرجع")}};
    item.remarks = {AnnotatedText{QStringLiteral("فائدة"), {QStringLiteral("مرجع")}}};
    item.fadl = {QStringLiteral("فضل")};
    item.takhreej = {QStringLiteral("رواه مسلم")};
    item.alfaz = {AnnotatedText{QStringLiteral("لفظ"), {}}};
    return item;
}

constexpr auto Ar = UiLanguage::Ar;
constexpr auto En = UiLanguage::En;

} // namespace

void TestDhikrCardBlocks::blocks_data()
{
    QTest::addColumn<DhikrItem>("item");
    QTest::addColumn<bool>("eveningMode");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<bool>("takhreej");
    QTest::addColumn<QString>("expected");

    // The blocks expected of a bare item in Arabic. Text, chips, reference line and review appear
    // in every row below, whatever else the item holds.
    const QString base = QStringLiteral("text chips refLine review");
    QTest::newRow("plain item, Arabic") << plain() << false << Ar << true << base;
    QTest::newRow("Arabic never shows the English helps")
            << withEnglish(plain(), true, true, true) << false << Ar << true << base;
    // With neither a meaning nor verse meanings, the notice stands where the meaning would be.
    QTest::newRow("English without any meaning explains why")
            << plain() << false << En << true << "text noTranslation chips refLine review";
    // Verse meanings alone are enough to suppress the notice, even though the item has no meaning
    // of its own.
    QTest::newRow("English with verse meanings only")
            << withEnglish(plain(), false, false, true) << false << En << true
            << "text verses chips refLine review";
    QTest::newRow("English with a meaning only")
            << withEnglish(plain(), false, true, false) << false << En << true
            << "text meaning chips refLine review";
    QTest::newRow("English with every help, in order")
            << withEnglish(plain(), true, true, true) << false << En << true
            << "text pronunciation meaning verses chips refLine review";
    // A pronunciation is not a meaning, so the notice still follows it.
    QTest::newRow("pronunciation alone still explains the missing meaning")
            << withEnglish(plain(), true, false, false) << false << En << true
            << "text pronunciation noTranslation chips refLine review";

    // In a day reading the evening wording comes after the chips. The two older entries give two
    // blocks, and the English fields add nothing because the language is Arabic.
    QTest::newRow("everything, Arabic, day reading")
            << everything() << false << Ar << true
            << "text chips eveningBelow older older remark virtue refLine review refBox";
    // The evening block changes place and does not appear twice: eveningAbove comes in at the
    // front and eveningBelow drops out after the chips.
    QTest::newRow("everything, Arabic, evening reading: the wording moves above the text")
            << everything() << true << Ar << true
            << "eveningAbove text chips older older remark virtue refLine review refBox";
    QTest::newRow("everything, English, evening reading")
            << everything() << true << En << true
            << "eveningAbove text pronunciation meaning verses chips older older remark virtue refLine review refBox";
    // The item still has its reference lines here; switching them off removes refBox and nothing
    // else.
    QTest::newRow("reference switch off keeps the reference line and review")
            << everything() << false << Ar << false
            << "text chips eveningBelow older older remark virtue refLine review";

    // everything() fills both the wordings and the reference lines, so it can't tell which of them
    // brings the box. This item has the wordings alone and gets none.
    DhikrItem wordingsOnly = plain();
    wordingsOnly.alfaz = {AnnotatedText{QStringLiteral("لفظ"), {}}};
    QTest::newRow("wordings without reference lines give no reference box")
            << wordingsOnly << false << Ar << true << base;

    QTest::newRow("evening mode without an evening wording changes nothing")
            << plain() << true << Ar << true << base;
}

void TestDhikrCardBlocks::blocks()
{
    QFETCH(DhikrItem, item);
    QFETCH(bool, eveningMode);
    QFETCH(UiLanguage, language);
    QFETCH(bool, takhreej);
    QFETCH(QString, expected);
    // The braced options are positional: evening reading, language, then the reference switch. The
    // two bools would swap without a compile error.
    QCOMPARE(describe(dhikrCardBlocks(item, {eveningMode, language, takhreej})), expected);
}

// A repeat of 0 reads like 1, 2 has its own word, and from 3 on the number is written out, as ٣ in
// Arabic.
void TestDhikrCardBlocks::repetitionChip_data()
{
    QTest::addColumn<qint64>("repeat");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0 en") << qint64(0) << En << "Once";
    QTest::newRow("1 en") << qint64(1) << En << "Once";
    // QTestData turns a plain literal into a QString, so the Arabic text needs no wrapper to fit
    // the column.
    QTest::newRow("1 ar") << qint64(1) << Ar << "مرة واحدة";
    QTest::newRow("2 en") << qint64(2) << En << "Repeat twice";
    QTest::newRow("2 ar") << qint64(2) << Ar << "يُكرَّر مرتين";
    QTest::newRow("3 en") << qint64(3) << En << "Repeat 3 times";
    QTest::newRow("3 ar") << qint64(3) << Ar << "يُكرَّر ٣ مرات";
    QTest::newRow("100 en") << qint64(100) << En << "Repeat 100 times";
}

void TestDhikrCardBlocks::repetitionChip()
{
    QFETCH(qint64, repeat);
    QFETCH(UiLanguage, language);
    QFETCH(QString, expected);
    // The leading :: is needed because the test slot has the same name and would hide the free
    // function inside this class. The other chip and text tests below do the same.
    const InfoChipContent chip = ::repetitionChip(repeat, language);
    QCOMPARE(chip.text, expected);
    // One icon is expected for all rows, so neither the count nor the language may change it.
    QCOMPARE(chip.icon, 0xF00F7u);
}

// Items 5 and 267 are numbered by their own id, and for 5 a fromBook of 99 is ignored. Item 268
// shows its fromBook, 12, instead of its id. Item 300 has none, so it is labelled as coming from
// outside and gets the other icon.
void TestDhikrCardBlocks::bookNumberChip_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<qint64>("fromBook"); // 0: none
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<quint32>("icon");

    QTest::newRow("267 en") << qint64(267) << qint64(0) << En << "No. 267 in the book" << 0xF0216u;
    QTest::newRow("267 ar") << qint64(267) << qint64(0) << Ar << "رقم ٢٦٧ في الكتاب" << 0xF0216u;
    QTest::newRow("book item ignores fromBook") << qint64(5) << qint64(99) << En << "No. 5 in the book" << 0xF0216u;
    QTest::newRow("268 from 12 en") << qint64(268) << qint64(12) << En << "No. 12 in Dalmeer" << 0xF0216u;
    QTest::newRow("268 from 12 ar") << qint64(268) << qint64(12) << Ar << "رقم ١٢ في دالمير" << 0xF0216u;
    QTest::newRow("outside en") << qint64(300) << qint64(0) << En << "Not from Dalmeer" << 0xF1C2u;
    QTest::newRow("outside ar") << qint64(300) << qint64(0) << Ar << "من خارج دالمير" << 0xF1C2u;
}

void TestDhikrCardBlocks::bookNumberChip()
{
    QFETCH(qint64, id);
    QFETCH(qint64, fromBook);
    QFETCH(UiLanguage, language);
    QFETCH(QString, expected);
    QFETCH(quint32, icon);
    DhikrItem item = plain();
    item.id = id;
    // For 0 the field is left untouched, so the item looks like one that was built without a book
    // number.
    if (fromBook)
        item.fromBook = fromBook;
    // Compares icon and text in one step, so a right label with the wrong icon fails too.
    QCOMPARE(::bookNumberChip(item, language), (InfoChipContent{icon, expected}));
}

// An empty string counts as missing: the item's own source is tried first, then the book's, and
// with both empty the result is empty.
void TestDhikrCardBlocks::translationSource_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the item's own wins") << "Own source" << "Book source" << "Own source";
    QTest::newRow("else the book's") << "" << "Book source" << "Book source";
    QTest::newRow("neither") << "" << "" << "";
}

void TestDhikrCardBlocks::translationSource()
{
    QFETCH(QString, own);
    QFETCH(QString, book);
    QFETCH(QString, expected);
    DhikrItem item = plain();
    item.sourceEn = own;
    BookContent content;
    content.englishSourceLine = book;
    QCOMPARE(::translationSource(item, content), expected);
}

// An empty place gives an empty line in both languages. Otherwise Arabic puts the place into the
// line, while English uses a fixed sentence: the place decides that the line appears, not what it
// says.
void TestDhikrCardBlocks::olderAdditionLine_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no place, ar") << "" << Ar << "";
    QTest::newRow("no place, en") << "" << En << "";
    QTest::newRow("place, ar") << "في آخره" << Ar << "زيادة في آخره:";
    QTest::newRow("place, en never shows the Arabic place") << "في آخره" << En << "An addition (Arabic only):";
}

void TestDhikrCardBlocks::olderAdditionLine()
{
    QFETCH(QString, where);
    QFETCH(UiLanguage, language);
    QFETCH(QString, expected);
    QCOMPARE(::olderAdditionLine(OlderSourceRef{QStringLiteral("نص"), where, {}}, language), expected);
}

QTEST_GUILESS_MAIN(TestDhikrCardBlocks)
#include "tst_dhikrcardblocks.moc"
