#include "platform/platformservices.h"

#include "platform/clipboardservice.h"
#include "platform/datafolder.h"
#include "platform/haptics.h"
#include "platform/preferencesstore.h"
#include "platform/shareservices.h"
#include "platform/systemappearance.h"
#include "platform/systemservices.h"
#include "platform/qt/desktophaptics.h"
#include "platform/qt/desktopurllauncher.h"
#include "platform/qt/soundeffectvoice.h"
#include "platform/qt/systemclipboard.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <exception>
#include <stdexcept>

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

void registerDesktopServices(PlatformServices &services, const ServiceOptions &options)
{
    registerService(QStringLiteral("path provider"), [&] {
        services.dataDir = options.dataDir.isEmpty() ? dataFolder() : options.dataDir;
        const QString dir = options.configDir.isEmpty()
                ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                : options.configDir;
        if (dir.isEmpty() || !QDir().mkpath(dir))
            throw std::runtime_error("no writable configuration folder");
        services.configDir = dir;
    });
    registerService(QStringLiteral("URL launcher"), [&] {
        services.urlLauncher = std::make_unique<DesktopUrlLauncher>();
    });
    registerService(QStringLiteral("share sheet"), [&] {
        services.shareSheet = SystemServices::makeShareSheet(services.urlLauncher.get());
    });
    registerService(QStringLiteral("preferences"), [&] {
        if (services.configDir.isEmpty())
            throw std::runtime_error("no configuration folder");
        services.preferences = std::make_unique<PreferencesStore>(services.configDir + QStringLiteral("/preferences.json"));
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
        const QString tick = services.dataDir + QStringLiteral("/assets/sfx/tick.wav");
        services.tickVoices = [tick]() -> std::unique_ptr<TickVoice> {
            if (!QFileInfo::exists(tick))
                return nullptr;
            return std::make_unique<SoundEffectVoice>(QUrl::fromLocalFile(tick));
        };
    });
}
