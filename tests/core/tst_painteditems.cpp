/*
 * Checks the pixels that two painted items leave behind, without a window or a scene: paint() is
 * called directly on an in-memory image and single points are read back. renderItem() is the
 * shared path for whole items, while the lattice's strokes are also tested on their own over
 * black. Expected colours are worked out from the blend or gradient and compared within a
 * tolerance, but repeated renderings must match exactly. An item needs its size before it is
 * rendered, since the image takes its dimensions from it.
 */
#include "core/numberbadgeitem.h"
#include "core/starlattice.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

QImage canvas(int w, int h, QColor fill)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the fill has to come before any painting or
    // reading.
    image.fill(fill);
    return image;
}

// The image is exactly as large as the item, so anything painted past the item's edges is cut off.
QImage renderItem(PaintedImageItem &item, QColor background)
{
    QImage image = canvas(int(item.width()), int(item.height()), background);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

// Brightest red channel in the 3 × 3 pixels around (x, y): hairlines are antialiased
// across neighbouring pixels.
int brightestAround(const QImage &image, int x, int y)
{
    int best = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(x + dx, y + dy);
            // Points on the border have neighbours outside the image: for (10, 0) the row y = -1
            // is skipped, since pixel() needs a valid position.
            if (image.rect().contains(p))
                best = std::max(best, qRed(image.pixel(p)));
        }
    }
    return best;
}

// Each channel, alpha included, may be off by the tolerance, which absorbs rounding in blending
// and antialiasing.
bool near(QRgb actual, QColor expected, int tolerance = 3)
{
    return std::abs(qRed(actual) - expected.red()) <= tolerance
           && std::abs(qGreen(actual) - expected.green()) <= tolerance
           && std::abs(qBlue(actual) - expected.blue()) <= tolerance
           && std::abs(qAlpha(actual) - expected.alpha()) <= tolerance;
}

QByteArray describe(QRgb c)
{
    // fromRgba() keeps the alpha channel, which the plain QColor(QRgb) constructor would drop, so
    // a transparent pixel shows as such in a failure message.
    return QColor::fromRgba(c).name(QColor::HexArgb).toLatin1();
}

const QColor kAccent(0x0B, 0x6B, 0x5A);
const QColor kDone(0xB3, 0x59, 0x00);

} // namespace

class TestPaintedItems : public QObject
{
    Q_OBJECT

private slots:
    void latticeStrokes_data();
    void latticeStrokes();
    void backdropShapeAndGradient();
    void backdropIsDeterministic();
    void badgeRegions_data();
    void badgeRegions();
    void badgeDoneDiffers();
};

void TestPaintedItems::latticeStrokes_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("stroked");

    // Stars are centred every 40 pixels from (0, 0): a 20 × 20 square and the same
    // square turned 45°, whose corners lie 14.1 from the centre.
    QTest::newRow("square edge") << QPoint(30, 40) << true;
    QTest::newRow("square top edge") << QPoint(80, 70) << true;
    QTest::newRow("turned square tip") << QPoint(40, 54) << true;
    QTest::newRow("star at the origin") << QPoint(10, 0) << true;
    // The star is centred at x = 200, one past the last column, so its left edge at 200 - 10 = 190
    // shows only if stars beyond the image are drawn too.
    QTest::newRow("star past the right edge") << QPoint(190, 80) << true;
    QTest::newRow("star past the bottom edge") << QPoint(120, 110) << true;
    QTest::newRow("star centre") << QPoint(40, 40) << false;
    QTest::newRow("between stars") << QPoint(60, 60) << false;
    QTest::newRow("between stars at the edge") << QPoint(100, 20) << false;
}

void TestPaintedItems::latticeStrokes()
{
    QFETCH(QPoint, point);
    QFETCH(bool, stroked);
    QImage image = canvas(200, 120, Qt::black);
    QPainter painter(&image);
    StarLattice::paintLattice(&painter, image.size());
    painter.end();

    const int level = brightestAround(image, point.x(), point.y());
    if (stroked) {
        // White at 7 % over black is about 18; antialiasing spreads it thinner.
        QVERIFY2(level > 0, "no stroke where the lattice should be");
        // The limit also catches strokes laid over each other: a second pass of 7 % white would
        // lift 18 to about 34.
        QVERIFY2(level <= 20, "the lattice is brighter than a faint hairline");
    } else {
        QCOMPARE(level, 0);
    }
}

void TestPaintedItems::backdropShapeAndGradient()
{
    StarLattice item;
    item.setSize(QSizeF(300, 120));
    item.setStartColour(QColor(0xE0, 0x20, 0x20));
    item.setEndColour(QColor(0x20, 0x20, 0xE0));
    const QImage image = renderItem(item, Qt::transparent);

    // Top corners square, bottom corners rounded with radius 30.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 255);
    QCOMPARE(qAlpha(image.pixel(299, 0)), 255);
    // The corner's circle is centred at (30, 90). This pixel lies about 40 from it, beyond the
    // radius of 30, so it must stay transparent.
    QCOMPARE(qAlpha(image.pixel(1, 118)), 0);
    QCOMPARE(qAlpha(image.pixel(298, 118)), 0);
    QCOMPARE(qAlpha(image.pixel(150, 118)), 255);
    QCOMPARE(qAlpha(image.pixel(5, 60)), 255);

    // From the start colour at the top right to the end colour at the bottom left.
    const QRgb topRight = image.pixel(298, 1);
    // This point is about 91 % along the gradient, which gives red 224 - 174 = 50 and blue 32 +
    // 174 = 206. The bounds below leave room for a faint white hairline crossing it.
    const QRgb bottomLeft = image.pixel(30, 115);
    QVERIFY2(qRed(topRight) > 200 && qBlue(topRight) < 60, describe(topRight));
    QVERIFY2(qBlue(bottomLeft) > 180 && qRed(bottomLeft) < 80, describe(bottomLeft));
    // Lines across the diagonal keep one colour: the top-left corner lies 86 % of the
    // way along it (its projection on the 300 × 120 diagonal).
    const QRgb topLeft = image.pixel(1, 1);
    QVERIFY2(near(topLeft, QColor(0xE0 - qRound(0xC0 * 0.86), 0x20, 0x20 + qRound(0xC0 * 0.86)), 6),
             describe(topLeft));
}

