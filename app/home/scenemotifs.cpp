/*
 * Draws the buildings, objects and the camel that scenes are made of, as plain shapes on the
 * painter held by the Canvas. A motif is usually laid out from an anchor point and a scale s:
 * offsets are multiples of s, and heights are subtracted because y grows downwards. Shapes go down
 * back to front, so the order of the calls decides what covers what. The painter's pen and brush
 * are shared and stay as the last motif left them, so code that uses drawPath or drawEllipse sets
 * its own first, while fillPath and fillRect ignore them. Where a motif turns, moves or clips the
 * painter, it does so between save and restore.
 */
#include "home/sceneelements.h"
#include "home/scenerandom.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace scene {

namespace {

constexpr double pi = std::numbers::pi;

// Takes 0xRRGGBB and sets the alpha byte to FF, so 0x9E2F3C becomes the opaque 0xFF9E2F3C.
// Translucent colours are made from the result with withAlpha.
QColor rgb(unsigned v)
{
    return QColor::fromRgb(QRgb(0xFF000000u | v));
}

// Goes through fillPath, so there is no outline and the painter's current pen and brush are
// neither used nor changed. The points may be given open: closeSubpath joins the last to the
// first.
void fillPolygon(QPainter &p, const QPolygonF &poly, const QBrush &brush)
{
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    p.fillPath(path, brush);
}

// Leaves its pen set on the painter. A shape drawn afterwards with drawEllipse or drawRoundedRect
// would get an outline in this colour unless the pen is set again. A flat cap ends exactly at a
// and b; a round one reaches half the width further.
void line(QPainter &p, QPointF a, QPointF b, const QColor &colour, double width,
          Qt::PenCapStyle cap = Qt::FlatCap)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, cap));
    p.drawLine(a, b);
}

// A gradient running across the bounding box of `path` from its top-left to its bottom-right corner.
QLinearGradient diagonal(const QPainterPath &path, std::initializer_list<QColor> colours)
{
    // boundingRect follows the curve itself, not its control points, so the end colours fall on
    // the box of the visible shape.
    const QRectF box = path.boundingRect();
    QLinearGradient g(box.topLeft(), box.bottomRight());
    const int n = int(colours.size());
    int k = 0;
    // Spreads the colours evenly: three of them land at 0, 0.5 and 1. The test on n avoids a
    // division by zero when there is only one.
    for (const QColor &c : colours)
        g.setColorAt(n > 1 ? double(k++) / (n - 1) : 0, c);
    return g;
}

// A dome over [left, right] standing on `baseY`, bulging up by a cubic curve.
QPainterPath domePath(double left, double right, double baseY, QPointF c1, QPointF c2)
{
    // With both controls at the same height above baseY, the curve peaks at three quarters of that
    // height, in mid-span. Controls 0.4 s up therefore give a dome 0.3 s high; to raise a dome by
    // some amount, move the controls by a third more.
    QPainterPath path;
    path.moveTo(left, baseY);
    path.cubicTo(c1, c2, QPointF(right, baseY));
    path.closeSubpath();
    return path;
}

} // namespace

