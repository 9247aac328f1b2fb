// The reminders section of the settings screen as a keyboard user meets it: the rows'
// texts, the switch, and the dial picker worked by keys, with the scheduler behind it
// handing a recording service the new schedule.
#include "reminders/reminderidentity.h"
#include "reminders/reminderscheduler.h"

#include "quickharness.h"
#include "recordingnotifications.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::QuickHarness;

namespace {

// The reminders card of the settings screen, filling the window's width.
const char *scene = R"(
Item {
    RemindersCard {
        anchors.left: parent.left
        anchors.right: parent.right
        focus: true
    }
}
)";

} // namespace

// Each row gets its own harness, recording service and scheduler, with the clock fixed at 10:00 on
// 7 March 2026. Keys go to the window, the card and the picker write to the settings store, and
// the scheduler that follows the store runs a pass against the service. Tests read the result at
// each end: item properties and accessible names on one side, stored minutes and pending
// notifications on the other.
class TestReminderRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rowsShowTheSettings_data();
    void rowsShowTheSettings();
    void switchStoresAndReschedules();
    void keyboardEntryStoresTheTime_data();
    void keyboardEntryStoresTheTime();
    void escapeChangesNothing();
    void arrowsAndDialNameTheTime();
    void pickerIsRightToLeftInArabic();

private:
    bool open();
    // The window's visual tree holds the overlay, where the time picker opens.
    QQuickItem *find(const QString &objectName) const { return m_quick->find(objectName); }
    // Null until the window holds a picker, so tests open the window, and the picker with a key,
    // before they read from it.
    QObject *picker() const;
    void key(Qt::Key key, const QString &text = {});
    SettingsStore *settings() const { return &m_quick->settings(); }

    // The scheduler holds plain pointers to the service and to the harness's settings store, so it
    // has to go first. Members are destroyed in reverse order, which gives that order here too, as
    // cleanup does by hand.
    std::unique_ptr<QuickHarness> m_quick;
    std::unique_ptr<RecordingNotifications> m_service;
    std::unique_ptr<ReminderScheduler> m_scheduler;
};

void TestReminderRows::initTestCase()
{
    QuickHarness::prepare();
}

void TestReminderRows::init()
{
    // The harness's date and the scheduler's clock are set to the same day, so the results do not
    // depend on when the test runs.
    m_quick = std::make_unique<QuickHarness>(TestSupport::shippedBook(), [] { return QDate(2026, 3, 7); });
    m_service = std::make_unique<RecordingNotifications>();
    m_scheduler = std::make_unique<ReminderScheduler>(m_service.get(), reminderIdentity(), [] {
        return QDateTime(QDate(2026, 3, 7), QTime(10, 0), Qt::LocalTime);
    });
    // From here a change to the settings can ask for a pass, so whatever a test sets before it
    // opens the window counts as well.
    m_scheduler->followSettings(settings());
    QVERIFY(m_quick->root());
    m_quick->root()->setReminders(m_scheduler.get());
}

void TestReminderRows::cleanup()
{
    // The window closes while the scheduler and the store its items are bound to still exist; the
    // scheduler then goes before the service it calls.
    m_quick->closeWindow();
    m_scheduler.reset();
    m_service.reset();
    m_quick.reset();
}

bool TestReminderRows::open()
{
    // The scene is shown only if the window opened, and false from either step fails the caller's
    // QVERIFY.
    return m_quick->openWindow(QSize(800, 1000)) && m_quick->show(scene, QSizeF(800, 1000));
}

QObject *TestReminderRows::picker() const
{
    // Found among the window's QObject children, not in the visual tree that find() searches. It
    // comes back as a plain QObject, so its state is read with property().
    return m_quick->window()->findChild<QObject *>(QStringLiteral("timePicker"));
}

// sendEvent delivers at once, so the handlers have run when this returns; only animations and
// queued work are still to come. The events stay owned by this function. The window passes them to
// the item with active focus, which is why tests move the focus first.
void TestReminderRows::key(Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(m_quick->window(), &press);
    QCoreApplication::sendEvent(m_quick->window(), &release);
}

void TestReminderRows::rowsShowTheSettings_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("morning");
    QTest::addColumn<QString>("evening");
    QTest::addColumn<QString>("note");

    QTest::newRow("English") << true << "Every day at 6:30 AM" << "Off"
                             << "All reminders are off until you turn them on, and can be disabled at any time.";
    QTest::newRow("Arabic") << false << "كل يوم الساعة ٦:٣٠ ص" << "مطفأ"
                            << "كل التذكيرات مطفأة إلى أن تشغّلها بنفسك، ويمكنك إطفاؤها في أي وقت.";
}

