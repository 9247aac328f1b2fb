/*
 * Works out where the module, assets, icons and configuration lie. The executable's folder decides
 * between the two layouts, and the resulting struct then builds the module path and looks up the
 * icon files on disk.
 */
#include "platform/runtimelayout.h"

#include "layoutconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString under(const QString &dir, const char *relative)
{
    // Folds any ".." in the joined path: /opt/bin with ../lib gives /opt/lib.
    return QDir::cleanPath(dir + QLatin1Char('/') + QLatin1String(relative));
}
}

RuntimeLayout RuntimeLayout::forExecutableDir(const QString &executableDir)
{
    const QString inPlace = executableDir + QStringLiteral("/data");
    // The module file itself is tested, so an unrelated data folder does not select this layout.
    if (QFileInfo(inPlace + QLatin1Char('/') + QLatin1String(LayoutConfig::moduleFile)).isFile())
        return {inPlace, inPlace + QStringLiteral("/assets"), inPlace + QStringLiteral("/icons/hicolor")};
    return {under(executableDir, LayoutConfig::moduleDirFromBin),
            under(executableDir, LayoutConfig::assetDirFromBin),
            under(executableDir, LayoutConfig::iconThemeDirFromBin)};
}

RuntimeLayout RuntimeLayout::current()
{
    return forExecutableDir(QCoreApplication::applicationDirPath());
}

QString RuntimeLayout::configFolder()
{
    QString dir = qEnvironmentVariable("NURALIN_CONFIG_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // An empty path must stay empty: QDir would take it for the working folder. A relative
    // override is resolved against that folder.
    return dir.isEmpty() ? QString() : QDir::cleanPath(QDir(dir).absolutePath());
}

QString RuntimeLayout::modulePath() const
{
    return moduleDir + QLatin1Char('/') + QLatin1String(LayoutConfig::moduleFile);
}

QStringList RuntimeLayout::iconFiles() const
{
    QStringList files;
    const QString name = QLatin1String(LayoutConfig::iconName);
    // Size 256 looks for 256x256/apps/<name>.png under the theme folder; missing sizes are
    // skipped.
    for (int size : {256, 128, 48}) {
        const QString file = QStringLiteral("%1/%2x%2/apps/%3.png").arg(iconThemeDir).arg(size).arg(name);
        if (QFileInfo::exists(file))
            files << file;
    }
    // Only where no bitmap is installed: the bitmaps hold every size a window frame
    // takes, and reading an SVG loads the SVG renderer for a copy of the largest.
    const QString scalable = QStringLiteral("%1/scalable/apps/%2.svg").arg(iconThemeDir, name);
    if (files.isEmpty() && QFileInfo::exists(scalable))
        files << scalable;
    return files;
}
