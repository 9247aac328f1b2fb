/*
 * Resolves how shaped runs look: font role names become installed families and ink roles become
 * colours, both by plain lookup in the struct's fields.
 */
#include "reading/shapedtextstyle.h"

#include "core/themepalette.h"

#include <QtMath>

void ShapedTextStyle::takeColours(const ThemePalette *palette)
{
    if (!palette)
        return;
    const PaletteColours &c = palette->colours();
    ink = QColor::fromRgba(c.text);
    muted = QColor::fromRgba(c.mutedText);
    verse = QColor::fromRgba(c.verseText);
    ornament = QColor::fromRgba(c.ornament);
}

QColor ShapedTextStyle::colour(InkRole role) const
{
    switch (role) {
    case InkRole::Ink:
        return ink;
    case InkRole::Muted:
        return muted;
    case InkRole::Verse:
        return verse;
    case InkRole::Ornament:
        return ornament;
    }
    return ink;
}

QString ShapedTextStyle::family(const QString &roleName) const
{
    if (roleName == u"Amiri")
        return families.amiri;
    if (roleName == u"AmiriQuran")
        return families.amiriQuran;
    if (roleName == u"Scheherazade")
        return families.scheherazade;
    if (roleName == u"Plex")
        return families.plex;
    // An unknown name is used as a family name itself; the comparison is exact, including case.
    return roleName;
}

QFont ShapedTextStyle::font(const QString &roleName, double pixelSize, int weight) const
{
    QFont f;
    const QString name = family(roleName);
    // With an empty name the QFont keeps the application's default family.
    if (!name.isEmpty())
        f.setFamilies({name});
    // 14.88 becomes 15; the lower bound is there because QFont does not accept a pixel size of
    // zero.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setWeight(QFont::Weight(weight));
    return f;
}
