#pragma once

#include "qurancorpus.h"

#include <QList>
#include <QString>

// A run of words of one verse; toWord 0 means "to the end of the verse".
struct VerseSegment
{
    int surah = 0;
    int ayah = 0;
    int fromWord = 1; // 1-based
    int toWord = 0;   // 1-based, inclusive
};

namespace VerseSpan {

// "2:255", "3:190-200" or "43:13-14", with fromWord applying to the first verse and
// toWord to the last. Empty list and a message in *error on a bad reference or range.
QList<VerseSegment> segmentsFor(const QuranCorpus &corpus, const QString &ref, int fromWord, int toWord,
                                QString *error);

// The verses' words as marked text: "﴿" words "﴾", each verse that is quoted to its end
// followed by a no-break space, "۝" and its number in Arabic-Indic digits.
QString render(const QuranCorpus &corpus, const QList<VerseSegment> &segments);

// The plain words of the segments, joined by spaces (no marks of ours).
QString plainWords(const QuranCorpus &corpus, const QList<VerseSegment> &segments);

// The basmala line: the corpus wording of 1:1 in verse brackets, with no number.
QString basmala(const QuranCorpus &corpus);

// A verse's corpus text as it is quoted: without the rub el hizb sign "۞" (U+06DE),
// a division mark of the printed mushaf that opens some verses and is not a word.
QString quotedText(const QString &corpusText);

// Digits 0-9 of n as Arabic-Indic digits.
QString arabicIndic(int n);

// "سورة البقرة، الآية ٢٥٥" / "من الآية" / "الآيتان" / "الآيات" as fits the segments.
QString arabicReference(const QuranCorpus &corpus, const QList<VerseSegment> &segments);

} // namespace VerseSpan
