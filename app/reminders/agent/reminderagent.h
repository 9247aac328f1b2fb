#pragma once

#include "platform/linux/reminderschedulefile.h"

#include <QDateTime>
#include <QFileSystemWatcher>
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
class ReminderAgent : public QObject
{
    Q_OBJECT
public:
    // Shows one notification; false when no server took it.
    using Show = std::function<bool(const QString &appName, const ScheduledNotification &)>;

    ReminderAgent(QString scheduleFile, QString deliveredFile, std::unique_ptr<QLockFile> lock, Show show,
                  QObject *parent = nullptr);
    ~ReminderAgent() override;

    // A notification the server refused (or no server was there to take) is offered
    // again this often while it is due, until the lateness limit drops it.
    static constexpr int retryIntervalMs = 30 * 1000;

    // Handles what is due and arms the timer; says finished() when nothing is left to
    // wait for. A damaged schedule counts as nothing, said on stderr.
    void start();

    // Tests only: a shorter wait before a refused notification is offered again.
    void setRetryInterval(int ms);
    // Tests only: runs after the agent let go of its lock, before its last look.
    void setAfterUnlockHook(std::function<void()> hook);

signals:
    // Nothing is left to wait for, and the lock is free: the process can end.
    void finished();

private:
    void review();
    void arm(const QDateTime &instant);
    QDateTime readHandledUpTo() const;
    void writeHandledUpTo(const QDateTime &instant) const;
    bool quitIfIdle(const ReminderSchedule &schedule);

    QString m_scheduleFile;
    QString m_deliveredFile;
    std::unique_ptr<QLockFile> m_lock;
    Show m_show;
    int m_retryMs = retryIntervalMs;
    std::function<void()> m_afterUnlock;
    int m_timerFd = -1;
    std::unique_ptr<QSocketNotifier> m_timerNotifier;
    QFileSystemWatcher m_watcher;
    QTimer m_settle; // the program writes by renaming: one review per burst of events
};

// org.freedesktop.Notifications on the session bus; a spell of refusals logs one line.
bool showOnSessionBus(const QString &appName, const ScheduledNotification &notification);
