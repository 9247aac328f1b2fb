/*
 * Turns the settings and a given moment into the list of daily reminder notifications.
 * planReminders() walks the slots and days, and takes the id, the texts and the time for each from
 * the small slot functions above it. Ids encode slot and day offset, so reminderIds() can list the
 * whole range without knowing what was planned. Nothing here keeps state; the clock comes in as an
 * argument.
 */
#include "reminders/reminderplan.h"

#include "reminders/periodicset.h"


int reminderNotificationId(int slot, int dayOffset)
{
    // Slot 1, day 20 gives 1000 + 100 + 20 = 1120. A day offset must stay below 100, or it would
    // run into the next slot's ids.
    return 1000 + 100 * slot + dayOffset;
}

int reminderSlotOf(int id)
{
    // Integer division drops the day offset: (1120 - 1000) / 100 = 1.
    return (id - 1000) / 100;
}

int reminderChapter(int slot)
{
    return slot == 2 ? sleepChapter : morningEveningChapter;
}

QList<int> reminderIds()
{
    QList<int> ids;
    ids.reserve(reminderSlots * reminderDays);
    for (int slot = 0; slot < reminderSlots; ++slot) {
        for (int day = 0; day < reminderDays; ++day)
            ids.append(reminderNotificationId(slot, day));
    }
    return ids;
}

ReminderTexts reminderTexts(int slot, UiLanguage language)
{
    const bool en = language == UiLanguage::En;
    switch (slot) {
    case 0:
        return en ? ReminderTexts{QStringLiteral("Morning Adhkar"), QStringLiteral("It is time for the morning adhkar")}
                  : ReminderTexts{QStringLiteral("أذكار الصباح"), QStringLiteral("حان وقت أذكار الصباح")};
    case 1:
        return en ? ReminderTexts{QStringLiteral("Evening Adhkar"), QStringLiteral("It is time for the evening adhkar")}
                  : ReminderTexts{QStringLiteral("أذكار المساء"), QStringLiteral("حان وقت أذكار المساء")};
    default:
        return en ? ReminderTexts{QStringLiteral("Sleep Adhkar"), QStringLiteral("Before you sleep: the sleep adhkar")}
                  : ReminderTexts{QStringLiteral("أذكار النوم"), QStringLiteral("قبل أن تنام: أذكار النوم")};
    }
}

bool reminderOn(const Settings &settings, int slot)
{
    return slot == 0 ? settings.morningReminder : slot == 1 ? settings.eveningReminder : settings.sleepReminder;
}

TimeOfDay reminderTime(const Settings &settings, int slot)
{
    return slot == 0 ? settings.morningTime : slot == 1 ? settings.eveningTime : settings.sleepTime;
}

bool anyReminderOn(const Settings &settings)
{
    return settings.morningReminder || settings.eveningReminder || settings.sleepReminder;
}

namespace {

// A wall-clock time on a date. A time that the clock skips (the hour lost when
// daylight saving begins) is read with the offset before the change, so it falls that
// much later, as the clock on the wall would have it.
QDateTime localMoment(const QDate &date, const QTime &time)
{
    const QDateTime moment(date, time, Qt::LocalTime);
    if (moment.isValid())
        return moment;
    // If 02:30 is skipped as the offset goes from +1 to +2 hours, the day before gives +1. Reading
    // 02:30 with it means 01:30 UTC, which is 03:30 on the new local clock.
    const int offsetBefore = QDateTime(date.addDays(-1), time, Qt::LocalTime).offsetFromUtc();
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetBefore).toLocalTime();
}

} // namespace

QList<PlannedNotification> planReminders(const Settings &settings, const QDateTime &now)
{
    const UiLanguage language = settings.lang == QLatin1String("en") ? UiLanguage::En : UiLanguage::Ar;
    // The day offsets count from the local date, which can differ from the UTC date around
    // midnight.
    const QDateTime localNow = now.toLocalTime();
    const QDate today = localNow.date();
    QList<PlannedNotification> plan;
    for (int slot = 0; slot < reminderSlots; ++slot) {
        if (!reminderOn(settings, slot))
            continue;
        const TimeOfDay time = reminderTime(settings, slot);
        const ReminderTexts texts = reminderTexts(slot, language);
        for (int day = 0; day < reminderDays; ++day) {
            // Each day is converted under its own offset, so a daylight-saving change
            // between days keeps the wall-clock time.
            const QDateTime moment = localMoment(today.addDays(day), QTime(time.hour, time.minute));
            // A reminder due exactly now is dropped as well. Its id stays unused, since the day
            // offset is not renumbered: the next day still gets offset 1.
            if (!(moment > localNow))
                continue;
            plan.append({reminderNotificationId(slot, day), texts.name, texts.body, moment.toUTC()});
        }
    }
    return plan;
}
