/*
 * Answers QML's questions about the book by delegating to the lookups in bookcontent. The handle
 * shares ownership of the content, which keeps it alive as long as the handle, and a null content
 * behaves as an empty book.
 */
#include "bookhandle.h"

BookHandle::BookHandle(std::shared_ptr<const BookContent> content, QObject *parent)
    : QObject(parent)
    , m_content(std::move(content))
{
}

QString BookHandle::title() const
{
    return m_content ? m_content->book : QString();
}

QString BookHandle::author() const
{
    return m_content ? m_content->author : QString();
}

int BookHandle::chapterCount() const
{
    return m_content ? int(m_content->chapters.size()) : 0;
}

QVariantList BookHandle::itemIds(qint64 chapterNumber) const
{
    QVariantList ids;
    const Chapter *chapter = m_content ? chapterByNumber(*m_content, chapterNumber) : nullptr;
    if (chapter) {
        ids.reserve(chapter->items.size());
        for (const DhikrItem &item : chapter->items)
            ids.append(item.id);
    }
    return ids;
}

qint64 BookHandle::chapterOfItem(qint64 itemId) const
{
    const DhikrItem *item = m_content ? itemById(*m_content, itemId) : nullptr;
    // 0 can stand for unknown because chapterByNumber() finds no chapter under it.
    return item ? item->chapterNum : 0;
}

bool BookHandle::hasChapter(qint64 chapterNumber) const
{
    return m_content && chapterByNumber(*m_content, chapterNumber) != nullptr;
}
