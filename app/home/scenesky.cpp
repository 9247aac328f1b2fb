/*
 * Paints the building blocks of a landscape, from the sky and hill ridges down to flowers and
 * water, straight onto the Canvas's painter. Positions are mostly fractions of its width and
 * height, while small details keep fixed sizes. Helpers paint over what is already there, so the
 * caller's order decides what lies in front. They set the pen and brush they need and leave them
 * changed afterwards. Scattered details restart a fixed-seed generator on each call, and time
 * enters only through the t of the stars and the rain.
 */
#include "home/sceneelements.h"
#include "home/scenerandom.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace scene {

namespace {

constexpr double pi = std::numbers::pi;

// Keeps red, green and blue, so a gradient ending in this colour changes only in opacity.
QColor transparentOf(const QColor &c)
{
    return withAlpha(c, 0);
}

// A disc fading from `colour` at its centre to nothing at its rim.
void glow(QPainter &p, QPointF centre, double radius, const QColor &colour)
{
    if (radius <= 0)
        return;
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    g.setColorAt(1, transparentOf(colour));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void disc(QPainter &p, QPointF centre, double radius, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

QPen roundPen(const QColor &colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

// Moves every channel, opacity included, the fraction f of the way from c to d. Mixing with opaque
// white therefore also makes a translucent colour more solid: alpha 0.5 at f = 0.16 becomes 0.58.
QColor mix(const QColor &c, const QColor &d, double f)
{
    const auto lerp = [f](double a, double b) { return a + (b - a) * f; };
    return QColor::fromRgbF(float(lerp(c.redF(), d.redF())), float(lerp(c.greenF(), d.greenF())),
                            float(lerp(c.blueF(), d.blueF())), float(lerp(c.alphaF(), d.alphaF())));
}

// Replaces the opacity instead of scaling it, so a colour that was already translucent loses its
// former alpha.
QColor withAlpha(QColor c, double opacity)
{
    c.setAlphaF(float(opacity));
    return c;
}

QPainterPath topRoundedRect(const QRectF &r, double radius)
{
    // Only the top corners are round, so the radius may use the full height but just half the
    // width: 30 on a 40 by 12 rectangle becomes 12.
    const double rr = std::min({radius, r.width() / 2, r.height()});
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + rr);
    // Qt counts arc angles anticlockwise from three o'clock, so 180 with a sweep of -90 runs
    // clockwise from the left edge to the top.
    path.arcTo(QRectF(r.left(), r.top(), 2 * rr, 2 * rr), 180, -90);
    path.lineTo(r.right() - rr, r.top());
    path.arcTo(QRectF(r.right() - 2 * rr, r.top(), 2 * rr, 2 * rr), 90, -90);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

QPainterPath bottomRoundedRect(const QRectF &r, double radius)
{
    const double rr = std::min({radius, r.width() / 2, r.height()});
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.right(), r.bottom() - rr);
    path.arcTo(QRectF(r.right() - 2 * rr, r.bottom() - 2 * rr, 2 * rr, 2 * rr), 0, -90);
    path.lineTo(r.left() + rr, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * rr, 2 * rr, 2 * rr), 270, -90);
    path.closeSubpath();
    return path;
}

// Fills the whole canvas, so anything painted earlier disappears under opaque colours; the middle
// colour sits at half height.
void sky(Canvas &c, const QColor &top, const QColor &middle, const QColor &bottom)
{
    QLinearGradient g(0, 0, 0, c.h);
    g.setColorAt(0, top);
    g.setColorAt(0.5, middle);
    g.setColorAt(1, bottom);
    c.p.fillRect(QRectF(0, 0, c.w, c.h), g);
}

// `level` is the ridge's mean height as a fraction from the top, and `waves` counts half periods
// across the width. The ridge swings 0.06 of the height either way, so level 0.7 stays between
// 0.64 and 0.76.
void hills(Canvas &c, const QColor &colour, double level, double waves)
{
    // Adding 9 * level shifts the phase, so ridges at different levels do not rise and fall in
    // step.
    const auto ridgeY = [&](double x) {
        return level * c.h + std::sin(pi * waves * x / c.w + 9 * level) * 0.06 * c.h;
    };
    QPainterPath ridge;
    ridge.moveTo(0, ridgeY(0));
    for (double x = 8; x < c.w; x += 8)
        ridge.lineTo(x, ridgeY(x));
    // The 8-unit steps rarely land on the right edge, so the last point is set there explicitly.
    ridge.lineTo(c.w, ridgeY(c.w));

    // The fill closes a copy along the bottom, leaving the ridge open so that the pale line below
    // follows the crest only.
    QPainterPath area = ridge;
    area.lineTo(c.w, c.h);
    area.lineTo(0, c.h);
    area.closeSubpath();

    QLinearGradient g(0, level * c.h - 0.07 * c.h, 0, c.h);
    g.setColorAt(0, mix(colour, Qt::white, 0.16));
    g.setColorAt(0.45, colour);
    g.setColorAt(1, mix(colour, Qt::black, 0.14));
    c.p.fillPath(area, g);

    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(withAlpha(Qt::white, 0.22), 1.2));
    c.p.drawPath(ridge);
}

// Two overlapping halos make the light denser near the disc. The twelve rays stand 30 degrees
// apart and run from 1.25 r to 1.6 r, within the inner halo's 2.2 r.
void sun(Canvas &c, QPointF centre, const QColor &colour, double r, bool rays)
{
    glow(c.p, centre, 3.6 * r, withAlpha(colour, 0.16));
    glow(c.p, centre, 2.2 * r, withAlpha(colour, 0.35));
    if (rays) {
        c.p.setPen(roundPen(withAlpha(colour, 0.55), 0.09 * r));
        for (int k = 0; k < 12; ++k) {
            const double a = k * pi / 6;
            const QPointF dir(std::cos(a), std::sin(a));
            c.p.drawLine(centre + dir * 1.25 * r, centre + dir * 1.6 * r);
        }
    }
    // Lit from the upper left: the highlight sits off-centre.
    QRadialGradient body(centre + QPointF(-0.3 * r, -0.35 * r), r);
    // The highlight lies about 0.46 r from the centre, so the upper left rim is roughly 0.54 r
    // away from it and shows nearly the plain colour, while the lower right lies beyond the
    // gradient's radius and takes its last stop.
    body.setColorAt(0, mix(colour, Qt::white, 0.45));
    body.setColorAt(0.55, colour);
    body.setColorAt(1, mix(colour, QColor(0xE0, 0x7A, 0x2E), 0.25));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(body);
    c.p.drawEllipse(centre, r, r);
}

// `s` is the radius of the middle puff, and everything else scales with it. The puffs and the base
// share one gradient fixed in canvas coordinates, so their seams vanish as long as `colour` is
// opaque; a translucent one would show the overlaps.
void cloud(Canvas &c, QPointF centre, const QColor &colour, double s)
{
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(withAlpha(Qt::black, 0.05));
    c.p.drawEllipse(centre + QPointF(0, 1.05 * s), 1.7 * s, 0.25 * s);

    QLinearGradient g(0, centre.y() - s, 0, centre.y() + 0.9 * s);
    g.setColorAt(0, mix(colour, Qt::white, 0.5));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, mix(colour, QColor(0x9F, 0xB3, 0xC8), 0.18));
    c.p.setBrush(g);
    c.p.drawEllipse(centre, s, s);
    c.p.drawEllipse(centre + QPointF(s, 0.25 * s), 0.78 * s, 0.78 * s);
    c.p.drawEllipse(centre + QPointF(-s, 0.3 * s), 0.68 * s, 0.68 * s);
    c.p.drawRoundedRect(QRectF(centre.x() - 1.6 * s, centre.y(), 3.3 * s, 0.9 * s), s, s);
}

