#pragma once

#include "library/assettextcache.h"

#include <QtQml/qqmlregistration.h>

// The program's shipped assets as QML reaches them (AppRoot.assets), text assets
// cached after their first read. The entry point roots it at the runtime layout's asset folder.
class AssetBundle : public AssetTextCache
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the entry point; reached as AppRoot.assets")

public:
    using AssetTextCache::AssetTextCache;
};
