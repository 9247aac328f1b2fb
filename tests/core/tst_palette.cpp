/*
 * Pins the palette calculations to exact colour values: mixing two colours, blending two whole
 * palettes, resolving a palette from theme, accent, platform brightness and the cb flag, and
 * deriving the control style from a resolved palette. The tests call plain functions and keep no
 * state between them, so their order does not matter. Whole palettes are built by make() and
 * checked by comparePalettes(), which walks the list from members(). Both helpers spell out the
 * same thirteen colours by hand and have to be extended together when PaletteColours gains one.
 */
#include "core/palette.h"

#include <QTest>

using PaletteMath::mix;
using PaletteMath::opaque;

// A type used as a test-table column has to be known to Qt's meta-type system, through which the
// rows store and fetch their values.
Q_DECLARE_METATYPE(PaletteColours)

namespace {

QString hex(Argb c)
{
    // The width of 8 with zero fill keeps the alpha digits visible: 0x00FFFFFF prints as
    // #00FFFFFF, not as #FFFFFF.
    return QStringLiteral("#%1").arg(c, 8, 16, QLatin1Char('0')).toUpper();
}

// Every colour member, so a failing row names the member that differs.
QList<std::pair<const char *, Argb>> members(const PaletteColours &p)
{
    // A colour left out of this list is not compared by comparePalettes(), so a mismatch in it
    // would pass unnoticed there.
    return {{"background", p.background},       {"surface", p.surface},
            {"raised", p.raised},               {"text", p.text},
            {"mutedText", p.mutedText},         {"outline", p.outline},
            {"accentColour", p.accentColour},   {"onAccent", p.onAccent},
            {"ornament", p.ornament},           {"verseText", p.verseText},
            {"doneColour", p.doneColour},       {"headerGradientStart", p.headerGradientStart},
            {"headerGradientEnd", p.headerGradientEnd}};
}

// The theme member is not compared, because make() leaves it at its default. The QCOMPARE and
// QFAIL macros return from this helper only: a mismatch is recorded as a failure, but the calling
// test goes on to its next line.
void comparePalettes(const PaletteColours &actual, const PaletteColours &expected)
{
    QCOMPARE(actual.isDark, expected.isDark);
    QCOMPARE(actual.highContrast, expected.highContrast);
    const auto a = members(actual);
    const auto e = members(expected);
    // Both lists come from members(), so they have the same length and the same index names the
    // same colour in each.
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].second != e[i].second)
            QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3")
                                     .arg(QLatin1String(a[i].first), hex(a[i].second), hex(e[i].second))));
    }
}

// Builds an expected palette from thirteen colours given without alpha, each passed through
// opaque(). The numbers carry no names, so a row in the wrong order would put a right colour into
// the wrong member.
PaletteColours make(bool dark, bool hc, std::array<quint32, 13> c)
{
    PaletteColours p;
    p.isDark = dark;
    p.highContrast = hc;
    // This order is the one the rows of fullPalettes_data() are written in. Changing it here means
    // reordering the numbers in each of those rows.
    Argb *fields[] = {&p.background, &p.surface,  &p.raised,      &p.text,
                     &p.mutedText,  &p.outline,  &p.accentColour, &p.onAccent,
                     &p.ornament,   &p.verseText, &p.doneColour, &p.headerGradientStart,
                     &p.headerGradientEnd};
    for (size_t i = 0; i < c.size(); ++i)
        *fields[i] = opaque(c[i]);
    return p;
}

} // namespace

class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void mixing_data();
    void mixing();
    void blending();
    void fullPalettes_data();
    void fullPalettes();
    void systemFollowsPlatform_data();
    void systemFollowsPlatform();
    void contrastIgnoresAccent_data();
    void contrastIgnoresAccent();
    void accentAndDone_data();
    void accentAndDone();
    void controlStyle_data();
    void controlStyle();
};

