#pragma once

#include "platform/notificationservice.h"

#include <string>

// Windows: scheduled toasts, kept by the system and shown while the program is closed.
class ToastNotificationService : public NotificationService
{
public:
    bool setUp(const NotificationIdentity &identity) override;
    bool schedule(int id, const QString &title, const QString &body, const QDateTime &instant) override;
    bool cancel(int id) override;

private:
    std::wstring m_appId;
};
