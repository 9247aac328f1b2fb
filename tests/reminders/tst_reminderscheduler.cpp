/*
 * Checks which notifications a reminder pass cancels and schedules, at which instants and with
 * which texts, and which settings changes lead to a pass. The tests build a RecordingNotifications
 * and a ReminderScheduler, mostly on a fixed clock, then call rescheduleReminders directly or
 * change a SettingsStore the scheduler follows. A direct call has finished its pass when it
 * returns; a followed change runs its pass later, from the event loop, so those tests wait. Ids
 * are read as a start plus a day: 1000 for morning, 1100 for evening and 1200 for sleep, plus 0 to
 * 20 days from the clock's date.
 */
#include "reminders/reminderidentity.h"
#include "reminders/reminderplan.h"
#include "reminders/reminderscheduler.h"

#include "recordingnotifications.h"

#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <ctime>

// Qt Test keeps data columns in QVariant, so a type of this program must be declared before
// addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(Settings)
Q_DECLARE_METATYPE(TimeOfDay)

// The reminder passes against a recording service and a fixed clock, in the time zone
// Europe/London (set by the test's environment) so daylight saving is real.
class TestReminderScheduler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void allOffAtStartMakesNoCall();
    void firstPass_data();
    void firstPass();
    void passCancelsEveryIdFirstInOrder();
    void turningEveningOffLeavesOnlyWhatIsOn();
    void languageSwitchRenewsTexts();
    void runsAcrossTheMonthEnd();
    void wallClockKeptAcrossDaylightSaving_data();
    void wallClockKeptAcrossDaylightSaving();
    void failureEndsThePass_data();
    void failureEndsThePass();
    void failedSetUpStillCountsAsReady();
    void twoQuickChangesEndWithTheLatest();
    void unrelatedChangesMakeNoPass();
    void identityIsTheProduct();
};

namespace {

// A wall clock time in the zone of the process. The same arguments give another instant in another
// zone, which is why initTestCase checks the zone first.
QDateTime local(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

// Both ends are included, so idRange(1000, 1020) has 21 ids, one for each day a reminder covers.
// The list is ascending, as the tests that compare it with map keys need.
QList<int> idRange(int first, int last)
{
    QList<int> ids;
    for (int id = first; id <= last; ++id)
        ids << id;
    return ids;
}

// Only the morning reminder is on; evening, sleep and language keep the defaults of Settings, and
// tests that need more change the copy they get.
Settings morningAt(int hour, int minute)
{
    Settings s;
    s.morningReminder = true;
    s.morningTime = {hour, minute};
    return s;
}

} // namespace

void TestReminderScheduler::initTestCase()
{
    // Makes the C library read the zone from the environment before a local time is converted.
    tzset();
    // Without the zone the daylight-saving rows would pass or fail by accident.
    QCOMPARE(local(2026, 1, 15, 12, 0).offsetFromUtc(), 0);
    // Winter alone would also pass in UTC. An offset of 3600 seconds in July as well shows that
    // summer time is in force.
    QCOMPARE(local(2026, 7, 15, 12, 0).offsetFromUtc(), 3600);
}

void TestReminderScheduler::allOffAtStartMakesNoCall()
{
    RecordingNotifications service;
    ReminderScheduler scheduler(&service, reminderIdentity(), [] { return local(2026, 3, 7, 10, 0); });
    QSignalSpy passes(&scheduler, &ReminderScheduler::passFinished);
    // Success, although nothing was done: with all reminders off and the service not set up, the
    // pass ends before setUp, and passFinished is not sent either.
    QVERIFY(scheduler.rescheduleReminders(Settings{}));
    QVERIFY(service.calls.isEmpty());
    QVERIFY(!scheduler.notificationsReady());
    QCOMPARE(passes.size(), 0);
}

void TestReminderScheduler::firstPass_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QList<int>>("scheduled");

