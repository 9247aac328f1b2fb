/*
 * Picks columns and font sizes by fixed thresholds and builds the caption; width limits are
 * exclusive, so exactly 900 gives 4 columns.
 */
#include "namesgrid.h"

#include "core/numerals.h"

int namesGridColumns(qreal availableWidth)
{
    if (availableWidth > 900)
        return 5;
    if (availableWidth > 560)
        return 4;
    return 3;
}

int nameTileFontSize(QStringView name)
{
    return name.size() >= 10 ? 16 : 21;
}

QString namesCaption(qsizetype count, bool english)
{
    return uiDigits(count, uiLanguage(english)) + QStringLiteral(" اسماً من الكتاب والسنة");
}
