/*
 * Paints a round progress dial and repaints it when one of its four inputs changes. Each setter
 * stores a new value, emits its signal and asks for an update; Qt Quick later calls paint(), which
 * hands the item's size and the stored values to the static paintDial(). That function works from
 * its arguments alone, so the dial can also be drawn on another painter without an item.
 */
#include "tasbeehdial.h"

#include "ui/ornamentshapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace {
QColor withAlpha(QColor c, qreal opacity)
{
    c.setAlphaF(opacity);
    return c;
}
} // namespace

TasbeehDial::TasbeehDial(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TasbeehDial::setProgress(qreal progress)
{
    // qFuzzyCompare allows a difference relative to the smaller value, so against 0 it would call
    // even a tiny difference a change; adding 1 to both sides makes the tolerance work around
    // zero.
    if (qFuzzyCompare(progress + 1, m_progress + 1))
        return;
    m_progress = progress;
    emit progressChanged();
    update();
}

void TasbeehDial::setAccentColour(const QColor &c)
{
    if (c == m_accent)
        return;
    m_accent = c;
    emit accentColourChanged();
    update();
}

void TasbeehDial::setOrnament(const QColor &c)
{
    if (c == m_ornament)
        return;
    m_ornament = c;
    emit ornamentChanged();
    update();
}

void TasbeehDial::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
    update();
}

void TasbeehDial::paint(QPainter *painter)
{
    paintDial(painter, size(), m_progress, m_accent, m_ornament, m_dark);
}

void TasbeehDial::paintDial(QPainter *painter, const QSizeF &size, qreal progress,
                            const QColor &accent, const QColor &ornament, bool dark)
{
    const qreal r = std::min(size.width(), size.height()) / 2;
    if (r <= 0)
        return;
    const QPointF c(size.width() / 2, size.height() / 2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    QRadialGradient glow(c, r);
    glow.setColorAt(0, withAlpha(accent, dark ? 0.22 : 0.10));
    glow.setColorAt(1, withAlpha(accent, 0));
    painter->setPen(Qt::NoPen);
    painter->setBrush(glow);
    painter->drawEllipse(c, r, r);

    painter->setBrush(dark ? withAlpha(Qt::white, 0.03) : withAlpha(ornament, 0.05));
    painter->setPen(QPen(withAlpha(ornament, 0.55), 1.2));
    // The star's points reach 0.8 r and its sides come as near as 0.8 × cos 45° ≈ 0.57 r, so the
    // inner ring at 0.56 r just fits inside them.
    painter->drawPath(eightPointStar(c, 0.8 * r));

    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(withAlpha(ornament, 0.28), 0.7));
    painter->drawEllipse(c, 0.56 * r, 0.56 * r);
    painter->setPen(QPen(withAlpha(ornament, 0.14), 1.0));
    painter->drawEllipse(c, 0.96 * r, 0.96 * r);

    const qreal p = std::clamp(progress, 0.0, 1.0);
    if (p > 0) {
        const qreal ring = 0.96 * r;
        const QRectF box(c.x() - ring, c.y() - ring, 2 * ring, 2 * ring);
        QPainterPath arc;
        // Qt's angles run counter-clockwise from three o'clock: the top is 90°, and a
        // clockwise sweep is negative.
        arc.arcMoveTo(box, 90);
        // A quarter, p = 0.25, sweeps -90° from the top to three o'clock.
        arc.arcTo(box, 90, -360 * p);
        painter->setPen(QPen(withAlpha(ornament, 0.9), 2.4, Qt::SolidLine, Qt::RoundCap));
        painter->drawPath(arc);
    }
    painter->restore();
}
