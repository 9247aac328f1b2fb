#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLockFile;

// One running program per configuration folder: two copies would each keep their own
// memory of the preferences and the last to save would silently discard the other's
// counts and favourites. A second start hands its command line to the running copy
// over a local socket and ends; the running copy raises its window.
//
// A lock file decides who runs (the system releases it with the process, however
// that ends); the socket carries the hand-over. Both sit in the configuration folder
// itself, the one thing two copies that must not run together share: copies started
// with different runtime folders (XDG_RUNTIME_DIR) or through another path to the
// same folder still meet. Only a folder whose path is too long for a socket address
// puts the socket in the runtime folder, named from the folder's canonical path.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Role { Running, HandedOver, Unreachable };

    // configFolder is what must not be shared (created when missing); runtimeDir is
    // where a socket goes that cannot sit in it (empty: the user's runtime folder).
    explicit SingleInstance(const QString &configFolder, const QString &runtimeDir = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Becomes the running copy, or gives arguments to the one already running.
    // Waits at most waitMs for a running copy that is still setting up its socket.
    Role claim(const QStringList &arguments, int waitMs = 10000);

    QString serverName() const { return m_serverName; }
    QString lockPath() const { return m_lockPath; }

signals:
    // In the running copy: a later start asked for the window, with its arguments.
    void activationRequested(const QStringList &arguments);

private:
    bool handOver(const QStringList &arguments);
    void listen();

    QString m_serverName;
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};
