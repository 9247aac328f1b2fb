#include "reminders/reminderrowtext.h"

#include "reminders/reminderplan.h"
#include "reminders/timeofdaytext.h"

namespace {
UiLanguage language(bool english)
{
    return english ? UiLanguage::En : UiLanguage::Ar;
}
} // namespace

QString ReminderRowText::name(int slot, bool english) const
{
    return reminderTexts(qBound(0, slot, reminderSlots - 1), language(english)).name;
}

QString ReminderRowText::time(int minutes, bool english) const
{
    return timeOfDayText(TimeOfDay::fromMinutes(minutes), language(english));
}

QString ReminderRowText::subtitle(bool on, int minutes, bool english) const
{
    return reminderSubtitle(on, TimeOfDay::fromMinutes(minutes), language(english));
}
