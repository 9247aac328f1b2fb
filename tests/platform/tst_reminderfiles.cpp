#include "platform/linux/agentnotificationservice.h"
#include "platform/linux/autostartentry.h"
#include "platform/linux/reminderdelivery.h"
#include "platform/linux/reminderschedulefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Lets QVariant hold the type, which Qt Test needs to carry values from a _data table to QFETCH.
// It has to stand at global scope.
Q_DECLARE_METATYPE(ScheduledNotification)

// What the program and the reminder agent share on disk: the schedule file, the
// agent's rule for what is due, the login entry, and the Linux service that writes them.
class TestReminderFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test. One whose name ends in _data is no test itself: it
    // fills the table for its namesake, which then runs once per row.
    void scheduleRoundTrip();
    void damagedRuleReadsAsNone_data();
    void damagedRuleReadsAsNone();
    void damagedEntriesAreSkipped_data();
    void damagedEntriesAreSkipped();
    void unusableFilesReadAsEmpty_data();
    void unusableFilesReadAsEmpty();
    void delivery_data();
    void delivery();
    void execQuotesEveryArgument_data();
    void execQuotesEveryArgument();
    void userDisabledEntry_data();
    void userDisabledEntry();
    void batchIsWrittenOnceAtItsEnd();
    void serviceKeepsWhatAnEarlierRunLeft();
    void autostartFollowsTheSchedule();
    void userDisabledAutostartIsLeftAlone();
    void callsBeforeSetUpFail();
    void fifoInPlaceOfTheScheduleIsPassedOver();
    void fullFolderKeepsThePreviousSchedule();
};

namespace {

// The JSON literals below spell this same instant as 2026-03-07T06:30:00.000Z, so changing one
// means changing the others.
const QDateTime t0(QDate(2026, 3, 7), QTime(6, 30), Qt::UTC);
// The service keeps only what is still to come.
const QDateTime ahead = QDateTime(QDate::currentDate().addDays(2), QTime(6, 30), Qt::UTC);

// The body is fixed to "b", so service tests that compare against a note() must schedule with that
// same body.
ScheduledNotification note(int id, const QDateTime &at, const QString &title = QStringLiteral("t"))
{
    return {id, at, title, QStringLiteral("b")};
}

// A file that can't be opened reads the same as an empty one, so callers compare with content that
// is known not to be empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Only names the paths and creates nothing. Repeated calls with the same folder give equal places,
// which is how a second service finds the first one's files. The folder must outlive the service,
// as QTemporaryDir deletes it when destroyed.
AgentNotificationService::Places places(const QTemporaryDir &dir)
{
    // /bin/true stands in for the agent: started, it ends at once.
    return {dir.filePath(QStringLiteral("data")), dir.filePath(QStringLiteral("autostart")), QStringLiteral("/bin/true")};
}

const NotificationIdentity identity{QStringLiteral("نورالين"), QStringLiteral("a.b"), QStringLiteral("g")};

// Runs `read` on a thread of its own and says whether it returned within a few
// seconds. One stuck opening `fifo` is let go by a writer that opens and closes it.
bool returnsPromptly(const std::function<void()> &read, const QString &fifo)
{
    // The packaged task keeps an exception from `read` in the future instead of letting it end the
    // process. Its future, unlike one from std::async, doesn't block when destroyed, so the wait
    // below is the one that counts.
    std::packaged_task<void()> task(read);
    std::future<void> done = task.get_future();
    std::thread reader(std::move(task));
    const bool prompt = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // O_NONBLOCK makes this open fail with ENXIO when no reader is there, rather than block this
    // thread too. Without O_CREAT it also leaves a missing path missing.
    if (!prompt)
        ::close(::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK));
    // The thread has to be finished before returning, because `read` refers to the caller's local
    // variables. Destroying a std::thread that is still joinable would also terminate the process.
    reader.join();
    return prompt;
}

