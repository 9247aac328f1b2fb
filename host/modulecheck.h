#pragma once

#include <QByteArray>
#include <QString>

// The application module as the build left it: loading a truncated or damaged
// shared library crashes inside the dynamic loader (SIGBUS), before any error could
// be reported, so the host checks the file first.
namespace ModuleCheck {

// Why the file at path is not the module that was built (a regular file of
// expectedSize bytes whose SHA-256 is expectedSha256Hex), or an empty text when it
// is. An empty expectedSha256Hex skips the digest.
QString problem(const QString &path, qint64 expectedSize, QByteArrayView expectedSha256Hex);

}
