/*
 * Checks how the book's marked-up text becomes styled runs and paragraphs, and how the same markup
 * is reduced to preview and spoken text. Shaped output is turned into short strings such as
 * "verse=..." and compared as lists, so a run that is split, merged or moved shows up as a
 * difference. Source positions have a table of their own, because shaping drops, replaces and adds
 * blanks and the shown text no longer tells where a run came from. Many rows come in pairs for the
 * two font settings, which divide verses differently.
 */
#include "shapingdescribe.h"

#include "reading/shaping.h"

#include <QtTest>

// Table tests of the shaping of the book's inline markup: one line into runs, a whole
// text into paragraphs, the glue of pause marks, the list preview and the run styles.
// "·" in the tables stands for a no-break space.
class TestShaping : public QObject
{
    Q_OBJECT

private slots:
    void shapeRun_data();
    void shapeRun();
    void runPositions_data();
    void runPositions();
    void shapeParagraphs_data();
    void shapeParagraphs();
    void pauseMarks_data();
    void pauseMarks();
    void previewText_data();
    void previewText();
    void spokenText_data();
    void spokenText();
    void styles_data();
    void styles();
};

namespace {

// The font setting changes how a verse is cut. With "sch" the numbered end-of-verse sign gets a
// run and pause marks join the word before; with "amiri" the pause marks get runs and the sign
// stays in the verse.
const QString kSch = QStringLiteral("sch");
const QString kAmiri = QStringLiteral("amiri");
// Includes the two verse brackets; the position table below subtracts them when it works out
// lengths.
const QString kBasmala = QStringLiteral("﴿بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ﴾");

// Emphasis is on by default, so the position and paragraph tests run with it.
ShapingOptions options(const QString &font, bool emphasise = true)
{
    ShapingOptions o;
    o.font = font;
    o.emphasiseQuotes = emphasise;
    return o;
}

} // namespace