void TestPalette::mixing_data()
{
    QTest::addColumn<quint32>("from");
    QTest::addColumn<quint32>("to");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<quint32>("expected");

    // The two end points must come back exactly, with no rounding error: fraction 0 gives the
    // first colour and fraction 1 the second.
    QTest::newRow("none") << opaque(0x5CC6AE) << opaque(0x000000) << 0.0 << opaque(0x5CC6AE);
    QTest::newRow("all") << opaque(0x5CC6AE) << opaque(0x000000) << 1.0 << opaque(0x000000);
    // 0x5C*0.45 = 41.4, 0xC6*0.45 = 89.1, 0xAE*0.45 = 78.3
    QTest::newRow("55% to black") << opaque(0x5CC6AE) << opaque(0x000000) << 0.55 << opaque(0x29594E);
    // 107 - 0.45*76 = 72.8 rounds up, not down
    QTest::newRow("rounds to nearest") << opaque(0x0B6B5A) << opaque(0x051F1A) << 0.45
                                       << opaque(0x08493D);
    // Each channel lands on 127.5 and is expected to round up to 128, which is 0x80.
    QTest::newRow("towards a lighter colour") << opaque(0x000000) << opaque(0xFFFFFF) << 0.5
                                              << opaque(0x808080);
    // Alpha goes from 0 to 255 and meets halfway at 0x80, while the colour channels are 0xFF on
    // both sides and stay there.
    QTest::newRow("alpha interpolates too") << 0x00FFFFFFu << 0xFFFFFFFFu << 0.5 << 0x80FFFFFFu;
}

void TestPalette::mixing()
{
    QFETCH(quint32, from);
    QFETCH(quint32, to);
    QFETCH(double, fraction);
    QFETCH(quint32, expected);
    QCOMPARE(hex(mix(from, to, fraction)), hex(expected));
}

void TestPalette::blending()
{
    // A theme change passes through blends of the two palettes: every colour moves
    // channel by channel, the flags are the destination's from the first step.
    const PaletteColours day = resolvePalette(ReadingTheme::Day, Accent::Emerald, false);
    const PaletteColours night = resolvePalette(ReadingTheme::Night, Accent::Rose, false);
    // At fraction 0 the colours are still wholly those of day. The braces fill PaletteColours in
    // declaration order, so this list has to follow the struct if its members are moved.
    comparePalettes(blendPalettes(day, night, 0), PaletteColours{night.theme, night.isDark, night.highContrast,
                                                                 day.background, day.surface, day.raised, day.text,
                                                                 day.mutedText, day.outline, day.accentColour,
                                                                 day.onAccent, day.ornament, day.verseText,
                                                                 day.doneColour, day.headerGradientStart,
                                                                 day.headerGradientEnd});
    comparePalettes(blendPalettes(day, night, 1), night);
    comparePalettes(blendPalettes(day, night, 7), night); // clamped
    const PaletteColours half = blendPalettes(day, night, 0.5);
    QVERIFY(half.isDark);
    QCOMPARE(hex(half.background), hex(mix(day.background, night.background, 0.5)));
    QCOMPARE(hex(half.accentColour), hex(mix(day.accentColour, night.accentColour, 0.5)));
    QCOMPARE(hex(half.headerGradientEnd), hex(mix(day.headerGradientEnd, night.headerGradientEnd, 0.5)));
}

