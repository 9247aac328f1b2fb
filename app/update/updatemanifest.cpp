/*
 * Decodes, verifies and reads the signed update manifest. decodeJsonDocument() gives the outer
 * JSON, verifySignedEnvelope() checks the signature over the text inside it and only then parses
 * that text, and readUpdateManifest() checks the fields and compares the versions. Qt's JSON
 * values do not keep how a number was written, so a second walk over the text records the paths of
 * numbers with a fraction or an exponent, and these travel with the parsed value. Nothing is
 * remembered between calls.
 */
#include "updatemanifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
#include <QUrl>
#include <QVariant>

#include <sodium.h>

#include <cmath>

namespace {

// The sizes Ed25519 fixes. libsodium takes plain pointers for both without a length, so they have
// to be checked before the call.
constexpr qsizetype signatureBytes = 64;
constexpr qsizetype publicKeyBytes = 32;

// A string token of valid JSON, as its value.
QString stringValue(const QByteArray &token)
{
    const QByteArray inner = token.mid(1, token.size() - 2);
    if (!inner.contains('\\'))
        return QString::fromUtf8(inner);
    return QJsonDocument::fromJson("[" + token + "]").array().first().toString();
}

// Walks text that Qt's parser has already accepted, keeping the path to each value.
NumberPaths nonIntegerNumbers(const QByteArray &json)
{
    // One object or array that is still open. In an object, key is the last key read and atKey
    // tells whether the next string is a key; in an array, index is the position of the current
    // element.
    struct Level
    {
        bool object;
        bool atKey;
        QString key;
        qint64 index = 0;
    };
    QList<Level> levels;
    NumberPaths found;
    const auto isNumberChar = [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    };
    const qsizetype n = json.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = json.at(i);
        if (c == '{' || c == '[') {
            levels.append({c == '{', c == '{', {}, 0});
            ++i;
        } else if (c == '}' || c == ']') {
            if (!levels.isEmpty())
                levels.removeLast();
            ++i;
        } else if (c == ',') {
            if (!levels.isEmpty()) {
                // After a comma an object expects a key again, while an array moves on to its next
                // element.
                Level &level = levels.last();
                level.object ? void(level.atKey = true) : void(++level.index);
            }
            ++i;
        } else if (c == ':') {
            if (!levels.isEmpty())
                levels.last().atKey = false;
            ++i;
        } else if (c == '"') {
            // An escape is skipped as two characters, so an escaped quote does not end the string.
            // Brackets, commas and digits inside a string are passed over here and never reach the
            // other branches.
            const qsizetype start = i++;
            while (i < n && json.at(i) != '"')
                i += json.at(i) == '\\' ? 2 : 1;
            ++i;
            // Only keys are stored. A string that is a value must not replace the key, which the
            // path still needs.
            if (!levels.isEmpty() && levels.last().object && levels.last().atKey)
                levels.last().key = stringValue(json.mid(start, i - start));
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            // The spelling decides, not the value: 500.0 and 5e2 are both recorded, 500 is not.
            bool integral = true;
            for (; i < n && isNumberChar(json.at(i)); ++i)
                integral = integral && json.at(i) != '.' && json.at(i) != 'e' && json.at(i) != 'E';
            if (!integral) {
                // The open levels, from the outside in, make up the path: in [{"a":[7,2.5]}] the
                // number 2.5 gets "0", "a", "1".
                QStringList path;
                for (const Level &level : levels)
                    path << (level.object ? level.key : QString::number(level.index));
                found << path;
            }
        } else {
            ++i; // blanks and the letters of true, false and null
        }
    }
    return found;
}

// JSON text of any kind (Qt's document parser only takes objects and arrays at the top).
DecodedDocument parseJson(const QByteArray &utf8)
{
    QJsonParseError error;
    const QByteArray wrappedText = "[" + utf8 + "]";
    const QJsonDocument wrapped = QJsonDocument::fromJson(wrappedText, &error);
    if (error.error != QJsonParseError::NoError)
        return {{}, QStringLiteral("invalid JSON (%1)").arg(error.errorString()), {}};
    const QJsonArray array = wrapped.array();
    if (array.size() != 1) // empty text, or "1,2" that only the wrapping made a list
        return {{}, QStringLiteral("invalid JSON (illegal value)"), {}};
    // The walk runs over the wrapped text, so each path begins with the outer array's "0" and has
    // a first part to remove.
    NumberPaths nonIntegers = nonIntegerNumbers(wrappedText);
    for (QStringList &path : nonIntegers)
        path.removeFirst(); // the wrapping's index
    return {array.first(), std::nullopt, nonIntegers};
}

