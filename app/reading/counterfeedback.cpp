/*
 * Turns counting events into haptic pulses and a tick. The counting methods and soundSwitchedOn()
 * pick a CountEvent for give(), which has feedbackFor() draw up a plan from the settings and plays
 * it.
 */
#include "reading/counterfeedback.h"

CounterFeedback::CounterFeedback(SettingsSource settings, Haptics *haptics,
                                 std::unique_ptr<TickPlayer> ticks, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_haptics(haptics)
    , m_ticks(std::move(ticks))
{
}

CounterFeedback::~CounterFeedback() = default;

void CounterFeedback::give(CountEvent event)
{
    // An empty std::function throws when called, so without a source the default Settings apply.
    const Settings s = m_settings ? m_settings() : Settings{};
    const FeedbackPlan plan = feedbackFor(event, s.counterSound, s.haptics);
    // Pulses go out in the plan's order; missing haptics skip them without holding back the tick.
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
