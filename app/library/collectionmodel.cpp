/*
 * Lists the chapters of one built-in collection, in the collection's order. The key selects the
 * collection and the book supplies the chapters; when either changes, rebuild() matches the two
 * again. A language change keeps the rows and only refreshes their texts.
 */
#include "collectionmodel.h"

#include "core/collections.h"
#include "core/numerals.h"

CollectionModel::CollectionModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void CollectionModel::setBook(BookHandle *book)
{
    if (book == m_book)
        return;
    m_book = book;
    emit bookChanged();
    rebuild();
}

void CollectionModel::setCollectionKey(const QString &key)
{
    if (key == m_key)
        return;
    m_key = key;
    // Looked up before the signals go out, because `valid`, `title` and `sceneKey` all read
    // m_collection as soon as QML hears of the change. An unknown key has to come back as null,
    // which `valid` reports as false.
    m_collection = collectionByKey(key);
    emit collectionKeyChanged();
    emit textsChanged();
    rebuild();
}

void CollectionModel::setEnglish(bool english)
{
    if (english == m_english)
        return;
    m_english = english;
    emit englishChanged();
    emit textsChanged();
    // The rows depend on book and key alone, so no reset is needed here. An empty list is skipped,
    // as it has no first or last index to name.
    if (!m_chapters.isEmpty())
        emit dataChanged(index(0), index(count() - 1), {Qt::DisplayRole, TitleRole, SubtitleRole});
}

QString CollectionModel::title() const
{
    return m_collection ? m_collection->title(language()) : QString();
}

QString CollectionModel::subtitle() const
{
    return m_collection ? m_collection->subtitle(language()) : QString();
}

QString CollectionModel::sceneKey() const
{
    return m_collection ? m_collection->sceneKey : QString();
}

void CollectionModel::rebuild()
{
    // Kept for the comparison at the end: two collections of equal length reset the rows without
    // announcing a new count.
    const int before = count();
    beginResetModel();
    m_chapters.clear();
    const BookContent *content = m_book ? m_book->content() : nullptr;
    if (content && m_collection) {
        for (const qint64 number : m_collection->chapterNumbers) {
            // The rows point into the book's content and own nothing. For the numbers 5, 9 and 12
            // in a book without 9, two rows remain, at positions 1 and 2.
            if (const Chapter *chapter = chapterByNumber(*content, number))
                m_chapters.append(chapter);
        }
    }
    endResetModel();
    if (count() != before)
        emit countChanged();
}

int CollectionModel::rowCount(const QModelIndex &parent) const
{
    // A list has no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : count();
}

QVariant CollectionModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Chapter &chapter = *m_chapters.at(index.row());
    switch (role) {
    case PositionRole:
        return index.row() + 1;
    case ChapterNumberRole:
        return chapter.num;
    case Qt::DisplayRole:
    case TitleRole:
        return chapterTitle(chapter, language());
    case SubtitleRole: {
        return itemCountPhrase(chapter.items.size(), language());
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> CollectionModel::roleNames() const
{
    return {{PositionRole, "position"},
            {ChapterNumberRole, "chapterNumber"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"}};
}
