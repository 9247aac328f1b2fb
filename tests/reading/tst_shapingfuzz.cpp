/*
 * Stress-tests text shaping by feeding it generated, cut and real texts and checking the result
 * against rules computed independently of the shaper. Each text goes through checkAllOptions,
 * which shapes it under four option sets. checkShaping then walks paragraphs and runs in source
 * order and hands each run to checkRun. A failure travels back up as a non-empty string, so an
 * empty string means the text passed, and the test slot adds the offending text or item number.
 * The pause-mark and preview helpers are also compared with plain regular expressions.
 */
#include "shapingdescribe.h"

#include "core/contentloader.h"
#include "reading/shaping.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

// Shaping is total: over random, truncated and real texts it must finish and keep its
// invariants — runs cover each line in order without gaps, each run's shown text is
// derived from exactly the source it names, no empty paragraphs — and the glue and
// preview helpers must agree with their defining patterns.
class TestShapingFuzz : public QObject
{
    Q_OBJECT

private slots:
    void randomTexts();
    void truncatedTexts();
    void helpersMatchTheirPatterns();
    void shippedBook();
};

namespace {

constexpr char16_t kNbsp = u'\u00A0';

// Both ends are included. The range stops just before the verse sign U+06DD and must stay in step
// with the pause pattern in helpersMatchTheirPatterns.
bool isPauseMark(QChar c) { return c.unicode() >= 0x06D6 && c.unicode() <= 0x06DC; }

// Pieces that make markup likely: brackets, signs, digits, count words, blanks.
const QStringList &fragments()
{
    static const QStringList f{
        u"﴿"_qs, u"﴾"_qs, u"۝"_qs, u"٢"_qs, u"١٢"_qs, u"\u06D6"_qs, u"\u06D7"_qs, u"\u06DA"_qs,
        u"\u06DC"_qs, u"\u06DD"_qs, u"\u06DE"_qs, u"⁽"_qs, u"⁾"_qs, u"«"_qs, u"»"_qs, u"⟨"_qs,
        u"⟩"_qs, u"("_qs, u")"_qs, u"\n"_qs, u" "_qs, u"  "_qs, u"\u00A0"_qs, u"\t"_qs, u"\r"_qs,
        u"\u2009"_qs, u"\u3000"_qs, u"\u2028"_qs, u"مر"_qs, u"ثلاث"_qs, u"سبع"_qs, u"مائة"_qs,
        u"بِسْمِ"_qs, u"اللَّهِ"_qs, u"قال"_qs, u"ب"_qs, u"ـ"_qs, u"."_qs, u"3"_qs, u"a"_qs};
    return f;
}

// Joins up to 59 random pieces; zero pieces gives the empty string, so that case is covered too.
// About one piece in twenty is an arbitrary character and, if allowed, another is a surrogate; the
// others come from fragments(). The number and order of draws decide every later text for a given
// seed, so changing them or the fragment list changes the whole sequence.
QString randomText(QRandomGenerator &rng, bool withBrokenUtf16)
{
    // The upper bound of bounded() is exclusive here and below, so 0xE000 and 0xD800 are
    // themselves not drawn.
    const int pieces = rng.bounded(0, 60);
    QString s;
    for (int k = 0; k < pieces; ++k) {
        const int pick = rng.bounded(0, 20);
        if (pick == 0 && withBrokenUtf16) {
            s += QChar(char16_t(rng.bounded(0xD800, 0xE000))); // lone surrogate
        } else if (pick == 1) {
            // U+180E is white space to the regex engine but no longer to Unicode.
            const char16_t c = char16_t(rng.bounded(0x20, 0xD800));
            s += QChar(c == 0x180E ? u'x' : c);
        } else {
            s += fragments().at(rng.bounded(0, int(fragments().size())));
        }
    }
    return s;
}

// The blanks before a mark go away; the rest must be unchanged.
QString withoutBlanks(QStringView s)
{
    QString out;
    for (QChar c : s) {
        if (c != u' ' && c != kNbsp)
            out += c;
    }
    return out;
}

// Checks one run against the source range it names; returns a failure text or empty.
QString checkRun(const ShapedRun &run, QStringView text, bool amiri, bool emphasise)
{
    // This must come first: the role checks below call front() and back() on the source, which
    // need at least one character.
    if (run.length <= 0 || run.text.isEmpty())
        return u"empty run"_qs;
    const QStringView src = text.sliced(run.start, run.length);
    switch (run.role) {
    case SpanRole::Body:
    case SpanRole::VerseBracket:
        if (run.text != src)
            return u"shown text differs from its source"_qs;
        if (run.role == SpanRole::VerseBracket && run.text != u"﴿" && run.text != u"﴾")
            return u"bracket run is not a bracket"_qs;
        break;
    case SpanRole::Narration:
        if (!emphasise)
            return u"narration without emphasis"_qs;
        if (run.text != src)
            return u"shown text differs from its source"_qs;
        break;
    case SpanRole::Verse:
        // With Amiri, pause marks get runs of their own, so verse text equals its source. With
        // other fonts the mark stays in the verse run and loses the blanks before it.
        if (amiri ? run.text != src : run.text != joinPauseMarks(src))
            return u"verse text differs from its source"_qs;
        break;
    case SpanRole::PauseMark:
        if (!amiri)
            return u"pause run without Amiri"_qs;
        // However many blanks precede the mark, the shown text is exactly one no-break space and
        // the mark: a source of two blanks and U+06D6 becomes U+00A0 U+06D6.
        if (run.text.size() != 2 || run.text[0] != kNbsp || !isPauseMark(run.text[1])
            || src.back() != run.text[1] || !withoutBlanks(src.chopped(1)).isEmpty() || src.size() < 2)
            return u"pause run is not blanks and a mark"_qs;
        break;
    case SpanRole::AyahEnd: {
        if (amiri)
            return u"verse-number run with Amiri"_qs;
        // The source may carry white space before the sign, which is replaced by a single no-break
        // space, so a line cannot break between the verse and its number.
        const QStringView sign = src.trimmed();
        if (run.text != QChar(kNbsp) + sign.toString() || sign.front() != u'۝' || sign.size() < 2)
            return u"verse-number run is not glue, sign and digits"_qs;
        break;
    }
    case SpanRole::FootnoteMarker:
        // The limit of 8 counts both brackets, leaving at most six characters between them. A
        // one-character source cannot match both brackets, so it is rejected before size() - 2
        // could go negative.
        if (src.size() > 8 || src.front() != u'⁽' || src.back() != u'⁾'
            || run.text != u'(' + src.sliced(1, src.size() - 2).toString() + u')')
            return u"footnote run does not stand for ⁽…⁾"_qs;
        break;
    case SpanRole::RepeatNote: {
        // Punctuation right after the note keeps it company, so no blank goes between them.
        const qsizetype end = run.start + run.length;
        const bool punctuationNext = end < text.size() && text[end].isPunct()
            && text[end].category() != QChar::Punctuation_Open
            && text[end].category() != QChar::Punctuation_InitialQuote;
        // For example, "(x)" followed by a full stop shows as " (x)", but followed by a letter, an
        // opening bracket or the end of the text it shows as " (x) ".
        const QString expected = u' ' + src.toString() + (punctuationNext ? QString() : u" "_qs);
        if (src.size() > 40 || src.front() != u'(' || src.back() != u')' || run.text != expected)
            return u"repeat run does not stand for (…)"_qs;
        break;
    }
    }
    return {};
}

// Every invariant of shapeParagraphs for one text and one set of options.
QString checkShaping(const QString &text, const ShapingOptions &options)
{
    const QList<ShapedParagraph> paragraphs = shapeParagraphs(text, Qt::AlignJustify, options);
    const bool amiri = options.font == u"amiri";
    // Without a line break or heading bracket nothing can split the text, so even an empty or
    // blank text must yield exactly one paragraph. The blank-paragraph check below is therefore
    // limited to other texts.
    const bool singleLine = !text.contains(u'\n') && !text.contains(u'⟨');
    if (singleLine && paragraphs.size() != 1)
        return u"a one-line text must give one paragraph"_qs;

    qsizetype lineEnd = 0; // paragraphs must come in order, one line each
    for (const ShapedParagraph &p : paragraphs) {
        // Gaps between paragraphs are allowed, because line breaks and blank lines belong to none;
        // only overlap, disorder and overrun are faults.
        if (p.start < lineEnd || p.start + p.length > text.size())
            return u"paragraph out of order or outside the text"_qs;
        lineEnd = p.start + p.length;
        const QStringView line = QStringView(text).sliced(p.start, p.length);
        if (!singleLine && (line.trimmed().isEmpty() || line.contains(u'\n')))
            return u"blank or multi-line paragraph"_qs;
        if (p.kind == ShapedParagraph::Kind::Heading) {
            if (line != u'⟨' + p.heading + u'⟩')
                return u"heading does not match its line"_qs;
            continue;
        }
        if (p.runs.isEmpty() && !text.isEmpty())
            return u"paragraph without runs"_qs;
        // Run positions count from the start of the whole text, not of the line. Each run must
        // begin where the previous one ended, and the last must end with the paragraph.
        qsizetype at = p.start;
        // Emphasis is judged line by line: narration runs are accepted only if the option is on
        // and this line holds an opening quote.
        const bool emphasise = options.emphasiseQuotes && line.contains(u'«');
        for (const ShapedRun &run : p.runs) {
            if (run.start != at)
                return u"runs leave a gap or overlap at "_qs + QString::number(at);
            const QString fault = checkRun(run, text, amiri, emphasise);
            if (!fault.isEmpty())
                return fault + u" (run at "_qs + QString::number(run.start) + u')';
            at += run.length;
        }
        if (at != p.start + p.length)
            return u"runs stop before the end of the line"_qs;
    }
    return {};
}

// Returns the first fault, tagged with the font and emphasis that produced it. The preview takes
// no options, so it is checked once, after the four shapings.
QString checkAllOptions(const QString &text)
{
    for (const char16_t *font : {u"sch", u"amiri"}) {
        for (const bool emphasise : {true, false}) {
            ShapingOptions o;
            o.font = QString::fromUtf16(font);
            o.emphasiseQuotes = emphasise;
            const QString fault = checkShaping(text, o);
            if (!fault.isEmpty())
                return fault + u" [font "_qs + o.font + (emphasise ? u", emphasis]"_qs : u"]"_qs);
        }
    }
    const QString preview = previewText(text);
    if (preview.contains(u'\n') || preview != preview.trimmed())
        return u"preview has a line break or untrimmed ends"_qs;
    return {};
}

QString escaped(const QString &s)
{
    QString out;
    for (QChar c : s)
        out += c.unicode() < 0x80 && c.isPrint() ? QString(c) : u"\\u"_qs + QString::number(c.unicode(), 16);
    return out;
}

// Real texts with the markup the book uses.
const QStringList &samples()
{
    static const QStringList s{
        u"((يَقْرَأُ ﴿الم﴾ تَنْزِيلَ السَّجْدَة ِ،  وَتَبَارَكَ الَّذي بِيَدِهِ الْمُلْكُ))."_qs,
        u"((لاَ إِلَهَ إِلاَّ اللَّهُ وَحْدَهُ لاَ شَرِيكَ لَهُ)) (عشرَ مرَّات) ، أَوْ (مرَّةً واحدةً عندَ الكَسَلِ)."_qs,
        u"⟨سورة الإخلاص⟩\n﴿بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ﴾\n﴿قُلْ هُوَ اللَّهُ أَحَدٌ ۝١ اللَّهُ الصَّمَدُ ۝٢﴾"_qs,
        u"قال: «﴿لَا رَيْبَ ۛ فِيهِ ۛ هُدًى لِّلْمُتَّقِينَ ۝٢﴾⁽١⁾» (ثلاث مرات)"_qs,
    };
    return s;
}

} // namespace

