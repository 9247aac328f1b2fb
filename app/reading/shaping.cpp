/*
 * Splits text with inline markup into paragraphs and runs with a role, and derives plain variants
 * for previews and screen readers. shapeParagraphs cuts lines and picks out headings and the
 * centred basmala; shapeRun scans other lines character by character and hands what stands between
 * verse brackets to appendVerseRuns. Runs name the source range they stand for even where the
 * shown text differs. spanStyle gives a role its font, size, line height and ink. The font setting
 * matters in both places, as it also changes how verses are cut into runs. Only compiled patterns
 * are kept between calls.
 */
#include "reading/shaping.h"

#include "core/uitext.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <vector>

namespace {

constexpr char16_t kVerseOpen = u'\uFD3F';
constexpr char16_t kVerseClose = u'\uFD3E';
constexpr char16_t kAyahSign = u'\u06DD';
constexpr char16_t kFootnoteOpen = u'\u207D';
constexpr char16_t kFootnoteClose = u'\u207E';
constexpr char16_t kQuoteOpen = u'\u00AB';
constexpr char16_t kQuoteClose = u'\u00BB';
constexpr char16_t kHeadingOpen = u'\u27E8';
constexpr char16_t kHeadingClose = u'\u27E9';
constexpr char16_t kNoBreakSpace = u'\u00A0';

// A repetition note names a count; any of these fragments, even inside a longer word.
constexpr std::array<const char16_t *, 6> kCountWords{
    u"مر", u"ثلاث", u"سبع", u"عشر", u"مائة", u"أربع"};

// Beyond these distances a bracket is taken as ordinary text, not markup.
constexpr qsizetype kFootnoteReach = 8;
// Distances are measured from bracket to bracket and exclude the limit, so a note holds up to 38
// characters and a footnote marker up to 6.
constexpr qsizetype kRepeatNoteReach = 40;

// U+06DD, the end-of-verse sign, lies just past this range and is handled on its own.
bool isPauseMark(QChar c) { return c.unicode() >= 0x06D6 && c.unicode() <= 0x06DC; }
bool isPauseBlank(QChar c) { return c == u' ' || c == kNoBreakSpace; }
bool isArabicIndicDigit(QChar c) { return c.unicode() >= 0x0660 && c.unicode() <= 0x0669; }
// A full stop, comma or closing mark belongs to the word before it; an opening one does not.
bool closesOnTheLeft(QChar c)
{
    // Dashes count as punctuation here too, while « is an initial quote and is left out.
    return c.isPunct() && c.category() != QChar::Punctuation_Open
        && c.category() != QChar::Punctuation_InitialQuote;
}

// A text derived from a source range, with the source position of every character, so
// runs cut from it still name the exact source range they stand for.
struct MappedText
{
    QString text;
    // Has to stay as long as text, because sourceAt looks up positions of text in it; append grows
    // both together.
    std::vector<qsizetype> source; // source index of each character of text
    qsizetype sourceBegin = 0;
    qsizetype sourceEnd = 0;

    // The source position of a boundary before character i. Dropped blanks belong to
    // the piece before them, or to the first piece at the start.
    qsizetype sourceAt(qsizetype i) const
    {
        if (i <= 0)
            return sourceBegin;
        // In "ab ۖ" with the blank dropped, source is 0, 1, 3. The piece "ab" ends at sourceAt(2),
        // which is 3, so its range covers the blank as well.
        return i < qsizetype(source.size()) ? source[size_t(i)] : sourceEnd;
    }
    void append(QChar c, qsizetype from)
    {
        text.append(c);
        source.push_back(from);
    }
};

// Blanks before a pause mark are dropped (join) or become one no-break space (pin).
MappedText gluePauseMarks(QStringView text, qsizetype base, bool pin)
{
    MappedText out;
    out.text.reserve(text.size());
    out.source.reserve(size_t(text.size()));
    out.sourceBegin = base;
    out.sourceEnd = base + text.size();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (!isPauseBlank(text[i])) {
            out.append(text[i], base + i);
            ++i;
            continue;
        }
        // Looks past the whole stretch of blanks first, since only a pause mark at its end decides
        // what becomes of them.
        qsizetype j = i;
        while (j < n && isPauseBlank(text[j]))
            ++j;
        if (j < n && isPauseMark(text[j])) {
            // The single blank takes the position of the first one it replaces: two letters, two
            // blanks and a mark get the sources 0, 1, 2 and 4.
            if (pin)
                out.append(kNoBreakSpace, base + i);
            out.append(text[j], base + j);
            i = j + 1;
        } else {
            // No mark follows, so the blanks are copied as they are, ordinary and no-break alike.
            for (qsizetype k = i; k < j; ++k)
                out.append(text[k], base + k);
            i = j;
        }
    }
    return out;
}

