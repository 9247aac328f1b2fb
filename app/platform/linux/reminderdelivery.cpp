/*
 * Sorts the pending notifications by instant and splits them into those to show, those too late
 * and the next one to wait for.
 */
#include "platform/linux/reminderdelivery.h"

#include <algorithm>

DeliveryStep deliveryStep(const QList<ScheduledNotification> &pending, const QDateTime &now,
                          const QDateTime &handledUpTo)
{
    QList<ScheduledNotification> sorted = pending;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ScheduledNotification &a, const ScheduledNotification &b) { return a.instant < b.instant; });
    DeliveryStep step;
    step.handledUpTo = handledUpTo;
    for (const ScheduledNotification &n : sorted) {
        if (n.instant > now) {
            step.next = n.instant;
            break;
        }
        // Compared with the argument, not step.handledUpTo, which moves during the loop: two
        // notifications due at the same instant are both shown.
        if (handledUpTo.isValid() && n.instant <= handledUpTo)
            continue;
        if (n.instant.msecsTo(now) > reminderLateLimitMs)
            ++step.dropped;
        else
            step.show.append(n);
        // Dropped ones advance the record too, so they are counted once.
        if (!step.handledUpTo.isValid() || n.instant > step.handledUpTo)
            step.handledUpTo = n.instant;
    }
    return step;
}
