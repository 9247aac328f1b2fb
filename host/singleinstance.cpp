#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

Q_LOGGING_CATEGORY(lcHost, "nuralin.host")

namespace {

// Bounds what a stranger's connection can make the running copy buffer.
constexpr qint64 maxMessageBytes = 64 * 1024;

}

SingleInstance::SingleInstance(const QString &configFolder, const QString &runtimeDir, QObject *parent)
    : QObject(parent)
{
    const auto runtime = [&runtimeDir] {
        QString dir = runtimeDir;
        if (dir.isEmpty())
            dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        return dir.isEmpty() ? QDir::tempPath() : dir;
    };

    QString folder = configFolder;
    if (!folder.isEmpty() && QDir().mkpath(folder))
        folder = QFileInfo(folder).canonicalFilePath();
#ifdef Q_OS_WIN
    const QString key = folder.toLower(); // one folder, however its name is cased
#else
    const QString key = folder;
#endif
    const QByteArray id = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString base = QStringLiteral("nuralin-") + QString::fromLatin1(id);
    // Without a folder of its own the lock falls back to the runtime folder: a copy
    // that cannot lock at all runs unguarded (see claim).
    const QDir home(folder.isEmpty() ? runtime() : folder);
    m_lockPath = home.filePath(folder.isEmpty() ? base + QStringLiteral(".lock") : QStringLiteral("instance.lock"));
#ifdef Q_OS_WIN
    m_serverName = base; // a named pipe, private to the session
#else
    m_serverName = home.filePath(folder.isEmpty() ? base + QStringLiteral(".socket") : QStringLiteral("instance.socket"));
    // A socket address holds about 100 bytes, and Qt binds user-only sockets under a
    // temporary folder beside the name first ("<name>-XXXXXX/s").
    if (QFile::encodeName(m_serverName).size() + 16 > 100)
        m_serverName = QDir(runtime()).filePath(base + QStringLiteral(".socket"));
#endif
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::claim(const QStringList &arguments, int waitMs)
{
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // Age alone never makes the lock stale; a lock whose process is gone always is.
    m_lock->setStaleLockTime(0);
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (m_lock->tryLock(0)) {
            listen();
            return Role::Running;
        }
        if (m_lock->error() != QLockFile::LockFailedError) {
            // No lock can be taken here at all (a folder that cannot be written):
            // run unguarded rather than not at all.
            m_lock.reset();
            return Role::Running;
        }
        if (handOver(arguments)) {
            m_lock.reset();
            return Role::HandedOver;
        }
        if (deadline.hasExpired()) {
            m_lock.reset();
            return Role::Unreachable;
        }
        // The running copy has its lock but not yet its socket.
        QThread::msleep(50);
    }
}

bool SingleInstance::handOver(const QStringList &arguments)
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(1000))
        return false;
    QByteArray message;
    {
        QDataStream stream(&message, QIODevice::WriteOnly);
        stream << arguments;
    }
    socket.write(message);
    // The bytes wait in the socket for the running copy even after this one ends.
    if (!socket.waitForBytesWritten(2000))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return true;
}

void SingleInstance::listen()
{
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock means any socket left here belongs to a copy that has ended.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName)) {
        qCWarning(lcHost, "a second start cannot reach this window: %s", qPrintable(m_server->errorString()));
        return;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                if (socket->bytesAvailable() > maxMessageBytes)
                    socket->abort();
            });
            // The message is complete once the later start has closed its end.
            connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
                QStringList arguments;
                QDataStream stream(socket->readAll());
                stream >> arguments;
                if (stream.status() != QDataStream::Ok)
                    arguments.clear();
                socket->deleteLater();
                emit activationRequested(arguments);
            });
        }
    });
}
