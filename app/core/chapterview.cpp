/*
 * Resolves a book and a chapter number to the values a page shows. The chapter is looked up anew
 * on each read, so no pointer into the book is kept, and one shared signal makes bindings read all
 * properties again when an input changes.
 */
#include "chapterview.h"

ChapterView::ChapterView(QObject *parent)
    : QObject(parent)
{
}

void ChapterView::setBook(BookHandle *book)
{
    if (book == m_book)
        return;
    m_book = book;
    emit changed();
}

void ChapterView::setNumber(qint64 number)
{
    if (number == m_number)
        return;
    m_number = number;
    emit changed();
}

void ChapterView::setEnglish(bool english)
{
    if (english == m_english)
        return;
    m_english = english;
    emit changed();
}

const Chapter *ChapterView::chapter() const
{
    // The initial number 0 matches no chapter, so a fresh view is not valid.
    return m_book && m_book->content() ? chapterByNumber(*m_book->content(), m_number) : nullptr;
}

QString ChapterView::title() const
{
    const Chapter *c = chapter();
    return c ? chapterTitle(*c, uiLanguage(m_english)) : QString();
}

QString ChapterView::arabicTitle() const
{
    const Chapter *c = chapter();
    return c ? c->title : QString();
}

QString ChapterView::note() const
{
    const Chapter *c = chapter();
    if (!c)
        return {};
    // A missing or empty English note falls back to the chapter's own note, and then to an empty
    // string.
    if (m_english && c->noteEn && !c->noteEn->isEmpty())
        return *c->noteEn;
    return c->note.value_or(QString());
}

QStringList ChapterView::guide() const
{
    const Chapter *c = chapter();
    return c ? c->guide : QStringList();
}

QVariantList ChapterView::itemIds() const
{
    return m_book ? m_book->itemIds(m_number) : QVariantList();
}

int ChapterView::itemCount() const
{
    const Chapter *c = chapter();
    return c ? int(c->items.size()) : 0;
}
