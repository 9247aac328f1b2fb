/*
 * Turns a stored reading position into one that can be opened in the given book, or into nothing.
 */
#include "home/continueposition.h"

#include <algorithm>

std::optional<ContinuePosition> continuePosition(const BookContent &content, qint64 lastChapter, int lastIndex,
                                                 bool lastEvening, UiLanguage language)
{
    if (lastChapter < 1)
        return std::nullopt;
    const Chapter *chapter = chapterByNumber(content, lastChapter);
    // Ruling out an empty chapter also keeps the upper bound of the clamp below from becoming -1.
    if (!chapter || chapter->items.isEmpty())
        return std::nullopt;
    ContinuePosition p;
    p.chapter = lastChapter;
    p.count = int(chapter->items.size());
    // The stored index may not fit the chapter: with 5 items, 9 becomes 4 and -1 becomes 0.
    p.index = std::clamp(lastIndex, 0, p.count - 1);
    p.title = chapterTitle(*chapter, language);
    p.itemIds.reserve(p.count);
    for (const DhikrItem &item : chapter->items)
        p.itemIds.append(item.id);
    p.evening = lastEvening;
    return p;
}
