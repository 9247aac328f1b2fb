#pragma once

// Stand-ins for the platform services that remember what the program asked of them.

#include "platform/clipboardservice.h"
#include "platform/haptics.h"
#include "platform/shareservices.h"
#include "platform/systemappearance.h"
#include "platform/tickvoice.h"

#include <QList>
#include <QStringList>
#include <QUrl>

// Haptics for tests: remembers every pulse in order.
class RecordingHaptics final : public Haptics
{
public:
    explicit RecordingHaptics(QList<HapticKind> *log) : m_log(log) {}
    void pulse(HapticKind kind) override { m_log->append(kind); }

private:
    QList<HapticKind> *m_log;
};

// A tick voice that counts its plays into a shared counter.
struct CountingVoice final : TickVoice
{
    explicit CountingVoice(int *plays) : plays(plays) {}
    void stop() override {}
    void play() override { ++*plays; }
    int *plays;
};

inline TickVoiceFactory countingVoices(int *plays)
{
    return [plays] { return std::make_unique<CountingVoice>(plays); };
}

// Records each text; `accept` false makes it refuse as a busy clipboard would.
struct RecordingClipboard final : ClipboardService
{
    explicit RecordingClipboard(QStringList *log, bool accept = true) : log(log), accept(accept) {}
    bool setText(const QString &text) override
    {
        log->append(text);
        return accept;
    }
    QStringList *log;
    bool accept;
};

struct RecordingShareSheet final : ShareSheet
{
    explicit RecordingShareSheet(QStringList *log, bool accept = true) : log(log), accept(accept) {}
    bool share(const QString &text, const QString &) override
    {
        log->append(text);
        return accept;
    }
    QStringList *log;
    bool accept;
};

struct RecordingUrlLauncher final : UrlLauncher
{
    explicit RecordingUrlLauncher(QList<QUrl> *log, bool accept = true) : log(log), accept(accept) {}
    bool open(const QUrl &url) override
    {
        log->append(url);
        return accept;
    }
    QList<QUrl> *log;
    bool accept;
};

// The desktop's appearance as a test sets it.
class FakeAppearance final : public SystemAppearance
{
public:
    using SystemAppearance::SystemAppearance;
    void start() override { ++starts; }
    void set(const Values &values) { setValues(values); }
    int starts = 0;
};
