// The application module's entry point, called by the desktop host once the
// application object exists. It is the one composition root of the program: every
// platform service is registered here (registerDesktopServices) and every object
// that needs one receives it from here.
#include "buildconfig.h"
#include "core/approot.h"
#include "core/contentloader.h"
#include "core/fonts.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"
#include "core/startup.h"
#include "platform/platformservices.h"
#include "platform/preferencesstore.h"
#include "platform/systemappearance.h"
#include "reading/counterfeedback.h"
#include "reading/dhikrsharing.h"
#include "tools/assetbundle.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTranslator>

extern void qml_register_types_Nuralin();

namespace {

// Everything the program keeps alive until exit, owned in one place.
struct Program {
    PlatformServices services;
    SettingsStore settings;
    ProgressStore progress;
    std::unique_ptr<ContentLoader> content;
    std::unique_ptr<AssetBundle> assets;
    std::unique_ptr<CounterFeedback> feedback;
    std::unique_ptr<DhikrSharing> sharing;
    std::unique_ptr<Startup> startup;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QTranslator qtArabic;
};

} // namespace

extern "C" Q_DECL_EXPORT QQuickWindow *nuralin_start(int argc, char **argv)
{
    Q_UNUSED(argc)
    Q_UNUSED(argv) // the module takes no arguments

    auto *program = new Program; // lives until the process ends
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [program] {
        if (program->services.preferences)
            program->services.preferences->flush();
    });

    PlatformServices &platform = program->services;
    registerDesktopServices(platform, {qEnvironmentVariable("NURALIN_CONFIG_DIR"), {}});
    if (!platform.preferences) {
        // Without a preferences folder the program still runs, on defaults it cannot save.
        platform.preferences = std::make_unique<PreferencesStore>(QString());
    }
    const QString assetsDir = platform.dataDir + QStringLiteral("/assets");

    // The features that stand on platform services, each given exactly what it uses.
    program->content = std::make_unique<ContentLoader>(assetsDir + QStringLiteral("/data/dalmeer.json"),
                                                       builtInContentDigest());
    program->assets = std::make_unique<AssetBundle>(assetsDir);
    SettingsStore *settings = &program->settings;
    program->feedback = std::make_unique<CounterFeedback>(
            [settings] { return settings->values(); }, platform.haptics.get(),
            std::make_unique<TickPlayer>(platform.tickVoices));
    program->sharing = std::make_unique<DhikrSharing>(platform.clipboard.get(), platform.shareSheet.get());

    Startup::Services services;
    services.preferences = platform.preferences.get();
    services.content = program->content.get();
    program->startup = std::make_unique<Startup>(&program->settings, &program->progress, services);

    QEventLoop waitForLoads;
    QObject::connect(program->startup.get(), &Startup::loaded, &waitForLoads, &QEventLoop::quit);
    program->startup->run();
    if (!program->startup->finished())
        waitForLoads.exec();

    registerFonts(assetsDir + QStringLiteral("/fonts"));
    if (platform.appearance)
        platform.appearance->start();
    if (program->qtArabic.load(QStringLiteral("qtbase_ar"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&program->qtArabic);

    QQuickStyle::setStyle(QStringLiteral("Material"));
    program->engine = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine &engine = *program->engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

    // The module registers lazily on first import; AppRoot is needed before that.
    qml_register_types_Nuralin();
    auto *root = engine.singletonInstance<AppRoot *>(qmlTypeId("Nuralin", 1, 0, "AppRoot"));
    if (!root) {
        qWarning("nuralin: the AppRoot type is not registered");
        return nullptr;
    }
    root->provide({program->feedback.get(), program->sharing.get(), program->assets.get()});
    root->attach(&program->settings, &program->progress, platform.appearance.get(),
                 program->startup->contentResult().content, program->startup->contentOk());

    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Nuralin/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        qWarning("nuralin: the main window could not be created");
        return nullptr;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return nullptr;
    QObject::connect(window, &QQuickWindow::frameSwapped, program->startup.get(),
                     [program] { program->startup->rootShown(); }, Qt::SingleShotConnection);
    if (qEnvironmentVariableIsSet("NURALIN_QUIT_AFTER_FIRST_FRAME")) {
        // Used by the start-up benchmark: the process ends once the user would see the window.
        QObject::connect(window, &QQuickWindow::frameSwapped, qApp, &QCoreApplication::quit,
                         Qt::QueuedConnection);
    }
    return window;
}
