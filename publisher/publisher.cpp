/*
 * Creates Ed25519 key pairs, signs release manifests and checks signed envelopes for the
 * self-update. A key pair is written by writeSecretKey and later loaded by readSecretKey, which
 * share one label and file format. Signing describes the installers, builds the manifest text,
 * signs it and then reads the envelope back; verifying starts from a finished envelope. Both judge
 * the result through the update code's own readers, set up by readerConfig. The entry points keep
 * no state between calls, and the two that handle a secret key start libsodium first.
 */
#include "publisher.h"

#include "update/installerfile.h"
#include "update/updateconfig.h"
#include "update/updatefetch.h"
#include "update/updatemanifest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Publisher {

namespace {

// Written and expected by this file's two key functions, including the trailing space. Changing it
// makes existing key files unreadable.
const QString secretKeyLabel = QStringLiteral("nuralin-update-secret-key ");

// The program's source tree, or a clone of it: a secret key must never land where a
// commit could take it along.
bool insideSourceTree(const QString &folder)
{
    // The canonical path is empty when the build's source folder does not exist on this machine;
    // then only the walk below decides. The added slash keeps a neighbour such as /src/app-keys
    // from counting as inside /src/app.
    const QString project = QFileInfo(QStringLiteral(NURALIN_PROJECT_DIR)).canonicalFilePath();
    if (!project.isEmpty() && (folder == project || folder.startsWith(project + QLatin1Char('/'))))
        return true;
    // The walk tests the folder itself and then each parent up to the root. It expects a canonical
    // folder, as writeSecretKey passes, so that the parents are the real ones.
    QDir dir(folder);
    do {
        if (QFileInfo::exists(dir.filePath(QStringLiteral(".git")))
            && QFileInfo::exists(dir.filePath(QStringLiteral("app/update/updatemanifest.cpp"))))
            return true;
    } while (dir.cdUp());
    return false;
}

// Reads errno, so it must be called before anything else can overwrite the failed call's value.
QString systemError(const QString &what, const QString &path)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(errno)));
}

