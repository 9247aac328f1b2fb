/*
 * Shows a painted scene and, if it moves, plays it forwards and backwards. updateRunning decides
 * from settings, visibility and window state whether time runs; step turns the elapsed time into a
 * position t and arms the timer for the next step, and a changed t asks for a repaint. Painting
 * goes through a cache that keeps what lies below and above the moving parts as images, so a step
 * redraws only the moving layer.
 */
#include "home/sceneitem.h"

#include "home/scenepainter.h"

#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// A steady clock, so adjusting the system time cannot make a scene jump or run backwards.
qint64 monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

QImage SceneLayerCache::blankImage() const
{
    // Rounded up to cover fractional sizes: 100.5 at a ratio of 1.5 is 150.75, hence 151 pixels.
    // At least one pixel, because a zero-sized QImage is null, and paint takes null to mean that
    // the layers are not built yet.
    const QSize pixels(qMax(1, qCeil(m_size.width() * m_dpr)), qMax(1, qCeil(m_size.height() * m_dpr)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_dpr);
    image.fill(Qt::transparent);
    return image;
}

bool SceneLayerCache::sameLook(const QString &key, bool dark, QSizeF size, qreal dpr, bool mirrored) const
{
    // An empty m_key means no look is remembered, as after a still scene, so nothing matches it.
    return !m_key.isEmpty() && key == m_key && dark == m_dark && mirrored == m_mirrored && size == m_size
        && dpr == m_dpr;
}

void SceneLayerCache::paint(QPainter &painter, const QString &key, bool dark, double t, QSizeF size, qreal dpr,
                            bool mirrored)
{
    ++m_renders;
    const bool moves = sceneMoves(key);
    if (!moves || !sameLook(key, dark, size, dpr, mirrored)) {
        // A still scene, or a new look: painted whole into the item's picture. For a
        // moving scene the look is remembered, so its next picture builds the layers.
        m_below = m_above = QImage();
        m_key = moves ? key : QString();
        m_dark = dark;
        m_mirrored = mirrored;
        m_size = size;
        m_dpr = dpr;
        paintScene(painter, key, dark, moves ? t : 0, size, mirrored);
        ++m_fullRenders;
        return;
    }
    // Reached from the second picture of a look onwards. A look that lasts one picture, like each
    // size during a resize, never pays for building layers.
    if (m_below.isNull()) {
        m_below = blankImage();
        QPainter below(&m_below);
        paintSceneLayer(below, key, dark, t, size, mirrored, SceneLayer::Below);
        below.end();
        m_above = blankImage();
        QPainter above(&m_above);
        paintSceneLayer(above, key, dark, t, size, mirrored, SceneLayer::Above);
        ++m_fullRenders;
    }
    const QRectF whole(QPointF(0, 0), size);
    painter.drawImage(whole, m_below);
    paintSceneLayer(painter, key, dark, t, size, mirrored, SceneLayer::Moving);
    painter.drawImage(whole, m_above);
}

SceneView::SceneView(QQuickItem *parent)
    : PaintedImageItem(parent)
{
    m_stepTimer.setSingleShot(true);
    m_stepTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_stepTimer, &QTimer::timeout, this, &SceneView::step);
    // A parent given here entered its scene before this class existed to hear of it.
    watchWindow(window());
}

qreal SceneView::tAt(qint64 elapsedMs, int stepMs)
{
    // Time is rounded down to a step, then folded so that t rises from 0 to 1 over one leg and
    // falls back over the next. With legs of 1000 ms and steps of 100, say, 1340 becomes 1300 and
    // gives 0.7.
    const qint64 stepped = elapsedMs / stepMs * stepMs;
    const qint64 inCycle = stepped % (2 * legMs);
    return inCycle <= legMs ? qreal(inCycle) / legMs : qreal(2 * legMs - inCycle) / legMs;
}

int SceneView::stepMs(int stepsPerLeg)
{
    // Rounds the step to whole grid units: if a leg were 1000 ms and the grid 50, 8 steps would
    // need 125 ms, or 2.5 units, which becomes 3 and so 150 ms. The lower bounds keep a step count
    // of 0 from dividing by zero and the result at one unit or more, as tAt and step divide by it.
    const int grids = int(std::lround(double(legMs) / std::max(1, stepsPerLeg) / gridMs));
    return std::max(1, grids) * gridMs;
}

void SceneView::setSceneKey(const QString &key)
{
    if (key == m_key)
        return;
    // Read before the key changes, because lightText is computed from it; the comparison below
    // then signals only a real difference.
    const bool light = lightText();
    m_key = key;
    emit sceneKeyChanged();
    if (light != lightText())
        emit lightTextChanged();
    update();
    // For a still scene step returns without arming the timer, although m_running stays true. A
    // new key therefore has to start the stepping again.
    if (m_running && !m_stepTimer.isActive())
        step();
}

