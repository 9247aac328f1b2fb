#pragma once

#include <QString>
#include <QStringView>

// How the Names page lays out its tiles.

// Columns of the grid for the width available to the page: 5 above 900 pixels, 4
// above 560, otherwise 3.
int namesGridColumns(qreal availableWidth);

// A Name's pixel size on its tile: long names (10 characters or more, counting marks
// and blanks) are set smaller so they fit.
int nameTileFontSize(QStringView name);

// The header's caption under the title: the number of Names in the interface digits.
QString namesCaption(qsizetype count, bool english);
