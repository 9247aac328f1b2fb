/*
 * Maps an hour to a period and a period to its key; an hour that no range claims, such as 12, ends
 * as None.
 */
#include "home/dayperiod.h"

DayPeriod dayPeriodAt(int hour)
{
    if (hour < 0 || hour > 23)
        return DayPeriod::None;
    if (hour >= 3 && hour <= 11)
        return DayPeriod::Morning;
    if (hour >= 14 && hour <= 19)
        return DayPeriod::Evening;
    // The one range that crosses midnight, hence the "or": 23 passes the first test, 1 the second.
    if (hour >= 20 || hour <= 2)
        return DayPeriod::Sleep;
    return DayPeriod::None;
}

QString dayPeriodKey(DayPeriod period)
{
    switch (period) {
    case DayPeriod::Morning:
        return QStringLiteral("morning");
    case DayPeriod::Evening:
        return QStringLiteral("evening");
    case DayPeriod::Sleep:
        return QStringLiteral("sleep");
    case DayPeriod::None:
        break;
    }
    return {};
}
