#include "reading/counterdialitem.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QtMath>

// The counter's disc painted into an image: the fill, the ring's sweep clockwise from
// twelve o'clock as far as the value says, and the shadow falling below the disc.
class TestCounterDial : public QObject
{
    Q_OBJECT

private slots:
    void ringSweep_data();
    void ringSweep();
    void shadowFallsBelow();
};

namespace {

const QColor fill(0x10, 0x60, 0x50);
const QColor ring(Qt::white);
constexpr qreal side = CounterDialItem::discDiameter + 2 * CounterDialItem::margin;

QImage paint(qreal value)
{
    QImage image(static_cast<int>(side), static_cast<int>(side), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    CounterDialItem::paintDial(&p, image.size(), fill, ring, value);
    return image;
}

// The pixel on the ring's centre line at a clock angle (0 = twelve, clockwise).
QColor ringPixel(const QImage &image, qreal degrees)
{
    const qreal r = (CounterDialItem::ringDiameter - CounterDialItem::ringWidth) / 2;
    const qreal a = qDegreesToRadians(degrees);
    const QPointF c(side / 2, side / 2);
    return image.pixelColor(QPointF(c.x() + r * std::sin(a), c.y() - r * std::cos(a)).toPoint());
}

bool isRing(const QColor &c)
{
    return c.red() > 235 && c.green() > 235 && c.blue() > 235;
}

} // namespace

void TestCounterDial::ringSweep_data()
{
    QTest::addColumn<qreal>("value");
    QTest::addColumn<QList<qreal>>("lit");   // clock angles on the ring
    QTest::addColumn<QList<qreal>>("unlit");

    QTest::newRow("empty") << 0.0 << QList<qreal>{} << QList<qreal>{10, 90, 180, 350};
    QTest::newRow("a quarter") << 0.25 << QList<qreal>{10, 80} << QList<qreal>{100, 180, 270, 350};
    QTest::newRow("two thirds") << 2.0 / 3.0 << QList<qreal>{10, 120, 230} << QList<qreal>{250, 330};
    QTest::newRow("full") << 1.0 << QList<qreal>{10, 120, 230, 350} << QList<qreal>{};
    QTest::newRow("above one is full") << 1.7 << QList<qreal>{10, 180, 350} << QList<qreal>{};
}

void TestCounterDial::ringSweep()
{
    QFETCH(qreal, value);
    QFETCH(QList<qreal>, lit);
    QFETCH(QList<qreal>, unlit);
    const QImage image = paint(value);
    for (qreal angle : lit)
        QVERIFY2(isRing(ringPixel(image, angle)), qPrintable(QString("%1° should be lit").arg(angle)));
    for (qreal angle : unlit) {
        const QColor c = ringPixel(image, angle);
        // The track: the fill lightened by white at 20 %, never the ring's full white.
        QVERIFY2(!isRing(c) && c.green() > fill.green(), qPrintable(QString("%1° should be track").arg(angle)));
    }
    // Inside the ring: the plain fill.
    const QColor centre = image.pixelColor(int(side / 2), int(side / 2));
    QCOMPARE(centre.rgb(), fill.rgb());
}

void TestCounterDial::shadowFallsBelow()
{
    const QImage image = paint(0);
    const int gap = 6; // just outside the disc's edge
    const int c = int(side / 2);
    const int edge = int(CounterDialItem::discDiameter / 2) + gap;
    const int below = qAlpha(image.pixel(c, c + edge));
    const int above = qAlpha(image.pixel(c, c - edge));
    QVERIFY(below > 0);
    QVERIFY(below > above);
}

QTEST_GUILESS_MAIN(TestCounterDial)
#include "tst_counterdial.moc"
