#pragma once

#include "tools/assettextcache.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The program's shipped assets as QML reaches them: files in the asset folder of the
// runtime layout, text assets cached after their first read.
class AssetBundle : public AssetTextCache
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using AssetTextCache::AssetTextCache;

    static AssetBundle *create(QQmlEngine *engine, QJSEngine *);
};
