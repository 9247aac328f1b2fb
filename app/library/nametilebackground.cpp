/*
 * Paints a tile in layers: blurred shadow, surface, clipped watermark, then border. The item's
 * paint() insets its own bounds to find the tile and passes the stored colours to the static
 * paintTile(), which needs no item. The shadow is drawn into a separate mask image, which
 * blurredShadow() softens with box blurs over rows and columns. A setter that receives a new value
 * emits its signal and schedules a repaint.
 */
#include "nametilebackground.h"

#include "ui/ornamentshapes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

QColor withAlpha(QColor c, qreal opacity)
{
    c.setAlphaF(opacity);
    return c;
}

// Widths of three box blurs whose succession approximates a Gaussian of sigma.
std::array<int, 3> boxSizes(qreal sigma)
{
    // A box of width w has variance (w² - 1) / 12, so three equal boxes reach sigma² at this
    // width. Widths must be odd to have a centre pixel, hence the step down from an even number.
    // With sigma 5.1188 the ideal is 10.29, so lower goes from 10 to 9 and upper is 11.
    const qreal ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    // How many of the three boxes take the lower width so that the variances add up closest to
    // sigma². For sigma 5.1188 this is 1.14, rounded to 1, which gives widths 9, 11 and 11.
    const qreal m = std::round((12 * sigma * sigma - 3 * lower * lower - 12 * lower - 9)
                               / (-4 * lower - 4));
    std::array<int, 3> sizes{};
    for (int i = 0; i < 3; ++i)
        sizes[size_t(i)] = i < m ? lower : upper;
    return sizes;
}

// One box blur of radius `radius` along rows (or columns), over premultiplied ARGB.
void boxBlur(std::vector<std::array<int, 4>> &pixels, int w, int h, int radius, bool rows)
{
    // A box one pixel wide would change nothing.
    if (radius < 1)
        return;
    const int lines = rows ? h : w;
    const int length = rows ? w : h;
    std::vector<std::array<int, 4>> line(static_cast<size_t>(length));
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> std::array<int, 4> & {
            return rows ? pixels[size_t(l * w + i)] : pixels[size_t(i * w + l)];
        };
        // The line is copied first because results overwrite the pixels in place, while the
        // running sum still needs the old values behind it.
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = at(i);
        std::array<int, 4> sum{};
        // Pixels outside the image count as transparent.
        for (int i = 0; i <= std::min(radius, length - 1); ++i)
            for (int c = 0; c < 4; ++c)
                sum[size_t(c)] += line[size_t(i)][size_t(c)];
        for (int i = 0; i < length; ++i) {
            // The divisor is the full window even near the edges, so missing neighbours fade the
            // result. The same rounding down applies to all four channels, so no colour exceeds
            // its alpha, as premultiplied pixels require.
            for (int c = 0; c < 4; ++c)
                at(i)[size_t(c)] = sum[size_t(c)] / window;
            // Slides the window on to i + 1 at a cost independent of the radius. With radius 4 and
            // i = 6, index 11 enters and index 2 leaves.
            const int incoming = i + radius + 1;
            const int outgoing = i - radius;
            for (int c = 0; c < 4; ++c) {
                if (incoming < length)
                    sum[size_t(c)] += line[size_t(incoming)][size_t(c)];
                if (outgoing >= 0)
                    sum[size_t(c)] -= line[size_t(outgoing)][size_t(c)];
            }
        }
    }
}

} // namespace

QImage blurredShadow(const QImage &image, qreal sigma)
{
    QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = source.width();
    const int h = source.height();
    std::vector<std::array<int, 4>> pixels(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < w; ++x)
            pixels[size_t(y * w + x)] = {qAlpha(row[x]), qRed(row[x]), qGreen(row[x]), qBlue(row[x])};
    }
    if (sigma > 0) {
        // Blurring rows and then columns equals one square box, at far less cost. Widths 9, 11 and
        // 11 become radii 4, 5 and 5, spreading the image by at most 14 pixels.
        for (const int box : boxSizes(sigma)) {
            boxBlur(pixels, w, h, (box - 1) / 2, true);
            boxBlur(pixels, w, h, (box - 1) / 2, false);
        }
    }
    QImage result(w, h, QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(source.devicePixelRatio());
    for (int y = 0; y < h; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const auto &p = pixels[size_t(y * w + x)];
            row[x] = qRgba(p[1], p[2], p[3], p[0]);
        }
    }
    return result;
}

NameTileBackground::NameTileBackground(QQuickItem *parent)
    : PaintedImageItem(parent)
{
    setAntialiasing(true);
}

void NameTileBackground::setSurface(const QColor &c)
{
    if (c == m_surface)
        return;
    m_surface = c;
    emit surfaceChanged();
    update();
}

void NameTileBackground::setOrnament(const QColor &c)
{
    if (c == m_ornament)
        return;
    m_ornament = c;
    emit ornamentChanged();
    update();
}

void NameTileBackground::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
    update();
}

void NameTileBackground::paint(QPainter *painter)
{
    // An item no more than 40 pixels wide or high leaves an empty tile, for which paintTile()
    // draws nothing.
    const QRectF tile = QRectF(QPointF(0, 0), size()).adjusted(kShadowMargin, kShadowMargin,
                                                              -kShadowMargin, -kShadowMargin);
    paintTile(painter, tile, m_surface, m_ornament, m_dark);
}

void NameTileBackground::paintTile(QPainter *painter, const QRectF &tile, const QColor &surface,
                                   const QColor &ornament, bool dark)
{
    if (tile.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    QPainterPath shape;
    shape.addRoundedRect(tile, kRadius, kRadius);

    // A blur radius of 8 is a Gaussian of sigma 0.57735 × 8 + 0.5.
    const qreal sigma = 0.57735 * 8 + 0.5;
    // Three sigmas hold nearly all of a Gaussian, and the extra 3 covers the downward shift below.
    // Here it is 16 + 3 = 19, which stays within kShadowMargin; a larger blur needs a larger
    // margin.
    const int reach = int(std::ceil(3 * sigma)) + 3;
    const QRectF shadowBox = tile.adjusted(-reach, -reach, reach, reach);
    QImage mask(shadowBox.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        // Maps the painter's coordinates to the mask's and drops the shadow by 3: the tile's
        // corner lands at (19, 22).
        p.translate(-shadowBox.topLeft() + QPointF(0, 3));
        p.fillPath(shape, withAlpha(Qt::black, dark ? 0.30 : 0.05));
    }
    painter->drawImage(shadowBox.topLeft(), blurredShadow(mask, sigma));

    painter->fillPath(shape, surface);
    // An inner save, so that the clip ends before the border is drawn.
    painter->save();
    painter->setClipPath(shape);
    paintWatermark(painter, tile, ornament);
    painter->restore();

    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(withAlpha(ornament, 0.35), 1.0));
    // A pen 1 wide straddles its path, so insetting by half keeps the stroke inside the tile; the
    // radius shrinks equally to keep the corners concentric.
    painter->drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), kRadius - 0.5, kRadius - 0.5);
    painter->restore();
}

void NameTileBackground::paintWatermark(QPainter *painter, const QRectF &tile, const QColor &ornament)
{
    // For a tile of 200 by 100, a is 42 and the circle's radius 23.1.
    const qreal a = 0.42 * std::min(tile.width(), tile.height());
    const QPointF c = tile.center();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(withAlpha(ornament, 0.16), 1.2));
    painter->drawPolygon(starSquare(c, a, 45));
    painter->drawPolygon(starSquare(c, a, 0));
    painter->drawEllipse(c, 0.55 * a, 0.55 * a);
    painter->restore();
}