// The secret key file: the label and libsodium's 64-byte secret key in hexadecimal.
std::optional<QString> writeSecretKey(const QString &path, const QByteArray &secretKey)
{
    const QFileInfo target(path);
    // Links are resolved before the source tree test, so a link that leads into the tree is
    // refused too. An empty result means the folder does not exist.
    const QString folder = QFileInfo(target.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return QStringLiteral("no folder %1").arg(target.absolutePath());
    if (insideSourceTree(folder))
        return QStringLiteral("refusing to write a secret key inside the program's source tree (%1)").arg(folder);

    const QByteArray name = QFile::encodeName(target.absoluteFilePath());
    // Created new, never through a link, readable by the owner alone from the start.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return systemError(QStringLiteral("cannot create"), path);
    QByteArray text = secretKeyLabel.toLatin1() + secretKey.toHex() + '\n';
    bool ok = ::fchmod(fd, 0600) == 0; // whatever the umask left
    // write() may take only part of the text. The file is 26 + 128 + 1 = 155 bytes, so if the
    // first call takes 100, the next pass offers the remaining 55. An interrupted call is
    // repeated, while a result of 0 counts as failure and cannot loop for ever.
    for (qsizetype written = 0; ok && written < text.size();) {
        const ssize_t n = ::write(fd, text.constData() + written, size_t(text.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        written += n > 0 ? n : 0;
    }
    // Flushed to disk before success is reported, since the public key is handed out on the
    // strength of it.
    ok = ok && ::fsync(fd) == 0;
    // The message is built before close(), which could change errno.
    const QString error = ok ? QString() : systemError(QStringLiteral("cannot write"), path);
    // close() stands first in the condition so that the descriptor is closed even when an earlier
    // step failed.
    ok = (::close(fd) == 0) && ok;
    sodium_memzero(text.data(), size_t(text.size()));
    // O_EXCL guarantees that this call created the file, so removing it cannot take away an older
    // key, and the same path can be tried again.
    if (!ok) {
        ::unlink(name.constData());
        return error.isEmpty() ? systemError(QStringLiteral("cannot write"), path) : error;
    }
    return std::nullopt;
}

// When failure is set, both keys are empty. Otherwise the caller holds the secret and has to wipe
// it after use, as signRelease does.
struct SecretKey
{
    QByteArray secret;
    QByteArray publicKey;
    std::optional<QString> failure;
};

SecretKey readSecretKey(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, {}, QStringLiteral("cannot read %1: %2").arg(path, file.errorString())};
    // A file made by writeSecretKey is 155 bytes, well within this limit; trimming drops its final
    // newline.
    QByteArray text = file.read(4096).trimmed();
    const QByteArray label = secretKeyLabel.toLatin1();
    QByteArray secret = text.startsWith(label) ? QByteArray::fromHex(text.mid(label.size())) : QByteArray();
    sodium_memzero(text.data(), size_t(text.size()));
    // The seed must give back the same pair: a damaged file is caught here, not by a
    // signature that no build accepts.
    QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray again(crypto_sign_SECRETKEYBYTES, '\0');
    // The order matters: the size is checked first so that the seed, the first 32 bytes of
    // libsodium's secret key, is read only from a full buffer. The pair is derived again from that
    // seed and compared, which also yields the public key, as the file does not store it
    // separately.
    const bool ok = secret.size() == crypto_sign_SECRETKEYBYTES
            && crypto_sign_seed_keypair(reinterpret_cast<unsigned char *>(publicKey.data()),
                                        reinterpret_cast<unsigned char *>(again.data()),
                                        reinterpret_cast<const unsigned char *>(secret.constData())) == 0
            && again == secret;
    // After a match this buffer holds the secret key as well, so it is wiped whatever the outcome.
    sodium_memzero(again.data(), size_t(again.size()));
    if (!ok)
        return {{}, {}, QStringLiteral("%1 is not a secret key made by keygen").arg(path)};
    return {secret, publicKey, std::nullopt};
}

struct Installer
{
    QJsonObject entry;
    std::optional<QString> failure;
};

Installer describeInstaller(const QString &path, const QString &urlBase)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("cannot read %1: %2").arg(path, file.errorString())};
    // The hash reads from the device in pieces, so a large installer need not fit in memory.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {{}, QStringLiteral("cannot read %1: %2").arg(path, file.errorString())};
    const qint64 size = file.size();
    const QString sha256 = QString::fromLatin1(hash.result().toHex());
    // The digest was made just above, so the message speaks of the size alone; an empty file is
    // refused here.
    if (!declaredInstallerInForm(size, sha256))
        return {{}, QStringLiteral("%1 is %2 bytes; an installer has 1 to %3").arg(path).arg(size).arg(maxInstallerSize)};
    // Only the file name is used, without its folder, and it is percent-encoded: "My Setup.exe"
    // becomes "My%20Setup.exe". urlBase goes in as given.
    const QString name = QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).fileName()));
    return {QJsonObject{{QStringLiteral("url"), urlBase + name},
                        {QStringLiteral("size"), size},
                        {QStringLiteral("sha256"), sha256}},
            std::nullopt};
}

// Anything newer than nothing: what the tool checks is the form, not the version.
UpdateConfig readerConfig(const QList<QByteArray> &keys, UpdatePlatform platform)
{
    // Starts from the build's own configuration, so whatever is not replaced below is judged as
    // this build would judge it.
    UpdateConfig config = UpdateConfig::builtIn();
    config.signingKeys = keys;
    config.currentVersion = QStringLiteral("0.0.0");
    config.platform = platform;
    return config;
}

} // namespace

