#include "core/paintedimageitem.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

namespace {

// Fills itself with one colour and counts its paints.
class Swatch : public PaintedImageItem
{
public:
    using PaintedImageItem::PaintedImageItem;
    QColor colour = Qt::red;
    int painted = 0;

    void paint(QPainter *painter) override
    {
        ++painted;
        painter->fillRect(QRectF(0, 0, width(), height()), colour);
    }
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

    void init()
    {
        m_window = std::make_unique<QQuickWindow>();
        m_window->setColor(Qt::white);
        m_window->resize(200, 100);
        m_swatch = new Swatch(m_window->contentItem());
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
