// The reminder agent end to end, with the program not running: the Linux service
// writes a schedule, starts the real nuralin_reminders, and a real notification server
// (dunst, on the private session bus and X server that agent_e2e.sh provides) shows
// what the agent sends. Its history is read over D-Bus, as dunstctl reads it.
#include "platform/linux/agentnotificationservice.h"
#include "platform/linux/autostartentry.h"
#include "reminders/reminderidentity.h"
#include "platform/linux/reminderschedulefile.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestReminderAgent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsOnTimeDropsCancelledAndLate();

private:
    struct Shown {
        QString app;
        QString title;
        QString body;
    };
    QList<Shown> history();
    bool agentRunning() const;

    QTemporaryDir m_dir;
    QProcess m_server;
};

void TestReminderAgent::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus: run through agent_e2e.sh");
    qDBusRegisterMetaType<QList<QVariantMap>>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_s, m_dir.filePath(u"server-config"_s)); // dunst's defaults, not a user's
    m_server.setProcessEnvironment(env);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(u"dunst"_s, {});
    QVERIFY2(m_server.waitForStarted(5000), "dunst did not start");
    QVERIFY2(QTest::qWaitFor([] {
                 return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                         u"org.freedesktop.Notifications"_s).value();
             }, 10000),
             "no notification server on the bus");
}

void TestReminderAgent::cleanupTestCase()
{
    m_server.terminate();
    m_server.waitForFinished(3000);
}

QList<TestReminderAgent::Shown> TestReminderAgent::history()
{
    // Everything shown so far: closing moves it into the history that dunstctl lists.
    auto call = [](const QString &method) {
        return QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
                u"org.freedesktop.Notifications"_s, u"/org/freedesktop/Notifications"_s, u"org.dunstproject.cmd0"_s,
                method));
    };
    call(u"NotificationCloseAll"_s);
    const QDBusMessage reply = call(u"NotificationListHistory"_s);
    QList<Shown> shown;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return shown;
    const auto entries = qdbus_cast<QList<QVariantMap>>(reply.arguments().constFirst());
    for (const QVariantMap &e : entries)
        shown.append({e.value(u"appname"_s).toString(), e.value(u"summary"_s).toString(), e.value(u"body"_s).toString()});
    return shown;
}

bool TestReminderAgent::agentRunning() const
{
    QLockFile probe(ReminderFiles::agentLockFile(m_dir.filePath(u"data"_s)));
    probe.setStaleLockTime(0);
    if (!probe.tryLock(0))
        return true;
    probe.unlock();
    return false;
}

void TestReminderAgent::showsOnTimeDropsCancelledAndLate()
{
    const AgentNotificationService::Places places{m_dir.filePath(u"data"_s), m_dir.filePath(u"autostart"_s),
                                                  QStringLiteral(NURALIN_BINARY_DIR "/nuralin_reminders")};
    QVERIFY(QFileInfo(places.agentProgram).isExecutable());
    AgentNotificationService service(places);
    QVERIFY(service.setUp(reminderIdentity()));

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime at = now.addSecs(3);
    service.beginBatch();
    QVERIFY(service.schedule(1000, u"أذكار الصباح"_s, u"حان وقت أذكار الصباح"_s, at));
    QVERIFY(service.schedule(1100, u"Cancelled"_s, u"never shown"_s, at));
    QVERIFY(service.schedule(1200, u"Late"_s, u"twenty minutes late"_s, now.addSecs(-20 * 60)));
    QVERIFY(service.cancel(1100));
    QVERIFY(service.endBatch());
    service.flush();

    QVERIFY2(QTest::qWaitFor([&] { return agentRunning(); }, 20000), "the service did not start the agent");
    const QByteArray entry = [&] {
        QFile f(AutostartEntry::filePath(places.autostartFolder));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY2(entry.contains(places.agentProgram.toUtf8()), "no autostart entry for the agent");
    QVERIFY(history().isEmpty()); // nothing early, and the late one was dropped at start

    QList<Shown> shown;
    QVERIFY2(QTest::qWaitFor([&] {
                 shown = history();
                 return !shown.isEmpty();
             }, 10000),
             "the reminder never arrived");
    QVERIFY2(QDateTime::currentDateTimeUtc() >= at.addMSecs(-100), "shown before its instant");
    // The cancelled one shared the instant: had it been sent, it would be there too.
    QTest::qWait(300);
    shown = history();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().app, u"نورالين"_s);
    QCOMPARE(shown.first().title, u"أذكار الصباح"_s);
    QCOMPARE(shown.first().body, u"حان وقت أذكار الصباح"_s);

    // Nothing left: the agent ends itself and the login entry goes.
    QVERIFY(service.cancel(1000));
    service.flush();
    QVERIFY2(QTest::qWaitFor([&] { return !agentRunning(); }, 5000), "the agent kept running on an empty schedule");
    QVERIFY(!QFileInfo::exists(AutostartEntry::filePath(places.autostartFolder)));
}

QTEST_GUILESS_MAIN(TestReminderAgent)
#include "tst_reminderagent.moc"
