/*
 * Walks the arguments as option and number pairs, letting each match that resolves in the book
 * replace the one before.
 */
#include "shell/openrequest.h"

OpenRequest openRequestFrom(const QStringList &arguments, const BookContent *book)
{
    OpenRequest found;
    if (!book)
        return found;
    // Advances by one, so after a malformed value that value is tried as an option: "--open-item
    // --open-chapter 3" can still open chapter 3.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        const QString &option = arguments.at(i);
        const bool chapter = option == QLatin1String("--open-chapter");
        if (!chapter && option != QLatin1String("--open-item"))
            continue;
        bool ok = false;
        const qint64 number = arguments.at(i + 1).toLongLong(&ok);
        if (!ok || number <= 0)
            continue;
        if (chapter) {
            if (chapterByNumber(*book, number))
                found = {OpenRequest::Kind::Chapter, number, -1};
        } else if (const DhikrItem *item = book->itemsById.value(number)) {
            if (item->indexInChapter >= 0 && chapterByNumber(*book, item->chapterNum))
                found = {OpenRequest::Kind::Item, item->chapterNum, item->indexInChapter};
        }
    }
    return found;
}
