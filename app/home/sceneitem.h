#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QVariantAnimation;

// The last picture of a scene, painted again only when something that shows in it
// changes: the key, the darkness, the pixel size, the mirroring, or t for scenes
// that move. For a moving scene it keeps the layers below and above the moving
// element, so a new t costs one small element and a blend instead of the whole
// landscape.
class SceneImageCache
{
public:
    const QImage &image(const QString &key, bool dark, double t, QSizeF size, qreal dpr, bool mirrored);
    // How many pictures have been made (not fetched from the cache), and how many of
    // those had to paint the whole landscape or its fixed layers.
    int renderCount() const { return m_renders; }
    int fullRenderCount() const { return m_fullRenders; }

private:
    QImage blankImage() const;

    QImage m_image;
    QImage m_below;
    QImage m_above;
    QString m_key;
    bool m_dark = false;
    bool m_mirrored = false;
    bool m_valid = false;
    double m_t = -1;
    QSizeF m_size;
    qreal m_dpr = 0;
    int m_renders = 0;
    int m_fullRenders = 0;
};

// A painted time-of-day scene filling the item: the background of collection
// tiles and of the chapter and collection page headers.
//
// With `animated` on and `reduceMotion` off, and while the item is visible, t runs
// from 0 to 1 in 14 seconds and back in 14 more, without end; otherwise t stands
// still where it is.
class SceneView : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sceneKey READ sceneKey WRITE setSceneKey NOTIFY sceneKeyChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY animatedChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(qreal t READ t NOTIFY tChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    // Whether text laid over the scene should be light (dark themes, dusk and night skies).
    Q_PROPERTY(bool lightText READ lightText NOTIFY lightTextChanged)
    // The text colours that go with it: titles and icons, and secondary lines.
    Q_PROPERTY(QColor ink READ ink NOTIFY lightTextChanged)
    Q_PROPERTY(QColor mutedInk READ mutedInk NOTIFY lightTextChanged)

public:
    // One leg of the back-and-forth, 0 → 1 or 1 → 0.
    static constexpr int legMs = 14000;
    // The scenes move a few pixels a second: t advances in steps of 1/24 s, which
    // looks as smooth as every frame and paints far less.
    static constexpr int stepsPerLeg = legMs / 1000 * 24;

    explicit SceneView(QQuickItem *parent = nullptr);

    QString sceneKey() const { return m_key; }
    void setSceneKey(const QString &key);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    bool animated() const { return m_animated; }
    void setAnimated(bool animated);
    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce);
    qreal t() const { return m_t; }
    bool running() const { return m_running; }
    bool lightText() const;
    QColor ink() const;
    QColor mutedInk() const;

    void paint(QPainter *painter) override;
    int renderCount() const { return m_cache.renderCount(); }

signals:
    void sceneKeyChanged();
    void darkChanged();
    void mirroredChanged();
    void animatedChanged();
    void reduceMotionChanged();
    void tChanged();
    void runningChanged();
    void lightTextChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void updateRunning();
    void setT(qreal t);

    QString m_key;
    bool m_dark = false;
    bool m_mirrored = false;
    bool m_animated = false;
    bool m_reduceMotion = false;
    bool m_running = false;
    qreal m_t = 0;
    QVariantAnimation *m_animation;
    SceneImageCache m_cache;
};
