#pragma once

#include "update/updateconfig.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// The failure of an update step that the program itself detected. Every other failure
// (time-outs, TLS, malformed JSON, file errors) travels as the platform's own text.
struct NetError
{
    QString code; // "signature", "manifest", "url", "host", "http-404", "too-big", "size", "checksum"

    // What the controller stores as the last failure text: NetError(code).
    QString text() const { return QStringLiteral("NetError(") + code + QLatin1Char(')'); }
};

// A newer version that passed every check of the manifest reader.
struct UpdateInfo
{
    QString version;
    QString notes;
    QString url;    // as published, not normalised
    QString sha256; // lower case; its form is checked when the download starts
    qint64 size = 0; // its range is checked when the download starts

    bool operator==(const UpdateInfo &) const = default;
};

// Limits of the envelope, in UTF-16 code units of "m".
inline constexpr qsizetype maxManifestCharacters = 524288;

// A failure text, or nothing.
using Failure = std::optional<QString>;

// Member paths (keys, and array indices in decimal) of the numbers a JSON text writes
// with a fraction or an exponent. Qt's parser keeps no lexical form: it reads 1000.0
// and 1e3 as the integer 1000, so only the text can tell that they are no integers.
using NumberPaths = QList<QStringList>;

// A manifest as decoded from its text.
struct ManifestDocument
{
    QJsonObject object;
    NumberPaths nonIntegers; // within object
};

struct EnvelopeResult
{
    std::optional<ManifestDocument> manifest; // the verified payload, when it is an object
    Failure failure;                          // set only when the verified payload is not JSON
};

// Checks the signed envelope: "m" and "sig" strings, "m" within its limit before any
// verification, a padded Base64 signature of 64 bytes, Ed25519 over the UTF-8 of
// context + "\n" + m with each key in order. The first key that verifies decides.
EnvelopeResult verifySignedEnvelope(const QJsonValue &envelope, const QString &context,
                                    const QList<QByteArray> &keys);

struct ManifestResult
{
    enum class Outcome { newer, notNewer, failed };
    Outcome outcome = Outcome::failed;
    UpdateInfo update; // for newer
    QString failure;   // for failed: a NetError text or the address parser's message
};

// Reads the verified manifest: every type check first, then the installer address
// (https, the download host, under /nuralin/), then the version comparison. The
// installer entry is the one of config's platform; a Linux build treats a manifest
// without a "linux" entry as offering nothing newer for it.
ManifestResult readUpdateManifest(const ManifestDocument &manifest, const UpdateConfig &config);

// The sign of (version − current), by the first three dot-separated numbers before any "-".
int compareWithCurrentVersion(const QString &version, const QString &currentVersion);

// The version text becomes part of a file name, so only ASCII letters, digits, ".",
// "-" and "+" are allowed in it; anything else could steer the path.
bool isSafeVersionText(const QString &version);

// Decodes a response body as strict UTF-8 and then as JSON of any kind. The failure
// is the decoder's message.
struct DecodedDocument
{
    QJsonValue value;
    Failure failure;
    NumberPaths nonIntegers; // within value
};
DecodedDocument decodeJsonDocument(const QByteArray &bytes);
