#pragma once

#include "core/uilanguage.h"

#include <QList>
#include <QString>
#include <QStringList>

// The tasbeeh counter's arithmetic and texts. The count, target, phrase and total
// live in ProgressStore; everything here is derived from them.

// The nine glorification phrases, in choice order.
const QStringList &tasbeehPhrases();

// The phrase shown for a stored index; an index outside the list shows the nearest end.
QString tasbeehPhraseAt(qint64 index);

// The target chips in order; 0 stands for no limit.
const QList<qint64> &tasbeehTargetChoices();

// Where a count stands against a target. A target below 1 means no limit.
struct TasbeehRound
{
    bool noLimit = false;
    qint64 rounds = 0;     // completed rounds
    qint64 rest = 0;       // count within the current round, 0 … target − 1
    bool complete = false; // the count is a positive multiple of the target
    qint64 shown = 0;      // the dial's number: the target at a completed round, else rest
    double progress = 0;   // the dial's arc, 0 … 1

    friend bool operator==(const TasbeehRound &, const TasbeehRound &) = default;
};

TasbeehRound tasbeehRound(qint64 count, qint64 target);

// One tap: the count after it and whether it completed a round.
struct TasbeehTap
{
    qint64 count = 0;
    TasbeehRound round;
    bool roundDone = false;
};

TasbeehTap tasbeehAfterTap(qint64 count, qint64 target);

// The line under the dial: "of 33 • round 2", "Round 1 complete", "No limit".
QString tasbeehStatusText(const TasbeehRound &round, qint64 target, UiLanguage language);

// The counting area's accessible label; with no limit the target reads 0.
QString tasbeehAccessibleLabel(const TasbeehRound &round, qint64 target, UiLanguage language);

// The completion flash for a finished round of the target.
QString tasbeehFlashText(qint64 target, UiLanguage language);

// The header's running total, or an empty text when nothing was ever counted.
QString tasbeehTotalText(qint64 total, UiLanguage language);

// The snack bar after a chip or Reset cleared a count: "Count of 12 cleared" /
// "مُسح العدّ (١٢)".
QString tasbeehClearedText(qint64 count, UiLanguage language);

// A target chip's label: "No limit" for 0, else the number.
QString tasbeehTargetLabel(qint64 target, UiLanguage language);
