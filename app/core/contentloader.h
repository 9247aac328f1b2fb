#pragma once

#include "bookcontent.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <memory>

// The site that publishes the English Quran translation the book ships (quran-json
// takes its Saheeh International text from there), shown in its source line.
inline constexpr char quranEnPublisherSite[] = "tanzil.net";

// What kept the content file from being read at all. A file that was read and then
// failed its digest or its schema is a modified copy, not a read fault; so is one
// larger than the file that was built.
enum class ContentReadFault { None, Missing, Unreadable };

struct ContentLoadResult
{
    std::shared_ptr<const BookContent> content; // null when the file could not be read or decoded
    bool digestOk = false;
    ContentReadFault readFault = ContentReadFault::None;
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

// The largest content file worth reading: the size of the file this program was
// built with. Anything larger cannot be that file, and reading it would only cost
// memory and time before the digest says so.
qint64 builtInContentSizeCap();

// Loads the content file once. The first load() reads, hashes and decodes the file
// on a worker, so the calling thread never waits for the disk; later calls return
// the same future. Only a regular file of at most maxBytes is read: a FIFO, a device
// or an oversized file fails at once with its reason, logged once as a warning.
class ContentLoader
{
public:
    ContentLoader(QString filePath, QByteArray expectedDigest32, qint64 maxBytes = builtInContentSizeCap());
    ContentLoader(const ContentLoader &) = delete;
    ContentLoader &operator=(const ContentLoader &) = delete;

    QFuture<ContentLoadResult> load();
    const QString &filePath() const { return m_filePath; }

private:
    QString m_filePath;
    QByteArray m_expectedDigest;
    qint64 m_maxBytes;
    bool m_started = false;
    QFuture<ContentLoadResult> m_future;
};