    // At 10:00 today's 06:30 is past, so day 0 is left out. The last day does not move to make up
    // for it: 20 notifications, not 21.
    QTest::newRow("06:30 at 10:00: from tomorrow") << morningAt(6, 30) << local(2026, 3, 7, 10, 0) << idRange(1001, 1020);
    QTest::newRow("06:30 at 05:00: from today") << morningAt(6, 30) << local(2026, 3, 7, 5, 0) << idRange(1000, 1020);
    // An instant equal to now is left out as well; one second earlier, in the next row, it is
    // still scheduled.
    QTest::newRow("06:30 at 06:30: now is not later") << morningAt(6, 30) << local(2026, 3, 7, 6, 30) << idRange(1001, 1020);
    QTest::newRow("06:30 at 06:29:59: still today") << morningAt(6, 30) << local(2026, 3, 7, 6, 29, 59) << idRange(1000, 1020);
    Settings evening;
    evening.eveningReminder = true;
    QTest::newRow("evening 17:00 at noon") << evening << local(2026, 3, 7, 12, 0) << idRange(1100, 1120);
    Settings all = morningAt(6, 30);
    all.eveningReminder = true;
    all.sleepReminder = true;
    // At 18:00 the morning and the evening at 17:00 are past and begin tomorrow, while sleep at
    // 22:30 is still ahead and begins today: 20 + 20 + 21 ids.
    QTest::newRow("all three at 18:00") << all << local(2026, 3, 7, 18, 0)
                                        << idRange(1001, 1020) + idRange(1101, 1120) + idRange(1200, 1220);
    Settings midnight;
    midnight.sleepReminder = true;
    midnight.sleepTime = {0, 0};
    // Midnight belongs to the day it begins, so at 00:00 today's instant equals now and the first
    // one left is tomorrow's, 1201.
    QTest::newRow("sleep at 00:00 at 00:00") << midnight << local(2026, 3, 7, 0, 0) << idRange(1201, 1220);
}

void TestReminderScheduler::firstPass()
{
    QFETCH(Settings, settings);
    QFETCH(QDateTime, now);
    QFETCH(QList<int>, scheduled);

    RecordingNotifications service;
    ReminderScheduler scheduler(&service, reminderIdentity(), [now] { return now; });
    QVERIFY(scheduler.rescheduleReminders(settings));
    QList<int> ids;
    // Takes what follows the first space: "schedule 1001" gives 1001.
    for (const QString &call : service.callsStartingWith(QStringLiteral("schedule ")))
        ids << call.section(u' ', 1).toInt();
    // `ids` is in call order and the map's keys are sorted. Both must equal the same ascending
    // list, so the calls came in id order and no id was scheduled twice.
    QCOMPARE(ids, scheduled);
    QCOMPARE(service.pending.keys(), scheduled);
    for (auto it = service.pending.cbegin(); it != service.pending.cend(); ++it) {
        // The service is handed UTC, so the instant does not depend on the zone in which it is
        // read later.
        QCOMPARE(it->instant.timeSpec(), Qt::UTC);
        QVERIFY2(it->instant > now, qPrintable(it->instant.toString(Qt::ISODate)));
    }
}

void TestReminderScheduler::passCancelsEveryIdFirstInOrder()
{
    RecordingNotifications service;
    ReminderScheduler scheduler(&service, reminderIdentity(), [] { return local(2026, 3, 7, 10, 0); });
    QVERIFY(scheduler.rescheduleReminders(morningAt(6, 30)));

    // Set-up comes before the batch. All 63 ids are then cancelled, 21 for each reminder, whether
    // or not the reminder is on or the id was ever scheduled.
    QStringList expected{QStringLiteral("setUp"), QStringLiteral("begin")};
    for (int id : idRange(1000, 1020) + idRange(1100, 1120) + idRange(1200, 1220))
        expected << QStringLiteral("cancel %1").arg(id);
    QCOMPARE(service.calls.mid(0, expected.size()), expected);
    // 2 + 63 calls up to the last cancel, 20 schedules and the closing "end" make 86.
    QCOMPARE(service.calls.size(), expected.size() + 20 + 1);
    QCOMPARE(service.calls.last(), QStringLiteral("end"));

    // A second pass sets nothing up again and still cancels all 63 first.
    service.calls.clear();
    QVERIFY(scheduler.rescheduleReminders(morningAt(6, 30)));
    QCOMPARE(service.calls.first(), QStringLiteral("begin"));
    QCOMPARE(service.callsStartingWith(QStringLiteral("cancel ")).size(), 63);
    // With no "setUp" in the list, "begin" has index 0 and the cancels 1 to 63, so the first
    // schedule has index 64.
    QCOMPARE(service.calls.indexOf(QStringLiteral("schedule 1001")), 64);
}

