#include "reading/counterstep.h"

#include "core/numerals.h"

#include <algorithm>

CountStep countStep(int count, int target, bool autoAdvance, bool onLastPage)
{
    CountStep step;
    step.count = count;
    const bool canAdvance = autoAdvance && !onLastPage;
    if (count >= target) {
        step.advance = canAdvance ? CountStep::Advance::Now : CountStep::Advance::None;
        return step;
    }
    step.counted = true;
    step.count = count + 1;
    step.completed = step.count >= target;
    if (step.completed && canAdvance)
        step.advance = CountStep::Advance::AfterDelay;
    return step;
}

double counterRingValue(int count, int target)
{
    if (target <= 0)
        return 0.0;
    return std::clamp(double(count) / double(target), 0.0, 1.0);
}

QString completionMessage(int target, UiLanguage language)
{
    const bool english = language == UiLanguage::En;
    if (target < 2)
        return english ? QStringLiteral("Done ✓") : QStringLiteral("تمّ ✓");
    if (english)
        return QString::number(target) + QStringLiteral(" done ✓");
    return QStringLiteral("اكتملت ") + uiDigits(target, language) + QStringLiteral(" ✓");
}

QString counterCaption(int count, int target, UiLanguage language)
{
    const bool english = language == UiLanguage::En;
    if (count > 0) {
        return english ? QStringLiteral("of ") + QString::number(target)
                       : QStringLiteral("من ") + uiDigits(target, language);
    }
    if (target < 2)
        return english ? QStringLiteral("Tap") : QStringLiteral("اضغط");
    return repeatPhrase(target, language);
}

QString counterAccessibleName(int count, int target, UiLanguage language)
{
    const bool english = language == UiLanguage::En;
    if (counterDone(count, target))
        return english ? QStringLiteral("Done, tap to go on") : QStringLiteral("اكتمل العدد، اضغط للانتقال");
    if (english) {
        return QStringLiteral("Counter %1 of %2. Tap to count, long-press to reset")
                .arg(count).arg(target);
    }
    return QStringLiteral("العدّاد ") + uiDigits(count, language) + QStringLiteral(" من ")
            + uiDigits(target, language) + QStringLiteral("، اضغط للعدّ، اضغط مطوّلاً للتصفير");
}
