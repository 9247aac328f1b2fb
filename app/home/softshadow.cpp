/*
 * Makes the blurred shadow of a rounded rectangle for two outlets: a scene graph node for the QML
 * item, and a QPainter for callers of paintShadow. Both take their picture from shadowSlices,
 * where sliceGeometry decides whether the shape is large enough for a small image with a
 * stretchable middle. Sliced images go through a short list shared by the whole process; unsliced
 * ones are made for their exact size. The item remembers what its texture was made from, so a
 * resize of a sliced shadow only changes the node's bounds.
 */
#include "home/softshadow.h"

#include "home/softblur.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QMutex>
#include <QSGNinePatchNode>

#include <cmath>
#include <deque>
#include <functional>
#include <tuple>

SoftShadow::SoftShadow(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode.
    setFlag(ItemHasContents);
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
    // The comparison is relative, so any change from or to 0 counts as a change.
    if (qFuzzyCompare(blur, m_blur))
        return;
    m_blur = blur;
    // Also the notifier of `extent`, which is computed from m_blur, so the new value must be
    // stored before this.
    emit blurChanged();
    update();
}

// A blur of 10 gives sigma 6.27, and three times that rounds up to 19.
int SoftShadow::extent() const
{
    return blurExtent(blurSigma(m_blur));
}

void SoftShadow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A pure move needs no new node content, only a change of size does.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

namespace {

// How a shadow of this shape is sliced; the image itself is made only when needed.
struct SliceGeometry
{
    qreal sigma = 0;
    int extent = 0;
    qreal radius = 0;
    int corner = 0;
    bool sliced = false;
    QSizeF full;
    QSizeF canvas;
};

SliceGeometry sliceGeometry(QSizeF shape, qreal cornerRadius, qreal blur)
{
    SliceGeometry g;
    g.sigma = blurSigma(blur);
    g.extent = blurExtent(g.sigma);
    // Limits the radius to half the shorter side, as larger corners would overlap.
    g.radius = std::min({cornerRadius, shape.width() / 2, shape.height() / 2});
    // The slices: corner pieces of e + r (plus room so the far edge does not reach
    // them), and a straight middle that stretches.
    const int corner = int(std::ceil(g.extent + g.radius + 2 * g.sigma));
    const int middle = 2;
    g.full = QSizeF(shape.width() + 2 * g.extent, shape.height() + 2 * g.extent);
    // Both directions must leave more than the 2-unit middle. With blur 10 and radius 12 the
    // corner is ceil(19 + 12 + 12.55) = 44 and the limit 90: a 100 by 60 shape grows to 138 by 98
    // and is sliced, a 100 by 50 one to 138 by 88 and is not.
    g.sliced = g.full.width() > 2 * corner + middle && g.full.height() > 2 * corner + middle;
    g.corner = g.sliced ? corner : 0;
    g.canvas = g.sliced ? QSizeF(2 * corner + middle, 2 * corner + middle) : g.full;
    return g;
}

// Tiles share their shadow's picture: a sliced shadow does not depend on the tile's
// size, so the same colour, corners, blur and pixel ratio give the same small image,
// blurred once rather than once per tile. Render threads of several windows may ask.
using SliceKey = std::tuple<QRgb, qreal, qreal, qreal, int>;

QImage sharedSlice(const SliceKey &key, const std::function<QImage()> &make)
{
    static QMutex mutex;
    static std::deque<std::pair<SliceKey, QImage>> recent; // a handful: themes and sizes in use
    constexpr std::size_t kept = 8;
    {
        QMutexLocker lock(&mutex);
        for (const auto &[k, image] : recent) {
            if (k == key)
                return image;
        }
    }
    // Runs without the lock, so a slow blur does not hold up other threads. Two threads missing
    // the same key both make the image and both add it. Hits do not reorder the list, so the
    // oldest entry leaves first.
    QImage image = make();
    QMutexLocker lock(&mutex);
    recent.emplace_front(key, image);
    if (recent.size() > kept)
        recent.pop_back();
    return image;
}

} // namespace