void TestShapingFuzz::randomTexts()
{
    // The fixed seed gives the same texts on each run, so a failure can be reproduced.
    QRandomGenerator rng(20261215);
    for (int n = 0; n < 4000; ++n) {
        const QString text = randomText(rng, true);
        const QString fault = checkAllOptions(text);
        if (!fault.isEmpty())
            QFAIL(qPrintable(fault + u" in \""_qs + escaped(text) + u'"'));
    }
}

void TestShapingFuzz::truncatedTexts()
{
    for (const QString &sample : samples()) {
        // Cut runs up to and including the full size, so both the empty and the whole sample
        // occur. The halves leave brackets unclosed or unopened and can part a letter from its
        // vowel marks.
        for (qsizetype cut = 0; cut <= sample.size(); ++cut) {
            for (const QString &text : {sample.left(cut), sample.mid(cut)}) {
                const QString fault = checkAllOptions(text);
                if (!fault.isEmpty())
                    QFAIL(qPrintable(fault + u" in \""_qs + escaped(text) + u'"'));
            }
        }
    }
}

void TestShapingFuzz::helpersMatchTheirPatterns()
{
    // Makes \s match Unicode white space such as U+00A0 and U+3000 rather than ASCII blanks alone.
    const QRegularExpression::PatternOptions unicode = QRegularExpression::UseUnicodePropertiesOption;
    const QRegularExpression pause(u"[ \u00A0]+([\u06D6-\u06DC])"_qs);
    const QRegularExpression heading(u"⟨[^⟩]*⟩"_qs);
    const QRegularExpression verseNumber(u"\\s*\u06DD[\u0660-\u0669]+"_qs, unicode);

    QRandomGenerator rng(7);
    for (int n = 0; n < 4000; ++n) {
        // No lone surrogates here: QRegularExpression does not match against malformed UTF-16, so
        // the expected strings would be left unedited.
        const QString text = randomText(rng, false);
        QString joined = text;
        joined.replace(pause, u"\\1"_qs);
        QString pinned = text;
        pinned.replace(pause, u"\u00A0\\1"_qs);
        // The order of these steps defines the result. Removing a heading can bring blanks next to
        // a pause mark, which the next step then joins. Line breaks become blanks only after that,
        // so a mark following a line break keeps its blank.
        QString preview = text;
        preview.remove(heading);
        preview.replace(pause, u"\\1"_qs);
        preview.remove(verseNumber);
        preview.replace(u'\n', u' ');
        preview = preview.trimmed();

        QCOMPARE(joinPauseMarks(text), joined);
        QCOMPARE(pinPauseMarks(text), pinned);
        if (previewText(text) != preview)
            QFAIL(qPrintable(u"preview differs for \""_qs + escaped(text) + u'"'));
    }
}