// Cuts the bite out of the path instead of painting over it, so the sky and the glow stay visible
// in the dark part.
void crescent(Canvas &c, QPointF centre, const QColor &colour, double r)
{
    glow(c.p, centre, 2.4 * r, withAlpha(colour, 0.25));
    QPainterPath full;
    full.addEllipse(centre, r, r);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(-0.42 * r, -0.18 * r), 0.86 * r, 0.86 * r);
    c.p.fillPath(full.subtracted(bite), colour);
}

// Each star takes three numbers in the order x, y, size; an extra draw would move every later
// star. A smaller count keeps the first stars where they are.
void stars(Canvas &c, int count, double t, double spread)
{
    SceneRandom rnd(14);
    for (int j = 0; j < count; ++j) {
        const double x = rnd.next() * 0.75 * c.w;
        const double y = rnd.next() * spread * c.h;
        const double rho = 0.5 + 1.4 * rnd.next();
        // Brightness runs from 0.45 to 1 and completes two cycles while t goes from 0 to 1, so
        // both ends match. Star 0 has 0.725 at t = 0 and peaks at t = 0.125; 0.37 * j keeps
        // neighbours out of step.
        const double b = 0.45 + 0.55 * (0.5 + 0.5 * std::sin(2 * pi * (0.37 * j + 2 * t)));
        const QPointF at(x, y);
        disc(c.p, at, rho, withAlpha(Qt::white, 0.9 * b));
        if (j % 5 == 0) {
            c.p.setPen(roundPen(withAlpha(Qt::white, 0.55 * b), 0.8));
            c.p.drawLine(at - QPointF(4.5 * rho, 0), at + QPointF(4.5 * rho, 0));
            c.p.drawLine(at - QPointF(0, 4.5 * rho), at + QPointF(0, 4.5 * rho));
            glow(c.p, at, 3 * rho, withAlpha(Qt::white, 0.25 * b));
        }
    }
}

