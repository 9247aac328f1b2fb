#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

// One press's ripple: three widening rings and six sparks, deterministic per position.
namespace Ripple {
inline constexpr int durationMs = 900;
inline constexpr int maxActive = 7;
// Eases linear progress with the cubic curve (0.215, 0.61, 0.355, 1.0); 0 and 1 stay exact.
qreal ease(qreal linear);
// Paints one ripple at eased progress g.
void paint(QPainter &painter, QPointF at, qreal g, const QColor &colour);
}

class TapRippleOverlay : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY activeCountChanged)

public:
    explicit TapRippleOverlay(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &c);
    int activeCount() const { return int(m_ripples.size()); }

    Q_INVOKABLE void addRipple(qreal x, qreal y);
    void paint(QPainter *painter) override;

signals:
    void colorChanged();
    void activeCountChanged();

private:
    void tick();

    struct Active {
        QPointF at;
        qint64 startMs;
    };
    QList<Active> m_ripples;
    QElapsedTimer m_clock;
    QColor m_color;
    bool m_ticking = false;
};
