#pragma once

#include <QFuture>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

// An item drawn with QPainter, the way QQuickPaintedItem is, whose picture exists once:
// painted into an image that becomes the texture on screen. QQuickPaintedItem, on the
// software renderer this program uses without a GPU, keeps its pixmap in its node and
// again in a texture wrapper, and its first paint copies the whole pixmap to part the
// two; every painted item then costs twice its size in memory and a full copy.
//
// Subclasses paint in item coordinates (the painter is scaled to the screen's pixel
// ratio) and call update() whenever what they paint changes. Size and pixel-ratio
// changes repaint by themselves. With antialiasing on (the subclasses' default), shapes,
// text and scaled pictures are smoothed.
//
// A subclass whose paint() may run on a worker says so (paintsOnWorker()): its picture
// is then painted while the window synchronises the frame's other items, on another
// core, and the frame collects it. The window's own thread waits within that frame,
// so paint() never runs while the item's properties change.
class PaintedImageItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PaintedImageItem(QQuickItem *parent = nullptr);
    ~PaintedImageItem() override;

    virtual void paint(QPainter *painter) = 0;

    // Marks the picture stale and schedules a repaint (hides QQuickItem::update, which
    // only schedules a new frame).
    Q_INVOKABLE void update();

    // How many pictures have been painted into a texture (for tests of repaint costs).
    int paintCount() const { return m_paints; }

protected:
    // True when paint() reads nothing but this item's own state and draws no text (a
    // worker thread would load its own copy of every font face it draws with).
    virtual bool paintsOnWorker() const { return false; }

    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    struct Ahead
    {
        QSize pixels;
        qreal dpr = 0;
        QFuture<QImage> picture;
    };

    QImage paintPicture(QSize pixels, qreal dpr, bool smooth);
    void watchWindow(QQuickWindow *window);
    void paintAhead();
    void finishAhead();
    QImage takeAhead(QSize pixels, qreal dpr);

    bool m_stale = true;
    int m_paints = 0;
    Ahead m_ahead; // the picture being (or painted) ahead of the coming updatePaintNode
    QMetaObject::Connection m_beforeSync;
    QMetaObject::Connection m_afterSync;
};
