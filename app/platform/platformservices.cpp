#include "platformservices.h"

#include "platform/notificationservice.h"
#include "platform/preferencesstore.h"
#include "platform/runtimelayout.h"
#include "platform/shareservices.h"

#ifdef Q_OS_WIN
#include "platform/windows/toastnotificationservice.h"
#else
#include "reminders/agentnotificationservice.h"
#include "reminders/autostartentry.h"
#endif

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <exception>

PlatformServices::PlatformServices() = default;
PlatformServices::~PlatformServices() = default;

bool registerService(const QString &name, const std::function<void()> &registration)
{
    try {
        registration();
        return true;
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("nuralin: %1 service not registered: %2").arg(name, QString::fromUtf8(e.what()));
    } catch (...) {
        qDebug().noquote() << QStringLiteral("nuralin: %1 service not registered: unknown error").arg(name);
    }
    return false;
}

std::unique_ptr<NotificationService> createNotificationService()
{
#ifdef Q_OS_WIN
    return std::make_unique<ToastNotificationService>();
#else
    const QString folder = ReminderFiles::defaultFolder();
    if (folder.isEmpty())
        throw std::runtime_error("no writable data folder");
    // The agent is installed beside the program's executable.
    return std::make_unique<AgentNotificationService>(AgentNotificationService::Places{
            folder, AutostartEntry::defaultFolder(),
            QCoreApplication::applicationDirPath() + QStringLiteral("/nuralin_reminders")});
#endif
}

void registerDesktopServices(PlatformServices &services, const QString &configDir)
{
    registerService(QStringLiteral("notifications"), [&] {
        services.notifications = createNotificationService();
    });
    registerService(QStringLiteral("path provider"), [&] {
        QString dir = configDir.isEmpty()
                ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                : configDir;
        if (dir.isEmpty() || !QDir().mkpath(dir))
            throw std::runtime_error("no writable configuration folder");
        services.configDir = dir;
    });
    registerService(QStringLiteral("share sheet"), [&] {
        services.shareSheet = std::make_unique<MailShareSheet>(std::make_unique<DesktopUrlLauncher>());
    });
    registerService(QStringLiteral("preferences"), [&] {
        if (services.configDir.isEmpty())
            throw std::runtime_error("no configuration folder");
        services.preferences = std::make_unique<PreferencesStore>(services.configDir + QStringLiteral("/preferences.json"));
    });
    registerService(QStringLiteral("URL launcher"), [&] {
        services.urlLauncher = std::make_unique<DesktopUrlLauncher>();
    });
}