bool verifiesWith(const QByteArray &key, const QByteArray &signature, const QByteArray &message)
{
    // A key of any other length, an empty one included, is passed over without reaching libsodium,
    // which would read 32 bytes regardless. The caller has already checked the signature's length.
    if (key.size() != publicKeyBytes)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                       reinterpret_cast<const unsigned char *>(message.constData()),
                                       quint64(message.size()),
                                       reinterpret_cast<const unsigned char *>(key.constData())) == 0;
}

// A number written with a fraction or an exponent is no integer, whatever its value;
// nor is a value beyond 64 bits.
std::optional<qint64> integerOf(const QJsonValue &value, const QStringList &path, const NumberPaths &nonIntegers)
{
    if (!value.isDouble() || nonIntegers.contains(path))
        return std::nullopt;
    // Qt holds a whole number within 64 bits as an integer and a larger one as a double, which the
    // variant's type shows. 9223372036854775808, one above the largest qint64, therefore gives
    // nothing.
    if (value.toVariant().typeId() == QMetaType::LongLong)
        return value.toInteger();
    return std::nullopt;
}

ManifestResult failedWith(const QString &code)
{
    ManifestResult result;
    result.failure = NetError{code}.text();
    return result;
}

ManifestResult notNewer()
{
    ManifestResult result;
    result.outcome = ManifestResult::Outcome::notNewer;
    return result;
}

std::array<qint64, 3> versionTriple(const QString &version)
{
    // Only the text before the first hyphen counts, so 1.4.0-beta equals 1.4.0. The three added
    // zeros make sure that three parts exist: 2.1 becomes 2, 1, 0. A part that is no number counts
    // as 0, and parts after the third are ignored.
    const QString numeric = version.section(QLatin1Char('-'), 0, 0);
    QStringList parts = numeric.split(QLatin1Char('.'));
    parts << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
    std::array<qint64, 3> triple{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const qint64 n = parts.at(i).toLongLong(&ok, 10);
        triple[i] = ok ? n : 0;
    }
    return triple;
}

} // namespace

// Returns the manifest only when a key has verified it. A failure text comes back only for signed
// text that is not valid JSON; every other refusal is an empty result, which the caller has to
// treat as a failure.
EnvelopeResult verifySignedEnvelope(const QJsonValue &envelope, const QString &context,
                                    const QList<QByteArray> &keys)
{
    if (!envelope.isObject())
        return {};
    const QJsonObject object = envelope.toObject();
    const QJsonValue m = object.value(QLatin1String("m"));
    const QJsonValue sig = object.value(QLatin1String("sig"));
    if (!m.isString() || !sig.isString())
        return {};
    const QString payload = m.toString();
    // Counted in UTF-16 units, and tested before the text is encoded, verified or parsed.
    if (payload.size() > maxManifestCharacters)
        return {};

    // Standard, padded Base64 only.
    const QByteArray sigText = sig.toString().toLatin1();
    // Padded Base64 comes in groups of four: a signature of 64 bytes takes 88 characters, and the
    // same text without its two padding signs has 86 and is refused.
    if (sigText.size() % 4 != 0)
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(sigText, QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok || decoded.decoded.size() != signatureBytes)
        return {};

    // Calling this each time does no harm: it returns 1 when the library is already set up, and
    // only a negative value is a failure.
    if (sodium_init() < 0)
        return {};
    // The signed message is the context, one line feed and the payload as it was received, before
    // any parsing. A signature made for another context therefore does not verify.
    const QByteArray signedBytes = (context + QLatin1Char('\n') + payload).toUtf8();
    for (const QByteArray &key : keys) {
        if (!verifiesWith(key, decoded.decoded, signedBytes))
            continue;
        // One matching key settles it. From here each path returns, since another key could not
        // make the same text any more valid.
        const DecodedDocument document = parseJson(payload.toUtf8());
        if (document.failure)
            return {std::nullopt, document.failure};
        if (!document.value.isObject())
            return {};
        return {ManifestDocument{document.value.toObject(), document.nonIntegers}, std::nullopt};
    }
    return {};
}