// A file size limit makes writes fail with EFBIG as a full disk fails them with ENOSPC,
// without root. SIGXFSZ would end the process; ignored, write() fails.
class FullDisk
{
public:
    // Both the limit and the signal setting belong to the whole process, so they reach writes made
    // on any thread while the object lives. Keep its scope short, and let nothing else write large
    // files meanwhile.
    FullDisk()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // The signal is ignored before the limit drops, and the destructor undoes the two in
        // reverse order, so the low limit is never in force with the old handler.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = m_saved;
        // Only the soft limit is lowered. The hard limit stays as it was, which lets a process
        // without root raise the soft one again in the destructor.
        small.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    struct rlimit m_saved {};
    void (*m_handler)(int) = nullptr;
};

} // namespace

void TestReminderFiles::scheduleRoundTrip()
{
    // The values are ones a careless encoder would lose: non-Latin text, quotes, shell characters,
    // a line break, and an instant with 234 milliseconds past the second.
    ReminderSchedule schedule{QStringLiteral("نورالين"),
                              {note(1001, t0, QStringLiteral("أذكار الصباح")),
                               {1100, t0.addMSecs(1234), QStringLiteral("\"quoted\" $HOME `x`"), QStringLiteral("line\nbreak"), 27}}};
    std::optional<ReminderSchedule> back = decodeSchedule(encodeSchedule(schedule));
    // A failing QVERIFY returns from the test function, so the dereference that follows is reached
    // only with a value present.
    QVERIFY(back);
    QCOMPARE(*back, schedule);

    // With the periodic rule, across midnight, at the shortest period the file allows.
    schedule.periodic = {ReminderFiles::minPeriodicMinutes, 22 * 60, 2 * 60, QStringLiteral("ذكر الله"),
                         {{259, 130, QStringLiteral("«سُبْحَانَ اللَّهِ»\n\nsubḥāna-llāh")}, {219, 107, QStringLiteral("b")}}};
    back = decodeSchedule(encodeSchedule(schedule));
    QVERIFY(back);
    // Compared by itself first, so that a loss in the rule shows up as such and not just as two
    // unequal schedules.
    QCOMPARE(back->periodic, schedule.periodic);
    QCOMPARE(*back, schedule);
    QVERIFY(!back->empty());

    // A rule alone keeps the schedule (and so the agent) alive.
    schedule.notifications.clear();
    back = decodeSchedule(encodeSchedule(schedule));
    QVERIFY(back && !back->empty() && back->periodic.on());
}

// The rules are written as raw JSON so that the table can hold values no sound schedule would
// contain. The second column gives the number of texts that should survive, or -1 where the whole
// rule should be dropped.
void TestReminderFiles::damagedRuleReadsAsNone_data()
{
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<int>("texts"); // -1: no rule
    // A sound list shared by most rows, so that a rejected rule can only be due to the field the
    // row damages.
    const auto texts = QByteArray(R"("texts":[{"item":259,"chapter":130,"body":"b"}])");
    QTest::newRow("sound") << QByteArray(R"({"every":30,"from":480,"to":1320,"title":"t",)" + texts + "}") << 1;
    QTest::newRow("period zero") << QByteArray(R"({"every":0,"from":480,"to":1320,"title":"t",)" + texts + "}") << -1;
    // A day has 1440 minutes, so 1441 is the first period that is too long.
    QTest::newRow("period over a day") << QByteArray(R"({"every":1441,"from":480,"to":1320,"title":"t",)" + texts + "}") << -1;
    QTest::newRow("period not whole") << QByteArray(R"({"every":0.5,"from":480,"to":1320,"title":"t",)" + texts + "}") << -1;
    // Minutes of the day run from 0 to 1439, which makes 1440 the first value outside.
    QTest::newRow("hours past midnight") << QByteArray(R"({"every":30,"from":1440,"to":1320,"title":"t",)" + texts + "}") << -1;
    QTest::newRow("hours negative") << QByteArray(R"({"every":30,"from":480,"to":-1,"title":"t",)" + texts + "}") << -1;
    QTest::newRow("no title") << QByteArray(R"({"every":30,"from":480,"to":1320,)" + texts + "}") << -1;
    QTest::newRow("no texts") << QByteArray(R"({"every":30,"from":480,"to":1320,"title":"t"})") << -1;
    // A bad text costs only itself, not the rule. Item 0, an empty body and an item given as a
    // string are each skipped, which leaves item 6 and a count of 1.
    QTest::newRow("bad texts skipped")
            << QByteArray(R"({"every":30,"from":480,"to":1320,"title":"t","texts":[{"item":0,"chapter":1,"body":"b"},)"
                          R"({"item":5,"chapter":1,"body":""},{"item":"5","chapter":1,"body":"b"},)"
                          R"({"item":6,"chapter":1,"body":"b"}]})") << 1;
}