// The end of an end-of-verse sign with its number (optional white space before the
// sign, the sign, one or more Arabic-Indic digits) starting exactly at `from`, or -1.
qsizetype ayahEndMatch(QStringView text, qsizetype from)
{
    const qsizetype n = text.size();
    qsizetype k = from;
    while (k < n && text[k].isSpace())
        ++k;
    if (k >= n || text[k] != kAyahSign)
        return -1;
    ++k;
    // A sign without a number is no match and stays part of the text around it.
    if (k >= n || !isArabicIndicDigit(text[k]))
        return -1;
    while (k < n && isArabicIndicDigit(text[k]))
        ++k;
    return k;
}

// Calls onMatch(start, end) for each end-of-verse sign, left to right, without overlap.
template<typename F>
void forEachAyahEnd(QStringView text, F &&onMatch)
{
    const qsizetype n = text.size();
    qsizetype p = 0;
    while (p < n) {
        const QChar c = text[p];
        if (c != kAyahSign && !c.isSpace()) {
            ++p;
            continue;
        }
        // For two letters, a blank, the sign and two digits the match starts at 2, on the blank,
        // and onMatch gets (2, 6).
        const qsizetype end = ayahEndMatch(text, p);
        if (end >= 0) {
            onMatch(p, end);
            p = end;
            continue;
        }
        // No match from anywhere in this blank stretch either: it ends where the first
        // attempt stopped looking at blanks.
        if (c.isSpace()) {
            while (p < n && text[p].isSpace())
                ++p;
        } else {
            ++p;
        }
    }
}

void appendMappedRun(QList<ShapedRun> &runs, SpanRole role, const MappedText &m, qsizetype from,
                     qsizetype to, QString shown)
{
    // Both ends come from sourceAt, so where one run ends in the map the next begins at the same
    // source position and no gap opens between them.
    const qsizetype start = m.sourceAt(from);
    runs.append(ShapedRun{role, std::move(shown), start, m.sourceAt(to) - start});
}

void appendVersePiece(QList<ShapedRun> &runs, const MappedText &m, qsizetype from, qsizetype to)
{
    if (to > from)
        appendMappedRun(runs, SpanRole::Verse, m, from, to, m.text.mid(from, to - from));
}

// The runs of the text between ﴿ and ﴾, at `base` in the source.
void appendVerseRuns(QList<ShapedRun> &runs, QStringView verse, qsizetype base, bool amiri)
{
    if (verse.isEmpty())
        return;
    // With this setting verses use AmiriQuran but pause marks Scheherazade, so a mark and the
    // blank pinned before it form a run of their own. End-of-verse signs stay inside the verse
    // pieces here, and so does a mark that had no blank before it.
    if (amiri) {
        const MappedText m = gluePauseMarks(verse, base, true);
        const QStringView t(m.text);
        qsizetype pieceStart = 0;
        for (qsizetype k = 0; k + 1 < t.size(); ++k) {
            if (t[k] != kNoBreakSpace || !isPauseMark(t[k + 1]))
                continue;
            appendVersePiece(runs, m, pieceStart, k);
            appendMappedRun(runs, SpanRole::PauseMark, m, k, k + 2, m.text.mid(k, 2));
            pieceStart = k + 2;
            // Together with the loop's own step this passes both characters of the pair.
            ++k;
        }
        appendVersePiece(runs, m, pieceStart, t.size());
        return;
    }
    // Here pause marks join the word before them and stay in the verse run, as both use the same
    // family. Only end-of-verse signs with a number are cut out, for their own font and ink.
    const MappedText m = gluePauseMarks(verse, base, false);
    const QStringView t(m.text);
    qsizetype pieceStart = 0;
    forEachAyahEnd(t, [&](qsizetype from, qsizetype to) {
        appendVersePiece(runs, m, pieceStart, from);
        qsizetype sign = from;
        // The match may begin with white space. What is shown is one no-break space before the
        // sign, whatever stood there, so the number cannot wrap away from its verse, while the
        // run's range still covers the original blanks.
        while (t[sign] != kAyahSign)
            ++sign;
        QString shown = QString(kNoBreakSpace) + t.sliced(sign, to - sign).toString();
        appendMappedRun(runs, SpanRole::AyahEnd, m, from, to, std::move(shown));
        pieceStart = to;
    });
    appendVersePiece(runs, m, pieceStart, t.size());
}

