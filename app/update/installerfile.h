#pragma once

#include "update/updatemanifest.h"

#include <QCryptographicHash>
#include <QFile>
#include <QString>

// The largest installer the program accepts: 300 MiB.
inline constexpr qint64 maxInstallerSize = 314572800;

// "Nuralin-Setup-" + version + ".exe" on Windows; on Linux the same without the
// extension. Empty when the version could steer the path (see isSafeVersionText).
QString installerFileName(const QString &version, UpdatePlatform platform);

// The declared size (1 … 300 MiB) and digest (64 lower-case hex digits) are in form.
bool declaredInstallerInForm(qint64 size, const QString &sha256);

// The installer being received: created exclusively and readable by the owner only,
// fed chunk by chunk, and checked against the declared size and digest. Until keep()
// the file is deleted when this object goes, so no failure leaves a partial file.
class InstallerFile
{
public:
    InstallerFile(const QString &path, qint64 declaredSize, const QString &sha256);
    ~InstallerFile();
    InstallerFile(const InstallerFile &) = delete;
    InstallerFile &operator=(const InstallerFile &) = delete;

    // Removes whatever has that name (a file or a link, never a link's target) and
    // creates the file anew. A name that reappears in between fails the creation.
    Failure create();
    // Counts the chunk and fails with "size" at once when the count passes the declared
    // size; otherwise writes it and feeds the digest.
    Failure append(const QByteArray &chunk);
    // Closes the file and compares the count and the digest.
    Failure finish();
    // The verified file stays; the caller starts it.
    void keep() { m_keep = true; }
    // Closes and deletes the file, ignoring failures.
    void discard();

    qint64 received() const { return m_received; }
    QString path() const { return m_file.fileName(); }

private:
    QFile m_file;
    qint64 m_declaredSize;
    QString m_sha256;
    qint64 m_received = 0;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    bool m_keep = false;
};