void TestShapingFuzz::shippedBook()
{
    QFile file(QStringLiteral(NURALIN_SOURCE_DIR "/assets/data/dalmeer.json"));
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("the shipped book has not been built yet");
    const ContentLoadResult loaded = parseContent(file.readAll());
    QVERIFY2(loaded.content, qPrintable(loaded.error));

    int items = 0;
    for (const DhikrItem *item : loaded.content->itemsById) {
        ++items;
        QStringList texts{item->text};
        for (const AnnotatedText &a : item->alfaz)
            texts.append(a.text);
        for (const AnnotatedText &r : item->remarks)
            texts.append(r.text);
        for (const OlderSourceRef &o : item->older)
            texts.append(o.ar);
        for (const QString &text : std::as_const(texts)) {
            const QString fault = checkAllOptions(text);
            if (!fault.isEmpty())
                QFAIL(qPrintable(u"item "_qs + QString::number(item->id) + u": "_qs + fault));
            // A preview may be empty only for a blank text, so a text made up solely of headings
            // or verse numbers would fail here.
            QVERIFY2(!previewText(text).isEmpty() || text.trimmed().isEmpty(),
                     qPrintable(u"empty preview for item "_qs + QString::number(item->id)));
        }
    }
    // Keeps the test from passing merely because the loop saw few items or none.
    QVERIFY(items >= 267);
}

// Runs the slots without creating an application object. The moc output is included below because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_APPLESS_MAIN(TestShapingFuzz)
#include "tst_shapingfuzz.moc"