void TestReminderScheduler::turningEveningOffLeavesOnlyWhatIsOn()
{
    RecordingNotifications service;
    ReminderScheduler scheduler(&service, reminderIdentity(), [] { return local(2026, 3, 7, 10, 0); });
    Settings s = morningAt(6, 30);
    s.eveningReminder = true;
    QVERIFY(scheduler.rescheduleReminders(s));
    // The morning begins tomorrow with 20, the evening at 17:00 is still ahead today and has 21.
    QCOMPARE(service.pending.size(), 20 + 21);

    s.eveningReminder = false;
    service.calls.clear();
    QVERIFY(scheduler.rescheduleReminders(s));
    // The prefix "cancel 11" matches only 1100 to 1120, since the other ids begin with 10 and 12.
    // The evening is cancelled in full although it is now off; skipping it would leave its 21
    // notifications pending.
    QCOMPARE(service.callsStartingWith(QStringLiteral("cancel 11")).size(), 21);
    QCOMPARE(service.pending.keys(), idRange(1001, 1020));

    // Everything off after something was scheduled: a pass that only cancels.
    s.morningReminder = false;
    service.calls.clear();
    // Unlike the all-off pass at start, this one reaches the service, because an earlier pass has
    // set it up.
    QVERIFY(scheduler.rescheduleReminders(s));
    QCOMPARE(service.callsStartingWith(QStringLiteral("cancel ")).size(), 63);
    QVERIFY(service.pending.isEmpty());
}

void TestReminderScheduler::languageSwitchRenewsTexts()
{
    RecordingNotifications service;
    ReminderScheduler scheduler(&service, reminderIdentity(), [] { return local(2026, 3, 7, 10, 0); });
    Settings s = morningAt(6, 30);
    s.sleepReminder = true;
    QVERIFY(scheduler.rescheduleReminders(s));
    QCOMPARE(service.pending.value(1001).title, QStringLiteral("أذكار الصباح"));
    QCOMPARE(service.pending.value(1201).body, QStringLiteral("قبل أن تنام: أذكار النوم"));

    // The ids stay the same in the other language, so each notification is replaced, and none in
    // the old language stays beside the new.
    s.lang = QStringLiteral("en");
    QVERIFY(scheduler.rescheduleReminders(s));
    for (int id : idRange(1001, 1020)) {
        QCOMPARE(service.pending.value(id).title, QStringLiteral("Morning Adhkar"));
        QCOMPARE(service.pending.value(id).body, QStringLiteral("It is time for the morning adhkar"));
    }
    // Sleep at 22:30 is still ahead at 10:00, so its first id is 1200, while the morning begins at
    // 1001.
    QCOMPARE(service.pending.value(1200).title, QStringLiteral("Sleep Adhkar"));
    QCOMPARE(service.pending.value(1200).body, QStringLiteral("Before you sleep: the sleep adhkar"));

    s.lang = QStringLiteral("ar");
    QVERIFY(scheduler.rescheduleReminders(s));
    QCOMPARE(service.pending.value(1020).title, QStringLiteral("أذكار الصباح"));
    QCOMPARE(service.pending.value(1020).body, QStringLiteral("حان وقت أذكار الصباح"));
}

void TestReminderScheduler::runsAcrossTheMonthEnd()
{
    RecordingNotifications service;
    // At 05:00 today's 06:30 is still to come, so all 21 days are there and the offset in the id
    // equals the number of days from 25 January.
    ReminderScheduler scheduler(&service, reminderIdentity(), [] { return local(2026, 1, 25, 5, 0); });
    QVERIFY(scheduler.rescheduleReminders(morningAt(6, 30)));
    QCOMPARE(service.pending.size(), 21);
    for (int day = 0; day < 21; ++day) {
        const QDateTime at = service.pending.value(1000 + day).instant.toLocalTime();
        QCOMPARE(at.date(), QDate(2026, 1, 25).addDays(day));
        QCOMPARE(at.time(), QTime(6, 30));
    }
    // 20 days from 25 January: 6 to the end of the month and 14 into February.
    QCOMPARE(service.pending.value(1020).instant.toLocalTime().date(), QDate(2026, 2, 14));
}