bool namesACount(QStringView text)
{
    for (const char16_t *word : kCountWords) {
        if (text.contains(QStringView(word)))
            return true;
    }
    return false;
}

// The basmala as the book spells it, and as the Uthmani verse text does (U+06E1 in
// place of the sukun), which the shipped book's verses follow.
bool namesBasmala(QStringView line)
{
    return line.contains(u"بِسْمِ") || line.contains(u"بِسۡمِ");
}

bool isWholeVerse(QStringView line)
{
    // At least two characters are needed, so that one bracket is not taken for both ends and the
    // slice below stays in range.
    if (line.size() < 2 || line.front() != kVerseOpen || line.back() != kVerseClose)
        return false;
    // A closing bracket further inside means that the line holds more than one verse or other text
    // between verses.
    return !line.sliced(1, line.size() - 2).contains(kVerseClose);
}

} // namespace

QString bodyFamily(QStringView fontSetting)
{
    return fontSetting == u"amiri" ? QStringLiteral("Amiri") : QStringLiteral("Scheherazade");
}

SpanStyle spanStyle(SpanRole role, QStringView fontSetting)
{
    const bool amiri = fontSetting == u"amiri";
    const QString verseFamily = amiri ? QStringLiteral("AmiriQuran") : QStringLiteral("Scheherazade");
    switch (role) {
    case SpanRole::Body:
        return {bodyFamily(fontSetting), 1.0, 400, 1.0, InkRole::Ink};
    case SpanRole::Narration:
        return {bodyFamily(fontSetting), 0.9, 400, 1.0, InkRole::Muted};
    case SpanRole::Verse:
        return {verseFamily, 1.06, 400, 1.05, InkRole::Verse};
    case SpanRole::VerseBracket:
        // A line-height factor of 0 makes the layout use the font's own height instead of a
        // multiple of the size.
        return {verseFamily, 1.06, 400, 0.0, InkRole::Ornament};
    case SpanRole::PauseMark:
        return {QStringLiteral("Scheherazade"), 1.06, 400, 1.05, InkRole::Verse};
    case SpanRole::AyahEnd:
        return {QStringLiteral("AmiriQuran"), 1.06, 400, 1.05, InkRole::Ornament};
    case SpanRole::FootnoteMarker:
        // Half the text size: a body of 24 pixels gives a marker of 12.
        return {QStringLiteral("Plex"), 0.5, 600, 0.0, InkRole::Ornament};
    case SpanRole::RepeatNote:
        return {QStringLiteral("Plex"), 0.62, 600, 1.0, InkRole::Ornament};
    }
    return {bodyFamily(fontSetting), 1.0, 400, 1.0, InkRole::Ink};
}

QString joinPauseMarks(QStringView text)
{
    return gluePauseMarks(text, 0, false).text;
}

QString pinPauseMarks(QStringView text)
{
    return gluePauseMarks(text, 0, true).text;
}

