#pragma once

#include "platform/haptics.h"

#include <QList>

// Which feedback each counting event gives, under the sound and haptics settings.
enum class CountEvent {
    DhikrCount,           // a remembrance count that does not complete it
    DhikrComplete,        // the count that completes a remembrance
    TasbeehCount,         // a tasbeeh count inside a round
    TasbeehRoundComplete, // the count that completes a tasbeeh round
    SoundSwitchedOn,      // the counter sound was just turned on: one sample tick
};

struct FeedbackPlan
{
    bool tick = false;
    QList<HapticKind> pulses; // in the order they are given

    bool operator==(const FeedbackPlan &) const = default;
};

FeedbackPlan feedbackFor(CountEvent event, bool soundOn, bool hapticsOn);
