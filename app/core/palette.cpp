/*
 * Works out the colours of a reading theme and what the controls draw with. resolvePalette turns
 * theme, accent and the two flags into a PaletteColours; controlStyle derives opacities, widths
 * and control colours from that result alone, so it has to be run again whenever the palette
 * changes. blendPalettes gives the steps between two palettes. All of it is plain computation on
 * 32-bit values with no shared state.
 */
#include "core/palette.h"

#include <algorithm>

#include <QtMath>

namespace PaletteMath {

Argb mix(Argb from, Argb to, double fraction)
{
    // The clamp matters when fraction lies outside 0..1: an unclamped channel would spill into its
    // neighbour's bits once shifted. Within the range, 107 towards 31 at 0.45 gives 72.8, stored
    // as 73.
    const auto lerp = [fraction](int a, int b) {
        return quint32(qBound(0, qRound(a + (b - a) * fraction), 255));
    };
    return lerp(alpha(from), alpha(to)) << 24 | lerp(red(from), red(to)) << 16
           | lerp(green(from), green(to)) << 8 | lerp(blue(from), blue(to));
}

Argb withOpacity(Argb c, double opacity)
{
    // An opacity of 0.55 gives 140.25, so alpha 140 (0x8C). The alpha that c already had is
    // dropped, not multiplied.
    const quint32 a = quint32(qBound(0, qRound(opacity * 255.0), 255));
    return (a << 24) | (c & 0x00FFFFFFu);
}

} // namespace PaletteMath

using PaletteMath::mix;
using PaletteMath::opaque;
using PaletteMath::withOpacity;

namespace {

constexpr Argb kBlack = opaque(0x000000);
constexpr Argb kWhite = opaque(0xFFFFFF);

Argb accentFor(Accent accent, bool dark, bool cb)
{
    // cb overrides the chosen accent, so all four accents give the same colour here.
    if (cb)
        return opaque(dark ? 0x6CB4EE : 0x0B5CAD);
    switch (accent) {
    case Accent::Emerald:
        return opaque(dark ? 0x5CC6AE : 0x0B6B5A);
    case Accent::Sapphire:
        return opaque(dark ? 0x7FB2F0 : 0x1F4E8C);
    case Accent::Gold:
        return opaque(dark ? 0xE2BC6E : 0x8A5A12);
    case Accent::Rose:
        return opaque(dark ? 0xE79AAE : 0x8E2C48);
    }
    // Reached only by a value outside the enum; it gets the Emerald colours.
    return opaque(dark ? 0x5CC6AE : 0x0B6B5A);
}

Argb doneFor(Argb accent, bool dark, bool cb)
{
    // With cb, done must differ from the accent, an orange against its blue; otherwise the two are
    // the same colour.
    if (cb)
        return opaque(dark ? 0xF0A35E : 0x984C00); // #B35900 reads below 4.5:1 as chip text
    return accent;
}

// Filled by position in resolvePalette, nine values to a theme. Reordering these fields would
// recolour every theme without a compile error.
struct Fixed
{
    quint32 background, surface, raised, text, mutedText, outline, onAccent, ornament, verseText;
};

void applyFixed(PaletteColours &p, const Fixed &f)
{
    p.background = opaque(f.background);
    p.surface = opaque(f.surface);
    p.raised = opaque(f.raised);
    p.text = opaque(f.text);
    p.mutedText = opaque(f.mutedText);
    p.outline = opaque(f.outline);
    p.onAccent = opaque(f.onAccent);
    p.ornament = opaque(f.ornament);
    p.verseText = opaque(f.verseText);
}

} // namespace

PaletteColours resolvePalette(ReadingTheme theme, Accent accent, bool platformDark, bool cb)
{
    // System must be replaced first: isDark, the accent and the switch below all depend on the
    // concrete theme.
    if (theme == ReadingTheme::System)
        theme = platformDark ? ReadingTheme::Night : ReadingTheme::Day;

    PaletteColours p;
    p.theme = theme;
    p.isDark = theme == ReadingTheme::Night || theme == ReadingTheme::Black;
    p.highContrast = theme == ReadingTheme::Contrast;

    // Both are computed before the switch, so Paper and Contrast can replace the accent afterwards
    // without altering what doneFor was given.
    const Argb a = accentFor(accent, p.isDark, cb);
    const Argb d = doneFor(a, p.isDark, cb);
    p.accentColour = a;
    p.doneColour = d;

    switch (theme) {
    case ReadingTheme::System: // resolved above
    case ReadingTheme::Day:
        applyFixed(p, {0xF8F5EE, 0xFFFFFF, 0xF1ECE1, 0x18221F, 0x55605B, 0xE4DDCD, 0xFFFFFF,
                       0x895F1C, 0x13302A}); // ornament darkened from #9A6B1F to 4.5:1 as text
        p.headerGradientStart = a;
        // With the light Emerald accent 0x0B6B5A this mix gives 0x08493D.
        p.headerGradientEnd = mix(a, opaque(0x051F1A), 0.45);
        break;
    case ReadingTheme::Night:
        applyFixed(p, {0x0E1513, 0x16201D, 0x1D2925, 0xF1EBDD, 0xB9B2A3, 0x2B3934, 0x07110E,
                       0xD9B26A, 0xF6E7C1});
        // Keeps 45% of each accent channel: the dark Emerald 0x5CC6AE becomes 0x29594E. The
        // gradient then ends in the theme's own background.
        p.headerGradientStart = mix(a, kBlack, 0.55);
        p.headerGradientEnd = opaque(0x0E1513);
        break;
    case ReadingTheme::Black:
        applyFixed(p, {0x000000, 0x0B0B0B, 0x141414, 0xF2F2F2, 0xB5B5B5, 0x242424, 0x000000,
                       0xD9B26A, 0xF7E9C6});
        p.headerGradientStart = mix(a, kBlack, 0.70);
        p.headerGradientEnd = kBlack;
        break;
    case ReadingTheme::Paper:
        applyFixed(p, {0xF3EAD6, 0xFAF4E6, 0xEDE1C7, 0x2E2416, 0x6A5A40, 0xDCCCAA, 0xFFFFFF,
                       0x7F5B1D, 0x3A2410}); // ornament darkened from #8C6420 to 4.5:1 as text
        // The paper accent is a fixed brown; completion still follows the chosen accent.
        if (!cb)
            p.accentColour = opaque(0x6E4A1B);
        p.headerGradientStart = opaque(0x8A6A3C);
        p.headerGradientEnd = opaque(0x5E4423);
        break;
    case ReadingTheme::Contrast:
        applyFixed(p, {0xFFFFFF, 0xFFFFFF, 0xF0F0F0, 0x000000, 0x222222, 0x000000, 0xFFFFFF,
                       0x5A3A00, 0x000000});
        // The chosen accent has no effect in this theme; only cb selects between the two pairs.
        // Without cb, accent and done are equal.
        p.accentColour = opaque(cb ? 0x003F7D : 0x003B32);
        p.doneColour = opaque(cb ? 0x7A3D00 : 0x003B32);
        p.headerGradientStart = kBlack;
        p.headerGradientEnd = kBlack;
        break;
    }
    return p;
}

