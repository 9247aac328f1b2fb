// The tasbeeh page as drawn: where the count, the check mark, the phrase and its
// ornament rule land (measured in the rendered pixels), the whole counter in view in
// small windows, and the undo that follows a cleared count.
#include "quickharness.h"
#include "textreach.h"

#include <QImage>

#include <cmath>
#include <functional>

using TestSupport::QuickHarness;

class TestTasbeehPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void countSitsInTheMiddleOfTheDial_data();
    void countSitsInTheMiddleOfTheDial();
    void checkMarkBelowTheCountInsideTheDial();
    void ruleJustBelowThePhrase_data();
    void ruleJustBelowThePhrase();
    void smallWindowsShowTheWholeCounter_data();
    void smallWindowsShowTheWholeCounter();
    void largestTextKeepsEveryTextReachable_data();
    void largestTextKeepsEveryTextReachable();
    void clearedCountComesBackWithUndo_data();
    void clearedCountComesBackWithUndo();

private:
    bool open(int width, int height);
    // Breadth first through the visual tree, for an item known by what it is rather than by name.
    QQuickItem *findItem(const std::function<bool(QQuickItem *)> &match) const
    {
        QList<QQuickItem *> queue{m_quick->window()->contentItem()};
        while (!queue.isEmpty()) {
            QQuickItem *item = queue.takeFirst();
            if (match(item))
                return item;
            queue += item->childItems();
        }
        return nullptr;
    }
    QQuickItem *find(const QString &name) const { return m_quick->find(name); }
    QRectF inWindow(const QQuickItem *item) const
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // The bounding box of the pixels within `area` whose colour is close to `colour`.
    static QRect ink(const QImage &image, const QRect &area, const QColor &colour, int tolerance = 40);
    QColor paletteColour(const char *member) const;
    SettingsStore &settings() { return m_quick->settings(); }
    ProgressStore &progress() { return m_quick->progress(); }

    FakeAppearance m_appearance;
    std::unique_ptr<QuickHarness> m_quick;
};

void TestTasbeehPage::initTestCase()
{
    QuickHarness::prepare();
}

void TestTasbeehPage::init()
{
    m_quick = std::make_unique<QuickHarness>();
    settings().update([](Settings &s) { s.reduceMotion = true; });
}

void TestTasbeehPage::cleanup()
{
    m_quick.reset();
}

// The page alone in a window of that size, on the theme's background as in the program.
bool TestTasbeehPage::open(int width, int height)
{
    return m_quick->openWindow(QSize(width, height), QuickHarness::Navigation::Recorded)
            && m_quick->open(QStringLiteral("TasbeehPage"));
}

QColor TestTasbeehPage::paletteColour(const char *member) const
{
    return m_quick->root()->palette()->property(member).value<QColor>();
}

QRect TestTasbeehPage::ink(const QImage &image, const QRect &area, const QColor &colour, int tolerance)
{
    QRect box;
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                    + std::abs(c.blue() - colour.blue()) <= tolerance)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

void TestTasbeehPage::countSitsInTheMiddleOfTheDial_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("count");
    QTest::newRow("ar 7") << false << 7;
    QTest::newRow("en 25") << true << 25;
    QTest::newRow("en 1234, no limit") << true << 1234;
}

// Centred in the dial, not riding high: the digits' ink is centred on the dial's centre.
void TestTasbeehPage::countSitsInTheMiddleOfTheDial()
{
    QFETCH(bool, english);
    QFETCH(int, count);
    if (english)
        QVERIFY(settings().set("lang", "en"));
    if (count >= 1000)
        progress().setTasbeehTarget(0);
    for (int i = 0; i < count; ++i)
        progress().tasbeehTap();
    QVERIFY(open(800, 900));
    QQuickItem *dial = find("tasbeehDial");
    QVERIFY(dial);
    const QRectF d = inWindow(dial);
    const QImage image = m_quick->window()->grabWindow();
    const QPointF centre = d.center();
    const qreal r = d.width() / 2;
    const QRect inner(int(centre.x() - 0.5 * r), int(centre.y() - 0.5 * r), int(r), int(r));
    const QRect digits = ink(image, inner, paletteColour("accentColour"));
    QVERIFY2(!digits.isEmpty(), "no digits drawn in the dial");
    QVERIFY2(std::abs(digits.center().y() - centre.y()) <= 6,
             qPrintable(QStringLiteral("digits centred at %1, dial at %2").arg(digits.center().y()).arg(centre.y())));
    QVERIFY(std::abs(digits.center().x() - centre.x()) <= 6);
}

