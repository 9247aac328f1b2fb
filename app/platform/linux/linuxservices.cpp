#include "platform/systemservices.h"

#include "platform/linux/portalappearance.h"
#include "platform/linux/x11windowcover.h"
#include "platform/qt/mailsharesheet.h"
#include "platform/linux/agentnotificationservice.h"
#include "platform/linux/autostartentry.h"
#include "platform/linux/reminderschedulefile.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <stdexcept>

std::unique_ptr<NotificationService> SystemServices::makeNotifications()
{
    const QString folder = ReminderFiles::defaultFolder();
    if (folder.isEmpty())
        throw std::runtime_error("no writable data folder");
    // The agent is installed beside the program's executable.
    return std::make_unique<AgentNotificationService>(AgentNotificationService::Places{
            folder, AutostartEntry::defaultFolder(),
            QCoreApplication::applicationDirPath() + QStringLiteral("/nuralin_reminders")});
}

std::unique_ptr<SystemAppearance> SystemServices::makeAppearance()
{
    return std::make_unique<PortalAppearance>();
}

std::unique_ptr<ShareSheet> SystemServices::makeShareSheet(UrlLauncher *launcher)
{
    // Linux desktops have no share sheet: the text goes to the user's mail composer.
    return std::make_unique<MailShareSheet>(launcher);
}

std::unique_ptr<WindowCover> SystemServices::makeWindowCover()
{
    // Wayland keeps what covers a window to the compositor.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return std::make_unique<X11WindowCover>();
}
