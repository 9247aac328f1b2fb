#include "platform/linux/agentnotificationservice.h"

#include "platform/linux/autostartentry.h"
#include "platform/linux/reminderdelivery.h"
#include "platform/logging.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>

#include <optional>
#include <utility>

// Shared between the interface thread (which queues snapshots) and the worker. Each
// snapshot is the whole schedule, so one overtaken before the worker reached it is
// dropped.
struct AgentNotificationService::Worker {
    Places places;
    QMutex mutex;
    std::optional<ReminderSchedule> pending;
    // Called on the worker when a schedule could not be written, with the reason.
    std::function<void(const QString &)> failed;

    void run()
    {
        for (;;) {
            ReminderSchedule snapshot;
            {
                QMutexLocker lock(&mutex);
                if (!pending)
                    return;
                snapshot = std::move(*pending);
                pending.reset();
            }
            apply(snapshot);
        }
    }

    void apply(const ReminderSchedule &schedule) const
    {
        QString reason;
        if (!writeFileAtomically(ReminderFiles::scheduleFile(places.folder), encodeSchedule(schedule), &reason)) {
            failed(reason);
            return;
        }
        if (schedule.empty()) {
            removeAutostart();
            return; // a running agent sees the empty file and ends itself
        }
        installAutostart();
        startAgentIfAbsent();
    }

    QStringList agentCommand() const
    {
        return {places.agentProgram, ReminderFiles::scheduleFile(places.folder)};
    }

    void installAutostart() const
    {
        const QString path = AutostartEntry::filePath(places.autostartFolder);
        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly)) {
            const QByteArray old = existing.read(64 * 1024);
            if (AutostartEntry::disabledByUser(old))
                return;
        }
        const std::optional<QByteArray> entry = AutostartEntry::contents(agentCommand());
        if (!entry) {
            qCDebug(lcReminders, "the reminder agent's path cannot be written into an autostart entry");
            return;
        }
        if (existing.isOpen()) {
            existing.seek(0);
            if (existing.readAll() == *entry)
                return;
        }
        writeFileAtomically(path, *entry);
    }

    void removeAutostart() const
    {
        const QString path = AutostartEntry::filePath(places.autostartFolder);
        QFile existing(path);
        if (!existing.open(QIODevice::ReadOnly))
            return;
        if (AutostartEntry::disabledByUser(existing.read(64 * 1024)))
            return;
        existing.close();
        QFile::remove(path);
    }

    void startAgentIfAbsent() const
    {
        // The agent holds this lock while it runs; taking it here means nobody does.
        QLockFile probe(ReminderFiles::agentLockFile(places.folder));
        probe.setStaleLockTime(0); // a running agent holds it for days; only a dead one leaves it stale
        if (!probe.tryLock(0))
            return;
        probe.unlock();
        const QStringList command = agentCommand();
        if (!QProcess::startDetached(command.first(), command.mid(1)))
            qCDebug(lcReminders).noquote() << QStringLiteral("the reminder agent could not be started: %1").arg(command.first());
    }
};

AgentNotificationService::AgentNotificationService(Places places)
    : m_places(std::move(places))
    , m_worker(std::make_shared<Worker>())
{
    m_worker->places = m_places;
    // The destructor waits for the worker, and a report still queued when the
    // service goes is discarded with its context.
    m_worker->failed = [this](const QString &reason) {
        QMetaObject::invokeMethod(&m_context, [this, reason] { reportFailure(reason); }, Qt::QueuedConnection);
    };
    m_pool.setMaxThreadCount(1);
}

AgentNotificationService::~AgentNotificationService()
{
    flush();
}

void AgentNotificationService::setFailureHandler(FailureHandler handler)
{
    m_failureHandler = std::move(handler);
    // A failure before anyone listened (the first pass at start-up) is told now.
    if (m_failureHandler && !m_untold.isEmpty())
        m_failureHandler(std::exchange(m_untold, QString()));
}

void AgentNotificationService::reportFailure(const QString &reason)
{
    qCWarning(lcReminders, "cannot save the reminder schedule to %s: %s", qPrintable(scheduleFile()), qPrintable(reason));
    if (m_failureHandler)
        m_failureHandler(reason);
    else
        m_untold = reason;
}

QString AgentNotificationService::scheduleFile() const
{
    return ReminderFiles::scheduleFile(m_places.folder);
}

bool AgentNotificationService::setUp(const NotificationIdentity &identity)
{
    m_appName = identity.appName;
    // Start from what an earlier run left, so a cancel here reaches it.
    m_pending.clear();
    const ReminderSchedule earlier = readScheduleFile(scheduleFile());
    for (const ScheduledNotification &n : earlier.notifications)
        m_pending.insert(n.id, n);
    m_periodic = earlier.periodic;
    m_setUp = !m_places.folder.isEmpty() && QDir().mkpath(m_places.folder);
    return m_setUp;
}

bool AgentNotificationService::schedule(int id, const QString &title, const QString &body, const QDateTime &instant,
                                        int chapter)
{
    if (!m_setUp || !instant.isValid())
        return false;
    m_pending.insert(id, {id, instant.toUTC(), title, body, chapter});
    if (m_batchDepth == 0)
        persist();
    return true;
}

bool AgentNotificationService::setPeriodic(const PeriodicRule &rule)
{
    if (!m_setUp)
        return false;
    const PeriodicRule next = rule.on() ? rule : PeriodicRule{};
    const bool changed = next != m_periodic;
    m_periodic = next;
    if (changed && m_batchDepth == 0)
        persist();
    return true;
}

bool AgentNotificationService::cancel(int id)
{
    if (!m_setUp)
        return false;
    const bool changed = m_pending.remove(id) > 0;
    if (changed && m_batchDepth == 0)
        persist();
    return true;
}

void AgentNotificationService::beginBatch()
{
    ++m_batchDepth;
}

bool AgentNotificationService::endBatch()
{
    if (m_batchDepth > 0 && --m_batchDepth == 0 && m_setUp)
        persist();
    return m_setUp;
}

void AgentNotificationService::persist()
{
    // What the agent would only drop anyway need not keep it (or its login entry) alive.
    const QDateTime stale = QDateTime::currentDateTimeUtc().addMSecs(-reminderLateLimitMs);
    m_pending.removeIf([&](const auto &entry) { return entry.value().instant < stale; });
    ReminderSchedule schedule;
    schedule.appName = m_appName;
    schedule.notifications = m_pending.values();
    schedule.periodic = m_periodic;
    {
        QMutexLocker lock(&m_worker->mutex);
        m_worker->pending = std::move(schedule);
    }
    // One worker thread: runs queue behind each other, and one that finds the snapshot
    // already taken returns at once.
    std::shared_ptr<Worker> worker = m_worker;
    m_pool.start([worker] { worker->run(); });
}

void AgentNotificationService::flush()
{
    m_pool.waitForDone();
}
