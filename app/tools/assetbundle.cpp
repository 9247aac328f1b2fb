#include "tools/assetbundle.h"

#include <QCoreApplication>

AssetBundle *AssetBundle::create(QQmlEngine *, QJSEngine *)
{
    // The module lives in data/ beside the executable; its assets sit next to it.
    return new AssetBundle(QCoreApplication::applicationDirPath() + QStringLiteral("/data/assets"));
}
