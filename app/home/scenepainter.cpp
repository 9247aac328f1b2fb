/*
 * Paints a scene tile from a table that gives each key its sky colours and its elements, split
 * into what lies below the moving element, the moving element, and what lies above it. Painting
 * the layers Below, Moving and Above over one another follows the same order as painting Whole,
 * which lets a caller keep the two fixed ones and repaint only the middle. The light effects, the
 * lattice, the text gradient and the frame belong to Above, since they cover the motion too. The
 * remaining functions tell a caller which keys exist, whether and how finely a scene moves, and
 * which text colours suit it. Nothing is remembered between calls.
 */
#include "home/scenepainter.h"

#include "home/sceneelements.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

using namespace scene;

namespace {

// Needed here as well: the helper of the same name beside the motifs sits in an unnamed namespace
// and cannot be reached from this one.
QColor rgb(unsigned v)
{
    return QColor::fromRgb(QRgb(0xFF000000u | v));
}

using Draw = void (*)(Canvas &c);
using DrawMoving = void (*)(Canvas &c, double t);

// How far the moving element travels over one leg (t from 0 to 1): as fractions of
// the tile's width and height, and the largest change of a star's opacity.
struct Motion
{
    // Has to match the factor of t in the recipe's moving lambda: a cloud at 0.36 + 0.04 * t goes
    // with 0.04 here. Nothing checks this; a value that is too small makes the motion jerky, one
    // that is too large costs extra pictures.
    double acrossWidth = 0;
    double acrossHeight = 0;
    double opacity = 0;
};

// Stars: 0.9 × 0.55 × d/dt of (0.5 + 0.5 sin 4πt), the steepest change of their alpha.
constexpr Motion twinkle{0, 0, 0.9 * 0.55 * 0.5 * 4 * 3.14159265358979};

// A scene's elements in drawing order, split around the one element that moves
// with t (if any), so a moving scene can keep what lies below and above it.
struct SceneRecipe
{
    // Compared with the requested key as Latin-1, character by character. Below, moving and above
    // may be null, meaning nothing to draw there. They are plain function pointers, so the lambdas
    // cannot capture and have to take everything from the Canvas and t.
    const char *key;
    unsigned top, middle, bottom;
    Draw below;
    DrawMoving moving;
    Draw above;
    Motion motion = {};
};

// The last entry has to stay the default, because recipeFor falls back to back(). The array size
// must be raised with each new scene: too many entries do not compile, but too few would leave an
// empty recipe at the end, and that would become the default. sceneKeys returns the keys in this
// order.
const std::array<SceneRecipe, 21> scenes = {{
    {"morning", 0xBFE3F7, 0xEAF6FB, 0xFFF4DC,
     [](Canvas &c) { sun(c, {0.3 * c.w, 0.42 * c.h}, rgb(0xFFC24A), 0.16 * c.h, true); },
     [](Canvas &c, double t) {
         // On a tile 400 pixels wide the cloud goes from x = 144 to 160; those 16 pixels make 32
         // half-pixel steps.
         cloud(c, {(0.36 + 0.04 * t) * c.w, 0.16 * c.h}, withAlpha(Qt::white, 0.9), 0.09 * c.h);
     },
     [](Canvas &c) {
         hills(c, rgb(0x8CCB9B), 0.7, 1);
         hills(c, rgb(0x3F9A72), 0.8, 1.6);
         palm(c, {0.14 * c.w, 0.86 * c.h}, rgb(0x235B44), 0.45 * c.h);
     },
     {0.04, 0, 0}},
    {"evening", 0x3B3F7A, 0xE07B6A, 0xFFC98A,
     [](Canvas &c) { sun(c, {0.26 * c.w, 0.74 * c.h}, rgb(0xFFB25C), 0.18 * c.h); },
     [](Canvas &c, double t) {
         cloud(c, {(0.36 + 0.03 * t) * c.w, 0.15 * c.h}, withAlpha(rgb(0xF7B39C), 0.8), 0.08 * c.h);
     },
     [](Canvas &c) {
         hills(c, rgb(0x7A4E6E), 0.78, 1.2);
         mosque(c, {0.3 * c.w, 0.8 * c.h}, rgb(0x3B2546), 0.42 * c.h);
     },
     {0.03, 0, 0}},
    {"night", 0x0B1636, 0x1E2F63, 0x34477E, nullptr,
     [](Canvas &c, double t) { stars(c, 34, t); },
     [](Canvas &c) {
         // Part of the layer above, so the moon, the hills and the house cover the stars behind
         // them.
         crescent(c, {0.26 * c.w, 0.35 * c.h}, rgb(0xFFE3A1), 0.17 * c.h);
         hills(c, rgb(0x16224A), 0.8, 1.1);
         house(c, {0.22 * c.w, 0.82 * c.h}, rgb(0x0E1734), rgb(0xFFD27A), 0.3 * c.h);
     },
     twinkle},
    {"prayer", 0xE9DDF7, 0xF6EEF9, 0xFFF7EA,
     [](Canvas &c) {
         arches(c, withAlpha(rgb(0x8C6BB1), 0.22));
         prayerMat(c, {0.26 * c.w, 0.78 * c.h}, 0.55 * c.h);
     },
     nullptr, nullptr},
    {"mosque", 0xCDEFE6, 0xEFF9F4, 0xFFFBF2,
     [](Canvas &c) {
         sun(c, {0.4 * c.w, 0.3 * c.h}, rgb(0xFFE08A), 0.1 * c.h);
         hills(c, rgb(0xBFE3D2), 0.82, 0.6);
         mosque(c, {0.26 * c.w, 0.86 * c.h}, rgb(0x1E6F5C), 0.55 * c.h);
         pool(c);
     },
     nullptr, nullptr},
    {"home", 0xFCE3CF, 0xFDF0E3, 0xFFF9F0, nullptr,
     [](Canvas &c, double t) { cloud(c, {(0.34 + 0.04 * t) * c.w, 0.22 * c.h}, Qt::white, 0.08 * c.h); },
     [](Canvas &c) {
         hills(c, rgb(0xE7B98F), 0.8, 0.8);
         house(c, {0.24 * c.w, 0.84 * c.h}, rgb(0xB2563A), rgb(0xFFE6A8), 0.4 * c.h);
         palm(c, {0.07 * c.w, 0.88 * c.h}, rgb(0x6E8B4E), 0.38 * c.h);
     },
     {0.04, 0, 0}},
    {"dawn", 0x2C3E6B, 0x8A7FB5, 0xF5C7A9, nullptr,
     [](Canvas &c, double t) { stars(c, 14, t, 0.45); },
     [](Canvas &c) {
         sun(c, {0.3 * c.w, 0.98 * c.h}, rgb(0xFFD39A), 0.22 * c.h);
         hills(c, rgb(0x4A4E7F), 0.86, 1.4);
     },
     twinkle},
    {"stars", 0x0F2A2C, 0x1C4A49, 0x2C6A62, nullptr,
     [](Canvas &c, double t) { stars(c, 40, t); },
     [](Canvas &c) { beads(c, {0.26 * c.w, 0.52 * c.h}, 0.3 * c.h); },
     twinkle},
    {"travel", 0xFFE2B3, 0xFFEFD2, 0xFFF8EA,
     [](Canvas &c) {
         sun(c, {0.62 * c.w, 0.3 * c.h}, rgb(0xFFB648), 0.11 * c.h);
         dunes(c);
         camel(c, {0.24 * c.w, 0.78 * c.h}, 0.34 * c.h);
     },
     nullptr, nullptr},
    {"food", 0xFBE7D0, 0xFDF2E4, 0xFFFAF2,
     [](Canvas &c) { datesBowl(c, {0.26 * c.w, 0.66 * c.h}, 0.28 * c.h); }, nullptr, nullptr},
    {"cypress", 0xDDE7EE, 0xEDF2F5, 0xF8FAFB,
     [](Canvas &c) {
         hills(c, rgb(0xB9CBC2), 0.8, 0.7);
         // Three trees at 0.1, 0.2 and 0.3 of the width, with heights of 0.55, 0.46 and 0.37 of
         // the tile. Dividing by 3.0 keeps the mix a fraction (0, 0.33, 0.67); with an integer 3
         // it would be 0 for all three.
         for (int j = 0; j < 3; ++j)
             cypress(c, {(0.1 + 0.1 * j) * c.w, 0.86 * c.h}, mix(rgb(0x2F5D50), rgb(0x5F8A7B), j / 3.0),
                     (0.55 - 0.09 * j) * c.h);
     },
     nullptr, nullptr},
    {"rain", 0x7D98B3, 0xB7C9D9, 0xE3ECF2,
     [](Canvas &c) { cloud(c, {0.3 * c.w, 0.3 * c.h}, rgb(0xF2F6F9), 0.14 * c.h); },
     [](Canvas &c, double t) { rain(c, t); },
     [](Canvas &c) {
         crescent(c, {0.58 * c.w, 0.22 * c.h}, rgb(0xFFF4C9), 0.06 * c.h);
         hills(c, rgb(0x7FA796), 0.84, 1);
     },
     {0, 0.3, 0}},
    {"kaaba", 0xF6E7C8, 0xFBF2DF, 0xFFFAEF,
     [](Canvas &c) {
         arches(c, withAlpha(rgb(0xB08A4A), 0.18));
         kaaba(c, {0.26 * c.w, 0.82 * c.h}, 0.48 * c.h);
     },
     nullptr, nullptr},
    {"aqsa", 0xF3B98A, 0xF9D9B0, 0xFFF1DC,
     [](Canvas &c) { sun(c, {0.42 * c.w, 0.22 * c.h}, rgb(0xFFE1A0), 0.08 * c.h); },
     [](Canvas &c, double t) {
         cloud(c, {(0.26 + 0.03 * t) * c.w, 0.16 * c.h}, withAlpha(Qt::white, 0.75), 0.06 * c.h);
     },
     [](Canvas &c) {
         // The thin darker band has the same upper edge as the wide one, so it has to follow it.
         // Both buildings stand on that edge at 0.84, and the cypresses at 0.86 are painted after
         // them, in front.
         groundBand(c, 0.84 * c.h, 0.16 * c.h, rgb(0xE6D2A8));
         groundBand(c, 0.84 * c.h, 0.012 * c.h, rgb(0xCDB585));
         greyDomeMosque(c, {0.11 * c.w, 0.84 * c.h}, 0.5 * c.h);
         blueDomeHall(c, {0.3 * c.w, 0.84 * c.h}, 0.66 * c.h);
         cypress(c, {0.045 * c.w, 0.86 * c.h}, rgb(0x3E6B4F), 0.34 * c.h);
         cypress(c, {0.465 * c.w, 0.86 * c.h}, rgb(0x4D7A5C), 0.34 * c.h);
     },
     {0.03, 0, 0}},
    {"tahajjud", 0x6E73C9, 0x9EA6E3, 0xC9D0F5,
     [](Canvas &c) {
         nightWindow(c, {0.3 * c.w, 0.44 * c.h}, 0.62 * c.h);
         groundBand(c, 0.8 * c.h, 0.2 * c.h, rgb(0xB8BEEB));
         // The anchor lies below the tile on purpose: the mat's centre comes to about 0.886 of the
         // height and its lowest corner past 1, where the tile's clip cuts it off.
         prayerMat(c, {0.18 * c.w, 1.02 * c.h}, 0.42 * c.h);
     },
     nullptr, nullptr},
    {"madinah", 0xBFEBDD, 0xDDF5EC, 0xF5FCF8,
     [](Canvas &c) {
         sun(c, {0.55 * c.w, 0.22 * c.h}, rgb(0xFFE6A0), 0.07 * c.h);
         greenDome(c, {0.28 * c.w, 0.86 * c.h}, 0.62 * c.h);
         groundBand(c, 0.86 * c.h, 0.14 * c.h, rgb(0xEDE4D0));
     },
     nullptr, nullptr},
    {"honey", 0xF8D2D0, 0xFBE3E1, 0xFFF4F2,
     [](Canvas &c) { honeyJar(c, {0.22 * c.w, 0.8 * c.h}, 0.5 * c.h); }, nullptr, nullptr},
    {"quran", 0xD8E9F0, 0xEAF3F6, 0xF8FBFC,
     [](Canvas &c) {
         sparkles(c, rgb(0xE2A048));
         bookOnStand(c, {0.24 * c.w, 0.88 * c.h}, 0.62 * c.h);
     },
     nullptr, nullptr},
    {"hands", 0xF6D3B8, 0xFBE6D4, 0xFFF5EA,
     [](Canvas &c) {
         sparkles(c, rgb(0xF2C14E));
         lantern(c, 0.24 * c.w, 0.78 * c.h);
     },
     nullptr, nullptr},
    {"names", 0xB9C9F2, 0xD3DEF7, 0xEDF2FC,
     [](Canvas &c) {
         sparkles(c, rgb(0xF2C14E));
         rosette(c, {0.24 * c.w, 0.52 * c.h}, 0.36 * c.h);
     },
     nullptr, nullptr},
    // The default scene; "garden" and every key without a scene of its own land here.
    {"garden", 0xDCF1E3, 0xEFF8F1, 0xFFFCF4,
     [](Canvas &c) {
         hills(c, rgb(0xA9D6B5), 0.8, 0.9);
         flowers(c);
         palm(c, {0.16 * c.w, 0.9 * c.h}, rgb(0x2E7552), 0.52 * c.h);
     },
     nullptr, nullptr},
}};

// Falls back to the last entry instead of failing, so callers need no check. The match is
// case-sensitive: "Night" gives the garden. The reference points into the constant table and stays
// valid.
const SceneRecipe &recipeFor(const QString &key)
{
    for (const SceneRecipe &recipe : scenes)
        if (key == QLatin1String(recipe.key))
            return recipe;
    return scenes.back();
}

void lightFinish(QPainter &p, double w, double h)
{
    const QRectF all(0, 0, w, h);
    // The centre lies above the upper edge, so only the lower part of the glow falls on the tile,
    // strongest near the top on the left.
    QRadialGradient glow(QPointF(0.18 * w, -0.15 * h), 1.3 * h);
    glow.setColorAt(0, withAlpha(Qt::white, 0.22));
    glow.setColorAt(1, withAlpha(Qt::white, 0));
    p.fillRect(all, glow);

    // Fades to nothing at 0.58 and 0.92 of the height, exactly where the filled band starts and
    // ends, so no edge shows. It is strongest in the middle, at 0.75.
    QLinearGradient haze(0, 0.58 * h, 0, 0.92 * h);
    haze.setColorAt(0, withAlpha(Qt::white, 0));
    haze.setColorAt(0.5, withAlpha(Qt::white, 0.13));
    haze.setColorAt(1, withAlpha(Qt::white, 0));
    p.fillRect(QRectF(0, 0.58 * h, w, 0.34 * h), haze);

    // The radius depends on the shorter side. On a tile of 600 by 200 it is 210: clear up to 147
    // pixels from the centre, and beyond 210 the last colour simply goes on, so both ends of a
    // wide tile are evenly darkened.
    QRadialGradient vignette(QPointF(w / 2, h / 2), 1.05 * std::min(w, h));
    vignette.setColorAt(0, withAlpha(Qt::black, 0));
    vignette.setColorAt(0.7, withAlpha(Qt::black, 0));
    vignette.setColorAt(1, withAlpha(Qt::black, 0.1));
    p.fillRect(all, vignette);
}

// Eight-pointed stars, each a square and the same square turned by 45°, on a
// 34-pixel grid that starts a little left of the middle.
void starLattice(QPainter &p, double w, double h)
{
    constexpr double step = 34;
    constexpr double half = 8.5;
    // The distance from the centre to a corner of the square, about 12.02, so the turned square
    // has the same size as the upright one. Neighbouring stars stay about 10 pixels apart.
    constexpr double diag = half * 1.41421356237309504880;
    QPainterPath path;
    // Both loops run one step past the edge, so stars that are only partly on the tile are drawn
    // too, and the clip trims them.
    for (double y = 0; y < h + step; y += step) {
        for (double x = 0.45 * w; x < w + step; x += step) {
            path.addRect(QRectF(x - half, y - half, 2 * half, 2 * half));
            path.moveTo(x, y - diag);
            path.lineTo(x + diag, y);
            path.lineTo(x, y + diag);
            path.lineTo(x - diag, y);
            path.closeSubpath();
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(Qt::white, 0.1), 1));
    // Stroking all stars as one path keeps the tint even: drawn one by one, the translucent lines
    // would add up wherever they cross.
    p.drawPath(path);
}

// Covers the right side in unmirrored coordinates, from the edge to 0.38 of the width. The painter
// is already flipped for a mirrored scene, so the gradient changes sides with the drawing. Left of
// its end the last, fully transparent colour goes on, which is why the whole tile can be filled.
void textSideGradient(QPainter &p, double w, double h, bool lightText)
{
    if (!lightText) {
        const QColor edge = withAlpha(Qt::white, 0.55);
        QLinearGradient g(w, 0, w - 0.62 * w, 0);
        g.setColorAt(0, edge);
        g.setColorAt(1, withAlpha(edge, 0));
        p.fillRect(QRectF(0, 0, w, h), g);
        return;
    }
    // Light text needs a darker ground than the sky gives: a veil over the text's side
    // (4.5:1 for white and for the secondary lines), gone before the scene's drawing.
    QLinearGradient g(w, 0, w - 0.62 * w, 0);
    g.setColorAt(0, withAlpha(Qt::black, 0.66));
    g.setColorAt(0.6, withAlpha(Qt::black, 0.36));
    g.setColorAt(1, withAlpha(Qt::black, 0));
    p.fillRect(QRectF(0, 0, w, h), g);
}

// Called after the tile's clip has been lifted. The inset of 4.5 pixels leaves room for the whole
// width of the line inside the tile.
void goldenFrame(QPainter &p, double w, double h, bool dark)
{
    const QRectF outer = QRectF(0, 0, w, h).adjusted(4.5, 4.5, -4.5, -4.5);
    QLinearGradient gold(0, 0, w, h);
    gold.setColorAt(0, withAlpha(rgb(0xF6DE9A), 0.8));
    gold.setColorAt(0.5, withAlpha(rgb(0xC9973A), 0.53));
    gold.setColorAt(1, withAlpha(rgb(0xF6DE9A), 0.8));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(gold), 1.1));
    p.drawRoundedRect(outer, 22, 22);

    const QRectF inner = outer.adjusted(2.2, 2.2, -2.2, -2.2);
    p.setPen(QPen(withAlpha(Qt::white, dark ? 0.1 : 0.3), 0.6));
    // The radius shrinks by the same 2.2 as the rectangle, so the two lines run parallel round the
    // corners.
    p.drawRoundedRect(inner, 22 - 2.2, 22 - 2.2);
}

} // namespace

