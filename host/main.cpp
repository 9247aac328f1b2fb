// nuralin_desktop: the program the user starts. It owns the process and the window's
// frame; everything inside the window comes from the application module.
#include "hostwindow.h"
#include "moduledigest.h"
#include "modulecheck.h"
#include "singleinstance.h"
#include "platform/runtimelayout.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLibrary>
#include <QQuickWindow>

#include <cstdio>

#ifdef Q_OS_WIN
#include "win32host.h"
#endif

using StartFunction = QQuickWindow *(*)(int, char **);

namespace {

int moduleFailure(const QString &path, const QString &reason)
{
    std::fprintf(stderr, "nuralin: cannot load the application module %s: %s\n",
                 qPrintable(QDir::toNativeSeparators(path)), qPrintable(reason));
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
    if (!damage.isEmpty())
        return moduleFailure(modulePath, damage);
    SingleInstance instance(RuntimeLayout::configFolder());
    switch (instance.claim(QCoreApplication::arguments().mid(1))) {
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
        return moduleFailure(modulePath, module.errorString());

    QQuickWindow *window = start(argc, argv);
    if (!window)
        return 1;
    QObject::connect(&instance, &SingleInstance::activationRequested, window, [window](const QStringList &arguments) {
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->requestActivate();
        // The module's window reads the page the later start asked for, if any.
        QMetaObject::invokeMethod(window, "openArguments", Q_ARG(QVariant, QVariant(arguments)));
    });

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
