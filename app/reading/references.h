#pragma once

#include "core/bookcontent.h"

#include <QList>
#include <QString>

// The texts that tell where a remembrance comes from: the one-sentence reference line,
// the rows of the source-and-review box and the labels of the full reference box.

// Items up to this id are the book's own numbered remembrances.
inline constexpr qint64 lastBookItemId = 267;

// Bidirectional isolates that keep a left-to-right token ("2:255", a version) intact
// inside right-to-left text.
inline constexpr char16_t leftToRightIsolate = u'\u2066';
inline constexpr char16_t popDirectionalIsolate = u'\u2069';

QString referenceLine(const DhikrItem &item, UiLanguage language);

// How a row's text runs: with the page, or fixed either way.
enum class RowDirection { Page, RightToLeft, LeftToRight };

struct SourceReviewRow
{
    enum class Kind { VerseReferences, Source, Link, Grade, ReviewStatus };
    Kind kind = Kind::ReviewStatus;
    quint32 icon = 0; // code point in the program's icon numbering
    QString text;
    RowDirection direction = RowDirection::Page;

    bool operator==(const SourceReviewRow &) const = default;
};

QString sourceReviewTitle(UiLanguage language);
// The rows in display order; the review-status row is always there.
QList<SourceReviewRow> sourceReviewRows(const DhikrItem &item, UiLanguage language);

// The full reference box.
QString referenceBoxTitle(const DhikrItem &item, UiLanguage language);
QString alfazHeader(qsizetype count, UiLanguage language);
QString referenceBoxCaption(UiLanguage language);
// Text sizes for a card of size `cardSize`: the body style and the English lines.
double referenceBodySize(double cardSize);
double referenceEnglishSize(double cardSize);
