#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The publisher's three steps. Each returns a failure text, or nothing.
namespace Publisher {

// A new Ed25519 key pair: the secret key goes to secretKeyPath (created, never
// replaced, mode 0600, refused inside a source tree of the program), the public key
// comes back as 64 hexadecimal digits.
struct KeyResult
{
    QString publicKeyHex;
    std::optional<QString> failure;
};
KeyResult makeKeyPair(const QString &secretKeyPath);

struct Release
{
    QString version;
    QString notes;
    QString windowsInstaller; // required: a Windows build refuses a manifest without it
    QString linuxInstaller;   // optional
    QString urlBase;          // where the installers are published, ending in "/"
};

// The signed envelope of a release, exactly as the program reads it; it is read back
// with the program's own code before it is returned.
struct EnvelopeText
{
    QByteArray envelope;
    std::optional<QString> failure;
};
EnvelopeText signRelease(const Release &release, const QString &secretKeyPath);

// Reads an envelope as the program does, with these public keys. report lists what it
// offers, or why the program would refuse it.
struct Verdict
{
    bool accepted = false;
    QStringList report;
};
Verdict verifyEnvelope(const QByteArray &envelope, const QList<QByteArray> &publicKeys);

} // namespace Publisher