ShapedParagraph shapeRun(QStringView line, Qt::Alignment alignment, const ShapingOptions &options,
                         qsizetype offset)
{
    ShapedParagraph paragraph;
    paragraph.kind = ShapedParagraph::Kind::Runs;
    paragraph.alignment = alignment;
    paragraph.start = offset;
    paragraph.length = line.size();

    QList<ShapedRun> &runs = paragraph.runs;
    const bool amiri = options.font == u"amiri";
    // Without a « in the line there is no quotation to set off, so nothing is muted even when the
    // option is on.
    const bool emphasis = options.emphasiseQuotes && line.contains(kQuoteOpen);
    int quoteDepth = 0;
    qsizetype bufferStart = 0;
    qsizetype bufferLength = 0;

    // Writes the buffered plain text as one run. Its role comes from the quote depth at the moment
    // of the call, so a flush has to happen before the depth changes.
    auto flush = [&] {
        if (bufferLength == 0)
            return;
        const SpanRole role = (emphasis && quoteDepth < 1) ? SpanRole::Narration : SpanRole::Body;
        runs.append(ShapedRun{role, line.sliced(bufferStart, bufferLength).toString(),
                              offset + bufferStart, bufferLength});
        bufferLength = 0;
    };
    // The buffer is a range of the line and not a copy, which works because every branch that
    // skips characters flushes first and so keeps the range unbroken.
    auto take = [&](qsizetype at) {
        if (bufferLength == 0)
            bufferStart = at;
        ++bufferLength;
    };
    auto special = [&](SpanRole role, QString shown, qsizetype from, qsizetype to) {
        runs.append(ShapedRun{role, std::move(shown), offset + from, to - from});
    };

    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = line[i];
        if (c == kVerseOpen) {
            flush();
            qsizetype e = line.indexOf(kVerseClose, i);
            const bool closed = e >= 0;
            if (!closed)
                e = n;
            // Without a closing bracket the verse runs to the end of the line: e is n, no second
            // bracket run is added, and i becomes n + 1, which ends the loop.
            special(SpanRole::VerseBracket, QString(kVerseOpen), i, i + 1);
            // Quotes, footnotes and notes are not looked for inside the brackets; the whole
            // stretch is treated as verse.
            appendVerseRuns(runs, line.sliced(i + 1, e - i - 1), offset + i + 1, amiri);
            if (closed)
                special(SpanRole::VerseBracket, QString(kVerseClose), e, e + 1);
            i = e + 1;
            continue;
        }
        if (c == kFootnoteOpen) {
            const qsizetype u = line.indexOf(kFootnoteClose, i);
            // A marker that is too long or never closed falls through, and its sign is buffered as
            // plain text.
            if (u >= 0 && u - i < kFootnoteReach) {
                flush();
                special(SpanRole::FootnoteMarker,
                        u'(' + line.sliced(i + 1, u - i - 1).toString() + u')', i, u + 1);
                i = u + 1;
                continue;
            }
        } else if (c == kQuoteOpen) {
            flush();
            ++quoteDepth;
        } else if (c == kQuoteClose) {
            // The closing sign is buffered and flushed before the depth drops, and the opening one
            // is taken after the depth has risen, so both signs get the role of the words they
            // enclose.
            take(i);
            flush();
            // A stray closing sign must not push the depth below zero, or the next quotation would
            // count as narration.
            if (quoteDepth > 0)
                --quoteDepth;
            ++i;
            continue;
        } else if (c == u'(' && quoteDepth == 0) {
            // Reached only outside quotations, so parentheses within quoted words remain part of
            // them.
            const qsizetype j = line.indexOf(u')', i);
            if (j >= 0 && j - i < kRepeatNoteReach && namesACount(line.sliced(i + 1, j - i - 1))) {
                flush();
                // Punctuation right after the note stays attached to it: a space there
                // would set the full stop apart, or let it wrap to a line of its own.
                const bool punctuationNext = j + 1 < line.size() && closesOnTheLeft(line[j + 1]);
                // The added blanks exist only in the shown text; the source range covers just the
                // parentheses and what is between them.
                special(SpanRole::RepeatNote,
                        u' ' + line.sliced(i, j - i + 1).toString() + (punctuationNext ? QString() : QStringLiteral(" ")),
                        i, j + 1);
                i = j + 1;
                continue;
            }
        }
        take(i);
        ++i;
    }
    flush();
    return paragraph;
}