void TestPaintedItems::backdropIsDeterministic()
{
    StarLattice first;
    first.setSize(QSizeF(420, 160));
    first.setStartColour(QColor(0x0B6B5A));
    first.setEndColour(QColor(0x08493D));
    StarLattice second;
    second.setSize(first.size());
    second.setStartColour(first.startColour());
    second.setEndColour(first.endColour());
    const QImage a = renderItem(first, Qt::transparent);
    // A second item with equal settings must match, and so must the first one painted again, which
    // would expose state carried from one paint to the next.
    QCOMPARE(renderItem(second, Qt::transparent), a);
    QCOMPARE(renderItem(first, Qt::transparent), a);

    // The lattice is drawn over the gradient: a plain gradient box differs from it.
    QImage plain = canvas(420, 160, Qt::transparent);
    QPainter painter(&plain);
    QLinearGradient gradient(QPointF(420, 0), QPointF(0, 160));
    gradient.setColorAt(0, first.startColour());
    gradient.setColorAt(1, first.endColour());
    // Only the top 100 rows are filled and compared, so the rounded bottom corners cannot be what
    // makes the two images differ.
    painter.fillRect(QRectF(0, 0, 420, 100), gradient);
    painter.end();
    QVERIFY(plain.copy(0, 0, 420, 100) != a.copy(0, 0, 420, 100));
}

void TestPaintedItems::badgeRegions_data()
{
    QTest::addColumn<bool>("done");
    QTest::addColumn<QPointF>("point"); // offset from the centre, in units of the size
    QTest::addColumn<QColor>("expected");

    const QColor white(Qt::white);
    // Accent at 10 % over white.
    const QColor tint(255 - qRound((255 - 0x0B) * 0.1), 255 - qRound((255 - 0x6B) * 0.1),
                      255 - qRound((255 - 0x5A) * 0.1));
    // Scales a distance along the diagonal to its x and y parts: 0.42 × 0.707 ≈ 0.297 each way is
    // again 0.42 from the centre.
    const double d = std::sqrt(0.5);
    for (bool done : {false, true}) {
        const QColor inside = done ? kDone : tint;
        const char *state = done ? "done" : "open";
        QTest::addRow("%s centre", state) << done << QPointF(0, 0) << inside;
        QTest::addRow("%s upright tip", state) << done << QPointF(0.42, 0) << inside;
        QTest::addRow("%s diagonal tip", state) << done << QPointF(0.42 * d, 0.42 * d) << inside;
        // At 22.5° the point is midway between two tips. With tips at 0.46 the notch there lies
        // about 0.35 from the centre, so 0.42 is already outside the star.
        QTest::addRow("%s between tips", state)
            << done << QPointF(0.42 * std::cos(M_PI / 8), -0.42 * std::sin(M_PI / 8)) << white;
        QTest::addRow("%s beyond a tip", state) << done << QPointF(0.49, 0) << white;
        QTest::addRow("%s corner", state) << done << QPointF(-0.48, -0.48) << white;
    }
}

void TestPaintedItems::badgeRegions()
{
    QFETCH(bool, done);
    QFETCH(QPointF, point);
    QFETCH(QColor, expected);
    NumberBadgeItem badge;
    badge.setSize(QSizeF(100, 100));
    badge.setAccentColour(kAccent);
    badge.setDoneColour(kDone);
    badge.setDone(done);
    const QImage image = renderItem(badge, Qt::white);
    // With a badge of 100 × 100 an offset of 0.42 becomes pixel 92 and -0.48 becomes pixel 2.
    const QPoint p = (QPointF(50, 50) + point * 100).toPoint();
    const QRgb actual = image.pixel(p);
    QVERIFY2(near(actual, expected), describe(actual) + " at " + QByteArray::number(p.x()) + ","
                                         + QByteArray::number(p.y()));
}

void TestPaintedItems::badgeDoneDiffers()
{
    NumberBadgeItem badge;
    badge.setSize(QSizeF(40, 40));
    badge.setAccentColour(kAccent);
    badge.setDoneColour(kDone);
    const QImage open = renderItem(badge, Qt::white);
    // Painting twice in the same state must give the same image, so the difference checked below
    // can only come from setDone().
    QCOMPARE(renderItem(badge, Qt::white), open);
    badge.setDone(true);
    const QImage done = renderItem(badge, Qt::white);
    QVERIFY(done != open);
    // The open star's outline is the accent at 55 %: darker than its 10 % fill.
    const QRgb edge = open.pixel(20, 2); // top tip of the upright square at 0.46 × 40 ≈ 18.4
    // Over white, the accent's green of 107 gives about 174 at 55 % and 240 at 10 %, so the
    // outline is clearly the darker.
    QVERIFY2(qGreen(edge) < qGreen(open.pixel(20, 20)), describe(edge));
}

QTEST_MAIN(TestPaintedItems)
#include "tst_painteditems.moc"
