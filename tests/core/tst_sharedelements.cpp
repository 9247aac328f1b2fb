/*
 * Shows small QML snippets in a real window and checks how the shared page elements look and react
 * to mouse, keys and accessibility actions. A new harness is opened for each test and row; load()
 * puts a snippet into its window and remembers the root item, and find() then looks up parts of it
 * by objectName. Tests read the results from properties, signals or grabbed pixels. Changes to the
 * settings go through the harness and reach the elements by way of the AppRoot and its palette, so
 * where a test needs a setting from the start, it changes it before loading.
 */
#include "core/themepalette.h"
#include "quickharness.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>

#include <memory>

using TestSupport::QuickHarness;
using namespace Qt::StringLiterals;

// The shared page elements as a user, a keyboard and a screen reader meet them.
class TestSharedElements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pressScalesAndClicks();
    void pressReleasedOutsideDoesNothing();
    void reducedMotionKeepsScale();
    void keysActivate_data();
    void keysActivate();
    void screenReaderPress();
    void choicesAnnounceTheirState();
    void focusRingFollowsAccent();
    void paletteIsReadOnly();
    void badge_data();
    void badge();
    void iconMirroring_data();
    void iconMirroring();
    void sectionHeadingStartEdge_data();
    void sectionHeadingStartEdge();
    void pageHeaderWrapsItsChild_data();
    void pageHeaderWrapsItsChild();
    void modalsDimWithTheThemeShade_data();
    void modalsDimWithTheThemeShade();

private:
    QQuickItem *load(const QByteArray &qml);
    QQuickItem *find(const char *name) const;
    QQuickItem *pressFeedback();
    AppRoot *root() const;

    // Owns the window and, through it, the loaded items; replaced for each test and row.
    std::unique_ptr<QuickHarness> m_quick;
    // Root of the latest snippet, not owned here. Null before the first load() and after a load
    // that failed.
    QQuickItem *m_item = nullptr;
};

// QtTest runs this once, ahead of the first init(), so the preparation is done before any harness
// is built.
void TestSharedElements::initTestCase()
{
    QuickHarness::prepare();
}

// Runs before each test and each data row, so a changed setting or a focused item doesn't carry
// over.
void TestSharedElements::init()
{
    m_quick = std::make_unique<QuickHarness>(nullptr); // no book: these elements show none
    QVERIFY(m_quick->openWindow(QSize(400, 300)));
}

void TestSharedElements::cleanup()
{
    m_item = nullptr; // the window owns it
    m_quick.reset();
}

AppRoot *TestSharedElements::root() const
{
    return m_quick->root();
}

// Replaces m_item but doesn't delete the item loaded before; a test that loads twice has to do
// that itself. Check the result, as it is null when the snippet gave no item.
QQuickItem *TestSharedElements::load(const QByteArray &qml)
{
    m_item = m_quick->show(qml);
    return m_item;
}

