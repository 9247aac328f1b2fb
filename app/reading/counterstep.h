#pragma once

#include "core/uilanguage.h"

#include <QString>

// What one tap on the repetition counter does to the current remembrance. The
// counter keeps no state: the count lives in the progress store, and the caller
// applies the step (store the count, give the feedback, schedule the page turn).
struct CountStep
{
    enum class Advance {
        None,
        AfterDelay, // the completing tap: turn the page once the flash has been seen
        Now,        // a tap on an already complete item
    };

    bool counted = false;   // a repetition was counted: store `count`, give the count feedback
    int count = 0;          // the count after the tap
    bool completed = false; // this tap reached the target: flash and completion pulse
    Advance advance = Advance::None;

    bool operator==(const CountStep &) const = default;
};

// `count` is today's count of the item, `target` its repetitions. Nothing is ever
// turned past the last page.
CountStep countStep(int count, int target, bool autoAdvance, bool onLastPage);

// How long the completing tap's flash is shown before the page turns.
inline constexpr int autoAdvanceDelayMs = 520;

inline bool counterDone(int count, int target) { return count >= target; }

// The ring's value: count ÷ target within 0…1, and 0 for a target of 0.
double counterRingValue(int count, int target);

// The flash text of the completing tap: "Done ✓", "3 done ✓", "اكتملت ٣ ✓".
QString completionMessage(int target, UiLanguage language);

// The small line in the counter's centre while it is not done: under the count
// ("of 3" / "من ٣"), or under the touch icon before the first count ("Tap",
// "3 times").
QString counterCaption(int count, int target, UiLanguage language);

// What screen readers announce for the counter button.
QString counterAccessibleName(int count, int target, UiLanguage language);
