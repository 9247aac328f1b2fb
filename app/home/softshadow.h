#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <tuple>

// The blurred shadow of a rounded rectangle. The item is larger than the shape by
// `extent` on every side, so the blur has room: place it with
// `anchors.fill: target; anchors.margins: -extent` and shift it by the offset.
//
// Drawn as a nine-patch node over one small blurred image, not painted into an
// item-sized pixmap: a home screen has dozens of tiles, and a pixmap per shadow (two,
// while the software renderer repaints) cost megabytes each and a blur at first frame.
class SoftShadow : public QQuickItem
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

    // The small blurred image a shadow is made from, and how to stretch it: `corner`
    // pixels (logical) on each side stay as they are and the middle stretches. When the
    // shape is too small to slice, the image is the whole shadow and `corner` is 0.
    struct Slices
    {
        QImage image;
        int corner = 0;
        QSizeF canvas; // the image, in logical pixels
        QSizeF full;   // the whole shadow, in logical pixels
    };
    static Slices shadowSlices(QSizeF shape, const QColor &color, qreal cornerRadius, qreal blur, qreal dpr);

    // Paints the shadow of a rounded rectangle of `shape` size into a canvas of
    // `shape` grown by `extent` on every side, from a small blurred image whose
    // straight middle is stretched (nine slices), so a wide tile costs no more than a
    // narrow one.
    static void paintShadow(QPainter *painter, QSizeF shape, const QColor &color, qreal cornerRadius, qreal blur,
                            qreal dpr);

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

signals:
    void colorChanged();
    void cornerRadiusChanged();
    void blurChanged();

private:
    QColor m_color = QColor(0, 0, 0, 26);
    qreal m_radius = 0;
    qreal m_blur = 0;
    // What the node's image was made from: colour, radius, blur, ratio and, for an
    // unsliced shadow, its size. The image is remade only when this changes.
    using ImageKey = std::tuple<QRgb, qreal, qreal, qreal, int, QSize>;
    ImageKey m_imageKey;
};