// b is the middle of the ground line. The hall is 1.25 s wide and 0.38 s high, and the tower tips
// are the highest point at 1.08 s: with s at 0.42 of the tile height and b at 0.8, they reach up
// to about 0.35 of it.
void mosque(Canvas &c, QPointF b, const QColor &colour, double s)
{
    QPainter &p = c.p;
    const double hallTop = b.y() - 0.38 * s;
    p.fillRect(QRectF(b.x() - 0.625 * s, hallTop, 1.25 * s, 0.38 * s), colour);

    // The controls lie almost straight above the ends of the base, only 0.02 s further out, so the
    // sides of the dome rise nearly upright before they close over.
    const QPainterPath dome = domePath(b.x() - 0.3 * s, b.x() + 0.3 * s, hallTop,
                                       QPointF(b.x() - 0.32 * s, b.y() - 0.78 * s),
                                       QPointF(b.x() + 0.32 * s, b.y() - 0.78 * s));
    p.fillPath(dome, colour);
    const QRectF box = dome.boundingRect();
    // A second fill of the same path: white that fades out at 60% of the diagonal lightens the
    // upper left of the dome, whatever colour the caller passed.
    QLinearGradient sheen(box.topLeft(), box.bottomRight());
    sheen.setColorAt(0, withAlpha(Qt::white, 0.22));
    sheen.setColorAt(0.6, withAlpha(Qt::white, 0));
    p.fillPath(dome, sheen);

    line(p, QPointF(b.x(), b.y() - 0.72 * s), QPointF(b.x(), b.y() - 0.86 * s), colour, 0.025 * s);
    crescent(c, QPointF(b.x(), b.y() - 0.9 * s), colour, 0.035 * s);

    // These are left edges, not centres, which is why the two numbers differ. With the 0.08 s
    // width the towers cover 0.565 s to 0.645 s on either side of b, straddling the hall's ends at
    // 0.625 s.
    for (double left : {b.x() - 0.645 * s, b.x() + 0.565 * s}) {
        p.fillRect(QRectF(left, b.y() - 0.95 * s, 0.08 * s, 0.95 * s), colour);
        fillPolygon(p, {QPointF(left - 0.01 * s, b.y() - 0.95 * s), QPointF(left + 0.04 * s, b.y() - 1.08 * s),
                        QPointF(left + 0.09 * s, b.y() - 0.95 * s)}, colour);
    }
    const QColor window = withAlpha(Qt::white, 0.28);
    // Five windows with centres 0.2 s apart; 0.045 s is half a window's width. For k = -2 the
    // centre is 0.4 s left of b and the left edge 0.445 s.
    for (int k = -2; k <= 2; ++k)
        p.fillPath(topRoundedRect(QRectF(b.x() + 0.2 * k * s - 0.045 * s, b.y() - 0.28 * s, 0.09 * s, 0.2 * s),
                                  0.05 * s),
                   window);
}

// b is the middle of the ground line and s the full height up to the ridge. The roof overhangs the
// walls by 0.11 s on each side and takes its shade from the wall colour, while `light` fills both
// the door and the window.
void house(Canvas &c, QPointF b, const QColor &wall, const QColor &light, double s)
{
    QPainter &p = c.p;
    p.fillRect(QRectF(b.x() - 0.55 * s, b.y() - 0.55 * s, 1.1 * s, 0.55 * s), wall);
    fillPolygon(p, {QPointF(b.x() - 0.66 * s, b.y() - 0.55 * s), QPointF(b.x(), b.y() - s),
                    QPointF(b.x() + 0.66 * s, b.y() - 0.55 * s)}, mix(wall, Qt::black, 0.25));
    p.fillPath(topRoundedRect(QRectF(b.x() - 0.1 * s, b.y() - 0.32 * s, 0.2 * s, 0.32 * s), 0.1 * s), light);
    p.fillRect(QRectF(b.x() + 0.242 * s, b.y() - 0.45 * s, 0.14 * s, 0.12 * s), light);
}

// Has no anchor or scale: the arcade is laid out in fractions of the tile. Six arches, each 0.1 of
// the width with a gap of 0.02, run from 0.02 to 0.72 of the width and stand on the bottom edge.
void arches(Canvas &c, const QColor &colour)
{
    QPainterPath path;
    for (int j = 0; j < 6; ++j) {
        const double x0 = (0.02 + 0.12 * j) * c.w;
        path.moveTo(x0, c.h);
        path.lineTo(x0, 0.45 * c.h);
        // Each control point lies straight above the upright below it, so the side runs into the
        // curve without a kink. The two curves meet at an angle at 0.14 of the height, which gives
        // the pointed top.
        path.quadTo(QPointF(x0, 0.22 * c.h), QPointF(x0 + 0.05 * c.w, 0.14 * c.h));
        path.quadTo(QPointF(x0 + 0.1 * c.w, 0.22 * c.h), QPointF(x0 + 0.1 * c.w, 0.45 * c.h));
        path.lineTo(x0 + 0.1 * c.w, c.h);
    }
    // drawPath also fills, and an earlier motif may have left a brush set; without this line the
    // arches would be filled shapes instead of outlines.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(colour, 2));
    c.p.drawPath(path);
}