KeyResult makeKeyPair(const QString &secretKeyPath)
{
    // sodium_init() gives 1 when the library is already running, so only a negative value is a
    // failure. It has to come before the other libsodium calls.
    if (sodium_init() < 0)
        return {{}, QStringLiteral("libsodium failed to start")};
    QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secret(crypto_sign_SECRETKEYBYTES, '\0');
    crypto_sign_keypair(reinterpret_cast<unsigned char *>(publicKey.data()),
                        reinterpret_cast<unsigned char *>(secret.data()));
    const std::optional<QString> failure = writeSecretKey(secretKeyPath, secret);
    // Wiped before the failure is looked at, so neither way out leaves the secret in this buffer.
    sodium_memzero(secret.data(), size_t(secret.size()));
    if (failure)
        return {{}, failure};
    return {QString::fromLatin1(publicKey.toHex()), std::nullopt};
}

// The release is checked and the whole manifest built before the secret key is read, so a mistake
// in the input never brings the key into memory. The envelope is returned only after it has passed
// the read-back at the end.
EnvelopeText signRelease(const Release &release, const QString &secretKeyPath)
{
    if (sodium_init() < 0)
        return {{}, QStringLiteral("libsodium failed to start")};
    // The version must be above 0.0.0 because readerConfig uses that as the current version: 1.2.0
    // then counts as newer, while 0.0.0 itself would not.
    if (release.version.isEmpty() || !isSafeVersionText(release.version)
        || compareWithCurrentVersion(release.version, QStringLiteral("0.0.0")) <= 0) {
        return {{}, QStringLiteral("the version must be numbers such as 1.2.0 (ASCII letters, digits, \".\", \"-\" "
                                   "and \"+\" only)")};
    }
    if (release.windowsInstaller.isEmpty())
        return {{}, QStringLiteral("a release needs its Windows installer (--windows)")};

    const UpdateConfig built = UpdateConfig::builtIn();
    const QString urlBase = release.urlBase.isEmpty()
            ? QStringLiteral("https://") + built.downloadHost + QLatin1String(updatePathPrefix)
            : release.urlBase;
    // The file name is appended directly; without the slash, "files" and "setup.exe" would run
    // together as "filessetup.exe".
    if (!urlBase.endsWith(QLatin1Char('/')))
        return {{}, QStringLiteral("the address of the installers must end in \"/\"")};

    QJsonObject manifest{{QStringLiteral("version"), release.version}};
    if (!release.notes.isEmpty())
        manifest.insert(QStringLiteral("notes"), release.notes);
    QList<UpdatePlatform> platforms;
    // The Windows path is known to be filled by now, so only Linux can be skipped. The platforms
    // described are collected so that the read-back tests exactly those.
    for (const auto &[key, path, platform] :
         {std::tuple{QStringLiteral("windows"), release.windowsInstaller, UpdatePlatform::Windows},
          std::tuple{QStringLiteral("linux"), release.linuxInstaller, UpdatePlatform::Linux}}) {
        if (path.isEmpty())
            continue;
        const Installer installer = describeInstaller(path, urlBase);
        if (installer.failure)
            return {{}, installer.failure};
        manifest.insert(key, installer.entry);
        platforms << platform;
    }
    // This exact text is what gets signed, and it travels in the envelope as a string. Serialising
    // the manifest again later could change its bytes and break the signature.
    const QString m = QString::fromUtf8(QJsonDocument(manifest).toJson(QJsonDocument::Compact));
    if (m.size() > maxManifestCharacters)
        return {{}, QStringLiteral("the manifest is longer than %1 characters").arg(maxManifestCharacters)};

    SecretKey key = readSecretKey(secretKeyPath);
    if (key.failure)
        return {{}, key.failure};
    // The signature covers the context, a newline and the manifest text, not the manifest alone;
    // the read-back is given the same context.
    const QByteArray signedBytes = (built.context + QLatin1Char('\n') + m).toUtf8();
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(signedBytes.constData()), quint64(signedBytes.size()),
                         reinterpret_cast<const unsigned char *>(key.secret.constData()));
    sodium_memzero(key.secret.data(), size_t(key.secret.size()));

    const QByteArray envelope = QJsonDocument(QJsonObject{{QStringLiteral("m"), m},
                                                          {QStringLiteral("sig"), QString::fromLatin1(signature.toBase64())}})
                                        .toJson(QJsonDocument::Compact)
            + '\n';

    // Read back as a build with this key reads it, for every platform it names.
    const DecodedDocument decoded = decodeJsonDocument(envelope);
    // The public key comes from the secret key file, so success here does not show that this build
    // carries that key.
    const EnvelopeResult verified = verifySignedEnvelope(decoded.value, built.context, {key.publicKey});
    if (!verified.manifest)
        return {{}, QStringLiteral("the signed envelope does not read back")};
    // A manifest may suit one platform and not another, and an address the reader rejects is found
    // here, before anything is published.
    for (UpdatePlatform platform : platforms) {
        const ManifestResult read = readUpdateManifest(*verified.manifest, readerConfig({key.publicKey}, platform));
        if (read.outcome != ManifestResult::Outcome::newer) {
            return {{}, QStringLiteral("the program would refuse this manifest: %1 (the installers must be under %2)")
                                .arg(read.failure, QStringLiteral("https://") + built.downloadHost
                                                           + QLatin1String(updatePathPrefix))};
        }
    }
    return {envelope, std::nullopt};
}

