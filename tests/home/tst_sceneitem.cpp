/*
 * Checks the scene picture in two ways: pixel by pixel against a direct paintScene() call, and
 * through the counters, signals and properties of SceneLayerCache and SceneView. The picture tests
 * render one look through the cache or a real window, paint the same look straight into an image,
 * and allow a small rounding difference per channel. The motion tests switch conditions on a view
 * and watch whether it runs and where t stands. Each test builds its own cache, view or window, so
 * only the renderer chosen in initTestCase() is shared, and it must be set before a window exists.
 */
#include "home/sceneitem.h"
#include "home/scenepainter.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

QImage paintDirectly(const QString &key, bool dark, double t, QSizeF size, qreal dpr, bool mirrored,
                     const QColor &background = Qt::transparent)
{
    // The image is sized in device pixels, while its pixel ratio lets the painter keep working in
    // logical units. A fractional size rounds: 414 x 135 at 1.5 gives 621 x 203. paintThrough()
    // rounds in the same way, so the two pictures can be compared.
    QImage image((size * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(background);
    QPainter p(&image);
    paintScene(p, key, dark, t, size, mirrored);
    return image;
}

// What an item's picture would show after the cache painted into it.
QImage paintThrough(SceneLayerCache &cache, const QString &key, bool dark, double t, QSizeF size, qreal dpr,
                    bool mirrored)
{
    QImage image((size * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    cache.paint(p, key, dark, t, size, dpr, mirrored);
    return image;
}

// Largest difference in any channel, alpha included, over all pixels. Pictures of different sizes
// give 256, one more than two channels can differ by, so no tolerance lets them pass.
int maxDifference(const QImage &a, const QImage &b)
{
    // A window grab may come in another format, so both sides are brought to one before their
    // channels are compared.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (x.size() != y.size())
        return 256;
    int worst = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

} // namespace

// Qt Test calls the private slots in order of declaration; a slot ending in _data fills the rows
// for the test of the same name.
class TestSceneItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layeredPictureMatchesTheWholePainting_data();
    void layeredPictureMatchesTheWholePainting();
    void cacheRepaintsOnlyWhatShows();
    void runsOnlyWhenAnimatedAndMotionAllowed_data();
    void runsOnlyWhenAnimatedAndMotionAllowed();
    void tRunsThereAndBackInFourteenSecondsEach_data();
    void tRunsThereAndBackInFourteenSecondsEach();
    void stepsFollowHowFarTheSceneMoves_data();
    void stepsFollowHowFarTheSceneMoves();
    void stopsWhileItsWindowIsNotExposed();
    void tAdvancesWhileRunningAndStandsStillWhenReduced();
    void lightTextFollowsKeyAndTheme();
    void itemInAWindowShowsThePainting();
};

// Runs once ahead of all the tests, because Qt Quick accepts a graphics API only before the first
// window is created.
void TestSceneItem::initTestCase()
{
    // The offscreen platform has no GPU: Qt Quick's software renderer draws the window.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void TestSceneItem::layeredPictureMatchesTheWholePainting_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<qreal>("dpr");
    for (const QString &key : sceneKeys()) {
        // Still scenes have no moving element to layer; the single "still scene" row below stands
        // in for them, at a fractional pixel ratio.
        if (!sceneMoves(key))
            continue;
        QTest::addRow("%s", qPrintable(key)) << key << false << false << qreal(1);
        QTest::addRow("%s dark mirrored", qPrintable(key)) << key << true << true << qreal(1);
    }
    QTest::newRow("morning at 2x") << QStringLiteral("morning") << false << true << qreal(2);
    QTest::newRow("still scene") << QStringLiteral("kaaba") << true << false << qreal(1.5);
}

void TestSceneItem::layeredPictureMatchesTheWholePainting()
{
    QFETCH(QString, key);
    QFETCH(bool, dark);
    QFETCH(bool, mirrored);
    QFETCH(qreal, dpr);
    const QSizeF size(414, 135);
    SceneLayerCache cache;
    // One cache serves all three values of t, so a moving scene takes each path in turn: painted
    // whole at 0, layers built at 0.37, layers reused at 1.
    for (double t : {0.0, 0.37, 1.0}) {
        const QImage layered = paintThrough(cache, key, dark, t, size, dpr, mirrored);
        // Keeping the upper layers in an image of their own rounds a little differently.
        const int diff = maxDifference(layered, paintDirectly(key, dark, t, size, dpr, mirrored));
        QVERIFY2(diff <= 3, qPrintable(QStringLiteral("t %1: %2").arg(t).arg(diff)));
    }
}

// Follows two counters through a fixed series of paints: renderCount() goes up with every paint
// here, fullRenderCount() only when more than the moving element is painted. The expected numbers
// add up from call to call, so a paint added or removed shifts all those after it.
void TestSceneItem::cacheRepaintsOnlyWhatShows()
{
    SceneLayerCache cache;
    const QSizeF size(400, 135);
    // The first picture of a look is painted whole and keeps no layers: a tile that
    // never moves (or a first frame) holds no more than its own picture.
    paintThrough(cache, "night", false, 0.2, size, 1, false);
    QCOMPARE(cache.renderCount(), 1);
    QCOMPARE(cache.fullRenderCount(), 1);
    QVERIFY(!cache.holdsLayers());

    // The next one builds the layers; from then on a new t repaints only the moving
    // element over them.
    paintThrough(cache, "night", false, 0.25, size, 1, false);
    // Building the layers counts as a full render too, so a moving look costs two before the cheap
    // repaints begin.
    QCOMPARE(cache.fullRenderCount(), 2);
    QVERIFY(cache.holdsLayers());
    paintThrough(cache, "night", false, 0.3, size, 1, false);
    paintThrough(cache, "night", false, 0.35, size, 1, false);
    QCOMPARE(cache.renderCount(), 4);
    QCOMPARE(cache.fullRenderCount(), 2);

    // Anything else that shows is a new look: painted whole, the old layers dropped.
    paintThrough(cache, "night", true, 0.35, size, 1, false);
    QVERIFY(!cache.holdsLayers());
    paintThrough(cache, "night", true, 0.35, size, 1, true);
    paintThrough(cache, "night", true, 0.35, QSizeF(400, 160), 1, true);
    paintThrough(cache, "night", true, 0.35, QSizeF(400, 160), 2, true);
    QCOMPARE(cache.renderCount(), 8);
    // Theme, mirroring, size and pixel ratio changed one at a time: four new looks, four full
    // renders on top of the earlier two.
    QCOMPARE(cache.fullRenderCount(), 6);
    QVERIFY(!cache.holdsLayers());

    // A still scene keeps no layers, however often it is painted.
    paintThrough(cache, "prayer", true, 0.3, QSizeF(400, 160), 2, true);
    paintThrough(cache, "prayer", true, 0.35, QSizeF(400, 160), 2, true);
    QCOMPARE(cache.fullRenderCount(), 8);
    QVERIFY(!cache.holdsLayers());
    // And a moving one after it starts its look afresh.
    paintThrough(cache, "night", true, 0.4, QSizeF(400, 160), 2, true);
    // This is the look "night" had just before "prayer", yet it starts over: one whole painting
    // (9), one that builds layers (10), then only the moving element. A look is not remembered
    // once another has replaced it.
    QCOMPARE(cache.fullRenderCount(), 9);
    paintThrough(cache, "night", true, 0.45, QSizeF(400, 160), 2, true);
    paintThrough(cache, "night", true, 0.5, QSizeF(400, 160), 2, true);
    QCOMPARE(cache.fullRenderCount(), 10);
    QVERIFY(cache.holdsLayers());
}

// One row meets every condition; each of the others breaks exactly one.
void TestSceneItem::runsOnlyWhenAnimatedAndMotionAllowed_data()
{
    QTest::addColumn<bool>("animated");
    QTest::addColumn<bool>("reduceMotion");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("running");
    QTest::newRow("tile") << true << false << true << true;
    QTest::newRow("reduced motion") << true << true << true << false;
    QTest::newRow("not animated") << false << false << true << false;
    QTest::newRow("hidden") << true << false << false << false;
}

void TestSceneItem::runsOnlyWhenAnimatedAndMotionAllowed()
{
    QFETCH(bool, animated);
    QFETCH(bool, reduceMotion);
    QFETCH(bool, visible);
    QFETCH(bool, running);
    SceneView view;
    QSignalSpy runningSpy(&view, &SceneView::runningChanged);
    view.setSceneKey("morning");
    view.setVisible(visible);
    view.setReduceMotion(reduceMotion);
    // Set last, when the other conditions already stand, so a row that must not run shows no brief
    // start and stop: its signal count is 0, not 2.
    view.setAnimated(animated);
    QCOMPARE(view.running(), running);
    QCOMPARE(runningSpy.count(), running ? 1 : 0);

    // Every condition can be lifted later, and restored.
    view.setVisible(true);
    view.setReduceMotion(false);
    view.setAnimated(true);
    QVERIFY(view.running());
    view.setReduceMotion(true);
    QVERIFY(!view.running());
}

// A round lasts 28000 ms, out and back. At 27000 ms, 1000 ms of the way back remain, so t is 1/14;
// 35000 ms is 7000 ms into the second round, so t is 0.5.
void TestSceneItem::tRunsThereAndBackInFourteenSecondsEach_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("stepMs");
    QTest::addColumn<qreal>("t");
    QTest::newRow("start") << 0 << 42 << 0.0;
    QTest::newRow("halfway out") << 7000 << 100 << 0.5;
    QTest::newRow("turning point") << 14000 << 100 << 1.0;
    QTest::newRow("halfway back") << 21000 << 100 << 0.5;
    QTest::newRow("almost home") << 27000 << 100 << 1.0 / 14;
    QTest::newRow("next round") << 28000 + 7000 << 100 << 0.5;
    // Between steps t stays at the last step reached.
    QTest::newRow("inside a step") << 7099 << 100 << 0.5;
    // 6999 ms falls back to the last full step of 1000 ms, so t is 6000 / 14000.
    QTest::newRow("just before a step") << 6999 << 1000 << 6.0 / 14;
}

void TestSceneItem::tRunsThereAndBackInFourteenSecondsEach()
{
    QFETCH(int, ms);
    QFETCH(int, stepMs);
    QFETCH(qreal, t);
    QCOMPARE(SceneView::tAt(ms, stepMs), t);
}

void TestSceneItem::stepsFollowHowFarTheSceneMoves_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("stepMs");
    // A cloud drifting 4 % of a 400 px tile moves 16 px a leg: 32 half-pixel steps,
    // one every 14000 / 32 = 437.5 ms, which the 42 ms grid makes 420.
    QTest::newRow("cloud on a tile") << "morning" << QSizeF(400, 150) << 32 << 420;
    // 4 % of 860 px is 34.4 px, or 68.8 half-pixel steps, counted as 69. 14000 / 69 is about 203
    // ms, and the nearest multiple of 42 is 210.
    QTest::newRow("cloud on a header") << "morning" << QSizeF(860, 220) << 69 << 210;
    QTest::newRow("rain falls 30 % of the height") << "rain" << QSizeF(400, 150) << 90 << 168;
    QTest::newRow("stars twinkle by opacity, whatever the size") << "stars" << QSizeF(40, 20) << 100 << 126;
    // The cloud moves only 0.08 px, but a moving scene keeps at least one step. The whole leg of
    // 14000 ms then lands on 333 x 42 = 13986.
    QTest::newRow("tiny tile still moves") << "home" << QSizeF(2, 2) << 1 << 13986;
    // No steps at all must not end in a division by zero; the interval is the same as for a single
    // step.
    QTest::newRow("still scene") << "prayer" << QSizeF(400, 150) << 0 << 13986;
}

void TestSceneItem::stepsFollowHowFarTheSceneMoves()
{
    QFETCH(QString, key);
    QFETCH(QSizeF, size);
    QFETCH(int, steps);
    QFETCH(int, stepMs);
    QCOMPARE(sceneStepsPerLeg(key, size), steps);
    QCOMPARE(SceneView::stepMs(steps), stepMs);
    QCOMPARE(SceneView::stepMs(steps) % SceneView::gridMs, 0);
}

void TestSceneItem::stopsWhileItsWindowIsNotExposed()
{
    QQuickWindow window;
    window.resize(200, 100);
    // Declared after the window so that it is destroyed first; a parent item must not outlive its
    // hold on an object that lives on the stack.
    SceneView view(window.contentItem());
    view.setSize(QSizeF(200, 100));
    view.setSceneKey("stars");
    view.setAnimated(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(view.running());

    // Hidden or unmapped (as a minimised window is on X11): nothing can be seen.
    window.hide();
    QTRY_VERIFY(!view.running());
    const qreal frozen = view.t();
    // Stars step every 126 ms, so a clock still running would have moved t at least twice in this
    // time.
    QTest::qWait(300);
    QCOMPARE(view.t(), frozen);

    window.show();
    QTRY_VERIFY(view.running());
}

void TestSceneItem::tAdvancesWhileRunningAndStandsStillWhenReduced()
{
    SceneView view;
    view.setSceneKey("stars");
    QSignalSpy tSpy(&view, &SceneView::tChanged);
    view.setAnimated(true);
    // One step of 126 ms already brings t to 0.009. Stars suit this view because their steps do
    // not depend on a size, and it has been given none.
    QTRY_VERIFY(view.t() > 0.005);

    view.setReduceMotion(true);
    const qreal frozen = view.t();
    // Counted after motion was reduced, so a change made by the switch itself is not held against
    // the wait that follows.
    const int changes = tSpy.count();
    QTest::qWait(300);
    QCOMPARE(view.t(), frozen);
    QCOMPARE(tSpy.count(), changes);

    // Motion allowed again: it carries on from where it stood.
    view.setReduceMotion(false);
    QTRY_VERIFY(view.t() > frozen);
    // 0.1 of a leg is 1.4 s, which leaves room for late polling but not for a jump ahead.
    QVERIFY(view.t() < frozen + 0.1);
}

void TestSceneItem::lightTextFollowsKeyAndTheme()
{
    SceneView view;
    QSignalSpy spy(&view, &SceneView::lightTextChanged);
    view.setSceneKey("morning");
    QVERIFY(!view.lightText());
    view.setSceneKey("night");
    QVERIFY(view.lightText());
    view.setDark(true);
    // The dark theme is set before this key: "kaaba" takes dark text in the light theme, so the
    // other order would flip lightText off and on again and send two more signals.
    view.setSceneKey("kaaba");
    QVERIFY(view.lightText());
    QCOMPARE(spy.count(), 1);
    view.setDark(false);
    QVERIFY(!view.lightText());
    QCOMPARE(spy.count(), 2);
}

void TestSceneItem::itemInAWindowShowsThePainting()
{
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(420, 140);
    SceneView view(window.contentItem());
    view.setSize(QSizeF(420, 140));
    view.setSceneKey("aqsa");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const qreal dpr = window.effectiveDevicePixelRatio();
    QImage shown = window.grabWindow();
    // The view was never animated, so t is 0. The direct painting gets the window's white as
    // background, since the scene leaves its rounded corners transparent.
    QVERIFY(maxDifference(shown, paintDirectly("aqsa", false, 0, QSizeF(420, 140), dpr, false, Qt::white)) <= 3);
    // Kept as a baseline, since showing and grabbing the window may paint the scene more than
    // once.
    const int renders = view.renderCount();
    QVERIFY(renders >= 1);

    // Nothing that shows changed: the window may redraw, the scene is not painted again.
    view.setSceneKey("aqsa");
    view.setReduceMotion(true);
    window.grabWindow();
    QCOMPARE(view.renderCount(), renders);

    view.setDark(true);
    view.setMirrored(true);
    shown = window.grabWindow();
    // Two properties changed but only one painting: setters do not paint at once, the next frame
    // takes in both changes.
    QCOMPARE(view.renderCount(), renders + 1);
    QVERIFY(maxDifference(shown, paintDirectly("aqsa", true, 0, QSizeF(420, 140), dpr, true, Qt::white)) <= 3);
}

QTEST_MAIN(TestSceneItem)
#include "tst_sceneitem.moc"