// The anchor lies 0.32 s below the centre of the mat, close to its lower edge before it is tilted.
// The corner radii, the fringe and its pen are in fixed pixels and do not grow with s.
void prayerMat(Canvas &c, QPointF point, double s)
{
    QPainter &p = c.p;
    const QPointF centre = point - QPointF(0, 0.32 * s);
    p.save();
    // Moving first and turning second tilts the mat about its own centre. The other way round, the
    // centre itself would swing about the painter's origin. The angle of -0.18 radians is about
    // 10.3° anticlockwise.
    p.translate(centre);
    p.rotate(-0.18 * 180 / pi);
    p.setPen(Qt::NoPen);

    const QRectF outer(-0.5 * s, -0.31 * s, s, 0.62 * s);
    p.setBrush(rgb(0x9E2F3C));
    p.drawRoundedRect(outer, 6, 6);
    // The width of the darker border, 9% of the mat's height of 0.62 s. It is the same on all four
    // sides, which leaves an inner field of 0.8884 s by 0.5084 s.
    const double inset = 0.0558 * s;
    const QRectF inner = outer.adjusted(inset, inset, -inset, -inset);
    p.setBrush(rgb(0xC94A55));
    p.drawRoundedRect(inner, 4, 4);

    const double W = inner.width();
    const double H = inner.height();
    // Laid out in fractions of the inner field, so it follows when the border changes. The curve
    // goes only halfway to its control point: from shoulders at 0.42 H with the control at 0.05 H,
    // the top comes to 0.235 H below the field's upper edge.
    QPainterPath niche;
    niche.moveTo(inner.left() + 0.2 * W, inner.bottom() - 0.1 * H);
    niche.lineTo(inner.left() + 0.2 * W, inner.top() + 0.42 * H);
    niche.quadTo(QPointF(inner.center().x(), inner.top() + 0.05 * H),
                 QPointF(inner.right() - 0.2 * W, inner.top() + 0.42 * H));
    niche.lineTo(inner.right() - 0.2 * W, inner.bottom() - 0.1 * H);
    niche.closeSubpath();
    p.fillPath(niche, rgb(0x1F3B5C));

    p.setPen(QPen(rgb(0xE9C46A), 2));
    // Seven threads for six gaps, so the first and the last sit exactly on the corners of the mat.
    for (int j = 0; j <= 6; ++j) {
        const double x = outer.left() + j * outer.width() / 6;
        p.drawLine(QPointF(x, outer.top()), QPointF(x, outer.top() - 7));
        p.drawLine(QPointF(x, outer.bottom()), QPointF(x, outer.bottom() + 7));
    }
    // Also takes back the fringe pen and the fill brush, so nothing of the mat's state reaches the
    // next motif.
    p.restore();
}

// The ring is an ellipse with radii s and 0.8 s. With the pendant the motif reaches 1.25 s below
// the centre but only about 0.87 s above it, so a caller has to leave more room underneath.
void beads(Canvas &c, QPointF centre, double s)
{
    QPainter &p = c.p;
    const QColor gold = rgb(0xE6B35A);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // k stops at 32 because k = 33 would be a full turn and put a bead on top of the first.
    for (int k = 0; k < 33; ++k) {
        const double a = 2 * pi * k / 33;
        p.drawEllipse(centre + QPointF(s * std::cos(a), 0.8 * s * std::sin(a)), 0.07 * s, 0.07 * s);
    }
    p.drawEllipse(centre + QPointF(0, 0.96 * s), 0.09 * s, 0.09 * s);
    // The cord starts at 1.05 s, the lower edge of the large bead (0.96 s plus its radius of 0.09
    // s). It comes last because line() replaces the empty pen that the beads need.
    line(p, centre + QPointF(0, 1.05 * s), centre + QPointF(0, 1.25 * s), gold, 2);
}

// pt lies on the ground beneath the body, and the animal faces right. `at` turns offsets in units
// of s into points, with negative dy going up.
void camel(Canvas &c, QPointF pt, double s)
{
    QPainter &p = c.p;
    const QColor brown = rgb(0x7A4B22);
    const auto at = [&](double dx, double dy) { return QPointF(pt.x() + dx * s, pt.y() + dy * s); };
    QPainterPath body;
    body.moveTo(at(-0.55, -0.45));
    // The two curves are the humps; the straight lines after them go round the neck and head and
    // come back along the belly at 0.35 s above the ground.
    body.quadTo(at(-0.35, -0.95), at(-0.1, -0.55));
    body.quadTo(at(0.1, -0.95), at(0.3, -0.5));
    body.lineTo(at(0.45, -0.62));
    body.lineTo(at(0.55, -0.95));
    body.lineTo(at(0.68, -0.93));
    body.lineTo(at(0.58, -0.55));
    body.lineTo(at(0.32, -0.35));
    body.lineTo(at(-0.55, -0.35));
    body.closeSubpath();
    p.fillPath(body, brown);
    // The legs start at 0.38 s, a little inside the body, so no gap shows at the belly. Their
    // round ends reach 0.025 s below pt.
    for (double dx : {-0.45, -0.32, 0.12, 0.25})
        line(p, at(dx, -0.38), at(dx, 0), brown, 0.05 * s, Qt::RoundCap);
}

