#include "home/scenepainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

const QSize wide(800, 160);

QImage render(const QString &key, bool dark = false, double t = 0, QSize size = wide, bool mirrored = false)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintScene(p, key, dark, t, size, mirrored);
    return image;
}

// The largest difference of any channel of any pixel.
int maxDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            worst = std::max({worst, std::abs(qRed(ra[x]) - qRed(rb[x])), std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                              std::abs(qBlue(ra[x]) - qBlue(rb[x])), std::abs(qAlpha(ra[x]) - qAlpha(rb[x]))});
        }
    }
    return worst;
}

double meanLuminance(const QImage &image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            sum += 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c);
        }
    return sum / (image.width() * image.height());
}

// The bounding box of the pixels that differ by more than `threshold` in any channel.
QRect changedArea(const QImage &a, const QImage &b, int threshold = 2)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb ca = a.pixel(x, y);
            const QRgb cb = b.pixel(x, y);
            if (std::abs(qRed(ca) - qRed(cb)) > threshold || std::abs(qGreen(ca) - qGreen(cb)) > threshold
                || std::abs(qBlue(ca) - qBlue(cb)) > threshold)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

int colourDistance(QRgb a, const QColor &b)
{
    return std::max({std::abs(qRed(a) - b.red()), std::abs(qGreen(a) - b.green()), std::abs(qBlue(a) - b.blue())});
}

const QStringList stillKeys = {"prayer", "mosque", "travel", "food", "cypress", "kaaba",
                               "tahajjud", "madinah", "honey", "quran", "hands", "names", "garden"};
const QStringList movingKeys = {"morning", "evening", "night", "home", "dawn", "stars", "rain", "aqsa"};

} // namespace

class TestScenePainter : public QObject
{
    Q_OBJECT

private slots:
    void everySceneOfTheTableHasItsKey();
    void samePictureForSameInputs_data();
    void samePictureForSameInputs();
    void unknownKeysDrawTheDefaultScene_data();
    void unknownKeysDrawTheDefaultScene();
    void darkThemeVeilsTheScene_data();
    void darkThemeVeilsTheScene();
    void textSideGradientFollowsTheTextColour_data();
    void textSideGradientFollowsTheTextColour();
    void englishMirrorsThePicture_data();
    void englishMirrorsThePicture();
    void onlyTheMovingElementsFollowT_data();
    void onlyTheMovingElementsFollowT();
    void cloudsDriftRightAsTRises();
    void rainFallsAsTRises();
    void skyTopColour_data();
    void skyTopColour();
    void motifColourAtItsPlace_data();
    void motifColourAtItsPlace();
    void scalesWithTheHeight();
    void cornersAreClipped();
    void emptySizePaintsNothing();
};

void TestScenePainter::everySceneOfTheTableHasItsKey()
{
    QStringList expected = stillKeys + movingKeys;
    QStringList keys = sceneKeys();
    expected.sort();
    keys.sort();
    QCOMPARE(keys, expected);
    for (const QString &key : movingKeys)
        QVERIFY2(sceneMoves(key), qPrintable(key));
    for (const QString &key : stillKeys)
        QVERIFY2(!sceneMoves(key), qPrintable(key));
}

void TestScenePainter::samePictureForSameInputs_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<double>("t");
    for (const QString &key : sceneKeys()) {
        QTest::addRow("%s light", qPrintable(key)) << key << false << 0.37;
        QTest::addRow("%s dark", qPrintable(key)) << key << true << 0.81;
    }
}

void TestScenePainter::samePictureForSameInputs()
{
    QFETCH(QString, key);
    QFETCH(bool, dark);
    QFETCH(double, t);
    const QImage first = render(key, dark, t);
    // Another scene in between must leave nothing behind (seeded details are re-seeded per paint).
    render(key == "night" ? "stars" : "night", !dark, 1 - t);
    QCOMPARE(render(key, dark, t), first);
}

