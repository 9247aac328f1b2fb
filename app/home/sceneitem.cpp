#include "home/sceneitem.h"

#include "home/scenepainter.h"

#include <QPainter>
#include <QQuickWindow>
#include <QVariantAnimation>

#include <cmath>

QImage SceneImageCache::blankImage() const
{
    const QSize pixels(qMax(1, qCeil(m_size.width() * m_dpr)), qMax(1, qCeil(m_size.height() * m_dpr)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_dpr);
    image.fill(Qt::transparent);
    return image;
}

const QImage &SceneImageCache::image(const QString &key, bool dark, double t, QSizeF size, qreal dpr,
                                     bool mirrored)
{
    const bool moves = sceneMoves(key);
    // A still scene looks the same for every t: keep one picture for all of them.
    if (!moves)
        t = 0;
    const bool sameLayers = m_valid && key == m_key && dark == m_dark && mirrored == m_mirrored
        && size == m_size && dpr == m_dpr;
    if (sameLayers && t == m_t)
        return m_image;

    m_key = key;
    m_dark = dark;
    m_mirrored = mirrored;
    m_size = size;
    m_dpr = dpr;
    m_t = t;
    m_valid = true;
    ++m_renders;

    if (!moves) {
        m_below = m_above = QImage();
        m_image = blankImage();
        QPainter p(&m_image);
        paintScene(p, key, dark, t, size, mirrored);
        ++m_fullRenders;
        return m_image;
    }

    if (!sameLayers || m_below.isNull()) {
        m_below = blankImage();
        QPainter below(&m_below);
        paintSceneLayer(below, key, dark, t, size, mirrored, SceneLayer::Below);
        below.end();
        m_above = blankImage();
        QPainter above(&m_above);
        paintSceneLayer(above, key, dark, t, size, mirrored, SceneLayer::Above);
        ++m_fullRenders;
    }
    m_image = m_below.copy();
    QPainter p(&m_image);
    paintSceneLayer(p, key, dark, t, size, mirrored, SceneLayer::Moving);
    p.drawImage(QPointF(0, 0), m_above);
    return m_image;
}

SceneView::SceneView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_animation(new QVariantAnimation(this))
{
    m_animation->setStartValue(0.0);
    m_animation->setKeyValueAt(0.5, 1.0);
    m_animation->setEndValue(0.0);
    m_animation->setDuration(2 * legMs);
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        setT(std::round(value.toDouble() * stepsPerLeg) / stepsPerLeg);
    });
}

void SceneView::setSceneKey(const QString &key)
{
    if (key == m_key)
        return;
    const bool light = lightText();
    m_key = key;
    emit sceneKeyChanged();
    if (light != lightText())
        emit lightTextChanged();
    update();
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

void SceneView::updateRunning()
{
    // Hidden tiles (a page pushed over the home screen) need not move.
    const bool run = isComponentComplete() && m_animated && !m_reduceMotion && isVisible();
    if (run == m_running)
        return;
    m_running = run;
    if (run) {
        if (m_animation->state() == QAbstractAnimation::Paused)
            m_animation->resume();
        else
            m_animation->start();
    } else {
        m_animation->pause();
    }
    emit runningChanged();
}

void SceneView::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    updateRunning();
}

void SceneView::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged)
        updateRunning();
}

void SceneView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void SceneView::paint(QPainter *painter)
{
    const QSizeF logical = size();
    if (logical.isEmpty())
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QImage &picture = m_cache.image(m_key, m_dark, m_t, logical, dpr, m_mirrored);
    painter->drawImage(QRectF(QPointF(0, 0), logical), picture);
}
