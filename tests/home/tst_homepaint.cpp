// The soft shadow and glow that tiles draw without a graphics-effects module.
#include "home/glowtext.h"
#include "home/softblur.h"
#include "home/softshadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QTest>

namespace {

QImage canvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary memory, so it has to be cleared before anything is drawn or
    // measured.
    image.fill(Qt::transparent);
    return image;
}

// Adds up the opacity of all pixels, a measure of how much ink there is wherever it lies. A blur
// moves ink around but should leave this sum nearly the same.
qint64 totalAlpha(const QImage &image)
{
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qAlpha(image.pixel(x, y));
    return sum;
}

// The bounding box of pixels at least `threshold` opaque.
QRect inkBox(const QImage &image, int threshold)
{
    // Starts as a null rectangle, which uniting with a pixel replaces. If no pixel reaches the
    // threshold the result stays empty, so callers can test for that.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= threshold)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// Everything is drawn into images in memory and judged by reading pixels back, so no window is
// opened.
class TestHomePaint : public QObject
{
    Q_OBJECT

private slots:
    void blurKeepsTheInkAndSpreadsIt_data();
    void blurKeepsTheInkAndSpreadsIt();
    void slicedShadowMatchesAWholeBlur_data();
    void slicedShadowMatchesAWholeBlur();
    void glowTextLaysOutAtMostItsLines();
    void glowTextAlignsToItsStartAndGlows_data();
    void glowTextAlignsToItsStartAndGlows();
};

void TestHomePaint::blurKeepsTheInkAndSpreadsIt_data()
{
    QTest::addColumn<qreal>("sigma");
    QTest::newRow("too small to blur") << 0.3;
    QTest::newRow("2") << 2.0;
    QTest::newRow("6") << 6.0;
}

void TestHomePaint::blurKeepsTheInkAndSpreadsIt()
{
    QFETCH(qreal, sigma);
    QImage image = canvas({120, 120});
    // The temporary painter is gone at the end of the statement, so the drawing is finished before
    // the image is copied and blurred.
    QPainter(&image).fillRect(QRect(40, 40, 40, 40), Qt::black);
    // The square holds 40 × 40 × 255 = 408000 of alpha, so the fiftieth allowed below is a drift
    // of less than 8160, enough for rounding.
    const QImage before = image;
    blurImage(image, sigma);
    // Below half a pixel the blur must leave the image untouched, bit for bit.
    if (sigma < 0.5) {
        QCOMPARE(image, before);
        return;
    }
    // Nothing is lost while the blur stays inside the image.
    QVERIFY(qAbs(totalAlpha(image) - totalAlpha(before)) < totalAlpha(before) / 50);
    // The centre is 20 pixels from each edge, too far for even the widest blur here to lighten it.
    QCOMPARE(qAlpha(image.pixel(60, 60)), 255);
    QVERIFY(qAlpha(image.pixel(38, 60)) > 0);               // spread past the edge
    QVERIFY(qAlpha(image.pixel(41, 60)) < 255);             // softened inside it
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);                 // far away stays clear
    // The square's left edge is at 60 - 20 = 40; two pixels beyond the reach given by blurExtent()
    // nothing may be left. The shadow's margins rely on that bound.
    QCOMPARE(qAlpha(image.pixel(60 - 20 - blurExtent(sigma) - 2, 60)), 0);
    // Symmetric: the left and right fringes match.
    for (int d = 0; d < 10; ++d)
        QVERIFY(qAbs(qAlpha(image.pixel(40 - d, 60)) - qAlpha(image.pixel(79 + d, 60))) <= 1);
}

void TestHomePaint::slicedShadowMatchesAWholeBlur_data()
{
    QTest::addColumn<QSizeF>("shape");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("wide tile") << QSizeF(600, 150) << 1.0;
    QTest::newRow("compact tile, hidpi") << QSizeF(300, 135) << 2.0;
    // At 40 high the shape is lower than two corner radii of 26, so its sides have no straight
    // middle part to stretch.
    QTest::newRow("small card, not sliced") << QSizeF(60, 40) << 1.0;
}

