#include "core/paintedimageitem.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// Fills itself with one colour, counts its paints and notes the thread of the last.
class Swatch : public PaintedImageItem
{
public:
    explicit Swatch(bool onWorker)
        : m_onWorker(onWorker)
    {
    }
    QColor colour = Qt::red;
    std::atomic<int> painted = 0;
    std::atomic<QThread *> paintedOn = nullptr;

    std::function<void()> onPaint;

    void paint(QPainter *painter) override
    {
        ++painted;
        paintedOn = QThread::currentThread();
        if (onPaint)
            onPaint();
        painter->fillRect(QRectF(0, 0, width(), height()), colour);
    }

protected:
    bool paintsOnWorker() const override { return m_onWorker; }

private:
    const bool m_onWorker;
};

} // namespace

class TestPaintedImageItem : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickWindow> m_window;
    Swatch *m_swatch = nullptr;

    QImage frame() { return m_window->grabWindow(); }

private slots:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // Every case, painted by the window's thread and painted ahead on a worker.
    void initTestCase_data()
    {
        QTest::addColumn<bool>("onWorker");
        QTest::newRow("in the frame") << false;
        QTest::newRow("on a worker") << true;
    }

    void init()
    {
        QFETCH_GLOBAL(bool, onWorker);
        m_window = std::make_unique<QQuickWindow>();
        m_window->setColor(Qt::white);
        m_window->resize(200, 100);
        // Entering the scene after construction, as items made by QML do.
        m_swatch = new Swatch(onWorker);
        m_swatch->setParentItem(m_window->contentItem());
        m_swatch->setPosition({20, 10});
        m_swatch->setSize({80, 40});
        m_window->show();
    }

    void cleanup() { m_window.reset(); }

    void showsItsPictureInItsPlace()
    {
        const QImage shot = frame();
        QCOMPARE(shot.pixelColor(20, 10), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(99, 49), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(19, 10), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(100, 49), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(99, 50), QColor(Qt::white));
    }

    // The frame paints the picture itself unless the item may be painted on a worker.
    void paintsOnTheThreadItMay()
    {
        QFETCH_GLOBAL(bool, onWorker);
        frame();
        QVERIFY(m_swatch->paintedOn != nullptr);
        QCOMPARE(m_swatch->paintedOn != QThread::currentThread(), onWorker);
        m_swatch->colour = Qt::green;
        m_swatch->update();
        QCOMPARE(frame().pixelColor(50, 30), QColor(Qt::green));
        QCOMPARE(m_swatch->paintedOn != QThread::currentThread(), onWorker);
        QCOMPARE(m_swatch->painted, 2);
    }

    // The window's thread waits for the picture within the frame, so painting must not
    // queue behind work that holds the shared pool (a slow file write, a read).
    void paintsWhileTheSharedPoolIsBusy()
    {
        QThreadPool *shared = QThreadPool::globalInstance();
        const int threads = shared->maxThreadCount();
        QSemaphore hold;
        for (int i = 0; i < threads; ++i)
            shared->start([&hold] { hold.acquire(); });
        // Should painting wait for the pool, this lets it go after two seconds rather
        // than never, and the check below fails.
        std::atomic<bool> letGo = false;
        QSemaphore frameDone;
        std::thread watchdog([&] {
            if (!frameDone.tryAcquire(1, 2000)) {
                letGo = true;
                hold.release(threads);
            }
        });
        std::atomic<bool> paintedWhileHeld = false;
        m_swatch->onPaint = [&] { paintedWhileHeld = !letGo; };
        frame();
        frameDone.release();
        watchdog.join();
        if (!letGo)
            hold.release(threads);
        shared->waitForDone();
        QVERIFY(paintedWhileHeld);
    }

    // A frame reuses the picture; update() and a new size paint a new one.
    void repaintsOnlyWhenStale()
    {
        frame();
        frame();
        QCOMPARE(m_swatch->painted, 1);

        m_swatch->colour = Qt::blue;
        frame();
        QCOMPARE(m_swatch->painted, 1); // nothing said the picture changed

        m_swatch->update();
        QCOMPARE(frame().pixelColor(50, 30), QColor(Qt::blue));
        QCOMPARE(m_swatch->painted, 2);
        QCOMPARE(m_swatch->paintCount(), 2);

        m_swatch->setWidth(150);
        const QImage wider = frame();
        QCOMPARE(m_swatch->painted, 3);
        QCOMPARE(wider.pixelColor(169, 49), QColor(Qt::blue));
        QCOMPARE(wider.pixelColor(170, 49), QColor(Qt::white));

        m_swatch->setX(0); // moving is not repainting
        QCOMPARE(frame().pixelColor(0, 10), QColor(Qt::blue));
        QCOMPARE(m_swatch->painted, 3);
    }

    // With no area there is nothing to paint and nothing on screen; it comes back when
    // it has a size again.
    void emptyItemDrawsNothing()
    {
        m_swatch->setSize({0, 40});
        QCOMPARE(frame().pixelColor(20, 10), QColor(Qt::white));
        QCOMPARE(m_swatch->painted, 0);
        m_swatch->setSize({80, 40});
        QCOMPARE(frame().pixelColor(20, 10), QColor(Qt::red));
        QCOMPARE(m_swatch->painted, 1);
    }
};

QTEST_MAIN(TestPaintedImageItem)
#include "tst_paintedimageitem.moc"
