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

namespace ReminderFiles {

QString defaultFolder()
{
    // Spelled out rather than AppDataLocation: the agent runs under its own name.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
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

} // namespace ReminderFiles

QByteArray encodeSchedule(const ReminderSchedule &schedule)
{
    QJsonArray list;
    for (const ScheduledNotification &n : schedule.notifications) {
        list.append(QJsonObject{
                {QStringLiteral("id"), n.id},
                {QStringLiteral("at"), n.instant.toUTC().toString(Qt::ISODateWithMs)},
                {QStringLiteral("title"), n.title},
                {QStringLiteral("body"), n.body},
        });
    }
    const QJsonObject root{{QStringLiteral("app"), schedule.appName}, {QStringLiteral("notifications"), list}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<ReminderSchedule> decodeSchedule(const QByteArray &bytes)
{
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    ReminderSchedule schedule;
    schedule.appName = root.value(QStringLiteral("app")).toString();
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
        schedule.notifications.append({static_cast<int>(idValue), instant.toUTC(), title.toString(), body.toString()});
    }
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
    if (damage)
        *damage = why;
    return schedule.value_or(ReminderSchedule{});
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *failure)
{
    const auto fail = [failure](const QString &reason) {
        if (failure)
            *failure = reason;
        return false;
    };
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("cannot create the folder %1").arg(info.absolutePath()));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // write() only fills Qt's buffer, and Qt 6.4's commit() renames the file into
    // place even when emptying that buffer failed (a full disk): check the flush.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        // Qt 6.4 loses the system's reason on a failed flush; errno still has it.
        const QString reason = errno ? qt_error_string(errno) : file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
