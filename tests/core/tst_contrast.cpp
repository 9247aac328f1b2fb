/*
 * Computes the contrast ratio of colour pairs and fails where one drops below its limit.
 * contrast() flattens the foreground onto the background, turns both into luminance through
 * channel(), and divides the lighter by the darker. The known-pairs test pins that arithmetic to
 * expected ratios, so that the palette test can lean on it. The palette test resolves colours and
 * a control style for each row, then runs the whole list from pairs() against them.
 */
#include "core/palette.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

// Every pair of palette colours that text (or an icon standing for text) is drawn
// with, in every theme, accent and colour-blind setting: body text and labels reach
// WCAG AA's 4.5:1, large titles and non-text marks 3:1.
class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void ratioOfKnownPairs_data();
    void ratioOfKnownPairs();
    void textPairs_data();
    void textPairs();
};

namespace {

// Undoes the sRGB curve: a channel of 0 to 255 becomes linear light of 0 to 1. Dark values take
// the straight part and the rest the power curve: 10 gives 0.0392 and is divided by 12.92, while
// 11 gives 0.0431 and takes the power.
double channel(int v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The three weights add up to 1, so black gives 0 and white gives 1. Alpha is ignored, so a
// translucent colour has to be flattened first.
double luminance(Argb c)
{
    using namespace PaletteMath;
    return 0.2126 * channel(red(c)) + 0.7152 * channel(green(c)) + 0.0722 * channel(blue(c));
}

// A translucent colour laid over an opaque one.
Argb over(Argb top, Argb below)
{
    using namespace PaletteMath;
    // The top colour's alpha sets its share and the rest comes from below, whose own alpha is not
    // looked at. White at alpha 0x80 has a share of 128/255, so over black each channel becomes
    // 128.
    const double a = alpha(top) / 255.0;
    auto ch = [a](int t, int b) { return quint32(std::lround(t * a + b * (1 - a))); };
    return opaque((ch(red(top), red(below)) << 16) | (ch(green(top), green(below)) << 8)
                  | ch(blue(top), blue(below)));
}

double contrast(Argb foreground, Argb background)
{
    const Argb fg = over(foreground, background);
    const double a = luminance(fg) + 0.05;
    const double b = luminance(background) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

// Holds functions instead of colours, because the list is built once and then evaluated against
// many palettes.
struct Pair
{
    const char *name;
    std::function<Argb(const PaletteColours &, const ControlStyle &)> foreground;
    std::function<Argb(const PaletteColours &, const ControlStyle &)> background;
    // The lowest ratio that still passes; a ratio equal to it is accepted.
    double least;
};

using PaletteMath::withOpacity;

// What the screens draw text with, on what.
const QList<Pair> &pairs()
{
    // Built at the first call and shared after that. Tinted backgrounds are flattened with over()
    // onto the colour they lie on, as contrast() needs an opaque one. For the dark accent button
    // that means 22 percent accent over the background, and 13 percent in light palettes.
    static const QList<Pair> all{
        {"text on background", [](auto &p, auto &) { return p.text; }, [](auto &p, auto &) { return p.background; }, 4.5},
        {"text on surface", [](auto &p, auto &) { return p.text; }, [](auto &p, auto &) { return p.surface; }, 4.5},
        {"text on raised", [](auto &p, auto &) { return p.text; }, [](auto &p, auto &) { return p.raised; }, 4.5},
        {"muted on background", [](auto &p, auto &) { return p.mutedText; }, [](auto &p, auto &) { return p.background; }, 4.5},
        {"muted on surface", [](auto &p, auto &) { return p.mutedText; }, [](auto &p, auto &) { return p.surface; }, 4.5},
        {"muted on raised", [](auto &p, auto &) { return p.mutedText; }, [](auto &p, auto &) { return p.raised; }, 4.5},
        {"muted chip on its tint", [](auto &p, auto &) { return p.mutedText; },
         [](auto &p, auto &) { return over(withOpacity(p.mutedText, 0.10), p.surface); }, 4.5},
        {"verse on surface", [](auto &p, auto &) { return p.verseText; }, [](auto &p, auto &) { return p.surface; }, 4.5},
        {"verse on background", [](auto &p, auto &) { return p.verseText; }, [](auto &p, auto &) { return p.background; }, 4.5},
        {"accent on background", [](auto &p, auto &) { return p.accentColour; }, [](auto &p, auto &) { return p.background; }, 4.5},
        {"accent on surface", [](auto &p, auto &) { return p.accentColour; }, [](auto &p, auto &) { return p.surface; }, 4.5},
        {"accent on its tonal button", [](auto &p, auto &) { return p.accentColour; },
         [](auto &p, auto &) { return over(withOpacity(p.accentColour, p.isDark ? 0.22 : 0.13), p.background); }, 4.5},
        {"on-accent on accent", [](auto &p, auto &) { return p.onAccent; }, [](auto &p, auto &) { return p.accentColour; }, 4.5},
        {"ornament on background", [](auto &p, auto &) { return p.ornament; }, [](auto &p, auto &) { return p.background; }, 4.5},
        {"ornament on surface", [](auto &p, auto &) { return p.ornament; }, [](auto &p, auto &) { return p.surface; }, 4.5},
        {"done on surface", [](auto &p, auto &) { return p.doneColour; }, [](auto &p, auto &) { return p.surface; }, 4.5},
        {"done chip on its tint", [](auto &p, auto &) { return p.doneColour; },
         [](auto &p, auto &) { return over(withOpacity(p.doneColour, 0.10), p.surface); }, 4.5},
        {"chip label on selected chip", [](auto &, auto &s) { return s.chipLabel; },
         [](auto &p, auto &s) { return over(s.chipSelectedFill, p.surface); }, 4.5},
        {"navigation label", [](auto &, auto &s) { return s.navLabel; }, [](auto &, auto &s) { return s.navBarBackground; }, 4.5},
        {"snack bar", [](auto &, auto &s) { return s.snackText; }, [](auto &, auto &s) { return s.snackBackground; }, 4.5},
        {"header title, gradient start", [](auto &, auto &s) { return s.headerInk; },
         [](auto &p, auto &) { return p.headerGradientStart; }, 4.5},
        {"header title, gradient end", [](auto &, auto &s) { return s.headerInk; },
         [](auto &p, auto &) { return p.headerGradientEnd; }, 4.5},
        {"header subtitle, gradient start", [](auto &, auto &s) { return s.headerMutedInk; },
         [](auto &p, auto &) { return p.headerGradientStart; }, 4.5},
        {"header subtitle, gradient end", [](auto &, auto &s) { return s.headerMutedInk; },
         [](auto &p, auto &) { return p.headerGradientEnd; }, 4.5},
        {"header button label", [](auto &, auto &s) { return s.headerButtonText; },
         [](auto &, auto &s) { return s.headerButton; }, 4.5},
        // The button's shape against the gradient it stands on (a non-text mark).
        {"header button, gradient start", [](auto &, auto &s) { return s.headerButton; },
         [](auto &p, auto &) { return p.headerGradientStart; }, 3.0},
        {"header button, gradient end", [](auto &, auto &s) { return s.headerButton; },
         [](auto &p, auto &) { return p.headerGradientEnd; }, 3.0},
    };
    return all;
}

} // namespace

void TestContrast::ratioOfKnownPairs_data()
{
    QTest::addColumn<Argb>("foreground");
    QTest::addColumn<Argb>("background");
    QTest::addColumn<double>("ratio");
    using PaletteMath::opaque;
    QTest::newRow("black on white") << opaque(0x000000) << opaque(0xFFFFFF) << 21.0;
    QTest::newRow("same colour") << opaque(0x0B6B5A) << opaque(0x0B6B5A) << 1.0;
    // 0x76 is 118, with a luminance of about 0.181, so the ratio is 1.05 / 0.231, or 4.54: a grey
    // just above the 4.5 limit.
    QTest::newRow("grey 767676 on white") << opaque(0x767676) << opaque(0xFFFFFF) << 4.54;
    // The one translucent row, so it covers over() as well: the blend is grey 128 with a luminance
    // of about 0.216, and 0.266 / 0.05 gives 5.32.
    QTest::newRow("white at half over black") << 0x80FFFFFFu << opaque(0x000000) << 5.32;
}

void TestContrast::ratioOfKnownPairs()
{
    QFETCH(Argb, foreground);
    QFETCH(Argb, background);
    QFETCH(double, ratio);
    // The expected ratios are rounded to two decimals, so a small tolerance is needed.
    QVERIFY2(std::abs(contrast(foreground, background) - ratio) < 0.02,
             qPrintable(QString::number(contrast(foreground, background))));
}

// Five themes, four accents and two settings of cb make 40 rows. The enums go into the table as
// int and are cast back in the test.
void TestContrast::textPairs_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("accent");
    QTest::addColumn<bool>("cb");
    const struct { ReadingTheme theme; const char *name; } themes[] = {
        {ReadingTheme::Day, "day"}, {ReadingTheme::Night, "night"}, {ReadingTheme::Black, "black"},
        {ReadingTheme::Paper, "paper"}, {ReadingTheme::Contrast, "contrast"}};
    const struct { Accent accent; const char *name; } accents[] = {
        {Accent::Emerald, "emerald"}, {Accent::Sapphire, "sapphire"}, {Accent::Gold, "gold"}, {Accent::Rose, "rose"}};
    for (const auto &t : themes) {
        for (const auto &a : accents) {
            for (bool cb : {false, true})
                QTest::addRow("%s %s%s", t.name, a.name, cb ? " cb" : "") << int(t.theme) << int(a.accent) << cb;
        }
    }
}

void TestContrast::textPairs()
{
    QFETCH(int, theme);
    QFETCH(int, accent);
    QFETCH(bool, cb);
    const PaletteColours p = resolvePalette(ReadingTheme(theme), Accent(accent), false, cb);
    // The control style is derived from the same palette, so pairs that mix the two compare
    // colours that belong together.
    const ControlStyle s = controlStyle(p);
    // Failures are gathered and reported together at the end, so one run names every pair that
    // falls short in this row, not just the first.
    QStringList failures;
    for (const Pair &pair : pairs()) {
        const double ratio = contrast(pair.foreground(p, s), pair.background(p, s));
        // The unrounded ratio decides: 4.497 fails, although the message shows it as 4.50.
        if (ratio < pair.least)
            failures << QStringLiteral("%1: %2").arg(QLatin1String(pair.name)).arg(ratio, 0, 'f', 2);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

// Creates no application object; the checks are arithmetic on colour values and need none.
QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
