#include "reading/counterfeedback.h"

#include "core/approot.h"
#include "reading/soundeffectvoice.h"
#include "platform/runtimelayout.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QQmlEngine>

CounterFeedback::CounterFeedback(SettingsSource settings, std::unique_ptr<Haptics> haptics,
                                 std::unique_ptr<TickPlayer> ticks, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_haptics(std::move(haptics))
    , m_ticks(std::move(ticks))
{
}

CounterFeedback::~CounterFeedback() = default;

CounterFeedback *CounterFeedback::create(QQmlEngine *engine, QJSEngine *)
{
    QPointer<AppRoot> root = engine->singletonInstance<AppRoot *>(qmlTypeId("Nuralin", 1, 0, "AppRoot"));
    auto settings = [root]() -> Settings {
        return root && root->settings() ? root->settings()->values() : Settings{};
    };
    const QString path = RuntimeLayout::current().assetDir + QStringLiteral("/sfx/tick.wav");
    auto voices = [path]() -> std::unique_ptr<TickVoice> {
        if (!QFileInfo::exists(path))
            return nullptr;
        return std::make_unique<SoundEffectVoice>(QUrl::fromLocalFile(path));
    };
    return new CounterFeedback(settings, std::make_unique<DesktopHaptics>(),
                               std::make_unique<TickPlayer>(voices));
}

void CounterFeedback::give(CountEvent event)
{
    const Settings s = m_settings ? m_settings() : Settings{};
    const FeedbackPlan plan = feedbackFor(event, s.cSound, s.haptics);
    for (HapticKind kind : plan.pulses) {
        if (m_haptics)
            m_haptics->pulse(kind);
    }
    if (plan.tick && m_ticks)
        m_ticks->playTick();
}

void CounterFeedback::counted(bool completed)
{
    give(completed ? CountEvent::DhikrComplete : CountEvent::DhikrCount);
}

void CounterFeedback::tasbeehCounted(bool roundDone)
{
    give(roundDone ? CountEvent::TasbeehRoundComplete : CountEvent::TasbeehCount);
}

void CounterFeedback::soundSwitchedOn()
{
    give(CountEvent::SoundSwitchedOn);
}

void CounterFeedback::playTick()
{
    if (m_ticks)
        m_ticks->playTick();
}
