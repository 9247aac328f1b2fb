#pragma once

#include "bookcontent.h"

#include <QList>
#include <QString>

// The home screen's fixed groups of chapters. They live in the program, not in the
// content file.
struct Collection
{
    QString key;
    QString titleAr;
    QString titleEn;
    QString subtitleAr;
    QString subtitleEn;
    // Chapter numbers below 1001, extra-section ids from 1001, in display order.
    QList<qint64> chapterNumbers;
    QString sceneKey;
    bool eveningMode = false; // the reader shows the evening wording
    bool fullWidth = false;   // the tile takes a whole row of the home grid

    QString title(UiLanguage language) const;
    QString subtitle(UiLanguage language) const;
};

// The 24 built-in collections in home-screen order.
const QList<Collection> &builtInCollections();

// The first built-in collection with this key, or nullptr.
const Collection *collectionByKey(const QString &key);
