/*
 * Offers one section of the home screen as list rows. The model stores only pointers to
 * collections, and data turns them into tile maps on demand, in the current language. A section
 * change resets the model, while a language or period change keeps the rows and reports just their
 * tiles as changed.
 */
#include "home/homerows.h"

#include "core/uitext.h"

HomeRows::HomeRows(QObject *parent)
    : QAbstractListModel(parent)
{
    rebuildRows();
}

void HomeRows::setSection(Section section)
{
    if (section == m_section)
        return;
    m_section = section;
    // Rebuilt before the signal, so handlers of sectionChanged already find the new rows.
    rebuildRows();
    emit sectionChanged();
}

void HomeRows::setEnglish(bool english)
{
    if (english == m_english)
        return;
    m_english = english;
    refreshTiles();
    emit englishChanged();
}

void HomeRows::setPeriod(const QString &period)
{
    if (period == m_period)
        return;
    m_period = period;
    // Only the daily section shows a badge. In the grid the period is merely stored, and it takes
    // effect after a switch to Daily.
    if (m_section == Daily)
        refreshTiles();
    emit periodChanged();
}

void HomeRows::rebuildRows()
{
    // The reset must enclose every change to m_rows, since the number of rows may differ and views
    // have to drop their old indexes.
    beginResetModel();
    m_rows.clear();
    if (m_section == Daily) {
        for (const QString &key : dailyCollectionKeys()) {
            // A key without a collection is left out, so there can be fewer rows than keys.
            if (const Collection *c = collectionByKey(key))
                m_rows.append(HomeGridRow{{c}});
        }
    } else {
        // These rows point into the built-in list and rely on it staying in place after this call.
        m_rows = homeGridRows(builtInCollections());
    }
    endResetModel();
}

void HomeRows::refreshTiles()
{
    // With no rows the last index would be invalid. Height and compactness depend on neither
    // language nor period, hence the single role.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {TilesRole});
}

int HomeRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant HomeRows::data(const QModelIndex &index, int role) const
{
    // Rejects foreign, out-of-range and child indexes, so at() below stays within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const HomeGridRow &row = m_rows.at(index.row());
    switch (role) {
    case TilesRole: {
        QVariantList tiles;
        const UiLanguage language = uiLanguage(m_english);
        for (const Collection *c : row.members) {
            // The period is itself a collection key, so "evening" marks the evening tile; around
            // midday it is empty and marks none.
            const bool now = m_section == Daily && !m_period.isEmpty() && c->key == m_period;
            const QString badge = now ? uiText(language, "HomeRows", QT_TRANSLATE_NOOP("HomeRows", "Now")) : QString();
            tiles.append(tileData(*c, m_english, badge));
        }
        return tiles;
    }
    case HeightRole:
        // The section decides first, because row.height() would give a daily row 150 instead of
        // 160.
        return m_section == Daily ? dailyTileHeight : row.height();
    case CompactRole:
        return m_section == ChapterGrid && row.compact();
    }
    return {};
}

QHash<int, QByteArray> HomeRows::roleNames() const
{
    return {{TilesRole, "tiles"}, {HeightRole, "rowHeight"}, {CompactRole, "compact"}};
}

QVariantMap HomeRows::tileData(const Collection &collection, bool english, const QString &badge)
{
    const UiLanguage language = uiLanguage(english);
    const TileTarget target = tileTarget(collection);
    QVariantMap tile;
    tile.insert(QStringLiteral("key"), collection.key);
    tile.insert(QStringLiteral("title"), collection.title(language));
    tile.insert(QStringLiteral("subtitle"), collection.subtitle(language));
    tile.insert(QStringLiteral("sceneKey"), collection.sceneKey);
    tile.insert(QStringLiteral("eveningMode"), collection.eveningMode);
    // Both texts go into one arg call, so a "%2" inside a title is not replaced by the subtitle.
    tile.insert(QStringLiteral("accessibleName"),
                uiText(language, "HomeRows", QT_TRANSLATE_NOOP("HomeRows", "%1, %2"))
                        .arg(collection.title(language), collection.subtitle(language)));
    tile.insert(QStringLiteral("badge"), badge);
    switch (target) {
    case TileTarget::Chapter:
        tile.insert(QStringLiteral("target"), QStringLiteral("chapter"));
        // tileTarget returns Chapter only for a list of exactly one number, so there is a first
        // element to read.
        tile.insert(QStringLiteral("chapterNumber"), collection.chapterNumbers.constFirst());
        break;
    case TileTarget::Names:
        tile.insert(QStringLiteral("target"), QStringLiteral("names"));
        break;
    case TileTarget::Collection:
        tile.insert(QStringLiteral("target"), QStringLiteral("collection"));
        break;
    }
    return tile;
}