// Each expected entry is "role=text". Blanks count, so a run beginning with one shows which side
// of a cut the blank fell on.
void TestShaping::shapeRun_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("font");
    QTest::addColumn<bool>("emphasise");
    QTest::addColumn<QStringList>("runs");

    QTest::newRow("plain text is one body run")
        << u"سبحان الله وبحمده"_qs << kSch << true << QStringList{u"body=سبحان الله وبحمده"_qs};
    // An empty line gives an empty list, not one run with empty text.
    QTest::newRow("empty line has no runs") << QString() << kSch << true << QStringList{};

    // Verses
    QTest::newRow("closed verse")
        << u"قال تعالى: ﴿الله لا إله إلا هو﴾ صدق"_qs << kSch << true
        << QStringList{u"body=قال تعالى: "_qs, u"bracket=﴿"_qs, u"verse=الله لا إله إلا هو"_qs,
                       u"bracket=﴾"_qs, u"body= صدق"_qs};
    // The quote marks swallowed by the verse remain verse text, yet their presence in the line is
    // enough to mute the words before it as narration.
    QTest::newRow("unclosed verse runs to the end, one bracket drawn")
        << u"قال ﴿الحمد لله «رب» العالمين"_qs << kSch << true
        << QStringList{u"narration=قال "_qs, u"bracket=﴿"_qs, u"verse=الحمد لله «رب» العالمين"_qs};
    // No verse run with empty text is put between the brackets.
    QTest::newRow("empty verse keeps both brackets")
        << u"﴿﴾"_qs << kSch << true << QStringList{u"bracket=﴿"_qs, u"bracket=﴾"_qs};
    QTest::newRow("stray closing bracket is plain text")
        << u"نص﴾ آخر"_qs << kSch << true << QStringList{u"body=نص﴾ آخر"_qs};
    // The plain blank before the sign is swapped for a no-break space and moves into the sign's
    // run, so the number cannot wrap away from its verse.
    QTest::newRow("sch: end-of-verse sign glued and styled")
        << u"﴿ٱلْحَمْدُ لِلَّهِ رَبِّ ٱلْعَٰلَمِينَ ۝٢﴾"_qs << kSch << true
        << nb({u"bracket=﴿"_qs, u"verse=ٱلْحَمْدُ لِلَّهِ رَبِّ ٱلْعَٰلَمِينَ"_qs, u"ayah=·۝٢"_qs,
               u"bracket=﴾"_qs});
    // Here the blank before the sign stays an ordinary one, as the sign is not cut out.
    QTest::newRow("amiri: end-of-verse sign stays verse")
        << u"﴿ٱلْحَمْدُ لِلَّهِ رَبِّ ٱلْعَٰلَمِينَ ۝٢﴾"_qs << kAmiri << true
        << QStringList{u"bracket=﴿"_qs, u"verse=ٱلْحَمْدُ لِلَّهِ رَبِّ ٱلْعَٰلَمِينَ ۝٢"_qs,
                       u"bracket=﴾"_qs};
    // The tab before the second sign becomes a no-break space too. The blank after the first
    // number is not glued; it opens the next verse piece.
    QTest::newRow("sch: several verse numbers, multi-digit, any white space before")
        << u"﴿أ ۝١٢٣ ب\t۝٤﴾"_qs << kSch << true
        << nb({u"bracket=﴿"_qs, u"verse=أ"_qs, u"ayah=·۝١٢٣"_qs, u"verse= ب"_qs, u"ayah=·۝٤"_qs,
               u"bracket=﴾"_qs});
    // The sign needs at least one digit after it to be taken as a verse number.
    QTest::newRow("sch: sign without digits is verse text")
        << u"﴿نص ۝ تم﴾"_qs << kSch << true
        << QStringList{u"bracket=﴿"_qs, u"verse=نص ۝ تم"_qs, u"bracket=﴾"_qs};
    // Digits are matched as Arabic-Indic ones, so "12" leaves the sign in the verse text.
    QTest::newRow("sch: Western digits are not verse numbers")
        << u"﴿نص ۝12﴾"_qs << kSch << true
        << QStringList{u"bracket=﴿"_qs, u"verse=نص ۝12"_qs, u"bracket=﴾"_qs};
    QTest::newRow("end-of-verse sign outside a verse is plain text")
        << u"قال ۝٢ ثم"_qs << kSch << true << QStringList{u"body=قال ۝٢ ثم"_qs};
    // The blank before the mark is removed, and the verse remains one run.
    QTest::newRow("sch: pause marks joined to the word before")
        << u"﴿لَا رَيْبَ ۛ فِيهِ ۛ هُدًى﴾"_qs << kSch << true
        << QStringList{u"bracket=﴿"_qs, u"verse=لَا رَيْبَۛ فِيهِۛ هُدًى"_qs, u"bracket=﴾"_qs};
    // Two blanks and a no-break space before the second mark shrink to a single no-break space
    // inside the mark's run. The blank after a mark goes to the next verse piece.
    QTest::newRow("amiri: pause marks become their own runs, pinned")
        << u"﴿لَا رَيْبَ ۛ فِيهِ  \u00A0ۖ هُدًى﴾"_qs << kAmiri << true
        << nb({u"bracket=﴿"_qs, u"verse=لَا رَيْبَ"_qs, u"pause=·ۛ"_qs, u"verse= فِيهِ"_qs,
               u"pause=·ۖ"_qs, u"verse= هُدًى"_qs, u"bracket=﴾"_qs});
    // The first mark follows the bracket directly, so there is no word to pin it to; the second
    // one is cut out as usual.
    QTest::newRow("amiri: pause mark with nothing before it stays verse")
        << u"﴿ۖنص ۗ﴾"_qs << kAmiri << true
        << nb({u"bracket=﴿"_qs, u"verse=ۖنص"_qs, u"pause=·ۗ"_qs, u"bracket=﴾"_qs});
    // Both rules meet here: the first blank vanishes as the mark joins its word, and the second
    // becomes the no-break space of the verse number.
    QTest::newRow("sch: pause mark then verse number")
        << u"﴿رَحِيمٌ ۚ ۝٥﴾"_qs << kSch << true
        << nb({u"bracket=﴿"_qs, u"verse=رَحِيمٌۚ"_qs, u"ayah=·۝٥"_qs, u"bracket=﴾"_qs});
    QTest::newRow("pause marks outside verses are left alone")
        << u"كلمة ۖ أخرى"_qs << kAmiri << true << QStringList{u"body=كلمة ۖ أخرى"_qs};

    // Footnote markers
    QTest::newRow("footnote marker")
        << u"الحديث⁽١٢⁾ تمامه"_qs << kSch << true
        << QStringList{u"body=الحديث"_qs, u"footnote=(١٢)"_qs, u"body= تمامه"_qs};
    // The opening mark is at index 1 and the closing one at index 8, a distance of 7, which is the
    // longest accepted. The raised parentheses are shown as ordinary ones.
    QTest::newRow("footnote closing 7 away is a marker")
        << u"أ⁽١٢٣٤٥٦⁾"_qs << kSch << true << QStringList{u"body=أ"_qs, u"footnote=(١٢٣٤٥٦)"_qs};
    // One more digit puts the closing mark 8 away, and the raised parentheses then stay in the
    // body text.
    QTest::newRow("footnote closing 8 away stays as written")
        << u"أ⁽١٢٣٤٥٦٧⁾"_qs << kSch << true << QStringList{u"body=أ⁽١٢٣٤٥٦٧⁾"_qs};
    QTest::newRow("unclosed footnote stays as written")
        << u"أ⁽١ ب"_qs << kSch << true << QStringList{u"body=أ⁽١ ب"_qs};
    QTest::newRow("empty footnote")
        << u"أ⁽⁾"_qs << kSch << true << QStringList{u"body=أ"_qs, u"footnote=()"_qs};
    // The marker is cut out without touching the quote depth, so the words after it are still in
    // ink and not narration.
    QTest::newRow("footnote inside quotes keeps the quote's style around it")
        << u"قال: «نعم⁽١⁾ والله»"_qs << kSch << true
        << QStringList{u"narration=قال: "_qs, u"body=«نعم"_qs, u"footnote=(١)"_qs, u"body= والله»"_qs};

    // Repetition notes
    QTest::newRow("repeat note outside quotes")
        << u"يقولها (ثلاث مرات) صباحا"_qs << kSch << true
        << QStringList{u"body=يقولها "_qs, u"repeat= (ثلاث مرات) "_qs, u"body= صباحا"_qs};
    // A note is shown with a blank added on both sides. The one after it is left out when a full
    // stop follows directly, or the stop would stand apart.
    QTest::newRow("full stop after a repeat note stays attached")
        << u"يقولها (ثلاث مرات)."_qs << kSch << true
        << QStringList{u"body=يقولها "_qs, u"repeat= (ثلاث مرات)"_qs, u"body=."_qs};
    QTest::newRow("comma after a repeat note stays attached")
        << u"أ (سبع مرات)، ب"_qs << kSch << false
        << QStringList{u"body=أ "_qs, u"repeat= (سبع مرات)"_qs, u"body=، ب"_qs};
    // Inside a quote the parentheses belong to the quoted words, so no note is cut out.
    QTest::newRow("repeat note inside quotes is ordinary text")
        << u"قال: «سبحان الله (ثلاث مرات)»"_qs << kSch << true
        << QStringList{u"narration=قال: "_qs, u"body=«سبحان الله (ثلاث مرات)»"_qs};
    // Quote depth must be counted with emphasis off as well, since it also decides whether a note
    // is recognised.
    QTest::newRow("inside quotes even without emphasis")
        << u"«سبحان الله (ثلاث مرات)»"_qs << kSch << false
        << QStringList{u"body=«سبحان الله (ثلاث مرات)»"_qs};
    QTest::newRow("parenthesis without a count word")
        << u"الحديث (انظر ص ١٢)"_qs << kSch << true << QStringList{u"body=الحديث (انظر ص ١٢)"_qs};
    // The count word is searched for as a part of the text and not as a whole word, so "استمرار"
    // makes this a note.
    QTest::newRow("count word inside a longer word counts")
        << u"(استمرار)"_qs << kSch << true << QStringList{u"repeat= (استمرار) "_qs};
    // Neighbouring notes are not merged, and each brings its own pair of added blanks.
    QTest::newRow("every listed count word")
        << u"(سبعا)(عشرا)(مائة)(أربعا)"_qs << kSch << true
        << QStringList{u"repeat= (سبعا) "_qs, u"repeat= (عشرا) "_qs, u"repeat= (مائة) "_qs,
                       u"repeat= (أربعا) "_qs};
    // The parenthesis opens at index 0, "مرة" fills 1 to 3 and the 35 stretching characters 4 to
    // 38, so the closing one is at 39, the last distance accepted.
    QTest::newRow("closing parenthesis 39 away is a note")
        << u"(مرة"_qs + QString(35, u'ـ') + u")"_qs << kSch << true
        << QStringList{u"repeat= (مرة"_qs + QString(35, u'ـ') + u") "_qs};
    // With 36 stretching characters the closing parenthesis is at 40, and the text is left whole
    // as body.
    QTest::newRow("closing parenthesis 40 away is plain text")
        << u"(مرة"_qs + QString(36, u'ـ') + u")"_qs << kSch << true
        << QStringList{u"body=(مرة"_qs + QString(36, u'ـ') + u")"_qs};
    QTest::newRow("unclosed parenthesis is plain text")
        << u"(ثلاث مرات"_qs << kSch << true << QStringList{u"body=(ثلاث مرات"_qs};

    // Quote emphasis
    QTest::newRow("emphasis: narration muted, quote with both marks in ink")
        << u"قال: «سبحان الله»"_qs << kSch << true
        << QStringList{u"narration=قال: "_qs, u"body=«سبحان الله»"_qs};
    // The text is still cut at the quote marks; only the role of the words outside stays body.
    QTest::newRow("emphasis off: all body")
        << u"قال: «سبحان الله»"_qs << kSch << false
        << QStringList{u"body=قال: "_qs, u"body=«سبحان الله»"_qs};
    // Muting needs an opening quote in the line. Without one there is nothing to set off, and the
    // line stays in ink.
    QTest::newRow("no opening quote: all body")
        << u"قال: سبحان الله"_qs << kSch << true << QStringList{u"body=قال: سبحان الله"_qs};
    QTest::newRow("narration after the quote closes")
        << u"قال: «نعم» ثم سكت"_qs << kSch << true
        << QStringList{u"narration=قال: "_qs, u"body=«نعم»"_qs, u"narration= ثم سكت"_qs};
    // The depth stays at 0 after the first mark, so the later quote reaches 1 and is in ink. At -1
    // it would only get back to 0 and be muted.
    QTest::newRow("stray closing quote never drives the depth below 0")
        << u"قال» ثم «نعم» بعد"_qs << kSch << true
        << QStringList{u"narration=قال»"_qs, u"narration= ثم "_qs, u"body=«نعم»"_qs,
                       u"narration= بعد"_qs};
    // A closing mark ends a run even when it closes nothing, hence two body runs.
    QTest::newRow("stray closing quote alone, no emphasis")
        << u"نص» آخر"_qs << kSch << true << QStringList{u"body=نص»"_qs, u"body= آخر"_qs};
    // The depth goes 1, 2, 1, 0: the first closing mark leaves it at 1, so "ج" is still in ink,
    // and only "د" falls outside.
    QTest::newRow("nested quotes stay ink until the outer one closes")
        << u"«أ «ب» ج» د"_qs << kSch << true
        << QStringList{u"body=«أ "_qs, u"body=«ب»"_qs, u"body= ج»"_qs, u"narration= د"_qs};
    QTest::newRow("unclosed quote keeps the rest in ink")
        << u"قال: «سبحان الله"_qs << kSch << true
        << QStringList{u"narration=قال: "_qs, u"body=«سبحان الله"_qs};
    // The verse keeps its own roles within the quote, and the depth survives it, so the closing
    // mark after the bracket is still body.
    QTest::newRow("verse inside a quote")
        << u"قال: «﴿الله﴾»"_qs << kSch << true
        << QStringList{u"narration=قال: "_qs, u"body=«"_qs, u"bracket=﴿"_qs, u"verse=الله"_qs,
                       u"bracket=﴾"_qs, u"body=»"_qs};
    // The opening mark in the verse turns emphasis on for the line but does not raise the depth.
    // The words after the verse are therefore narration, not ink.
    QTest::newRow("quote marks inside a verse do not count")
        << u"قال ﴿أ «ب﴾ ج»"_qs << kSch << true
        << QStringList{u"narration=قال "_qs, u"bracket=﴿"_qs, u"verse=أ «ب"_qs, u"bracket=﴾"_qs,
                       u"narration= ج»"_qs};

    // Texts of the book as published, before the program's own markup.
    QTest::newRow("book 92: two repetition notes")
        << u"((لاَ إِلَهَ إِلاَّ اللَّهُ وَحْدَهُ لاَ شَرِيكَ لَهُ، لَهُ الْمُلْكُ وَلَهُ الْحَمْدُ، وَهُوَ عَلَى كُلِّ شَيْءٍ قَدِيرٌ)) (عشرَ مرَّات) ، أَوْ (مرَّةً واحدةً عندَ الكَسَلِ)."_qs
        << kSch << true
        << QStringList{
               u"body=((لاَ إِلَهَ إِلاَّ اللَّهُ وَحْدَهُ لاَ شَرِيكَ لَهُ، لَهُ الْمُلْكُ وَلَهُ الْحَمْدُ، وَهُوَ عَلَى كُلِّ شَيْءٍ قَدِيرٌ)) "_qs,
               u"repeat= (عشرَ مرَّات) "_qs, u"body= ، أَوْ "_qs,
               u"repeat= (مرَّةً واحدةً عندَ الكَسَلِ)"_qs, u"body=."_qs};
    // With no closing bracket the verse takes in the parentheses and full stop at the end of the
    // line; no missing bracket is made up.
    QTest::newRow("book 50: verse whose closing bracket is missing")
        << u"((سَجَدَ وَجْهِيَ لِلَّذِي خَلَقَهُ، وَشَقَّ سَمْعَهُ وَبَصَرَهُ بِحَوْلِهِ وَقُوَّتِهِ، ﴿فَتَبارَكَ اللَّهُ أَحْسَنُ الْخَالِقِينَ))."_qs
        << kSch << true
        << QStringList{
               u"body=((سَجَدَ وَجْهِيَ لِلَّذِي خَلَقَهُ، وَشَقَّ سَمْعَهُ وَبَصَرَهُ بِحَوْلِهِ وَقُوَّتِهِ، "_qs,
               u"bracket=﴿"_qs, u"verse=فَتَبارَكَ اللَّهُ أَحْسَنُ الْخَالِقِينَ))."_qs};
    // The double blank and the detached vowel sign outside the verse must come through as written.
    QTest::newRow("book 110: a surah named by a bracketed word")
        << u"((يَقْرَأُ ﴿الم﴾ تَنْزِيلَ السَّجْدَة ِ،  وَتَبَارَكَ الَّذي بِيَدِهِ الْمُلْكُ))."_qs
        << kAmiri << true
        << QStringList{u"body=((يَقْرَأُ "_qs, u"bracket=﴿"_qs, u"verse=الم"_qs, u"bracket=﴾"_qs,
                       u"body= تَنْزِيلَ السَّجْدَة ِ،  وَتَبَارَكَ الَّذي بِيَدِهِ الْمُلْكُ))."_qs};
    // This parenthesis also closes far beyond the 39 characters allowed for a note.
    QTest::newRow("book 1: a parenthesis with no count word")
        << u"(.الْحَمْدُ للَّهِ الَّذِي أَحْيَانَا بَعْدَ مَا أَمَاتَنَا، وَإِلَيْهِ النُّشُورُ )"_qs << kSch
        << true
        << QStringList{u"body=(.الْحَمْدُ للَّهِ الَّذِي أَحْيَانَا بَعْدَ مَا أَمَاتَنَا، وَإِلَيْهِ النُّشُورُ )"_qs};

    // Texts of the shipped book, with the program's markup.
    QTest::newRow("shipped 106: repetition notes inside the quote stay ordinary")
        << u"«سُبْحَانَ اللَّهِ (ثلاثاً وثلاثين) وَالْحَمْدُ لِلَّهِ (ثلاثاً وثلاثين) وَاللَّهُ أَكْبَرُ (أربعاً وثلاثينَ)»."_qs
        << kSch << true
        << nb({u"body=«سُبْحَانَ اللَّهِ (ثلاثاً وثلاثين) وَالْحَمْدُ لِلَّهِ (ثلاثاً وثلاثين) وَاللَّهُ أَكْبَرُ (أربعاً وثلاثينَ)»"_qs,
               u"narration=."_qs});
    // The single blank between the quote and the first note becomes a narration run of its own.
    // That note keeps its added blank, as a blank and not the comma follows it directly.
    QTest::newRow("shipped 92: notes after the quote")
        << u"«لاَ إِلَهَ إِلاَّ اللَّهُ وَحْدَهُ لاَ شَرِيكَ لَهُ، لَهُ الْمُلْكُ وَلَهُ الْحَمْدُ، وَهُوَ عَلَى كُلِّ شَيْءٍ قَدِيرٌ» (عشرَ مرَّات) ، أَوْ (مرَّةً واحدةً عندَ الكَسَلِ)."_qs
        << kSch << true
        << nb({u"body=«لاَ إِلَهَ إِلاَّ اللَّهُ وَحْدَهُ لاَ شَرِيكَ لَهُ، لَهُ الْمُلْكُ وَلَهُ الْحَمْدُ، وَهُوَ عَلَى كُلِّ شَيْءٍ قَدِيرٌ»"_qs,
               u"narration= "_qs,
               u"repeat= (عشرَ مرَّات) "_qs,
               u"narration= ، أَوْ "_qs,
               u"repeat= (مرَّةً واحدةً عندَ الكَسَلِ)"_qs,
               u"narration=."_qs});
    // The source already has a no-break space before the sign. It must come out as one, not be
    // doubled by the glue.
    QTest::newRow("shipped 110 sch: a numbered verse inside the quote")
        << u"«يَقْرَأُ ﴿الٓمٓ\u00A0۝١﴾ تَنْزِيلَ السَّجْدَة ِ،  وَتَبَارَكَ الَّذي بِيَدِهِ الْمُلْكُ»."_qs
        << kSch << true
        << nb({u"body=«يَقْرَأُ "_qs,
               u"bracket=﴿"_qs,
               u"verse=الٓمٓ"_qs,
               u"ayah=·۝١"_qs,
               u"bracket=﴾"_qs,
               u"body= تَنْزِيلَ السَّجْدَة ِ،  وَتَبَارَكَ الَّذي بِيَدِهِ الْمُلْكُ»"_qs,
               u"narration=."_qs});
    // The same text as the row above; the no-break space from the source is kept inside the single
    // verse run.
    QTest::newRow("shipped 110 amiri: the verse number stays verse text")
        << u"«يَقْرَأُ ﴿الٓمٓ\u00A0۝١﴾ تَنْزِيلَ السَّجْدَة ِ،  وَتَبَارَكَ الَّذي بِيَدِهِ الْمُلْكُ»."_qs
        << kAmiri << true
        << nb({u"body=«يَقْرَأُ "_qs,
               u"bracket=﴿"_qs,
               u"verse=الٓمٓ·۝١"_qs,
               u"bracket=﴾"_qs,
               u"body= تَنْزِيلَ السَّجْدَة ِ،  وَتَبَارَكَ الَّذي بِيَدِهِ الْمُلْكُ»"_qs,
               u"narration=."_qs});
    // The pause marks already sit on their words here, so the verse text passes through unchanged.
    // The line has no quote, so the words after the verse are body.
    QTest::newRow("shipped 71 sch: the Throne Verse with its number")
        << u"﴿ٱللَّهُ لَآ إِلَٰهَ إِلَّا هُوَ ٱلۡحَيُّ ٱلۡقَيُّومُۚ لَا تَأۡخُذُهُۥ سِنَةٞ وَلَا نَوۡمٞۚ لَّهُۥ مَا فِي ٱلسَّمَٰوَٰتِ وَمَا فِي ٱلۡأَرۡضِۗ مَن ذَا ٱلَّذِي يَشۡفَعُ عِندَهُۥٓ إِلَّا بِإِذۡنِهِۦۚ يَعۡلَمُ مَا بَيۡنَ أَيۡدِيهِمۡ وَمَا خَلۡفَهُمۡۖ وَلَا يُحِيطُونَ بِشَيۡءٖ مِّنۡ عِلۡمِهِۦٓ إِلَّا بِمَا شَآءَۚ وَسِعَ كُرۡسِيُّهُ ٱلسَّمَٰوَٰتِ وَٱلۡأَرۡضَۖ وَلَا يَـُٔودُهُۥ حِفۡظُهُمَاۚ وَهُوَ ٱلۡعَلِيُّ ٱلۡعَظِيمُ\u00A0۝٢٥٥﴾ عَقِبَ كلِّ صَلاَةٍ."_qs
        << kSch << true
        << nb({u"bracket=﴿"_qs,
               u"verse=ٱللَّهُ لَآ إِلَٰهَ إِلَّا هُوَ ٱلۡحَيُّ ٱلۡقَيُّومُۚ لَا تَأۡخُذُهُۥ سِنَةٞ وَلَا نَوۡمٞۚ لَّهُۥ مَا فِي ٱلسَّمَٰوَٰتِ وَمَا فِي ٱلۡأَرۡضِۗ مَن ذَا ٱلَّذِي يَشۡفَعُ عِندَهُۥٓ إِلَّا بِإِذۡنِهِۦۚ يَعۡلَمُ مَا بَيۡنَ أَيۡدِيهِمۡ وَمَا خَلۡفَهُمۡۖ وَلَا يُحِيطُونَ بِشَيۡءٖ مِّنۡ عِلۡمِهِۦٓ إِلَّا بِمَا شَآءَۚ وَسِعَ كُرۡسِيُّهُ ٱلسَّمَٰوَٰتِ وَٱلۡأَرۡضَۖ وَلَا يَـُٔودُهُۥ حِفۡظُهُمَاۚ وَهُوَ ٱلۡعَلِيُّ ٱلۡعَظِيمُ"_qs,
               u"ayah=·۝٢٥٥"_qs,
               u"bracket=﴾"_qs,
               u"body= عَقِبَ كلِّ صَلاَةٍ."_qs});
}

