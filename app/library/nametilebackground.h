#pragma once

#include <QColor>
#include <QImage>
#include "core/paintedimageitem.h"
#include <QtQml/qqmlregistration.h>

class QPainter;

// The card of one Name on the Names page: a rounded surface with a faint border, a
// soft drop shadow and an eight-pointed star watermark. The item reaches `shadowMargin`
// past the tile on every side so the shadow has room; lay it out with
// `anchors.margins: -shadowMargin`.
class NameTileBackground : public PaintedImageItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor surface READ surface WRITE setSurface NOTIFY surfaceChanged)
    Q_PROPERTY(QColor ornament READ ornament WRITE setOrnament NOTIFY ornamentChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(qreal shadowMargin READ shadowMargin CONSTANT)

public:
    static constexpr qreal kShadowMargin = 20;
    static constexpr qreal kRadius = 20;

    explicit NameTileBackground(QQuickItem *parent = nullptr);

    QColor surface() const { return m_surface; }
    void setSurface(const QColor &c);
    QColor ornament() const { return m_ornament; }
    void setOrnament(const QColor &c);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    qreal shadowMargin() const { return kShadowMargin; }

    void paint(QPainter *painter) override;

    // Paints the tile occupying `tile` and its shadow around it.
    static void paintTile(QPainter *painter, const QRectF &tile, const QColor &surface,
                          const QColor &ornament, bool dark);
    // Only the watermark: two squares' outlines with corners at 0.42 × the shorter side
    // from the centre, and a circle of 0.55 × that.
    static void paintWatermark(QPainter *painter, const QRectF &tile, const QColor &ornament);

signals:
    void surfaceChanged();
    void ornamentChanged();
    void darkChanged();

private:
    QColor m_surface;
    QColor m_ornament;
    bool m_dark = false;
};

// A Gaussian blur of an image's alpha channel (three box blurs), for soft shadows;
// colour channels are scaled along, so a single-colour premultiplied image stays one
// colour.
QImage blurredShadow(const QImage &image, qreal sigma);
