#include "core/paintedimageitem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

PaintedImageItem::PaintedImageItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void PaintedImageItem::update()
{
    m_stale = true;
    QQuickItem::update();
}

void PaintedImageItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (newGeometry.size() != oldGeometry.size())
        update();
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void PaintedImageItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        update();
    QQuickItem::itemChange(change, value);
}

QSGNode *PaintedImageItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    QQuickWindow *win = window();
    const qreal dpr = win ? win->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = QSizeF(width() * dpr, height() * dpr).toSize();
    if (!win || pixels.isEmpty()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = win->createImageNode();
        node->setOwnsTexture(true);
        m_stale = true;
    }
    if (m_stale) {
        QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            if (antialiasing())
                painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                       | QPainter::SmoothPixmapTransform);
            paint(&painter);
        }
        // The texture takes the picture over (it shares, not copies, the pixels); the
        // node lets the previous texture go.
        node->setTexture(win->createTextureFromImage(picture, QQuickWindow::TextureHasAlphaChannel));
        m_stale = false;
        ++m_paints;
    }
    // Pixel for pixel, as QQuickPaintedItem shows its pixmap: a picture stretched over
    // an item a fraction of a pixel wider or narrower would be resampled on every frame
    // the software renderer draws it, which scrolling a page of tiles pays for each tile.
    const QSize texture = node->texture()->textureSize();
    node->setRect(QRectF(0, 0, texture.width() / dpr, texture.height() / dpr));
    node->setFiltering(QSGTexture::Nearest);
    return node;
}
