#pragma once

#include <QtGlobal>

#include <span>

// Screens name icons by the code points of the book's original icon numbering. Those
// numbers are private, so each is drawn by glyph name from Google's Material Icons
// fonts; this table is the one place that knows which glyph stands for which number.
enum class IconStyle { Round, Outlined };

struct IconGlyph
{
    quint32 code;       // the number screens use
    const char *name;   // the glyph's name in the Material Icons fonts
    IconStyle style;
    char32_t glyph;     // its code point in the font of that style
    bool mirrored;      // points in the reading direction: flipped in right-to-left layouts
};

std::span<const IconGlyph> iconTable();

// nullptr when the code is not one of the table's numbers.
const IconGlyph *findIcon(quint32 code);
