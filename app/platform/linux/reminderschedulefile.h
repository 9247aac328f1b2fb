#pragma once

#include "platform/notificationservice.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The pending notifications as the program leaves them for the reminder agent: one
// JSON file that the program writes whole and atomically and the agent only reads.
//
//   {"app": "نورالين",
//    "notifications": [{"id": 1001, "at": "2026-03-08T06:30:00.000Z", "chapter": 27,
//                       "title": "أذكار الصباح", "body": "حان وقت أذكار الصباح"}],
//    "periodic": {"every": 30, "from": 480, "to": 1320, "title": "ذكر الله",
//                 "texts": [{"item": 259, "chapter": 130, "body": "…"}]}}
//
// The periodic rule is a rule, not a list of moments: the agent works the moments out
// itself (periodicdelivery.h), so the file stays small however long the program is closed.
struct ScheduledNotification {
    int id = 0;
    QDateTime instant; // UTC
    QString title;
    QString body;
    int chapter = 0; // the chapter its activation opens; 0: none
    friend bool operator==(const ScheduledNotification &, const ScheduledNotification &) = default;
};

struct ReminderSchedule {
    QString appName;
    QList<ScheduledNotification> notifications; // in the order written
    PeriodicRule periodic;
    bool empty() const { return notifications.isEmpty() && !periodic.on(); }
    friend bool operator==(const ReminderSchedule &, const ReminderSchedule &) = default;
};

namespace ReminderFiles {
// A schedule is a few kilobytes; anything far larger is not ours.
inline constexpr qint64 maxScheduleSize = 1024 * 1024;
// The shortest period the file may ask for (the settings offer 10 minutes and more),
// and the most texts a rule may hold.
inline constexpr int minPeriodicMinutes = 1;
inline constexpr int maxPeriodicTexts = 64;

// The folder of the schedule, the agent's lock and its delivery record.
QString defaultFolder();
QString scheduleFile(const QString &folder);
QString agentLockFile(const QString &folder);
QString deliveredFile(const QString &folder);
QString periodicRecordFile(const QString &folder);
}

QByteArray encodeSchedule(const ReminderSchedule &schedule);
// A file that is not a JSON object gives nothing; entries with a missing or wrong-kind
// field are skipped, the rest kept. A periodic rule out of range (period, hours) reads as
// none; its texts without an item or a body are skipped.
std::optional<ReminderSchedule> decodeSchedule(const QByteArray &bytes);
// Reads the file; a missing one reads as empty. So does one that cannot be used (not
// a regular file, larger than maxScheduleSize, unreadable, not a JSON object), and
// `damage`, when given, says why; it is left empty otherwise.
ReminderSchedule readScheduleFile(const QString &path, QString *damage = nullptr);
// QSaveFile: a reader sees the old file or the new one, never a torn one. A write that
// fails leaves the old file as it was and puts the system's reason in `failure`.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *failure = nullptr);
