/*
 * Turns a progress store's counter into texts, chips and numbers for a page and sends taps,
 * choices and resets back to it. The counter values are read from the store on each call, so the
 * store's signal is simply passed on as changed(). Besides the language, the model itself holds
 * one cleared count with its target and phrase; clearing() saves it, and undo(), a counted tap or
 * dismissUndo() drops it.
 */
#include "tasbeehmodel.h"

#include "core/progressstore.h"
#include "core/numerals.h"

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
    // Without this the previous store would go on triggering changed() here.
    disconnect(m_progressConnection);
    m_progress = progress;
    if (progress)
        m_progressConnection = connect(progress, &ProgressStore::tasbeehChanged, this, &TasbeehModel::changed);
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
    // A stored target that is not among the choices leaves every chip unselected.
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
    // Worked out before the store counts, because afterwards count() would already include this
    // tap.
    const TasbeehTap result = tasbeehAfterTap(count(), shownTarget);
    dismissUndo(); // counting again keeps the new round
    m_progress->tasbeehTap();
    emit tapped(result.roundDone,
                result.roundDone ? tasbeehFlashText(shownTarget, language()) : QString());
    return result.roundDone;
}

void TasbeehModel::choosePhrase(int index)
{
    clearing({.phrase = index});
}

void TasbeehModel::chooseTarget(int target)
{
    clearing({.target = target});
}

void TasbeehModel::reset()
{
    clearing({.reset = true});
}

void TasbeehModel::clearing(const ProgressStore::TasbeehUpdate &change)
{
    if (!m_progress)
        return;
    // Read before the update, which restarts the count: at 20 of 33, choosing 100 keeps 20, 33 and
    // the phrase for undo().
    const Cleared before{count(), target(), phraseIndex()};
    m_progress->updateTasbeeh(change);
    // Clearing nothing (a fresh round, or a second click) leaves nothing to undo.
    if (before.count > 0) {
        m_undo = before;
        emit undoChanged();
        emit cleared();
    } else {
        // An older offer goes too, since taking it would overwrite the target or phrase just
        // chosen.
        dismissUndo();
    }
}

QString TasbeehModel::clearedText() const
{
    return m_undo ? tasbeehClearedText(m_undo->count, language()) : QString();
}

void TasbeehModel::undo()
{
    if (!m_undo || !m_progress)
        return;
    // Copied and dropped before the store changes, so slots run by that change already see
    // canUndo() as false, and a second undo() does nothing.
    const Cleared back = *m_undo;
    m_undo.reset();
    m_progress->updateTasbeeh({.target = back.target, .phrase = back.phrase, .count = back.count});
    emit undoChanged();
}

void TasbeehModel::dismissUndo()
{
    if (!m_undo)
        return;
    m_undo.reset();
    emit undoChanged();
}
