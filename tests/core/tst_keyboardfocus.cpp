/*
 * Presses Tab and Shift+Tab in a real Quick window and compares the names of the items that take
 * focus with an order worked out in C++. init() gives each data row its own harness, window and
 * KeyboardFocus; load() then puts a QML scene in m_item, which walk() and the assertions read, so
 * it must come first. walk() returns the focused names and also fills m_shownRects, which the list
 * test reads to check that each stop was inside the viewport. cleanup() takes the pieces down in
 * reverse.
 */
#include "core/keyboardfocus.h"

#include "quickharness.h"

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::QuickHarness;

// Tab and Shift+Tab through long lists, as a keyboard user walks them: every row in
// order, each brought into view, whatever the list built or recycled on the way.
class TestKeyboardFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void walksEveryRowInOrder_data();
    void walksEveryRowInOrder();
    void pagedViewOffersOnlyThePageOnShow();
    void revealScrollsAPlainFlickable();

private:
    QQuickItem *load(const QByteArray &qml);
    QString focused() const;
    QStringList walk(int presses, Qt::Key key);

    QQuickWindow *window() const { return m_quick->window(); }

    // Declared before m_focus, so it is destroyed after it: m_focus follows the window that this
    // harness provides.
    std::unique_ptr<QuickHarness> m_quick;
    std::unique_ptr<KeyboardFocus> m_focus;
    // Null until load() has run; cleanup() deletes it and sets it back to null.
    QQuickItem *m_item = nullptr;
    QList<QRectF> m_shownRects; // each focused control, in the list's own coordinates
};

namespace {

// A stop before the list, a header button, `rows` rows of 60 pixels with an inner
// button in every third row, a footer button and a stop after the list. A hidden
// header or row (`hiddenRow` >= 0) stays focusable on Tab.
QByteArray listScene(int rows, bool reuse, bool grid, bool hiddenHeader = false, int hiddenRow = -1)
{
    // Two cells of 150 fill the 300-pixel width, so the grid has two columns and Tab must go
    // across before it goes down. The order of names is then the same as in the list.
    const QByteArray view = grid ? "GridView { cellWidth: 150; cellHeight: 60\n" : "ListView {\n";
    // With 40 rows of 60 pixels the list is 2400 pixels long in a viewport of 300, which holds
    // five rows, so a walk has to scroll and new rows have to be built on the way. The stops
    // before and after sit outside the list's span of y 40 to 340.
    return "import QtQuick\n"
           "Item {\n"
           "  width: 300; height: 420\n"
           "  component Stop: Rectangle { activeFocusOnTab: true; width: 100; height: 30 }\n"
           "  Stop { objectName: \"before\" }\n"
           "  " + view +
           "    objectName: \"list\"; y: 40; width: 300; height: 300; clip: true\n"
           "    reuseItems: " + QByteArray(reuse ? "true" : "false") + "\n"
           "    model: " + QByteArray::number(rows) + "\n"
           "    header: Stop { objectName: \"header\"; visible: " + QByteArray(hiddenHeader ? "false" : "true") + " }\n"
           "    footer: Stop { objectName: \"footer\" }\n"
           "    delegate: Rectangle {\n"
           "      required property int index\n"
           "      objectName: \"row\" + index; activeFocusOnTab: true; width: 150; height: 60\n"
           "      visible: index !== " + QByteArray::number(hiddenRow) + "\n"
           "      Rectangle { objectName: \"inner\" + parent.index; visible: parent.index % 3 === 0\n"
           "                  activeFocusOnTab: true; x: 100; width: 40; height: 40 }\n"
           "    }\n"
           "  }\n"
           "  Stop { objectName: \"after\"; y: 380 }\n"
           "}\n";
}

} // namespace

void TestKeyboardFocus::initTestCase()
{
    QuickHarness::prepare();
}

void TestKeyboardFocus::init()
{
    m_quick = std::make_unique<QuickHarness>();
    // English: the window does not mirror, so the scenes lie out as they are written.
    QVERIFY(m_quick->settings().set(u"lang"_s, u"en"_s));
    // The window has to exist before follow() can be given it below.
    QVERIFY(m_quick->openWindow(QSize(300, 420)));
    m_focus = std::make_unique<KeyboardFocus>();
    m_focus->follow(window());
    // The same test object serves every data row, so rectangles of the previous row would
    // otherwise be checked again.
    m_shownRects.clear();
}

