#include "core/paintedimageitem.h"

#include <QPainter>
#include <QPromise>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QThreadPool>

#include <memory>
#include <utility>

namespace {

// Painting's own threads: the window's thread waits for them within a frame, so they
// must never queue behind a file write or a read on the shared pool.
QThreadPool &paintingPool()
{
    static QThreadPool pool;
    return pool;
}

} // namespace

PaintedImageItem::PaintedImageItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

PaintedImageItem::~PaintedImageItem()
{
    // A worker may be inside paint() only during a synchronisation, which cannot
    // delete items; waiting costs nothing and keeps that true for any caller.
    m_ahead.picture.waitForFinished();
}

void PaintedImageItem::update()
{
    m_stale = true;
    m_ahead.picture.waitForFinished(); // called from another item's paint node at worst
    m_ahead = {};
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
    if (change == ItemSceneChange)
        watchWindow(value.window);
    QQuickItem::itemChange(change, value);
}

void PaintedImageItem::watchWindow(QQuickWindow *window)
{
    disconnect(m_beforeSync);
    disconnect(m_afterSync);
    if (!window || !paintsOnWorker())
        return;
    // Direct: both are emitted on the thread that synchronises, the window's own thread
    // waiting meanwhile.
    m_beforeSync = connect(window, &QQuickWindow::beforeSynchronizing, this, &PaintedImageItem::paintAhead,
                           Qt::DirectConnection);
    m_afterSync = connect(window, &QQuickWindow::afterSynchronizing, this, &PaintedImageItem::finishAhead,
                          Qt::DirectConnection);
}

QImage PaintedImageItem::paintPicture(QSize pixels, qreal dpr, bool smooth)
{
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (smooth)
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    paint(&painter);
    return picture;
}

void PaintedImageItem::paintAhead()
{
    QQuickWindow *win = window();
    if (!m_stale || m_ahead.picture.isValid() || !win || !isVisible())
        return;
    const qreal dpr = win->effectiveDevicePixelRatio();
    const QSize pixels = QSizeF(width() * dpr, height() * dpr).toSize();
    if (pixels.isEmpty())
        return;
    m_ahead.pixels = pixels;
    m_ahead.dpr = dpr;
    // A promise rather than QtConcurrent::run, whose future would let a waiting thread
    // take the job over and paint it itself, which is just what this is here to avoid.
    auto promise = std::make_shared<QPromise<QImage>>();
    m_ahead.picture = promise->future();
    promise->start();
    paintingPool().start([this, promise, pixels, dpr, smooth = antialiasing()] {
        promise->addResult(paintPicture(pixels, dpr, smooth));
        promise->finish();
    });
}

void PaintedImageItem::finishAhead()
{
    // The frame did not take the picture (the item was not synchronised this time):
    // the worker must be done before the window's thread runs on; the picture waits
    // for the next updatePaintNode.
    m_ahead.picture.waitForFinished();
}

QImage PaintedImageItem::takeAhead(QSize pixels, qreal dpr)
{
    Ahead ahead = std::exchange(m_ahead, {});
    if (!ahead.picture.isValid() || ahead.pixels != pixels || ahead.dpr != dpr)
        return {};
    return ahead.picture.result();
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
        QImage picture = takeAhead(pixels, dpr);
        if (picture.isNull())
            picture = paintPicture(pixels, dpr, antialiasing());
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
