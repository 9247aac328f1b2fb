/*
 * Gives views the reminder rows' texts by turning their plain arguments, a slot, minutes and a
 * language flag, into the types the shared text functions take. It holds no state.
 */
#include "reminders/reminderrowtext.h"

#include "reminders/reminderplan.h"
#include "reminders/timeofdaytext.h"

#include "core/numerals.h"
#include "core/settingsstore.h"

QString ReminderRowText::name(int slot, bool english) const
{
    // An out-of-range slot is clamped, so -1 names the morning reminder and 7 the sleep reminder.
    return reminderTexts(qBound(0, slot, reminderSlots - 1), uiLanguage(english)).name;
}

QString ReminderRowText::time(int minutes, bool english) const
{
    return timeOfDayText(TimeOfDay::fromMinutes(minutes), uiLanguage(english));
}

QString ReminderRowText::subtitle(bool on, int minutes, bool english) const
{
    return reminderSubtitle(on, TimeOfDay::fromMinutes(minutes), uiLanguage(english));
}

QString ReminderRowText::period(int minutes, bool english) const
{
    const UiLanguage lang = uiLanguage(english);
    // Only whole hours are said in hours: 120 becomes "2 hours", while 90 stays "90 minutes".
    if (minutes % 60 == 0) {
        const int hours = minutes / 60;
        if (english)
            return hours == 1 ? QStringLiteral("1 hour") : QStringLiteral("%1 hours").arg(hours);
        static const NounForms hoursAr{QStringLiteral("ساعة"), QStringLiteral("ساعة"), QStringLiteral("ساعات"),
                                       QStringLiteral("ساعة"), QStringLiteral("ساعتين")};
        return countPhrase(hours, hoursAr, lang);
    }
    if (english)
        return QStringLiteral("%1 minutes").arg(minutes);
    static const NounForms minutesAr{QStringLiteral("دقيقة"), QStringLiteral("دقيقة"), QStringLiteral("دقائق"),
                                     QStringLiteral("دقيقة"), QStringLiteral("دقيقتين")};
    return countPhrase(minutes, minutesAr, lang);
}

QVariantList ReminderRowText::periods() const
{
    QVariantList periods;
    // Taken from the settings' own list, so the choices shown follow it.
    for (const int minutes : Settings::periodicIntervals)
        periods.append(minutes);
    return periods;
}