void TestScenePainter::unknownKeysDrawTheDefaultScene_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("empty") << QString();
    QTest::newRow("unknown") << QStringLiteral("no-such-scene");
    QTest::newRow("other case") << QStringLiteral("Morning");
    QTest::newRow("padded") << QStringLiteral(" night");
}

void TestScenePainter::unknownKeysDrawTheDefaultScene()
{
    QFETCH(QString, key);
    for (bool dark : {false, true}) {
        QCOMPARE(render(key, dark, 0.5), render(QStringLiteral("garden"), dark, 0.5));
        QVERIFY(!sceneMoves(key));
        QCOMPARE(sceneUsesLightText(key, dark), dark);
    }
}

void TestScenePainter::darkThemeVeilsTheScene_data()
{
    QTest::addColumn<QString>("key");
    for (const QString &key : sceneKeys())
        QTest::newRow(qPrintable(key)) << key;
}

void TestScenePainter::darkThemeVeilsTheScene()
{
    QFETCH(QString, key);
    const QImage light = render(key, false, 0.25);
    const QImage dark = render(key, true, 0.25);
    QVERIFY(meanLuminance(dark) < meanLuminance(light));

    // Left of the text-side gradient (which starts 62 % of the way from the right)
    // and inside the frame, the dark picture is the light one under black at 28 %.
    for (int y = 20; y < 140; y += 7) {
        for (int x = 20; x < 290; x += 9) {
            const QRgb l = light.pixel(x, y);
            const QRgb d = dark.pixel(x, y);
            const auto veiled = [](int c) { return c * 0.72; };
            QVERIFY2(std::abs(qRed(d) - veiled(qRed(l))) <= 1.5 && std::abs(qGreen(d) - veiled(qGreen(l))) <= 1.5
                         && std::abs(qBlue(d) - veiled(qBlue(l))) <= 1.5,
                     qPrintable(QStringLiteral("%1,%2: light %3 dark %4")
                                    .arg(x).arg(y).arg(QColor(l).name(), QColor(d).name())));
        }
    }
}

void TestScenePainter::textSideGradientFollowsTheTextColour_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("lightText");
    const QStringList lightTextKeys = {"night", "evening", "dawn", "stars"};
    for (const QString &key : sceneKeys())
        QTest::newRow(qPrintable(key)) << key << lightTextKeys.contains(key);
    QTest::newRow("unknown") << "no-such-scene" << false;
}

void TestScenePainter::textSideGradientFollowsTheTextColour()
{
    QFETCH(QString, key);
    QFETCH(bool, lightText);
    QCOMPARE(sceneUsesLightText(key, false), lightText);
    QVERIFY(sceneUsesLightText(key, true));

    // Just inside the frame on the right, in the open sky, where the gradient is at
    // its strongest. A light-text scene darkens there in both themes, so the dark
    // tile is the light one under the veil alone (× 0.72); a dark-text scene is
    // brightened in the light theme and darkened in the dark one, far below 0.72.
    const QPoint edge(788, 51);
    const auto luminance = [](QRgb c) { return 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c); };
    const double ratio = luminance(render(key, true).pixel(edge)) / luminance(render(key, false).pixel(edge));
    if (lightText)
        QVERIFY2(std::abs(ratio - 0.72) < 0.03, qPrintable(QString::number(ratio)));
    else
        QVERIFY2(ratio < 0.5, qPrintable(QString::number(ratio)));
}

void TestScenePainter::englishMirrorsThePicture_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<double>("t");
    for (const QString &key : sceneKeys())
        QTest::newRow(qPrintable(key)) << key << false << 0.6;
    QTest::newRow("night dark") << QStringLiteral("night") << true << 0.2;
    QTest::newRow("default dark") << QStringLiteral("anything") << true << 0.0;
}

