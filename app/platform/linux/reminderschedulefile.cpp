#include "platform/linux/reminderschedulefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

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

ReminderSchedule readScheduleFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > ReminderFiles::maxScheduleSize)
        return {};
    return decodeSchedule(file.read(ReminderFiles::maxScheduleSize)).value_or(ReminderSchedule{});
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