QList<ShapedParagraph> shapeParagraphs(QStringView text, Qt::Alignment alignment,
                                       const ShapingOptions &options)
{
    QList<ShapedParagraph> paragraphs;
    // A single line without a heading sign becomes one paragraph with the caller's alignment, even
    // when it is empty, so the result always has an entry here.
    if (!text.contains(u'\n') && !text.contains(kHeadingOpen)) {
        paragraphs.append(shapeRun(text, alignment, options, 0));
        return paragraphs;
    }
    qsizetype lineStart = 0;
    // The last line needs no line break after it. For "a\nb" lines start at 0 and 2, then
    // lineStart becomes 4, past the size of 3, and the loop ends.
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        const QStringView line = text.sliced(lineStart, lineEnd - lineStart);
        const QStringView trimmed = line.trimmed();
        // Blank lines give no paragraph, so positions in the result do not count source lines; use
        // start for that.
        if (!trimmed.isEmpty()) {
            // The brackets have to be the first and last characters of the line itself, before any
            // trimming.
            if (line.size() >= 2 && line.front() == kHeadingOpen && line.back() == kHeadingClose) {
                ShapedParagraph heading;
                heading.kind = ShapedParagraph::Kind::Heading;
                heading.heading = line.sliced(1, line.size() - 2).toString();
                heading.start = lineStart;
                heading.length = line.size();
                paragraphs.append(heading);
            } else if (isWholeVerse(trimmed) && namesBasmala(line)) {
                // Trimming moved the beginning of the view, so the blanks cut off in front are
                // added back to keep run positions relative to the whole text.
                const qsizetype lead = trimmed.data() - line.data();
                ShapedParagraph basmala =
                    shapeRun(trimmed, Qt::AlignHCenter, options, lineStart + lead);
                basmala.spaceBelow = 4;
                paragraphs.append(basmala);
            } else {
                paragraphs.append(shapeRun(line, alignment, options, lineStart));
            }
        }
        lineStart = lineEnd + 1;
    }
    return paragraphs;
}

QString previewText(QStringView text)
{
    QString withoutHeadings;
    withoutHeadings.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] == kHeadingOpen) {
            const qsizetype close = text.indexOf(kHeadingClose, i + 1);
            if (close >= 0) {
                // The loop's own step then passes the closing sign. A heading sign that is never
                // closed is kept as ordinary text.
                i = close;
                continue;
            }
        }
        withoutHeadings.append(text[i]);
    }
    const QString joined = joinPauseMarks(withoutHeadings);
    QString plain;
    plain.reserve(joined.size());
    qsizetype kept = 0;
    // Copies the text between the matches, which drops each numbered verse sign together with the
    // blanks before it.
    forEachAyahEnd(joined, [&](qsizetype from, qsizetype to) {
        plain.append(QStringView(joined).sliced(kept, from - kept));
        kept = to;
    });
    // The rest after the last match, or the whole text when there was none.
    plain.append(QStringView(joined).sliced(kept));
    plain.replace(u'\n', u' ');
    return plain.trimmed();
}

QString spokenText(QStringView text, bool english)
{
    // Accepts ASCII digits as well as Arabic-Indic ones, unlike the matching used for shaping.
    static const QRegularExpression ayahEnd(QStringLiteral("[ \\x{00A0}]*\\x{06DD}([\\x{0660}-\\x{0669}0-9]+)"));
    static const QRegularExpression pauseMark(QStringLiteral("[ \\x{00A0}]*[\\x{06D6}-\\x{06DC}]"));
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\x{00A0}]+"));

    QString spoken;
    spoken.reserve(text.size() + 16);
    qsizetype kept = 0;
    const QString source = text.toString();
    QRegularExpressionMatchIterator it = ayahEnd.globalMatch(source);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        spoken.append(QStringView(source).sliced(kept, m.capturedStart() - kept));
        QString number;
        // digitValue reads both digit sets, so ٧ and 7 each give 7, which is then written in the
        // digits of the chosen language.
        for (QChar c : m.capturedView(1))
            number.append(english ? QChar(u'0' + c.digitValue()) : QChar(u'\u0660' + c.digitValue()));
        spoken.append(u' ');
        spoken.append(uiText(uiLanguage(english), "Shaping", QT_TRANSLATE_NOOP("Shaping", "(verse %1)"))
                              .arg(number));
        kept = m.capturedEnd();
    }
    spoken.append(QStringView(source).sliced(kept));
    spoken.remove(pauseMark);
    spoken.replace(QChar(kFootnoteOpen), u'(').replace(QChar(kFootnoteClose), u')');
    // Has to come after the loop above, which needs the verse signs to find their numbers; a sign
    // still present here had none. Of headings only the brackets go, and their words are read out.
    for (QChar gone : {QChar(kAyahSign), QChar(u'\u06DE'), QChar(kHeadingOpen), QChar(kHeadingClose)})
        spoken.remove(gone);
    QStringList lines = spoken.split(u'\n');
    for (QString &line : lines)
        line = line.replace(blanks, QStringLiteral(" ")).trimmed();
    // Lines that held nothing but removed signs or blanks are empty by now and would otherwise
    // leave gaps in the joined text.
    lines.removeAll(QString());
    return lines.join(u'\n');
}
