/*
 * Answers views' questions about an icon number from the icon table; a number outside it counts as
 * neither outlined nor mirrored.
 */
#include "core/iconset.h"

#include "core/icons.h"

QString IconSet::glyph(quint32 code) const
{
    const IconGlyph *icon = findIcon(code);
    // 0xF636 turns into 0xE5CA, while 0xE5C4 has no row and stays as it is.
    const char32_t cp = icon ? icon->glyph : char32_t(code);
    return QString::fromUcs4(&cp, 1);
}

bool IconSet::outlined(quint32 code) const
{
    const IconGlyph *icon = findIcon(code);
    return icon && icon->style == IconStyle::Outlined;
}

bool IconSet::mirrored(quint32 code) const
{
    const IconGlyph *icon = findIcon(code);
    return icon && icon->mirrored;
}