// findChild() searches descendants and never the object itself, so the root's own name is compared
// first. Returns null when nothing is loaded or no name matches.
QQuickItem *TestSharedElements::find(const char *name) const
{
    if (m_item && m_item->objectName() == QLatin1String(name))
        return m_item;
    return m_item ? m_item->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

// The element covers x 100 to 220 and y 100 to 160 in a 400 by 300 window. The mouse positions in
// the tests depend on these numbers: (160, 130) is its centre and (380, 280) lies outside it.
QQuickItem *TestSharedElements::pressFeedback()
{
    QQuickItem *item = load(R"(
Item {
    width: 400; height: 300
    PressFeedback {
        objectName: "press"
        x: 100; y: 100
        text: "Open"
        Rectangle { objectName: "child"; implicitWidth: 120; implicitHeight: 60; color: "red" }
    }
})");
    return item ? find("press") : nullptr;
}

void TestSharedElements::pressScalesAndClicks()
{
    QQuickItem *press = pressFeedback();
    QVERIFY(press);
    QCOMPARE(press->width(), 120.0); // sized by its child
    QCOMPARE(press->height(), 60.0);
    // QQuickItem has no clicked member in C++, so the signal has to be looked up by its text form
    // at run time.
    QSignalSpy clicked(press, SIGNAL(clicked()));
    const QPoint centre(160, 130);

    QTest::mousePress(m_quick->window(), Qt::LeftButton, {}, centre);
    // The scale may take some time to arrive, so the QTRY macro keeps processing events until it
    // matches or times out.
    QTRY_COMPARE(press->scale(), 0.97);
    // Scaling around the centre lets the element shrink in place, without sliding towards a
    // corner.
    QCOMPARE(press->transformOrigin(), QQuickItem::Center);
    QCOMPARE(clicked.size(), 0); // only a completed tap runs the action
    QTest::mouseRelease(m_quick->window(), Qt::LeftButton, {}, centre);
    QTRY_COMPARE(press->scale(), 1.0);
    QCOMPARE(clicked.size(), 1);
}

void TestSharedElements::pressReleasedOutsideDoesNothing()
{
    QQuickItem *press = pressFeedback();
    QVERIFY(press);
    QSignalSpy clicked(press, SIGNAL(clicked()));
    QTest::mousePress(m_quick->window(), Qt::LeftButton, {}, QPoint(160, 130));
    QTRY_COMPARE(press->scale(), 0.97);
    // Still inside the window but off the element, so the release doesn't complete a tap. The
    // scale has to return to 1.0 all the same.
    QTest::mouseMove(m_quick->window(), QPoint(380, 280));
    QTest::mouseRelease(m_quick->window(), Qt::LeftButton, {}, QPoint(380, 280));
    QTRY_COMPARE(press->scale(), 1.0);
    QCOMPARE(clicked.size(), 0);
}

void TestSharedElements::reducedMotionKeepsScale()
{
    // Set before the element is loaded, so it starts out with reduced motion.
    m_quick->settings().update([](Settings &s) { s.reduceMotion = true; });
    QVERIFY(root()->reduceMotion());
    QQuickItem *press = pressFeedback();
    QVERIFY(press);
    QSignalSpy clicked(press, SIGNAL(clicked()));
    // Counts each change of scale, which also catches a brief dip that the two readings of the
    // value would miss.
    QSignalSpy scaled(press, SIGNAL(scaleChanged()));
    QTest::mousePress(m_quick->window(), Qt::LeftButton, {}, QPoint(160, 130));
    // Proves that the press arrived; without it, an unchanged scale could simply mean that the
    // click missed.
    QVERIFY(press->property("pressed").toBool());
    QCOMPARE(press->scale(), 1.0);
    QTest::mouseRelease(m_quick->window(), Qt::LeftButton, {}, QPoint(160, 130));
    QCOMPARE(press->scale(), 1.0);
    QCOMPARE(scaled.size(), 0);
    QCOMPARE(clicked.size(), 1);
}

void TestSharedElements::keysActivate_data()
{
    QTest::addColumn<int>("key");
    // Return and Enter are separate key codes in Qt, the second usually on the keypad, so both
    // need a row.
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
    QTest::newRow("space") << int(Qt::Key_Space);
}

void TestSharedElements::keysActivate()
{
    QFETCH(int, key);
    QQuickItem *press = pressFeedback();
    QVERIFY(press);
    QSignalSpy clicked(press, SIGNAL(clicked()));
    QTest::keyClick(m_quick->window(), Qt::Key(key));
    QCOMPARE(clicked.size(), 0); // not focused yet
    // Focus is given as if by the Tab key. The key press before it shows that an element without
    // focus ignores the key; the same key then has to click exactly once.
    press->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(m_quick->window(), Qt::Key(key));
    QCOMPARE(clicked.size(), 1);
}

void TestSharedElements::screenReaderPress()
{
    QQuickItem *press = pressFeedback();
    QVERIFY(press);
    QSignalSpy clicked(press, SIGNAL(clicked()));
    // Qt's accessibility cache owns the returned interface, so it must not be deleted here.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(press);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Open"));
    QVERIFY(iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.size(), 1);

    // Disabled, it refuses the press.
    press->setEnabled(false);
    // The count stays at 1, so the disabled element ignored the action even though it was called
    // directly.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.size(), 1);

    // A control that announces it is heard as disabled and offers no action then.
    delete m_item;
    m_item = nullptr;
    QVERIFY(load(R"qml(
Item {
    ToolbarButton { objectName: "next"; label: "Next"; iconCode: 0xF8F5 }
})qml"));
    QQuickItem *next = find("next");
    QVERIFY(next);
    QSignalSpy nextClicked(next, SIGNAL(clicked()));
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(next);
    QVERIFY(button);
    QCOMPARE(button->text(QAccessible::Name), u"Next"_s);
    QCOMPARE(button->role(), QAccessible::Button);
    QVERIFY(!button->state().disabled);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(nextClicked.size(), 1);
    next->setEnabled(false);
    QVERIFY(button->state().disabled);
    // A disabled button offers no actions at all. The next call tries the press anyway, as a
    // client might with an outdated list of actions.
    QVERIFY(button->actionInterface()->actionNames().isEmpty());
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(nextClicked.size(), 1);
}

void TestSharedElements::choicesAnnounceTheirState()
{
    // A chip of a group and a section that opens: what they show is what the bus carries,
    // and a screen reader's toggle acts as a click does.
    QVERIFY(load(R"qml(
Column {
    property int chosen: 0
    property int clicks: 0
    ChoiceChip { objectName: "chipA"; label: "A"; selected: parent.chosen === 0; onClicked: { parent.chosen = 0; parent.clicks++ } }
    ChoiceChip { objectName: "chipB"; label: "B"; selected: parent.chosen === 1; onClicked: { parent.chosen = 1; parent.clicks++ } }
    ArticleNotes { objectName: "notes"; width: 300; title: "Notes (2)"; notes: ["one", "two"] }
})qml"));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(find("chipA"));
    QAccessibleInterface *b = QAccessible::queryAccessibleInterface(find("chipB"));
    QVERIFY(a && b);
    // Either role tells a screen reader that the chip has a checked state, so the test doesn't
    // insist on one.
    QVERIFY(a->role() == QAccessible::RadioButton || a->role() == QAccessible::CheckBox);
    QVERIFY(a->state().checked);
    QVERIFY(!b->state().checked);

    // The toggle has to run onClicked, which sets chosen to 1. Both chips then change state
    // through their bindings to chosen, though chip A was never touched.
    b->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(m_item->property("chosen").toInt(), 1);
    QVERIFY(!a->state().checked);
    QVERIFY(b->state().checked);
    // Toggling the chosen chip chooses it again; it stays checked.
    b->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // One click for each toggle, so the second one also reached onClicked instead of switching the
    // chip off.
    QCOMPARE(m_item->property("clicks").toInt(), 2);
    QVERIFY(b->state().checked);

    QQuickItem *toggle = find("articleNotesToggle");
    QVERIFY(toggle);
    QAccessibleInterface *notes = QAccessible::queryAccessibleInterface(toggle);
    QVERIFY(notes->state().checkable);
    QVERIFY(!notes->state().checked);
    // The description says "folded" in Arabic, and after the press it says "open", so the state is
    // also given in words and not just as a flag.
    QCOMPARE(notes->text(QAccessible::Description), u"مطوي"_s);
    notes->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(notes->state().checked);
    QCOMPARE(notes->text(QAccessible::Description), u"مفتوح"_s);
    QVERIFY(find("articleNotes")->isVisible());
}

void TestSharedElements::focusRingFollowsAccent()
{
    QQuickItem *press = pressFeedback();
    QVERIFY(press);
    QQuickItem *ring = find("focusRing");
    QVERIFY(ring);
    QVERIFY(!ring->isVisible());
    // Focus arrives as from the Tab key, and the ring that was hidden before has to show.
    press->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(ring->isVisible());
    // Drawn just outside the child, so an opaque child cannot cover it.
    const QRectF ringRect = ring->mapRectToItem(press, ring->boundingRect());
    // The child's rectangle grown by one pixel, from (-1, -1) to (121, 61), has to fit inside the
    // ring.
    QVERIFY(ringRect.contains(QRectF(0, 0, press->width(), press->height()).adjusted(-1, -1, 1, 1)));
    // The border is an object of its own behind a grouped QML property, so it is fetched as a
    // QObject and its colour is read by name.
    QObject *border = ring->property("border").value<QObject *>();
    QVERIFY(border);
    QCOMPARE(border->property("color").value<QColor>(), QColor(0x0B6B5A));
    m_quick->settings().update([](Settings &s) { s.accent = Accent::Rose; });
    // Once the 200-ms theme fade has settled.
    QTRY_COMPARE(border->property("color").value<QColor>(), QColor(0x8E2C48));
}

void TestSharedElements::paletteIsReadOnly()
{
    ThemePalette *palette = root()->palette();
    QVERIFY(palette);
    const QMetaObject *meta = palette->metaObject();
    // Starting at propertyOffset() skips what is inherited, such as the writable objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        // A constant property tells QML that its value stays the same for the life of the object,
        // so bindings don't watch it.
        const QMetaProperty p = meta->property(i);
        QVERIFY2(!p.isWritable() && p.isConstant(), p.name());
    }
    QCOMPARE(palette->property("accentColour").value<QColor>(), QColor(0x0B6B5A));
    QCOMPARE(palette->property("cardBorderWidth").toReal(), 0.6);
    // The card border is the outline at 70 % in a light theme.
    QCOMPARE(palette->property("cardBorder").value<QColor>(), QColor::fromRgba(0xB3E4DDCD));
}

// An open badge is named by its number in the digits of the language, a finished one by the word
// for completed. For open badges the same text is also expected on screen.
void TestSharedElements::badge_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("done");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("name");

    QTest::newRow("open, Arabic") << 33 << false << false << QStringLiteral("٣٣");
    QTest::newRow("open, English") << 33 << false << true << QStringLiteral("33");
    QTest::newRow("done, Arabic") << 7 << true << false << QStringLiteral("مكتمل");
    QTest::newRow("done, English") << 7 << true << true << QStringLiteral("Completed");
}

void TestSharedElements::badge()
{
    QFETCH(int, number);
    QFETCH(bool, done);
    QFETCH(bool, english);
    QFETCH(QString, name);
    if (english)
        m_quick->settings().update([](Settings &s) { s.lang = QStringLiteral("en"); });
    // The snippet is put together as text, so the number and the state are there from the moment
    // the badge is created.
    QQuickItem *badge = load(QByteArray("NumberBadge { objectName: \"badge\"; number: ")
                             + QByteArray::number(number) + "; done: " + (done ? "true" : "false")
                             + " }");
    QVERIFY(badge);
    QCOMPARE(badge->width(), 40.0);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(badge);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QQuickItem *digits = find("badgeDigits");
    QQuickItem *check = find("badgeCheck");
    QVERIFY(digits && check);
    // Digits and check mark take turns: exactly one of them is visible.
    QCOMPARE(digits->isVisible(), !done);
    QCOMPARE(check->isVisible(), done);
    if (!done)
        QCOMPARE(digits->property("text").toString(), name);
}

// Mirroring depends on the symbol as well as the direction: the arrow flips from right to left,
// while the check mark keeps its shape.
void TestSharedElements::iconMirroring_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("flipped");

    QTest::newRow("next, right to left") << 0xF8F5 << true << true;
    QTest::newRow("next, left to right") << 0xF8F5 << false << false;
    QTest::newRow("check, right to left") << 0xF636 << true << false;
}