void SceneView::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    const bool light = lightText();
    m_dark = dark;
    emit darkChanged();
    if (light != lightText())
        emit lightTextChanged();
    update();
}

void SceneView::setMirrored(bool mirrored)
{
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    emit mirroredChanged();
    update();
}

void SceneView::setAnimated(bool animated)
{
    if (animated == m_animated)
        return;
    m_animated = animated;
    emit animatedChanged();
    updateRunning();
}

void SceneView::setReduceMotion(bool reduce)
{
    if (reduce == m_reduceMotion)
        return;
    m_reduceMotion = reduce;
    emit reduceMotionChanged();
    updateRunning();
}

bool SceneView::lightText() const
{
    return sceneUsesLightText(m_key, m_dark);
}

QColor SceneView::ink() const
{
    return QColor::fromRgba(sceneInk(lightText()));
}

QColor SceneView::mutedInk() const
{
    return QColor::fromRgba(sceneMutedInk(lightText()));
}

void SceneView::setT(qreal t)
{
    if (t == m_t)
        return;
    m_t = t;
    emit tChanged();
    if (sceneMoves(m_key))
        update();
}

bool SceneView::windowSeen() const
{
    // A minimised or covered window draws no frames; nothing there needs to move.
    return !m_window || (m_window->isExposed() && m_window->visibility() != QWindow::Minimized);
}

void SceneView::updateRunning()
{
    // Hidden tiles (a page pushed over the home screen) need not move.
    const bool run = isComponentComplete() && m_animated && !m_reduceMotion && isVisible() && windowSeen();
    // Many events lead here; without this check a repeated call would restart m_runningSince and
    // lose the time since the last start.
    if (run == m_running)
        return;
    m_running = run;
    if (run) {
        m_runningSince = monotonicMs();
        step();
    } else {
        // Banks the time run so far, so the next start continues from the same position instead of
        // from 0.
        m_elapsedMs += monotonicMs() - m_runningSince;
        m_stepTimer.stop();
    }
    emit runningChanged();
}

void SceneView::step()
{
    if (!m_running || !sceneMoves(m_key))
        return;
    const qint64 now = monotonicMs();
    const qint64 elapsed = m_elapsedMs + (now - m_runningSince);
    const int every = stepMs(sceneStepsPerLeg(m_key, size()));
    setT(tAt(elapsed, every));
    // The next step, moved onto the shared grid.
    const qint64 due = now + (elapsed / every + 1) * every - elapsed;
    // Rounded up, so the timer is not set for before the step is due. With a grid of 50 and steps
    // of 100, an elapsed 130 at clock time 1010 is due at 1080 and moves to 1100, a wait of 90.
    // The grid counts from the clock's own zero, not from each scene's start, so several scenes
    // step at the same moments.
    const qint64 onGrid = (due + gridMs - 1) / gridMs * gridMs;
    m_stepTimer.start(int(onGrid - now));
}

void SceneView::watchWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    // Let go of the old window first, or its events would go on driving an item that has left it.
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    if (m_window) {
        m_window->installEventFilter(this);
        connect(m_window, &QWindow::visibilityChanged, this, &SceneView::updateRunning);
    }
    updateRunning();
}

bool SceneView::eventFilter(QObject *watched, QEvent *event)
{
    // Exposure changes (minimised, unmapped, covered) come as expose events; the
    // window's flag is already up to date when they are delivered.
    if (watched == m_window && event->type() == QEvent::Expose)
        updateRunning();
    return PaintedImageItem::eventFilter(watched, event);
}

void SceneView::componentComplete()
{
    // The base must run first: until then isComponentComplete() is false and updateRunning would
    // leave the scene stopped.
    PaintedImageItem::componentComplete();
    updateRunning();
}

void SceneView::itemChange(ItemChange change, const ItemChangeData &value)
{
    PaintedImageItem::itemChange(change, value);
    // On leaving a scene the window passed is null, and watchWindow then detaches from the old one
    // without watching another.
    if (change == ItemVisibleHasChanged)
        updateRunning();
    else if (change == ItemSceneChange)
        watchWindow(value.window);
}

void SceneView::paint(QPainter *painter)
{
    const QSizeF logical = size();
    // An empty item never reaches the cache, so the remembered look and its layers survive until
    // it has a size again.
    if (logical.isEmpty())
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    m_cache.paint(*painter, m_key, m_dark, m_t, logical, dpr, m_mirrored);
}
