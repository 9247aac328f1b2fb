/*
 * Receives an installer into a file and reports success only if its length and SHA-256 match what
 * was declared. The calls run in order: create(), append() for each chunk, finish(), then keep();
 * a failure ends the sequence, and destruction without keep() deletes the file. The count and the
 * digest grow with each chunk, so the file is not read back.
 */
#include "installerfile.h"

#include <QRegularExpression>

QString installerFileName(const QString &version, UpdatePlatform platform)
{
    if (!isSafeVersionText(version))
        return {};
    const QString name = QStringLiteral("Nuralin-Setup-") + version;
    return platform == UpdatePlatform::Windows ? name + QStringLiteral(".exe") : name;
}

bool declaredInstallerInForm(qint64 size, const QString &sha256)
{
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
    return size >= 1 && size <= maxInstallerSize && digest.match(sha256).hasMatch();
}

InstallerFile::InstallerFile(const QString &path, qint64 declaredSize, const QString &sha256)
    : m_file(path)
    , m_declaredSize(declaredSize)
    , m_sha256(sha256)
{
}

InstallerFile::~InstallerFile()
{
    if (!m_keep)
        discard();
}

Failure InstallerFile::create()
{
    // remove() unlinks the name itself, so a planted link's target is never touched;
    // NewOnly is O_CREAT|O_EXCL, which also refuses to follow a link made in between.
    QFile::remove(m_file.fileName());
    // Unbuffered: the chunks are already large, and what is on disk is what was counted.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        return QStringLiteral("cannot create %1: %2").arg(m_file.fileName(), m_file.errorString());
    }
    return std::nullopt;
}

Failure InstallerFile::append(const QByteArray &chunk)
{
    m_received += chunk.size();
    // Checked before writing, so the chunk that overshoots never reaches the disk: 900 received of
    // 1000 plus a chunk of 200 gives 1100 and fails.
    if (m_received > m_declaredSize)
        return NetError{QStringLiteral("size")}.text();
    if (m_file.write(chunk) != chunk.size())
        return QStringLiteral("cannot write %1: %2").arg(m_file.fileName(), m_file.errorString());
    m_hash.addData(chunk);
    return std::nullopt;
}

Failure InstallerFile::finish()
{
    if (!m_file.flush()) {
        // Saved first, because close() clears the error text.
        const QString error = m_file.errorString();
        m_file.close();
        return QStringLiteral("cannot write %1: %2").arg(m_file.fileName(), error);
    }
    m_file.close();
    // Catches a transfer that ended early.
    if (m_received != m_declaredSize)
        return NetError{QStringLiteral("size")}.text();
    // toHex() gives lower case, so the declared digest must be lower case too.
    if (QString::fromLatin1(m_hash.result().toHex()) != m_sha256)
        return NetError{QStringLiteral("checksum")}.text();
    return std::nullopt;
}

void InstallerFile::discard()
{
    // Closed first because Windows refuses to delete a file that is still open this way.
    if (m_file.isOpen())
        m_file.close();
    QFile::remove(m_file.fileName());
}
