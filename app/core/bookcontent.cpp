/*
 * Links items to their chapters and looks up chapters, items and titles. linkItems() must run
 * before itemById() can find anything, and again if the lists change, since the index holds raw
 * pointers into them.
 */
#include "bookcontent.h"

#include <utility>

namespace {
constexpr qint64 firstExtraNumber = 1001;

void linkChapter(BookContent &content, Chapter &chapter)
{
    // Writing through the non-const list detaches it if shared, so the addresses taken afterwards
    // point into its final storage.
    for (qsizetype j = 0; j < chapter.items.size(); ++j) {
        DhikrItem &item = chapter.items[j];
        item.chapterNum = chapter.num;
        item.indexInChapter = int(j);
    }
    for (const DhikrItem &item : std::as_const(chapter.items))
        content.itemsById.insert(item.id, &item);
}
} // namespace

void linkItems(BookContent &content)
{
    content.itemsById.clear();
    for (Chapter &chapter : content.chapters)
        linkChapter(content, chapter);
    for (Chapter &section : content.extrasById)
        linkChapter(content, section);
}

const Chapter *chapterByNumber(const BookContent &content, qint64 n)
{
    if (n >= firstExtraNumber) {
        const auto it = content.extrasById.constFind(n);
        return it == content.extrasById.cend() ? nullptr : &*it;
    }
    // Chapter 27 is read from index 26; 0 and negative numbers give nullptr.
    if (n < 1 || n > content.chapters.size())
        return nullptr;
    return &content.chapters.at(n - 1);
}

const DhikrItem *itemById(const BookContent &content, qint64 id)
{
    return content.itemsById.value(id, nullptr);
}

QString chapterTitle(const Chapter &chapter, UiLanguage language)
{
    if (language == UiLanguage::En && chapter.titleEn && !chapter.titleEn->isEmpty())
        return *chapter.titleEn;
    return chapter.title;
}