void TestPalette::fullPalettes_data()
{
    QTest::addColumn<ReadingTheme>("theme");
    QTest::addColumn<Accent>("accent");
    QTest::addColumn<bool>("cb");
    QTest::addColumn<PaletteColours>("expected");

    // background, surface, raised, text, mutedText, outline, accent, onAccent, ornament,
    // verseText, done, header start, header end
    QTest::newRow("day emerald") << ReadingTheme::Day << Accent::Emerald << false
        << make(false, false, {0xF8F5EE, 0xFFFFFF, 0xF1ECE1, 0x18221F, 0x55605B, 0xE4DDCD, 0x0B6B5A,
                               0xFFFFFF, 0x895F1C, 0x13302A, 0x0B6B5A, 0x0B6B5A, 0x08493D});
    // The header ends in the accent mixed 45 % towards 0x051F1A, as in the mixing test: for red,
    // 142 - 0.45 × 137 = 80.35, which gives 0x50.
    QTest::newRow("day rose") << ReadingTheme::Day << Accent::Rose << false
        << make(false, false, {0xF8F5EE, 0xFFFFFF, 0xF1ECE1, 0x18221F, 0x55605B, 0xE4DDCD, 0x8E2C48,
                               0xFFFFFF, 0x895F1C, 0x13302A, 0x8E2C48, 0x8E2C48, 0x502633});
    QTest::newRow("night emerald") << ReadingTheme::Night << Accent::Emerald << false
        << make(true, false, {0x0E1513, 0x16201D, 0x1D2925, 0xF1EBDD, 0xB9B2A3, 0x2B3934, 0x5CC6AE,
                              0x07110E, 0xD9B26A, 0xF6E7C1, 0x5CC6AE, 0x29594E, 0x0E1513});
    // With cb on, the chosen sapphire gives way to a fixed pair for accent and done. The header
    // start follows the replaced accent, mixed 55 % to black: 108 × 0.45 = 48.6 rounds to 49,
    // which is 0x31.
    QTest::newRow("night sapphire cb") << ReadingTheme::Night << Accent::Sapphire << true
        << make(true, false, {0x0E1513, 0x16201D, 0x1D2925, 0xF1EBDD, 0xB9B2A3, 0x2B3934, 0x6CB4EE,
                              0x07110E, 0xD9B26A, 0xF6E7C1, 0xF0A35E, 0x31516B, 0x0E1513});
    // The header start is darker here than in the night rows, with 30 % of the accent left: 226 ×
    // 0.3 = 67.8 rounds to 68, which is 0x44.
    QTest::newRow("black gold") << ReadingTheme::Black << Accent::Gold << false
        << make(true, false, {0x000000, 0x0B0B0B, 0x141414, 0xF2F2F2, 0xB5B5B5, 0x242424, 0xE2BC6E,
                              0x000000, 0xD9B26A, 0xF7E9C6, 0xE2BC6E, 0x443821, 0x000000});
    QTest::newRow("paper sapphire") << ReadingTheme::Paper << Accent::Sapphire << false
        << make(false, false, {0xF3EAD6, 0xFAF4E6, 0xEDE1C7, 0x2E2416, 0x6A5A40, 0xDCCCAA, 0x6E4A1B,
                               0xFFFFFF, 0x7F5B1D, 0x3A2410, 0x1F4E8C, 0x8A6A3C, 0x5E4423});
    // Compared with the row above, cb changes only the accent and the done colour; the brown
    // header gradient stays the same.
    QTest::newRow("paper rose cb") << ReadingTheme::Paper << Accent::Rose << true
        << make(false, false, {0xF3EAD6, 0xFAF4E6, 0xEDE1C7, 0x2E2416, 0x6A5A40, 0xDCCCAA, 0x0B5CAD,
                               0xFFFFFF, 0x7F5B1D, 0x3A2410, 0x984C00, 0x8A6A3C, 0x5E4423});
    QTest::newRow("contrast") << ReadingTheme::Contrast << Accent::Gold << false
        << make(false, true, {0xFFFFFF, 0xFFFFFF, 0xF0F0F0, 0x000000, 0x222222, 0x000000, 0x003B32,
                              0xFFFFFF, 0x5A3A00, 0x000000, 0x003B32, 0x000000, 0x000000});
    // The accent and the done colour are equal in the contrast row above, and cb separates them.
    // The remaining colours do not move.
    QTest::newRow("contrast cb") << ReadingTheme::Contrast << Accent::Emerald << true
        << make(false, true, {0xFFFFFF, 0xFFFFFF, 0xF0F0F0, 0x000000, 0x222222, 0x000000, 0x003F7D,
                              0xFFFFFF, 0x5A3A00, 0x000000, 0x7A3D00, 0x000000, 0x000000});
}

void TestPalette::fullPalettes()
{
    QFETCH(ReadingTheme, theme);
    QFETCH(Accent, accent);
    QFETCH(bool, cb);
    QFETCH(PaletteColours, expected);
    // The platform brightness only matters for the system theme.
    comparePalettes(resolvePalette(theme, accent, false, cb), expected);
    // The same expectation with the platform flag reversed: a named theme that took its brightness
    // from the platform would fail one of the two calls.
    comparePalettes(resolvePalette(theme, accent, true, cb), expected);
}

