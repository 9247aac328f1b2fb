#include "platform/qt/networkhttpclient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>

namespace {

// A body is handed on in pieces of at most this size, so a large download is never
// held whole in memory.
constexpr qint64 readBufferBytes = 256 * 1024;

class NetworkResponse final : public HttpResponse
{
public:
    NetworkResponse(QNetworkReply *reply, const HttpStageLimits &limits, int connectTimeoutMs)
        : m_reply(reply)
        , m_limits(limits)
    {
        m_reply->setReadBufferSize(readBufferBytes);
        m_stage.setSingleShot(true);
        m_connect.setSingleShot(true);
        connect(&m_stage, &QTimer::timeout, this, [this] { timedOut(m_stageName); });
        connect(&m_connect, &QTimer::timeout, this, [this] { timedOut(QStringLiteral("connecting")); });

        startStage(QStringLiteral("opening the connection"), m_limits.openMs);
        connect(m_reply, &QNetworkReply::socketStartedConnecting, this,
                [this, connectTimeoutMs] { m_connect.start(connectTimeoutMs); });
        connect(m_reply, &QNetworkReply::requestSent, this, [this] {
            m_connect.stop();
            startStage(QStringLiteral("waiting for the response"), m_limits.headersMs);
        });
        connect(m_reply, &QNetworkReply::metaDataChanged, this, &NetworkResponse::deliverHeaders);
        connect(m_reply, &QNetworkReply::readyRead, this, &NetworkResponse::deliverBody);
        connect(m_reply, &QNetworkReply::finished, this, &NetworkResponse::end);
    }

    ~NetworkResponse() override { abort(); }

    void abort() override
    {
        m_stage.stop();
        m_connect.stop();
        if (!m_reply)
            return;
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }

private:
    void startStage(const QString &name, int ms)
    {
        m_stageName = name;
        m_stage.start(ms);
    }

    void timedOut(const QString &stage)
    {
        abort();
        emit failed(QStringLiteral("TimeoutException: no answer while %1").arg(stage));
    }

    void deliverHeaders()
    {
        if (m_headersSent || !m_reply)
            return;
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            return;
        m_headersSent = true;
        m_connect.stop();
        startStage(QStringLiteral("receiving the body"), m_limits.chunkGapMs);
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        QPointer<NetworkResponse> alive(this);
        emit headersReceived(status.toInt(), length.isValid() ? length.toLongLong() : -1);
        if (alive && m_reply && m_reply->bytesAvailable() > 0)
            deliverBody();
    }

    void deliverBody()
    {
        deliverHeaders();
        QPointer<NetworkResponse> alive(this);
        while (alive && m_reply && m_headersSent && m_reply->bytesAvailable() > 0) {
            m_stage.start(m_limits.chunkGapMs);
            emit chunkReceived(m_reply->read(readBufferBytes));
        }
    }

    void end()
    {
        if (!m_reply)
            return;
        deliverBody();
        if (!m_reply)
            return;
        m_stage.stop();
        m_connect.stop();
        const QNetworkReply::NetworkError error = m_reply->error();
        // Qt's content and server errors are HTTP statuses, already reported as such.
        const bool httpStatusError = m_headersSent
                && ((error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
                    || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError));
        const QString message = m_reply->errorString();
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->deleteLater();
        if (httpStatusError || (error == QNetworkReply::NoError && m_headersSent))
            emit finished();
        else if (error == QNetworkReply::NoError)
            emit failed(QStringLiteral("the server closed the connection without an answer"));
        else
            emit failed(message);
    }

    QPointer<QNetworkReply> m_reply; // the manager deletes its replies when the client goes
    HttpStageLimits m_limits;
    QTimer m_stage;
    QTimer m_connect;
    QString m_stageName;
    bool m_headersSent = false;
};

} // namespace

NetworkHttpClient::NetworkHttpClient(HttpClientSettings settings)
    : m_settings(std::move(settings))
    , m_manager(std::make_unique<QNetworkAccessManager>())
{
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

NetworkHttpClient::~NetworkHttpClient()
{
    // The owner often lets go of its client from inside one of the reply's own signals,
    // after which Qt still touches the reply: its connections are aborted already, the
    // manager and its replies go once control is back in the event loop.
    m_manager.release()->deleteLater();
}

std::unique_ptr<HttpResponse> NetworkHttpClient::get(const QUrl &url, const HttpStageLimits &limits)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_settings.userAgent);
    // Qt sends the system locale as Accept-Language whenever the request has none, and
    // has no way to send none at all. "*" (any language) means to the server what no
    // header means, and is the same on every machine.
    request.setRawHeader("Accept-Language", "*");
    // The manager has no cache; the cache attributes would only add Cache-Control and
    // Pragma to the request.
    if (m_settings.caCertificates) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(*m_settings.caCertificates);
        request.setSslConfiguration(tls);
    }
    return std::make_unique<NetworkResponse>(m_manager->get(request), limits, m_settings.connectTimeoutMs);
}
