#pragma once

#include "core/fonts.h"
#include "reading/shaping.h"

#include <QColor>
#include <QFont>

class ThemePalette;

// Everything outside the text that decides how shaped runs look.
struct ShapedTextStyle
{
    FontFamilies families;
    QString fontSetting = QStringLiteral("sch");
    double fontSize = 24;   // logical pixels
    double lineHeight = 1.9; // multiple of each run's own size
    QColor ink = Qt::black;
    QColor muted = Qt::darkGray;
    QColor verse = Qt::black;
    QColor ornament = Qt::darkYellow;

    // Colours from the palette; the defaults above stay where there is none.
    void takeColours(const ThemePalette *palette);
    QColor colour(InkRole role) const;
    // The installed family playing a role name ("Amiri", "AmiriQuran", "Scheherazade", "Plex").
    QString family(const QString &roleName) const;
    // A font of the role's family at `pixelSize` (rounded to whole pixels, at least 1).
    QFont font(const QString &roleName, double pixelSize, int weight = 400) const;
};
