#pragma once

#include "core/collections.h"

#include <QList>
#include <QStringList>

// How the home screen arranges the built-in collections: the daily section on top,
// then a grid of rows of one or two tiles.

// The collections of the daily section, in order.
const QStringList &dailyCollectionKeys();

// One row of the grid: one tile across the full width or two compact tiles.
struct HomeGridRow
{
    QList<const Collection *> members;

    bool compact() const { return members.size() > 1; }
    // Tile height in logical pixels.
    int height() const;
};

// Walks the non-daily collections in order with a pending group: a collection that
// is not full width joins the group and a group of two becomes a row; a full-width
// one closes a non-empty group first and then stands in a row of its own. A group
// left at the end becomes a row. The rows point into `collections`.
QList<HomeGridRow> homeGridRows(const QList<Collection> &collections);

// Height of a daily tile.
constexpr int dailyTileHeight = 160;

// What tapping a collection's tile opens.
enum class TileTarget {
    Chapter,    // exactly one chapter: the chapter page
    Names,      // the Names page, whatever the chapter list holds
    Collection, // the collection page
};
TileTarget tileTarget(const Collection &collection);