void TestReminderFiles::damagedRuleReadsAsNone()
{
    QFETCH(QByteArray, rule);
    QFETCH(int, texts);
    const std::optional<ReminderSchedule> s = decodeSchedule(R"({"app":"x","notifications":[],"periodic":)" + rule + "}");
    // Damage in the rule must not cost the schedule around it: decoding still succeeds, and only
    // the rule is off.
    QVERIFY(s);
    QCOMPARE(s->periodic.on(), texts >= 0);
    if (texts >= 0)
        QCOMPARE(s->periodic.texts.size(), texts);
}

// Each row is one entry with a missing field, a field of the wrong type or the wrong shape
// altogether. None may be repaired by guessing, such as reading 1.5 as 1.
void TestReminderFiles::damagedEntriesAreSkipped_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("id is text") << QByteArray(R"({"id":"1","at":"2026-03-07T06:30:00.000Z","title":"t","body":"b"})");
    QTest::newRow("id not whole") << QByteArray(R"({"id":1.5,"at":"2026-03-07T06:30:00.000Z","title":"t","body":"b"})");
    QTest::newRow("no instant") << QByteArray(R"({"id":1,"title":"t","body":"b"})");
    QTest::newRow("instant not a date") << QByteArray(R"({"id":1,"at":"tomorrow","title":"t","body":"b"})");
    QTest::newRow("title missing") << QByteArray(R"({"id":1,"at":"2026-03-07T06:30:00.000Z","body":"b"})");
    QTest::newRow("body a number") << QByteArray(R"({"id":1,"at":"2026-03-07T06:30:00.000Z","title":"t","body":3})");
    QTest::newRow("not an object") << QByteArray(R"([1,2])");
}

void TestReminderFiles::damagedEntriesAreSkipped()
{
    QFETCH(QByteArray, entry);
    const QByteArray good = R"({"id":7,"at":"2026-03-07T06:30:00.000Z","title":"t","body":"b"})";
    // The damaged entry comes before the good one, so a decoder that stopped at the first fault
    // would lose id 7 and fail here.
    const std::optional<ReminderSchedule> s =
            decodeSchedule(R"({"app":"x","notifications":[)" + entry + "," + good + "]}");
    QVERIFY(s);
    QCOMPARE(s->notifications, QList<ScheduledNotification>{note(7, t0)});
}

// The second column is the exact reason readScheduleFile() should give, so rewording a message
// there means changing it here. A missing file is no damage and gives no reason.
void TestReminderFiles::unusableFilesReadAsEmpty_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("damage");
    QTest::newRow("missing: nothing pending, no damage") << QStringLiteral("missing") << QString();
    QTest::newRow("not JSON") << QStringLiteral("not json") << QStringLiteral("not a JSON object");
    QTest::newRow("over the cap") << QStringLiteral("big")
                                  << QStringLiteral("larger than %1 bytes").arg(ReminderFiles::maxScheduleSize);
    QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("not a regular file");
    QTest::newRow("FIFO") << QStringLiteral("fifo") << QStringLiteral("not a regular file");
    QTest::newRow("endless device") << QStringLiteral("device") << QStringLiteral("not a regular file");
}

