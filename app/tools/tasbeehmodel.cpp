/*
 * Presents a progress store's tap counter to a page: getters read the store anew each time and
 * pass the numbers through the shared tasbeeh functions for texts in the chosen language. Taps,
 * choices and resets go straight to the store, whose changed signal is relayed so that bindings
 * read again. With no store the actions do nothing, and tap() returns false without emitting
 * tapped().
 */
#include "tasbeehmodel.h"

#include "core/progressstore.h"
#include "reading/numerals.h"

#include <QVariantMap>

TasbeehModel::TasbeehModel(QObject *parent)
    : QObject(parent)
{
}

ProgressStore *TasbeehModel::progress() const
{
    return m_progress;
}

void TasbeehModel::setProgress(ProgressStore *progress)
{
    if (progress == m_progress)
        return;
    // Drops the old store's relay first; with a null store no new one is made, and the two signals
    // below still refresh the page.
    disconnect(m_progressConnection);
    m_progress = progress;
    if (progress)
        m_progressConnection = connect(progress, &ProgressStore::changed, this, &TasbeehModel::changed);
    emit progressChanged();
    emit changed();
}

void TasbeehModel::setEnglish(bool english)
{
    if (english == m_english)
        return;
    m_english = english;
    emit changed();
}

// Without a store the page shows a fresh counter.
qint64 TasbeehModel::phraseIndex() const
{
    return m_progress ? m_progress->tasbeehPhrase() : 0;
}

QString TasbeehModel::phrase() const
{
    return tasbeehPhraseAt(phraseIndex());
}

qint64 TasbeehModel::count() const
{
    return m_progress ? m_progress->tasbeehCount() : 0;
}

qint64 TasbeehModel::target() const
{
    // With no store the target is 33, so a chip of that value, if offered, shows as selected.
    return m_progress ? m_progress->tasbeehTarget() : 33;
}

qint64 TasbeehModel::total() const
{
    return m_progress ? m_progress->tasbeehTotal() : 0;
}

QString TasbeehModel::totalText() const
{
    return tasbeehTotalText(total(), language());
}

QString TasbeehModel::shownText() const
{
    return uiDigits(shown(), language());
}

QString TasbeehModel::statusText() const
{
    return tasbeehStatusText(round(), target(), language());
}

QString TasbeehModel::accessibleLabel() const
{
    return tasbeehAccessibleLabel(round(), target(), language());
}

QVariantList TasbeehModel::targetChips() const
{
    QVariantList chips;
    const qint64 current = target();
    for (const qint64 value : tasbeehTargetChoices()) {
        chips.append(QVariantMap{
            {QStringLiteral("value"), value},
            {QStringLiteral("label"), tasbeehTargetLabel(value, language())},
            {QStringLiteral("selected"), value == current},
        });
    }
    return chips;
}

bool TasbeehModel::tap()
{
    if (!m_progress)
        return false;
    // The round is judged against the target the page showed when it was tapped.
    const qint64 shownTarget = target();
    // tasbeehAfterTap takes the count as it was before the tap; calling it once the store has
    // counted would judge one tap too many.
    const TasbeehTap result = tasbeehAfterTap(count(), shownTarget);
    m_progress->tasbeehTap();
    emit tapped(result.roundDone,
                result.roundDone ? tasbeehFlashText(shownTarget, language()) : QString());
    return result.roundDone;
}

void TasbeehModel::choosePhrase(int index)
{
    if (m_progress)
        m_progress->setTasbeehPhrase(index);
}

void TasbeehModel::chooseTarget(int target)
{
    if (m_progress)
        m_progress->setTasbeehTarget(target);
}

void TasbeehModel::reset()
{
    if (m_progress)
        m_progress->tasbeehReset();
}
