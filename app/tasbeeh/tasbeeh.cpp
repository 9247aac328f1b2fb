#include "tasbeeh.h"

#include "core/numerals.h"

#include <algorithm>
#include <limits>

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
    r.noLimit = target < 1;
    if (r.noLimit) {
        r.rest = count;
        r.shown = count;
        return r;
    }
    r.rounds = count / target;
    r.rest = count % target;
    if (r.rest < 0) // a damaged negative count still lands inside the round
        r.rest += target;
    r.complete = count >= 1 && r.rest == 0;
    r.shown = r.complete ? target : r.rest;
    r.progress = r.complete ? 1.0 : double(r.rest) / double(target);
    return r;
}

TasbeehTap tasbeehAfterTap(qint64 count, qint64 target)
{
    TasbeehTap tap;
    tap.count = count < std::numeric_limits<qint64>::max() ? count + 1 : count;
    tap.round = tasbeehRound(tap.count, target);
    // A round is done when the tap lands on a positive multiple of the target, which
    // is exactly when the new count shows a completed round.
    tap.roundDone = tap.round.complete;
    return tap;
}

QString tasbeehStatusText(const TasbeehRound &round, qint64 target, UiLanguage language)
{
    const bool en = language == UiLanguage::En;
    if (round.noLimit)
        return en ? QStringLiteral("No limit") : QStringLiteral("بلا حدّ");
    if (round.complete) {
        return en ? QStringLiteral("Round %1 complete").arg(round.rounds)
                  : QStringLiteral("اكتملت الدورة ") + uiDigits(round.rounds, language);
    }
    QString text = (en ? QStringLiteral("of ") : QStringLiteral("من ")) + uiDigits(target, language);
    if (round.rounds >= 1) {
        text += (en ? QStringLiteral(" • round ") : QStringLiteral(" • الدورة "))
            + uiDigits(round.rounds + 1, language);
    }
    return text;
}

QString tasbeehAccessibleLabel(const TasbeehRound &round, qint64 target, UiLanguage language)
{
    const qint64 of = round.noLimit ? 0 : target;
    if (language == UiLanguage::En) {
        return QStringLiteral("Tasbeeh: %1 of %2. Tap anywhere to count").arg(round.shown).arg(of);
    }
    return QStringLiteral("المسبحة: ") + uiDigits(round.shown, language) + QStringLiteral(" من ")
        + uiDigits(of, language) + QStringLiteral(". اضغط في أي مكان للعدّ");
}

QString tasbeehFlashText(qint64 target, UiLanguage language)
{
    if (language == UiLanguage::En)
        return QString::number(target) + QStringLiteral(" done ✓");
    return QStringLiteral("اكتملت ") + uiDigits(target, language) + QStringLiteral(" ✓");
}

QString tasbeehTotalText(qint64 total, UiLanguage language)
{
    if (total <= 0)
        return {};
    return (language == UiLanguage::En ? QStringLiteral("Total ") : QStringLiteral("المجموع "))
        + uiDigits(total, language);
}

QString tasbeehClearedText(qint64 count, UiLanguage language)
{
    if (language == UiLanguage::En)
        return QStringLiteral("Count of ") + QString::number(count) + QStringLiteral(" cleared");
    return QStringLiteral("مُسح العدّ (") + uiDigits(count, language) + u')';
}

QString tasbeehTargetLabel(qint64 target, UiLanguage language)
{
    if (target == 0)
        return language == UiLanguage::En ? QStringLiteral("No limit") : QStringLiteral("بلا حدّ");
    return uiDigits(target, language);
}
