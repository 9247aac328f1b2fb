#pragma once

#include "core/settingstypes.h"

#include <QtGlobal>

// Colours as 0xAARRGGBB. The palette rule is pure logic shared by the module,
// tools and tests, so it stays free of QtGui's QColor/QRgb.
using Argb = quint32;

namespace PaletteMath {
constexpr Argb opaque(quint32 rgb) { return 0xFF000000u | (rgb & 0x00FFFFFFu); }
constexpr int alpha(Argb c) { return int((c >> 24) & 0xFF); }
constexpr int red(Argb c) { return int((c >> 16) & 0xFF); }
constexpr int green(Argb c) { return int((c >> 8) & 0xFF); }
constexpr int blue(Argb c) { return int(c & 0xFF); }

// Each channel interpolated from `from` towards `to` at `fraction` (0..1), rounded
// to the nearest integer.
Argb mix(Argb from, Argb to, double fraction);
// The same colour with its alpha replaced by `opacity` (0..1) of full.
Argb withOpacity(Argb c, double opacity);
}

struct PaletteColours
{
    ReadingTheme theme = ReadingTheme::Day; // after `System` has been resolved
    bool isDark = false;
    bool highContrast = false;
    Argb background = 0;
    Argb surface = 0;
    Argb raised = 0;
    Argb text = 0;
    Argb mutedText = 0;
    Argb outline = 0;
    Argb accentColour = 0;
    Argb onAccent = 0;
    Argb ornament = 0;
    Argb verseText = 0;
    Argb doneColour = 0;
    Argb headerGradientStart = 0;
    Argb headerGradientEnd = 0;

    bool operator==(const PaletteColours &) const = default;
};

PaletteColours resolvePalette(ReadingTheme theme, Accent accent, bool platformDark, bool cb = false);

// The colours a fraction t (0…1) of the way from `from` to `to`, channel by channel;
// the flags and the theme are those of `to`, so a theme change settles at once on
// everything that is not a colour.
PaletteColours blendPalettes(const PaletteColours &from, const PaletteColours &to, double t);

// What the standard and our own controls draw with, derived once from a palette so
// views never recompute opacities or widths.
struct ControlStyle
{
    Argb onSecondary = 0;
    Argb error = 0;
    Argb onError = 0;

    Argb cardColour = 0;
    Argb cardShadow = 0;
    double cardElevation = 0;
    double cardRadius = 0;
    Argb cardBorder = 0;
    double cardBorderWidth = 0;

    Argb divider = 0;
    double dividerThickness = 0;

    Argb chipBackground = 0;
    Argb chipSelectedFill = 0;
    Argb chipCheck = 0;
    Argb chipSelectedBorder = 0;
    double chipSelectedBorderWidth = 0;
    Argb chipBorder = 0;
    double chipBorderWidth = 0;
    Argb chipLabel = 0;

    double navBarHeight = 0;
    Argb navBarBackground = 0;
    Argb navIndicator = 0;
    Argb navLabel = 0;
    Argb navIconSelected = 0;
    Argb navIcon = 0;

    Argb sliderActive = 0;
    Argb sliderInactive = 0;

    Argb switchThumbOn = 0;
    Argb switchThumbOff = 0;
    Argb switchTrackOn = 0;
    Argb switchTrackOff = 0;

    Argb snackBackground = 0;
    Argb snackText = 0;

    // Over the header gradient: titles and icons, secondary lines, and the filled
    // button with its label (white in light themes, where the accent is the gradient).
    Argb headerInk = 0;
    Argb headerMutedInk = 0;
    Argb headerButton = 0;
    Argb headerButtonText = 0;

    bool operator==(const ControlStyle &) const = default;
};

ControlStyle controlStyle(const PaletteColours &palette);