// A complete round shows the check mark right under the number, whole, inside the
// dial's inner ring.
void TestTasbeehPage::checkMarkBelowTheCountInsideTheDial()
{
    for (int i = 0; i < 33; ++i)
        progress().tasbeehTap();
    QVERIFY(open(800, 900));
    const QRectF d = inWindow(find("tasbeehDial"));
    const QImage image = m_quick->window()->grabWindow();
    const QPointF centre = d.center();
    const qreal ring = 0.56 * d.width() / 2;
    const QRect inner(int(centre.x() - ring), int(centre.y() - ring), int(2 * ring), int(2 * ring));
    const QColor ornament = paletteColour("ornament");

    // Rows of ornament ink, split where a blank band separates the number from the check.
    QList<QRect> bands;
    QRect current;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        const QRect row = ink(image, QRect(inner.left() + 10, y, inner.width() - 20, 1), ornament, 30);
        if (row.isEmpty()) {
            if (!current.isEmpty())
                bands.append(current);
            current = QRect();
        } else {
            current |= row;
        }
    }
    if (!current.isEmpty())
        bands.append(current);
    QVERIFY2(bands.size() >= 2, qPrintable(QStringLiteral("%1 bands of ink").arg(bands.size())));
    const QRect number = bands.at(bands.size() - 2);
    const QRect check = bands.last();
    QVERIFY2(check.top() - number.bottom() <= 24,
             qPrintable(QStringLiteral("check %1 px under the number").arg(check.top() - number.bottom())));
    QVERIFY2(check.bottom() < centre.y() + ring - 4,
             qPrintable(QStringLiteral("check ends at %1, ring at %2").arg(check.bottom()).arg(centre.y() + ring)));
    QVERIFY(check.height() >= 8); // the whole mark, not a sliver
    QVERIFY(std::abs(number.center().y() + (check.bottom() - number.bottom()) / 2.0 - centre.y()) <= 12);
}

void TestTasbeehPage::ruleJustBelowThePhrase_data()
{
    QTest::addColumn<int>("phrase");
    QTest::addColumn<double>("textScale");
    QTest::newRow("short phrase") << 0 << 1.0;
    QTest::newRow("long phrase") << 8 << 1.0;
    QTest::newRow("larger text") << 3 << 1.6;
}

// The ornament rule stands about 6 pixels under the phrase's last line.
void TestTasbeehPage::ruleJustBelowThePhrase()
{
    QFETCH(int, phrase);
    QFETCH(double, textScale);
    progress().setTasbeehPhrase(phrase);
    settings().update([&](Settings &s) { s.textScale = textScale; });
    QVERIFY(open(800, 1000));
    QQuickItem *text = find("tasbeehPhrase");
    QQuickItem *rule = findItem([](QQuickItem *item) {
        return QByteArray(item->metaObject()->className()).startsWith("OrnamentRule");
    });
    QVERIFY(text && rule);
    const QImage image = m_quick->window()->grabWindow();
    const QRect phraseInk = ink(image, inWindow(text).toAlignedRect().adjusted(0, 0, 0, 40), paletteColour("verseText"), 60);
    const QRect ruleInk = ink(image, inWindow(rule).toAlignedRect(), paletteColour("ornament"), 80);
    QVERIFY(!phraseInk.isEmpty() && !ruleInk.isEmpty());
    const int gap = ruleInk.top() - phraseInk.bottom();
    QVERIFY2(gap >= 0 && gap <= 24, qPrintable(QStringLiteral("rule %1 px under the phrase").arg(gap)));
}

void TestTasbeehPage::smallWindowsShowTheWholeCounter_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QSize>("window");
    // The page's share of the window: the navigation bar takes 70 pixels below it.
    QTest::newRow("800x600 ar") << false << QSize(800, 600 - 70);
    QTest::newRow("800x600 en") << true << QSize(800, 600 - 70);
    QTest::newRow("900x650 ar") << false << QSize(900, 650 - 70);
}

// The dial, its status line and the hint all lie inside the counting area as it opens,
// and the target chips and Reset stay on the page.
void TestTasbeehPage::smallWindowsShowTheWholeCounter()
{
    QFETCH(bool, english);
    QFETCH(QSize, window);
    if (english)
        QVERIFY(settings().set("lang", "en"));
    QVERIFY(open(window.width(), window.height()));
    QQuickItem *area = find("tasbeehCountingArea");
    QVERIFY(area);
    const QRectF visible = inWindow(area->parentItem()->parentItem()); // the scrolling viewport
    for (const char *name : {"tasbeehDial", "tasbeehStatus", "tasbeehHint"}) {
        QQuickItem *item = find(QLatin1String(name));
        QVERIFY2(item, name);
        const QRectF box = inWindow(item);
        QVERIFY2(box.top() >= visible.top() - 0.5 && box.bottom() <= visible.bottom() + 0.5,
                 qPrintable(QStringLiteral("%1 at %2…%3, area %4…%5")
                                .arg(QLatin1String(name)).arg(box.top()).arg(box.bottom())
                                .arg(visible.top()).arg(visible.bottom())));
    }
    QVERIFY(inWindow(find("tasbeehDial")).height() >= 150);
    const QRectF reset = inWindow(find("tasbeehReset"));
    QVERIFY(reset.bottom() <= window.height() && reset.left() >= 0 && reset.right() <= window.width());
}

