// nuralin_desktop: the program the user starts. It owns the process and the window's
// frame; everything inside the window comes from the application module in data/.
#include "hostwindow.h"
#include "platform/datafolder.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QQuickWindow>

#ifdef Q_OS_WIN
#include "win32host.h"
#endif

using StartFunction = QQuickWindow *(*)(int, char **);

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    Win32Host::attachConsole();
    Win32Host::ComScope com;
#endif
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("nuralin"));
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(HostWindow::title));
    QGuiApplication::setDesktopFileName(QStringLiteral("nuralin"));

    // Loaded by absolute path and never unloaded while the engine lives.
    const QString modulePath = dataFolder() + QStringLiteral("/" NURALIN_MODULE_FILE);
    QLibrary module(modulePath);
    module.setLoadHints(QLibrary::ExportExternalSymbolsHint);
    auto start = reinterpret_cast<StartFunction>(module.resolve("nuralin_start"));
    if (!start)
        return 1;

    QQuickWindow *window = start(argc, argv);
    if (!window)
        return 1;

    window->setTitle(QString::fromUtf8(HostWindow::title));
    window->setGeometry(HostWindow::originX, HostWindow::originY, HostWindow::width, HostWindow::height);
#ifdef Q_OS_WIN
    Win32Host::applyTitleBarTheme(window);
#endif
    // The root has its background colour and has produced its scene: showing it now
    // draws the first frame straight away, with no blank flash.
    window->show();
    return app.exec();
}
