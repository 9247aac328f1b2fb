#pragma once

#include "core/uilanguage.h"
#include "core/settingsstore.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The daily reminders as notifications: which ids exist, what each one says and when
// it fires. Pure, so it can be checked against any clock and time zone.

// Morning, evening and sleep, in this order everywhere.
inline constexpr int reminderSlots = 3;
// Days scheduled ahead, today included.
inline constexpr int reminderDays = 21;

// 1000 + 100 × slot + day offset: morning 1000–1020, evening 1100–1120, sleep 1200–1220.
int reminderNotificationId(int slot, int dayOffset);

// The slot of one of those ids.
int reminderSlotOf(int id);
// The chapter a reminder's notification opens: the morning and evening remembrances
// for those two, the sleep remembrances for the third.
int reminderChapter(int slot);

// Every id the program may have scheduled, in the order they are cancelled.
QList<int> reminderIds();

struct ReminderTexts {
    QString name;  // the reminder's name; also the notification's title
    QString body;
};
ReminderTexts reminderTexts(int slot, UiLanguage language);

bool reminderOn(const Settings &settings, int slot);
TimeOfDay reminderTime(const Settings &settings, int slot);
bool anyReminderOn(const Settings &settings);

struct PlannedNotification {
    int id = 0;
    QString title;
    QString body;
    QDateTime instant; // UTC
    friend bool operator==(const PlannedNotification &, const PlannedNotification &) = default;
};

// What the settings ask for at `now` (a local date-time): for every reminder that is
// on, one notification a day from today for reminderDays days, each at the reminder's
// wall-clock time under that day's local-time rules, skipping any moment not strictly
// later than `now`. Texts follow the language setting.
QList<PlannedNotification> planReminders(const Settings &settings, const QDateTime &now);