// Size, decoding and signature are checked in turn, and a failure there returns at once with
// accepted still false. After that both platforms are examined, so the report can hold several
// lines.
Verdict verifyEnvelope(const QByteArray &envelope, const QList<QByteArray> &publicKeys)
{
    Verdict verdict;
    const UpdateConfig built = UpdateConfig::builtIn();
    if (envelope.size() > SmallDocumentLimits{}.maxBytes) { // what the program fetches at most
        verdict.report << NetError{QStringLiteral("too-big")}.text();
        return verdict;
    }
    const DecodedDocument decoded = decodeJsonDocument(envelope);
    if (decoded.failure) {
        verdict.report << *decoded.failure;
        return verdict;
    }
    const EnvelopeResult verified = verifySignedEnvelope(decoded.value, built.context, publicKeys);
    if (verified.failure) {
        verdict.report << *verified.failure;
        return verdict;
    }
    // No failure text and no manifest together are reported as a signature error.
    if (!verified.manifest) {
        verdict.report << NetError{QStringLiteral("signature")}.text();
        return verdict;
    }
    const QJsonObject &manifest = verified.manifest->object;
    verdict.report << QStringLiteral("version %1").arg(manifest.value(QLatin1String("version")).toString());
    // Accepted from here on unless a platform below withdraws it; the loop does not stop at a
    // refusal, so the report covers both platforms.
    verdict.accepted = true;
    for (UpdatePlatform platform : {UpdatePlatform::Windows, UpdatePlatform::Linux}) {
        const UpdateConfig config = readerConfig(publicKeys, platform);
        // Only Linux may be absent. A missing Windows entry goes on to the reader and counts
        // against the envelope.
        if (platform == UpdatePlatform::Linux && !manifest.contains(config.installerEntry()))
            continue; // optional
        const ManifestResult read = readUpdateManifest(*verified.manifest, config);
        if (read.outcome == ManifestResult::Outcome::newer) {
            verdict.report << QStringLiteral("%1 %2 %3 bytes sha256 %4")
                                      .arg(config.installerEntry(), read.update.url)
                                      .arg(read.update.size)
                                      .arg(read.update.sha256);
            // A manifest the reader takes as newer still has to declare a size and digest in the
            // form signRelease demands; otherwise a second line is added and acceptance withdrawn.
            if (!declaredInstallerInForm(read.update.size, read.update.sha256)) {
                verdict.report << QStringLiteral("%1: %2").arg(config.installerEntry(), NetError{QStringLiteral("manifest")}.text());
                verdict.accepted = false;
            }
        } else {
            // An outcome other than newer may come without a failure text, so the report supplies
            // its own wording for that case.
            verdict.report << QStringLiteral("%1: %2").arg(config.installerEntry(),
                                                          read.failure.isEmpty() ? QStringLiteral("offers nothing newer")
                                                                                 : read.failure);
            verdict.accepted = false;
        }
    }
    return verdict;
}

} // namespace Publisher
