#pragma once

#include "platform/linux/reminderschedulefile.h"

#include <QDateTime>
#include <QList>

#include <optional>

// What the reminder agent does with the schedule at a given moment. Pure: the agent
// feeds it the file, the wall clock and its record of what it has already handled.

// A notification this much past its instant (the machine was asleep or off) is
// dropped instead of being shown late.
inline constexpr qint64 reminderLateLimitMs = 15 * 60 * 1000;

struct DeliveryStep {
    QList<ScheduledNotification> show; // due now, in instant order
    int dropped = 0;                   // due long ago
    // The latest instant handled so far: nothing at or before it is handled again.
    QDateTime handledUpTo;
    // When to look again; empty when nothing is left to wait for.
    std::optional<QDateTime> next;
};

// `handledUpTo` may be invalid (nothing handled yet).
DeliveryStep deliveryStep(const QList<ScheduledNotification> &pending, const QDateTime &now,
                          const QDateTime &handledUpTo);
