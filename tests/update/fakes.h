#pragma once

#include "platform/httpclient.h"
#include "platform/processlauncher.h"
#include "update/updatefetch.h"

#include <QPointer>
#include <QStringList>

#include <memory>

// A launcher that records what it was asked to start and the exit code, and can be
// told to fail.
struct RecordingLauncher final : ProcessLauncher
{
    QString startDetached(const QString &executable) override
    {
        started << executable;
        return failWith;
    }
    void exitProgram(int code) override { exitCodes << code; }

    QStringList started;
    QList<int> exitCodes;
    QString failWith;
};

// A response the test answers by hand.
class ScriptedResponse final : public HttpResponse
{
public:
    void abort() override { aborted = true; }
    bool aborted = false;
};

// A client whose responses the test drives; it remembers every request.
struct ScriptedHttp
{
    struct Client final : HttpClient
    {
        explicit Client(ScriptedHttp *owner) : owner(owner) {}
        std::unique_ptr<HttpResponse> get(const QUrl &url, const HttpStageLimits &) override
        {
            auto response = std::make_unique<ScriptedResponse>();
            owner->requests << url;
            owner->last = response.get();
            return response;
        }
        ScriptedHttp *owner;
    };

    HttpClientFactory factory()
    {
        return [this] { return std::make_unique<Client>(this); };
    }

    QList<QUrl> requests;
    QPointer<ScriptedResponse> last;
};
