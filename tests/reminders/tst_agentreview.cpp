// The reminder agent's reviews in this process, with a stand-in for the notification
// server, and the built agent on schedules it cannot use. The real server is met in
// tst_reminderagent.
#include "reminders/agent/reminderagent.h"

#include "platform/linux/reminderschedulefile.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// init gives each test and each data row a fresh folder, and makeAgent binds a ReminderAgent to
// the schedule, delivered and lock files in it. The agent's notifier is a lambda that asks
// m_refuse for its answer and records the offer in m_offers, so a test sets the refusals, runs the
// agent in an event loop and compares the ids. The test of unusable schedules starts the built
// program instead and takes only the schedule's path from here.
class TestAgentReview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void refusedNotificationIsOfferedAgain_data();
    void refusedNotificationIsOfferedAgain();
    void lastLookSeesAScheduleWrittenAfterTheLockWent();
    void unusableScheduleEndsTheAgentWithOneLine_data();
    void unusableScheduleEndsTheAgentWithOneLine();

private:
    struct Offer {
        int id;
        bool taken;
    };
    std::unique_ptr<ReminderAgent> makeAgent();
    bool runUntilFinished(ReminderAgent &agent);
    void writeSchedule(const QList<ScheduledNotification> &notifications);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_schedule;
    QList<Offer> m_offers;
    QList<int> m_refuse; // which offers, counted from 1, the server refuses
};

void TestAgentReview::init()
{
    // Assigning a new folder deletes the one before with its schedule and delivered files, so
    // nothing delivered in one row can silence an offer in the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_schedule = ReminderFiles::scheduleFile(m_dir->path());
    m_offers.clear();
    m_refuse.clear();
}

// Gives an agent that owns the folder's lock, or null when the lock is held elsewhere; callers
// check for null before they run it.
std::unique_ptr<ReminderAgent> TestAgentReview::makeAgent()
{
    auto lock = std::make_unique<QLockFile>(ReminderFiles::agentLockFile(m_dir->path()));
    // With 0 a lock file is never taken for stale because of its age, as an agent may hold its
    // lock for a long time.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    auto agent = std::make_unique<ReminderAgent>(
            m_schedule, ReminderFiles::deliveredFile(m_dir->path()), std::move(lock),
            [this](const QString &, const ReminderAgent::Notice &n) -> quint32 {
                // The size before the append, plus one, is the number of the offer being made.
                // With m_refuse {2} the first call sees 0 + 1 and is taken, the second sees 1 + 1
                // and is refused.
                const bool taken = !m_refuse.contains(int(m_offers.size()) + 1);
                m_offers.append({n.id, taken});
                // 0 tells the agent the notification was not taken. A taken one gets the count of
                // offers so far, which is at least 1 after the append and so is never mistaken for
                // a refusal.
                return taken ? quint32(m_offers.size()) : 0;
            });
    // Rows that refuse up to three offers wait out as many retries, and all of them must fit
    // within the guard in runUntilFinished.
    agent->setRetryInterval(100);
    return agent;
}

