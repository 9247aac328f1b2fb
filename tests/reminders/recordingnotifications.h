#pragma once

#include "platform/notificationservice.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

// A notification service that records every call and keeps what would be pending.
// `failAt` makes the call with that index (0-based, setUp and batch calls excluded)
// report a failure, and every call after it too.
struct RecordingNotifications final : NotificationService {
    struct Pending {
        QString title;
        QString body;
        QDateTime instant;
        int chapter = 0;
        bool operator==(const Pending &) const = default;
    };

    QStringList calls;     // "setUp", "cancel 1000", "schedule 1001", "begin", "end"
    QMap<int, Pending> pending;
    NotificationIdentity identity;
    bool setUpResult = true;
    int failAt = -1;
    int serviceCalls = 0;

    bool setUp(const NotificationIdentity &id) override
    {
        calls << QStringLiteral("setUp");
        identity = id;
        return setUpResult;
    }
    bool schedule(int id, const QString &title, const QString &body, const QDateTime &instant, int chapter = 0) override
    {
        if (fails())
            return false;
        calls << QStringLiteral("schedule %1").arg(id);
        pending.insert(id, {title, body, instant, chapter});
        return true;
    }
    // The periodic rule is kept apart from `calls`, which list the daily reminders.
    bool setPeriodic(const PeriodicRule &rule) override
    {
        periodic = rule;
        ++periodicSets;
        return true;
    }
    PeriodicRule periodic;
    int periodicSets = 0;
    bool cancel(int id) override
    {
        if (fails())
            return false;
        calls << QStringLiteral("cancel %1").arg(id);
        pending.remove(id);
        return true;
    }
    void beginBatch() override { calls << QStringLiteral("begin"); }
    bool endBatch() override
    {
        calls << QStringLiteral("end");
        return true;
    }

    QStringList callsStartingWith(const QString &prefix) const { return calls.filter(QRegularExpression(u'^' + prefix)); }

private:
    bool fails()
    {
        const int index = serviceCalls++;
        return failAt >= 0 && index >= failAt;
    }
};
