#pragma once

#include "core/bookcontent.h"

#include <QList>
#include <QString>

// What the chapter page says about a chapter and each of its remembrances today.

// One small status chip under a remembrance's preview.
struct StatusChipInfo
{
    int icon = 0; // icon code point in the program's numbering
    QString text;
    bool highlighted = false;

    bool operator==(const StatusChipInfo &) const = default;
};

// The chips of a row, in order: repetitions (target above 1), partial count,
// done, favourite.
QList<StatusChipInfo> itemStatusChips(int count, int target, bool favourite, UiLanguage language);

// "24 Adhkar • Completed 3" / "٢٤ ذكرًا • أتممت ٣"; "Not started" while nothing is
// complete.
QString chapterSubtitle(int itemCount, int completedCount, UiLanguage language);

// The English line under a row's Arabic preview: the meaning, else the first verse
// meaning without its bracketed footnote numbers; empty when there is neither.
QString rowMeaning(const DhikrItem &item);