// The alignment given by the caller must come back unchanged; centring a line is decided in
// shapeParagraphs.
void TestShaping::shapeRun()
{
    QFETCH(QString, line);
    QFETCH(QString, font);
    QFETCH(bool, emphasise);
    QFETCH(QStringList, runs);

    const ShapedParagraph p = ::shapeRun(line, Qt::AlignJustify, options(font, emphasise));
    QCOMPARE(p.kind, ShapedParagraph::Kind::Runs);
    QCOMPARE(p.alignment, Qt::AlignJustify);
    QCOMPARE(describeRuns(p.runs), runs);
}

// Start and length refer to the source text, not to the shown text.
void TestShaping::runPositions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("font");
    // "start+length" of every run of every paragraph, in order.
    QTest::addColumn<QStringList>("ranges");

    // The line break at index 2 counts but belongs to no run, so the second line starts at 3 and
    // the footnote, with both its marks, covers 7 to 9.
    QTest::newRow("second line counts from the whole text")
        << u"أب\nقال ⁽١⁾"_qs << kSch << QStringList{u"0+2"_qs, u"3+4"_qs, u"7+3"_qs};
    const QString verseLength = QString::number(kBasmala.size() - 2);
    // The opening bracket stands at 4, after a letter, a line break and two blanks; the closing
    // one is the last character of the constant.
    const QString closeAt = QString::number(4 + kBasmala.size() - 1);
    // The blanks around the line are trimmed away, so no run covers them.
    QTest::newRow("centred verse line starts after its blanks")
        << u"أ\n  "_qs + kBasmala + u" "_qs << kSch
        << QStringList{u"0+1"_qs, u"4+1"_qs, u"5+"_qs + verseLength, closeAt + u"+1"_qs};
    // The verse piece shows four characters but covers six, from 1 to 6, because the two blanks
    // removed before the mark are counted in it. The number's run starts at its blank, 7.
    QTest::newRow("sch: removed blanks belong to the verse piece before")
        << u"﴿أ  ۖ ب ۝٢﴾"_qs << kSch << QStringList{u"0+1"_qs, u"1+6"_qs, u"7+3"_qs, u"10+1"_qs};
    // The mark's run shows one no-break space and the mark, but covers both source blanks and the
    // mark, 2 to 4.
    QTest::newRow("amiri: pause run covers its blanks")
        << u"﴿أ  ۖ ب﴾"_qs << kAmiri
        << QStringList{u"0+1"_qs, u"1+1"_qs, u"2+3"_qs, u"5+2"_qs, u"7+1"_qs};
    // The note covers 2 to 6. The blanks added around it when shown have no place in the source
    // and are not counted.
    QTest::newRow("repeat note covers its parentheses")
        << u"أ (مرة) ب"_qs << kSch << QStringList{u"0+2"_qs, u"2+5"_qs, u"7+2"_qs};
    QTest::newRow("unclosed verse runs to the end of its line only")
        << u"﴿أب\nج"_qs << kSch << QStringList{u"0+1"_qs, u"1+2"_qs, u"4+1"_qs};
}

