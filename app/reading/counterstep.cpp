/*
 * Works out what a tap on the counter does and what the counter shows, from the count and target
 * passed in, so calls need no order. An item counts as done once the count is at least the target.
 */
#include "reading/counterstep.h"

#include "core/numerals.h"
#include "core/uitext.h"

#include <algorithm>

namespace {

constexpr UiTexts ui {"CounterStep"};

} // namespace

CountStep countStep(int count, int target, bool autoAdvance, bool onLastPage)
{
    CountStep step;
    step.count = count;
    const bool canAdvance = autoAdvance && !onLastPage;
    // A tap on a finished item leaves the count alone: at 3 of 3 it stays 3 and can only turn the
    // page. A target of 0 is finished from the start.
    if (count >= target) {
        step.advance = canAdvance ? CountStep::Advance::Now : CountStep::Advance::None;
        return step;
    }
    step.counted = true;
    step.count = count + 1;
    // Tested on the raised count: 2 of 3 becomes 3 and completes.
    step.completed = step.count >= target;
    if (step.completed && canAdvance)
        step.advance = CountStep::Advance::AfterDelay;
    return step;
}

double counterRingValue(int count, int target)
{
    // Keeps the division away from zero. The clamp below holds 5 of 3 at a full ring, 1.0.
    if (target <= 0)
        return 0.0;
    return std::clamp(double(count) / double(target), 0.0, 1.0);
}

QString completionMessage(int target, UiLanguage language)
{
    if (target < 2)
        return ui(language, QT_TRANSLATE_NOOP("CounterStep", "Done ✓"));
    return ui(language, QT_TRANSLATE_NOOP("CounterStep", "%1 done ✓")).arg(uiDigits(target, language));
}

QString counterCaption(int count, int target, UiLanguage language)
{
    if (count > 0)
        return ui(language, QT_TRANSLATE_NOOP("CounterStep", "of %1")).arg(uiDigits(target, language));
    if (target < 2)
        return ui(language, QT_TRANSLATE_NOOP("CounterStep", "Tap"));
    return repeatPhrase(target, language);
}

QString counterAccessibleName(int count, int target, UiLanguage language)
{
    if (counterDone(count, target))
        return ui(language, QT_TRANSLATE_NOOP("CounterStep", "Done, tap to go on"));
    // Passing both numbers in one arg() call fills the two places in a single pass.
    return ui(language, QT_TRANSLATE_NOOP("CounterStep", "Counter %1 of %2. Tap to count, long-press to reset"))
            .arg(uiDigits(count, language), uiDigits(target, language));
}
