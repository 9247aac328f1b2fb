/*
 * Draws a horizontal line broken by a small star at its centre. Setting a new colour stores it,
 * signals and schedules a repaint; paint() then passes the item's size and colour to the static
 * paintRule(), which needs no item.
 */
#include "ornamentrule.h"

#include "ornamentshapes.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
QColor withAlpha(QColor c, qreal opacity)
{
    c.setAlphaF(opacity);
    return c;
}
} // namespace

OrnamentRule::OrnamentRule(QQuickItem *parent)
    : PaintedImageItem(parent)
{
    setAntialiasing(true);
    setImplicitSize(180, 14);
}

void OrnamentRule::setOrnament(const QColor &c)
{
    if (c == m_ornament)
        return;
    m_ornament = c;
    emit ornamentChanged();
    update();
}

void OrnamentRule::paint(QPainter *painter)
{
    paintRule(painter, size(), m_ornament);
}

void OrnamentRule::paintRule(QPainter *painter, const QSizeF &size, const QColor &ornament)
{
    // True when either side is zero or negative.
    if (size.isEmpty())
        return;
    const qreal x = size.width() / 2;
    const qreal y = size.height() / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // One gradient across the whole box, so both halves fade towards their outer ends.
    QLinearGradient fade(0, 0, size.width(), 0);
    fade.setColorAt(0, withAlpha(ornament, 0));
    fade.setColorAt(0.5, withAlpha(ornament, 0.75));
    fade.setColorAt(1, withAlpha(ornament, 0));
    painter->setPen(QPen(QBrush(fade), 0.9));
    // The lines stop 12 from the centre and the star reaches 6, leaving 6 clear on each side: at
    // width 180 they end at 78 and resume at 102.
    painter->drawLine(QPointF(0, y), QPointF(x - 12, y));
    painter->drawLine(QPointF(x + 12, y), QPointF(size.width(), y));

    painter->setPen(Qt::NoPen);
    painter->setBrush(withAlpha(ornament, 0.85));
    painter->drawPath(eightPointStar(QPointF(x, y), 6));
    painter->restore();
}