// pt is the centre of the rim, not the foot. The bowl hangs below it by half of the control
// point's 1.3 s, so it is 0.65 s deep.
void datesBowl(Canvas &c, QPointF pt, double s)
{
    QPainter &p = c.p;
    QPainterPath bowl;
    bowl.moveTo(pt.x() - 1.2 * s, pt.y());
    bowl.quadTo(QPointF(pt.x(), pt.y() + 1.3 * s), QPointF(pt.x() + 1.2 * s, pt.y()));
    bowl.closeSubpath();
    p.fillPath(bowl, rgb(0x2F6B5E));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x3F8473));
    p.drawEllipse(pt, 1.2 * s, 0.175 * s);

    // Started from the same constant on every call, so the heap does not depend on earlier
    // drawing. Another seed, or another order of the next() calls, rearranges the dates.
    SceneRandom rnd(6);
    p.setBrush(rgb(0x7A3E1D));
    for (int k = 0; k < 9; ++k) {
        // One next() per statement fixes the order of x, y and turn; as arguments of a single call
        // they could be evaluated in any order. For values from 0 to 1, x stays within 0.9 s of
        // the middle and y lies 0.05 s to 0.55 s above the rim.
        const double x = pt.x() + (rnd.next() - 0.5) * 1.8 * s;
        const double y = pt.y() - 0.5 * s * rnd.next() - 0.05 * s;
        const double turn = 2 * rnd.next();
        // Each date needs its own save and restore, otherwise the moves and turns would add up
        // from one date to the next.
        p.save();
        p.translate(x, y);
        p.rotate(turn * 180 / pi);
        p.drawEllipse(QPointF(0, 0), 0.21 * s, 0.11 * s);
        p.restore();
    }
    // Stands clear of the bowl: the rim ends 1.2 s from pt and this begins at 1.5 s. Its foot is
    // 0.2 s below the rim line.
    p.fillPath(bottomRoundedRect(QRectF(pt.x() + 1.5 * s, pt.y() - 0.7 * s, 0.7 * s, 0.9 * s), 0.2 * s),
               rgb(0xBFE3F0));
}

// b is the middle of the ground line; the block is 0.9 s wide and s high. The band and the door
// are laid over it, so the block has to come first.
void kaaba(Canvas &c, QPointF b, double s)
{
    QPainter &p = c.p;
    const double left = b.x() - 0.45 * s;
    const double top = b.y() - s;
    p.fillRect(QRectF(left, top, 0.9 * s, s), rgb(0x15171A));
    p.fillRect(QRectF(left, top + 0.2 * s, 0.9 * s, 0.08 * s), rgb(0xD4A84A));
    p.fillRect(QRectF(b.x() + 0.108 * s, b.y() - 0.45 * s, 0.162 * s, 0.45 * s), rgb(0xB48A36));
}

