#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

// The repetition counter's disc: a filled circle with its soft coloured shadow and
// the progress ring inside it. The item is larger than the disc so the shadow has
// room; the disc is centred in it. The count or icon is drawn over it by
// RepetitionCounter.qml.
class CounterDialItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CounterDial)
    Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY fillChanged)
    Q_PROPERTY(QColor ringColour READ ringColour WRITE setRingColour NOTIFY ringColourChanged)
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY valueChanged)

public:
    static constexpr qreal discDiameter = 84;
    static constexpr qreal ringDiameter = 76;
    static constexpr qreal ringWidth = 3.5;
    static constexpr qreal shadowBlur = 20;
    static constexpr qreal shadowOffset = 8;
    static constexpr qreal shadowOpacity = 0.35;
    // Room around the disc for the shadow on every side.
    static constexpr qreal margin = shadowBlur + shadowOffset;

    explicit CounterDialItem(QQuickItem *parent = nullptr);

    QColor fill() const { return m_fill; }
    void setFill(const QColor &c);
    QColor ringColour() const { return m_ring; }
    void setRingColour(const QColor &c);
    qreal value() const { return m_value; }
    void setValue(qreal v);

    void paint(QPainter *painter) override;

    // `value` is clamped to 0…1; the ring runs clockwise from twelve o'clock.
    static void paintDial(QPainter *painter, const QSizeF &size, const QColor &fill,
                          const QColor &ringColour, qreal value);

signals:
    void fillChanged();
    void ringColourChanged();
    void valueChanged();

private:
    QColor m_fill;
    QColor m_ring;
    qreal m_value = 0;
};
