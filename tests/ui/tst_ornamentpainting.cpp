#include "library/nametilebackground.h"
#include "ui/ornamentrule.h"
#include "tasbeeh/tasbeehdial.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QtMath>

#include <cmath>

namespace {

QImage transparentCanvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Strongest alpha in the 3 × 3 pixels around p: thin strokes spread over neighbours.
int strongestAlpha(const QImage &image, QPointF p)
{
    int best = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q(qRound(p.x()) + dx, qRound(p.y()) + dy);
            if (image.rect().contains(q))
                best = std::max(best, qAlpha(image.pixel(q)));
        }
    return best;
}

// The point at `degrees` clockwise from the top, `radius` from `centre`.
QPointF clockwiseFromTop(QPointF centre, qreal radius, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

const QColor kOrnament(0xB0, 0x80, 0x30);
const QColor kAccent(0x0B, 0x6B, 0x5A);

QImage dial(qreal progress, bool dark = false)
{
    QImage image = transparentCanvas(200, 200);
    QPainter painter(&image);
    TasbeehDial::paintDial(&painter, image.size(), progress, kAccent, kOrnament, dark);
    return image;
}

} // namespace

class TestOrnamentPainting : public QObject
{
    Q_OBJECT

private slots:
    void dialArc_data();
    void dialArc();
    void dialFigure_data();
    void dialFigure();
    void dialGlowIsStrongerInDark();
    void dialUsesTheShorterSide();
    void ruleShape_data();
    void ruleShape();
    void tileRegions_data();
    void tileRegions();
    void tileShadowFollowsDarkness();
    void blurKeepsUniformAreasAndSpreadsEvenly();
};

void TestOrnamentPainting::dialArc_data()
{
    QTest::addColumn<qreal>("progress");
    QTest::addColumn<qreal>("degrees");
    QTest::addColumn<bool>("onArc");

    QTest::newRow("nothing counted") << 0.0 << 10.0 << false;
    QTest::newRow("quarter, just past the top") << 0.25 << 10.0 << true;
    QTest::newRow("quarter, towards the right") << 0.25 << 80.0 << true;
    QTest::newRow("quarter ends at the right") << 0.25 << 110.0 << false;
    QTest::newRow("quarter never runs anticlockwise") << 0.25 << 300.0 << false;
    QTest::newRow("half reaches the bottom") << 0.5 << 170.0 << true;
    QTest::newRow("half stops at the bottom") << 0.5 << 200.0 << false;
    QTest::newRow("full circle") << 1.0 << 350.0 << true;
    QTest::newRow("past full is a full circle") << 1.7 << 270.0 << true;
    QTest::newRow("negative draws nothing") << -0.5 << 10.0 << false;
}

void TestOrnamentPainting::dialArc()
{
    QFETCH(qreal, progress);
    QFETCH(qreal, degrees);
    QFETCH(bool, onArc);

    const QImage image = dial(progress);
    const QPointF centre(100, 100);
    const int alpha = strongestAlpha(image, clockwiseFromTop(centre, 0.96 * 100, degrees));
    // The arc is ornament at 90 %; the bare outer ring only 14 %.
    if (onArc)
        QVERIFY2(alpha > 180, qPrintable(QString::number(alpha)));
    else
        QVERIFY2(alpha < 80, qPrintable(QString::number(alpha)));
}

void TestOrnamentPainting::dialFigure_data()
{
    QTest::addColumn<qreal>("radius");  // in units of r
    QTest::addColumn<qreal>("degrees"); // clockwise from the top
    QTest::addColumn<int>("minAlpha");
    QTest::addColumn<int>("maxAlpha");

    // Star tips lie every 45° on 0.8 r; its outline is ornament at 55 %.
    QTest::newRow("star tip at the top") << 0.8 << 0.0 << 110 << 255;
    QTest::newRow("star tip at a diagonal") << 0.8 << 45.0 << 110 << 255;
    // Between two tips the outline bends inwards: 0.8 r there is outside the star,
    // where only the glow remains.
    QTest::newRow("between two tips") << 0.8 << 22.5 << 0 << 40;
    // A 0.7-pixel pen at 28 %: antialiasing spreads it, so the peak stays modest.
    QTest::newRow("inner ring") << 0.56 << 22.5 << 40 << 130;
    QTest::newRow("outer ring") << 0.96 << 22.5 << 25 << 80;
    QTest::newRow("past the rim") << 0.995 << 22.5 << 0 << 8;
}