void TestPalette::systemFollowsPlatform_data()
{
    QTest::addColumn<bool>("platformDark");
    QTest::addColumn<ReadingTheme>("same");
    QTest::newRow("dark platform") << true << ReadingTheme::Night;
    QTest::newRow("light platform") << false << ReadingTheme::Day;
}

void TestPalette::systemFollowsPlatform()
{
    QFETCH(bool, platformDark);
    QFETCH(ReadingTheme, same);
    // Runs through the accents with cb off and on, so following the platform is checked for each
    // combination and not just for the default one.
    for (Accent accent : {Accent::Emerald, Accent::Sapphire, Accent::Gold, Accent::Rose}) {
        for (bool cb : {false, true}) {
            const PaletteColours system = resolvePalette(ReadingTheme::System, accent, platformDark, cb);
            QCOMPARE(system, resolvePalette(same, accent, platformDark, cb));
            // The resolved palette names the concrete theme: on a dark platform it reports Night,
            // not System.
            QCOMPARE(system.theme, same);
        }
    }
}

void TestPalette::contrastIgnoresAccent_data()
{
    QTest::addColumn<bool>("cb");
    QTest::newRow("cb off") << false;
    QTest::newRow("cb on") << true;
}

void TestPalette::contrastIgnoresAccent()
{
    QFETCH(bool, cb);
    const PaletteColours emerald = resolvePalette(ReadingTheme::Contrast, Accent::Emerald, false, cb);
    // Emerald is the reference, so the loop holds only the other three accents. The cb flag is the
    // same on both sides, because it does change this theme's colours.
    for (Accent accent : {Accent::Sapphire, Accent::Gold, Accent::Rose})
        QCOMPARE(resolvePalette(ReadingTheme::Contrast, accent, false, cb), emerald);
    QVERIFY(emerald.highContrast);
}

void TestPalette::accentAndDone_data()
{
    QTest::addColumn<ReadingTheme>("theme");
    QTest::addColumn<Accent>("accent");
    QTest::addColumn<bool>("cb");
    QTest::addColumn<quint32>("accentColour");
    QTest::addColumn<quint32>("doneColour");

    // Each accent has a light variant for light themes and a dark variant for dark ones. The rows
    // below are generated from this table, so a new accent needs one more entry here.
    const struct { Accent accent; const char *name; quint32 light, dark; } accents[] = {
        {Accent::Emerald, "emerald", 0x0B6B5A, 0x5CC6AE},
        {Accent::Sapphire, "sapphire", 0x1F4E8C, 0x7FB2F0},
        {Accent::Gold, "gold", 0x8A5A12, 0xE2BC6E},
        {Accent::Rose, "rose", 0x8E2C48, 0xE79AAE},
    };
    // Without cb, done equals the accent on the day and black themes, so the same variant is
    // expected twice.
    for (const auto &a : accents) {
        QTest::addRow("day %s", a.name) << ReadingTheme::Day << a.accent << false
                                        << opaque(a.light) << opaque(a.light);
        QTest::addRow("black %s", a.name) << ReadingTheme::Black << a.accent << false
                                          << opaque(a.dark) << opaque(a.dark);
        // Paper keeps its brown accent; completion follows the accent's light variant.
        QTest::addRow("paper %s", a.name) << ReadingTheme::Paper << a.accent << false
                                          << opaque(0x6E4A1B) << opaque(a.light);
    }
    // With cb on, the light theme expects 0x0B5CAD and 0x984C00 and the dark ones 0x6CB4EE and
    // 0xF0A35E, whichever accent is chosen.
    QTest::newRow("cb gold day") << ReadingTheme::Day << Accent::Gold << true
                                 << opaque(0x0B5CAD) << opaque(0x984C00);
    QTest::newRow("cb rose night") << ReadingTheme::Night << Accent::Rose << true
                                   << opaque(0x6CB4EE) << opaque(0xF0A35E);
    QTest::newRow("cb emerald black") << ReadingTheme::Black << Accent::Emerald << true
                                      << opaque(0x6CB4EE) << opaque(0xF0A35E);
}

