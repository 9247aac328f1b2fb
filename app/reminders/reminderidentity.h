#pragma once

#include "buildconfig.h"
#include "platform/notificationservice.h"

// The sender of the reminders: the product name in Arabic script and the build's ids.
inline NotificationIdentity reminderIdentity()
{
    return {QStringLiteral("نورالين"), QString::fromLatin1(BuildConfig::notificationAppUserModelId),
            QString::fromLatin1(BuildConfig::notificationActivatorGuid)};
}