void TestShaping::runPositions()
{
    QFETCH(QString, text);
    QFETCH(QString, font);
    QFETCH(QStringList, ranges);

    QStringList actual;
    // The ranges of all paragraphs go into one list, so this test does not show where a paragraph
    // ends; the paragraph table does that.
    for (const ShapedParagraph &p : ::shapeParagraphs(text, Qt::AlignJustify, options(font))) {
        for (const ShapedRun &run : p.runs)
            actual.append(QString::number(run.start) + u'+' + QString::number(run.length));
    }
    QCOMPARE(actual, ranges);
}

// The letter before the bar is the alignment, J for justified and C for centred; "H=" marks a
// heading. The font setting is "sch" throughout.
void TestShaping::shapeParagraphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QStringList>("paragraphs");

    const int justify = Qt::AlignJustify;
    QTest::newRow("one line keeps the caller's alignment")
        << u"سبحان الله"_qs << justify << QStringList{u"J|body=سبحان الله"_qs};
    QTest::newRow("centred caller")
        << u"سبحان الله"_qs << int(Qt::AlignHCenter) << QStringList{u"C|body=سبحان الله"_qs};
    // An empty text still gives one paragraph, while the text of nothing but line breaks further
    // down gives none.
    QTest::newRow("empty text is one empty paragraph") << QString() << justify << QStringList{u"J"_qs};
    // Blank lines are dropped only when the text has more than one line.
    QTest::newRow("blank one-line text is kept as it is")
        << u"  "_qs << justify << QStringList{u"J|body=  "_qs};
    // The breaks make four lines, all empty or blank, so nothing is left.
    QTest::newRow("line breaks only: nothing") << u"\n \n\t\n"_qs << justify << QStringList{};
    QTest::newRow("blank lines dropped, no empty paragraphs")
        << u"أ\n\n  \nب\n"_qs << justify << QStringList{u"J|body=أ"_qs, u"J|body=ب"_qs};
    // Blank lines are dropped, but the blanks of a line that is kept are left in its runs.
    QTest::newRow("lines are not trimmed")
        << u" أ \nب"_qs << justify << QStringList{u"J|body= أ "_qs, u"J|body=ب"_qs};
    QTest::newRow("heading alone")
        << u"⟨الدعاء الأول⟩"_qs << justify << QStringList{u"H=الدعاء الأول"_qs};
    QTest::newRow("headings between lines")
        << u"⟨الأول⟩\nنص\n⟨الثاني⟩\nنص آخر"_qs << justify
        << QStringList{u"H=الأول"_qs, u"J|body=نص"_qs, u"H=الثاني"_qs, u"J|body=نص آخر"_qs};
    QTest::newRow("heading bracket mid-line is plain")
        << u"قال ⟨كذا⟩ ثم"_qs << justify << QStringList{u"J|body=قال ⟨كذا⟩ ثم"_qs};
    // The heading bracket must be the very first character; a heading line is not trimmed first.
    QTest::newRow("indented heading is plain")
        << u" ⟨عنوان⟩"_qs << justify << QStringList{u"J|body= ⟨عنوان⟩"_qs};
    // Both brackets must be on the same line here, whereas previewText also removes a heading that
    // spans two lines.
    QTest::newRow("unclosed heading is plain")
        << u"⟨عنوان\nنص"_qs << justify << QStringList{u"J|body=⟨عنوان"_qs, u"J|body=نص"_qs};
    QTest::newRow("empty heading")
        << u"⟨⟩\nنص"_qs << justify << QStringList{u"H="_qs, u"J|body=نص"_qs};
    // A single character cannot be both the opening and the closing bracket, so each of these
    // stays body text.
    QTest::newRow("lone heading brackets")
        << u"⟩\n⟨"_qs << justify << QStringList{u"J|body=⟩"_qs, u"J|body=⟨"_qs};
    // The text between the heading brackets is not shaped, so verse and quote marks remain plain
    // characters.
    QTest::newRow("heading keeps inner markup as text")
        << u"⟨﴿أ﴾ «ب»⟩"_qs << justify << QStringList{u"H=﴿أ﴾ «ب»"_qs};
    // Only the basmala line is centred; the verse after it keeps the caller's alignment.
    QTest::newRow("basmala line centred in a text of several lines")
        << u"⟨سورة الإخلاص⟩\n"_qs + kBasmala + u"\n﴿قُلْ هُوَ اللَّهُ أَحَدٌ﴾"_qs << justify
        << QStringList{u"H=سورة الإخلاص"_qs,
                       u"C|bracket=﴿|verse=بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ|bracket=﴾"_qs,
                       u"J|bracket=﴿|verse=قُلْ هُوَ اللَّهُ أَحَدٌ|bracket=﴾"_qs};
    // Blanks around the basmala do not stop the line from being recognised, and they are gone from
    // its runs.
    QTest::newRow("basmala line is trimmed")
        << u"  "_qs + kBasmala + u"  \nنص"_qs << justify
        << QStringList{u"C|bracket=﴿|verse=بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ|bracket=﴾"_qs,
                       u"J|body=نص"_qs};
    QTest::newRow("basmala verse inside a longer line is not centred")
        << kBasmala + u" ثم يقرأ\nنص"_qs << justify
        << QStringList{u"J|bracket=﴿|verse=بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ|bracket=﴾|body= ثم يقرأ"_qs,
                       u"J|body=نص"_qs};
    // Centring sets the line apart from the lines around it, so a text of one line is left as the
    // caller asked.
    QTest::newRow("one-line basmala keeps the caller's alignment")
        << kBasmala << justify
        << QStringList{u"J|bracket=﴿|verse=بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ|bracket=﴾"_qs};
    QTest::newRow("whole-verse line without the basmala keeps the alignment")
        << u"﴿قُلْ هُوَ اللَّهُ أَحَدٌ﴾\nنص"_qs << justify
        << QStringList{u"J|bracket=﴿|verse=قُلْ هُوَ اللَّهُ أَحَدٌ|bracket=﴾"_qs, u"J|body=نص"_qs};
    // The line begins and ends with verse brackets, so looking at its two ends is not enough;
    // brackets in between must rule it out.
    QTest::newRow("two verses on the basmala line are not one verse")
        << kBasmala + kBasmala + u"\nنص"_qs << justify
        << QStringList{u"J|bracket=﴿|verse=بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ|bracket=﴾|bracket=﴿|verse=بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ|bracket=﴾"_qs,
                       u"J|body=نص"_qs};
    // The second line has no opening quote and is therefore body, though the text as a whole has
    // one.
    QTest::newRow("emphasis is decided line by line")
        << u"قال: «نعم»\nثم سكت"_qs << justify
        << QStringList{u"J|narration=قال: |body=«نعم»"_qs, u"J|body=ثم سكت"_qs};
    // The depth starts again at 0 on the second line, where the closing mark has nothing to close.
    QTest::newRow("a quote left open does not carry to the next line")
        << u"قال: «نعم\nثم» سكت"_qs << justify
        << QStringList{u"J|narration=قال: |body=«نعم"_qs, u"J|body=ثم»|body= سكت"_qs};
    // The basmala is spelled here with other signs than in kBasmala and must still be recognised
    // and centred.
    QTest::newRow("shipped 70: three surahs, each after a centred basmala")
        << u"﴿بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ﴾\n﴿قُلۡ هُوَ ٱللَّهُ أَحَدٌ\u00A0۝١ ٱللَّهُ ٱلصَّمَدُ\u00A0۝٢ لَمۡ يَلِدۡ وَلَمۡ يُولَدۡ\u00A0۝٣ وَلَمۡ يَكُن لَّهُۥ كُفُوًا أَحَدُۢ\u00A0۝٤﴾،\n﴿بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ﴾\n﴿قُلۡ أَعُوذُ بِرَبِّ ٱلۡفَلَقِ\u00A0۝١ مِن شَرِّ مَا خَلَقَ\u00A0۝٢ وَمِن شَرِّ غَاسِقٍ إِذَا وَقَبَ\u00A0۝٣ وَمِن شَرِّ ٱلنَّفَّـٰثَٰتِ فِي ٱلۡعُقَدِ\u00A0۝٤ وَمِن شَرِّ حَاسِدٍ إِذَا حَسَدَ\u00A0۝٥﴾،\n﴿بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ﴾\n﴿قُلۡ أَعُوذُ بِرَبِّ ٱلنَّاسِ\u00A0۝١ مَلِكِ ٱلنَّاسِ\u00A0۝٢ إِلَٰهِ ٱلنَّاسِ\u00A0۝٣ مِن شَرِّ ٱلۡوَسۡوَاسِ ٱلۡخَنَّاسِ\u00A0۝٤ ٱلَّذِي يُوَسۡوِسُ فِي صُدُورِ ٱلنَّاسِ\u00A0۝٥ مِنَ ٱلۡجِنَّةِ وَٱلنَّاسِ\u00A0۝٦﴾ بَعْدَ كُلِّ صَلاَةٍ."_qs << justify
        << nb({u"C|bracket=﴿|verse=بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ|bracket=﴾"_qs,
               u"J|bracket=﴿|verse=قُلۡ هُوَ ٱللَّهُ أَحَدٌ|ayah=·۝١|verse= ٱللَّهُ ٱلصَّمَدُ|ayah=·۝٢|verse= لَمۡ يَلِدۡ وَلَمۡ يُولَدۡ|ayah=·۝٣|verse= وَلَمۡ يَكُن لَّهُۥ كُفُوًا أَحَدُۢ|ayah=·۝٤|bracket=﴾|body=،"_qs,
               u"C|bracket=﴿|verse=بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ|bracket=﴾"_qs,
               u"J|bracket=﴿|verse=قُلۡ أَعُوذُ بِرَبِّ ٱلۡفَلَقِ|ayah=·۝١|verse= مِن شَرِّ مَا خَلَقَ|ayah=·۝٢|verse= وَمِن شَرِّ غَاسِقٍ إِذَا وَقَبَ|ayah=·۝٣|verse= وَمِن شَرِّ ٱلنَّفَّـٰثَٰتِ فِي ٱلۡعُقَدِ|ayah=·۝٤|verse= وَمِن شَرِّ حَاسِدٍ إِذَا حَسَدَ|ayah=·۝٥|bracket=﴾|body=،"_qs,
               u"C|bracket=﴿|verse=بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ|bracket=﴾"_qs,
               u"J|bracket=﴿|verse=قُلۡ أَعُوذُ بِرَبِّ ٱلنَّاسِ|ayah=·۝١|verse= مَلِكِ ٱلنَّاسِ|ayah=·۝٢|verse= إِلَٰهِ ٱلنَّاسِ|ayah=·۝٣|verse= مِن شَرِّ ٱلۡوَسۡوَاسِ ٱلۡخَنَّاسِ|ayah=·۝٤|verse= ٱلَّذِي يُوَسۡوِسُ فِي صُدُورِ ٱلنَّاسِ|ayah=·۝٥|verse= مِنَ ٱلۡجِنَّةِ وَٱلنَّاسِ|ayah=·۝٦|bracket=﴾|body= بَعْدَ كُلِّ صَلاَةٍ."_qs});
}

