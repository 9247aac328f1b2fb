#pragma once

#include "core/bookcontent.h"
#include "core/contentloader.h"

#include <QDate>
#include <QFile>

#include <memory>

namespace TestSupport {

// The day the stores of a test live on, so "today's" counts never move under a test.
inline QDate fixedToday()
{
    return QDate(2025, 3, 7);
}

// The shipped book, parsed on first use and shared by every test of the process.
inline std::shared_ptr<const BookContent> shippedBook()
{
    static const std::shared_ptr<const BookContent> book = [] {
        QFile file(QStringLiteral(NURALIN_SOURCE_DIR "/assets/data/dalmeer.json"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the shipped book is missing");
        const ContentLoadResult result = parseContent(file.readAll());
        if (!result.content)
            qFatal("the shipped book does not load: %s", qPrintable(result.error));
        return result.content;
    }();
    return book;
}

} // namespace TestSupport