void TestReminderFiles::unusableFilesReadAsEmpty()
{
    QFETCH(QString, kind);
    QFETCH(QString, damage);
    QTemporaryDir dir;
    const QString path = dir.filePath("reminders.json");
    // "missing" has no branch: nothing is created at the path.
    if (kind == QLatin1String("not json")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not json");
    } else if (kind == QLatin1String("big")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte over the cap, and all spaces. The expected reason names the size and not the
        // JSON, so the size has to be judged before the content is parsed.
        f.write(QByteArray(ReminderFiles::maxScheduleSize + 1, ' '));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == QLatin1String("device")) {
        // A link gives the path a device behind it without root, which creating a device node
        // would need. Reading /dev/zero never reaches an end, so a plain read to the end would not
        // return.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    }
    // Both results start out stale, so a read that left either one untouched would fail the
    // comparisons below.
    ReminderSchedule read{QStringLiteral("stale"), {}};
    QString why = QStringLiteral("stale");
    QVERIFY2(returnsPromptly([&] { read = readScheduleFile(path, &why); }, path), "the read blocked");
    QCOMPARE(read, ReminderSchedule{});
    QCOMPARE(why, damage);
}

void TestReminderFiles::delivery_data()
{
    // `pending`, `now` and `handled` go into deliveryStep(); the other columns are what should
    // come out. `handled` is the instant up to which notifications have already been dealt with.
    QTest::addColumn<QList<ScheduledNotification>>("pending");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("handled");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("dropped");
    QTest::addColumn<QDateTime>("handledAfter");
    QTest::addColumn<QDateTime>("next");

    // An invalid QDateTime stands for "no instant": nothing handled yet, or nothing left to wait
    // for.
    const QDateTime none;
    const QList<ScheduledNotification> day{note(1, t0), note(2, t0.addSecs(3600)), note(3, t0.addDays(1))};
    QTest::newRow("before the first: wait for it") << day << t0.addSecs(-5) << none << QList<int>{} << 0 << none << t0;
    QTest::newRow("at the instant: show") << day << t0 << none << QList<int>{1} << 0 << t0 << t0.addSecs(3600);
    // This row and the next put the lateness limit between 14 and 16 minutes. In both, the handled
    // instant moves on to t0: a dropped notification is as finished as a shown one and must not
    // come up again.
    QTest::newRow("14 minutes late: still shown") << day << t0.addSecs(14 * 60) << none << QList<int>{1} << 0 << t0
                                                  << t0.addSecs(3600);
    QTest::newRow("16 minutes late: dropped") << day << t0.addSecs(16 * 60) << none << QList<int>{} << 1 << t0
                                              << t0.addSecs(3600);
    // At 61 minutes past t0, the first note is 61 minutes late and dropped, while the second, due
    // at 60 minutes, is one minute late and shown. The next wake-up is then the third, a day after
    // t0.
    QTest::newRow("after a night off: old dropped, recent shown")
            << day << t0.addSecs(3600 + 60) << none << QList<int>{2} << 1 << t0.addSecs(3600) << t0.addDays(1);
    // The note at t0 is only a minute late, but the handled instant equals its time, so it counts
    // as done. The comparison includes the instant itself.
    QTest::newRow("already handled: not again") << day << t0.addSecs(60) << t0 << QList<int>{} << 0 << t0
                                                << t0.addSecs(3600);
    // The file lists ids 9, 5, 4, yet 4 is shown before 5 because it is due a second earlier. The
    // handled instant becomes the later of the two, t0 plus one second.
    QTest::newRow("unordered file, two due together")
            << QList<ScheduledNotification>{note(9, t0.addDays(2)), note(5, t0.addSecs(1)), note(4, t0)} << t0.addSecs(2)
            << none << QList<int>{4, 5} << 0 << t0.addSecs(1) << t0.addDays(2);
    QTest::newRow("last one shown: nothing left") << QList<ScheduledNotification>{note(1, t0)} << t0.addSecs(1) << none
                                                  << QList<int>{1} << 0 << t0 << none;
    QTest::newRow("empty schedule") << QList<ScheduledNotification>{} << t0 << none << QList<int>{} << 0 << none << none;
}

void TestReminderFiles::delivery()
{
    QFETCH(QList<ScheduledNotification>, pending);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, handled);
    QFETCH(QList<int>, shown);
    QFETCH(int, dropped);
    QFETCH(QDateTime, handledAfter);
    QFETCH(QDateTime, next);

    const DeliveryStep step = deliveryStep(pending, now, handled);
    // The ids are collected in the order of step.show, so the comparison checks the order of
    // display as well as the choice.
    QList<int> ids;
    for (const ScheduledNotification &n : step.show)
        ids << n.id;
    QCOMPARE(ids, shown);
    QCOMPARE(step.dropped, dropped);
    QCOMPARE(step.handledUpTo, handledAfter);
    // An absent next instant becomes an invalid QDateTime here, which is how the table writes it.
    QCOMPARE(step.next.value_or(QDateTime()), next);
}

