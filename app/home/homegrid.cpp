/*
 * Packs collections into grid rows and decides row heights and tile destinations. Rows hold
 * pointers, so the list passed in must outlive them unchanged.
 */
#include "home/homegrid.h"

const QStringList &dailyCollectionKeys()
{
    static const QStringList keys{QStringLiteral("ummah"), QStringLiteral("morning"), QStringLiteral("evening")};
    return keys;
}

int HomeGridRow::height() const
{
    if (compact())
        return 135;
    // A row without members gets 150; the emptiness test must come first, as constFirst needs an
    // element.
    return !members.isEmpty() && members.constFirst()->key == QLatin1String("names") ? 140 : 150;
}

QList<HomeGridRow> homeGridRows(const QList<Collection> &collections)
{
    QList<HomeGridRow> rows;
    HomeGridRow pending;
    const auto flush = [&] {
        if (!pending.members.isEmpty()) {
            rows.append(pending);
            pending.members.clear();
        }
    };
    for (const Collection &c : collections) {
        if (dailyCollectionKeys().contains(c.key))
            continue;
        // Half, full, half, half gives three rows: the first half tile alone, the full one, then
        // the pair.
        if (c.fullWidth) {
            flush();
            rows.append(HomeGridRow{{&c}});
            continue;
        }
        pending.members.append(&c);
        if (pending.members.size() == 2)
            flush();
    }
    flush();
    return rows;
}

TileTarget tileTarget(const Collection &collection)
{
    if (collection.key == QLatin1String("names"))
        return TileTarget::Names;
    return collection.chapterNumbers.size() == 1 ? TileTarget::Chapter : TileTarget::Collection;
}
