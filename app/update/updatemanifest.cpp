#include "updatemanifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
#include <QUrl>
#include <QVariant>

#include <sodium.h>

#include <cmath>

namespace {

constexpr qsizetype signatureBytes = 64;
constexpr qsizetype publicKeyBytes = 32;

// JSON text of any kind (Qt's document parser only takes objects and arrays at the top).
DecodedDocument parseJson(const QByteArray &utf8)
{
    QJsonParseError error;
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + utf8 + "]", &error);
    if (error.error != QJsonParseError::NoError)
        return {{}, QStringLiteral("invalid JSON (%1)").arg(error.errorString())};
    const QJsonArray array = wrapped.array();
    if (array.size() != 1) // empty text, or "1,2" that only the wrapping made a list
        return {{}, QStringLiteral("invalid JSON (illegal value)")};
    return {array.first(), std::nullopt};
}

bool verifiesWith(const QByteArray &key, const QByteArray &signature, const QByteArray &message)
{
    if (key.size() != publicKeyBytes)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                       reinterpret_cast<const unsigned char *>(message.constData()),
                                       quint64(message.size()),
                                       reinterpret_cast<const unsigned char *>(key.constData())) == 0;
}

// Qt keeps no lexical form of numbers: 1000.0 and 1e3 read as the integer 1000, which
// is the same size; a fraction or a value beyond 64 bits is no integer.
std::optional<qint64> integerOf(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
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
    if (payload.size() > maxManifestCharacters)
        return {};

    // Standard, padded Base64 only.
    const QByteArray sigText = sig.toString().toLatin1();
    if (sigText.size() % 4 != 0)
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(sigText, QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok || decoded.decoded.size() != signatureBytes)
        return {};

    if (sodium_init() < 0)
        return {};
    const QByteArray signedBytes = (context + QLatin1Char('\n') + payload).toUtf8();
    for (const QByteArray &key : keys) {
        if (!verifiesWith(key, decoded.decoded, signedBytes))
            continue;
        const DecodedDocument document = parseJson(payload.toUtf8());
        if (document.failure)
            return {std::nullopt, document.failure};
        if (!document.value.isObject())
            return {};
        return {document.value.toObject(), std::nullopt};
    }
    return {};
}

ManifestResult readUpdateManifest(const QJsonObject &manifest, const UpdateConfig &config)
{
    const QJsonValue version = manifest.value(QLatin1String("version"));
    if (!version.isString() || !isSafeVersionText(version.toString()))
        return failedWith(QStringLiteral("manifest"));

    const QJsonValue entry = manifest.value(config.installerEntry());
    if (entry.isUndefined() && config.platform == UpdatePlatform::Linux)
        return notNewer(); // nothing published for this platform
    if (!entry.isObject())
        return failedWith(QStringLiteral("manifest"));

    const QJsonObject installer = entry.toObject();
    const QJsonValue url = installer.value(QLatin1String("url"));
    const std::optional<qint64> size = integerOf(installer.value(QLatin1String("size")));
    const QJsonValue sha256 = installer.value(QLatin1String("sha256"));
    if (!url.isString() || !size || !sha256.isString())
        return failedWith(QStringLiteral("manifest"));

    const QUrl address(url.toString(), QUrl::StrictMode);
    if (!address.isValid()) {
        ManifestResult result;
        result.failure = address.errorString();
        return result;
    }
    if (address.scheme() != QLatin1String("https") || address.host() != config.downloadHost
        || !address.path().startsWith(QLatin1String(updatePathPrefix))) {
        return failedWith(QStringLiteral("url"));
    }

    if (compareWithCurrentVersion(version.toString(), config.currentVersion) <= 0)
        return notNewer();

    ManifestResult result;
    result.outcome = ManifestResult::Outcome::newer;
    const QJsonValue notes = manifest.value(QLatin1String("notes"));
    result.update = UpdateInfo{version.toString(), notes.isString() ? notes.toString() : QString(),
                               url.toString(), sha256.toString().toLower(), *size};
    return result;
}

int compareWithCurrentVersion(const QString &version, const QString &currentVersion)
{
    const auto given = versionTriple(version);
    const auto current = versionTriple(currentVersion);
    for (int i = 0; i < 3; ++i) {
        if (given[i] != current[i])
            return given[i] < current[i] ? -1 : 1;
    }
    return 0;
}

bool isSafeVersionText(const QString &version)
{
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
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return {{}, QStringLiteral("malformed UTF-8")};
    return parseJson(text.toUtf8());
}
