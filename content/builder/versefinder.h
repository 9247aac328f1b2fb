#pragma once

#include "qurancorpus.h"

#include <QList>
#include <QString>

// Proposes where in the corpus a passage written in the book's spelling comes from, for
// a person to confirm. The builder never relies on it.
class VerseFinder
{
public:
    struct Proposal
    {
        int surah = 0;
        int firstAyah = 0;
        int lastAyah = 0;
        int fromWord = 1; // in the first verse, 1-based
        int toWord = 0;   // in the last verse, 1-based
        double score = 0; // 1 = same skeleton
        QString ref() const; // "3:190-200"
    };

    explicit VerseFinder(const QuranCorpus &corpus);

    // The best distinct candidates, best first.
    QList<Proposal> propose(const QString &passage, int maxResults = 3) const;

private:
    struct Word
    {
        int surah;
        int ayah;
        int index; // 1-based within the verse
        QString skeleton;
    };
    const QuranCorpus &m_corpus;
    QList<Word> m_words;
};
