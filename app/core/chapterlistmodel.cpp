/*
 * Presents the book's chapters as a flat list model, reading them from the shared content on
 * demand. Changing the book resets the model, while changing the language only announces new
 * titles for the existing rows.
 */
#include "chapterlistmodel.h"

ChapterListModel::ChapterListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ChapterListModel::setBook(BookHandle *book)
{
    if (book == m_book)
        return;
    beginResetModel();
    m_book = book;
    endResetModel();
    emit bookChanged();
}

void ChapterListModel::setEnglish(bool english)
{
    if (english == m_english)
        return;
    m_english = english;
    emit englishChanged();
    // With no rows, the last index would be row -1, so nothing is announced.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {TitleRole});
}

int ChapterListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent has no rows.
    if (parent.isValid() || !m_book || !m_book->content())
        return 0;
    return int(m_book->content()->chapters.size());
}

QVariant ChapterListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !m_book
        || !m_book->content())
        return {};
    // checkIndex() has compared the row with rowCount(), which keeps at() in range.
    const Chapter &c = m_book->content()->chapters.at(index.row());
    switch (role) {
    case NumberRole:
        return c.num;
    case Qt::DisplayRole:
    case TitleRole:
        return chapterTitle(c, uiLanguage(m_english));
    case ArabicTitleRole:
        return c.title;
    case ItemCountRole:
        return int(c.items.size());
    }
    return {};
}

QHash<int, QByteArray> ChapterListModel::roleNames() const
{
    return {{NumberRole, "number"}, {TitleRole, "title"}, {ArabicTitleRole, "arabicTitle"},
            {ItemCountRole, "itemCount"}};
}