void TestReminderRows::rowsShowTheSettings()
{
    QFETCH(bool, english);
    QFETCH(QString, morning);
    QFETCH(QString, evening);
    QFETCH(QString, note);

    // Language and switch change in one update. The evening reminder keeps its default, which is
    // what makes its row read as off.
    settings()->update([&](Settings &s) {
        s.lang = english ? u"en"_s : u"ar"_s;
        s.morningReminder = true;
    });
    QVERIFY(open());
    QCOMPARE(find("reminderSubtitleM")->property("text").toString(), morning);
    QCOMPARE(find("reminderSubtitleE")->property("text").toString(), evening);
    QCOMPARE(find("remindersNote")->property("text").toString(), note);
    QVERIFY(find("reminderSwitchM")->property("checked").toBool());
    QVERIFY(!find("reminderSwitchE")->property("checked").toBool());
    QCOMPARE(QAccessible::queryAccessibleInterface(find("reminderSwitchS"))->text(QAccessible::Name),
             english ? u"Sleep Adhkar"_s : u"أذكار النوم"_s);
    // The name has other words before the time, so only its end is compared. The time is in it
    // although the evening reminder is off.
    const QString timeName = QAccessible::queryAccessibleInterface(find("reminderTimeE"))->text(QAccessible::Name);
    QVERIFY2(timeName.endsWith(english ? u"5:00 PM"_s : u"٥:٠٠ م"_s), qPrintable(timeName));
}

void TestReminderRows::switchStoresAndReschedules()
{
    QVERIFY(open());
    // The spy is made before the key is sent, so it cannot miss the pass.
    QSignalSpy passes(m_scheduler.get(), &ReminderScheduler::passFinished);
    QQuickItem *toggle = find("reminderSwitchE");
    toggle->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Space, u" "_s);
    QVERIFY(settings()->eveningReminder());
    // Turning the switch on leaves the time alone: 17 * 60 = 1020 minutes, the default.
    QCOMPARE(settings()->eveningTime(), 17 * 60);
    // The store changes within the key event, but the pass runs later from the event loop, so its
    // results are read only after this wait.
    QVERIFY(passes.wait(2000));
    QCOMPARE(m_service->calls.first(), u"setUp"_s);
    QCOMPARE(m_service->pending.size(), 21); // 17:00 today is still ahead of 10:00
    // No language was set in this test, so the Arabic text is the default one.
    QCOMPARE(find("reminderSubtitleE")->property("text").toString(), u"كل يوم الساعة ٥:٠٠ م"_s);

    // Return works the switch as Space does, and this time turns it off. The pass that follows
    // only cancels.
    key(Qt::Key_Return);
    QVERIFY(!settings()->eveningReminder());
    QVERIFY(passes.wait(2000));
    QVERIFY(m_service->pending.isEmpty());
}

void TestReminderRows::keyboardEntryStoresTheTime_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("typed");
    QTest::newRow("English, Western digits") << true << QStringList{"0", "7", "4", "5"};
    QTest::newRow("Arabic, Arabic-Indic digits") << false << QStringList{"٠", "٧", "٤", "٥"};
}

void TestReminderRows::keyboardEntryStoresTheTime()
{
    QFETCH(bool, english);
    QFETCH(QStringList, typed);

    settings()->update([&](Settings &s) {
        s.lang = english ? u"en"_s : u"ar"_s;
        s.morningReminder = true;
    });
    QVERIFY(open());
    QSignalSpy passes(m_scheduler.get(), &ReminderScheduler::passFinished);

    QQuickItem *button = find("reminderTimeM");
    button->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    QVERIFY(picker()->property("opened").toBool() || QTest::qWaitFor([&] { return picker()->property("opened").toBool(); }));
    // The dial has to take the focus as the picker opens, or the digits typed next would go
    // elsewhere.
    QVERIFY(find("clockDial")->hasActiveFocus());
    for (const QString &digit : typed)
        key(Qt::Key_unknown, digit);
    // Return on the dial accepts the time, with no need to move to the OK button.
    key(Qt::Key_Return);

    // 7 * 60 + 45 = 465. Both rows end on this number, whichever digits were typed.
    QCOMPARE(settings()->morningTime(), 465);
    QVERIFY(settings()->morningReminder());
    QVERIFY(passes.wait(2000));
    // 07:45 is past at 10:00, so today's id 1000 is left out and 1001 to 1020 remain, 20 in all.
    // Instants are kept in UTC, hence the conversion on the next line.
    QCOMPARE(m_service->pending.size(), 20);
    QCOMPARE(m_service->pending.value(1001).instant.toLocalTime().time(), QTime(7, 45));
    // The picker may still be closing after the key, and the focus is checked only once it is
    // gone.
    QVERIFY(QTest::qWaitFor([&] { return !picker()->property("visible").toBool(); }));
    // Focus returns to the button that opened the dialog.
    QVERIFY(button->hasActiveFocus());
}

