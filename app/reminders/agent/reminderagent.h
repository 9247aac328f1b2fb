#pragma once

#include "platform/linux/reminderschedulefile.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QLockFile>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <functional>
#include <memory>

// The reminder agent: watches the schedule file, sleeps until the next instant and
// shows each due notification through the desktop's notification server. It sleeps on
// a wall-clock timer (timerfd on CLOCK_REALTIME), which fires on resume when its
// instant passed during suspend and wakes early when the clock is set, so the agent
// looks at the wall clock again after either. What it has handled is kept in a small
// record beside the schedule, so a restart does not show again what was shown.
//
// A periodic rule in the schedule keeps it on duty: it works out each moment itself
// (periodicdelivery.h), says the rule's remembrances in turn and keeps the moment and
// the turn in a record of its own. Activating a notification it showed starts the
// program at that chapter or remembrance (a running program takes the request over).
class ReminderAgent : public QObject
{
    Q_OBJECT
public:
    struct Notice {
        int id = 0; // the schedule's id; 0 for a periodic one
        QString title;
        QString body;
        // Low urgency and transient, replacing the periodic notice shown before.
        bool periodic = false;
        quint32 replaces = 0; // the server's id of the notice it replaces; 0: none
    };
    // Shows one notification; the server's id for it, 0 when no server took it.
    using Show = std::function<quint32(const QString &appName, const Notice &)>;
    // Starts the program with these arguments.
    using Open = std::function<void(const QStringList &arguments)>;

    ReminderAgent(QString scheduleFile, QString deliveredFile, std::unique_ptr<QLockFile> lock, Show show,
                  QObject *parent = nullptr);
    ~ReminderAgent() override;

    // A notification the server refused (or no server was there to take) is offered
    // again this often while it is due, until the lateness limit drops it.
    static constexpr int retryIntervalMs = 30 * 1000;

    // Handles what is due and arms the timer; says finished() when nothing is left to
    // wait for. A damaged schedule counts as nothing, said on stderr.
    void start();

    void setOpen(Open open);

    // Tests only: a shorter wait before a refused notification is offered again.
    void setRetryInterval(int ms);
    // Tests only: runs after the agent let go of its lock, before its last look.
    void setAfterUnlockHook(std::function<void()> hook);

public slots:
    // The server's ActionInvoked: the default action of a notice shown by this agent
    // opens its page; anything else is not ours.
    void activate(uint serverId, const QString &action);

signals:
    // Nothing is left to wait for, and the lock is free: the process can end.
    void finished();

private:
    struct PeriodicRecord {
        QDateTime shownUpTo;
        QList<int> used;
        quint32 onScreen = 0; // the server's id of the last periodic notice
    };
    bool showPeriodic(const ReminderSchedule &schedule, const QDateTime &now, std::optional<QDateTime> &next);
    PeriodicRecord readPeriodicRecord() const;
    void writePeriodicRecord(const PeriodicRecord &record) const;
    void remember(quint32 serverId, QStringList arguments);

    void review();
    void arm(const QDateTime &instant);
    QDateTime readHandledUpTo() const;
    void writeHandledUpTo(const QDateTime &instant) const;
    bool quitIfIdle(const ReminderSchedule &schedule);

    QString m_scheduleFile;
    QString m_deliveredFile;
    QString m_periodicFile;
    Open m_open;
    QHash<quint32, QStringList> m_pages; // what each shown notice opens, by the server's id
    QList<quint32> m_pageOrder;          // oldest first, so the table stays small
    std::unique_ptr<QLockFile> m_lock;
    Show m_show;
    int m_retryMs = retryIntervalMs;
    std::function<void()> m_afterUnlock;
    int m_timerFd = -1;
    std::unique_ptr<QSocketNotifier> m_timerNotifier;
    QFileSystemWatcher m_watcher;
    QTimer m_settle; // the program writes by renaming: one review per burst of events
};

// org.freedesktop.Notifications on the session bus, with a default action; a spell of
// refusals logs one line.
quint32 showOnSessionBus(const QString &appName, const ReminderAgent::Notice &notice);
