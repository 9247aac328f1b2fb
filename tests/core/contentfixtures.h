/*
 * Builds JSON book documents for tests and turns them into parsed content. The minimal item,
 * chapter and root nest inside one another; patched changes one level, and the helpers starting
 * with "with" serialise the result to bytes. A test passes those bytes, or a file read from disk,
 * to parsed, which runs parseContent and hands back a shared, read-only result. That result is
 * null when parsing fails, so callers check it before use.
 */
#pragma once

#include "core/bookcontent.h"
#include "core/contentloader.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace ContentFixtures {

// Small documents built from a minimal valid book: one chapter with one approved item.
inline QJsonObject patched(QJsonObject o, const QJsonObject &set, const QStringList &remove = {})
{
    // Removal runs after insertion, so a key in both set and remove ends up absent. The object is
    // taken by value, so the caller's copy stays as it was.
    for (auto it = set.begin(); it != set.end(); ++it)
        o.insert(it.key(), it.value());
    for (const QString &key : remove)
        o.remove(key);
    return o;
}

inline QJsonObject approved()
{
    return QJsonObject{{"s", "approved"}};
}

inline QJsonObject minimalItem(qint64 id = 1)
{
    return QJsonObject{{"id", id}, {"text", "نص"}, {"rv", approved()}};
}

inline QJsonObject minimalChapter(const QJsonArray &items)
{
    return QJsonObject{{"num", 1}, {"title", "باب"}, {"items", items}};
}

inline QJsonObject minimalChapter()
{
    return minimalChapter(QJsonArray{minimalItem()});
}

inline QJsonObject minimalRoot(const QJsonArray &chapters)
{
    return QJsonObject{{"book", "كتاب"}, {"author", "مؤلف"}, {"sources", QJsonArray{}},
                       {"intro", QJsonArray{}}, {"fadl", QJsonArray{}}, {"chapters", chapters}};
}

inline QJsonObject minimalRoot()
{
    return minimalRoot(QJsonArray{minimalChapter()});
}

inline QByteArray bytesOf(const QJsonObject &root)
{
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

inline QByteArray withRoot(const QJsonObject &set, const QStringList &remove = {})
{
    return bytesOf(patched(minimalRoot(), set, remove));
}

inline QByteArray withChapter(const QJsonObject &set, const QStringList &remove = {})
{
    return bytesOf(minimalRoot({patched(minimalChapter(), set, remove)}));
}

inline QByteArray withItem(const QJsonObject &set, const QStringList &remove = {})
{
    return bytesOf(minimalRoot({minimalChapter({patched(minimalItem(), set, remove)})}));
}

inline QByteArray withExtra(const QJsonObject &extra)
{
    return withRoot({{"extras", QJsonArray{extra}}});
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    // Ends the whole run, since empty bytes would otherwise look like a parsing failure.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(path));
    return file.readAll();
}

inline std::shared_ptr<const BookContent> parsed(const QByteArray &bytes)
{
    const ContentLoadResult result = parseContent(bytes);
    // Prints the loader's reason here because only the content pointer is returned.
    if (!result.content)
        qWarning("unexpected error: %s", qPrintable(result.error));
    return result.content;
}

inline QList<qint64> itemIds(const Chapter &chapter)
{
    QList<qint64> ids;
    for (const DhikrItem &item : chapter.items)
        ids.append(item.id);
    return ids;
}

inline QByteArray sha256(const QByteArray &data)
{
    // Gives the 32 raw digest bytes, not hex text.
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

} // namespace ContentFixtures
