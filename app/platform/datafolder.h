#pragma once

#include <QCoreApplication>
#include <QString>

// The folder that holds the application module and its assets ("assets/data",
// "assets/fonts", "assets/sfx"): the one answer for the host, which loads the module
// from it, and for the module, which reads every shipped file under it.
inline QString dataFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data");
}
