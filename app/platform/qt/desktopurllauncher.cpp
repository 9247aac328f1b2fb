#include "platform/qt/desktopurllauncher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

bool DesktopUrlLauncher::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopUrlLauncher::canOpen(const QUrl &url)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop's handler for the scheme, as xdg-open would pick it. Without
    // xdg-utils there is no telling; open() then has the last word.
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty() || url.scheme().isEmpty())
        return true;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                          QStringLiteral("x-scheme-handler/") + url.scheme()});
    if (!query.waitForFinished(2000)) {
        query.kill();
        query.waitForFinished(200);
        return true;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
#else
    Q_UNUSED(url)
    return true;
#endif
}
