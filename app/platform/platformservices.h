#pragma once

#include "platform/runtimelayout.h"
#include "platform/tickvoice.h"

#include <QString>
#include <functional>
#include <memory>

class ClipboardService;
class Haptics;
class HttpClient;
class NotificationService;
class PreferencesStore;
class ProcessLauncher;
class ShareSheet;
class SystemAppearance;
class UrlLauncher;
class WindowCover;

// Makes one HTTP client; the update steps take a fresh one for each request.
using HttpClientFactory = std::function<std::unique_ptr<HttpClient>()>;

// Every platform service of the program, created once by registerDesktopServices()
// and owned here for the life of the process. Features never make their own: the
// entry point hands each of them what it needs. A service whose registration failed
// stays null (a factory empty) and the program runs without it.
struct PlatformServices {
    std::unique_ptr<NotificationService> notifications;
    QString configDir;                       // the path provider's answer
    RuntimeLayout layout;                    // where the module and its assets lie
    std::unique_ptr<UrlLauncher> urlLauncher;
    std::unique_ptr<ShareSheet> shareSheet;  // uses urlLauncher where the system has no share sheet
    std::unique_ptr<PreferencesStore> preferences;
    std::unique_ptr<SystemAppearance> appearance;
    std::unique_ptr<ClipboardService> clipboard;
    std::unique_ptr<Haptics> haptics;
    TickVoiceFactory tickVoices;
    HttpClientFactory newHttpClient;
    std::unique_ptr<ProcessLauncher> processes;
    std::unique_ptr<WindowCover> windowCover; // null where the desktop does not tell

    PlatformServices();
    ~PlatformServices();
    PlatformServices(const PlatformServices &) = delete;
    PlatformServices &operator=(const PlatformServices &) = delete;
};

// Runs one registration; returns false and logs one line naming the service on failure.
bool registerService(const QString &name, const std::function<void()> &registration);

// Where the services look for their files; empty members mean the standard places.
struct ServiceOptions {
    QString configDir;
    QString assetDir; // replaces the runtime layout's asset folder
};

// Registers every service, each on its own, in a fixed order: the one place where
// the program's platform services are made.
void registerDesktopServices(PlatformServices &services, const ServiceOptions &options = {});