void rain(Canvas &c, double t)
{
    SceneRandom rnd(22);
    c.p.setPen(roundPen(withAlpha(Qt::white, 0.7), 1.4));
    for (int j = 0; j < 26; ++j) {
        const double x = (0.5 * rnd.next() + 0.08) * c.w;
        // Drops start between 0.4 and 0.9 of the height and fall 0.3 of it per unit of t. The
        // remainder brings those passing the bottom back to the top: at height 100, 85 + 30 = 115
        // becomes 15.
        const double y = std::fmod((0.5 * rnd.next() + 0.4) * c.h + 0.3 * c.h * t, c.h);
        c.p.drawLine(QPointF(x, y), QPointF(x - 3, y + 9));
    }
}

void sparkles(Canvas &c, const QColor &colour)
{
    SceneRandom rnd(18);
    const QColor fill = withAlpha(colour, 0.8);
    for (int j = 0; j < 6; ++j) {
        const double cx = (0.5 * rnd.next() + 0.05) * c.w;
        const double cy = (0.6 * rnd.next() + 0.1) * c.h;
        const double g = (5 * rnd.next() + 3) * 2;
        const QPointF m(cx, cy);
        QPainterPath glint;
        glint.moveTo(cx, cy - g);
        // Using the centre as control point for all four curves pulls the sides inwards, which
        // gives a four-pointed glint.
        glint.quadTo(m, QPointF(cx + g, cy));
        glint.quadTo(m, QPointF(cx, cy + g));
        glint.quadTo(m, QPointF(cx - g, cy));
        glint.quadTo(m, QPointF(cx, cy - g));
        glint.closeSubpath();
        c.p.fillPath(glint, fill);
    }
}