// Runs the agent as its process would, until it says it is finished; false when it is
// still on duty after a guard of some seconds.
bool TestAgentReview::runUntilFinished(ReminderAgent &agent)
{
    QEventLoop loop;
    bool finished = false;
    // The loop is the connection's context, so the connection ends with it and the lambda cannot
    // run later on locals that are gone.
    connect(&agent, &ReminderAgent::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // The guard only quits the loop and leaves `finished` false, which is how the caller learns
    // that time ran out.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // Queued, so that start runs inside exec(). An agent that finished during a direct call would
    // quit a loop not yet running; the quit would be lost and the wait would last the whole guard.
    QMetaObject::invokeMethod(&agent, &ReminderAgent::start, Qt::QueuedConnection);
    loop.exec();
    return finished;
}

void TestAgentReview::writeSchedule(const QList<ScheduledNotification> &notifications)
{
    QVERIFY(writeFileAtomically(m_schedule, encodeSchedule({u"نورالين"_s, notifications})));
}

void TestAgentReview::refusedNotificationIsOfferedAgain_data()
{
    QTest::addColumn<QList<int>>("dueSecondsAgo"); // one notification each, ids from 1
    QTest::addColumn<QList<int>>("refused");       // offers refused, counted from 1
    QTest::addColumn<QList<int>>("offered");       // ids in the order offered

    QTest::newRow("refused once, then taken") << QList<int>{1} << QList<int>{1} << QList<int>{1, 1};
    QTest::newRow("server absent three times") << QList<int>{1} << QList<int>{1, 2, 3} << QList<int>{1, 1, 1, 1};
    // Offer 1 is id 1 and is taken, offer 2 is id 2 and is refused, offer 3 is id 2 again: only
    // what was refused comes back.
    QTest::newRow("first taken, second refused once") << QList<int>{3, 1} << QList<int>{2} << QList<int>{1, 2, 2};
    QTest::newRow("first refused: the second waits behind it")
            << QList<int>{3, 1} << QList<int>{1} << QList<int>{1, 1, 2};
    // Only offer 2 is refused, yet id 1 is offered and taken twice. For notifications that share
    // an instant a repeat is accepted, a loss is not.
    QTest::newRow("two at one instant, the second refused: the first again, never lost")
            << QList<int>{2, 2} << QList<int>{2} << QList<int>{1, 2, 1, 2};
    // Id 1 is 1200 seconds late and does not appear at all, so the refused first offer and the
    // retry are both id 2.
    QTest::newRow("one too late is never offered") << QList<int>{20 * 60, 1} << QList<int>{1} << QList<int>{2, 2};
}

void TestAgentReview::refusedNotificationIsOfferedAgain()
{
    QFETCH(QList<int>, dueSecondsAgo);
    QFETCH(QList<int>, refused);
    QFETCH(QList<int>, offered);

    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<ScheduledNotification> due;
    for (int i = 0; i < dueSecondsAgo.size(); ++i)
        due.append({i + 1, now.addSecs(-dueSecondsAgo.at(i)), u"t"_s, u"b"_s});
    writeSchedule(due);
    m_refuse = refused;
    {
        // The inner block destroys the first agent, and the lock it owns, before the second one is
        // made on the same lock file.
        std::unique_ptr<ReminderAgent> agent = makeAgent();
        QVERIFY(agent);
        QVERIFY2(runUntilFinished(*agent), "the agent kept waiting");
    }
    QList<int> ids;
    for (const Offer &o : std::as_const(m_offers))
        ids << o.id;
    QCOMPARE(ids, offered);
    // Each row expects at least one offer, so after the comparison above the list is not empty
    // here.
    QVERIFY(m_offers.constLast().taken);

    // What the server took is never offered again by a later start.
    m_offers.clear();
    // The second agent reads the same schedule, with its due entries still in it, so only what the
    // first left on disk can keep it silent.
    std::unique_ptr<ReminderAgent> again = makeAgent();
    QVERIFY(again);
    QVERIFY(runUntilFinished(*again));
    QCOMPARE(m_offers.size(), 0);
}

void TestAgentReview::lastLookSeesAScheduleWrittenAfterTheLockWent()
{
    // Nothing pending: the agent lets go of its lock and looks once more. A program
    // writing just then finds the lock free and starts no agent of its own, so the
    // reminder rests on that look.
    writeSchedule({});
    std::unique_ptr<ReminderAgent> agent = makeAgent();
    QVERIFY(agent);
    bool written = false;
    agent->setAfterUnlockHook([&] {
        // The hook may run again when the agent next lets go of its lock. Writing once lets the
        // schedule run out; a new reminder at each unlock would keep the agent from finishing.
        if (std::exchange(written, true))
            return;
        // 300 ms ahead, the reminder is still to come when the agent looks, and falls due well
        // within the guard.
        writeSchedule({{7, QDateTime::currentDateTimeUtc().addMSecs(300), u"t"_s, u"b"_s}});
    });
    QVERIFY(runUntilFinished(*agent));
    QVERIFY(written);
    QCOMPARE(m_offers.size(), 1);
    QCOMPARE(m_offers.first().id, 7);
}

void TestAgentReview::unusableScheduleEndsTheAgentWithOneLine_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why"); // empty: nothing to say
    QTest::newRow("FIFO") << u"fifo"_s << u"not a regular file"_s;
    QTest::newRow("a folder") << u"folder"_s << u"not a regular file"_s;
    QTest::newRow("not JSON") << u"not json"_s << u"not a JSON object"_s;
    QTest::newRow("over the cap") << u"big"_s << u"larger than %1 bytes"_s.arg(ReminderFiles::maxScheduleSize);
    QTest::newRow("missing: nothing pending, nothing to say") << u"missing"_s << QString();
}

void TestAgentReview::unusableScheduleEndsTheAgentWithOneLine()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    if (kind == "fifo"_L1) {
        // Nobody writes to this FIFO, so a plain blocking open for reading would hang; the limit
        // on the wait below turns that into a failure.
        QVERIFY(::mkfifo(QFile::encodeName(m_schedule).constData(), 0600) == 0);
    } else if (kind == "folder"_L1) {
        QVERIFY(QDir().mkpath(m_schedule));
    } else if (kind != "missing"_L1) {
        QFile f(m_schedule);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (kind == "big"_L1)
            QVERIFY(f.resize(ReminderFiles::maxScheduleSize + 1));
        else
            f.write("not json");
    }

    QProcess agent;
    agent.start(QStringLiteral(NURALIN_BINARY_DIR "/nuralin_reminders"), {m_schedule});
    QVERIFY(agent.waitForStarted());
    // A hung agent is killed and waited for before the failure is reported, so no process outlives
    // the test.
    if (!agent.waitForFinished(5000)) {
        agent.kill();
        agent.waitForFinished();
        QFAIL("the agent hung on the schedule");
    }
    // The exit code means something only after a normal exit, so the kind of exit is compared
    // first.
    QCOMPARE(agent.exitStatus(), QProcess::NormalExit);
    QCOMPARE(agent.exitCode(), 0);
    // Trimming takes off the final line end, so a count of 0 line ends further down means exactly
    // one line was written.
    const QString said = QString::fromUtf8(agent.readAllStandardError()).trimmed();
    if (why.isEmpty()) {
        QCOMPARE(said, QString());
        return;
    }
    QCOMPARE(said.count(u'\n'), 0);
    QVERIFY2(said.contains(m_schedule) && said.contains(why), qPrintable(said));
}

QTEST_GUILESS_MAIN(TestAgentReview)
#include "tst_agentreview.moc"
