// The application module's entry point, called by the desktop host once the
// application object exists. It is the one composition root of the program.
#include "buildconfig.h"
#include "core/approot.h"
#include "core/contentloader.h"
#include "core/fonts.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"
#include "core/startup.h"
#include "platform/platformservices.h"
#include "platform/preferencesstore.h"
#include "platform/scenegraphbackend.h"
#include "platform/systemappearance.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTranslator>

extern void qml_register_types_Nuralin();

namespace {

QString dataDir()
{
    // The module lives in data/ beside the executable; assets sit next to it.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data");
}

// Everything the program keeps alive until exit, owned in one place.
struct Program {
    PlatformServices services;
    SettingsStore settings;
    ProgressStore progress;
    SystemAppearance appearance;
    std::unique_ptr<ContentLoader> content;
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

    registerDesktopServices(program->services, qEnvironmentVariable("NURALIN_CONFIG_DIR"));
    if (!program->services.preferences) {
        // Without a preferences folder the program still runs, on defaults it cannot save.
        program->services.preferences = std::make_unique<PreferencesStore>(QString());
    }

    program->content = std::make_unique<ContentLoader>(
            dataDir() + QStringLiteral("/assets/data/dalmeer.json"),
            builtInContentDigest());
    Startup::Services services;
    services.preferences = program->services.preferences.get();
    services.content = program->content.get();
    program->startup = std::make_unique<Startup>(&program->settings, &program->progress, services);

    QEventLoop waitForLoads;
    QObject::connect(program->startup.get(), &Startup::loaded, &waitForLoads, &QEventLoop::quit);
    program->startup->run();
    if (!program->startup->finished())
        waitForLoads.exec();

    registerFonts(dataDir() + QStringLiteral("/assets/fonts"));
    program->appearance.start();
    if (program->qtArabic.load(QStringLiteral("qtbase_ar"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&program->qtArabic);

    chooseSceneGraphBackend();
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
    root->attach(&program->settings, &program->progress, &program->appearance,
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
