#include "home/softshadow.h"

#include "home/softblur.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>

SoftShadow::SoftShadow(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SoftShadow::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void SoftShadow::setCornerRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit cornerRadiusChanged();
    update();
}

void SoftShadow::setBlur(qreal blur)
{
    if (qFuzzyCompare(blur, m_blur))
        return;
    m_blur = blur;
    emit blurChanged();
    update();
}

int SoftShadow::extent() const
{
    return blurExtent(blurSigma(m_blur));
}

void SoftShadow::paint(QPainter *painter)
{
    const qreal e = extent();
    const QSizeF shape(width() - 2 * e, height() - 2 * e);
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    paintShadow(painter, shape, m_color, m_radius, m_blur, dpr);
}

void SoftShadow::paintShadow(QPainter *painter, QSizeF shape, const QColor &color, qreal cornerRadius, qreal blur,
                             qreal dpr)
{
    if (shape.width() <= 0 || shape.height() <= 0 || color.alpha() == 0)
        return;
    const qreal sigma = blurSigma(blur);
    const int e = blurExtent(sigma);
    const qreal r = std::min({cornerRadius, shape.width() / 2, shape.height() / 2});
    // The slices: corner pieces of e + r (plus room so the far edge does not reach
    // them), and a straight middle that stretches.
    const int corner = int(std::ceil(e + r + 2 * sigma));
    const int middle = 2;
    const QSizeF full(shape.width() + 2 * e, shape.height() + 2 * e);
    const bool sliced = full.width() > 2 * corner + middle && full.height() > 2 * corner + middle;
    const QSizeF canvas = sliced ? QSizeF(2 * corner + middle, 2 * corner + middle) : full;

    QImage image((canvas * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        QPainterPath path;
        path.addRoundedRect(QRectF(e, e, canvas.width() - 2 * e, canvas.height() - 2 * e), r, r);
        p.fillPath(path, color);
    }
    blurImage(image, sigma * dpr);
    image.setDevicePixelRatio(dpr);

    if (!sliced) {
        painter->drawImage(QPointF(0, 0), image);
        return;
    }
    // Nine slices: source rectangles in logical units of the small canvas.
    const qreal xs[] = {0, qreal(corner), qreal(corner + middle), canvas.width()};
    const qreal xd[] = {0, qreal(corner), full.width() - corner, full.width()};
    const qreal ys[] = {0, qreal(corner), qreal(corner + middle), canvas.height()};
    const qreal yd[] = {0, qreal(corner), full.height() - corner, full.height()};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const QRectF source(xs[i] * dpr, ys[j] * dpr, (xs[i + 1] - xs[i]) * dpr, (ys[j + 1] - ys[j]) * dpr);
            const QRectF target(xd[i], yd[j], xd[i + 1] - xd[i], yd[j + 1] - yd[j]);
            painter->drawImage(target, image, source);
        }
    }
}
