#pragma once

#include "platform/notificationservice.h"

#include <QMap>

#include <string>

// Windows: scheduled toasts, kept by the system and shown while the program is closed.
// The periodic reminder has no agent here: each pass schedules its moments for the next
// periodicToastDays days (the same rule as the Linux agent's, periodicdelivery.h), in
// one group whose toasts replace each other on screen and expire at the next moment.
class ToastNotificationService : public NotificationService
{
public:
    bool setUp(const NotificationIdentity &identity) override;
    bool schedule(int id, const QString &title, const QString &body, const QDateTime &instant,
                  int chapter = 0) override;
    bool setPeriodic(const PeriodicRule &rule) override;
    bool cancel(int id) override;

    static constexpr int periodicToastDays = 2;

private:
    std::wstring m_appId;
    QMap<int, QDateTime> m_daily; // the daily reminders scheduled, which periodic moments avoid
};