ControlStyle controlStyle(const PaletteColours &p)
{
    // High contrast replaces translucent borders with opaque, wider ones and drops the card
    // elevation. Its isDark is false, so the remaining choices follow the light branch.
    const bool hc = p.highContrast;
    ControlStyle s;
    s.onSecondary = p.isDark ? kBlack : kWhite;
    s.error = opaque(0xB3261E);
    s.onError = kWhite;

    s.cardColour = p.surface;
    s.cardShadow = withOpacity(kBlack, p.isDark ? 0.50 : 0.10);
    s.cardElevation = hc ? 0.0 : 1.2;
    s.cardRadius = 22.0;
    s.cardBorder = hc ? p.outline : withOpacity(p.outline, p.isDark ? 0.90 : 0.70);
    s.cardBorderWidth = hc ? 1.6 : 0.6;

    s.divider = p.outline;
    s.dividerThickness = hc ? 1.4 : 1.0;

    s.chipBackground = p.surface;
    // The fill is translucent, so the chip's final colour depends on what lies beneath it. Dark
    // themes use alpha 71, light ones 33.
    s.chipSelectedFill = withOpacity(p.accentColour, p.isDark ? 0.28 : 0.13);
    s.chipCheck = p.accentColour;
    s.chipSelectedBorder = hc ? p.accentColour : withOpacity(p.accentColour, 0.55);
    s.chipSelectedBorderWidth = hc ? 1.6 : 1.0;
    s.chipBorder = hc ? p.outline : withOpacity(p.ornament, 0.35);
    s.chipBorderWidth = hc ? 1.6 : 0.8;
    s.chipLabel = p.text;

    s.navBarHeight = 70.0;
    s.navBarBackground = p.surface;
    s.navIndicator = withOpacity(p.accentColour, 0.13);
    s.navLabel = p.text;
    s.navIconSelected = p.accentColour;
    s.navIcon = p.mutedText;

    s.sliderActive = p.accentColour;
    s.sliderInactive = p.outline;

    s.switchThumbOn = p.onAccent;
    s.switchThumbOff = p.mutedText;
    s.switchTrackOn = p.accentColour;
    s.switchTrackOff = p.raised;

    // The snack bar swaps the page's text and background colours, so it stands out in light and
    // dark themes alike.
    s.snackBackground = p.text;
    s.snackText = p.background;

    s.headerInk = kWhite;
    s.headerMutedInk = withOpacity(kWhite, 0.92);
    // An accent button vanishes on a gradient that starts with the accent itself.
    s.headerButton = p.isDark ? p.accentColour : kWhite;
    // Pairs with headerButton: a white button carries the accent as its label, an accent button
    // carries onAccent. Change both together.
    s.headerButtonText = p.isDark ? p.onAccent : p.accentColour;
    return s;
}

PaletteColours blendPalettes(const PaletteColours &from, const PaletteColours &to, double t)
{
    // Callers may overshoot either end. At t = 0 the colours equal those of `from`, yet the theme
    // and flags already belong to `to`.
    t = std::clamp(t, 0.0, 1.0);
    PaletteColours c = to;
    // Every Argb member of PaletteColours is listed. A new colour left out would keep the value
    // copied from `to` and jump at once instead of blending.
    for (auto member : {&PaletteColours::background, &PaletteColours::surface, &PaletteColours::raised,
                        &PaletteColours::text, &PaletteColours::mutedText, &PaletteColours::outline,
                        &PaletteColours::accentColour, &PaletteColours::onAccent, &PaletteColours::ornament,
                        &PaletteColours::verseText, &PaletteColours::doneColour,
                        &PaletteColours::headerGradientStart, &PaletteColours::headerGradientEnd})
        c.*member = PaletteMath::mix(from.*member, to.*member, t);
    return c;
}
