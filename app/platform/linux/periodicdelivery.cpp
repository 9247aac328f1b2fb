#include "platform/linux/periodicdelivery.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int minutesPerDay = 24 * 60;

// Days looked through before giving up: today's hours may have begun yesterday, and a
// day's moments may all give way to daily reminders.
constexpr int searchDays = 4;

bool nearDaily(const QDateTime &moment, const QList<QDateTime> &daily)
{
    return std::any_of(daily.cbegin(), daily.cend(), [&](const QDateTime &d) {
        return std::llabs(d.msecsTo(moment)) <= periodicDailyGapMs;
    });
}

} // namespace

std::optional<QDateTime> nextPeriodicMoment(const PeriodicRule &rule, const QDateTime &after,
                                            const QList<QDateTime> &daily, const QTimeZone &zone)
{
    if (!rule.on())
        return std::nullopt;
    int span = (rule.toMinute - rule.fromMinute + minutesPerDay) % minutesPerDay;
    if (span == 0)
        span = minutesPerDay;
    const QDate first = after.toTimeZone(zone).date().addDays(-1);
    for (int day = 0; day < searchDays; ++day) {
        const QDate date = first.addDays(day);
        for (int offset = 0; offset < span; offset += rule.everyMinutes) {
            const int minute = rule.fromMinute + offset;
            const QDateTime moment(date.addDays(minute / minutesPerDay),
                                   QTime(minute % minutesPerDay / 60, minute % 60), zone);
            // A wall-clock time the clock skips has no moment.
            if (!moment.isValid() || moment.time() != QTime(minute % minutesPerDay / 60, minute % 60))
                continue;
            if (moment > after && !nearDaily(moment, daily))
                return moment.toUTC();
        }
    }
    return std::nullopt;
}

PeriodicStep periodicStep(const PeriodicRule &rule, const QDateTime &now, const QDateTime &shownUpTo,
                          const QList<QDateTime> &daily, const QTimeZone &zone)
{
    if (!rule.on())
        return {};
    // One missed by exactly the period is still shown; one earlier is not.
    QDateTime lower = now.addSecs(-60LL * rule.everyMinutes).addMSecs(-1);
    if (shownUpTo.isValid())
        lower = std::max(lower, std::min(shownUpTo, now));
    PeriodicStep step;
    std::optional<QDateTime> moment = nextPeriodicMoment(rule, lower, daily, zone);
    while (moment && *moment <= now) {
        step.show = moment;
        moment = nextPeriodicMoment(rule, *moment, daily, zone);
    }
    step.next = moment;
    return step;
}

RotationPick pickInRotation(const QList<int> &set, const QList<int> &used)
{
    if (set.isEmpty())
        return {};
    QList<int> kept;
    for (int id : used) {
        if (set.contains(id) && !kept.contains(id))
            kept.append(id);
    }
    for (qsizetype i = 0; i < set.size(); ++i) {
        if (!kept.contains(set.at(i))) {
            kept.append(set.at(i));
            return {static_cast<int>(i), kept};
        }
    }
    // All said: a new round, not opening with the one just said.
    const int last = kept.isEmpty() ? -1 : kept.constLast();
    const qsizetype index = set.size() > 1 && set.constFirst() == last ? 1 : 0;
    return {static_cast<int>(index), {set.at(index)}};
}
