#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The blurred shadow of a rounded rectangle. The item is larger than the shape by
// `extent` on every side, so the blur has room: place it with
// `anchors.fill: target; anchors.margins: -extent` and shift it by the offset.
class SoftShadow : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY blurChanged)
    Q_PROPERTY(int extent READ extent NOTIFY blurChanged)

public:
    explicit SoftShadow(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal cornerRadius() const { return m_radius; }
    void setCornerRadius(qreal radius);
    qreal blur() const { return m_blur; }
    void setBlur(qreal blur);
    int extent() const;

    void paint(QPainter *painter) override;

    // Paints the shadow of a rounded rectangle of `shape` size into a canvas of
    // `shape` grown by `extent` on every side, from a small blurred image whose
    // straight middle is stretched (nine slices), so a wide tile costs no more than a
    // narrow one.
    static void paintShadow(QPainter *painter, QSizeF shape, const QColor &color, qreal cornerRadius, qreal blur,
                            qreal dpr);

signals:
    void colorChanged();
    void cornerRadiusChanged();
    void blurChanged();

private:
    QColor m_color = QColor(0, 0, 0, 26);
    qreal m_radius = 0;
    qreal m_blur = 0;
};
