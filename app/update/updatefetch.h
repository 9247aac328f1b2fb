#pragma once

#include "platform/httpclient.h"
#include "update/installerfile.h"
#include "update/updatemanifest.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

// The guard every update request passes: https, a host of the allow-list (as the
// parser lowered it), no user information, no port but 443. Fails with "host".
Failure checkUpdateUrl(const QUrl &url, const QStringList &hostAllowList);

struct SmallDocumentLimits
{
    int openMs = 15000;
    int headersMs = 20000;
    int chunkGapMs = 30000;
    qint64 maxBytes = 524288; // declared and streamed
};

struct DownloadLimits
{
    int openMs = 15000;
    int headersMs = 30000;
    int chunkGapMs = 60000;
};

using HttpClientFactory = std::function<std::unique_ptr<HttpClient>()>;

// The bounded fetch of the manifest: the whole body, or the first failure. Destroying
// the fetch closes its client and the connection with it. done is called once, never
// from inside start().
class SmallDocumentFetch : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const QByteArray &body, const Failure &failure)>;

    SmallDocumentFetch(HttpClientFactory newClient, QStringList hostAllowList, SmallDocumentLimits limits,
                       QObject *parent = nullptr);
    ~SmallDocumentFetch() override;

    void start(const QUrl &url, Done done);

private:
    void complete(const Failure &failure);

    HttpClientFactory m_newClient;
    QStringList m_allowList;
    SmallDocumentLimits m_limits;
    std::unique_ptr<HttpClient> m_client;
    std::unique_ptr<HttpResponse> m_response;
    QByteArray m_body;
    Done m_done;
};

// The installer download: the declared form checked before any request, the body
// streamed into an exclusively created file, counted and hashed per chunk, then
// checked for its exact size and digest. On any failure the file is gone. done is
// called once, never from inside start().
class VerifiedDownload : public QObject
{
    Q_OBJECT
public:
    using Progress = std::function<void(qint64 received)>;
    using Done = std::function<void(const Failure &failure)>;

    VerifiedDownload(HttpClientFactory newClient, QStringList hostAllowList, DownloadLimits limits,
                     QObject *parent = nullptr);
    ~VerifiedDownload() override;

    void start(const QUrl &url, const QString &targetPath, const QString &sha256, qint64 size,
               Progress progress, Done done);

private:
    void complete(const Failure &failure);

    HttpClientFactory m_newClient;
    QStringList m_allowList;
    DownloadLimits m_limits;
    std::unique_ptr<HttpClient> m_client;
    std::unique_ptr<HttpResponse> m_response;
    std::unique_ptr<InstallerFile> m_file;
    Progress m_progress;
    Done m_done;
};