void TestPalette::accentAndDone()
{
    QFETCH(ReadingTheme, theme);
    QFETCH(Accent, accent);
    QFETCH(bool, cb);
    QFETCH(quint32, accentColour);
    QFETCH(quint32, doneColour);
    const PaletteColours p = resolvePalette(theme, accent, false, cb);
    QCOMPARE(hex(p.accentColour), hex(accentColour));
    QCOMPARE(hex(p.doneColour), hex(doneColour));
}

void TestPalette::controlStyle_data()
{
    QTest::addColumn<ReadingTheme>("theme");
    QTest::addColumn<quint32>("cardBorder");
    QTest::addColumn<double>("cardBorderWidth");
    QTest::addColumn<double>("cardElevation");
    QTest::addColumn<quint32>("cardShadow");
    QTest::addColumn<quint32>("chipSelectedFill");
    QTest::addColumn<quint32>("chipSelectedBorder");
    QTest::addColumn<double>("chipSelectedBorderWidth");
    QTest::addColumn<quint32>("chipBorder");
    QTest::addColumn<double>("chipBorderWidth");
    QTest::addColumn<double>("dividerThickness");
    QTest::addColumn<quint32>("onSecondary");

    // Emerald accent throughout. Opacities: 10 % = 0x1A, 13 % = 0x21, 28 % = 0x47,
    // 35 % = 0x59, 50 % = 0x80, 55 % = 0x8C, 70 % = 0xB3, 90 % = 0xE6.
    QTest::newRow("day") << ReadingTheme::Day << 0xB3E4DDCDu << 0.6 << 1.2 << 0x1A000000u
                         << 0x210B6B5Au << 0x8C0B6B5Au << 1.0 << 0x59895F1Cu << 0.8 << 1.0
                         << 0xFFFFFFFFu;
    // Night uses stronger opacities than day: the card border is the outline at 90 % instead of 70
    // %, the selected chip is filled with 28 % of the accent instead of 13 %, and the shadow is 50
    // % black instead of 10 %.
    QTest::newRow("night") << ReadingTheme::Night << 0xE62B3934u << 0.6 << 1.2 << 0x80000000u
                           << 0x475CC6AEu << 0x8C5CC6AEu << 1.0 << 0x59D9B26Au << 0.8 << 1.0
                           << 0xFF000000u;
    // Contrast draws its borders fully opaque and 1.6 wide and drops the elevation to 0. The
    // shadow colour and the 13 % chip fill are still given as on the day theme.
    QTest::newRow("contrast") << ReadingTheme::Contrast << 0xFF000000u << 1.6 << 0.0 << 0x1A000000u
                              << 0x21003B32u << 0xFF003B32u << 1.6 << 0xFF000000u << 1.6 << 1.4
                              << 0xFFFFFFFFu;
}

void TestPalette::controlStyle()
{
    QFETCH(ReadingTheme, theme);
    // The leading :: is needed, because inside this class the plain name finds the test method
    // controlStyle() and not the free function.
    const ControlStyle s = ::controlStyle(resolvePalette(theme, Accent::Emerald, false));
    // QTEST fetches the row's value by column name and compares it, so the text must match the
    // name given to addColumn().
    QTEST(s.cardBorder, "cardBorder");
    QTEST(s.cardBorderWidth, "cardBorderWidth");
    QTEST(s.cardElevation, "cardElevation");
    QTEST(s.cardShadow, "cardShadow");
    QTEST(s.chipSelectedFill, "chipSelectedFill");
    QTEST(s.chipSelectedBorder, "chipSelectedBorder");
    QTEST(s.chipSelectedBorderWidth, "chipSelectedBorderWidth");
    QTEST(s.chipBorder, "chipBorder");
    QTEST(s.chipBorderWidth, "chipBorderWidth");
    QTEST(s.dividerThickness, "dividerThickness");
    QTEST(s.onSecondary, "onSecondary");
}

// The palette functions are plain calculations, so the tests run without an application object or
// an event loop.
QTEST_APPLESS_MAIN(TestPalette)
#include "tst_palette.moc"
