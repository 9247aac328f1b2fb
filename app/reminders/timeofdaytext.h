#pragma once

#include "core/uilanguage.h"
#include "core/settingsstore.h" // TimeOfDay

#include <QString>

// Times of day as the interface language writes them: "6:30 AM", "٦:٣٠ ص".
QString timeOfDayText(TimeOfDay time, UiLanguage language);
// Whether the language's time format counts hours to 24 rather than 12 with AM/PM.
bool uses24HourClock(UiLanguage language);
// The day-period marks of the 12-hour format: "AM"/"PM", "ص"/"م".
QString amText(UiLanguage language);
QString pmText(UiLanguage language);

// The subtitle of a reminder row: "Every day at 6:30 AM" / "كل يوم الساعة ٦:٣٠ ص", or
// "Off" / "مطفأ".
QString reminderSubtitle(bool on, TimeOfDay time, UiLanguage language);
