/*
 * Stores the reminder schedule as JSON and names the files kept beside it. encodeSchedule() and
 * decodeSchedule() mirror each other's keys, so a key changed in one must change in the other.
 * Decoding checks each field's kind and skips a bad entry by itself; only bytes that are not a
 * JSON object give no schedule. readScheduleFile() turns that case, and a file it cannot read,
 * into an empty schedule with a reason, while writeFileAtomically() replaces a file only once the
 * new bytes are written.
 */
#include "platform/linux/reminderschedulefile.h"

#include "platform/boundedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <climits>

namespace ReminderFiles {

QString defaultFolder()
{
    // Spelled out rather than AppDataLocation: the agent runs under its own name.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty result tells the caller there is no data folder; appending the name regardless
    // would give a path at the filesystem root.
    return base.isEmpty() ? QString() : base + QStringLiteral("/nuralin");
}

QString scheduleFile(const QString &folder)
{
    return folder + QStringLiteral("/reminders.json");
}

QString agentLockFile(const QString &folder)
{
    return folder + QStringLiteral("/reminders-agent.lock");
}

QString deliveredFile(const QString &folder)
{
    return folder + QStringLiteral("/reminders-delivered.json");
}

QString periodicRecordFile(const QString &folder)
{
    return folder + QStringLiteral("/reminders-periodic.json");
}

} // namespace ReminderFiles

namespace {

// A whole number in [low, high], or nothing.
std::optional<int> intIn(const QJsonValue &value, int low, int high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // The cast cuts off the fraction, so 30.5 becomes 30, differs from the original and is
    // refused, while 30.0 passes.
    if (d != static_cast<int>(d) || d < low || d > high)
        return std::nullopt;
    return static_cast<int>(d);
}

PeriodicRule decodePeriodic(const QJsonObject &o)
{
    const std::optional<int> every = intIn(o.value(QStringLiteral("every")), ReminderFiles::minPeriodicMinutes, 24 * 60);
    const std::optional<int> from = intIn(o.value(QStringLiteral("from")), 0, 24 * 60 - 1);
    const std::optional<int> to = intIn(o.value(QStringLiteral("to")), 0, 24 * 60 - 1);
    const QJsonValue title = o.value(QStringLiteral("title"));
    // The default rule has everyMinutes 0, so on() is false and the reminder is off. One bad field
    // turns off the whole rule, since no hours or period are guessed.
    if (!every || !from || !to || !title.isString())
        return {};
    PeriodicRule rule{*every, *from, *to, title.toString(), {}};
    const QJsonArray texts = o.value(QStringLiteral("texts")).toArray();
    for (const QJsonValue &value : texts) {
        const QJsonObject t = value.toObject();
        const std::optional<int> item = intIn(t.value(QStringLiteral("item")), 1, INT_MAX);
        const std::optional<int> chapter = intIn(t.value(QStringLiteral("chapter")), 0, INT_MAX);
        const QJsonValue body = t.value(QStringLiteral("body"));
        // A value that is not an object arrives here as an empty one and fails these checks.
        // Chapter 0 is accepted, but the key must be present.
        if (!item || !chapter || !body.isString() || body.toString().isEmpty())
            continue;
        rule.texts.append({*item, *chapter, body.toString()});
        // Counted after the append, so skipped texts do not use up the limit and the first 64
        // usable ones are kept.
        if (rule.texts.size() == ReminderFiles::maxPeriodicTexts)
            break;
    }
    // With no usable text left the rule still carries its hours and period, but on() is false.
    return rule;
}

} // namespace