void TestScenePainter::englishMirrorsThePicture()
{
    QFETCH(QString, key);
    QFETCH(bool, dark);
    QFETCH(double, t);
    const QImage plain = render(key, dark, t);
    const QImage mirrored = render(key, dark, t, wide, true);
    QVERIFY(plain != mirrored);
    // The whole painting, frame and text-side gradient included, turns round;
    // anti-aliased edges may round differently by a few steps, nothing more.
    const QImage flipped = plain.mirrored(true, false);
    const int diff = maxDifference(mirrored, flipped);
    QVERIFY2(diff <= 8, qPrintable(QString::number(diff)));
}

void TestScenePainter::onlyTheMovingElementsFollowT_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<QRect>("movingArea"); // where the moving element may change pixels, in 800 × 160
    // Clouds: centre x (a + b t)·w, y c·h, size s: they reach 1.8 s sideways, s up and 1.3 s down.
    const auto cloudArea = [](double a, double b, double cy, double s) {
        const double w = 800, h = 160;
        const double size = s * h;
        return QRectF(QPointF(a * w - 1.8 * size, cy * h - size - 1),
                      QPointF((a + b) * w + 1.8 * size, cy * h + 1.3 * size + 1)).toAlignedRect();
    };
    const auto starArea = [](double spread) {
        // Stars lie in 0…0.75 w and 0…spread·h; their glints reach 4.5 × 1.9 pixels beyond.
        return QRectF(QPointF(-9, -9), QPointF(600 + 9, spread * 160 + 9)).toAlignedRect();
    };
    QTest::newRow("morning") << "morning" << true << cloudArea(0.36, 0.04, 0.16, 0.09);
    QTest::newRow("evening") << "evening" << true << cloudArea(0.36, 0.03, 0.15, 0.08);
    QTest::newRow("home") << "home" << true << cloudArea(0.34, 0.04, 0.22, 0.08);
    QTest::newRow("aqsa") << "aqsa" << true << cloudArea(0.26, 0.03, 0.16, 0.06);
    QTest::newRow("night") << "night" << true << starArea(0.75);
    QTest::newRow("dawn") << "dawn" << true << starArea(0.45);
    QTest::newRow("stars") << "stars" << true << starArea(0.75);
    // Rain: streaks start at x in 0.08…0.58 w and lean 3 pixels left, over the full height.
    QTest::newRow("rain") << "rain" << true << QRect(QPoint(0.08 * 800 - 5, 0), QPoint(0.58 * 800 + 2, 159));
    for (const QString &key : stillKeys)
        QTest::newRow(qPrintable(key)) << key << false << QRect();
}

void TestScenePainter::onlyTheMovingElementsFollowT()
{
    QFETCH(QString, key);
    QFETCH(bool, moves);
    QFETCH(QRect, movingArea);
    const QImage start = render(key, false, 0);
    // Twinkling runs through two cycles per unit of t: 0.5 looks like 0, so sample off that beat.
    const QImage middle = render(key, false, 0.3);
    const QImage end = render(key, false, 0.85);
    if (!moves) {
        QCOMPARE(middle, start);
        QCOMPARE(end, start);
        return;
    }
    QVERIFY(middle != start);
    QVERIFY(end != middle);
    for (const QImage *other : {&middle, &end}) {
        const QRect changed = changedArea(start, *other);
        QVERIFY2(movingArea.contains(changed),
                 qPrintable(QStringLiteral("changed %1,%2 %3x%4")
                                .arg(changed.x()).arg(changed.y()).arg(changed.width()).arg(changed.height())));
    }
}

void TestScenePainter::cloudsDriftRightAsTRises()
{
    // The morning cloud: centre (0.36 + 0.04 t)·w, 0.16 h, size 0.09 h; its right
    // edge (1.78 s from the centre) moves from x ≈ 314 to ≈ 346 at w = 800.
    const QPoint justRight(330, 29);
    const QRgb before = render("morning", false, 0).pixel(justRight);
    const QRgb after = render("morning", false, 1).pixel(justRight);
    QVERIFY2(qRed(after) > qRed(before) + 20,
             qPrintable(QColor(before).name() + " → " + QColor(after).name()));
    // t itself is the position: a quarter and three quarters are different places.
    QVERIFY(render("morning", false, 0.25) != render("morning", false, 0.75));
}

