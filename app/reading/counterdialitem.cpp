#include "reading/counterdialitem.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {
QColor withAlpha(QColor c, qreal opacity)
{
    c.setAlphaF(c.alphaF() * opacity);
    return c;
}
} // namespace

CounterDialItem::CounterDialItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void CounterDialItem::setFill(const QColor &c)
{
    if (c == m_fill)
        return;
    m_fill = c;
    emit fillChanged();
    update();
}

void CounterDialItem::setRingColour(const QColor &c)
{
    if (c == m_ring)
        return;
    m_ring = c;
    emit ringColourChanged();
    update();
}

void CounterDialItem::setValue(qreal v)
{
    if (qFuzzyCompare(v, m_value))
        return;
    m_value = v;
    emit valueChanged();
    update();
}

void CounterDialItem::paint(QPainter *painter)
{
    paintDial(painter, size(), m_fill, m_ring, m_value);
}

void CounterDialItem::paintDial(QPainter *painter, const QSizeF &size, const QColor &fill,
                                const QColor &ringColour, qreal value)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() / 2, size.height() / 2);
    const qreal r = discDiameter / 2;

    // A blurred disc, drawn as a radial falloff: full strength well inside the edge,
    // half at the edge, nothing a blur radius beyond it.
    const QPointF shadowCentre = centre + QPointF(0, shadowOffset);
    const qreal outer = r + shadowBlur;
    QRadialGradient shadow(shadowCentre, outer);
    const QColor strong = withAlpha(fill, shadowOpacity);
    shadow.setColorAt(0, strong);
    shadow.setColorAt((r - shadowBlur / 2) / outer, strong);
    shadow.setColorAt(r / outer, withAlpha(fill, shadowOpacity / 2));
    shadow.setColorAt(1, withAlpha(fill, 0));
    painter->setPen(Qt::NoPen);
    painter->setBrush(shadow);
    painter->drawEllipse(shadowCentre, outer, outer);

    painter->setBrush(fill);
    painter->drawEllipse(centre, r, r);

    // The ring's stroke is centred on a circle inset by half its width, so its outer
    // edge touches the 76-pixel box.
    const qreal ringRadius = (ringDiameter - ringWidth) / 2;
    const QRectF ringBox(centre.x() - ringRadius, centre.y() - ringRadius, 2 * ringRadius, 2 * ringRadius);
    painter->setBrush(Qt::NoBrush);
    QPen track(withAlpha(ringColour, 0.2), ringWidth);
    painter->setPen(track);
    painter->drawEllipse(ringBox);

    const qreal v = std::clamp(value, qreal(0), qreal(1));
    if (v <= 0)
        return;
    QPen arc(ringColour, ringWidth);
    arc.setCapStyle(Qt::FlatCap);
    painter->setPen(arc);
    // Qt's angles run counter-clockwise from three o'clock, in sixteenths of a degree.
    painter->drawArc(ringBox, 90 * 16, -int(std::lround(v * 360 * 16)));
}
