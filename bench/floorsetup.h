#pragma once

#include "platform/scenegraphbackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

// What both floors do before their window, as the program does: choose the renderer
// and register the same font files.
inline void prepareFloor()
{
    chooseSceneGraphBackend();
    const QString fonts = QCoreApplication::applicationDirPath() + QStringLiteral("/../data/assets/fonts");
    for (const QString &f : QDir(fonts).entryList({"*.ttf", "*.otf", "*.woff", "*.woff2"}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts + QLatin1Char('/') + f);
}