void TestTasbeehPage::largestTextKeepsEveryTextReachable_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("phrase");
    QTest::newRow("ar, short phrase") << false << 0;
    QTest::newRow("ar, long phrase") << false << 8;
    QTest::newRow("en, long phrase") << true << 8;
}

// At 800×600 with the desktop's text at its largest and the reading size at 260 %,
// every text of the page can be read whole, where it stands or by scrolling, and the
// status line and the hint are in view as the page opens.
void TestTasbeehPage::largestTextKeepsEveryTextReachable()
{
    QFETCH(bool, english);
    QFETCH(int, phrase);
    if (english)
        QVERIFY(settings().set("lang", "en"));
    settings().update([](Settings &s) { s.textScale = 2.6; });
    for (int i = 0; i < 1234; ++i)
        progress().tasbeehTap(); // a four-digit total in the header
    progress().setTasbeehPhrase(phrase);
    m_appearance.set({.textScale = 3.0});
    m_quick->setAppearance(&m_appearance);
    QVERIFY(open(800, 600 - 70));
    QCOMPARE(m_quick->root()->uiTextScale(), 1.6);

    QQuickItem *page = find("tasbeehPage");
    QVERIFY(TestSupport::shownTexts(page).size() >= 10);
    const QStringList unreachable = TestSupport::unreachableTexts(page);
    QVERIFY2(unreachable.isEmpty(), qPrintable(u'\n' + unreachable.join(u'\n')));

    const QRectF visible = inWindow(find("tasbeehCountingArea")->parentItem()->parentItem());
    for (const char *name : {"tasbeehStatus", "tasbeehHint"}) {
        const QRectF box = inWindow(find(QLatin1String(name)));
        QVERIFY2(box.top() >= visible.top() - 0.5 && box.bottom() <= visible.bottom() + 0.5,
                 qPrintable(QStringLiteral("%1 at %2…%3, viewport %4…%5")
                                .arg(QLatin1String(name)).arg(box.top()).arg(box.bottom())
                                .arg(visible.top()).arg(visible.bottom())));
    }
}

void TestTasbeehPage::clearedCountComesBackWithUndo_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Reset, Undo button") << QStringLiteral("tasbeehReset") << false;
    QTest::newRow("selected target, Ctrl+Z") << QStringLiteral("tasbeehTarget33") << true;
    QTest::newRow("selected phrase, Undo button") << QStringLiteral("tasbeehPhrase0") << false;
}

void TestTasbeehPage::clearedCountComesBackWithUndo()
{
    QFETCH(QString, control);
    QFETCH(bool, byKey);
    QVERIFY(settings().set("lang", "en"));
    for (int i = 0; i < 12; ++i)
        progress().tasbeehTap();
    QVERIFY(open(800, 900));
    QQuickItem *bar = find("undoSnackBar");
    QVERIFY(bar);
    QVERIFY(!bar->isVisible());

    QQuickItem *button = find(control);
    QVERIFY(button);
    QMetaObject::invokeMethod(button, "clicked");
    QCOMPARE(progress().tasbeehCount(), 0);
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->property("message").toString(), QStringLiteral("Count of 12 cleared"));
    // Nothing the user still needs lies under the bar: the counting area with its hint,
    // the phrases, the targets and Reset.
    const QRectF covered = inWindow(bar);
    QVERIFY(!covered.intersects(inWindow(find("tasbeehCountingArea")->parentItem()->parentItem())));
    for (const char *name : {"tasbeehPhrases", "tasbeehTarget33", "tasbeehTarget100", "tasbeehTarget1000",
                             "tasbeehTarget0", "tasbeehReset"})
        QVERIFY2(!covered.intersects(inWindow(find(QLatin1String(name)))), name);

    if (byKey) {
        QTest::keyClick(m_quick->window(), Qt::Key_Z, Qt::ControlModifier);
    } else {
        QQuickItem *undo = find("undoButton");
        QVERIFY(undo);
        QMetaObject::invokeMethod(undo, "clicked");
    }
    QCOMPARE(progress().tasbeehCount(), 12);
    QCOMPARE(progress().tasbeehTotal(), 12);
    QTRY_VERIFY(!bar->isVisible());
}

QTEST_MAIN(TestTasbeehPage)
#include "tst_tasbeehpage.moc"