void TestOrnamentPainting::dialFigure()
{
    QFETCH(qreal, radius);
    QFETCH(qreal, degrees);
    QFETCH(int, minAlpha);
    QFETCH(int, maxAlpha);

    const QImage image = dial(0);
    const int alpha = strongestAlpha(image, clockwiseFromTop(QPointF(100, 100), radius * 100, degrees));
    QVERIFY2(alpha >= minAlpha && alpha <= maxAlpha, qPrintable(QString::number(alpha)));
}

void TestOrnamentPainting::dialGlowIsStrongerInDark()
{
    // At the centre only the glow and the star's fill show.
    const int light = qAlpha(dial(0, false).pixel(100, 100));
    const int dark = qAlpha(dial(0, true).pixel(100, 100));
    QVERIFY2(light > 20 && light < 50, qPrintable(QString::number(light)));
    QVERIFY2(dark > 55 && dark < 80, qPrintable(QString::number(dark)));
    // The glow fades towards the rim.
    QVERIFY(qAlpha(dial(0, true).pixel(100, 160)) < dark);
}

void TestOrnamentPainting::dialUsesTheShorterSide()
{
    QImage image = transparentCanvas(300, 200);
    QPainter painter(&image);
    TasbeehDial::paintDial(&painter, image.size(), 1.0, kAccent, kOrnament, false);
    painter.end();
    // r = 100 around (150, 100): the full arc passes left and right of the centre at
    // 96 pixels, and nothing is drawn at the wide box's edges.
    QVERIFY(strongestAlpha(image, QPointF(150 - 96, 100)) > 180);
    QVERIFY(strongestAlpha(image, QPointF(150 + 96, 100)) > 180);
    QCOMPARE(strongestAlpha(image, QPointF(20, 100)), 0);
}

void TestOrnamentPainting::ruleShape_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("minAlpha");
    QTest::addColumn<int>("maxAlpha");

    // 180 × 14: centre (90, 7), star of radius 6, lines from the edges to 12 short of it.
    QTest::newRow("star centre") << QPointF(90, 7) << 200 << 225;
    QTest::newRow("star tip") << QPointF(90, 2) << 60 << 225;
    QTest::newRow("gap right of the star") << QPointF(99, 7) << 0 << 0;
    QTest::newRow("gap left of the star") << QPointF(81, 7) << 0 << 0;
    // The 0.9-pixel line sits on a pixel boundary, so each row gets about half of it.
    QTest::newRow("line near the star") << QPointF(104, 7) << 50 << 200;
    QTest::newRow("line fading out") << QPointF(176, 7) << 1 << 30;
    QTest::newRow("above the line") << QPointF(40, 1) << 0 << 0;
}

void TestOrnamentPainting::ruleShape()
{
    QFETCH(QPointF, point);
    QFETCH(int, minAlpha);
    QFETCH(int, maxAlpha);

    QImage image = transparentCanvas(180, 14);
    QPainter painter(&image);
    OrnamentRule::paintRule(&painter, image.size(), kOrnament);
    painter.end();
    const int alpha = point.x() == 90 && point.y() == 7 ? qAlpha(image.pixel(90, 7))
                                                          : strongestAlpha(image, point);
    QVERIFY2(alpha >= minAlpha && alpha <= maxAlpha, qPrintable(QString::number(alpha)));
}

void TestOrnamentPainting::tileRegions_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("expected");

    // The tile is 120 × 120 at (30, 30): a = 50.4 and the circle's radius 27.7.
    QTest::newRow("centre") << QPoint(90, 90) << "surface";
    QTest::newRow("between watermark lines") << QPoint(90, 50) << "surface";
    QTest::newRow("watermark circle") << QPoint(90, 90 - 28) << "watermark";
    QTest::newRow("turned square's corner") << QPoint(90 + 49, 90) << "watermark";
    QTest::newRow("rounded corner") << QPoint(31, 31) << "outside";
    QTest::newRow("border") << QPoint(90, 30) << "border";
    QTest::newRow("shadow below") << QPoint(90, 155) << "shadow";
    QTest::newRow("far outside") << QPoint(2, 2) << "clear";
}

