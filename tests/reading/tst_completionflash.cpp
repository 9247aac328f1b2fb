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
    void checkMarkClosesTheSentence_data();
    void checkMarkClosesTheSentence();
    void textInItsColour();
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
    QFont icons;
    icons.setPixelSize(22);
    const QRectF pill = CompletionFlashItem::layoutFor(item.message(), font, icons, item.size()).pill;
    const qreal pillLeft = pill.left();
    const qreal pillBottom = pill.bottom();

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

void TestCompletionFlash::checkMarkClosesTheSentence_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("checkSide"); // -1 left of the text, 1 right, 0 none

    QTest::newRow("Arabic count") << QStringLiteral("اكتملت ٣ ✓") << QStringLiteral("اكتملت ٣") << -1;
    QTest::newRow("Arabic once") << QStringLiteral("تمّ ✓") << QStringLiteral("تمّ") << -1;
    QTest::newRow("English count") << QStringLiteral("33 done ✓") << QStringLiteral("33 done") << 1;
    QTest::newRow("no check") << QStringLiteral("Done") << QStringLiteral("Done") << 0;
}

// The "✓" is never left to the interface font: it comes from the icon font, at the
// end of the sentence in its reading direction, inside the pill.
void TestCompletionFlash::checkMarkClosesTheSentence()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QFETCH(int, checkSide);
    QFont font;
    font.setPixelSize(19);
    QFont icons;
    icons.setPixelSize(22);
    const auto layout = CompletionFlashItem::layoutFor(message, font, icons, QSizeF(400, 300));
    QCOMPARE(layout.text, text);
    QVERIFY(layout.pill.contains(layout.textBox));
    QCOMPARE(layout.pill.center(), QPointF(200, 150));
    if (checkSide == 0) {
        QVERIFY(layout.checkBox.isEmpty());
        return;
    }
    QVERIFY(!layout.checkBox.isEmpty());
    QVERIFY(layout.pill.contains(layout.checkBox));
    QVERIFY(!layout.checkBox.intersects(layout.textBox));
    if (checkSide < 0)
        QVERIFY(layout.checkBox.right() <= layout.textBox.left());
    else
        QVERIFY(layout.checkBox.left() >= layout.textBox.right());
}

void TestCompletionFlash::textInItsColour()
{
    CompletionFlashItem item;
    item.setSize(QSizeF(400, 300));
    item.setTintColour(QColor(0xFF, 0x00, 0x00));
    item.setPillColour(QColor(0x5C, 0xC6, 0xAE)); // a dark theme's light accent
    item.setTextColour(QColor(0x07, 0x11, 0x0E));
    item.setMessage(QStringLiteral("Done"));
    item.setValue(0.2);
    const QImage image = render(item);
    // Somewhere in the middle of the pill the text's dark ink lands, and nowhere white.
    bool dark = false;
    bool white = false;
    for (int y = 140; y < 160; ++y) {
        for (int x = 170; x < 230; ++x) {
            const QRgb p = image.pixel(x, y);
            dark = dark || (qRed(p) < 40 && qGreen(p) < 60);
            white = white || (qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240);
        }
    }
    QVERIFY(dark);
    QVERIFY(!white);
}

QTEST_MAIN(TestCompletionFlash)
#include "tst_completionflash.moc"