SoftShadow::Slices SoftShadow::shadowSlices(QSizeF shape, const QColor &color, qreal cornerRadius, qreal blur,
                                            qreal dpr)
{
    const SliceGeometry g = sliceGeometry(shape, cornerRadius, blur);
    Slices slices;
    slices.corner = g.corner;
    slices.canvas = g.canvas;
    slices.full = g.full;
    const auto make = [&] {
        QImage image((g.canvas * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before blurImage works on the pixels.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(dpr, dpr);
            QPainterPath path;
            const qreal e = g.extent;
            path.addRoundedRect(QRectF(e, e, g.canvas.width() - 2 * e, g.canvas.height() - 2 * e), g.radius,
                                g.radius);
            p.fillPath(path, color);
        }
        // The blur counts device pixels, so sigma grows with the ratio. The ratio is set on the
        // image only afterwards, because a painter would apply it on top of the explicit scale.
        blurImage(image, g.sigma * dpr);
        image.setDevicePixelRatio(dpr);
        return image;
    };
    // The key holds no shape size, so only sliced images, whose canvas follows from the corner
    // alone, may be shared.
    slices.image = g.sliced ? sharedSlice({color.rgba(), g.radius, blur, dpr, g.corner}, make) : make();
    return slices;
}

QSGNode *SoftShadow::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGNinePatchNode *>(old);
    const qreal e = extent();
    const QSizeF shape(width() - 2 * e, height() - 2 * e);
    if (shape.width() <= 0 || shape.height() <= 0 || m_color.alpha() == 0 || !window()) {
        delete node;
        m_imageKey = {};
        return nullptr;
    }
    const qreal dpr = window()->effectiveDevicePixelRatio();
    const SliceGeometry g = sliceGeometry(shape, m_radius, m_blur);
    // The size is left empty for a sliced shadow, so resizing it keeps the texture.
    const ImageKey key{m_color.rgba(), g.radius, m_blur, dpr, g.corner,
                       g.sliced ? QSize() : (g.full * dpr).toSize()};
    if (!node) {
        node = window()->createNinePatchNode();
        // A new node has no texture yet. Clearing the key forces one, since a real key has a
        // non-zero alpha and cannot equal the empty one.
        m_imageKey = {};
    }
    if (key != m_imageKey) {
        const Slices slices = shadowSlices(shape, m_color, m_radius, m_blur, dpr);
        // The node owns the texture from here on.
        node->setTexture(window()->createTextureFromImage(slices.image));
        m_imageKey = key;
    }
    // Set on every pass, because the size can change while the image stays the same.
    node->setBounds(QRectF(0, 0, g.full.width(), g.full.height()));
    node->setDevicePixelRatio(dpr);
    node->setPadding(g.corner, g.corner, g.corner, g.corner);
    node->update();
    return node;
}

// The painter's origin is the corner of the grown canvas, so the shape itself starts `extent`
// further in.
void SoftShadow::paintShadow(QPainter *painter, QSizeF shape, const QColor &color, qreal cornerRadius, qreal blur,
                             qreal dpr)
{
    if (shape.width() <= 0 || shape.height() <= 0 || color.alpha() == 0)
        return;
    const Slices slices = shadowSlices(shape, color, cornerRadius, blur, dpr);
    if (slices.corner == 0) {
        painter->drawImage(QPointF(0, 0), slices.image);
        return;
    }
    // Nine slices: source rectangles in logical units of the small canvas.
    const int corner = slices.corner;
    const QSizeF canvas = slices.canvas;
    const QSizeF full = slices.full;
    // Cut positions in the image (xs, ys) and on the target (xd, yd). For a 90-wide canvas and a
    // 138-wide shadow with corner 44 they are 0, 44, 46, 90 and 0, 44, 94, 138: the corners keep
    // their size and the middle goes from 2 to 50.
    const qreal xs[] = {0, qreal(corner), canvas.width() - corner, canvas.width()};
    const qreal xd[] = {0, qreal(corner), full.width() - corner, full.width()};
    const qreal ys[] = {0, qreal(corner), canvas.height() - corner, canvas.height()};
    const qreal yd[] = {0, qreal(corner), full.height() - corner, full.height()};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // QPainter reads the source rectangle in the image's own pixels, hence the ratio; the
            // target stays logical.
            const QRectF source(xs[i] * dpr, ys[j] * dpr, (xs[i + 1] - xs[i]) * dpr, (ys[j + 1] - ys[j]) * dpr);
            const QRectF target(xd[i], yd[j], xd[i + 1] - xd[i], yd[j + 1] - yd[j]);
            painter->drawImage(target, slices.image, source);
        }
    }
}
