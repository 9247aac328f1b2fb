#pragma once

#include "home/dayperiod.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The current period for the home screen's "Now" badge. It reads the local clock when
// created and on refresh(), and again at every change of the hour while it lives, so
// an open window moves the badge on time.
class DayPeriodClock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // "morning", "evening", "sleep", or empty around midday.
    Q_PROPERTY(QString period READ period NOTIFY periodChanged)

public:
    using Clock = std::function<QDateTime()>;

    explicit DayPeriodClock(QObject *parent = nullptr);

    // Replaces the local clock (tests) and reads it at once.
    void setClock(Clock clock);
    QString period() const { return m_period; }
    // Milliseconds from `now` to the start of the next hour (at least 1).
    static int msecsToNextHour(const QDateTime &now);

public slots:
    void refresh();

signals:
    void periodChanged();

private:
    Clock m_clock;
    QString m_period;
    QTimer m_hourTimer;
};
