/*
 * Paints a gradient box with rounded bottom corners and a white star lattice over it. The setters
 * store a value, signal the change and request a repaint only when the value differs. paint() then
 * passes the item's state to the static paintBackdrop, which can draw on any painter without an
 * item. That function fills the shape first, then clips to it and adds the lattice, so the lines
 * lie over the gradient and end at its edge.
 */
#include "core/starlattice.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kStep = 40;
constexpr qreal kHalfSide = 10; // 20 × 20 squares

// Builds the outline clockwise from the top-left corner. The radius is limited to half the width
// and the full height so the two arcs cannot overlap: a box 50 wide and 100 high asked for 30 gets
// 25. The size must not be negative, since std::clamp needs its upper bound at or above 0.
QPainterPath backdropShape(const QSizeF &size, qreal radius)
{
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal r = std::clamp(radius, 0.0, std::min(w / 2, h));
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(w, 0);
    path.lineTo(w, h - r);
    // Qt counts angles anticlockwise from three o'clock, so a sweep of -90 runs clockwise, here
    // from the right edge down to the bottom.
    path.arcTo(QRectF(w - 2 * r, h - 2 * r, 2 * r, 2 * r), 0, -90);
    path.lineTo(r, h);
    path.arcTo(QRectF(0, h - 2 * r, 2 * r, 2 * r), 270, -90);
    path.closeSubpath();
    return path;
}

} // namespace

StarLattice::StarLattice(QQuickItem *parent)
    : PaintedImageItem(parent)
{
    setAntialiasing(true);
}

void StarLattice::setStartColour(const QColor &c)
{
    if (c == m_start)
        return;
    m_start = c;
    emit startColourChanged();
    update();
}

void StarLattice::setEndColour(const QColor &c)
{
    if (c == m_end)
        return;
    m_end = c;
    emit endColourChanged();
    update();
}

void StarLattice::setBottomRadius(qreal r)
{
    if (qFuzzyCompare(r, m_radius))
        return;
    m_radius = r;
    emit bottomRadiusChanged();
    update();
}

void StarLattice::setLeftToRight(bool on)
{
    if (on == m_leftToRight)
        return;
    m_leftToRight = on;
    emit leftToRightChanged();
    update();
}

void StarLattice::paint(QPainter *painter)
{
    paintBackdrop(painter, size(), m_start, m_end, m_radius, m_leftToRight);
}

void StarLattice::paintBackdrop(QPainter *painter, const QSizeF &size, const QColor &start,
                                const QColor &end, qreal bottomRadius, bool leftToRight)
{
    // Also keeps zero and negative sizes away from the clamp in backdropShape.
    if (size.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = backdropShape(size, bottomRadius);
    QLinearGradient gradient = leftToRight ? QLinearGradient(QPointF(0, 0), QPointF(size.width(), size.height()))
                                           : QLinearGradient(QPointF(size.width(), 0), QPointF(0, size.height()));
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    painter->fillPath(shape, gradient);
    // The lattice overshoots the box on purpose, so it needs this clip; restore() removes it again
    // for the caller.
    painter->setClipPath(shape);
    paintLattice(painter, size);
    painter->restore();
}

void StarLattice::paintLattice(QPainter *painter, const QSizeF &size)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(255, 255, 255, qRound(0.07 * 255)), 0)); // cosmetic hairline
    painter->setBrush(Qt::NoBrush);
    // Half the diagonal of a 20 × 20 square, about 14.14, so the diamond is the same square turned
    // by 45 degrees and the pair forms the eight-pointed star.
    const qreal d = kHalfSide * std::sqrt(2.0); // corner distance of the turned square
    // Centres start one step outside and run past the far edge, so stars cut by a border are still
    // drawn. For a height of 100 the rows are at -40, 0, 40, 80 and 120.
    for (qreal y = -kStep; y < size.height() + kStep; y += kStep) {
        for (qreal x = -kStep; x < size.width() + kStep; x += kStep) {
            painter->drawRect(QRectF(x - kHalfSide, y - kHalfSide, 2 * kHalfSide, 2 * kHalfSide));
            const QPointF diamond[] = {{x, y - d}, {x + d, y}, {x, y + d}, {x - d, y}};
            painter->drawPolygon(diamond, 4);
        }
    }
    painter->restore();
}
