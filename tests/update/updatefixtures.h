/*
 * Produces signed update manifests and a matching updater configuration for tests. The usual path
 * runs from file bytes through sha256Hex into manifestText, whose result is signed by a KeyPair
 * and then wrapped with that signature by envelope. The same manifest string must go to both
 * signing and wrapping, because the signature covers its exact text. The pair's public key goes
 * into config, which shares its context string with the default signing call.
 */
#pragma once

#include "update/updateconfig.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <sodium.h>

// Signing keys, manifests and envelopes made the way the publisher makes them, with
// key pairs of the test's own.
namespace UpdateFixtures {

inline const QString context = QStringLiteral("sample update t01"); // 17 characters, like the real one

struct KeyPair
{
    QByteArray publicKey;
    QByteArray secretKey;

    static KeyPair generate()
    {
        // Repeated calls are fine: sodium_init returns 1 when already initialised, and only a
        // negative result aborts.
        if (sodium_init() < 0)
            qFatal("libsodium failed to start");
        KeyPair pair;
        // Both buffers need their full size first, since libsodium writes through the raw pointers
        // without growing them.
        pair.publicKey.resize(crypto_sign_PUBLICKEYBYTES);
        pair.secretKey.resize(crypto_sign_SECRETKEYBYTES);
        crypto_sign_keypair(reinterpret_cast<unsigned char *>(pair.publicKey.data()),
                            reinterpret_cast<unsigned char *>(pair.secretKey.data()));
        return pair;
    }

    QByteArray sign(const QByteArray &message) const
    {
        QByteArray signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char *>(message.constData()), quint64(message.size()),
                             reinterpret_cast<const unsigned char *>(secretKey.constData()));
        return signature;
    }

    // The publisher's signature: context, one line feed, the manifest text.
    QByteArray signManifest(const QString &m, const QString &withContext = context) const
    {
        // Passing another withContext gives a well-formed signature that does not match the shared
        // context.
        return sign((withContext + QLatin1Char('\n') + m).toUtf8());
    }
};

inline QByteArray envelope(const QString &m, const QByteArray &signature)
{
    // The manifest travels as a JSON string, not a nested object, so parsing the envelope returns
    // the signed text unchanged.
    return QJsonDocument(QJsonObject{{"m", m}, {"sig", QString::fromLatin1(signature.toBase64())}}).toJson();
}

inline QString sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A manifest whose installer entry (for the given platform) names this file.
inline QString manifestText(const QString &version, const QString &url, qint64 size, const QString &sha256,
                            const QString &entry = QStringLiteral("linux"), const QString &notes = {})
{
    QJsonObject installer{{"url", url}, {"size", size}, {"sha256", sha256}};
    QJsonObject manifest{{"version", version}, {entry, installer}};
    if (!notes.isEmpty())
        manifest.insert("notes", notes);
    // QJsonObject sorts its keys, so insertion order does not matter: with the default entry,
    // "linux" comes before "version".
    return QString::fromUtf8(QJsonDocument(manifest).toJson(QJsonDocument::Compact));
}

inline UpdateConfig config(const QList<QByteArray> &keys, UpdatePlatform platform = UpdatePlatform::Linux,
                           const QString &host = QStringLiteral("localhost"))
{
    UpdateConfig c;
    c.context = context;
    c.signingKeys = keys;
    c.siteHost = host;
    // With the default host this becomes api.localhost, while the other two hosts stay localhost.
    c.serviceHost = QStringLiteral("api.") + host;
    c.downloadHost = host;
    c.currentVersion = QStringLiteral("1.0.0");
    c.platform = platform;
    return c;
}

} // namespace UpdateFixtures
