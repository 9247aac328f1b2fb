#include "reading/completionflashitem.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QtTest>

// The drawing of the completion flash: its strength over the animation in both forms,
// and what lands in the pixels — nothing at rest, the tint over the page and the pill
// in the centre while it shows.
class TestCompletionFlash : public QObject
{
    Q_OBJECT

private slots:
    void strength_data();
    void strength();
    void paints_data();
    void paints();
};

namespace {

QImage render(CompletionFlashItem &item)
{
    QImage image(int(item.width()), int(item.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void TestCompletionFlash::strength_data()
{
    QTest::addColumn<qreal>("value");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<qreal>("expected");

    QTest::newRow("at rest") << 0.0 << false << 0.0;
    QTest::newRow("below rest") << -0.2 << false << 0.0;
    QTest::newRow("fading in") << 0.1 << false << 0.5;
    QTest::newRow("full at a fifth") << 0.2 << false << 1.0;
    QTest::newRow("fading out") << 0.6 << false << 0.5;
    QTest::newRow("gone at the end") << 1.0 << false << 0.0;
    QTest::newRow("past the end") << 1.3 << false << 0.0;
    QTest::newRow("reduced starts at 70 %") << 0.7 << true << 0.7;
    QTest::newRow("reduced fades linearly") << 0.35 << true << 0.35;
    QTest::newRow("reduced at rest") << 0.0 << true << 0.0;
}

void TestCompletionFlash::strength()
{
    QFETCH(qreal, value);
    QFETCH(bool, reduced);
    QFETCH(qreal, expected);
    QVERIFY(qAbs(CompletionFlashItem::opacityAt(value, reduced) - expected) < 1e-9);
}

void TestCompletionFlash::paints_data()
{
    QTest::addColumn<qreal>("value");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<qreal>("strength");

    QTest::newRow("at rest draws nothing") << 0.0 << false << 0.0;
    QTest::newRow("full strength") << 0.2 << false << 1.0;
    QTest::newRow("reduced, half way") << 0.35 << true << 0.35;
}

void TestCompletionFlash::paints()
{
    QFETCH(qreal, value);
    QFETCH(bool, reduced);
    QFETCH(qreal, strength);

    CompletionFlashItem item;
    item.setSize(QSizeF(400, 300));
    item.setTintColour(QColor(0xFF, 0x00, 0x00));
    item.setPillColour(QColor(0x00, 0x00, 0xFF));
    item.setMessage(QStringLiteral("Done ✓"));
    item.setReduced(reduced);
    item.setValue(value);
    QVERIFY(!item.acceptedMouseButtons());

    // Where the pill lies: centred, as wide as the text plus 22 on each side and as
    // tall as a line plus 10 above and below.
    QFont font;
    font.setPixelSize(19);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    item.setFontFamily(font.family());
    const qreal pillLeft = 200 - metrics.horizontalAdvance(item.message()) / 2 - 22;
    const qreal pillBottom = 150 + metrics.height() / 2 + 10;

    const QImage image = render(item);
    const QRgb corner = image.pixel(2, 2);
    const QRgb centre = image.pixel(int(pillLeft + 12), 150); // inside the pill, beside the text
    if (strength == 0) {
        QCOMPARE(qAlpha(corner), 0);
        QCOMPARE(qAlpha(centre), 0);
        return;
    }
    // The tint covers the page at 42 % of the flash's strength.
    QVERIFY2(qAbs(qAlpha(corner) - 0.42 * strength * 255) <= 2, qPrintable(QString::number(qAlpha(corner))));
    QVERIFY(qRed(corner) > 250 && qBlue(corner) == 0);
    // The pill is drawn in its colour at the flash's strength, over the tint; while it
    // is still translucent its own soft shadow (at most 0x42 of the strength) shows through.
    QVERIFY(qBlue(centre) > qRed(centre));
    const qreal tint = 0.42 * strength;
    const qreal shadow = 0x42 / 255.0 * strength;
    const qreal least = (1 - (1 - tint) * (1 - strength)) * 255;
    const qreal most = (1 - (1 - tint) * (1 - shadow) * (1 - strength)) * 255;
    QVERIFY2(qAlpha(centre) >= least - 4 && qAlpha(centre) <= most + 4,
             qPrintable(QString::number(qAlpha(centre))));
    // The shadow darkens just outside the pill's lower edge, not the far corner.
    const QRgb belowPill = image.pixel(200, int(pillBottom + 3));
    QVERIFY(qAlpha(belowPill) > qAlpha(corner));
}

QTEST_MAIN(TestCompletionFlash)
#include "tst_completionflash.moc"