// Widths are mostly fractions of f, the hall's width of 1.05 s, and heights multiples of s. The
// parts stack upwards from b, each starting at the top of the one below: hall 0.34 s, drum 0.12 s,
// then the dome from 0.46 s. Changing one height moves everything above it.
void blueDomeHall(Canvas &c, QPointF b, double s)
{
    QPainter &p = c.p;
    const double f = 1.05 * s;
    const double g = b.x() - f / 2;
    const double hallTop = b.y() - 0.34 * s;
    // Gradient points are in the painter's coordinates, not relative to the rectangle, so they
    // repeat hallTop and b.y(). Equal x values make the gradient run straight down.
    QLinearGradient hallFill(0, hallTop, 0, b.y());
    hallFill.setColorAt(0, rgb(0x2E78B8));
    hallFill.setColorAt(1, rgb(0x1C5689));
    p.fillRect(QRectF(g, hallTop, f, 0.34 * s), hallFill);
    p.fillRect(QRectF(g, hallTop, f, 0.035 * s), rgb(0xE9D9A6));
    p.fillRect(QRectF(g, b.y() - 0.05 * s, f, 0.05 * s), rgb(0xF1E7CC));
    const QColor glass = rgb(0x0F3558);
    // The left edges are 0.16 f apart; the last window covers 0.9 f to 0.97 f and so ends inside
    // the wall.
    for (int j = 0; j < 6; ++j)
        p.fillPath(topRoundedRect(QRectF(g + (0.1 + 0.16 * j) * f, hallTop + 0.09 * s, 0.07 * f, 0.15 * s),
                                  0.035 * f),
                   glass);

    const double drumW = 0.52 * f;
    const double drumLeft = b.x() - 0.26 * f;
    const double drumRight = drumLeft + drumW;
    const double drumTop = hallTop - 0.12 * s;
    p.fillRect(QRectF(drumLeft, drumTop, drumW, 0.12 * s), rgb(0x2A6CA6));
    for (int j = 0; j < 5; ++j)
        p.fillRect(QRectF(drumLeft + (0.08 + 0.19 * j) * drumW, drumTop + 0.03 * s, 0.07 * drumW, 0.06 * s),
                   glass);

    const QPainterPath dome = domePath(drumLeft - 0.01 * f, drumRight + 0.01 * f, drumTop,
                                       QPointF(drumLeft - 0.02 * f, drumTop - 0.35 * s),
                                       QPointF(drumRight + 0.02 * f, drumTop - 0.35 * s));
    // drawPath fills and outlines in one go, so both the brush and the thin light pen are set
    // here. Both stay on the painter afterwards.
    p.setBrush(diagonal(dome, {rgb(0xFFE9A3), rgb(0xE2B33C), rgb(0xB8861E)}));
    p.setPen(QPen(withAlpha(Qt::white, 0.25), 1));
    p.drawPath(dome);

    const QColor gold = rgb(0xD4A84A);
    line(p, QPointF(b.x(), drumTop - 0.315 * s), QPointF(b.x(), drumTop - 0.395 * s), gold, 0.012 * s);
    crescent(c, QPointF(b.x(), drumTop - 0.415 * s), gold, 0.025 * s);
}

// b is not the middle here: the hall reaches 0.35 f to its left and 0.65 f to its right, with f =
// 1.25 s. Move b with that in mind when placing it beside another building.
void greyDomeMosque(Canvas &c, QPointF b, double s)
{
    QPainter &p = c.p;
    const double f = 1.25 * s;
    const double L = b.x() - 0.35 * f;
    const double hallTop = b.y() - 0.36 * s;
    p.fillRect(QRectF(L, hallTop, f, 0.36 * s), rgb(0xD9C79C));
    p.fillRect(QRectF(L, hallTop, f, 0.03 * s), rgb(0xC2AE80));
    // Seven openings that reach the ground: they start 0.12 s below the roof and are 0.24 s high,
    // which adds up to the hall's 0.36 s.
    for (int j = 0; j < 7; ++j)
        p.fillPath(topRoundedRect(QRectF(L + (0.05 + 0.135 * j) * f, hallTop + 0.12 * s, 0.08 * f, 0.24 * s),
                                  0.04 * f),
                   rgb(0x6E5A37));

    // The dome's axis, 0.22 f from the left end. The drum, the dome, the staff and the crescent
    // are all placed from it, so changing this one number shifts the group together.
    const double m = L + 0.22 * f;
    const double drumLeft = m - 0.16 * s;
    const double drumRight = m + 0.16 * s;
    const double drumTop = hallTop - 0.07 * s;
    p.fillRect(QRectF(drumLeft, drumTop, 0.32 * s, 0.07 * s), rgb(0xCBB98E));
    const double l = drumLeft - 0.01 * s;
    const double r = drumRight + 0.01 * s;
    const QPainterPath dome = domePath(l, r, drumTop, QPointF(l, drumTop - 0.3 * s), QPointF(r, drumTop - 0.3 * s));
    p.fillPath(dome, diagonal(dome, {rgb(0xE3E7EA), rgb(0x9AA3AA), rgb(0x6F7880)}));

    const QColor metal = rgb(0x8E979E);
    // The controls at 0.3 s give a dome 0.225 s high, so a staff that starts at 0.22 s begins just
    // inside it and leaves no gap.
    line(p, QPointF(m, drumTop - 0.22 * s), QPointF(m, drumTop - 0.29 * s), metal, 0.012 * s);
    crescent(c, QPointF(m, drumTop - 0.31 * s), metal, 0.02 * s);
}

