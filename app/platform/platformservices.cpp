/*
 * Builds the program's platform services and puts them into one PlatformServices object.
 * registerDesktopServices runs one lambda per service through registerService, which turns an
 * exception into a log line, so a failed service leaves its member as it was and the next one
 * still gets its turn. The lambdas share state through the services object, so their order
 * matters: the path provider comes before preferences and the audio player, and the URL launcher
 * before the share sheet.
 */
#include "platform/platformservices.h"

#include "platform/clipboardservice.h"
#include "platform/haptics.h"
#include "platform/httpclient.h"
#include "platform/logging.h"
#include "platform/notificationservice.h"
#include "platform/preferencesstore.h"
#include "platform/processlauncher.h"
#include "platform/shareservices.h"
#include "platform/systemappearance.h"
#include "platform/windowcover.h"
#include "platform/systemservices.h"
#include "platform/qt/desktophaptics.h"
#include "platform/qt/desktopprocesslauncher.h"
#include "platform/qt/desktopurllauncher.h"
#include "platform/qt/networkhttpclient.h"
#include "platform/qt/soundeffectvoice.h"
#include "platform/qt/systemclipboard.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <stdexcept>

// Defined here, where the service headers are included: the header only forward-declares the
// classes, and a unique_ptr needs the complete type to delete what it owns.
PlatformServices::PlatformServices() = default;
PlatformServices::~PlatformServices() = default;

bool registerService(const QString &name, const std::function<void()> &registration)
{
    // Success means only that the lambda did not throw; a maker that returns null still counts as
    // registered.
    try {
        registration();
        return true;
    } catch (const std::exception &e) {
        qCDebug(lcPlatform).noquote() << QStringLiteral("%1 service not registered: %2").arg(name, QString::fromUtf8(e.what()));
    } catch (...) {
        qCDebug(lcPlatform).noquote() << QStringLiteral("%1 service not registered: unknown error").arg(name);
    }
    return false;
}

void registerDesktopServices(PlatformServices &services, const ServiceOptions &options)
{
    registerService(QStringLiteral("notifications"), [&] {
        services.notifications = SystemServices::makeNotifications();
    });
    // Worked out before the path provider runs, because preferences needs the wanted folder even
    // when that registration throws and configDir stays empty.
    const QString wantedConfigDir = options.configDir.isEmpty() ? RuntimeLayout::configFolder() : options.configDir;
    registerService(QStringLiteral("path provider"), [&] {
        services.layout = RuntimeLayout::current();
        if (!options.assetDir.isEmpty())
            services.layout.assetDir = options.assetDir;
        // The layout is already filled in at this point, so a failure here costs only configDir
        // and the audio player still finds its assets. mkpath also succeeds when the folder
        // already exists.
        if (wantedConfigDir.isEmpty() || !QDir().mkpath(wantedConfigDir))
            throw std::runtime_error("no writable configuration folder");
        services.configDir = wantedConfigDir;
    });
    registerService(QStringLiteral("URL launcher"), [&] {
        services.urlLauncher = std::make_unique<DesktopUrlLauncher>();
    });
    registerService(QStringLiteral("share sheet"), [&] {
        // Passes a plain pointer, null if the launcher failed to register. The launcher is
        // declared before the share sheet in PlatformServices, so it is destroyed after it.
        services.shareSheet = SystemServices::makeShareSheet(services.urlLauncher.get());
    });
    registerService(QStringLiteral("preferences"), [&] {
        // Without a usable folder the program still runs, on defaults. The store still
        // points where the file belongs, so each save fails where the user is told about
        // it, instead of vanishing in a store that lives in memory only.
        const QString dir = services.configDir.isEmpty() ? wantedConfigDir : services.configDir;
        services.preferences = std::make_unique<PreferencesStore>(
                dir.isEmpty() ? QString() : dir + QStringLiteral("/preferences.json"));
    });
    registerService(QStringLiteral("appearance"), [&] {
        services.appearance = SystemServices::makeAppearance();
    });
    registerService(QStringLiteral("clipboard"), [&] {
        services.clipboard = std::make_unique<SystemClipboard>();
    });
    registerService(QStringLiteral("haptics"), [&] {
        services.haptics = std::make_unique<DesktopHaptics>();
    });
    registerService(QStringLiteral("audio player"), [&] {
        const QString tick = services.layout.assetDir + QStringLiteral("/sfx/tick.wav");
        // The path is captured by value, since the factory outlives this function. The file is
        // looked up at each call, so a missing sound gives a null voice then, not a failed
        // registration.
        services.tickVoices = [tick]() -> std::unique_ptr<TickVoice> {
            if (!QFileInfo::exists(tick))
                return nullptr;
            return std::make_unique<SoundEffectVoice>(QUrl::fromLocalFile(tick));
        };
    });
    registerService(QStringLiteral("HTTP"), [&] {
        // One client per request: none keeps a connection alive past its request.
        services.newHttpClient = []() -> std::unique_ptr<HttpClient> {
            return std::make_unique<NetworkHttpClient>();
        };
    });
    registerService(QStringLiteral("process launcher"), [&] {
        services.processes = std::make_unique<DesktopProcessLauncher>();
    });
    registerService(QStringLiteral("window cover"), [&] {
        services.windowCover = SystemServices::makeWindowCover();
    });
}