void TestShaping::shapeParagraphs()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(QStringList, paragraphs);

    const QList<ShapedParagraph> shaped =
        ::shapeParagraphs(text, Qt::Alignment(alignment), options(kSch));
    QCOMPARE(describeParagraphs(shaped), paragraphs);
    for (const ShapedParagraph &p : shaped) {
        // A centred paragraph that the caller did not ask for must be a basmala line, so the table
        // needs no column for the space below. When the caller centres the text, no extra space is
        // expected.
        const bool centredBasmala = p.kind == ShapedParagraph::Kind::Runs
                                    && p.alignment == Qt::AlignHCenter && alignment != Qt::AlignHCenter;
        QCOMPARE(p.spaceBelow, centredBasmala ? 4.0 : 0.0);
    }
}

// The same input is given to both functions: joining removes the blanks before a mark, and pinning
// leaves a single no-break space in their place.
void TestShaping::pauseMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("joined");
    QTest::addColumn<QString>("pinned");

    QTest::newRow("space before a mark") << u"أ ۖ ب"_qs << u"أۖ ب"_qs << nb(u"أ·ۖ ب"_qs);
    QTest::newRow("mixed blanks collapse")
        << u"أ \u00A0 ۗ"_qs << u"أۗ"_qs << nb(u"أ·ۗ"_qs);
    // The blanks between two marks go as well, so a row of marks closes up behind the letter.
    QTest::newRow("every mark U+06D6..U+06DC")
        << u"أ \u06D6 \u06D7 \u06D8 \u06D9 \u06DA \u06DB \u06DC"_qs
        << u"أ\u06D6\u06D7\u06D8\u06D9\u06DA\u06DB\u06DC"_qs
        << nb(u"أ·\u06D6·\u06D7·\u06D8·\u06D9·\u06DA·\u06DB·\u06DC"_qs);
    // U+06D5 and U+06DD are the code points just outside the range; the second is the end-of-verse
    // sign, which has its own handling.
    QTest::newRow("neighbours of the range are not marks")
        << u"أ \u06D5 \u06DD"_qs << u"أ \u06D5 \u06DD"_qs << u"أ \u06D5 \u06DD"_qs;
    // Blanks and no-break spaces are glue, but a line break is not, so joining marks cannot merge
    // two lines.
    QTest::newRow("tab and line break are not glue")
        << u"أ\tۖ\nۖ"_qs << u"أ\tۖ\nۖ"_qs << u"أ\tۖ\nۖ"_qs;
    // The rule looks at the blanks and the mark alone; it needs no word before them.
    QTest::newRow("mark at the start") << u" ۖأ"_qs << u"ۖأ"_qs << nb(u"·ۖأ"_qs);
    QTest::newRow("trailing blanks stay") << u"أ  "_qs << u"أ  "_qs << u"أ  "_qs;
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestShaping::pauseMarks()
{
    QFETCH(QString, text);
    QFETCH(QString, joined);
    QFETCH(QString, pinned);
    QCOMPARE(joinPauseMarks(text), joined);
    QCOMPARE(pinPauseMarks(text), pinned);
}

