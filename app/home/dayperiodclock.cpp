/*
 * Keeps a period key in step with the clock. Each refresh reads the clock, arms a single-shot
 * timer for the next hour and signals only when the key differs; the timer calls refresh again, so
 * the chain sustains itself.
 */
#include "home/dayperiodclock.h"

DayPeriodClock::DayPeriodClock(QObject *parent)
    : QObject(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    m_hourTimer.setSingleShot(true);
    m_hourTimer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_hourTimer, &QTimer::timeout, this, &DayPeriodClock::refresh);
    refresh();
}

void DayPeriodClock::setClock(Clock clock)
{
    m_clock = std::move(clock);
    refresh();
}

int DayPeriodClock::msecsToNextHour(const QDateTime &now)
{
    const QTime t = now.time();
    // At 13:59:59.500 this is 3,599,500, which leaves 500 ms.
    const int intoHour = (t.minute() * 60 + t.second()) * 1000 + t.msec();
    return std::max(1, 3600 * 1000 - intoHour);
}

void DayPeriodClock::refresh()
{
    const QDateTime now = m_clock();
    const QString period = dayPeriodKey(dayPeriodAt(now.time().hour()));
    // A second late rather than early: a coarse timer may fire just before the hour.
    m_hourTimer.start(msecsToNextHour(now) + 1000);
    // The timer is armed before this return, so an unchanged period still gets its next check.
    if (period == m_period)
        return;
    m_period = period;
    emit periodChanged();
}
