#pragma once

#include <QString>
#include <QStringList>

// Folding used to compare the book's orthography with the Uthmani corpus. Only for
// proposing and sanity-checking matches: nothing is ever written in folded form.
namespace ArabicFold {

// The consonant skeleton of a text: marks, tatweel, small letters, alifs and hamzas
// dropped; ya, waw and ta marbuta forms unified; anything that is not a letter becomes
// a word break. Words are separated by single spaces.
QString skeleton(const QString &text);

// skeleton() split into words.
QStringList skeletonWords(const QString &text);

// Levenshtein distance between two strings.
int editDistance(const QString &a, const QString &b);

// 1 - editDistance / longer length, on the skeletons without word breaks; 1 for two
// empty texts.
double similarity(const QString &a, const QString &b);

} // namespace ArabicFold
