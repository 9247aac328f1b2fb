#pragma once

#include "core/bookcontent.h"

#include <QList>
#include <QString>

#include <optional>

// Where "Continue where you left off" leads: the stored chapter's items, the stored
// index clamped into them, and the title the reader shows.
struct ContinuePosition
{
    qint64 chapter = 0;
    int index = 0; // 0 … count − 1
    int count = 0;
    QString title;
    QList<qint64> itemIds;
    bool evening = false;

    bool operator==(const ContinuePosition &) const = default;
};

// Nothing when no position is stored (chapter below 1), when the stored chapter no
// longer exists in this book, or when it holds no items: there is nothing to open.
std::optional<ContinuePosition> continuePosition(const BookContent &content, qint64 lastChapter, int lastIndex,
                                                 bool lastEvening, UiLanguage language);
