/*
 * Reads the content file on a worker thread, compares its SHA-256 digest with the expected one and
 * parses it into a BookContent. load() starts the work and returns a future; inside it the
 * size-limited read comes first, then the digest check, then parseContent(). Failures travel in
 * the result as error text, and the digest verdict is reported separately from them.
 */
#include "contentloader.h"

#include "buildconfig.h"
#include "contentschema.h"
#include "platform/boundedfile.h"
#include "platform/logging.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>

#include <cctype>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr qsizetype digestSize = 32;

ContentReadFault readFault(BoundedFile::Status status)
{
    switch (status) {
    case BoundedFile::Read:
    case BoundedFile::TooLarge:
        // An oversized file was found and could be opened to that extent, so it is no read fault;
        // load() still sets the error text for it.
        return ContentReadFault::None;
    case BoundedFile::Missing:
        return ContentReadFault::Missing;
    case BoundedFile::NotRegular:
    case BoundedFile::Unreadable:
        break;
    }
    return ContentReadFault::Unreadable;
}
} // namespace

bool digestMatches(const QByteArray &data, const QByteArray &expectedDigest32)
{
    // An empty or short expected digest never matches, so an absent digest counts as a mismatch.
    // The check also keeps the loop below within bounds.
    if (expectedDigest32.size() != digestSize)
        return false;
    const QByteArray actual = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    if (actual.size() != digestSize)
        return false;
    // Visit every byte so the time taken does not reveal where the first difference is.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < digestSize; ++i)
        difference |= static_cast<unsigned char>(actual[i] ^ expectedDigest32[i]);
    return difference == 0;
}

QByteArray digestFromHex(QByteArrayView hex)
{
    if (hex.size() != 2 * digestSize)
        return {};
    // QByteArray::fromHex() skips characters that are not hex digits, so without this check a
    // damaged string would yield a shorter digest instead of a clear failure.
    for (char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return {};
    }
    return QByteArray::fromHex(hex.toByteArray());
}

QByteArray builtInContentDigest()
{
    return digestFromHex(BuildConfig::contentSha256Hex);
}

ContentLoadResult parseContent(const QByteArray &bytes)
{
    ContentLoadResult result;

    // Stateless, so a sequence cut off at the end counts as malformed too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        result.error = u"the content file is not valid UTF-8"_s;
        return result;
    }
    Q_UNUSED(text);

    // The bytes are known to be well-formed now; parsing them directly spares a
    // second conversion of the whole text.
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error = u"the content file is not valid JSON: %1 at byte %2"_s.arg(
            parseError.errorString(), QString::number(parseError.offset));
        return result;
    }
    if (!document.isObject()) {
        result.error = u"top level: expected an object"_s;
        return result;
    }

    QString error;
    // The converter's message is used only when it returns no content, so a result carries either
    // content or an error.
    if (auto content = bookContentFromJson(document.object(), &error))
        result.content = std::move(content);
    else
        result.error = error;
    return result;
}

qint64 builtInContentSizeCap()
{
    // Without a content file at build time nothing can match; still bound the read.
    return BuildConfig::contentSize > 0 ? BuildConfig::contentSize : qint64(64) * 1024 * 1024;
}

ContentLoader::ContentLoader(QString filePath, QByteArray expectedDigest32, qint64 maxBytes)
    : m_filePath(std::move(filePath))
    , m_expectedDigest(std::move(expectedDigest32))
    , m_maxBytes(maxBytes)
{
}

QFuture<ContentLoadResult> ContentLoader::load()
{
    // Later calls get the same future, so the file is read once per loader.
    if (m_started)
        return m_future;
    m_started = true;

    // The values are captured by copy, so the task does not depend on the loader still existing.
    m_future = QtConcurrent::run([path = m_filePath, expected = m_expectedDigest, maxBytes = m_maxBytes] {
        const BoundedFile file = BoundedFile::read(path, maxBytes);
        if (!file.ok()) {
            ContentLoadResult failed;
            failed.error = u"cannot read %1: %2"_s.arg(path, file.reason);
            failed.readFault = readFault(file.status);
            qCWarning(lcStartup, "%s", qPrintable(failed.error));
            return failed;
        }
        // A mismatch does not stop the parse: the caller receives both the content and the
        // verdict, and decides what to do.
        const bool digestOk = digestMatches(file.bytes, expected);
        ContentLoadResult result = parseContent(file.bytes);
        result.digestOk = digestOk;
        return result;
    });
    return m_future;
}