void TestShaping::previewText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("preview");

    // The heading goes with its brackets, and the blank left by the line break is trimmed from the
    // start.
    QTest::newRow("heading, line break, numbered verse")
        << u"⟨عنوان⟩\n﴿الْحَمْدُ لِلَّهِ ۝١﴾"_qs << u"﴿الْحَمْدُ لِلَّهِ﴾"_qs;
    // Each line break becomes one blank and blanks are not merged, so an empty line leaves two.
    QTest::newRow("lines joined by spaces")
        << u"أ\nب\n\nج"_qs << u"أ ب  ج"_qs;
    QTest::newRow("pause marks joined")
        << u"﴿لَا رَيْبَ ۛ فِيهِ﴾"_qs << u"﴿لَا رَيْبَۛ فِيهِ﴾"_qs;
    QTest::newRow("verse numbers go with the blanks before them")
        << u"﴿أ ۝١ ب  ۝٢٣﴾"_qs << u"﴿أ ب﴾"_qs;
    QTest::newRow("sign without a number stays") << u"أ ۝ ب"_qs << u"أ ۝ ب"_qs;
    // The heading is found although a line break lies inside it, so it must be removed before the
    // breaks become blanks. The blanks on both sides of it stay.
    QTest::newRow("heading spanning lines is removed")
        << u"أ ⟨ب\nج⟩ د"_qs << u"أ  د"_qs;
    QTest::newRow("unclosed heading stays") << u"⟨عنوان"_qs << u"⟨عنوان"_qs;
    QTest::newRow("a stray closing bracket stays") << u"أ⟩ ب"_qs << u"أ⟩ ب"_qs;
    QTest::newRow("trimmed") << u"  \n أ \n "_qs << u"أ"_qs;
    // Apart from headings, verse numbers and pause marks, the markup is not interpreted for the
    // preview.
    QTest::newRow("quotes, footnotes and notes stay as written")
        << u"قال: «نعم⁽١⁾» (ثلاث مرات)"_qs << u"قال: «نعم⁽١⁾» (ثلاث مرات)"_qs;
    // The result may be empty; for QString, an empty and a null string compare as equal.
    QTest::newRow("only a heading") << u"⟨عنوان⟩"_qs << QString();
}

