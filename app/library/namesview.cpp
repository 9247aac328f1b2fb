/*
 * Answers the page from the current book's content, looked up afresh at each call, and passes
 * layout questions on to the namesgrid functions. Without a book or its content the list and texts
 * are empty, and the caption counts zero.
 */
#include "namesview.h"

#include "namesgrid.h"

NamesView::NamesView(QObject *parent)
    : QObject(parent)
{
}

void NamesView::setBook(BookHandle *book)
{
    if (book == m_book)
        return;
    m_book = book;
    emit changed();
}

void NamesView::setEnglish(bool english)
{
    if (english == m_english)
        return;
    m_english = english;
    emit changed();
}

QStringList NamesView::names() const
{
    return content() ? content()->names : QStringList();
}

QString NamesView::caption() const
{
    return namesCaption(names().size(), m_english);
}

QString NamesView::intro() const
{
    return content() ? content()->namesIntro : QString();
}

QString NamesView::note() const
{
    return content() ? content()->namesNote.trimmed() : QString();
}

int NamesView::columnsFor(qreal availableWidth) const
{
    return namesGridColumns(availableWidth);
}

int NamesView::fontSizeFor(const QString &name) const
{
    return nameTileFontSize(name);
}