void palm(Canvas &c, QPointF base, const QColor &colour, double s)
{
    const QPointF crown = base + QPointF(0.08 * s, -s);
    QPainterPath trunk;
    trunk.moveTo(base);
    trunk.quadTo(QPointF(base.x() - 0.05 * s, base.y() - 0.5 * s), crown);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(roundPen(mix(colour, QColor(0x6B, 0x4B, 0x2A), 0.55), 0.05 * s));
    c.p.drawPath(trunk);

    QPainterPath fronds;
    for (int j = 0; j < 7; ++j) {
        // Fans seven fronds around straight up, 0.55 radians apart. The added 0.5 below lowers
        // every tip by 0.21 s, so the middle one ends above the crown and the outermost droop
        // below it.
        const double theta = (j - 3) * 0.55 - pi / 2;
        const QPointF tip = crown + QPointF(0.42 * s * std::cos(theta),
                                            0.42 * s * (std::sin(theta) + 0.5));
        const QPointF mid = (crown + tip) / 2;
        fronds.moveTo(crown);
        fronds.quadTo(mid + QPointF(0.08 * s * std::sin(theta), -0.1 * s), tip);
        fronds.quadTo(mid, crown);
        fronds.closeSubpath();
    }
    // Under the default odd-even rule, an area covered by two fronds would be left as a hole.
    fronds.setFillRule(Qt::WindingFill);
    c.p.fillPath(fronds, colour);
}

// `base` is the middle of the foot and `s` the height. The control points at 0.16 s pull each
// flank out to only about 0.1 s, a third of the way up.
void cypress(Canvas &c, QPointF base, const QColor &colour, double s)
{
    QPainterPath path;
    path.moveTo(base.x(), base.y() - s);
    path.quadTo(QPointF(base.x() + 0.16 * s, base.y() - 0.45 * s), QPointF(base.x() + 0.07 * s, base.y()));
    path.lineTo(base.x() - 0.07 * s, base.y());
    path.quadTo(QPointF(base.x() - 0.16 * s, base.y() - 0.45 * s), QPointF(base.x(), base.y() - s));
    path.closeSubpath();
    c.p.fillPath(path, colour);
}

void dunes(Canvas &c)
{
    // The farther dune goes first, so the nearer, lower one covers its foot.
    hills(c, QColor(0xF0, 0xC8, 0x8A), 0.7, 0.9);
    hills(c, QColor(0xE2, 0xA9, 0x5E), 0.8, 1.3);
}

void flowers(Canvas &c)
{
    static const QColor petals[] = {QColor(0xE5, 0x7A, 0x8A), QColor(0xF2, 0xC1, 0x4E), Qt::white};
    SceneRandom rnd(10);
    for (int j = 0; j < 14; ++j) {
        const double x = (0.55 * rnd.next() + 0.05) * c.w;
        const double y = (0.14 * rnd.next() + 0.82) * c.h;
        const QPointF centre(x, y);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * pi / 5;
            disc(c.p, centre + QPointF(3.2 * std::cos(a), 3.2 * std::sin(a)), 2.6, petals[j % 3]);
        }
        // Petals reach to within 0.6 of the centre, so the dot comes last to cover the gap and
        // their inner edges.
        disc(c.p, centre, 1.8, QColor(0x8A, 0x5A, 0x12));
    }
}

void pool(Canvas &c)
{
    c.p.fillRect(QRectF(0, 0.88 * c.h, c.w, 0.12 * c.h), QColor(0x9F, 0xD3, 0xC4));
    c.p.setPen(QPen(withAlpha(Qt::white, 0.6), 1.4));
    for (int j = 0; j < 5; ++j) {
        const double x = (0.08 + 0.1 * j) * c.w;
        c.p.drawLine(QPointF(x, 0.93 * c.h), QPointF(x + 14, 0.93 * c.h));
    }
}

// `top` and `height` are canvas units, not fractions like the level of hills.
void groundBand(Canvas &c, double top, double height, const QColor &colour)
{
    c.p.fillRect(QRectF(0, top, c.w, height), colour);
}

} // namespace scene
