#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

// Who the notifications come from. The values are constants of the build; see
// reminders/reminderidentity.h.
struct NotificationIdentity {
    QString appName;        // shown by the desktop as the sender
    QString appUserModelId; // Windows: the toast sender's id
    QString activatorGuid;  // Windows: the fixed activator GUID of the build
};

// One remembrance the periodic reminder may say, its text ready to show.
struct PeriodicText {
    int item = 0;    // the remembrance its activation opens
    int chapter = 0; // the chapter holding it
    QString body;
    friend bool operator==(const PeriodicText &, const PeriodicText &) = default;
};

// Every so many minutes within the hours of the day, one of the texts in turn. A rule,
// not a list of moments: whoever delivers it works the moments out.
struct PeriodicRule {
    int everyMinutes = 0; // 0: no periodic reminder
    // Local wall-clock minutes after midnight. The hours run from `fromMinute` up to (not
    // including) `toMinute`, across midnight when `toMinute` is earlier; equal: all day.
    int fromMinute = 0;
    int toMinute = 0;
    QString title;
    QList<PeriodicText> texts; // said in turn
    bool on() const { return everyMinutes > 0 && !texts.isEmpty(); }
    friend bool operator==(const PeriodicRule &, const PeriodicRule &) = default;
};

// The operating system's service for one-off notifications that fire at an absolute
// instant, whether or not the program is still running. Ids are the caller's; the
// service never lists what it holds, it only replaces or drops by id.
//
// Every call reports whether the service accepted it. A pass of many calls may be
// framed by beginBatch()/endBatch(): the service may then hold the changes in memory
// and make them durable once, at endBatch(). Calls outside a batch are durable on
// return (or queued to become so in order).
class NotificationService {
public:
    virtual ~NotificationService() = default;

    // Once per run, before any other call. Later calls may fail when this did.
    virtual bool setUp(const NotificationIdentity &identity) = 0;
    // Replaces a pending notification with the same id. Activating it opens `chapter`
    // (0: just the program).
    virtual bool schedule(int id, const QString &title, const QString &body, const QDateTime &instant,
                          int chapter = 0) = 0;
    // Replaces the periodic rule; one that is not on() ends it. Part of the batch like
    // the calls above. A service that cannot deliver one says false.
    virtual bool setPeriodic(const PeriodicRule &rule)
    {
        Q_UNUSED(rule)
        return false;
    }
    // Succeeds whether or not the id is pending.
    virtual bool cancel(int id) = 0;

    virtual void beginBatch() {}
    // Makes the batch durable, including the calls that succeeded before a failure.
    virtual bool endBatch() { return true; }
    // Blocks until every change made so far is durable (before the process ends).
    virtual void flush() {}

    // Told on the thread that made the service, with the system's reason, when changes
    // the calls accepted could not be made durable afterwards. A service whose calls
    // fail on the spot has nothing to tell.
    using FailureHandler = std::function<void(const QString &reason)>;
    virtual void setFailureHandler(FailureHandler handler) { Q_UNUSED(handler) }
};
