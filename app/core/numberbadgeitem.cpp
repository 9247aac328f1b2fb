/*
 * Paints a badge in the shape of an eight-pointed star, filled solid when done and lightly tinted
 * otherwise. The setters store a value, signal the change and request a repaint; paint hands the
 * current state to the drawing function, which takes all it needs as arguments.
 */
#include "core/numberbadgeitem.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

namespace {
QColor withAlpha(QColor c, qreal opacity)
{
    // Replaces the colour's own alpha instead of scaling it; `c` is a copy, so the caller's colour
    // is untouched.
    c.setAlphaF(opacity);
    return c;
}
} // namespace

NumberBadgeItem::NumberBadgeItem(QQuickItem *parent)
    : PaintedImageItem(parent)
{
    setAntialiasing(true);
}

void NumberBadgeItem::setDone(bool done)
{
    // An unchanged value neither signals nor repaints.
    if (done == m_done)
        return;
    m_done = done;
    emit doneChanged();
    update();
}

void NumberBadgeItem::setAccentColour(const QColor &c)
{
    if (c == m_accent)
        return;
    m_accent = c;
    emit accentColourChanged();
    update();
}

void NumberBadgeItem::setDoneColour(const QColor &c)
{
    if (c == m_doneColour)
        return;
    m_doneColour = c;
    emit doneColourChanged();
    update();
}

void NumberBadgeItem::paint(QPainter *painter)
{
    paintBadge(painter, size(), m_done, m_accent, m_doneColour);
}

QPainterPath NumberBadgeItem::starPath(const QSizeF &size)
{
    const QPointF c(size.width() / 2, size.height() / 2);
    // On a 40 by 40 item the radius is 18.4, so the points reach from 1.6 to 38.4 and leave room
    // for the outline.
    const qreal r = 0.46 * std::min(size.width(), size.height());
    QPolygonF straight;
    QPolygonF turned;
    for (int i = 0; i < 4; ++i) {
        const qreal a = qDegreesToRadians(45.0 + 90.0 * i);
        const qreal b = qDegreesToRadians(90.0 * i);
        straight << c + QPointF(r * std::cos(a), r * std::sin(a));
        turned << c + QPointF(r * std::cos(b), r * std::sin(b));
    }
    QPainterPath first;
    first.addPolygon(straight);
    first.closeSubpath();
    QPainterPath second;
    second.addPolygon(turned);
    second.closeSubpath();
    // Uniting the two squares drops the edges inside the star, which the stroke would otherwise
    // draw.
    return first.united(second);
}

void NumberBadgeItem::paintBadge(QPainter *painter, const QSizeF &size, bool done,
                                 const QColor &accent, const QColor &doneColour)
{
    if (size.isEmpty())
        return;
    const QPainterPath star = starPath(size);
    const QColor fill = done ? doneColour : withAlpha(accent, 0.10);
    const QColor stroke = done ? doneColour : withAlpha(accent, 0.55);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(star, fill);
    QPen pen(stroke, 1.3);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->strokePath(star, pen);
    painter->restore();
}