// Heights are measured from b.y() directly instead of from the part below, so raising the hall or
// the drum means adjusting the values above it as well.
void greenDome(Canvas &c, QPointF b, double s)
{
    QPainter &p = c.p;
    const QColor green = rgb(0x1F7A4F);
    p.fillRect(QRectF(b.x() - 0.45 * s, b.y() - 0.28 * s, 0.9 * s, 0.28 * s), rgb(0xF4EEDF));
    const QRectF drum(b.x() - 0.18 * s, b.y() - 0.4 * s, 0.36 * s, 0.12 * s);
    p.fillRect(drum, green);
    const QPainterPath dome = domePath(drum.left(), drum.right(), drum.top(),
                                       QPointF(drum.left() - 0.018 * s, b.y() - 0.8 * s),
                                       QPointF(drum.right() + 0.018 * s, b.y() - 0.8 * s));
    const QRectF box = dome.boundingRect();
    QLinearGradient across(box.left(), 0, box.right(), 0);
    across.setColorAt(0, rgb(0x4FC48A));
    across.setColorAt(1, rgb(0x1E7A4E));
    p.fillPath(dome, across);

    const QColor gold = rgb(0xD4A84A);
    // The dome rises from 0.4 s to 0.7 s (three quarters of the way to its controls at 0.8 s);
    // starting the staff at 0.68 s tucks its foot into the dome.
    line(p, QPointF(b.x(), b.y() - 0.68 * s), QPointF(b.x(), b.y() - 0.78 * s), gold, 0.012 * s);
    crescent(c, QPointF(b.x(), b.y() - 0.8 * s), gold, 0.025 * s);

    // Left edges of the two towers. They are painted last so that they stand in front of the hall;
    // the balcony juts out 0.015 s on either side of the shaft and the roof 0.005 s.
    for (double v : {b.x() - 0.45 * s, b.x() + 0.396 * s}) {
        p.fillRect(QRectF(v, b.y() - 0.95 * s, 0.07 * s, 0.95 * s), Qt::white);
        p.fillRect(QRectF(v - 0.015 * s, b.y() - 0.7 * s, 0.1 * s, 0.03 * s), rgb(0xE2D7BF));
        fillPolygon(p, {QPointF(v - 0.005 * s, b.y() - 0.95 * s), QPointF(v + 0.035 * s, b.y() - 1.08 * s),
                        QPointF(v + 0.075 * s, b.y() - 0.95 * s)}, green);
    }
}

namespace {
// An arched window `width` × `height` centred at `c`; the arch springs `shoulder`
// below the top and its curves pull towards controls `pull` below the top corners.
QPainterPath archedWindow(QPointF c, double width, double height, double shoulder, double pull)
{
    const double left = c.x() - width / 2;
    const double right = c.x() + width / 2;
    const double top = c.y() - height / 2;
    const double bottom = c.y() + height / 2;
    QPainterPath path;
    path.moveTo(left, bottom);
    path.lineTo(left, top + shoulder);
    // The control is straight above the spring point, so the side goes over into the arch
    // smoothly. The smaller `pull` is, the flatter the curves meet at the top; at 0 there would be
    // no point left.
    path.quadTo(QPointF(left, top + pull), QPointF(c.x(), top));
    path.quadTo(QPointF(right, top + pull), QPointF(right, top + shoulder));
    path.lineTo(right, bottom);
    path.closeSubpath();
    return path;
}
} // namespace

// s is the width of the frame and its height is 0.62 s. The frame is a full shape with the pane
// painted over it, so what stays visible around the pane is the frame.
void nightWindow(Canvas &c, QPointF centre, double s)
{
    QPainter &p = c.p;
    p.fillPath(archedWindow(centre, s, 0.62 * s, 0.32 * s, 0.05 * s), rgb(0xF3EAD3));
    // The inner pane is the outer shape scaled about the centre, arch included.
    const double sx = 0.84;
    // Leaves a frame of 0.08 s at the sides and 0.0372 s at the top and bottom. sy has to multiply
    // the shoulder and the pull too, or the two arches would no longer match.
    const double sy = 0.88;
    const QPainterPath inner = archedWindow(centre, sx * s, sy * 0.62 * s, sy * 0.32 * s, sy * 0.05 * s);
    p.fillPath(inner, rgb(0x26236B));

    p.save();
    // Intersecting keeps a clip that the caller has already set, such as the tile's rounded
    // corners. The restore at the end lifts the pane's clip again; without it later motifs would
    // be cut to the window.
    p.setClipPath(inner, Qt::IntersectClip);
    const QRectF pane = inner.boundingRect();
    SceneRandom rnd(8);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 0.7));
    for (int k = 0; k < 14; ++k) {
        const double x = pane.left() + 0.62 * s * rnd.next();
        // The spread in y is s, while the pane is only about 0.546 s high. Stars that fall lower
        // are cut off by the clip, so fewer than 14 may show.
        const double y = pane.top() + s * rnd.next();
        p.drawEllipse(QPointF(x, y), 1.2, 1.2);
    }
    crescent(c, QPointF(centre.x() + 0.0744 * s, pane.top() + 0.38 * s), rgb(0xFFE08A), 0.09 * s);
    p.restore();
}

