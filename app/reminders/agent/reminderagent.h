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
// record beside the schedule, so a restart never shows a notification twice.
class ReminderAgent : public QObject
{
    Q_OBJECT
public:
    // Shows one notification; false when no server took it.
    using Show = std::function<bool(const QString &appName, const ScheduledNotification &)>;

    ReminderAgent(QString scheduleFile, QString deliveredFile, std::unique_ptr<QLockFile> lock, Show show,
                  QObject *parent = nullptr);
    ~ReminderAgent() override;

    // Handles what is due and arms the timer; quits the application when nothing is
    // left to wait for.
    void start();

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
    int m_timerFd = -1;
    std::unique_ptr<QSocketNotifier> m_timerNotifier;
    QFileSystemWatcher m_watcher;
    QTimer m_settle; // the program writes by renaming: one review per burst of events
};

// org.freedesktop.Notifications on the session bus; a missing server logs one line.
bool showOnSessionBus(const QString &appName, const ScheduledNotification &notification);