void TestReminderScheduler::wallClockKeptAcrossDaylightSaving_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<TimeOfDay>("time");
    QTest::addColumn<int>("id");
    QTest::addColumn<QDateTime>("instant");

    // Summer time begins in London on 29 March 2026 and ends on 25 October 2026.
    const QDateTime spring = local(2026, 3, 20, 10, 0);
    // 20 March plus 8 days is the 28th, the last morning on GMT, so 06:30 is the same in UTC.
    QTest::newRow("before the change: GMT") << spring << TimeOfDay{6, 30} << 1008
                                            << QDateTime(QDate(2026, 3, 28), QTime(6, 30), Qt::UTC);
    // The clock changed earlier that morning, so 06:30 is now 05:30 UTC. Adding whole days of 24
    // hours to the first instant would give 06:30 UTC, an hour late on the clock.
    QTest::newRow("day of the change: BST") << spring << TimeOfDay{6, 30} << 1009
                                            << QDateTime(QDate(2026, 3, 29), QTime(5, 30), Qt::UTC);
    QTest::newRow("after the change: BST") << spring << TimeOfDay{6, 30} << 1020
                                           << QDateTime(QDate(2026, 4, 9), QTime(5, 30), Qt::UTC);
    // At 01:00 the clock jumps to 02:00, so 01:30 does not exist on the 29th. The expected 01:30
    // UTC reads as 02:30 on the wall.
    QTest::newRow("a time the clock skips falls an hour later")
            << spring << TimeOfDay{1, 30} << 1009 << QDateTime(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC);
    const QDateTime autumn = local(2026, 10, 20, 10, 0);
    QTest::newRow("autumn, before: BST") << autumn << TimeOfDay{6, 30} << 1004
                                         << QDateTime(QDate(2026, 10, 24), QTime(5, 30), Qt::UTC);
    // 20 October plus 5 days is the 25th. The clock went back during the night, so 06:30 is 06:30
    // UTC again, where the day before it was 05:30.
    QTest::newRow("autumn, after: GMT") << autumn << TimeOfDay{6, 30} << 1005
                                        << QDateTime(QDate(2026, 10, 25), QTime(6, 30), Qt::UTC);
}

void TestReminderScheduler::wallClockKeptAcrossDaylightSaving()
{
    QFETCH(QDateTime, now);
    QFETCH(TimeOfDay, time);
    QFETCH(int, id);
    QFETCH(QDateTime, instant);

    RecordingNotifications service;
    ReminderScheduler scheduler(&service, reminderIdentity(), [now] { return now; });
    QVERIFY(scheduler.rescheduleReminders(morningAt(time.hour, time.minute)));
    // The times in the rows, 06:30 and 01:30, are past at 10:00, so the first day is left out in
    // each row. The skipped hour does not cost a notification.
    QCOMPARE(service.pending.size(), 20);
    QCOMPARE(service.pending.value(id).instant, instant);
}

void TestReminderScheduler::failureEndsThePass_data()
{
    QTest::addColumn<int>("failAt");
    QTest::addColumn<QList<int>>("left");

    // Calls 0–62 cancel, 63 on schedule 1001, 1002, …
    QTest::newRow("first cancel fails: all that was there stays") << 0 << idRange(1001, 1020);
    // Calls 0 to 20 cancel the morning and 21 to 41 the evening, so call 30 is "cancel 1109". The
    // morning is gone by then and nothing has been scheduled again.
    QTest::newRow("a cancel in the evening range fails") << 30 << QList<int>{};
    // Calls 63 and 64 schedule 1001 and 1002; call 65, for 1003, fails.
    QTest::newRow("third schedule fails: two made") << 65 << QList<int>{1001, 1002};
}

void TestReminderScheduler::failureEndsThePass()
{
    QFETCH(int, failAt);
    QFETCH(QList<int>, left);

    RecordingNotifications service;
    ReminderScheduler scheduler(&service, reminderIdentity(), [] { return local(2026, 3, 7, 10, 0); });
    // A first pass without failures fills the service with 1001 to 1020 and gets set-up out of the
    // way.
    QVERIFY(scheduler.rescheduleReminders(morningAt(6, 30)));
    service.calls.clear();
    // The first pass has already counted 63 cancels and 20 schedules. Starting again from 0 makes
    // failAt count from the second pass's first cancel.
    service.serviceCalls = 0;
    service.failAt = failAt;

    QSignalSpy passes(&scheduler, &ReminderScheduler::passFinished);
    QVERIFY(!scheduler.rescheduleReminders(morningAt(6, 30)));
    // A failed pass still reports its end, once, with false as the argument, so whoever waits for
    // passFinished is not left waiting.
    QCOMPARE(passes.size(), 1);
    QCOMPARE(passes.first().first().toBool(), false);
    // The pass stopped at the failing call and made no other.
    QCOMPARE(service.serviceCalls, failAt + 1);
    QCOMPARE(service.pending.keys(), left);
    // The batch is closed after a failure as well, so each "begin" has its "end".
    QCOMPARE(service.calls.last(), QStringLiteral("end"));
}

