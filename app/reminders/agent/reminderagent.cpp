#include "reminderagent.h"

#include "platform/boundedfile.h"
#include "platform/linux/periodicdelivery.h"
#include "platform/linux/reminderdelivery.h"
#include "platform/logging.h"
#include "platform/pagelaunch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

#include <algorithm>
#include <sys/timerfd.h>
#include <unistd.h>

ReminderAgent::ReminderAgent(QString scheduleFile, QString deliveredFile, std::unique_ptr<QLockFile> lock,
                             Show show, QObject *parent)
    : QObject(parent)
    , m_scheduleFile(std::move(scheduleFile))
    , m_deliveredFile(std::move(deliveredFile))
    , m_periodicFile(ReminderFiles::periodicRecordFile(QFileInfo(m_deliveredFile).absolutePath()))
    , m_lock(std::move(lock))
    , m_show(std::move(show))
{
    m_timerFd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timerFd >= 0) {
        m_timerNotifier = std::make_unique<QSocketNotifier>(m_timerFd, QSocketNotifier::Read);
        connect(m_timerNotifier.get(), &QSocketNotifier::activated, this, [this] {
            quint64 expirations = 0;
            // ECANCELED here means the clock was set: either way, look again.
            [[maybe_unused]] const ssize_t n = ::read(m_timerFd, &expirations, sizeof expirations);
            review();
        });
    }
    m_settle.setSingleShot(true);
    m_settle.setInterval(100);
    connect(&m_settle, &QTimer::timeout, this, &ReminderAgent::review);
    // The folder sees an atomic write (a rename), the file an edit in place.
    m_watcher.addPath(QFileInfo(m_scheduleFile).absolutePath());
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
}

ReminderAgent::~ReminderAgent()
{
    m_timerNotifier.reset();
    if (m_timerFd >= 0)
        ::close(m_timerFd);
}

void ReminderAgent::start()
{
    review();
}

void ReminderAgent::setOpen(Open open)
{
    m_open = std::move(open);
}

void ReminderAgent::setRetryInterval(int ms)
{
    m_retryMs = ms;
}

void ReminderAgent::setAfterUnlockHook(std::function<void()> hook)
{
    m_afterUnlock = std::move(hook);
}