QByteArray encodeSchedule(const ReminderSchedule &schedule)
{
    QJsonArray list;
    for (const ScheduledNotification &n : schedule.notifications) {
        QJsonObject o{
                {QStringLiteral("id"), n.id},
                {QStringLiteral("at"), n.instant.toUTC().toString(Qt::ISODateWithMs)},
                {QStringLiteral("title"), n.title},
                {QStringLiteral("body"), n.body},
        };
        // Chapter 0 is left out of the file, and decodeSchedule() reads a missing chapter back as
        // 0.
        if (n.chapter > 0)
            o.insert(QStringLiteral("chapter"), n.chapter);
        list.append(o);
    }
    QJsonObject root{{QStringLiteral("app"), schedule.appName}, {QStringLiteral("notifications"), list}};
    // A rule that is off is not written, whatever its other fields hold, and is read back as a
    // default rule.
    if (schedule.periodic.on()) {
        const PeriodicRule &rule = schedule.periodic;
        QJsonArray texts;
        for (const PeriodicText &t : rule.texts) {
            texts.append(QJsonObject{{QStringLiteral("item"), t.item}, {QStringLiteral("chapter"), t.chapter},
                                     {QStringLiteral("body"), t.body}});
        }
        root.insert(QStringLiteral("periodic"),
                    QJsonObject{{QStringLiteral("every"), rule.everyMinutes}, {QStringLiteral("from"), rule.fromMinute},
                                {QStringLiteral("to"), rule.toMinute}, {QStringLiteral("title"), rule.title},
                                {QStringLiteral("texts"), texts}});
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<ReminderSchedule> decodeSchedule(const QByteArray &bytes)
{
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    // Empty or malformed bytes give a null document, which ends here as well.
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    ReminderSchedule schedule;
    schedule.appName = root.value(QStringLiteral("app")).toString();
    // A missing or wrong-kind list reads as an empty array, so the periodic rule below is still
    // used.
    const QJsonArray list = root.value(QStringLiteral("notifications")).toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject o = value.toObject();
        const QJsonValue id = o.value(QStringLiteral("id"));
        const QJsonValue at = o.value(QStringLiteral("at"));
        const QJsonValue title = o.value(QStringLiteral("title"));
        const QJsonValue body = o.value(QStringLiteral("body"));
        if (!id.isDouble() || !at.isString() || !title.isString() || !body.isString())
            continue;
        const QDateTime instant = QDateTime::fromString(at.toString(), Qt::ISODateWithMs);
        const double idValue = id.toDouble();
        if (!instant.isValid() || idValue != static_cast<int>(idValue))
            continue;
        // Only the activation needs the chapter: a bad one costs that, not the notification.
        const int chapter = intIn(o.value(QStringLiteral("chapter")), 1, INT_MAX).value_or(0);
        schedule.notifications.append(
                {static_cast<int>(idValue), instant.toUTC(), title.toString(), body.toString(), chapter});
    }
    // Without the key this passes an empty object, which decodes to a rule that is off.
    schedule.periodic = decodePeriodic(root.value(QStringLiteral("periodic")).toObject());
    return schedule;
}

ReminderSchedule readScheduleFile(const QString &path, QString *damage)
{
    // Bounded and non-blocking: a FIFO put in its place must not hold the program's
    // interface thread, nor the agent and its lock.
    const BoundedFile file = BoundedFile::read(path, ReminderFiles::maxScheduleSize);
    QString why;
    std::optional<ReminderSchedule> schedule;
    if (file.ok()) {
        schedule = decodeSchedule(file.bytes);
        if (!schedule)
            why = QStringLiteral("not a JSON object");
    } else if (file.status != BoundedFile::Missing) {
        why = file.reason;
    }
    // Assigned on every path, so a reason left from an earlier read is cleared when this one
    // succeeds or the file is missing.
    if (damage)
        *damage = why;
    return schedule.value_or(ReminderSchedule{});
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *failure)
{
    // Stores the reason if the caller wants it and returns false, so each failing step can leave
    // in one statement.
    const auto fail = [failure](const QString &reason) {
        if (failure)
            *failure = reason;
        return false;
    };
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("cannot create the folder %1").arg(info.absolutePath()));
    // The bytes go to a temporary file until commit() renames it over the path, so leaving early
    // keeps the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // write() only fills Qt's buffer, and Qt 6.4's commit() renames the file into
    // place even when emptying that buffer failed (a full disk): check the flush.
    errno = 0;
    // The order matters: flush() runs only after a complete write, and errno, cleared just above,
    // then belongs to these calls and not to an earlier failure.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        // Qt 6.4 loses the system's reason on a failed flush; errno still has it.
        const QString reason = errno ? qt_error_string(errno) : file.errorString();
        // Discards the temporary file, so nothing half-written can take the old file's place.
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
