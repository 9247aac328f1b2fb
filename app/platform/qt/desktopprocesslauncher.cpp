#include "platform/qt/desktopprocesslauncher.h"

#include <QCoreApplication>
#include <QProcess>

QString DesktopProcessLauncher::startDetached(const QString &executable)
{
    // QProcess runs the program directly (execve / CreateProcess), never through a
    // shell, and quotes a path with spaces itself.
    QProcess process;
    process.setProgram(executable);
    process.setArguments({});
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        return QStringLiteral("cannot start %1: %2").arg(executable, process.errorString());
    return {};
}

void DesktopProcessLauncher::exitProgram(int code)
{
    QCoreApplication::exit(code);
}
