/*
 * Creates the QML singleton that reads from the runtime layout's asset folder.
 */
#include "tools/assetbundle.h"

#include "platform/runtimelayout.h"

AssetBundle *AssetBundle::create(QQmlEngine *, QJSEngine *)
{
    return new AssetBundle(RuntimeLayout::current().assetDir);
}
