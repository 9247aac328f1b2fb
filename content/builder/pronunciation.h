#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

// The pronunciation of a vowelled Arabic text in Latin letters, as it is said aloud: the
// scheme of content/README.md ("Pronunciation"). Every letter and mark must find its
// sound; what cannot be placed is reported with its position, never guessed or dropped.
namespace Pronunciation {

struct Options
{
    // Words, written without marks, whose first و or ف belongs to the word itself and
    // is not the joined "and" or "so" (وحده, فضل). Joined conjunctions get a hyphen.
    QSet<QString> rootInitial;
};

struct Result
{
    QString text;
    QString error;           // empty when every letter was placed
    qsizetype position = -1; // index in the input of the letter or mark that was not
};

Result read(QStringView arabic, const Options &options = {});

// The text a reader says: the parenthesised repeat and time notes of the book
// ("(ثلاث مرات)", "(إذا أصبح)") taken out. Other parentheses hold words to say.
QString withoutNotes(const QString &text);

// The passages of a narration that are said: each «…» and ﴿…﴾ at the outer level, in
// order, one to a line.
QString quotedPassages(const QString &text);

} // namespace Pronunciation