// The expected text has passed through two layers: quoting of the argument in Exec, then escaping
// of the desktop entry's string value. An empty `exec` marks arguments that must be refused.
void TestReminderFiles::execQuotesEveryArgument_data()
{
    QTest::addColumn<QStringList>("argv");
    QTest::addColumn<QString>("exec");

    QTest::newRow("plain") << QStringList{"/opt/nuralin/nuralin_reminders"} << R"("/opt/nuralin/nuralin_reminders")";
    QTest::newRow("space and argument") << QStringList{"/home/a b/agent", "/home/a b/r.json"}
                                        << R"("/home/a b/agent" "/home/a b/r.json")";
    // Quoting puts one backslash before each quote, dollar and backtick, and the string layer
    // doubles that backslash. So $HOME becomes \$HOME and ends as \\$HOME in the file.
    QTest::newRow("quote, dollar, backtick") << QStringList{R"(/x/"$HOME"`id`)"} << R"("/x/\\"\\$HOME\\"\\`id\\`")";
    // One backslash becomes two by quoting and four by escaping.
    QTest::newRow("backslash") << QStringList{R"(/x\y)"} << R"("/x\\\\y")";
    // In Exec, %u would be replaced by a URL at launch; %% stands for a plain percent sign.
    QTest::newRow("percent is no field code") << QStringList{"/x/%u"} << R"("/x/%%u")";
    QTest::newRow("Arabic") << QStringList{"/home/نور/agent"} << R"("/home/نور/agent")";
    // A line break would end the Exec line, and the rest would be read as a key of its own.
    QTest::newRow("newline refused") << QStringList{"/x\nExec=evil"} << QString();
    QTest::newRow("tab refused") << QStringList{"/x\ty"} << QString();
}

void TestReminderFiles::execQuotesEveryArgument()
{
    QFETCH(QStringList, argv);
    QFETCH(QString, exec);
    const std::optional<QString> value = AutostartEntry::execValue(argv);
    QCOMPARE(value.has_value(), !exec.isEmpty());
    if (value)
        QCOMPARE(*value, exec);
    // contents() has to refuse the same arguments as execValue(), so that no entry is built
    // without a usable Exec line.
    QCOMPARE(AutostartEntry::contents(argv).has_value(), !exec.isEmpty());
}

void TestReminderFiles::userDisabledEntry_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("disabled");
    // An entry as the program builds it must not look switched off by the user, or it would be
    // mistaken for a choice to be respected.
    QTest::newRow("ours") << *AutostartEntry::contents({"/a"}) << false;
    QTest::newRow("Hidden") << QByteArray("[Desktop Entry]\nExec=/a\nHidden=true\n") << true;
    QTest::newRow("GNOME switch off") << QByteArray("[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n") << true;
    QTest::newRow("spaces round =") << QByteArray("[Desktop Entry]\nHidden = true\n") << true;
    QTest::newRow("Hidden=false") << QByteArray("[Desktop Entry]\nHidden=false\n") << false;
    // Keys belong to the group above them. Hidden under an action says nothing about the entry
    // itself, so searching the whole file for the line would be wrong.
    QTest::newRow("in another group") << QByteArray("[Desktop Entry]\nExec=/a\n[Desktop Action x]\nHidden=true\n") << false;
}

void TestReminderFiles::userDisabledEntry()
{
    QFETCH(QByteArray, entry);
    QFETCH(bool, disabled);
    QCOMPARE(AutostartEntry::disabledByUser(entry), disabled);
}

