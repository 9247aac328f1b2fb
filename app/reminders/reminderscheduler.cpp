/*
 * Keeps the notification service in step with the settings. A change seen by followSettings() is
 * compared with the last values seen, and a relevant one queues a single pass through the event
 * loop. A pass sets the service up if needed, opens a batch, cancels every daily id, schedules the
 * new plan and sets the periodic rule. The identity, the clock and the book are kept between
 * passes.
 */
#include "reminders/reminderscheduler.h"

#include "reminders/periodicset.h"
#include "reminders/reminderplan.h"

#include <QTimer>

namespace {

// The settings a pass depends on.
bool sameForReminders(const Settings &a, const Settings &b)
{
    // A setting that planReminders() or periodicRule() starts to read must be added here, or
    // changing it will not bring a new pass.
    return a.morningReminder == b.morningReminder && a.eveningReminder == b.eveningReminder
            && a.sleepReminder == b.sleepReminder && a.morningTime == b.morningTime
            && a.eveningTime == b.eveningTime && a.sleepTime == b.sleepTime && a.lang == b.lang
            && a.periodicReminder == b.periodicReminder && a.periodicEvery == b.periodicEvery
            && a.periodicFrom == b.periodicFrom && a.periodicTo == b.periodicTo;
}

} // namespace

ReminderScheduler::ReminderScheduler(NotificationService *service, NotificationIdentity identity, Clock clock,
                                     QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_identity(std::move(identity))
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
}

void ReminderScheduler::ensureNotificationsReady()
{
    if (m_ready)
        return;
    if (m_service)
        m_service->setUp(m_identity);
    // Set before the signal, so a handler that calls back in returns at once. It also makes later
    // passes run with all reminders off, which is how earlier notifications get cancelled.
    m_ready = true;
    emit notificationsReadyChanged();
}

bool ReminderScheduler::rescheduleReminders(const Settings &settings)
{
    // Nothing was scheduled by this run and nothing is to be: leave the service alone.
    if (!anyReminderOn(settings) && !settings.periodicReminder && !m_ready)
        return true;
    ensureNotificationsReady();
    if (!m_service) {
        emit passFinished(false);
        return false;
    }
    m_service->beginBatch();
    bool ok = runPass(settings);
    // What succeeded before a failure is kept, so the batch is made durable either way.
    ok = m_service->endBatch() && ok;
    emit passFinished(ok);
    return ok;
}

void ReminderScheduler::rescheduleReminders(const SettingsStore &settings)
{
    rescheduleReminders(settings.values());
}

void ReminderScheduler::setBook(std::shared_ptr<const BookContent> book)
{
    // This starts no pass; the new book's texts are used from the next one.
    m_book = std::move(book);
}

bool ReminderScheduler::runPass(const Settings &settings)
{
    // Cancelling comes first because ids count days from today: id 1001 means another date
    // tomorrow. Days that the new plan leaves out are cleared too.
    const QList<int> ids = reminderIds();
    for (int id : ids) {
        if (!m_service->cancel(id))
            return false;
    }
    const QList<PlannedNotification> plan = planReminders(settings, m_clock());
    for (const PlannedNotification &n : plan) {
        if (!m_service->schedule(n.id, n.title, n.body, n.instant, reminderChapter(reminderSlotOf(n.id))))
            return false;
    }
    // A service without periodic delivery only fails a pass that asks for it.
    const PeriodicRule rule = periodicRule(settings, m_book.get());
    // The call comes before the test, so an off rule also reaches the service and replaces the
    // earlier one.
    return m_service->setPeriodic(rule) || !rule.on();
}

void ReminderScheduler::followSettings(SettingsStore *settings)
{
    // Drops the earlier store's connection, so that only one store can trigger passes.
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    m_followed = settings;
    if (!settings)
        return;
    // The starting point for comparison. Following a store does not itself ask for a pass.
    m_lastSeen = settings->values();
    connect(settings, &SettingsStore::changed, this, [this] {
        if (!m_followed || sameForReminders(m_followed->values(), m_lastSeen))
            return;
        m_lastSeen = m_followed->values();
        requestReschedule();
    });
}

void ReminderScheduler::requestReschedule()
{
    if (m_requested)
        return;
    m_requested = true;
    // A zero timer runs once control is back in the event loop; requests made until then find the
    // flag set and add nothing.
    QTimer::singleShot(0, this, &ReminderScheduler::runRequested);
}

void ReminderScheduler::runRequested()
{
    // Cleared before the pass, so a change made while it runs can queue another.
    m_requested = false;
    if (m_followed)
        rescheduleReminders(m_followed->values());
}
