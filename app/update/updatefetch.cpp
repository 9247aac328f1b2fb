/*
 * Runs the two kinds of update request: a small document gathered in memory and an installer
 * streamed to a file. Both check the address first, take a new client from the factory and lead
 * the response's signals into complete(), which closes the exchange, gives up the stored callback
 * and then calls it. The first outcome counts, and later ones find no callback and do nothing. A
 * request refused at the start is reported through a zero timer, so that the callback runs after
 * start() has returned.
 */
#include "updatefetch.h"

#include <QTimer>

Failure checkUpdateUrl(const QUrl &url, const QStringList &hostAllowList)
{
    // QUrl gives port -1 when the address names none, so both no port and :443 pass while :8443
    // fails. Hosts are compared whole: a subdomain of an allowed host is refused.
    const bool allowed = url.isValid() && url.scheme() == QLatin1String("https")
            && !url.host().isEmpty() && hostAllowList.contains(url.host())
            && url.userInfo().isEmpty() && (url.port() == -1 || url.port() == 443);
    if (!allowed)
        return NetError{QStringLiteral("host")}.text();
    return std::nullopt;
}

namespace {
QString statusFailure(int status)
{
    return NetError{QStringLiteral("http-") + QString::number(status)}.text();
}

// Every outcome closes the exchange forcibly before it is reported: nothing of a
// request outlives its answer.
void closeRequest(std::unique_ptr<HttpResponse> &response, std::unique_ptr<HttpClient> &client)
{
    if (response)
        response->abort();
    response.reset();
    client.reset();
}
} // namespace

SmallDocumentFetch::SmallDocumentFetch(HttpClientFactory newClient, QStringList hostAllowList,
                                       SmallDocumentLimits limits, QObject *parent)
    : QObject(parent)
    , m_newClient(std::move(newClient))
    , m_allowList(std::move(hostAllowList))
    , m_limits(limits)
{
}

SmallDocumentFetch::~SmallDocumentFetch()
{
    m_response.reset();
    m_client.reset();
}

void SmallDocumentFetch::start(const QUrl &url, Done done)
{
    m_done = std::move(done);
    if (const Failure refused = checkUpdateUrl(url, m_allowList)) {
        // Refused before any client exists, so nothing can connect.
        QTimer::singleShot(0, this, [this, refused] { complete(refused); });
        return;
    }
    m_client = m_newClient();
    m_response = m_client->get(url, {m_limits.openMs, m_limits.headersMs, m_limits.chunkGapMs});
    HttpResponse *response = m_response.get();
    connect(response, &HttpResponse::headersReceived, this, [this](int status, qint64 declared) {
        // Any status but 200 ends the fetch, other successes included: 204 is reported with the
        // code "http-204".
        if (status != 200)
            complete(statusFailure(status));
        else if (declared > m_limits.maxBytes)
            complete(NetError{QStringLiteral("too-big")}.text());
    });
    connect(response, &HttpResponse::chunkReceived, this, [this](const QByteArray &chunk) {
        // The declared length alone does not bound the body, so the sum is tested before the chunk
        // is added. With 524000 bytes held and a limit of 524288, a chunk of 288 bytes fits and
        // one of 289 fails.
        if (m_body.size() + chunk.size() > m_limits.maxBytes) {
            complete(NetError{QStringLiteral("too-big")}.text());
            return;
        }
        m_body += chunk;
    });
    connect(response, &HttpResponse::finished, this, [this] { complete(std::nullopt); });
    connect(response, &HttpResponse::failed, this, [this](const QString &error) { complete(error); });
}

void SmallDocumentFetch::complete(const Failure &failure)
{
    if (!m_done)
        return;
    closeRequest(m_response, m_client);
    Done done = std::move(m_done);
    // An empty m_done is what marks the fetch as ended, and a moved-from std::function is not
    // guaranteed to be empty, hence the explicit null.
    m_done = nullptr;
    // After a failure the callback gets an empty body; the part received so far is dropped.
    const QByteArray body = failure ? QByteArray() : std::exchange(m_body, {});
    m_body.clear();
    done(body, failure);
}

VerifiedDownload::VerifiedDownload(HttpClientFactory newClient, QStringList hostAllowList, DownloadLimits limits,
                                   QObject *parent)
    : QObject(parent)
    , m_newClient(std::move(newClient))
    , m_allowList(std::move(hostAllowList))
    , m_limits(limits)
{
}

VerifiedDownload::~VerifiedDownload()
{
    // The exchange ends before the file goes, so no chunk can arrive for a file object already
    // destroyed. Left to the reverse order of declaration, m_file would be the first to go.
    m_response.reset();
    m_client.reset();
    m_file.reset(); // deletes an unverified file
}

void VerifiedDownload::start(const QUrl &url, const QString &targetPath, const QString &sha256, qint64 size,
                             Progress progress, Done done)
{
    m_progress = std::move(progress);
    m_done = std::move(done);
    // Checked before m_file exists, so complete() has no file to discard and whatever lies at the
    // target path is left alone.
    if (!declaredInstallerInForm(size, sha256)) {
        QTimer::singleShot(0, this, [this] { complete(NetError{QStringLiteral("manifest")}.text()); });
        return;
    }
    // From here on every failure removes the target, a leftover of an earlier run too.
    m_file = std::make_unique<InstallerFile>(targetPath, size, sha256);
    if (const Failure refused = checkUpdateUrl(url, m_allowList)) {
        QTimer::singleShot(0, this, [this, refused] { complete(refused); });
        return;
    }
    m_client = m_newClient();
    m_response = m_client->get(url, {m_limits.openMs, m_limits.headersMs, m_limits.chunkGapMs});
    HttpResponse *response = m_response.get();
    connect(response, &HttpResponse::headersReceived, this, [this](int status, qint64) {
        // The declared length is not consulted: only the bytes received and the digest decide.
        if (status != 200) {
            complete(statusFailure(status));
            return;
        }
        // The file is created only after a 200, so an error page is never written to it.
        if (const Failure failure = m_file->create())
            complete(failure);
    });
    connect(response, &HttpResponse::chunkReceived, this, [this](const QByteArray &chunk) {
        if (const Failure failure = m_file->append(chunk)) {
            complete(failure);
            return;
        }
        // Reported after the append, so the count includes this chunk.
        m_progress(m_file->received());
    });
    // The end of the transfer is not yet success: finish() has the last word, and its failure, if
    // there is one, becomes the outcome.
    connect(response, &HttpResponse::finished, this, [this] { complete(m_file->finish()); });
    connect(response, &HttpResponse::failed, this, [this](const QString &error) { complete(error); });
}

void VerifiedDownload::complete(const Failure &failure)
{
    if (!m_done)
        return;
    closeRequest(m_response, m_client);
    // The file is settled before done() runs, so on success the callback can use it at once.
    // m_file is null when the declared size or digest was refused.
    if (m_file) {
        if (failure)
            m_file->discard();
        else
            m_file->keep();
    }
    Done done = std::move(m_done);
    m_done = nullptr;
    done(failure);
}