void TestReminderRows::escapeChangesNothing()
{
    settings()->update([](Settings &s) { s.sleepReminder = true; });
    QVERIFY(open());
    QCoreApplication::processEvents(); // the pass that turning sleep on asked for
    // Cleared after the earlier pass has run, so anything found in the list later comes from the
    // picker.
    m_service->calls.clear();
    QSignalSpy passes(m_scheduler.get(), &ReminderScheduler::passFinished);
    QSignalSpy changes(settings(), &SettingsStore::changed);
    find("reminderTimeS")->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Space, u" "_s);
    QVERIFY(QTest::qWaitFor([&] { return picker()->property("opened").toBool(); }));
    // An arrow and a digit are both tried, so there is an edit of each kind to throw away.
    key(Qt::Key_Up);
    key(Qt::Key_unknown, u"9"_s);
    key(Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([&] { return !picker()->property("visible").toBool(); }));
    // A pass would come from the event loop, not within the key event. Without this pause a count
    // of 0 would show only that it had not run yet.
    QTest::qWait(50);
    // 22 * 60 + 30 = 1350, the default sleep time.
    QCOMPARE(settings()->sleepTime(), 22 * 60 + 30);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(passes.size(), 0);
    QVERIFY(m_service->calls.isEmpty());

    // Cancel by its button does the same.
    find("reminderTimeS")->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([&] { return picker()->property("opened").toBool(); }));
    key(Qt::Key_Down);
    find("timePickerCancel")->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([&] { return !picker()->property("visible").toBool(); }));
    // The same spy has counted since before the first opening, so 0 covers both ways of leaving
    // the picker.
    QCOMPARE(changes.size(), 0);
}

void TestReminderRows::arrowsAndDialNameTheTime()
{
    QVERIFY(settings()->set("lang", "en"));
    QVERIFY(open());
    find("reminderTimeM")->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([&] { return picker()->property("opened").toBool(); }));
    QQuickItem *dial = find("clockDial");
    // Asks for the name anew at each call, because it changes with the hour or minute chosen.
    auto name = [&] { return QAccessible::queryAccessibleInterface(dial)->text(QAccessible::Name); };
    QCOMPARE(name(), u"Hour 6 AM"_s);
    // Each Right adds one hour, so two take the default 6 to 8.
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    QCOMPARE(name(), u"Hour 8 AM"_s);
    // Space on the minute field turns the dial from hours to minutes. The focus then has to go
    // back to the dial, or the arrow key would not reach it.
    find("minuteField")->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Space, u" "_s);
    dial->forceActiveFocus(Qt::TabFocusReason);
    // On the minutes an arrow moves by one, from 30 to 29, not by the five between the marks of a
    // clock.
    key(Qt::Key_Down);
    QCOMPARE(name(), u"Minute 29"_s);
    find("pmButton")->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Space, u" "_s);
    find("timePickerOk")->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    // 8 AM became 8 PM, which is hour 20: 20 * 60 + 29 = 1229 minutes.
    QCOMPARE(settings()->morningTime(), 20 * 60 + 29);
    QVERIFY(!settings()->morningReminder()); // the time changes; the reminder stays off
}

void TestReminderRows::pickerIsRightToLeftInArabic()
{
    // The language is set before the window opens and the window is closed at the end of each
    // round, so each language is seen in a window of its own.
    for (bool english : {false, true}) {
        QVERIFY(settings()->set("lang", english ? "en" : "ar"));
        QVERIFY(open());
        find("reminderTimeM")->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return picker()->property("opened").toBool(); }));
        QTest::qWait(50);
        // Positions are mapped to the scene because the items may have different parents, whose
        // own coordinates could not be compared.
        auto x = [&](const char *name) { return find(name)->mapToScene(QPointF(0, 0)).x(); };
        // The hour always comes before the minute as a clock is read; the AM/PM marks
        // and the buttons follow the language's direction.
        QVERIFY(x("hourField") < x("minuteField"));
        // The comparison itself is the expected value: the mark is to the right of the minutes in
        // English and must not be in Arabic. The buttons below are tested the same way.
        QCOMPARE(x("amButton") > x("minuteField"), english);
        QCOMPARE(x("timePickerOk") > x("timePickerCancel"), english);
        QCOMPARE(find("amButton")->property("text").toString(), english ? u"AM"_s : u"ص"_s);
        key(Qt::Key_Escape);
        m_quick->closeWindow();
    }
}

// This test opens windows and sends key events, so it needs the application object with GUI
// support that QTEST_MAIN makes.
QTEST_MAIN(TestReminderRows)
#include "tst_reminderrows.moc"
