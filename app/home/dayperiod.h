#pragma once

#include <QString>

// The part of the day the home screen marks with its "Now" badge.
enum class DayPeriod { None, Morning, Evening, Sleep };

// Morning from 03:00 to 11:59, nothing at midday (12:00–13:59), evening from 14:00
// to 19:59, sleep from 20:00 to 02:59. Hours outside 0…23 count as None.
DayPeriod dayPeriodAt(int hour);

// The collection key a period names ("morning", "evening", "sleep"); empty for None.
QString dayPeriodKey(DayPeriod period);
