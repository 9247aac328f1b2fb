/*
 * Finds where a loosely spelled passage stands in the corpus by comparing folded word skeletons.
 * The constructor flattens the corpus into one running list of words, and propose works on indices
 * into that list. It narrows in three stages: start positions from the first words, a cheap
 * word-by-word score that keeps twelve, then a letter-level edit distance that gives the final
 * score. The corpus must be loaded before construction, or the list is empty and nothing is
 * proposed.
 */
#include "versefinder.h"

#include "arabicfold.h"

#include <QSet>

#include <algorithm>

namespace {

// Words of one or two letters must be equal, because a single edit would turn many of them into
// one another.
bool close(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const qsizetype longer = std::max(a.size(), b.size());
    return longer >= 3 && ArabicFold::editDistance(a, b) <= 1;
}

} // namespace

QString VerseFinder::Proposal::ref() const
{
    QString r = QStringLiteral("%1:%2").arg(surah).arg(firstAyah);
    if (lastAyah != firstAyah)
        r += QStringLiteral("-%1").arg(lastAyah);
    return r;
}

VerseFinder::VerseFinder(const QuranCorpus &corpus)
    : m_corpus(corpus)
{
    for (int s = 1; s <= corpus.surahCount(); ++s) {
        const int count = int(corpus.surah(s)->verses.size());
        for (int a = 1; a <= count; ++a) {
            const QStringList words = corpus.words(s, a);
            // The index counts the same pieces as QuranCorpus::words, so fromWord and toWord can
            // be used as positions there. Removing spaces keeps one skeleton per corpus word even
            // if folding puts a space in.
            for (int i = 0; i < words.size(); ++i)
                m_words.append({s, a, i + 1, ArabicFold::skeleton(words.at(i)).remove(u' ')});
        }
    }
}

QList<VerseFinder::Proposal> VerseFinder::propose(const QString &passage, int maxResults) const
{
    const QStringList p = ArabicFold::skeletonWords(passage);
    if (p.isEmpty())
        return {};
    const QString pJoined = p.join(QString());
    const qsizetype n = p.size();

    // Candidate starts: a corpus word close to one of the passage's first words.
    QSet<qsizetype> starts;
    const qsizetype anchors = std::min<qsizetype>(3, n);
    // If passage word k matches corpus word g, the passage would begin at g - k: a match of the
    // second word (k = 1) at 50 proposes 49. Trying three words lets a start survive a misspelled
    // first word.
    for (qsizetype g = 0; g < m_words.size(); ++g)
        for (qsizetype k = 0; k < anchors; ++k)
            if (g - k >= 0 && close(m_words.at(g).skeleton, p.at(k)))
                starts.insert(g - k);

    // Cheap lockstep score (tolerating one word of drift) to keep the promising ones.
    QList<QPair<int, qsizetype>> ranked;
    const qsizetype probe = std::min<qsizetype>(n, 10);
    for (const qsizetype g : starts) {
        int hits = 0;
        for (qsizetype i = 0; i < probe; ++i) {
            for (qsizetype d = -1; d <= 1; ++d) {
                const qsizetype w = g + i + d;
                if (w >= 0 && w < m_words.size() && close(m_words.at(w).skeleton, p.at(i))) {
                    ++hits;
                    break;
                }
            }
        }
        ranked.append({hits, g});
    }
    // Ties go to the earlier position. A QSet has no fixed order, so without this the twelve kept
    // could change between runs.
    std::sort(ranked.begin(), ranked.end(), [](const auto &x, const auto &y) {
        return x.first != y.first ? x.first > y.first : x.second < y.second;
    });
    ranked = ranked.mid(0, 12);

    QList<Proposal> out;
    for (const auto &[hits, g] : ranked) {
        // Semi-global alignment: the whole passage against any prefix of the corpus from g.
        QString window;
        QList<qsizetype> wordOfChar;
        // Eight words more than the passage has leave room for a corpus that divides the same
        // letters into more words.
        for (qsizetype w = g; w < m_words.size() && w < g + n + 8; ++w) {
            for (QChar c : m_words.at(w).skeleton) {
                window.append(c);
                wordOfChar.append(w);
            }
        }
        QList<int> prev(window.size() + 1), cur(window.size() + 1);
        // Row 0 charges for every window letter skipped, which ties the alignment to begin at g.
        // The end is free: the smallest value in the last row marks where the passage stops.
        for (qsizetype j = 0; j <= window.size(); ++j)
            prev[j] = int(j);
        for (qsizetype i = 1; i <= pJoined.size(); ++i) {
            cur[0] = int(i);
            for (qsizetype j = 1; j <= window.size(); ++j)
                cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1,
                                   prev[j - 1] + (pJoined.at(i - 1) == window.at(j - 1) ? 0 : 1)});
            std::swap(prev, cur);
        }
        // Starting at 1 keeps at least one letter in the match, so bestJ - 1 is a valid index into
        // wordOfChar. On a tie the shorter match stays.
        qsizetype bestJ = 1;
        for (qsizetype j = 1; j <= window.size(); ++j)
            if (prev[j] < prev[bestJ])
                bestJ = j;
        if (window.isEmpty())
            continue;
        const Word &first = m_words.at(g);
        const Word &last = m_words.at(wordOfChar.at(bestJ - 1));
        // The word list runs on from one surah into the next, and a reference can name only one.
        if (first.surah != last.surah)
            continue;
        Proposal proposal;
        proposal.surah = first.surah;
        proposal.firstAyah = first.ayah;
        proposal.lastAyah = last.ayah;
        proposal.fromWord = first.index;
        proposal.toWord = last.index;
        // Two edits in a passage of 20 letters give 1 - 2/20 = 0.9.
        proposal.score = 1.0 - double(prev[bestJ]) / double(std::max<qsizetype>(pJoined.size(), 1));
        out.append(proposal);
    }
    std::sort(out.begin(), out.end(), [](const Proposal &x, const Proposal &y) { return x.score > y.score; });
    QList<Proposal> distinct;
    for (const Proposal &pr : out) {
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const Proposal &d) {
            return d.surah == pr.surah && d.firstAyah == pr.firstAyah && d.fromWord == pr.fromWord;
        });
        if (!seen)
            distinct.append(pr);
        if (distinct.size() == maxResults)
            break;
    }
    return distinct;
}
