#pragma once

#include <QImage>
#include <QPointer>
#include "core/paintedimageitem.h"
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// Paints a scene into the item's own picture. For a moving scene it keeps the layers
// below and above the moving element, painted again only when something in them
// changes (the key, the darkness, the pixel size, the mirroring), so a new t costs one
// small element and two blends instead of the whole landscape. The item's picture is
// the only composite: a second one kept here would cost a full-size image per tile.
//
// The first picture of a look is painted whole and keeps nothing: the layers pay off
// only from the second (the first step of the motion), and a start-up frame or a
// theme switch that builds them at once holds two more full-size images per tile.
class SceneLayerCache
{
public:
    void paint(QPainter &painter, const QString &key, bool dark, double t, QSizeF size, qreal dpr, bool mirrored);
    // How many pictures have been painted, and how many of those had to paint the
    // whole landscape or its fixed layers.
    int renderCount() const { return m_renders; }
    int fullRenderCount() const { return m_fullRenders; }
    bool holdsLayers() const { return !m_below.isNull(); }

private:
    QImage blankImage() const;
    bool sameLook(const QString &key, bool dark, QSizeF size, qreal dpr, bool mirrored) const;

    QImage m_below;
    QImage m_above;
    QString m_key;
    bool m_dark = false;
    bool m_mirrored = false;
    QSizeF m_size;
    qreal m_dpr = 0;
    int m_renders = 0;
    int m_fullRenders = 0;
};

// A painted time-of-day scene filling the item: the background of collection
// tiles and of the chapter and collection page headers.
//
// With `animated` on and `reduceMotion` off, while the item is visible and its window
// can be seen, t runs from 0 to 1 in 14 seconds and back in 14 more, without end;
// otherwise t stands still where it is.
//
// The motion is slow, so t moves in steps rather than every frame: one new picture
// whenever the moving element has travelled half a pixel (sceneStepsPerLeg), driven
// by a plain timer. An animation would keep the render loop drawing 60 frames a
// second for a cloud that moves one pixel a second.
class SceneView : public PaintedImageItem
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
    // Steps fall on a shared grid of about 1/24 s, so tiles that step at nearly the
    // same moment share one frame instead of drawing one each.
    static constexpr int gridMs = 42;

    // Where t stands after running for elapsedMs, moving in steps of stepMs.
    static qreal tAt(qint64 elapsedMs, int stepMs);
    // The time between steps for a scene that needs stepsPerLeg pictures a leg.
    static int stepMs(int stepsPerLeg);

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
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    // Shapes and gradients only, from this item's own state and its layer cache.
    bool paintsOnWorker() const override { return true; }
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void updateRunning();
    void setT(qreal t);
    void step();
    void watchWindow(QQuickWindow *window);
    bool windowSeen() const;

    QString m_key;
    bool m_dark = false;
    bool m_mirrored = false;
    bool m_animated = false;
    bool m_reduceMotion = false;
    bool m_running = false;
    qreal m_t = 0;
    qint64 m_elapsedMs = 0;      // running time before the current run
    qint64 m_runningSince = 0;   // monotonic ms when the current run began
    QTimer m_stepTimer;
    QPointer<QQuickWindow> m_window;
    SceneLayerCache m_cache;
};
