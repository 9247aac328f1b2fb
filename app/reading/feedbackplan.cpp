/*
 * Maps a counting event and the two settings to a tick and a list of haptic pulses; it plays
 * nothing itself, and what a case leaves unset stays off.
 */
#include "reading/feedbackplan.h"

FeedbackPlan feedbackFor(CountEvent event, bool soundOn, bool hapticsOn)
{
    FeedbackPlan plan;
    switch (event) {
    case CountEvent::DhikrCount:
    case CountEvent::TasbeehCount:
        plan.tick = soundOn;
        if (hapticsOn)
            plan.pulses = {HapticKind::SelectionClick};
        break;
    case CountEvent::DhikrComplete:
        // The completing count is confirmed by the flash, not by a tick.
        if (hapticsOn)
            plan.pulses = {HapticKind::SelectionClick, HapticKind::MediumImpact};
        break;
    case CountEvent::TasbeehRoundComplete:
        if (hapticsOn)
            plan.pulses = {HapticKind::HeavyImpact};
        break;
    case CountEvent::SoundSwitchedOn:
        // Does not look at soundOn, so the sample tick is planned whichever value is passed.
        plan.tick = true;
        break;
    }
    return plan;
}
