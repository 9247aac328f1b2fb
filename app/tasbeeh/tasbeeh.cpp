/*
 * Turns a count and a target into the dial's state and the counter's texts, without keeping any
 * state of its own. tasbeehAfterTap() raises the count and passes it to tasbeehRound(), whose
 * result the status text and accessible label then read. Callers must give those two the same
 * target the round was computed with, because the round does not store it.
 */
#include "tasbeeh.h"

#include "core/numerals.h"
#include "core/uitext.h"

#include <algorithm>
#include <limits>

namespace {

constexpr UiTexts text {"Tasbeeh"};

} // namespace

// Book text: shown in Arabic in both languages.
const QStringList &tasbeehPhrases()
{
    static const QStringList phrases{
        QStringLiteral("سُبْحَانَ اللَّهِ"),
        QStringLiteral("الْحَمْدُ لِلَّهِ"),
        QStringLiteral("اللَّهُ أَكْبَرُ"),
        QStringLiteral("لاَ إِلَهَ إِلاَّ اللَّهُ"),
        QStringLiteral("سُبْحَانَ اللَّهِ وَبِحَمْدِهِ"),
        QStringLiteral("سُبْحَانَ اللَّهِ الْعَظِيمِ"),
        QStringLiteral("أَسْتَغْفِرُ اللَّهَ"),
        QStringLiteral("لاَ حَوْلَ وَلاَ قُوَّةَ إِلاَّ بِاللَّهِ"),
        QStringLiteral("اللَّهُمَّ صَلِّ وَسَلِّمْ عَلَى نَبِيِّنَا مُحَمَّدٍ"),
    };
    return phrases;
}

QString tasbeehPhraseAt(qint64 index)
{
    const QStringList &phrases = tasbeehPhrases();
    // Clamped in 64 bits before indexing, so a huge stored index cannot wrap into the list.
    return phrases.at(std::clamp<qint64>(index, 0, phrases.size() - 1));
}

const QList<qint64> &tasbeehTargetChoices()
{
    static const QList<qint64> choices{33, 100, 1000, 0};
    return choices;
}

TasbeehRound tasbeehRound(qint64 count, qint64 target)
{
    TasbeehRound r;
    // Decided before the division, which a target of 0 would break.
    r.noLimit = target < 1;
    if (r.noLimit) {
        r.rest = count;
        r.shown = count;
        return r;
    }
    r.rounds = count / target;
    r.rest = count % target;
    // The remainder takes the sign of the count: -5 against 33 gives -5, which becomes 28.
    if (r.rest < 0) // a damaged negative count still lands inside the round
        r.rest += target;
    // Count 66 against 33 has rest 0 and shows a full 33, while count 0 also has rest 0 but must
    // show an empty dial.
    r.complete = count >= 1 && r.rest == 0;
    r.shown = r.complete ? target : r.rest;
    r.progress = r.complete ? 1.0 : double(r.rest) / double(target);
    return r;
}

TasbeehTap tasbeehAfterTap(qint64 count, qint64 target)
{
    TasbeehTap tap;
    // Stays at the largest value, since signed overflow is undefined.
    tap.count = count < std::numeric_limits<qint64>::max() ? count + 1 : count;
    tap.round = tasbeehRound(tap.count, target);
    // A round is done when the tap lands on a positive multiple of the target, which
    // is exactly when the new count shows a completed round.
    tap.roundDone = tap.round.complete;
    return tap;
}

QString tasbeehStatusText(const TasbeehRound &round, qint64 target, UiLanguage language)
{
    if (round.noLimit)
        return text(language, QT_TRANSLATE_NOOP("Tasbeeh", "No limit"));
    // Tested before the running-round texts: at 33 of 33 one round is finished and the next has
    // not begun.
    if (round.complete) {
        return text(language, QT_TRANSLATE_NOOP("Tasbeeh", "Round %1 complete"))
                .arg(uiDigits(round.rounds, language));
    }
    if (round.rounds < 1)
        return text(language, QT_TRANSLATE_NOOP("Tasbeeh", "of %1")).arg(uiDigits(target, language));
    // Finished rounds plus the one under way: count 40 against 33 has one finished and reads round
    // 2.
    return text(language, QT_TRANSLATE_NOOP("Tasbeeh", "of %1 • round %2"))
            .arg(uiDigits(target, language), uiDigits(round.rounds + 1, language));
}

QString tasbeehAccessibleLabel(const TasbeehRound &round, qint64 target, UiLanguage language)
{
    const qint64 of = round.noLimit ? 0 : target;
    return text(language, QT_TRANSLATE_NOOP("Tasbeeh", "Tasbeeh: %1 of %2. Tap anywhere to count"))
            .arg(uiDigits(round.shown, language), uiDigits(of, language));
}

QString tasbeehFlashText(qint64 target, UiLanguage language)
{
    return text(language, QT_TRANSLATE_NOOP("Tasbeeh", "%1 done ✓")).arg(uiDigits(target, language));
}

QString tasbeehTotalText(qint64 total, UiLanguage language)
{
    if (total <= 0)
        return {};
    return text(language, QT_TRANSLATE_NOOP("Tasbeeh", "Total %1")).arg(uiDigits(total, language));
}

QString tasbeehClearedText(qint64 count, UiLanguage language)
{
    return text(language, QT_TRANSLATE_NOOP("Tasbeeh", "Count of %1 cleared")).arg(uiDigits(count, language));
}

QString tasbeehTargetLabel(qint64 target, UiLanguage language)
{
    if (target == 0)
        return text(language, QT_TRANSLATE_NOOP("Tasbeeh", "No limit"));
    return uiDigits(target, language);
}
