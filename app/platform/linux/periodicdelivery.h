#pragma once

#include "platform/notificationservice.h"

#include <QDateTime>
#include <QList>
#include <QTimeZone>

#include <optional>

// When the periodic reminder speaks, and what it says. Pure: the agent feeds it the
// rule, the wall clock, the daily reminders and its own record. Windows, which has no
// agent, lays its scheduled toasts out with the same rule.
//
// The moments lie on a grid of the period laid from the start of the hours each day in
// local wall-clock time (08:00, 08:30, … for every 30 minutes from 08:00), so they do
// not drift with the agent's start, a suspend or a restart.

// A periodic moment this close to a daily reminder gives way to it.
inline constexpr qint64 periodicDailyGapMs = 5 * 60 * 1000;

// The first moment of `rule` strictly after `after`, inside the hours and not within
// periodicDailyGapMs of any of `daily`; empty when the rule is off (or nothing is found
// within the next days). Wall-clock times are read in `zone`.
std::optional<QDateTime> nextPeriodicMoment(const PeriodicRule &rule, const QDateTime &after,
                                            const QList<QDateTime> &daily, const QTimeZone &zone);

struct PeriodicStep {
    // The moment to show now: the latest one due, never one missed by more than the
    // period (after a suspend, one notification or none, never a burst).
    std::optional<QDateTime> show;
    // When to look again; empty when the rule is off.
    std::optional<QDateTime> next;
    friend bool operator==(const PeriodicStep &, const PeriodicStep &) = default;
};

// `shownUpTo` is the last moment shown (invalid: none yet). One later than `now` means
// the clock was set back: the moments from `now` on count again, none at once.
PeriodicStep periodicStep(const PeriodicRule &rule, const QDateTime &now, const QDateTime &shownUpTo,
                          const QList<QDateTime> &daily, const QTimeZone &zone);

struct RotationPick {
    int index = -1;    // into the set; -1 for an empty set
    QList<int> used;   // the record to keep after this pick
    friend bool operator==(const RotationPick &, const RotationPick &) = default;
};

// The next item of `set` in turn: the first in the set's order not yet `used` (ids said
// since the set was last used up, in the order said). Once every item has been said a
// new round begins, never with the item said last. Ids no longer in the set are
// forgotten, so a changed set keeps turning.
RotationPick pickInRotation(const QList<int> &set, const QList<int> &used);