void TestHomePaint::slicedShadowMatchesAWholeBlur()
{
    QFETCH(QSizeF, shape);
    QFETCH(qreal, dpr);
    const QColor colour(0, 0, 0, 102);
    const qreal radius = 26;
    const qreal blur = 18;
    // The margin on each side that the faded shadow needs, in logical units.
    const int e = blurExtent(blurSigma(blur));
    const QSize full = (QSizeF(shape.width() + 2 * e, shape.height() + 2 * e) * dpr).toSize();

    QImage sliced = canvas(full);
    // With the ratio set on the image, the painter works in logical units while the pixels stay at
    // full resolution.
    sliced.setDevicePixelRatio(dpr);
    {
        QPainter p(&sliced);
        SoftShadow::paintShadow(&p, shape, colour, radius, blur, dpr);
    }
    QImage whole = canvas(full);
    {
        QPainter p(&whole);
        p.setRenderHint(QPainter::Antialiasing);
        // This image has no pixel ratio of its own, so the scale is applied by hand. The blur
        // below works on raw pixels, so its sigma is multiplied by the same factor.
        p.scale(dpr, dpr);
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(e, e), shape), radius, radius);
        p.fillPath(path, colour);
    }
    blurImage(whole, blurSigma(blur) * dpr);

    // The largest difference at any single pixel, so a seam between slices cannot hide in an
    // average. Up to 4 of 255 is accepted.
    int worst = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            worst = std::max(worst, qAbs(qAlpha(sliced.pixel(x, y)) - qAlpha(whole.pixel(x, y))));
    QVERIFY2(worst <= 4, qPrintable(QString("largest difference %1").arg(worst)));
    // The shadow fades out inside the canvas.
    QCOMPARE(qAlpha(sliced.pixel(0, 0)), 0);
    // The colour's alpha is 102, so the middle of the shadow has to keep most of it.
    QVERIFY(qAlpha(sliced.pixel(full.width() / 2, full.height() / 2)) > 90);
}

void TestHomePaint::glowTextLaysOutAtMostItsLines()
{
    GlowText text;
    QFont font;
    font.setPixelSize(25);
    text.setFont(font);
    text.setLineHeight(1.3);
    text.setGlowBlur(8);
    text.setMaximumLineCount(2);
    // The item's width includes the glow margin on both sides, which leaves 120 for the text
    // itself. Twelve words need more than two lines there, so the limit takes effect.
    text.setWidth(120 + 2 * text.extent());
    text.setText("One two three four five six seven eight nine ten eleven twelve");
    QCOMPARE(text.lineCount(), 2);
    // Line height is a multiple of the font's pixel size: two lines of 25 × 1.3 make 65, and the
    // implicit height adds the margin above and below.
    QCOMPARE(text.contentHeight(), 2 * 25 * 1.3);
    QCOMPARE(text.implicitHeight(), 2 * 25 * 1.3 + 2 * text.extent());

    text.setText("One");
    QCOMPARE(text.lineCount(), 1);
    // With room to spare the same long text fits on one line, so the count follows the width and
    // is not just the maximum.
    text.setWidth(2000);
    text.setText("One two three four five six seven eight nine ten eleven twelve");
    QCOMPARE(text.lineCount(), 1);
    // An empty text has no lines and no height, not one blank line.
    text.setText(QString());
    QCOMPARE(text.lineCount(), 0);
    QCOMPARE(text.contentHeight(), 0.0);
}

void TestHomePaint::glowTextAlignsToItsStartAndGlows_data()
{
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << false << "Morning";
    QTest::newRow("Arabic") << true << "أذكار الصباح";
}

void TestHomePaint::glowTextAlignsToItsStartAndGlows()
{
    QFETCH(bool, rightAligned);
    QFETCH(QString, text);
    GlowText item;
    QFont font;
    font.setPixelSize(25);
    item.setFont(font);
    item.setGlowBlur(8);
    item.setRightAligned(rightAligned);
    item.setColor(Qt::black);
    item.setText(text);
    item.setWidth(400);
    // Set after the font, glow and text, since the implicit height depends on them.
    item.setHeight(item.implicitHeight());
    const int e = item.extent();

    // Paints the same item again with nothing changed but the glow colour, so differences between
    // the two images come from the glow alone.
    const auto render = [&](QColor glow) {
        item.setGlowColor(glow);
        QImage image = canvas(QSize(int(item.width()), int(item.height())));
        QPainter p(&image);
        item.paint(&p);
        return image;
    };
    const QImage plain = render(Qt::transparent);
    const QImage glowing = render(QColor(255, 255, 255, 153));

    // The letters stand at the start edge of the text area.
    const QRect letters = inkBox(plain, 128);
    QVERIFY(!letters.isEmpty());
    if (rightAligned)
        QVERIFY2(qAbs(letters.right() - (int(item.width()) - e)) <= 4, qPrintable(QString::number(letters.right())));
    else
        QVERIFY2(qAbs(letters.left() - e) <= 4, qPrintable(QString::number(letters.left())));

    // The glow reaches beyond the letters and stays in the item.
    const QRect halo = inkBox(glowing, 8);
    QVERIFY(halo.contains(letters));
    QVERIFY(halo.width() > letters.width() + 8);
    QVERIFY(halo.height() > letters.height() + 8);
    // Light pixels appear only where the glow shows through.
    QVERIFY(qRed(glowing.pixel(halo.left() + 1, letters.center().y())) > 0);
    QCOMPARE(qRed(plain.pixel(halo.left() + 1, letters.center().y())), 0);
}

QTEST_MAIN(TestHomePaint)
#include "tst_homepaint.moc"