// b is the middle of the jar's foot. The jar with its lid is 0.9 s high, and the stick leans out
// to the right up to 1.2 s.
void honeyJar(Canvas &c, QPointF b, double s)
{
    QPainter &p = c.p;
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xF7F1E6));
    p.drawRoundedRect(QRectF(b.x() - 0.4 * s, b.y() - 0.8 * s, 0.8 * s, 0.8 * s), 0.16 * s, 0.16 * s);
    p.setBrush(rgb(0xE9A92B));
    // The margin of 4 pixels at the sides and the bottom is fixed, so s has to be greater than 10
    // for the filling to keep a positive width.
    p.drawRoundedRect(QRectF(b.x() - 0.4 * s + 4, b.y() - 0.5 * s, 0.8 * s - 8, 0.5 * s - 4), 0.144 * s,
                      0.144 * s);
    p.fillRect(QRectF(b.x() - 0.336 * s, b.y() - 0.9 * s, 0.672 * s, 0.12 * s), rgb(0x2F6B5E));
    const QPointF dip(b.x() + 0.16 * s, b.y() - 0.55 * s);
    line(p, dip, QPointF(b.x() + 0.6 * s, b.y() - 1.2 * s), rgb(0x8A5A20), 0.04 * s, Qt::RoundCap);
    // line() has just left its thick brown pen on the painter; without this the drops would be
    // drawn with that outline.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xD9921C));
    // Four flat drops going down from the end of the stick. They are 0.035 s high and 0.045 s
    // apart, so a thin gap stays between them.
    for (int j = 0; j < 4; ++j)
        p.drawEllipse(dip + QPointF(0, 0.045 * j * s), 0.065 * s, 0.0175 * s);
}

void bookOnStand(Canvas &c, QPointF b, double s)
{
    QPainter &p = c.p;
    const double f = 1.1 * s;
    // Drawn for the left half; `side` −1 mirrors a shape about the stand's axis.
    const auto at = [&](double side, double dxf, double dys) {
        return QPointF(b.x() + side * dxf * f, b.y() + dys * s);
    };
    // Each board starts on one side and crosses the axis to 0.14 f on the other, so the pair forms
    // an X. The mirrored, darker one is painted second and lies in front.
    for (double side : {1.0, -1.0})
        fillPolygon(p, {at(side, -0.45, 0), at(side, 0.05, -0.45), at(side, 0.14, -0.38), at(side, -0.32, 0)},
                    side > 0 ? rgb(0x8A5A2B) : rgb(0x6E4520));

    // Both pages start and end at offset 0, on the axis itself, so they meet along the spine
    // without a gap. Side 1 gives the left page, because the offsets are negative.
    const auto page = [&](double side) {
        QPainterPath path;
        path.moveTo(at(side, 0, -0.5));
        path.quadTo(at(side, -0.25, -0.62), at(side, -0.52, -0.55));
        path.lineTo(at(side, -0.48, -0.34));
        path.quadTo(at(side, -0.22, -0.42), at(side, 0, -0.3));
        path.closeSubpath();
        return path;
    };
    const QPainterPath left = page(1);
    const QPainterPath right = page(-1);
    p.fillPath(left, rgb(0xF7F0DE));
    p.fillPath(right, rgb(0xFFF9EC));
    // The outlines come after both fills, so neither page covers the other's edge. The empty brush
    // keeps drawPath from filling the pages again.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgb(0x2E7D6B), 3));
    p.drawPath(left);
    p.drawPath(right);

    p.setPen(QPen(rgb(0xB9A57A), 1.2));
    for (double side : {1.0, -1.0})
        for (int j = 0; j < 4; ++j) {
            // Four text lines at 0.5, 0.46, 0.42 and 0.38 s above the foot; each falls by 0.03 s
            // towards the spine, on both pages alike because `at` mirrors it.
            const double y = -(0.5 - 0.04 * j);
            p.drawLine(at(side, -0.42, y), at(side, -0.08, y + 0.03));
        }
}

