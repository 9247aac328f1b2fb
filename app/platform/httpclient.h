#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

// Time limits of one GET, each a per-stage limit of that request alone.
struct HttpStageLimits
{
    int openMs;     // name lookup, connection and TLS
    int headersMs;  // from the request sent to the response headers
    int chunkGapMs; // between one chunk of the body and the next (or the headers)
};

// One GET in flight, its body streamed. Exactly one of finished() and failed() ends
// it, unless abort() is called first, after which nothing more is emitted.
class HttpResponse : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Closes the connection at once.
    virtual void abort() = 0;

signals:
    // declaredLength is -1 when the response does not declare one.
    void headersReceived(int status, qint64 declaredLength);
    void chunkReceived(const QByteArray &chunk);
    void finished();
    // Time-outs, connection and TLS errors, in the platform's words.
    void failed(const QString &error);
};

// The HTTP client of the update steps: GET only, redirects never followed, nothing
// about the user in the request (the User-Agent names the program alone). Destroying
// the client closes every connection it holds.
class HttpClient
{
public:
    virtual ~HttpClient() = default;
    virtual std::unique_ptr<HttpResponse> get(const QUrl &url, const HttpStageLimits &limits) = 0;
};