ManifestResult readUpdateManifest(const ManifestDocument &document, const UpdateConfig &config)
{
    const QJsonObject &manifest = document.object;
    // Checked before anything else is read, because startUpdate() later passes this text to
    // installerFileName(). A slash or a blank in it fails the whole manifest.
    const QJsonValue version = manifest.value(QLatin1String("version"));
    if (!version.isString() || !isSafeVersionText(version.toString()))
        return failedWith(QStringLiteral("manifest"));

    const QJsonValue entry = manifest.value(config.installerEntry());
    // Only an entry that is absent counts as nothing new, and only on Linux. A null or a text in
    // its place fails on both platforms, as does a missing Windows entry.
    if (entry.isUndefined() && config.platform == UpdatePlatform::Linux)
        return notNewer(); // nothing published for this platform
    if (!entry.isObject())
        return failedWith(QStringLiteral("manifest"));

    const QJsonObject installer = entry.toObject();
    const QJsonValue url = installer.value(QLatin1String("url"));
    // The path has to be spelled as the number walk records it, the entry's name and then "size".
    // A size of 1048576 is taken, 1048576.0 is not.
    const std::optional<qint64> size = integerOf(installer.value(QLatin1String("size")),
                                                 {config.installerEntry(), QStringLiteral("size")},
                                                 document.nonIntegers);
    // Only the types are tested here; declaredInstallerInForm() checks the size and the digest
    // when the download starts.
    const QJsonValue sha256 = installer.value(QLatin1String("sha256"));
    if (!url.isString() || !size || !sha256.isString())
        return failedWith(QStringLiteral("manifest"));

    const QUrl address(url.toString(), QUrl::StrictMode);
    if (!address.isValid()) {
        ManifestResult result;
        result.failure = address.errorString();
        return result;
    }
    // Narrower than checkUpdateUrl(), which accepts any of the three hosts: the installer has to
    // come from the download host, under the path prefix.
    if (address.scheme() != QLatin1String("https") || address.host() != config.downloadHost
        || !address.path().startsWith(QLatin1String(updatePathPrefix))) {
        return failedWith(QStringLiteral("url"));
    }

    // Compared after the checks above, so a malformed entry is reported even when its version is
    // not newer.
    if (compareWithCurrentVersion(version.toString(), config.currentVersion) <= 0)
        return notNewer();

    ManifestResult result;
    result.outcome = ManifestResult::Outcome::newer;
    // Notes are optional: when they are missing or not a text, the update is offered with empty
    // notes.
    const QJsonValue notes = manifest.value(QLatin1String("notes"));
    // With the digest in lower case, a manifest that changes only its letter case does not count
    // as a different update in checkFetched().
    result.update = UpdateInfo{version.toString(), notes.isString() ? notes.toString() : QString(),
                               url.toString(), sha256.toString().toLower(), *size};
    return result;
}

int compareWithCurrentVersion(const QString &version, const QString &currentVersion)
{
    const auto given = versionTriple(version);
    const auto current = versionTriple(currentVersion);
    // The first part that differs decides, and it is compared as a number: 1.10.0 is newer than
    // 1.9.0 because 10 is above 9.
    for (int i = 0; i < 3; ++i) {
        if (given[i] != current[i])
            return given[i] < current[i] ? -1 : 1;
    }
    return 0;
}

bool isSafeVersionText(const QString &version)
{
    // Only ASCII letters and digits pass, not those of other scripts. An empty text passes too,
    // but it compares as 0.0.0 and so is never newer.
    for (const QChar c : version) {
        const char16_t u = c.unicode();
        const bool safe = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
                || u == u'.' || u == u'-' || u == u'+';
        if (!safe)
            return false;
    }
    return true;
}

DecodedDocument decodeJsonDocument(const QByteArray &bytes)
{
    // Decoding first lets malformed bytes be refused instead of replaced. Being stateless, the
    // decoder treats a character cut off at the end as an error and does not wait for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return {{}, QStringLiteral("malformed UTF-8")};
    return parseJson(text.toUtf8());
}