void TestOrnamentPainting::tileRegions()
{
    QFETCH(QPoint, point);
    QFETCH(QString, expected);

    QImage image = transparentCanvas(180, 180);
    QPainter painter(&image);
    const QColor surface(0xFF, 0xFF, 0xFF);
    NameTileBackground::paintTile(&painter, QRectF(30, 30, 120, 120), surface, QColor(0xC0, 0x00, 0x00), true);
    painter.end();

    const QRgb px = image.pixel(point);
    if (expected == "surface") {
        QCOMPARE(px, surface.rgba());
    } else if (expected == "watermark") {
        // Red at 16 % over white: opaque, pink, green well below white.
        int green = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                green = std::min(green, qGreen(image.pixel(point + QPoint(dx, dy))));
        QCOMPARE(qAlpha(px), 255);
        QVERIFY2(green < 235 && green > 180, qPrintable(QString::number(green)));
    } else if (expected == "border") {
        QCOMPARE(qAlpha(px), 255);
        QVERIFY2(qGreen(px) < 215, qPrintable(QString::number(qGreen(px))));
    } else if (expected == "outside") {
        // Beyond the rounded corner only a faint shadow shows, never the surface.
        QVERIFY2(qAlpha(px) < 120, qPrintable(QString::number(qAlpha(px))));
    } else if (expected == "shadow") {
        QVERIFY2(qAlpha(px) > 5 && qAlpha(px) < 100, qPrintable(QString::number(qAlpha(px))));
        QCOMPARE(qRed(px), 0);
    } else {
        QCOMPARE(qAlpha(px), 0);
    }
}

void TestOrnamentPainting::tileShadowFollowsDarkness()
{
    auto shadowAt = [](bool dark) {
        QImage image = transparentCanvas(180, 180);
        QPainter painter(&image);
        NameTileBackground::paintTile(&painter, QRectF(30, 30, 120, 120), Qt::white, Qt::red, dark);
        painter.end();
        return std::pair(qAlpha(image.pixel(90, 153)), qAlpha(image.pixel(90, 27)));
    };
    const auto [darkBelow, darkAbove] = shadowAt(true);
    const auto [lightBelow, lightAbove] = shadowAt(false);
    // Black at 30 % against 5 %, and offset downwards: stronger below than above.
    QVERIFY2(darkBelow > 3 * lightBelow, qPrintable(QStringLiteral("%1 %2").arg(darkBelow).arg(lightBelow)));
    QVERIFY(darkBelow > darkAbove);
    QVERIFY(lightBelow > 0);
}

void TestOrnamentPainting::blurKeepsUniformAreasAndSpreadsEvenly()
{
    QImage uniform(40, 40, QImage::Format_ARGB32_Premultiplied);
    uniform.fill(qRgba(0, 0, 0, 120));
    const QImage blurredUniform = blurredShadow(uniform, 3);
    QCOMPARE(qAlpha(blurredUniform.pixel(20, 20)), 120);
    // Beyond the image counts as empty, so the edges soften.
    QVERIFY(qAlpha(blurredUniform.pixel(0, 0)) < 120);

    QImage dot(41, 41, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::transparent);
    for (int y = 18; y <= 22; ++y)
        for (int x = 18; x <= 22; ++x)
            dot.setPixel(x, y, qRgba(0, 0, 0, 255));
    const QImage spread = blurredShadow(dot, 3);
    const int centre = qAlpha(spread.pixel(20, 20));
    QVERIFY(centre < 255 && centre > 0);
    // Symmetric about the dot's centre in all four directions.
    for (int d : {3, 6}) {
        const int right = qAlpha(spread.pixel(20 + d, 20));
        QCOMPARE(qAlpha(spread.pixel(20 - d, 20)), right);
        QCOMPARE(qAlpha(spread.pixel(20, 20 + d)), right);
        QCOMPARE(qAlpha(spread.pixel(20, 20 - d)), right);
        QVERIFY(right < centre);
    }
    QCOMPARE(qAlpha(spread.pixel(0, 0)), 0);
}

QTEST_MAIN(TestOrnamentPainting)
#include "tst_ornamentpainting.moc"
