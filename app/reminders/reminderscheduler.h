#pragma once

#include "core/bookcontent.h"
#include "core/settingsstore.h"
#include "core/startupservices.h"
#include "platform/notificationservice.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

// Hands the notification service the next days' reminders and the periodic rule, and
// renews them: at start-up, after every change of a reminder and after a language change. Every pass cancels the
// whole id range and schedules what the settings ask for now, so the service ends up
// holding exactly the latest settings' notifications whatever it held before.
//
//   ReminderScheduler scheduler(&service, reminderIdentity());
//   scheduler.followSettings(&settings);   // reschedules after relevant changes
//   scheduler.rescheduleReminders(settings.values());
class ReminderScheduler : public QObject, public ReminderScheduling
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The entry point creates the scheduler")
    Q_PROPERTY(bool notificationsReady READ notificationsReady NOTIFY notificationsReadyChanged)

public:
    using Clock = std::function<QDateTime()>; // local now

    ReminderScheduler(NotificationService *service, NotificationIdentity identity, Clock clock = {},
                      QObject *parent = nullptr);

    // One pass now. Returns false when the service refused a call; the pass ends there
    // and what it scheduled before stays scheduled.
    bool rescheduleReminders(const Settings &settings);
    // Start-up's call: a failure leaves the program running without reminders.
    void rescheduleReminders(const SettingsStore &settings) override;

    // The book the periodic reminder takes its texts from; without it the rule is off.
    void setBook(std::shared_ptr<const BookContent> book);

    // Sets the service up once per run; later calls do nothing. Counts as done even
    // when the service reported a failure (its later calls then fail on their own).
    Q_INVOKABLE void ensureNotificationsReady();
    bool notificationsReady() const { return m_ready; }

    // From now on, a change of a reminder or of the language asks for a pass. Passes
    // asked for in one turn of the event loop run once, on the settings of that moment,
    // so quick successive changes end with the schedule of the last one.
    void followSettings(SettingsStore *settings);
    Q_INVOKABLE void requestReschedule();

signals:
    void notificationsReadyChanged();
    // After every pass that reached the service (the early stop makes no pass).
    void passFinished(bool ok);

private:
    bool runPass(const Settings &settings);
    void runRequested();

    NotificationService *m_service;
    NotificationIdentity m_identity;
    Clock m_clock;
    bool m_ready = false;
    bool m_requested = false;
    QPointer<SettingsStore> m_followed;
    Settings m_lastSeen;
    std::shared_ptr<const BookContent> m_book;
};