// Paints one layer, or all of them for Whole, and leaves the painter as it found it. Moving and
// Above paint no sky, so on their own they need a transparent image or an already painted layer
// beneath them. For a still scene Moving draws nothing.
void paintSceneLayer(QPainter &p, const QString &key, bool dark, double t, QSizeF size, bool mirrored,
                     SceneLayer layer)
{
    const double w = size.width();
    const double h = size.height();
    // Written as a negated test so that a size that is not a number is turned away as well, along
    // with empty and negative ones.
    if (!(w > 0 && h > 0))
        return;
    const SceneRecipe &recipe = recipeFor(key);
    const bool whole = layer == SceneLayer::Whole;
    const bool below = whole || layer == SceneLayer::Below;
    const bool above = whole || layer == SceneLayer::Above;
    const bool moving = whole || layer == SceneLayer::Moving;

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Maps x to w - x, so something at 0.3 of the width appears at 0.7. It comes before everything
    // else, so the clip, the text gradient and the frame are flipped along with the elements.
    if (mirrored) {
        p.translate(w, 0);
        p.scale(-1, 1);
    }

    // Two saves on purpose: this one is undone before the frame, which lifts the clip but keeps
    // the antialiasing and the mirroring from the outer one.
    p.save();
    QPainterPath tile;
    tile.addRoundedRect(QRectF(0, 0, w, h), 26, 26);
    p.setClipPath(tile, Qt::IntersectClip);

    Canvas canvas{p, w, h};
    if (below) {
        sky(canvas, rgb(recipe.top), rgb(recipe.middle), rgb(recipe.bottom));
        if (recipe.below)
            recipe.below(canvas);
    }
    // The table's lambdas rely on t being within 0 to 1, so it is limited here, in one place.
    if (moving && recipe.moving)
        recipe.moving(canvas, std::clamp(t, 0.0, 1.0));
    if (above) {
        if (recipe.above)
            recipe.above(canvas);
        lightFinish(p, w, h);
        starLattice(p, w, h);
        // The darkening comes before the text gradient, which therefore keeps its full strength on
        // top of it.
        if (dark)
            p.fillRect(QRectF(0, 0, w, h), withAlpha(Qt::black, 0.28));
        textSideGradient(p, w, h, sceneUsesLightText(key, dark));
    }
    p.restore();

    if (above)
        goldenFrame(p, w, h, dark);
    p.restore();
}

