/*
 * Turns the saved favourite ids into list rows of preview and detail text. A new store, book or
 * language goes through refresh(), which rebuilds the rows inside a model reset, while a new font
 * setting leaves them alone. The row text is worked out up front, so data() only reads what
 * buildRows() stored.
 */
#include "reading/favouritesmodel.h"

#include "core/progressstore.h"
#include "core/numerals.h"
#include "reading/shaping.h"

FavouritesModel::FavouritesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

ProgressStore *FavouritesModel::progress() const
{
    return m_progress;
}

void FavouritesModel::setProgress(ProgressStore *progress)
{
    if (progress == m_progress)
        return;
    // Without this the old store would go on triggering refreshes here after the switch. On the
    // first call the connection is empty and nothing happens.
    disconnect(m_progressConnection);
    m_progress = progress;
    if (progress)
        m_progressConnection = connect(progress, &ProgressStore::favouritesChanged, this, &FavouritesModel::onProgressChanged);
    refresh();
    emit progressChanged();
}

void FavouritesModel::setBook(BookHandle *book)
{
    if (book == m_book)
        return;
    m_book = book;
    refresh();
    emit bookChanged();
}

void FavouritesModel::setEnglish(bool english)
{
    if (english == m_english)
        return;
    m_english = english;
    refresh();
    emit englishChanged();
}

void FavouritesModel::setFontSetting(const QString &font)
{
    if (font == m_fontSetting)
        return;
    m_fontSetting = font;
    emit fontSettingChanged();
}

QString FavouritesModel::bodyFamily() const
{
    return ::bodyFamily(m_fontSetting);
}

QList<FavouritesModel::Row> FavouritesModel::buildRows() const
{
    QList<Row> rows;
    const BookContent *content = m_book ? m_book->content() : nullptr;
    if (!m_progress || !content)
        return rows;
    const UiLanguage language = uiLanguage(m_english);
    for (qint64 id : m_progress->favourites()) {
        const DhikrItem *item = itemById(*content, id);
        if (!item)
            continue;
        const Chapter *chapter = chapterByNumber(*content, item->chapterNum);
        // With no matching chapter the title stays empty, and the detail is just the bullet and
        // the repeat phrase.
        QString detail = chapter ? chapterTitle(*chapter, language) : QString();
        detail += QStringLiteral(" • ") + repeatPhrase(item->repeat, language);
        rows.append({id, previewText(item->text), detail});
    }
    return rows;
}

void FavouritesModel::refresh()
{
    // Kept from before the reset so that countChanged goes out only when the number of rows
    // differs: 3 to 4 emits it, a language switch that keeps 3 rows does not.
    const int before = int(m_rows.size());
    beginResetModel();
    // Holds the full stored list, ids without a row included, because onProgressChanged() compares
    // it with the store's list.
    m_ids = m_progress ? m_progress->favourites() : QList<qint64>();
    m_rows = buildRows();
    endResetModel();
    if (before != m_rows.size())
        emit countChanged();
}

void FavouritesModel::onProgressChanged()
{
    // A toggle and back leaves the same list: nothing to rebuild.
    if (m_progress && m_progress->favourites() != m_ids)
        refresh();
}

int FavouritesModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FavouritesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case ItemIdRole:
        return row.id;
    case PreviewRole:
    case Qt::DisplayRole:
        return row.preview;
    case DetailRole:
        return row.detail;
    default:
        return {};
    }
}

QHash<int, QByteArray> FavouritesModel::roleNames() const
{
    return {{ItemIdRole, "itemId"}, {PreviewRole, "preview"}, {DetailRole, "detail"}};
}
