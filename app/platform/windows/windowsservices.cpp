#include "platform/systemservices.h"

#include "platform/qt/mailsharesheet.h"
#include "platform/windowcover.h"
#include "platform/windows/toastnotificationservice.h"
#include "platform/windows/windowsappearance.h"

std::unique_ptr<NotificationService> SystemServices::makeNotifications()
{
    return std::make_unique<ToastNotificationService>();
}

std::unique_ptr<SystemAppearance> SystemServices::makeAppearance()
{
    return std::make_unique<WindowsAppearance>();
}

std::unique_ptr<ShareSheet> SystemServices::makeShareSheet(UrlLauncher *launcher)
{
    // Until the Windows share UI is wired in, sharing goes to the mail composer as on Linux.
    return std::make_unique<MailShareSheet>(launcher);
}

std::unique_ptr<WindowCover> SystemServices::makeWindowCover()
{
    // The desktop composes every window and tells no program when it is covered.
    return nullptr;
}