void ReminderAgent::review()
{
    // A rename drops the watch on the file it replaced.
    if (!m_watcher.files().contains(m_scheduleFile) && QFileInfo::exists(m_scheduleFile))
        m_watcher.addPath(m_scheduleFile);
    QString damage;
    const ReminderSchedule schedule = readScheduleFile(m_scheduleFile, &damage);
    if (!damage.isEmpty()) {
        qCWarning(lcReminders).noquote() << QStringLiteral("the schedule %1 cannot be used (%2); nothing to show")
                                                 .arg(m_scheduleFile, damage);
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QDateTime recorded = readHandledUpTo();
    const DeliveryStep step = deliveryStep(schedule.notifications, now, recorded);
    const auto record = [&](const QDateTime &upTo) {
        if (upTo.isValid() && upTo != recorded) {
            writeHandledUpTo(upTo);
            recorded = upTo;
        }
    };
    // What was dropped is handled at once; what is shown, only once the server took
    // it, each before the next is offered, so a crash repeats at most the one on show
    // and a refused one is offered again until it is too late.
    record(step.show.isEmpty() ? step.handledUpTo : step.show.constFirst().instant.addMSecs(-1));
    bool refused = false;
    for (qsizetype i = 0; i < step.show.size(); ++i) {
        const ScheduledNotification &n = step.show.at(i);
        const quint32 serverId = m_show(schedule.appName, {n.id, n.title, n.body, false, 0});
        if (!serverId) {
            refused = true;
            break;
        }
        if (n.chapter > 0)
            remember(serverId, chapterPageArguments(n.chapter));
        // Instants shared with the next one are recorded with it.
        if (i + 1 == step.show.size() || step.show.at(i + 1).instant > n.instant)
            record(n.instant);
    }
    std::optional<QDateTime> next = step.next;
    // A daily reminder refused just now holds the periodic one back with it.
    if (!refused)
        refused = !showPeriodic(schedule, now, next);
    if (refused) {
        const QDateTime retry = now.addMSecs(m_retryMs);
        if (!next || retry < *next)
            next = retry;
    }
    if (!next) {
        quitIfIdle(schedule);
        return;
    }
    arm(*next);
}

bool ReminderAgent::quitIfIdle(const ReminderSchedule &schedule)
{
    Q_UNUSED(schedule)
    // Let go of the lock before the last look: a program that writes a new schedule
    // after this look finds no agent and starts one; one that wrote before it is seen.
    m_lock->unlock();
    if (m_afterUnlock)
        m_afterUnlock();
    const DeliveryStep again = deliveryStep(readScheduleFile(m_scheduleFile).notifications,
                                            QDateTime::currentDateTimeUtc(), readHandledUpTo());
    const bool periodic = readScheduleFile(m_scheduleFile).periodic.on();
    if ((again.next || !again.show.isEmpty() || periodic) && m_lock->tryLock(0)) {
        review();
        return false;
    }
    emit finished();
    return true;
}

bool ReminderAgent::showPeriodic(const ReminderSchedule &schedule, const QDateTime &now,
                                 std::optional<QDateTime> &next)
{
    const PeriodicRule &rule = schedule.periodic;
    if (!rule.on())
        return true;
    QList<QDateTime> daily;
    for (const ScheduledNotification &n : schedule.notifications)
        daily.append(n.instant);
    PeriodicRecord record = readPeriodicRecord();
    const PeriodicStep step = periodicStep(rule, now, record.shownUpTo, daily, QTimeZone::systemTimeZone());
    if (step.next && (!next || *step.next < *next))
        next = step.next;
    if (!step.show)
        return true;
    QList<int> set;
    for (const PeriodicText &t : rule.texts)
        set.append(t.item);
    const RotationPick pick = pickInRotation(set, record.used);
    const PeriodicText &text = rule.texts.at(pick.index);
    const quint32 serverId = m_show(schedule.appName, {0, rule.title, text.body, true, record.onScreen});
    if (!serverId)
        return false; // offered again while it is still the moment due
    record = {*step.show, pick.used, serverId};
    writePeriodicRecord(record);
    remember(serverId, itemPageArguments(text.item));
    return true;
}

void ReminderAgent::remember(quint32 serverId, QStringList arguments)
{
    if (!m_pages.contains(serverId))
        m_pageOrder.append(serverId);
    m_pages.insert(serverId, std::move(arguments));
    while (m_pageOrder.size() > 64)
        m_pages.remove(m_pageOrder.takeFirst());
}

void ReminderAgent::activate(uint serverId, const QString &action)
{
    const auto page = m_pages.constFind(serverId);
    if (action != QLatin1String("default") || page == m_pages.cend() || !m_open)
        return;
    m_open(*page);
}

ReminderAgent::PeriodicRecord ReminderAgent::readPeriodicRecord() const
{
    // Beside the schedule, so read the same way.
    const BoundedFile file = BoundedFile::read(m_periodicFile, 16 * 1024);
    if (!file.ok())
        return {};
    const QJsonObject o = QJsonDocument::fromJson(file.bytes).object();
    PeriodicRecord record;
    record.shownUpTo = QDateTime::fromString(o.value(QStringLiteral("shownUpTo")).toString(), Qt::ISODateWithMs);
    const QJsonArray used = o.value(QStringLiteral("used")).toArray();
    for (const QJsonValue &id : used) {
        if (id.isDouble() && record.used.size() < ReminderFiles::maxPeriodicTexts)
            record.used.append(id.toInt());
    }
    record.onScreen = static_cast<quint32>(o.value(QStringLiteral("onScreen")).toDouble());
    return record;
}

void ReminderAgent::writePeriodicRecord(const PeriodicRecord &record) const
{
    QJsonArray used;
    for (int id : record.used)
        used.append(id);
    const QJsonObject o{{QStringLiteral("shownUpTo"), record.shownUpTo.toUTC().toString(Qt::ISODateWithMs)},
                        {QStringLiteral("used"), used},
                        {QStringLiteral("onScreen"), static_cast<double>(record.onScreen)}};
    QString failure;
    if (!writeFileAtomically(m_periodicFile, QJsonDocument(o).toJson(QJsonDocument::Compact), &failure))
        qCWarning(lcReminders).noquote() << QStringLiteral("cannot record the periodic reminder (%1)").arg(failure);
}

void ReminderAgent::arm(const QDateTime &instant)
{
    if (m_timerFd < 0) {
        // Without a wall-clock timer: a monotonic one, capped so a suspend is noticed.
        const qint64 ms = std::clamp<qint64>(QDateTime::currentDateTimeUtc().msecsTo(instant), 0, 60 * 1000);
        QTimer::singleShot(ms, this, &ReminderAgent::review);
        return;
    }
    const qint64 ms = std::max<qint64>(1, instant.toMSecsSinceEpoch());
    itimerspec spec{};
    spec.it_value.tv_sec = static_cast<time_t>(ms / 1000);
    spec.it_value.tv_nsec = static_cast<long>((ms % 1000) * 1000000);
    timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr);
}

QDateTime ReminderAgent::readHandledUpTo() const
{
    // Beside the schedule, so read the same way: a FIFO here would block as well.
    const BoundedFile file = BoundedFile::read(m_deliveredFile, 4096);
    if (!file.ok())
        return {};
    const QJsonObject o = QJsonDocument::fromJson(file.bytes).object();
    return QDateTime::fromString(o.value(QStringLiteral("handledUpTo")).toString(), Qt::ISODateWithMs);
}

void ReminderAgent::writeHandledUpTo(const QDateTime &instant) const
{
    const QJsonObject o{{QStringLiteral("handledUpTo"), instant.toUTC().toString(Qt::ISODateWithMs)}};
    writeFileAtomically(m_deliveredFile, QJsonDocument(o).toJson(QJsonDocument::Compact));
}

quint32 showOnSessionBus(const QString &appName, const ReminderAgent::Notice &notice)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    if (notice.periodic) {
        // Low urgency, and kept out of the server's history: one on screen at a time.
        hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(0)));
        hints.insert(QStringLiteral("transient"), true);
    }
    // The default action is the click on the notice itself; servers show no button for it.
    const QStringList actions{QStringLiteral("default"), notice.title};
    call << appName << notice.replaces << QString() << notice.title << notice.body << actions << hints << -1;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
    // One line per spell of refusals: the agent offers the notification again and again.
    static bool refusing = false;
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (!refusing) {
            qCWarning(lcReminders).noquote() << QStringLiteral("no notification shown (%1); trying again")
                                                     .arg(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage());
        }
        refusing = true;
        return 0;
    }
    refusing = false;
    const quint32 id = reply.arguments().isEmpty() ? 0 : reply.arguments().constFirst().toUInt();
    return id ? id : 1; // a server that answers without an id still took it
}
