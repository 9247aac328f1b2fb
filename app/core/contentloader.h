#pragma once

#include "bookcontent.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <memory>

// The site that publishes the English Quran translation the book ships (quran-json
// takes its Saheeh International text from there), shown in its source line.
inline constexpr char quranEnPublisherSite[] = "tanzil.net";

struct ContentLoadResult
{
    std::shared_ptr<const BookContent> content; // null when the file could not be read or decoded
    bool digestOk = false;
    QString error; // what went wrong and where, e.g. "chapters[3].items[2].text: expected a string"
};

// SHA-256 of data against the 32 expected bytes. Every byte is compared whatever
// differs first; false when expectedDigest32 is not 32 bytes long.
bool digestMatches(const QByteArray &data, const QByteArray &expectedDigest32);

// 64 hex digits to 32 bytes; an empty array for anything else.
QByteArray digestFromHex(QByteArrayView hex);

// The digest of the content file this program was built with.
QByteArray builtInContentDigest();

// Strict UTF-8, JSON, full schema check and model build. Runs on any thread.
// The returned digestOk is always false; the loader fills it in.
ContentLoadResult parseContent(const QByteArray &bytes);

// Loads the content file once. The first load() reads and hashes the file on the
// calling thread and decodes it on a worker; later calls return the same future.
class ContentLoader
{
public:
    ContentLoader(QString filePath, QByteArray expectedDigest32);
    ContentLoader(const ContentLoader &) = delete;
    ContentLoader &operator=(const ContentLoader &) = delete;

    QFuture<ContentLoadResult> load();

    // Known as soon as the first load() returns, before decoding finishes.
    bool digestOk() const { return m_digestOk; }

private:
    QString m_filePath;
    QByteArray m_expectedDigest;
    bool m_started = false;
    bool m_digestOk = false;
    QFuture<ContentLoadResult> m_future;
};