void TestSharedElements::iconMirroring()
{
    QFETCH(int, code);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, flipped);
    // The icon takes the mirroring from its parent through childrenInherit. The code goes into the
    // snippet as a decimal number, so 0xF8F5 is written as 63733.
    QVERIFY(load(QByteArray("Item { LayoutMirroring.enabled: ") + (rightToLeft ? "true" : "false")
                 + "; LayoutMirroring.childrenInherit: true\n Icon { objectName: \"icon\"; code: "
                 + QByteArray::number(code) + " } }"));
    QQuickItem *icon = find("icon");
    QVERIFY(icon);
    QCOMPARE(icon->property("flipped").toBool(), flipped);
}

void TestSharedElements::sectionHeadingStartEdge_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<qreal>("barX");
    QTest::newRow("left to right") << false << 20.0;
    // The bar is 4 wide and sits 20 from the starting edge, so from right to left its left side is
    // at 400 - 20 - 4 = 376.
    QTest::newRow("right to left") << true << 400.0 - 20 - 4;
}

void TestSharedElements::sectionHeadingStartEdge()
{
    QFETCH(bool, rightToLeft);
    QVERIFY(load(QByteArray("Item { width: 400; LayoutMirroring.enabled: ") + (rightToLeft ? "true" : "false")
                 + "; LayoutMirroring.childrenInherit: true\n"
                   " SectionHeading { objectName: \"heading\"; width: 400; title: \"Morning\" } }"));
    QQuickItem *heading = find("heading");
    QQuickItem *bar = find("headingBar");
    QVERIFY(heading && bar);
    QFETCH(qreal, barX);
    // Measured in the heading's coordinates, as the bar may be nested deeper. Retried because the
    // mirrored position may settle after loading.
    QTRY_COMPARE(bar->mapRectToItem(heading, bar->boundingRect()).x(), barX);
    const QRectF barRect = bar->mapRectToItem(heading, bar->boundingRect());
    QCOMPARE(barRect.size(), QSizeF(4, 20));
    // 32 of the height is padding, 22 of it above, and the 20 high bar is centred in the rest. A
    // heading 60 high would put it at 22 + (60 - 32 - 20) / 2 = 26.
    QCOMPARE(barRect.y(), 22.0 + (heading->height() - 32 - 20) / 2);
    QCOMPARE(bar->property("color").value<QColor>(), QColor(0x895F1C)); // day ornament
}

