#include "modulecheck.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <iterator>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace ModuleCheck {

QString problem(const QString &path, qint64 expectedSize, QByteArrayView expectedSha256Hex)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("no such file");
    if (!info.isFile())
        return QStringLiteral("not a regular file");
    if (info.size() != expectedSize)
        return QStringLiteral("%1 bytes where the build made %2").arg(info.size()).arg(expectedSize);
    if (expectedSha256Hex.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return file.errorString();
    if (hash.result().toHex() != expectedSha256Hex.toByteArray().toLower())
        return QStringLiteral("its SHA-256 differs from the one the build recorded");
    return {};
}

std::future<QString> problemLater(const QString &path, qint64 expectedSize, QByteArrayView expectedSha256Hex)
{
    // Qt takes the first thread that uses an object for its main thread: the caller
    // claims that before the check's thread opens its file, even with no application
    // object yet.
    QThread::currentThread();
    return std::async(std::launch::async, [path, expectedSize, expectedSha256Hex] {
        return problem(path, expectedSize, expectedSha256Hex);
    });
}

QString executableDir()
{
#ifdef Q_OS_WIN
    // The same source QCoreApplication reads; a longer path than the buffer gives up.
    wchar_t buffer[32768];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, DWORD(std::size(buffer)));
    if (length == 0 || length >= std::size(buffer))
        return {};
    return QFileInfo(QString::fromWCharArray(buffer, int(length))).absolutePath();
#else
    // As QCoreApplication finds it on Linux: the target of the process's exe link.
    const QString file = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
#endif
}

}
