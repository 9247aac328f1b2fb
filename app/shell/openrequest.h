#pragma once

#include "core/bookcontent.h"

#include <QStringList>

// A page asked for on the command line, by a notification's activation or by a later
// start handing its command line over: `--open-chapter <num>` or `--open-item <id>`.
struct OpenRequest {
    enum class Kind { None, Chapter, Item };
    Kind kind = Kind::None;
    qint64 chapter = 0;  // the chapter to open (for an item, the one holding it)
    int indexInChapter = -1; // the item's place in it; -1 for a chapter
    friend bool operator==(const OpenRequest &, const OpenRequest &) = default;
};

// The last request of `arguments` that names a chapter or an item of `book`; anything
// else (unknown ids, missing or malformed numbers, other arguments) is passed over.
OpenRequest openRequestFrom(const QStringList &arguments, const BookContent *book);
