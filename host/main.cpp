// nuralin_desktop: the program the user starts. It owns the process and the window's
// frame; everything inside the window comes from the application module.
#include "failurewindow.h"
#include "hostwindow.h"
#include "moduledigest.h"
#include "modulecheck.h"
#include "singleinstance.h"
#include "platform/runtimelayout.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QLibrary>
#include <QPalette>
#include <QQuickWindow>

#include <cstdio>

#ifdef Q_OS_WIN
#include "win32host.h"
#endif

using StartFunction = QQuickWindow *(*)(int, char **);

namespace {

// Says why on standard error and, where there is a screen, in a window of the host's
// own: a program started from a menu has nowhere else to say it. Returns the exit code.
int moduleFailure(const RuntimeLayout &layout, StartFailure::Fault fault, const QString &path, const QString &reason)
{
    const QString nativePath = QDir::toNativeSeparators(path);
    std::fprintf(stderr, "nuralin: cannot load the application module %s: %s\n",
                 qPrintable(nativePath), qPrintable(reason));
    if (!FailureWindow::canShow())
        return 1;
    // The interface face, when the assets are there, draws the Arabic as the program does.
    QFontDatabase::addApplicationFont(layout.assetDir + QStringLiteral("/fonts/IBMPlexSansArabic-Regular.ttf"));
    QFontDatabase::addApplicationFont(layout.assetDir + QStringLiteral("/fonts/IBMPlexSansArabic-Bold.ttf"));
    QFont face(QStringLiteral("IBM Plex Sans Arabic"));
    QGuiApplication::setFont(face);
    const bool systemDark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    const StartFailure::Look look =
            StartFailure::lookFrom(StartFailure::readPreferences(RuntimeLayout::configFolder()), systemDark);
    QGuiApplication::setLayoutDirection(look.language == UiLanguage::Ar ? Qt::RightToLeft : Qt::LeftToRight);
    FailureWindow window(StartFailure::messageFor(fault, nativePath, reason, look.language), look);
    window.show();
    QGuiApplication::exec();
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    Win32Host::attachConsole();
    Win32Host::ComScope com;
#endif
    // Checking the module is the longest step before it loads, and needs nothing the
    // application object sets up: it starts now and is collected before the load.
    const QString checkedEarly = RuntimeLayout::forExecutableDir(ModuleCheck::executableDir()).modulePath();
    std::future<QString> earlyCheck =
            ModuleCheck::problemLater(checkedEarly, ModuleDigest::size, ModuleDigest::sha256Hex);

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("nuralin"));
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(HostWindow::title));
    // Task bars match the window to its menu entry by this name (Wayland) and by the
    // window class, which is the application name (X11: the entry's StartupWMClass).
    QGuiApplication::setDesktopFileName(QStringLiteral(NURALIN_APP_ID));

    const RuntimeLayout layout = RuntimeLayout::current();

    // Loaded by absolute path and never unloaded while the engine lives.
    const QString modulePath = layout.modulePath();
    const QString damage = modulePath == checkedEarly
            ? earlyCheck.get()
            : ModuleCheck::problem(modulePath, ModuleDigest::size, ModuleDigest::sha256Hex);
    if (!damage.isEmpty()) {
        const bool missing = !QFileInfo::exists(modulePath);
        return moduleFailure(layout, missing ? StartFailure::Fault::ModuleMissing : StartFailure::Fault::ModuleDamaged,
                             modulePath, damage);
    }
    QStringList arguments = QCoreApplication::arguments().mid(1);
#ifdef Q_OS_WIN
    // Activating a reminder toast reaches the program through its activator; a copy COM
    // started for one takes the page from it and goes on as a start with that page would.
    Win32Host::ToastActivator toasts(QStringLiteral(NURALIN_NOTIFICATION_GUID));
    const bool forToast = Win32Host::ToastActivator::startedForToast(arguments);
    if (forToast)
        arguments = toasts.awaitActivation(10000);
#endif
    SingleInstance instance(RuntimeLayout::configFolder());
    switch (instance.claim(arguments)) {
    case SingleInstance::Role::Running:
        break;
    case SingleInstance::Role::HandedOver:
        return 0;
    case SingleInstance::Role::Unreachable:
        std::fprintf(stderr, "nuralin: already running, but the running copy does not answer\n");
        return 1;
    }

    QLibrary module(modulePath);
    module.setLoadHints(QLibrary::ExportExternalSymbolsHint);
    auto start = reinterpret_cast<StartFunction>(module.resolve("nuralin_start"));
    if (!start)
        return moduleFailure(layout, StartFailure::Fault::ModuleUnloadable, modulePath, module.errorString());

    QQuickWindow *window = start(argc, argv);
    if (!window)
        return 1;
    const auto activate = [window](const QStringList &arguments) {
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->requestActivate();
        // The module's window reads the page the later start asked for, if any.
        QMetaObject::invokeMethod(window, "openArguments", Q_ARG(QVariant, QVariant(arguments)));
    };
    QObject::connect(&instance, &SingleInstance::activationRequested, window, activate);
#ifdef Q_OS_WIN
    // The module read its page from the command line; this copy's came from the toast.
    if (forToast)
        QMetaObject::invokeMethod(window, "openArguments", Q_ARG(QVariant, QVariant(arguments)));
    // A toast activated from now on raises this window at its page, as a later start would.
    toasts.serve(activate);
#endif

    window->setTitle(QString::fromUtf8(HostWindow::title));
    window->setGeometry(HostWindow::originX, HostWindow::originY, HostWindow::width, HostWindow::height);
#ifdef Q_OS_WIN
    Win32Host::followColourMode(window);
#endif
    // The root has its background colour and has produced its scene: showing it now
    // draws the first frame straight away, with no blank flash.
    window->show();
    // The icon only decorates the frame, and reading it loads the image plugins: it
    // follows the first frame instead of delaying it.
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [files = layout.iconFiles()] {
        QIcon icon;
        for (const QString &file : files)
            icon.addFile(file);
        QGuiApplication::setWindowIcon(icon);
    }, Qt::SingleShotConnection);
    return app.exec();
}
