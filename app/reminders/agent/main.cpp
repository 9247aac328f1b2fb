// nuralin_reminders: shows the daily reminders while Nuralin itself is closed. Started
// at login by its autostart entry and by the program; one per user. Takes the schedule
// file as its only argument (default: the program's data folder).
#include "reminderagent.h"

#include "platform/linux/reminderschedulefile.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QProcess>

int main(int argc, char *argv[])
{
    // The application name stays the executable's: the agent's lock records it, and a
    // lock whose process runs under another name counts as stale.
    QCoreApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments();
    const QString schedule = args.size() > 1 ? QFileInfo(args.at(1)).absoluteFilePath()
                                             : ReminderFiles::scheduleFile(ReminderFiles::defaultFolder());
    const QString folder = QFileInfo(schedule).absolutePath();

    auto lock = std::make_unique<QLockFile>(ReminderFiles::agentLockFile(folder));
    lock->setStaleLockTime(0); // only a dead owner makes it stale
    // Whoever checks whether an agent runs takes the lock for a moment; an agent on duty
    // holds it for good. Waiting a little tells the two apart.
    if (!lock->tryLock(1000))
        return 0; // another agent is already on duty

    ReminderAgent agent(schedule, ReminderFiles::deliveredFile(folder), std::move(lock), showOnSessionBus);
    // The program lies beside the agent, built and installed alike; a running one takes
    // the request over through its single-instance hand-over and raises itself.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/nuralin_desktop");
    agent.setOpen([program](const QStringList &arguments) { QProcess::startDetached(program, arguments); });
    QDBusConnection::sessionBus().connect(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"), &agent,
            SLOT(activate(uint, QString)));
    QObject::connect(&agent, &ReminderAgent::finished, &app, [] { QCoreApplication::exit(0); });
    QMetaObject::invokeMethod(&agent, &ReminderAgent::start, Qt::QueuedConnection);
    return app.exec();
}
