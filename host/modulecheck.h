#pragma once

#include <QByteArray>
#include <QString>

#include <future>

// The application module as the build left it: loading a truncated or damaged
// shared library crashes inside the dynamic loader (SIGBUS), before any error could
// be reported, so the host checks the file first.
namespace ModuleCheck {

// Why the file at path is not the module that was built (a regular file of
// expectedSize bytes whose SHA-256 is expectedSha256Hex), or an empty text when it
// is. An empty expectedSha256Hex skips the digest.
QString problem(const QString &path, qint64 expectedSize, QByteArrayView expectedSha256Hex);

// The same check on a thread of its own. The digest of a module of several megabytes
// takes tens of milliseconds; started first thing, it runs while the application
// object connects to the display. Call it on the thread that will run the program,
// even before the application object exists. expectedSha256Hex must outlive the result.
std::future<QString> problemLater(const QString &path, qint64 expectedSize, QByteArrayView expectedSha256Hex);

// The folder of the running executable, found without the application object (which
// answers the same question only once it exists); empty when the system does not say.
QString executableDir();

}