void TestScenePainter::rainFallsAsTRises()
{
    // Each streak moves down by 0.3 h as t goes 0 → 1: from t = 0.1 to t = 0.2 the
    // streaks in the open sky below the cloud shift down by 0.3 × 160 × 0.1 = 4.8 pixels.
    const QRect sky(60, 75, 400, 45);
    const auto streaks = [&](double t) {
        const QImage image = render("rain", false, t);
        QVector<bool> mask(image.width() * image.height());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                mask[y * image.width() + x] = qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225;
            }
        return mask;
    };
    const QVector<bool> before = streaks(0.1);
    const QVector<bool> after = streaks(0.2);
    int bestShift = 0;
    int bestOverlap = -1;
    for (int d = -10; d <= 10; ++d) {
        int overlap = 0;
        for (int y = sky.top(); y <= sky.bottom(); ++y)
            for (int x = sky.left(); x <= sky.right(); ++x)
                overlap += before[y * 800 + x] && after[(y + d) * 800 + x];
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            bestShift = d;
        }
    }
    QVERIFY(bestOverlap > 20);
    QVERIFY2(bestShift == 4 || bestShift == 5, qPrintable(QString::number(bestShift)));
}

void TestScenePainter::skyTopColour_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QColor>("top");
    QTest::newRow("morning") << "morning" << QColor(0xBFE3F7);
    QTest::newRow("evening") << "evening" << QColor(0x3B3F7A);
    QTest::newRow("night") << "night" << QColor(0x0B1636);
    QTest::newRow("prayer") << "prayer" << QColor(0xE9DDF7);
    QTest::newRow("mosque") << "mosque" << QColor(0xCDEFE6);
    QTest::newRow("home") << "home" << QColor(0xFCE3CF);
    QTest::newRow("dawn") << "dawn" << QColor(0x2C3E6B);
    QTest::newRow("stars") << "stars" << QColor(0x0F2A2C);
    QTest::newRow("travel") << "travel" << QColor(0xFFE2B3);
    QTest::newRow("food") << "food" << QColor(0xFBE7D0);
    QTest::newRow("cypress") << "cypress" << QColor(0xDDE7EE);
    QTest::newRow("rain") << "rain" << QColor(0x7D98B3);
    QTest::newRow("kaaba") << "kaaba" << QColor(0xF6E7C8);
    QTest::newRow("aqsa") << "aqsa" << QColor(0xF3B98A);
    QTest::newRow("tahajjud") << "tahajjud" << QColor(0x6E73C9);
    QTest::newRow("madinah") << "madinah" << QColor(0xBFEBDD);
    QTest::newRow("honey") << "honey" << QColor(0xF8D2D0);
    QTest::newRow("quran") << "quran" << QColor(0xD8E9F0);
    QTest::newRow("hands") << "hands" << QColor(0xF6D3B8);
    QTest::newRow("names") << "names" << QColor(0xB9C9F2);
    QTest::newRow("default") << "garden" << QColor(0xDCF1E3);
}

void TestScenePainter::skyTopColour()
{
    QFETCH(QString, key);
    QFETCH(QColor, top);
    // The top row at 0.4 w: above the frame, outside the glow's core, the vignette and
    // the lattice, where only faint washes of the finish and the text-side gradient fall.
    const QRgb pixel = render(key).pixel(320, 1);
    QVERIFY2(colourDistance(pixel, top) <= 12, qPrintable(QColor(pixel).name() + " vs " + top.name()));
}

