#include "home/scenepainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>

// Text laid over a painted scene, in page headers and on full tiles, takes the scene's
// ink: light on dusk and night skies and in dark themes, dark on pale skies. Measured
// over the picture where the text stands, both inks reach 4.5:1 against the scene, and
// even the least favourable tenth of its pixels leaves 3:1.
class TestSceneContrast : public QObject
{
    Q_OBJECT

private slots:
    void inkReadsOverTheScene_data();
    void inkReadsOverTheScene();
};

namespace {

double channel(int v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb c)
{
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

QRgb over(QRgb top, QRgb below)
{
    const double a = qAlpha(top) / 255.0;
    auto ch = [a](int t, int b) { return int(std::lround(t * a + b * (1 - a))); };
    return qRgb(ch(qRed(top), qRed(below)), ch(qGreen(top), qGreen(below)), ch(qBlue(top), qBlue(below)));
}

double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

void TestSceneContrast::inkReadsOverTheScene_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QSize>("size");
    const QSize header(760, 190);
    const QSize tile(560, 160);
    for (const QString &key : sceneKeys()) {
        for (bool dark : {false, true}) {
            for (bool english : {false, true}) {
                QTest::addRow("%s %s %s header", qPrintable(key), dark ? "dark" : "light", english ? "en" : "ar")
                    << key << dark << english << header;
                QTest::addRow("%s %s %s tile", qPrintable(key), dark ? "dark" : "light", english ? "en" : "ar")
                    << key << dark << english << tile;
            }
        }
    }
}

void TestSceneContrast::inkReadsOverTheScene()
{
    QFETCH(QString, key);
    QFETCH(bool, dark);
    QFETCH(bool, english);
    QFETCH(QSize, size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        // English pages show the scene mirrored, so the text side is always the start.
        paintScene(p, key, dark, 0.5, size, english);
    }
    // The text column: from the start edge inwards, clear of the scene's main drawing
    // (which keeps 0.48 of the width), below the back button and above the bottom edge.
    const int textWidth = int(size.width() * 0.52) - 20;
    const QRect column(english ? 20 : size.width() - 20 - textWidth, 30, textWidth, size.height() - 50);

    const bool light = sceneUsesLightText(key, dark);
    QList<double> lums;
    double sum = 0;
    for (int y = column.top(); y <= column.bottom(); ++y) {
        for (int x = column.left(); x <= column.right(); ++x) {
            const double l = luminance(image.pixel(x, y));
            lums.append(l);
            sum += l;
        }
    }
    std::sort(lums.begin(), lums.end());
    const double mean = sum / lums.size();
    // Light ink suffers from the brightest pixels, dark ink from the darkest.
    const double worstTenth = light ? lums.at(lums.size() * 9 / 10) : lums.at(lums.size() / 10);

    const QRgb ink = sceneInk(light);
    const QRgb muted = sceneMutedInk(light);
    const double inkL = luminance(ink);
    // A translucent ink shows the scene through it; judged over a grey of the mean
    // luminance, which is what the reader's eye averages.
    const int grey = int(std::lround(255 * (mean <= 0.0031308 ? mean * 12.92
                                                              : 1.055 * std::pow(mean, 1 / 2.4) - 0.055)));
    const double mutedL = luminance(over(muted, qRgb(grey, grey, grey)));

    QVERIFY2(contrast(inkL, mean) >= 4.5, qPrintable(QString::number(contrast(inkL, mean))));
    QVERIFY2(contrast(mutedL, mean) >= 4.5, qPrintable(QString::number(contrast(mutedL, mean))));
    QVERIFY2(contrast(inkL, worstTenth) >= 3.0, qPrintable(QString::number(contrast(inkL, worstTenth))));
}

QTEST_MAIN(TestSceneContrast)
#include "tst_scenecontrast.moc"
