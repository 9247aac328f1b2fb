#include "modulecheck.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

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

}