void TestSharedElements::pageHeaderWrapsItsChild_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<qreal>("childX");
    QTest::newRow("left to right") << false << 0.0;
    // From right to left the 100 wide child moves to the far side: 400 - 100 = 300.
    QTest::newRow("right to left") << true << 300.0;
}

void TestSharedElements::pageHeaderWrapsItsChild()
{
    QFETCH(bool, rightToLeft);
    QVERIFY(load(QByteArray("Item { width: 400; LayoutMirroring.enabled: ") + (rightToLeft ? "true" : "false")
                 + "; LayoutMirroring.childrenInherit: true\n"
                   " PageHeader { objectName: \"header\"; width: 400\n"
                   "  Rectangle { objectName: \"title\"; implicitWidth: 100; implicitHeight: 80 } } }"));
    QQuickItem *header = find("header");
    QQuickItem *title = find("title");
    QVERIFY(header && title);
    // The snippet sets no height, so the header has to take its 80 from the child's implicit
    // height.
    QTRY_COMPARE(header->height(), 80.0);
    // QTEST compares with the named column directly, so this value needs no QFETCH.
    QTEST(title->mapRectToItem(header, title->boundingRect()).x(), "childX");
}

void TestSharedElements::modalsDimWithTheThemeShade_data()
{
    QTest::addColumn<QByteArray>("dialog");
    QTest::addColumn<int>("theme");
    // Dialogs open in different ways, so each snippet wraps its own call in a function
    // openDialog(), and the test can open any of them alike.
    const QList<QPair<const char *, QByteArray>> dialogs{
        {"licence", "LicenceDialog { id: dialog }\n function openDialog() { dialog.show(\"text\") }"},
        {"time picker", "TimePickerDialog { id: dialog }\n function openDialog() { dialog.show(480) }"},
        {"copy sheet", "CopySheet { id: dialog }\n function openDialog() { dialog.openFor(75) }"},
        {"unsaved changes", "UnsavedChangesDialog { id: dialog; notice: AppRoot.saveNotice }\n"
                            " function openDialog() { dialog.open() }"},
    };
    const QList<QPair<const char *, ReadingTheme>> themes{{"day", ReadingTheme::Day}, {"night", ReadingTheme::Night}};
    // Four dialogs in two themes make 8 rows.
    for (const auto &[name, qml] : dialogs)
        for (const auto &[themeName, theme] : themes)
            QTest::addRow("%s, %s", name, themeName) << qml << int(theme);
}

