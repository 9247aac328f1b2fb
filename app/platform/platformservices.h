#pragma once

#include <QString>
#include <functional>
#include <memory>

class NotificationService;
class PreferencesStore;
class ShareSheet;
class UrlLauncher;

// The desktop implementations of the platform services, registered once before start-up.
// Each registration stands alone: one that fails leaves a single debug line and the
// program continues without that service.
struct PlatformServices {
    std::unique_ptr<NotificationService> notifications;
    QString configDir;                       // the path provider's answer
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<PreferencesStore> preferences;
    std::unique_ptr<UrlLauncher> urlLauncher;

    PlatformServices();
    ~PlatformServices();
    PlatformServices(const PlatformServices &) = delete;
    PlatformServices &operator=(const PlatformServices &) = delete;
};

// Runs one registration; returns false and logs one line naming the service on failure.
bool registerService(const QString &name, const std::function<void()> &registration);

// The notification service of this system (Linux: the schedule file and reminder agent).
std::unique_ptr<NotificationService> createNotificationService();

// Registers every desktop service in the fixed order. configDir overrides the
// platform's configuration folder (tests); empty means the standard location.
void registerDesktopServices(PlatformServices &services, const QString &configDir = {});