void paintScene(QPainter &p, const QString &key, bool dark, double t, QSizeF size, bool mirrored)
{
    paintSceneLayer(p, key, dark, t, size, mirrored, SceneLayer::Whole);
}

// In table order, with the default scene last. A key missing here can still be painted, but it
// gives the default scene.
QStringList sceneKeys()
{
    QStringList keys;
    for (const SceneRecipe &recipe : scenes)
        keys << QString::fromLatin1(recipe.key);
    return keys;
}

// False for an unknown key too, because the scene it falls back to stands still.
bool sceneMoves(const QString &key)
{
    return recipeFor(key).moving != nullptr;
}

QRgb sceneInk(bool lightText)
{
    return lightText ? qRgb(0xFF, 0xFF, 0xFF) : qRgb(0x14, 0x20, 0x1C);
}

// The light variant is white at alpha 0xEB, about 92%, and the dark one is opaque. A caller has to
// convert it with QColor::fromRgba, since the plain QRgb constructor of QColor drops the alpha.
QRgb sceneMutedInk(bool lightText)
{
    return lightText ? qRgba(0xFF, 0xFF, 0xFF, 0xEB) : qRgb(0x33, 0x41, 0x3C);
}

// Returns 0 for a still scene, so check for that before dividing by the result. Otherwise the
// larger need decides, of distance or of opacity.
int sceneStepsPerLeg(const QString &key, QSizeF size)
{
    const SceneRecipe &recipe = recipeFor(key);
    if (!recipe.moving)
        return 0;
    // A new picture once something has moved half a pixel or a star's opacity has
    // changed by 1/32: finer steps cost frames and show nothing.
    const Motion &m = recipe.motion;
    // The distances are in the units of `size`. A cloud with 0.04 on a width of 400 moves 16
    // pixels and needs 32 steps; twinkling stars have an opacity of about 3.11, which gives 99.5
    // and so 100 steps at any size.
    const double pixels = std::max(m.acrossWidth * size.width(), m.acrossHeight * size.height());
    const double steps = std::max(pixels / 0.5, m.opacity * 32);
    // Rounds up, so a step never exceeds the limits above until the cap is reached. The cap of 336
    // steps is 24 a second over a leg of 14 seconds; rain reaches it at a height of 560. The lower
    // bound of 1 keeps a moving scene apart from a still one.
    return std::clamp(int(std::ceil(steps)), 1, 24 * 14);
}

// The keys with a dark sky are listed here, not in the table, so a new scene of that kind has to
// be added in both places. Otherwise it gets the white gradient and dark text in the light theme.
bool sceneUsesLightText(const QString &key, bool dark)
{
    return dark || key == QLatin1String("night") || key == QLatin1String("evening")
        || key == QLatin1String("dawn") || key == QLatin1String("stars");
}
