#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The book-specific rewrites of the source's Arabic texts into the program's markup.
namespace TextMarkup {

// "((" … "))" (the source's mark for the Prophet's words) become "«" … "»". A single
// "(" opened inside keeps its own ")", so "(ثلاثاً)))" ends as "(ثلاثاً)»".
QString quotesFromDoubleParens(const QString &text);

struct EveningSplit
{
    QString text;        // the morning text without the evening wordings
    QStringList evening; // each wording alone, in order
};

// Moves every "[وإذا أمسى قال: …]" out of the text; the wording inside is kept verbatim.
EveningSplit extractEvening(const QString &text);

// The introducing words of an evening wording, which the card supplies itself.
QString eveningLead();

struct Bracket
{
    qsizetype open = -1;  // position of "﴿"
    qsizetype close = -1; // position of the matching "﴾"
};

// Every "﴿" with the first "﴾" after it. A "﴿" with no "﴾", a stray "﴾" or a nested
// "﴿" sets *error and returns what was found before it.
QList<Bracket> verseBrackets(const QString &text, QString *error);

// Faults a shipped text must never have: unbalanced or crossed «», ﴿﴾, ⟨⟩; leftover
// "((" or "))"; presentation-form letters; control or format characters other than a
// line break and the end-of-verse sign. One message per fault, empty when clean.
QStringList markupFaults(const QString &text);

} // namespace TextMarkup
