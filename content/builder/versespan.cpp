/*
 * Turns a verse reference into word ranges checked against the corpus, and those ranges into
 * Arabic text and a written citation. segmentsFor is the usual first step: its segments name
 * existing verses of one surah in rising order, with both word bounds filled in. render and
 * plainWords take their words from segmentWords and differ in the marks they add. arabicReference
 * reads only the first and last segment, so it relies on that order.
 */
#include "versespan.h"

#include <QRegularExpression>

namespace VerseSpan {

// Shifts each digit by its distance from "0", so "2" becomes U+0662. n must not be negative, since
// a minus sign would be shifted too.
QString arabicIndic(int n)
{
    QString s = QString::number(n);
    for (QChar &c : s)
        c = QChar(char16_t(u'\u0660' + (c.unicode() - u'0')));
    return s;
}

QList<VerseSegment> segmentsFor(const QuranCorpus &corpus, const QString &ref, int fromWord, int toWord,
                                QString *error)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+):(\\d+)(?:-(\\d+))?$"));
    const QRegularExpressionMatch m = pattern.match(ref);
    if (!m.hasMatch()) {
        *error = QStringLiteral("bad verse reference \"%1\"").arg(ref);
        return {};
    }
    const int s = m.captured(1).toInt();
    const int first = m.captured(2).toInt();
    // A number too large for int reads as 0, which ends as a reversed range here or as a missing
    // verse in the loop.
    const int last = m.captured(3).isEmpty() ? first : m.captured(3).toInt();
    if (last < first) {
        *error = QStringLiteral("reversed range \"%1\"").arg(ref);
        return {};
    }
    QList<VerseSegment> out;
    for (int a = first; a <= last; ++a) {
        const int wordCount = int(corpus.words(s, a).size());
        if (wordCount == 0) {
            *error = QStringLiteral("no verse %1:%2 in the corpus").arg(s).arg(a);
            return {};
        }
        VerseSegment seg{s, a, 1, wordCount};
        // A bound of 0 or less leaves the verse whole on that side. For a single verse both apply:
        // "2:255" with words 3 to 5 gives {2, 255, 3, 5}.
        if (a == first && fromWord > 0)
            seg.fromWord = fromWord;
        if (a == last && toWord > 0)
            seg.toWord = toWord;
        if (seg.fromWord < 1 || seg.toWord > wordCount || seg.fromWord > seg.toWord) {
            *error = QStringLiteral("words %1-%2 outside verse %3:%4 (%5 words)")
                         .arg(seg.fromWord).arg(seg.toWord).arg(s).arg(a).arg(wordCount);
            return {};
        }
        out.append(seg);
    }
    return out;
}

QString quotedText(const QString &corpusText)
{
    QString text = corpusText;
    return text.remove(QChar(u'\u06DE'));
}

// The verse must exist, because its pointer is used unchecked. Words are cut out by their raw
// corpus positions and the "۞" is removed afterwards; removing it first would shift the positions
// wherever it stands as a word of its own.
static QString segmentWords(const QuranCorpus &corpus, const VerseSegment &seg)
{
    const QStringList words = corpus.words(seg.surah, seg.ayah);
    const int to = seg.toWord > 0 ? seg.toWord : int(words.size());
    if (seg.fromWord == 1 && to == words.size())
        return quotedText(corpus.verse(seg.surah, seg.ayah)->text); // verbatim, whatever its spacing
    return quotedText(words.mid(seg.fromWord - 1, to - seg.fromWord + 1).join(u' '));
}

QString render(const QuranCorpus &corpus, const QList<VerseSegment> &segments)
{
    QStringList parts;
    for (const VerseSegment &seg : segments) {
        QString part = segmentWords(corpus, seg);
        const int wordCount = int(corpus.words(seg.surah, seg.ayah).size());
        // Only the end of the segment matters: of a verse with 10 words, 4-10 gets the number and
        // 4-9 does not.
        if (seg.toWord == 0 || seg.toWord == wordCount)
            part += QStringLiteral("\u00A0\u06DD") + arabicIndic(seg.ayah);
        parts.append(part);
    }
    return QStringLiteral("\uFD3F") + parts.join(u' ') + QStringLiteral("\uFD3E");
}

QString plainWords(const QuranCorpus &corpus, const QList<VerseSegment> &segments)
{
    QStringList parts;
    for (const VerseSegment &seg : segments)
        parts.append(segmentWords(corpus, seg));
    return parts.join(u' ');
}

// Needs a loaded corpus, as the pointer to 1:1 is used unchecked.
QString basmala(const QuranCorpus &corpus)
{
    return QStringLiteral("\uFD3F") + corpus.verse(1, 1)->text + QStringLiteral("\uFD3E");
}

QString arabicReference(const QuranCorpus &corpus, const QList<VerseSegment> &segments)
{
    if (segments.isEmpty())
        return {};
    const VerseSegment &first = segments.first();
    const VerseSegment &last = segments.last();
    const int lastWordCount = int(corpus.words(last.surah, last.ayah).size());
    // Only the outer edges can be cut, since segmentsFor takes the verses between them whole.
    const bool partial = first.fromWord > 1 || (last.toWord != 0 && last.toWord < lastWordCount);
    const QString a = arabicIndic(first.ayah);
    const QString b = arabicIndic(last.ayah);
    QString verses;
    // Whole verses 190-191 take the dual form and 190-200 the plural. A range cut at either edge
    // is worded "from verse … to verse …", whatever its length.
    if (segments.size() == 1)
        verses = (partial ? QStringLiteral("من الآية ") : QStringLiteral("الآية ")) + a;
    else if (partial)
        verses = QStringLiteral("من الآية ") + a + QStringLiteral(" إلى الآية ") + b;
    else if (segments.size() == 2)
        verses = QStringLiteral("الآيتان ") + a + u'\u2013' + b;
    else
        verses = QStringLiteral("الآيات ") + a + u'\u2013' + b;
    return QStringLiteral("سورة ") + corpus.surah(first.surah)->name + QStringLiteral("، ") + verses;
}

} // namespace VerseSpan
