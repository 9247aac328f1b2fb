#pragma once

#include "core/fonts.h"
#include "platform/scenegraphbackend.h"

#include <QCoreApplication>

// What both floors do before their window, as the program does: choose the renderer
// and register the same font files.
inline void prepareFloor()
{
    chooseSceneGraphBackend();
    registerFonts(QCoreApplication::applicationDirPath() + QStringLiteral("/../data/assets/fonts"));
}