void TestReminderFiles::batchIsWrittenOnceAtItsEnd()
{
    QTemporaryDir dir;
    AgentNotificationService service(places(dir));
    QVERIFY(service.setUp(identity));
    service.beginBatch();
    // None of these ids is scheduled, and cancelling still succeeds: callers may clear a whole
    // range without knowing what is in it.
    for (int id = 1000; id <= 1020; ++id)
        QVERIFY(service.cancel(id));
    QVERIFY(service.schedule(1001, "a", "b", ahead));
    QVERIFY(service.schedule(1002, "a", "b", ahead.addDays(1)));
    // Flushing inside a batch must not end it. This also rules out a write that was merely late
    // when the file is looked for.
    service.flush();
    QVERIFY2(!QFileInfo::exists(service.scheduleFile()), "written before the batch ended");
    QVERIFY(service.endBatch());
    service.flush();
    const ReminderSchedule written = readScheduleFile(service.scheduleFile());
    QCOMPARE(written.appName, identity.appName);
    // Calls in a batch take effect in order: 1001 and 1002 were cancelled first and scheduled
    // afterwards, so both remain.
    QCOMPARE(written.notifications.size(), 2);

    // Outside a batch every change is written at once.
    QVERIFY(service.cancel(1002));
    service.flush();
    QCOMPARE(readScheduleFile(service.scheduleFile()).notifications, QList<ScheduledNotification>{note(1001, ahead, "a")});
}

void TestReminderFiles::serviceKeepsWhatAnEarlierRunLeft()
{
    QTemporaryDir dir;
    {
        // The first service goes out of scope without a flush, so its changes have to reach the
        // disk by the time its destructor is done.
        AgentNotificationService first(places(dir));
        QVERIFY(first.setUp(identity));
        QVERIFY(first.schedule(1100, "a", "b", ahead));
        QVERIFY(first.schedule(1101, "a", "b", ahead.addDays(1)));
    }
    AgentNotificationService second(places(dir));
    QVERIFY(second.setUp(identity));
    // The second service was never told about 1101. It survives this rewrite only because setUp()
    // took in the earlier file; starting empty would have wiped it.
    QVERIFY(second.cancel(1100));
    second.flush();
    QCOMPARE(readScheduleFile(second.scheduleFile()).notifications.size(), 1);
    QCOMPARE(readScheduleFile(second.scheduleFile()).notifications.first().id, 1101);
}

void TestReminderFiles::autostartFollowsTheSchedule()
{
    QTemporaryDir dir;
    AgentNotificationService service(places(dir));
    const QString entry = AutostartEntry::filePath(places(dir).autostartFolder);
    QVERIFY(service.setUp(identity));
    QVERIFY(service.schedule(1000, "a", "b", ahead));
    service.flush();
    const QByteArray written = readAll(entry);
    // The line breaks on both sides pin down the whole line: the agent's path, then the schedule
    // file as its one argument. Plain quotes are enough as long as the temporary path has no
    // character that needs escaping.
    QVERIFY2(written.contains("\nExec=\"/bin/true\" \"" + service.scheduleFile().toUtf8() + "\"\n"), written.constData());
    QVERIFY(written.contains("\nX-GNOME-Autostart-enabled=true\n"));

    // Cancelling the last notification empties the schedule, and with nothing to deliver the login
    // entry has to go.
    QVERIFY(service.cancel(1000));
    service.flush();
    QVERIFY(!QFileInfo::exists(entry));

    // One long past is not kept: the agent would only drop it.
    QVERIFY(service.schedule(1001, "a", "b", QDateTime::currentDateTimeUtc().addSecs(-20 * 60)));
    service.flush();
    // A missing file also reads as an empty schedule, so this holds whether the file was emptied
    // or removed.
    QVERIFY(readScheduleFile(service.scheduleFile()).notifications.isEmpty());
    QVERIFY(!QFileInfo::exists(entry));
}

void TestReminderFiles::userDisabledAutostartIsLeftAlone()
{
    QTemporaryDir dir;
    const QString entry = AutostartEntry::filePath(places(dir).autostartFolder);
    QVERIFY(QDir().mkpath(places(dir).autostartFolder));
    const QByteArray disabled = "[Desktop Entry]\nExec=/old\nX-GNOME-Autostart-enabled=false\n";
    QFile f(entry);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(disabled);
    // Closed here so that the bytes are on disk before the service looks at the entry.
    f.close();

    AgentNotificationService service(places(dir));
    QVERIFY(service.setUp(identity));
    QVERIFY(service.schedule(1000, "a", "b", ahead));
    service.flush();
    QCOMPARE(readAll(entry), disabled);
    // An empty schedule would normally remove the entry. Here it must stay, since deleting it
    // would lose the user's choice and the next reminder would switch autostart on again.
    QVERIFY(service.cancel(1000));
    service.flush();
    QCOMPARE(readAll(entry), disabled);
}