void TestShaping::previewText()
{
    QFETCH(QString, text);
    QFETCH(QString, preview);
    QCOMPARE(::previewText(text), preview);
}

void TestShaping::spokenText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("spoken");

    const QString shownVerse = u"﴿ٱلْحَمْدُ لِلَّهِ رَبِّ ٱلْعَٰلَمِينَ\u00A0۝٢ ٱلرَّحْمَٰنِ\u00A0۝٣﴾"_qs;
    QTest::newRow("verse numbers, Arabic")
        << shownVerse << false << u"﴿ٱلْحَمْدُ لِلَّهِ رَبِّ ٱلْعَٰلَمِينَ (الآية ٢) ٱلرَّحْمَٰنِ (الآية ٣)﴾"_qs;
    // Only the inserted words and digits follow the language, "٢" becoming "2"; the verse itself
    // stays Arabic.
    QTest::newRow("verse numbers, English, Western digits")
        << shownVerse << true << u"﴿ٱلْحَمْدُ لِلَّهِ رَبِّ ٱلْعَٰلَمِينَ (verse 2) ٱلرَّحْمَٰنِ (verse 3)﴾"_qs;
    QTest::newRow("a sign with several digits and a plain space before it")
        << u"ٱلْعَظِيمُ ۝٢٥٥﴾."_qs << false << u"ٱلْعَظِيمُ (الآية ٢٥٥)﴾."_qs;
    // Pause marks are removed altogether, including one that sits directly on its word, unlike in
    // the preview.
    QTest::newRow("pause marks go with the blanks before them")
        << u"لَا رَيْبَ\u00A0ۛ فِيهِ ٱلۡقَيُّومُۚ لَا"_qs << false << u"لَا رَيْبَ فِيهِ ٱلۡقَيُّومُ لَا"_qs;
    QTest::newRow("no-break spaces and runs of blanks become one space")
        << u"سبحان\u00A0\u00A0الله  وبحمده "_qs << false << u"سبحان الله وبحمده"_qs;
    // The words of a heading are kept and only its brackets and ornaments go, whereas the preview
    // drops headings whole. The footnote keeps its number in ordinary parentheses.
    QTest::newRow("source markup: heading, ornament, footnote")
        << u"⟨۞ الدعاء الأول ۞⟩\nقال⁽١⁾ كذا"_qs << false << u"الدعاء الأول\nقال(١) كذا"_qs;
    // A line holding just a no-break space counts as empty, but the remaining lines stay separate.
    QTest::newRow("empty lines dropped, lines kept")
        << u"أ\n \n\u00A0\nب"_qs << false << u"أ\nب"_qs;
    // The preview keeps such a sign; here it goes, and the two blanks around it become one.
    QTest::newRow("a lone sign without a number goes")
        << u"أ ۝ ب"_qs << true << u"أ ب"_qs;
}

