// The application module's entry point, called by the desktop host once the
// application object exists. It is the one composition root of the program: every
// platform service is registered here (registerDesktopServices) and every object
// that needs one receives it from here.
#include "buildconfig.h"
#include "core/accessiblecontrol.h"
#include "core/contentloader.h"
#include "core/fonts.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"
#include "core/startup.h"
#include "library/assetbundle.h"
#include "platform/logging.h"
#include "platform/notificationservice.h"
#include "platform/platformservices.h"
#include "platform/preferencesstore.h"
#include "platform/runtimelayout.h"
#include "platform/scenegraphbackend.h"
#include "platform/systemappearance.h"
#include "platform/windowcover.h"
#include "reading/counterfeedback.h"
#include "reading/dhikrsharing.h"
#include "reminders/reminderidentity.h"
#include "reminders/reminderscheduler.h"
#include "shell/approot.h"
#include "shell/firstframereport.h"
#include "update/updatecontroller.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTranslator>

#include <memory>
#include <vector>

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
    std::unique_ptr<ReminderScheduler> reminders;
    std::unique_ptr<UpdateController> updates;
    std::unique_ptr<Startup> startup;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QTranslator qtArabic;
};

} // namespace

extern "C" Q_DECL_EXPORT QQuickWindow *nuralin_start(int argc, char **argv)
{
    Q_UNUSED(argc)
    Q_UNUSED(argv) // read through QCoreApplication, which has them decoded

    auto *program = new Program; // lives until the process ends
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [program] {
        // The window's close has already asked the user about unsaved changes; an
        // exit by another way (an installer starting) still gets a last attempt.
        if (program->services.preferences && !program->services.preferences->saveNow())
            qWarning("nuralin: the last changes could not be saved");
        if (program->services.notifications)
            program->services.notifications->flush();
    });

    PlatformServices &platform = program->services;
    registerDesktopServices(platform, {RuntimeLayout::configFolder(), {}});
    const QString assetDir = platform.layout.assetDir;

    // The features that stand on platform services, each given exactly what it uses.
    program->content = std::make_unique<ContentLoader>(assetDir + QStringLiteral("/data/dalmeer.json"),
                                                       builtInContentDigest());
    program->assets = std::make_unique<AssetBundle>(assetDir);
    SettingsStore *settings = &program->settings;
    program->feedback = std::make_unique<CounterFeedback>(
            [settings] { return settings->values(); }, platform.haptics.get(),
            std::make_unique<TickPlayer>(platform.tickVoices));
    program->sharing = std::make_unique<DhikrSharing>(platform.clipboard.get(), platform.shareSheet.get());

    UpdateController::Services updateServices;
    updateServices.newHttpClient = platform.newHttpClient;
    updateServices.launcher = platform.processes.get();
    updateServices.preferences = platform.preferences.get();
    updateServices.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    updateServices.tempDir = QDir::tempPath();
    program->updates = std::make_unique<UpdateController>(UpdateConfig::builtIn(), updateServices);

    // Without a notification service every pass fails quietly; the program runs on.
    program->reminders = std::make_unique<ReminderScheduler>(platform.notifications.get(), reminderIdentity());

    Startup::Services services;
    services.preferences = platform.preferences.get();
    services.content = program->content.get();
    services.updates = program->updates.get();
    services.reminders = program->reminders.get();
    program->startup = std::make_unique<Startup>(&program->settings, &program->progress, services);

    program->startup->run();

    // The interface face before anything measures text or looks for a family: the
    // Material style does as the first screen compiles, below.
    const QString fontDir = assetDir + QStringLiteral("/fonts");
    preferInterfaceFamily(mapFontFamilies(registerFonts(fontDir, FontFiles::Interface), {}).plex);

    chooseSceneGraphBackend();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    AccessibleControl::install();
    program->engine = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine &engine = *program->engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The module registers lazily on first import; AppRoot is needed before that.
    qml_register_types_Nuralin();
    // The engine's loader thread compiles the first screen and loads the style's
    // plugins while this thread does what follows; creating it later finds them ready.
    std::vector<std::unique_ptr<QQmlComponent>> firstScreen;
    for (const char *file : {"Main.qml", "AppFrame.qml", "HomeShell.qml", "HomePage.qml"}) {
        firstScreen.push_back(std::make_unique<QQmlComponent>(
                &engine, QUrl(QStringLiteral("qrc:/qt/qml/Nuralin/") + QLatin1String(file)),
                QQmlComponent::Asynchronous));
    }

    // While the worker parses the book and the engine compiles: what needs neither,
    // the other fonts first (they cost most).
    registerFonts(fontDir, FontFiles::Others);
    if (platform.appearance)
        platform.appearance->start();
    if (program->qtArabic.load(QStringLiteral("qtbase_ar"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&program->qtArabic);

    QEventLoop waitForLoads;
    QObject::connect(program->startup.get(), &Startup::loaded, &waitForLoads, &QEventLoop::quit);
    if (!program->startup->finished())
        waitForLoads.exec();

    auto *root = engine.singletonInstance<AppRoot *>(qmlTypeId("Nuralin", 1, 0, "AppRoot"));
    if (!root) {
        qCWarning(lcStartup, "the AppRoot type is not registered");
        return nullptr;
    }
    root->provide({program->feedback.get(), program->sharing.get(), program->assets.get()});
    root->attach(&program->settings, &program->progress, platform.appearance.get(),
                 program->startup->contentResult().content, program->startup->contentOk());
    root->setContentReadFault(program->startup->contentResult().readFault, program->content->filePath());
    root->setUpdates(program->updates.get());
    root->setReminders(program->reminders.get());
    if (program->startup->contentOk()) {
        // A changed reminder or language asks for a new pass; start-up makes the first.
        program->reminders->setBook(program->startup->contentResult().content);
        program->reminders->followSettings(&program->settings);
    }
    root->saveNotice()->watch(platform.preferences.get());
    if (platform.notifications) {
        // Called on this thread; the notice goes with the engine, before the service.
        platform.notifications->setFailureHandler([notice = QPointer<SaveNotice>(root->saveNotice())](const QString &reason) {
            if (notice)
                notice->reportScheduleFailure(reason);
        });
    }

    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Nuralin/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        qCWarning(lcStartup, "the main window could not be created");
        return nullptr;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return nullptr;
    // Started to open a page (a notification's activation): the frame takes it now.
    root->open(QCoreApplication::arguments().mid(1));
    if (WindowCover *cover = platform.windowCover.get()) {
        QObject::connect(cover, &WindowCover::coveredChanged, root, [root, window](QWindow *changed, bool covered) {
            if (changed == window)
                root->setWindowCovered(covered);
        });
        cover->watch(window);
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, program->startup.get(),
                     [program] { program->startup->rootShown(); }, Qt::SingleShotConnection);
    if (qEnvironmentVariableIsSet("NURALIN_QUIT_AFTER_FIRST_FRAME")) {
        // Used by the start-up benchmark: it reads the wall clock of the first frame (the
        // time the process takes to end is no part of starting), and the process ends.
        QObject::connect(window, &QQuickWindow::frameSwapped, qApp, [] {
            reportFirstFrame();
            QCoreApplication::quit();
        }, Qt::SingleShotConnection);
    }
    return window;
}