void TestReminderFiles::callsBeforeSetUpFail()
{
    QTemporaryDir dir;
    AgentNotificationService service(places(dir));
    QVERIFY(!service.schedule(1000, "a", "b", ahead));
    QVERIFY(!service.cancel(1000));
    // Without a data folder there is nowhere to keep a schedule, so setUp() itself fails and later
    // calls go on failing as if it had not been called.
    AgentNotificationService nowhere({QString(), dir.filePath("a"), "/bin/true"});
    QVERIFY(!nowhere.setUp(identity));
    QVERIFY(!nowhere.cancel(1000));
}

void TestReminderFiles::fifoInPlaceOfTheScheduleIsPassedOver()
{
    // What the program reads on its interface thread as the service is set up.
    QTemporaryDir dir;
    AgentNotificationService service(places(dir));
    // The folder has to be made by hand, because the FIFO must be in place before setUp() runs.
    QVERIFY(QDir().mkpath(places(dir).folder));
    QVERIFY(::mkfifo(QFile::encodeName(service.scheduleFile()).constData(), 0600) == 0);
    bool setUp = false;
    QVERIFY2(returnsPromptly([&] { setUp = service.setUp(identity); }, service.scheduleFile()), "set-up blocked");
    // The FIFO counts as having no schedule, not as a reason to refuse the set-up.
    QVERIFY(setUp);
    // The next change replaces it with a schedule.
    QVERIFY(service.schedule(1000, "a", "b", ahead));
    service.flush();
    // isFile() is false for a FIFO, so this shows that the path now holds a regular file and that
    // the service did not write into the pipe.
    QVERIFY(QFileInfo(service.scheduleFile()).isFile());
    QCOMPARE(readScheduleFile(service.scheduleFile()).notifications, QList<ScheduledNotification>{note(1000, ahead, "a")});
}

void TestReminderFiles::fullFolderKeepsThePreviousSchedule()
{
    QTemporaryDir dir;
    AgentNotificationService service(places(dir));
    QStringList told;
    QList<QThread *> toldOn;
    // The thread is recorded with each reason because a handler may touch state of the thread that
    // set it, which is checked below.
    service.setFailureHandler([&](const QString &reason) {
        told << reason;
        toldOn << QThread::currentThread();
    });
    QVERIFY(service.setUp(identity));
    QVERIFY(service.schedule(1000, "a", "b", ahead));
    service.flush();
    const QByteArray before = readAll(service.scheduleFile());
    // The old file is already larger than FullDisk allows, so the longer schedule of the batch
    // can't fit either. This also catches a file that could not be read.
    QVERIFY(before.size() > 64);

    {
        FullDisk full;
        service.beginBatch();
        // Adds ids 1001 to 1020, which with 1000 makes 21.
        for (int day = 1; day < 21; ++day)
            QVERIFY(service.schedule(1000 + day, "a", "b", ahead.addDays(day)));
        // Ending the batch reports success although the write will fail. The failure reaches the
        // caller only through the handler.
        QVERIFY(service.endBatch());
        // The flush belongs inside the block, so that the write is tried while the limit is still
        // in force.
        service.flush();
    }
    QCOMPARE(readAll(service.scheduleFile()), before); // byte for byte
    // The failed attempt must not leave a partial or temporary file behind, hidden ones included.
    QCOMPARE(QDir(places(dir).folder).entryList(QDir::Files | QDir::Hidden), QStringList{"reminders.json"});
    // QTRY_COMPARE runs the event loop while it waits, which lets a report posted from another
    // thread arrive.
    QTRY_COMPARE(told.size(), 1);
    QVERIFY(!told.first().isEmpty());
    QCOMPARE(toldOn.first(), QThread::currentThread());

    // With room again, the next change writes everything, the failed batch included.
    QVERIFY(service.cancel(1020));
    service.flush();
    // 21 less the cancelled 1020 is 20, so the changes of the failed batch were kept in memory and
    // not rolled back.
    QCOMPARE(readScheduleFile(service.scheduleFile()).notifications.size(), 20);
    QCOMPARE(told.size(), 1);
}

// Starts a QCoreApplication, so the tests have an event loop but need no display. The moc output
// is included after it because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestReminderFiles)
#include "tst_reminderfiles.moc"