void TestShaping::spokenText()
{
    QFETCH(QString, text);
    QFETCH(bool, english);
    // QTEST compares with the table column named "spoken", so that column is not fetched.
    QTEST(::spokenText(text, english), "spoken");
}

void TestShaping::styles_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<double>("lineHeight");
    QTest::addColumn<int>("ink");

    // The roles and inks are stored as int in the table, and the test turns them back or compares
    // them as int.
    auto row = [](const char *name, SpanRole role, const QString &font, const char *family, double size,
                  int weight, double lineHeight, InkRole ink) {
        QTest::newRow(name) << int(role) << font << QString::fromLatin1(family) << size << weight
                            << lineHeight << int(ink);
    };
    row("body sch", SpanRole::Body, kSch, "Scheherazade", 1.0, 400, 1.0, InkRole::Ink);
    row("body amiri", SpanRole::Body, kAmiri, "Amiri", 1.0, 400, 1.0, InkRole::Ink);
    // A setting that is not recognised gets the same family as "sch".
    row("body unknown setting", SpanRole::Body, u"other"_qs, "Scheherazade", 1.0, 400, 1.0, InkRole::Ink);
    row("narration", SpanRole::Narration, kAmiri, "Amiri", 0.9, 400, 1.0, InkRole::Muted);
    row("verse sch", SpanRole::Verse, kSch, "Scheherazade", 1.06, 400, 1.05, InkRole::Verse);
    // With "amiri" a verse uses another family than the body text, so bodyFamily does not give the
    // verse's font.
    row("verse amiri", SpanRole::Verse, kAmiri, "AmiriQuran", 1.06, 400, 1.05, InkRole::Verse);
    row("bracket sch", SpanRole::VerseBracket, kSch, "Scheherazade", 1.06, 400, 0.0, InkRole::Ornament);
    row("bracket amiri", SpanRole::VerseBracket, kAmiri, "AmiriQuran", 1.06, 400, 0.0, InkRole::Ornament);
    // The mark is drawn in another family than the "amiri" verse around it, which is why shapeRun
    // must give it a run of its own.
    row("pause mark", SpanRole::PauseMark, kAmiri, "Scheherazade", 1.06, 400, 1.05, InkRole::Verse);
    // The reverse case: with "sch" the numbered sign takes its family from the other setting and
    // so has to be cut out of the verse.
    row("ayah end", SpanRole::AyahEnd, kSch, "AmiriQuran", 1.06, 400, 1.05, InkRole::Ornament);
    row("footnote", SpanRole::FootnoteMarker, kSch, "Plex", 0.5, 600, 0.0, InkRole::Ornament);
    row("repeat note", SpanRole::RepeatNote, kAmiri, "Plex", 0.62, 600, 1.0, InkRole::Ornament);
}

void TestShaping::styles()
{
    QFETCH(int, role);
    QFETCH(QString, font);
    QFETCH(QString, family);
    QFETCH(double, size);
    QFETCH(int, weight);
    QFETCH(double, lineHeight);
    QFETCH(int, ink);

    const SpanStyle s = spanStyle(SpanRole(role), font);
    QCOMPARE(s.family, family);
    QCOMPARE(s.sizeFactor, size);
    QCOMPARE(s.weight, weight);
    QCOMPARE(s.lineHeightFactor, lineHeight);
    QCOMPARE(int(s.ink), ink);
    // bodyFamily must agree with the style of the body role, so it is compared on those rows
    // alone; other roles may use another family for the same setting.
    if (SpanRole(role) == SpanRole::Body)
        QCOMPARE(bodyFamily(font), family);
}

// Families are compared as names and no text is drawn, so the test runs without an application
// object or loaded fonts.
QTEST_APPLESS_MAIN(TestShaping)
#include "tst_shaping.moc"