void TestKeyboardFocus::cleanup()
{
    // The item goes while its window still exists, then the follower, then the harness with the
    // window. Deleting a null m_item is harmless, so this also works when load() failed.
    delete m_item;
    m_item = nullptr;
    m_focus.reset();
    m_quick.reset();
}

// The scene at its own size over the window's empty page stack.
QQuickItem *TestKeyboardFocus::load(const QByteArray &qml)
{
    // Kept for walk() and cleanup(), and returned so that the caller can stop on null before it
    // looks up children.
    m_item = m_quick->show(qml);
    return m_item;
}

QString TestKeyboardFocus::focused() const
{
    QQuickItem *item = window()->activeFocusItem();
    // With no focus the name is empty, so lost focus shows up as a mismatch in the compared list
    // instead of a null dereference.
    return item ? item->objectName() : QString();
}

QStringList TestKeyboardFocus::walk(int presses, Qt::Key key)
{
    QStringList names;
    QQuickItem *list = m_item->findChild<QQuickItem *>(u"list"_s);
    for (int i = 0; i < presses; ++i) {
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier still set, so the simulated
        // press carries both.
        QTest::keyClick(window(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        names << focused();
        QQuickItem *item = window()->activeFocusItem();
        // Stops outside the list are left out. The rectangle is mapped to the list itself and not
        // to its moving content, so y 0 is the top edge of the viewport however far it has
        // scrolled.
        if (item && list && list->isAncestorOf(item))
            m_shownRects << item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()));
    }
    return names;
}

void TestKeyboardFocus::walksEveryRowInOrder_data()
{
    QTest::addColumn<bool>("reuse");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("hiddenHeader");
    QTest::addColumn<int>("hiddenRow");
    // A hidden row of -1 hides nothing, as indexes start at 0.
    QTest::newRow("list") << false << false << false << -1;
    QTest::newRow("list recycling its rows") << true << false << false << -1;
    QTest::newRow("grid of two columns") << false << true << false << -1;
    // Hidden things are no stops, however they are marked.
    QTest::newRow("list with its header hidden") << false << false << true << -1;
    // Row 3 has an inner button because 3 % 3 is 0. Hiding the row hides its child too, so both
    // names drop out of the expected order.
    QTest::newRow("list with a row hidden, its inner button too") << false << false << false << 3;
}

void TestKeyboardFocus::walksEveryRowInOrder()
{
    QFETCH(bool, reuse);
    QFETCH(bool, grid);
    QFETCH(bool, hiddenHeader);
    QFETCH(int, hiddenRow);
    const int rows = 40;
    QVERIFY(load(listScene(rows, reuse, grid, hiddenHeader, hiddenRow)));
    QStringList expected;
    if (!hiddenHeader)
        expected << u"header"_s;
    // For 40 rows this gives 40 names plus 14 inner buttons (0, 3, up to 39). With the header, the
    // footer and the last stop, a full walk is 57 presses.
    for (int i = 0; i < rows; ++i) {
        if (i == hiddenRow)
            continue;
        expected << u"row%1"_s.arg(i);
        if (i % 3 == 0)
            expected << u"inner%1"_s.arg(i);
    }
    expected << u"footer"_s << u"after"_s;

    // The starting stop is not in the expected list, since walk() notes a name after each press.
    m_item->findChild<QQuickItem *>(u"before"_s)->forceActiveFocus();
    QCOMPARE(walk(int(expected.size()), Qt::Key_Tab), expected);
    for (const QRectF &r : std::as_const(m_shownRects))
        QVERIFY2(r.top() >= 0 && r.bottom() <= 300, qPrintable(u"focused outside the view at y %1"_s.arg(r.top())));

    // And back the same way, from after the list to before it.
    m_shownRects.clear();
    // The walk forward ended on "after", which already has focus, so the reversed list skips it
    // and starts at the footer. From there it runs inner39, row39, row38 and so on: an inner
    // button now comes before its own row.
    QStringList backwards(expected.rbegin() + 1, expected.rend());
    backwards << u"before"_s;
    QCOMPARE(walk(int(backwards.size()), Qt::Key_Backtab), backwards);
    for (const QRectF &r : std::as_const(m_shownRects))
        QVERIFY(r.top() >= 0 && r.bottom() <= 300);
}

