#include "boundedfile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

BoundedFile failure(BoundedFile::Status status, QString reason)
{
    BoundedFile result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

BoundedFile tooLarge(qint64 maxBytes)
{
    return failure(BoundedFile::TooLarge, QStringLiteral("larger than %1 bytes").arg(maxBytes));
}

// Reads at most one byte past the cap: the size on disk may have changed since it
// was looked at, and a file that grows must still never land in memory whole.
BoundedFile readOpen(QFile &file, qint64 maxBytes)
{
    BoundedFile result;
    result.bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return failure(BoundedFile::Unreadable, file.errorString());
    if (result.bytes.size() > maxBytes)
        return tooLarge(maxBytes);
    result.status = BoundedFile::Read;
    return result;
}

} // namespace

BoundedFile BoundedFile::read(const QString &path, qint64 maxBytes)
{
#ifdef Q_OS_UNIX
    // Non-blocking, so opening a FIFO returns at once; fstat then judges what was
    // opened, not what the name pointed to a moment earlier.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        // ENOTDIR: a folder on the way is a file, so this file cannot exist either.
        const bool missing = error == ENOENT || error == ENOTDIR;
        return failure(missing ? Missing : Unreadable, QString::fromLocal8Bit(std::strerror(error)));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return failure(Unreadable, QString::fromLocal8Bit(std::strerror(error)));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return failure(NotRegular, QStringLiteral("not a regular file"));
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        return tooLarge(maxBytes);
    }
    // Regular files ignore O_NONBLOCK; clear it anyway so reads behave plainly.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failure(Unreadable, file.errorString());
    }
    return readOpen(file, maxBytes);
#else
    const QFileInfo info(path);
    if (!info.exists())
        return failure(Missing, QStringLiteral("no such file"));
    if (!info.isFile())
        return failure(NotRegular, QStringLiteral("not a regular file"));
    if (info.size() > maxBytes)
        return tooLarge(maxBytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(Unreadable, file.errorString());
    return readOpen(file, maxBytes);
#endif
}
