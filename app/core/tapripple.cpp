/*
 * Draws expanding rings and sparks where a press was reported, and drives their animation from the
 * window's frames. addRipple stores the position and a start time from the item's own clock; tick,
 * connected to the window while ripples run, drops the expired ones and asks for the next frame.
 * paint works out each ripple's progress from its age, so a late or skipped frame changes
 * smoothness but not duration.
 */
#include "tapripple.h"

#include <QEasingCurve>
#include <QPainter>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QtMath>
#include <algorithm>

namespace Ripple {

qreal ease(qreal linear)
{
    if (linear <= 0)
        return 0;
    if (linear >= 1)
        return 1;
    // Built once on first use, since every ripple asks for it in each repaint.
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.215, 0.61), QPointF(0.355, 1.0), QPointF(1, 1));
        return c;
    }();
    return curve.valueForProgress(linear);
}

void paint(QPainter &p, QPointF at, qreal g, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        // Ring k starts when g reaches 0.14 * k and all three end together at g = 1. For k = 2 and
        // g = 0.64, t is 0.36 / 0.72 = 0.5, which gives a radius of 63, an alpha of 0.12 and a pen
        // width of 0.9.
        const qreal t = std::clamp((g - 0.14 * k) / (1 - 0.14 * k), 0.0, 1.0);
        if (t == 0)
            continue;
        QColor c = colour;
        c.setAlphaF(std::clamp((1 - t) * (0.42 - 0.09 * k), 0.0, 1.0));
        QPen pen(c, (2.4 - 0.6 * k) * (1 - 0.5 * t));
        p.setPen(pen);
        const qreal r = (18 * k + 70) * t + 10;
        p.drawEllipse(at, r, r);
    }
    // Seeded from the press position so the same press always gives the same sparks.
    QRandomGenerator rng(quint32(31 * int(at.x()) + int(at.y())));
    p.setPen(Qt::NoPen);
    QColor c = colour;
    c.setAlphaF(std::clamp((1 - g) * 0.28, 0.0, 1.0));
    p.setBrush(c);
    const qreal radius = (1 - g) * 1.6 + 0.4;
    for (int i = 0; i < 6; ++i) {
        // The generator is seeded anew in each call, so the draws must keep their number and
        // order: each spark then keeps its angle from frame to frame and only moves outwards, from
        // 14 to between 40 and 62.
        const qreal angle = rng.generateDouble() * 2 * M_PI;
        const qreal dist = (rng.generateDouble() * 22 + 26) * g + 14;
        p.drawEllipse(at + QPointF(qCos(angle) * dist, qSin(angle) * dist), radius, radius);
    }
    p.restore();
}

} // namespace Ripple

TapRippleOverlay::TapRippleOverlay(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    // The overlay takes no presses itself, so they reach the items below; positions come in
    // through addRipple.
    setAcceptedMouseButtons(Qt::NoButton);
    m_clock.start();
}

void TapRippleOverlay::setColor(const QColor &c)
{
    if (c == m_color)
        return;
    m_color = c;
    emit colorChanged();
    update();
}

void TapRippleOverlay::addRipple(qreal x, qreal y)
{
    if (!isEnabled())
        return;
    // At the limit the oldest ripple gives way to the new one.
    while (m_ripples.size() >= Ripple::maxActive)
        m_ripples.removeFirst();
    m_ripples.append({QPointF(x, y), m_clock.elapsed()});
    emit activeCountChanged();
    // One connection serves all ripples, and m_ticking prevents a second one, which would run tick
    // twice per frame.
    if (!m_ticking && window()) {
        m_ticking = true;
        connect(window(), &QQuickWindow::afterAnimating, this, &TapRippleOverlay::tick);
    }
    update();
}

void TapRippleOverlay::tick()
{
    const qint64 now = m_clock.elapsed();
    const auto before = m_ripples.size();
    m_ripples.removeIf([now](const Active &r) { return now - r.startMs >= Ripple::durationMs; });
    if (m_ripples.size() != before)
        emit activeCountChanged();
    if (m_ripples.isEmpty() && window()) {
        disconnect(window(), &QQuickWindow::afterAnimating, this, &TapRippleOverlay::tick);
        m_ticking = false;
    } else if (window()) {
        window()->update(); // keep frames coming while a ripple runs
    }
    // Needed after the last ripple goes too, or its final image would stay on screen.
    update();
}

void TapRippleOverlay::paint(QPainter *painter)
{
    const qint64 now = m_clock.elapsed();
    for (const Active &r : std::as_const(m_ripples)) {
        // May pass 1 when a frame comes late; ease() caps it.
        const qreal linear = qreal(now - r.startMs) / Ripple::durationMs;
        Ripple::paint(*painter, r.at, Ripple::ease(linear), m_color);
    }
}
