#pragma once

#include "platform/httpclient.h"

#include <QList>
#include <QSslCertificate>

#include <optional>

class QNetworkAccessManager;

// How the update client is set up. The defaults are the program's; tests shorten
// the limits and trust their own certificate authority.
struct HttpClientSettings
{
    int connectTimeoutMs = 12000;   // TCP connection and TLS handshake
    int keepAliveIdleMs = 5000;     // see NetworkHttpClient
    QByteArray userAgent = "Nuralin";
    // Replaces the system's trusted authorities when set.
    std::optional<QList<QSslCertificate>> caCertificates;
};

// QNetworkAccessManager behind the HttpClient seam: one manager per client, so
// destroying the client aborts whatever it still has open. Every client serves one
// request and is then destroyed, so no kept-alive connection ever outlives its
// request; keepAliveIdleMs is met by that rather than by a timer.
class NetworkHttpClient final : public HttpClient
{
public:
    explicit NetworkHttpClient(HttpClientSettings settings = {});
    ~NetworkHttpClient() override;

    std::unique_ptr<HttpResponse> get(const QUrl &url, const HttpStageLimits &limits) override;

private:
    HttpClientSettings m_settings;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};
