/*
 * Holds a snapshot of one chapter's items joined with their counts and favourites, and serves it
 * to QML as a flat list. A new book or chapter number rebuilds the whole snapshot inside a model
 * reset, while a change in the progress store goes through refreshRow, which compares first and
 * signals just the rows that differ. The completed count and subtitle are computed from the same
 * rows on request, so a change to the rows has to be followed by progressChanged.
 */
#include "reading/chapteritemsmodel.h"

#include "reading/chapterstatus.h"
#include "reading/shaping.h"

#include <algorithm>
#include <limits>

ChapterItemsModel::ChapterItemsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ChapterItemsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this list, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ChapterItemsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case ItemIdRole:
        return row.id;
    case NumberRole:
        // The number comes from the position and is not stored, so row 0 shows 1.
        return index.row() + 1;
    case PreviewRole:
        return row.preview;
    case MeaningRole:
        // Rows keep their meaning in either language, so switching language needs no rebuild.
        return m_english ? row.meaning : QString();
    case CountRole:
        return row.count;
    case TargetRole:
        return row.target;
    case DoneRole:
        // A target of 0 counts as done with a count of 0; completedCount uses the same test and
        // the two must agree.
        return row.count >= row.target;
    case FavouriteRole:
        return row.favourite;
    case ChipsRole: {
        QVariantList chips;
        const auto infos = itemStatusChips(row.count, row.target, row.favourite,
                                           uiLanguage(m_english));
        // Each chip becomes a map because QML delegates read its fields by these key names.
        for (const StatusChipInfo &chip : infos) {
            chips.append(QVariantMap{{QStringLiteral("icon"), chip.icon},
                                     {QStringLiteral("text"), chip.text},
                                     {QStringLiteral("highlighted"), chip.highlighted}});
        }
        return chips;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> ChapterItemsModel::roleNames() const
{
    return {
        {ItemIdRole, "itemId"},     {NumberRole, "number"}, {PreviewRole, "preview"},
        {MeaningRole, "meaning"},   {CountRole, "count"},   {TargetRole, "target"},
        {DoneRole, "done"},         {FavouriteRole, "favourite"}, {ChipsRole, "chips"},
    };
}

void ChapterItemsModel::setBook(BookHandle *book)
{
    if (m_book == book)
        return;
    m_book = book;
    rebuild();
}

void ChapterItemsModel::setProgress(ProgressStore *progress)
{
    if (m_progress == progress)
        return;
    // Cuts every connection from the old store, which would otherwise go on triggering refreshes
    // here.
    if (m_progress)
        disconnect(m_progress, nullptr, this, nullptr);
    m_progress = progress;
    if (m_progress) {
        // A tap changes one item's count: only its row is looked at.
        connect(m_progress, &ProgressStore::countChanged, this, &ChapterItemsModel::refreshItem);
        connect(m_progress, &ProgressStore::allCountsChanged, this, &ChapterItemsModel::refreshProgress);
        connect(m_progress, &ProgressStore::favouritesChanged, this, &ChapterItemsModel::refreshProgress);
    }
    // Refreshes the rows from the new store, or clears their progress if it is null. The signal
    // below is still needed when no row differs, because it also announces the progress property
    // itself.
    refreshProgress();
    emit progressChanged();
}

void ChapterItemsModel::setNumber(qint64 number)
{
    if (m_number == number)
        return;
    m_number = number;
    rebuild();
}

void ChapterItemsModel::setEnglish(bool english)
{
    if (m_english == english)
        return;
    m_english = english;
    // An empty list has no first or last index to report. Of the roles, just the meaning and the
    // chips depend on the language.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {MeaningRole, ChipsRole});
    emit itemsChanged();
    emit progressChanged(); // the subtitle's language
}

QVariantList ChapterItemsModel::itemIds() const
{
    QVariantList ids;
    ids.reserve(m_rows.size());
    for (const Row &row : m_rows)
        ids.append(row.id);
    return ids;
}

int ChapterItemsModel::completedCount() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(),
                             [](const Row &row) { return row.count >= row.target; }));
}

QString ChapterItemsModel::subtitle() const
{
    return chapterSubtitle(itemCount(), completedCount(), uiLanguage(m_english));
}

void ChapterItemsModel::resetCounts()
{
    if (!m_progress || m_rows.isEmpty())
        return;
    QList<qint64> ids;
    ids.reserve(m_rows.size());
    for (const Row &row : std::as_const(m_rows))
        ids.append(row.id);
    // Passes all ids in one call; the rows change when the store's signals come back to this
    // model.
    m_progress->resetCounts(ids);
}

void ChapterItemsModel::rebuild()
{
    // Rows may be replaced only between the begin and end calls, since views drop their indexes
    // and cached data on a reset.
    beginResetModel();
    m_rows.clear();
    // No book, no content or no matching chapter each leave the model empty.
    const BookContent *content = m_book ? m_book->content() : nullptr;
    const Chapter *chapter = content ? chapterByNumber(*content, m_number) : nullptr;
    if (chapter) {
        m_rows.reserve(chapter->items.size());
        for (const DhikrItem &item : chapter->items) {
            Row row;
            row.id = item.id;
            // The 64-bit repeat is fitted into an int: -1 becomes 0, and 3000000000 becomes
            // 2147483647.
            row.target = int(std::clamp<qint64>(item.repeat, 0, std::numeric_limits<int>::max()));
            row.preview = previewText(item.text);
            row.meaning = rowMeaning(item);
            if (m_progress) {
                row.count = m_progress->countOf(item.id);
                row.favourite = m_progress->isFavourite(item.id);
            }
            m_rows.append(row);
        }
    }
    endResetModel();
    // Sent after the reset has ended, so listeners that read the counts or ids see the finished
    // rows.
    emit itemsChanged();
    emit progressChanged();
}

void ChapterItemsModel::refreshProgress()
{
    bool anyChanged = false;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (refreshRow(i))
            anyChanged = true;
    }
    if (anyChanged)
        emit progressChanged();
}

void ChapterItemsModel::refreshItem(qint64 id)
{
    bool anyChanged = false;
    for (int i = 0; i < m_rows.size(); ++i) {
        // The id is compared first, so other rows cost no store lookup. The loop runs on after a
        // match, so an id listed twice updates both rows.
        if (m_rows.at(i).id == id && refreshRow(i))
            anyChanged = true;
    }
    if (anyChanged)
        emit progressChanged();
}

bool ChapterItemsModel::refreshRow(int i)
{
    Row &row = m_rows[i];
    // Without a store the values fall back to 0 and false.
    const int count = m_progress ? m_progress->countOf(row.id) : 0;
    const bool favourite = m_progress && m_progress->isFavourite(row.id);
    if (count == row.count && favourite == row.favourite)
        return false;
    // The row is written before the signal because views call data() while handling it. Done and
    // the chips are derived from these two values, so their roles are reported too.
    row.count = count;
    row.favourite = favourite;
    emit dataChanged(index(i), index(i), {CountRole, DoneRole, FavouriteRole, ChipsRole});
    return true;
}