void TestKeyboardFocus::pagedViewOffersOnlyThePageOnShow()
{
    // Each page is as wide as the view, and the cache buffer of 300 pixels lets neighbours such as
    // page1 and page3 be built beside the one on show. They exist and are marked as stops, yet
    // focus must not go to them.
    QVERIFY(load("import QtQuick\n"
                 "Item {\n"
                 "  width: 300; height: 420\n"
                 "  ListView {\n"
                 "    objectName: \"list\"; width: 300; height: 300; orientation: ListView.Horizontal\n"
                 "    snapMode: ListView.SnapOneItem; cacheBuffer: 300; model: 5; currentIndex: 2\n"
                 "    Component.onCompleted: positionViewAtIndex(2, ListView.Beginning)\n"
                 "    delegate: Item { required property int index; width: 300; height: 300\n"
                 "      Rectangle { objectName: \"page\" + parent.index; activeFocusOnTab: true; width: 40; height: 40 } }\n"
                 "  }\n"
                 "  Rectangle { objectName: \"bar\"; activeFocusOnTab: true; y: 340; width: 40; height: 40 }\n"
                 "}\n"));
    QQuickItem *list = m_item->findChild<QQuickItem *>(u"list"_s);
    // Read from the view rather than assumed, then compared after the walks to show that no key
    // press scrolled it.
    const qreal pageOffset = list->property("contentX").toReal();
    m_item->findChild<QQuickItem *>(u"bar"_s)->forceActiveFocus();
    // Focus starts on the bar and wraps round the window, so four presses go through the two stops
    // twice.
    QCOMPARE(walk(4, Qt::Key_Tab), (QStringList{u"page2"_s, u"bar"_s, u"page2"_s, u"bar"_s}));
    QCOMPARE(walk(2, Qt::Key_Backtab), (QStringList{u"page2"_s, u"bar"_s}));
    // The page never turned.
    QCOMPARE(list->property("contentX").toReal(), pageOffset);
}

void TestKeyboardFocus::revealScrollsAPlainFlickable()
{
    // The scene's root is the Flickable itself, so contentY is read straight from m_item. The
    // content is 1000 high in a view of 200, which allows offsets from 0 to 800.
    QVERIFY(load("import QtQuick\n"
                 "Flickable {\n"
                 "  width: 300; height: 200; contentHeight: 1000; contentWidth: 300\n"
                 "  Rectangle { objectName: \"top\"; activeFocusOnTab: true; y: 10; width: 50; height: 50 }\n"
                 "  Rectangle { objectName: \"low\"; activeFocusOnTab: true; y: 700; width: 50; height: 50 }\n"
                 "  Rectangle { objectName: \"tall\"; activeFocusOnTab: true; y: 760; width: 50; height: 240 }\n"
                 "}\n"));
    m_item->findChild<QQuickItem *>(u"top"_s)->forceActiveFocus();
    // "low" spans 700 to 750. Its bottom edge plus a margin of 12, less the view's 200, gives an
    // offset of 562.
    QTest::keyClick(window(), Qt::Key_Tab);
    QCOMPARE(focused(), u"low"_s);
    // Whole, with the margin to spare below it.
    QCOMPARE(m_item->property("contentY").toReal(), 750.0 + 12 - 200);
    // "tall" is 240 high and cannot fit in 200, so its top edge counts: 760 less 12 is 748, still
    // below the limit of 800.
    QTest::keyClick(window(), Qt::Key_Tab);
    QCOMPARE(focused(), u"tall"_s);
    // Taller than the view: from its top edge.
    QCOMPARE(m_item->property("contentY").toReal(), 760.0 - 12);
    QTest::keyClick(window(), Qt::Key_Backtab);
    QTest::keyClick(window(), Qt::Key_Backtab);
    QCOMPARE(focused(), u"top"_s);
    // The margin above "top" would ask for 10 - 12 = -2, so the offset stops at the start of the
    // content.
    QCOMPARE(m_item->property("contentY").toReal(), 0.0);
}

QTEST_MAIN(TestKeyboardFocus)
#include "tst_keyboardfocus.moc"
