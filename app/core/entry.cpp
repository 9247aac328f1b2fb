// The application module's entry point, called by the desktop host once the
// application object exists. It is the one composition root of the program.
#include "core/accessiblecontrol.h"
#include "buildconfig.h"
#include "core/approot.h"
#include "core/contentloader.h"
#include "core/fonts.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"
#include "core/startup.h"
#include "platform/networkhttpclient.h"
#include "platform/notificationservice.h"
#include "platform/platformservices.h"
#include "platform/preferencesstore.h"
#include "platform/processlauncher.h"
#include "platform/runtimelayout.h"
#include "platform/scenegraphbackend.h"
#include "platform/systemappearance.h"
#include "update/updatecontroller.h"
#include "reminders/reminderidentity.h"
#include "reminders/reminderscheduler.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTranslator>

extern void qml_register_types_Nuralin();

namespace {

// Everything the program keeps alive until exit, owned in one place.
struct Program {
    PlatformServices services;
    SettingsStore settings;
    ProgressStore progress;
    SystemAppearance appearance;
    std::unique_ptr<ContentLoader> content;
    std::unique_ptr<ReminderScheduler> reminders;
    std::unique_ptr<Startup> startup;
    DesktopProcessLauncher launcher;
    std::unique_ptr<UpdateController> updates;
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
        if (program->services.notifications)
            program->services.notifications->flush();
    });

    registerDesktopServices(program->services, qEnvironmentVariable("NURALIN_CONFIG_DIR"));
    if (!program->services.preferences) {
        // Without a usable preferences folder the program still runs, on defaults. The
        // store still points where the file belongs, so each save fails where the user
        // is told about it, instead of vanishing in a store that lives in memory only.
        QString dir = qEnvironmentVariable("NURALIN_CONFIG_DIR");
        if (dir.isEmpty())
            dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        program->services.preferences = std::make_unique<PreferencesStore>(
                dir.isEmpty() ? QString() : dir + QStringLiteral("/preferences.json"));
    }

    const QString assetDir = RuntimeLayout::current().assetDir;
    program->content = std::make_unique<ContentLoader>(
            assetDir + QStringLiteral("/data/dalmeer.json"),
            builtInContentDigest());
    UpdateController::Services updateServices;
    updateServices.newHttpClient = [] { return std::make_unique<NetworkHttpClient>(); };
    updateServices.launcher = &program->launcher;
    updateServices.preferences = program->services.preferences.get();
    updateServices.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    updateServices.tempDir = QDir::tempPath();
    program->updates = std::make_unique<UpdateController>(UpdateConfig::builtIn(), updateServices);

    // Without a notification service every pass fails quietly; the program runs on.
    program->reminders = std::make_unique<ReminderScheduler>(program->services.notifications.get(),
                                                             reminderIdentity());
    Startup::Services services;
    services.preferences = program->services.preferences.get();
    services.content = program->content.get();
    services.updates = program->updates.get();
    services.reminders = program->reminders.get();
    program->startup = std::make_unique<Startup>(&program->settings, &program->progress, services);

    QEventLoop waitForLoads;
    QObject::connect(program->startup.get(), &Startup::loaded, &waitForLoads, &QEventLoop::quit);
    program->startup->run();
    if (!program->startup->finished())
        waitForLoads.exec();

    registerFonts(assetDir + QStringLiteral("/fonts"));
    program->appearance.start();
    if (program->qtArabic.load(QStringLiteral("qtbase_ar"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&program->qtArabic);

    chooseSceneGraphBackend();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    AccessibleControl::install();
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
    root->setUpdates(program->updates.get());
    root->setReminders(program->reminders.get());
    if (program->startup->contentOk()) {
        // A changed reminder or language asks for a new pass; start-up makes the first.
        program->reminders->followSettings(&program->settings);
    }
    QObject::connect(program->services.preferences.get(), &PreferencesStore::writeFailed,
                     root->saveNotice(), &SaveNotice::report);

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