// Hangs from the tile's top edge: y starts at 0 and x is the axis. The lantern ends at 0.95 s, so
// with s at 0.78 of the tile height its foot is at about 0.74.
void lantern(Canvas &c, double x, double s)
{
    QPainter &p = c.p;
    const QColor brass = rgb(0x8A6A2E);
    const QColor cap = rgb(0xB8862E);
    line(p, QPointF(x, 0), QPointF(x, 0.18 * s), brass, 2);

    const QPointF glowAt(x, 0.6 * s);
    // The gradient has the same radius as the ellipse and is fully transparent there, so the glow
    // has no visible rim. It comes before the body, which would otherwise be tinted by it.
    QRadialGradient glow(glowAt, 0.55 * s);
    glow.setColorAt(0, withAlpha(rgb(0xFFD27A), 0.55));
    glow.setColorAt(1, withAlpha(rgb(0xFFD27A), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(glowAt, 0.55 * s, 0.55 * s);

    fillPolygon(p, {QPointF(x - 0.126 * s, 0.3 * s), QPointF(x, 0.18 * s), QPointF(x + 0.126 * s, 0.3 * s)}, cap);

    QPainterPath body;
    body.addPolygon(QPolygonF{QPointF(x - 0.126 * s, 0.3 * s), QPointF(x - 0.21 * s, 0.55 * s),
                              QPointF(x - 0.126 * s, 0.85 * s), QPointF(x + 0.126 * s, 0.85 * s),
                              QPointF(x + 0.21 * s, 0.55 * s), QPointF(x + 0.126 * s, 0.3 * s)});
    body.closeSubpath();
    QLinearGradient light(0, 0.3 * s, 0, 0.85 * s);
    light.setColorAt(0, rgb(0xFFE7A6));
    light.setColorAt(1, rgb(0xF2B33D));
    p.fillPath(body, light);
    // A copy, so that the two bars are added to the outline only. The body has already been
    // filled, and one drawPath with an empty brush then strokes the edge and the bars.
    QPainterPath frame = body;
    frame.moveTo(x, 0.3 * s);
    frame.lineTo(x, 0.85 * s);
    frame.moveTo(x - 0.21 * s, 0.55 * s);
    frame.lineTo(x + 0.21 * s, 0.55 * s);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(brass, 2));
    p.drawPath(frame);

    fillPolygon(p, {QPointF(x - 0.126 * s, 0.85 * s), QPointF(x + 0.126 * s, 0.85 * s),
                    QPointF(x + 0.0504 * s, 0.95 * s), QPointF(x - 0.0504 * s, 0.95 * s)}, cap);
}

// Built from the outside in, each shape covering the middle of the one before: a gold star, a dark
// star, and two circles that leave a gold ring between 0.22 s and 0.34 s.
void rosette(Canvas &c, QPointF centre, double s)
{
    QPainter &p = c.p;
    const auto star = [&](double R, double turnDeg) {
        QPolygonF poly;
        // Sixteen points 22.5° apart, alternately at R and 0.78 R, make eight tips. Starting at
        // -90° puts the first tip straight up.
        for (int j = 0; j < 16; ++j) {
            const double a = (-90 + j * 22.5 + turnDeg) * pi / 180;
            const double r = (j % 2 == 0) ? R : 0.78 * R;
            poly << centre + QPointF(r * std::cos(a), r * std::sin(a));
        }
        return poly;
    };
    QRadialGradient gold(centre, s);
    gold.setColorAt(0, rgb(0xF7D98A));
    gold.setColorAt(1, rgb(0xD29A2E));
    fillPolygon(p, star(s, 0), gold);
    // Turned by half the 45° between tips, so its tips point at the notches of the gold star. They
    // reach 0.72 s and the notches lie at 0.78 s, so a gold edge stays all round.
    fillPolygon(p, star(0.72 * s, 22.5), rgb(0x243C7A));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xF7D98A));
    p.drawEllipse(centre, 0.34 * s, 0.34 * s);
    p.setBrush(rgb(0x243C7A));
    p.drawEllipse(centre, 0.22 * s, 0.22 * s);
}

} // namespace scene
