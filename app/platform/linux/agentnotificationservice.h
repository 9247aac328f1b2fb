#pragma once

#include "platform/notificationservice.h"
#include "platform/linux/reminderschedulefile.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <memory>

// Linux notifications that fire while the program is closed, the way desktop calendars
// do it: the pending notifications live in one schedule file, and a small reminder
// agent (nuralin_reminders), started at login by an XDG autostart entry and by this
// service when it is not running, shows each one at its instant.
//
// Changes update memory at once. Outside a batch each one is made durable on its own;
// inside beginBatch()/endBatch() they are made durable once, at the end. Making durable
// means, on a worker thread and in order: writing the schedule file atomically, then
// installing the autostart entry and starting the agent when something is pending, or
// removing the entry when nothing is. A pass killed halfway leaves the previous file;
// the next start schedules everything again. A write that fails leaves it too, and is
// told to the failure handler; the next change tries again.
class AgentNotificationService : public NotificationService
{
public:
    struct Places {
        QString folder;          // schedule file, agent lock, delivery record
        QString autostartFolder; // where the login entry goes
        QString agentProgram;    // absolute path of nuralin_reminders
    };

    explicit AgentNotificationService(Places places);
    ~AgentNotificationService() override; // waits for pending writes

    bool setUp(const NotificationIdentity &identity) override;
    bool schedule(int id, const QString &title, const QString &body, const QDateTime &instant,
                  int chapter = 0) override;
    bool setPeriodic(const PeriodicRule &rule) override;
    bool cancel(int id) override;
    void beginBatch() override;
    bool endBatch() override;

    // Blocks until everything made durable so far is on disk and the agent started.
    void flush() override;
    void setFailureHandler(FailureHandler handler) override;

    QString scheduleFile() const;

private:
    struct Worker;

    void persist();
    void reportFailure(const QString &reason);

    Places m_places;
    bool m_setUp = false;
    int m_batchDepth = 0;
    QString m_appName;
    QMap<int, ScheduledNotification> m_pending;
    PeriodicRule m_periodic;
    FailureHandler m_failureHandler;
    QString m_untold; // the last failure while nobody listened
    QObject m_context; // failures reach the service's thread through it
    std::shared_ptr<Worker> m_worker;
    QThreadPool m_pool;
};
