// The tasbeeh page counts from the keyboard as from a click: Space or Enter counts
// one, a held key (the keyboard's auto-repeat) still counts once.
#include "quickharness.h"

using TestSupport::QuickHarness;

class TestTasbeehKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysCountOncePerPress_data();
    void keysCountOncePerPress();
};

void TestTasbeehKeys::initTestCase()
{
    QuickHarness::prepare();
}

void TestTasbeehKeys::keysCountOncePerPress_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
}

void TestTasbeehKeys::keysCountOncePerPress()
{
    QFETCH(int, key);
    QuickHarness quick;
    QVERIFY(quick.openWindow(QSize(700, 900)));
    QVERIFY(quick.open(QStringLiteral("TasbeehPage")));
    QQuickWindow *window = quick.window();
    QQuickItem *area = quick.find(QStringLiteral("tasbeehCountingArea"));
    QVERIFY(area);
    area->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(area->hasActiveFocus());

    const auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(window, &event);
    };
    // One press held down: the first event counts, the repeats do not.
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 5; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    QCOMPARE(quick.progress().tasbeehCount(), 1);
    QCOMPARE(quick.pulses, QList<HapticKind>{HapticKind::SelectionClick}); // one count, one pulse
    // A second press counts again.
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, false);
    QCOMPARE(quick.progress().tasbeehCount(), 2);
    QCOMPARE(quick.pulses.size(), 2);
}

QTEST_MAIN(TestTasbeehKeys)
#include "tst_tasbeehkeys.moc"