// Behind every modal dialog the page darkens by the theme's own shade: in a dark theme
// too, where the style's veil would lighten it.
void TestSharedElements::modalsDimWithTheThemeShade()
{
    QFETCH(QByteArray, dialog);
    QFETCH(int, theme);
    // Replaces the harness from init(), whose window is already open, so that the theme and
    // reduced motion are set before the window is shown.
    m_quick = std::make_unique<QuickHarness>(nullptr);
    QVERIFY(m_quick->settings().set(u"theme"_s, theme));
    m_quick->settings().update([](Settings &s) { s.reduceMotion = true; });
    QVERIFY(m_quick->openWindow(QSize(800, 600)));
    const QColor background = root()->palette()->property("background").value<QColor>();
    const QColor shade = root()->palette()->property("cardShadow").value<QColor>();
    const qreal a = 0.6; // the shade's colour at 60 %, whatever its own alpha
    // Ordinary blending for one channel between 0 and 1. With a = 0.6, white under a black veil
    // gives 255 * (1 * 0.4 + 0 * 0.6) = 102.
    const auto over = [a](qreal under, qreal veil) { return qRound(255 * (under * (1 - a) + veil * a)); };
    const QColor expected(over(background.redF(), shade.redF()), over(background.greenF(), shade.greenF()),
                          over(background.blueF(), shade.blueF()));

    QVERIFY(load("Item { anchors.fill: parent\n " + dialog + " }"));
    // The function is defined in QML, so it is called by name through the meta-object.
    QVERIFY(QMetaObject::invokeMethod(m_item, "openDialog"));
    // Grabs a new frame on each call, so the retry below sees the veil as it settles.
    const auto corner = [this] { return m_quick->window()->grabWindow().pixelColor(4, 4); };
    // Allows a difference of 2 in each channel, which leaves room for rounding when the colours
    // are blended.
    const auto near = [](const QColor &x, const QColor &y) {
        return std::abs(x.red() - y.red()) <= 2 && std::abs(x.green() - y.green()) <= 2
                && std::abs(x.blue() - y.blue()) <= 2;
    };
    QTRY_VERIFY2(near(corner(), expected), qPrintable(u"corner %1, expected %2 over %3"_s.arg(
            corner().name(), expected.name(), background.name())));
    // Checked apart from the exact colour, so the rule that the page must not get lighter stands
    // on its own for the night theme.
    QVERIFY(corner().lightness() <= background.lightness()); // darker, never a light veil
}

// Unlike a test without a GUI, this one needs a GUI application object for its windows, input
// events and accessibility.
QTEST_MAIN(TestSharedElements)
#include "tst_sharedelements.moc"