void TestScenePainter::motifColourAtItsPlace_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QPointF>("at"); // fraction of width and height
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("tolerance");
    // Centres of the main shapes, from the scene table; the finish above them tints
    // each by a few per cent, hence the tolerances.
    QTest::newRow("kaaba block") << "kaaba" << QPointF(0.26 - 0.02, 0.82 - 0.48 * 0.3) << QColor(0x15171A) << 30;
    QTest::newRow("kaaba band") << "kaaba" << QPointF(0.26, 0.82 - 0.48 * (1 - 0.24)) << QColor(0xD4A84A) << 30;
    QTest::newRow("honey") << "honey" << QPointF(0.22, 0.8 - 0.5 * 0.25) << QColor(0xE9A92B) << 30;
    QTest::newRow("prayer mat niche") << "prayer" << QPointF(0.26, 0.78 - 0.55 * 0.32) << QColor(0x1F3B5C) << 30;
    QTest::newRow("madinah green dome") << "madinah" << QPointF(0.28, 0.86 - 0.62 * 0.5) << QColor(0x37A06D) << 35;
    QTest::newRow("aqsa golden dome") << "aqsa" << QPointF(0.3, 0.84 - 0.66 * 0.56) << QColor(0xE2B33C) << 45;
    QTest::newRow("night crescent") << "night" << QPointF(0.26 + 0.17 * 0.55 / 5, 0.35 + 0.17 * 0.6)
                                    << QColor(0xFFE3A1) << 35;
    QTest::newRow("names rosette centre") << "names" << QPointF(0.24, 0.52) << QColor(0x243C7A) << 30;
    QTest::newRow("mosque body") << "mosque" << QPointF(0.26 - 0.1 * 0.55 / 5, 0.86 - 0.55 * 0.33)
                                 << QColor(0x1E6F5C) << 35;
}

void TestScenePainter::motifColourAtItsPlace()
{
    QFETCH(QString, key);
    QFETCH(QPointF, at);
    QFETCH(QColor, colour);
    QFETCH(int, tolerance);
    const QImage image = render(key);
    const QPoint pixel(int(at.x() * image.width()), int(at.y() * image.height()));
    const QRgb seen = image.pixel(pixel);
    QVERIFY2(colourDistance(seen, colour) <= tolerance,
             qPrintable(QStringLiteral("%1 at %2,%3 vs %4")
                            .arg(QColor(seen).name()).arg(pixel.x()).arg(pixel.y()).arg(colour.name())));
}

void TestScenePainter::scalesWithTheHeight()
{
    // The Kaaba stands at 0.26 w on 0.82 h and is 0.48 h tall: in a 135-high tile
    // and a 160-high one its top edge sits at the same fraction of the height.
    for (int h : {135, 160}) {
        const QImage image = render("kaaba", false, 0, QSize(600, h));
        const int x = int(0.26 * 600) - 10;
        const int expectedTop = int(std::lround((0.82 - 0.48) * h));
        const auto dark = [&](int y) { return qRed(image.pixel(x, y)) < 90; };
        QVERIFY2(!dark(expectedTop - 2) && dark(expectedTop + 2), qPrintable(QString::number(h)));
    }
}

void TestScenePainter::cornersAreClipped()
{
    // Outside the rounded corners (radius 26) nothing is painted.
    const QImage image = render("night");
    for (const QPoint corner : {QPoint(0, 0), QPoint(799, 0), QPoint(0, 159), QPoint(799, 159), QPoint(3, 3)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    QCOMPARE(qAlpha(image.pixel(400, 80)), 255);
}

void TestScenePainter::emptySizePaintsNothing()
{
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QImage before = image;
    QPainter p(&image);
    paintScene(p, "morning", false, 0, QSizeF(0, 10));
    paintScene(p, "morning", false, 0, QSizeF(10, -1));
    p.end();
    QCOMPARE(image, before);
}

QTEST_MAIN(TestScenePainter)
#include "tst_scenepainter.moc"