void TestReminderScheduler::failedSetUpStillCountsAsReady()
{
    RecordingNotifications service;
    service.setUpResult = false;
    ReminderScheduler scheduler(&service, reminderIdentity(), [] { return local(2026, 3, 7, 10, 0); });
    scheduler.ensureNotificationsReady();
    QVERIFY(scheduler.notificationsReady());
    scheduler.ensureNotificationsReady();
    // The second call does nothing: a set-up that failed is not tried again by the same scheduler.
    QCOMPARE(service.calls, QStringList{QStringLiteral("setUp")});
    // Ready: an all-off pass now reaches the service and cancels.
    QVERIFY(scheduler.rescheduleReminders(Settings{}));
    QCOMPARE(service.callsStartingWith(QStringLiteral("cancel ")).size(), 63);
}

void TestReminderScheduler::twoQuickChangesEndWithTheLatest()
{
    RecordingNotifications service;
    SettingsStore store;
    ReminderScheduler scheduler(&service, reminderIdentity(), [] { return local(2026, 3, 7, 10, 0); });
    scheduler.followSettings(&store);
    QSignalSpy passes(&scheduler, &ReminderScheduler::passFinished);

    // Neither update runs a pass by itself; both only ask for one, which starts when control is
    // back in the event loop.
    store.update([](Settings &s) { s.morningReminder = true; });
    store.update([](Settings &s) {
        s.morningTime = {7, 45};
        s.eveningReminder = true;
        s.lang = QStringLiteral("en");
    });
    QVERIFY(passes.wait(2000));
    // wait() returns at the first pass. The extra 50 ms give a second one time to show up before
    // the count is compared.
    QTest::qWait(50);
    QCOMPARE(passes.size(), 1); // the two changes ran as one pass, on the latest settings

    // Morning on comes from the first update, evening on from the second: the pass used the
    // settings as they stood after both.
    QCOMPARE(service.pending.keys(), idRange(1001, 1020) + idRange(1100, 1120));
    QCOMPARE(service.pending.value(1001).instant.toLocalTime().time(), QTime(7, 45));
    QCOMPARE(service.pending.value(1100).title, QStringLiteral("Evening Adhkar"));

    // Passes asked for one after another also end on the latest settings.
    store.update([](Settings &s) { s.eveningReminder = false; });
    // Waiting for each pass before the next change keeps the two apart, where the changes above
    // were joined into one.
    QVERIFY(passes.wait(2000));
    store.update([](Settings &s) { s.morningTime = {8, 0}; });
    QVERIFY(passes.wait(2000));
    QCOMPARE(service.pending.keys(), idRange(1001, 1020));
    QCOMPARE(service.pending.value(1001).instant.toLocalTime().time(), QTime(8, 0));
}

void TestReminderScheduler::unrelatedChangesMakeNoPass()
{
    RecordingNotifications service;
    SettingsStore store;
    // Turned on before the scheduler follows the store. The empty call list at the end therefore
    // also shows that following alone runs no pass.
    store.update([](Settings &s) { s.morningReminder = true; });
    ReminderScheduler scheduler(&service, reminderIdentity(), [] { return local(2026, 3, 7, 10, 0); });
    scheduler.followSettings(&store);
    QSignalSpy passes(&scheduler, &ReminderScheduler::passFinished);
    // Theme and text size have no part in what a notification says or when it comes, so a pass for
    // them would cancel and schedule everything for nothing.
    store.update([](Settings &s) {
        s.theme = ReadingTheme::Night;
        s.textScale = 1.4;
    });
    QTest::qWait(50);
    QCOMPARE(passes.size(), 0);
    QVERIFY(service.calls.isEmpty());
}

void TestReminderScheduler::identityIsTheProduct()
{
    RecordingNotifications service;
    ReminderScheduler scheduler(&service, reminderIdentity());
    // Set-up is the call that hands the identity to the service, so it can be read from there with
    // no reminder on.
    scheduler.ensureNotificationsReady();
    QCOMPARE(service.identity.appName, QStringLiteral("نورالين"));
    QCOMPARE(service.identity.appUserModelId, QStringLiteral("ZelvoriApp.ZelvoriSanad"));
    // fromString gives a null id for text that is not a well-formed GUID, so this checks the form
    // without fixing the value.
    QVERIFY(QUuid::fromString(service.identity.activatorGuid).isNull() == false);
}

QTEST_GUILESS_MAIN(TestReminderScheduler)
#include "tst_reminderscheduler.moc"
