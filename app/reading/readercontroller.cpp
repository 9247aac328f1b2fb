/*
 * Tracks which item of a list is shown and turns taps into stored counts, signals and page
 * requests. Count, target and favourite are looked up in the store and the book on each call, so
 * stateChanged only tells views to read them again. A page turn is a round trip: pageRequested()
 * asks the view, and the current page moves only through setCurrent(). One single-shot timer
 * carries the delayed turn.
 */
#include "reading/readercontroller.h"

#include "reading/counterstep.h"
#include "reading/readerstate.h"

#include <QTimer>

#include <algorithm>
#include <limits>

ReaderController::ReaderController(QObject *parent)
    : QObject(parent)
{
    // Signal-to-signal links: the derived properties notify through stateChanged, so a new input
    // or page refreshes them without each setter having to emit it.
    connect(this, &ReaderController::inputsChanged, this, &ReaderController::stateChanged);
    connect(this, &ReaderController::currentChanged, this, &ReaderController::stateChanged);
    m_advance.setSingleShot(true);
    m_advance.setInterval(autoAdvanceDelayMs);
    connect(&m_advance, &QTimer::timeout, this, &ReaderController::advanceFromCurrent);
}

void ReaderController::setProgress(ProgressStore *progress)
{
    if (m_progress == progress)
        return;
    // The null signal and slot drop all the connections made below in one call, the lambda
    // included, because this object is its context.
    if (m_progress)
        disconnect(m_progress, nullptr, this, nullptr);
    m_progress = progress;
    if (m_progress) {
        connect(m_progress, &ProgressStore::countChanged, this, [this](qint64 id) {
            if (id == currentId())
                emit stateChanged();
        });
        connect(m_progress, &ProgressStore::allCountsChanged, this, &ReaderController::stateChanged);
        connect(m_progress, &ProgressStore::favouritesChanged, this, &ReaderController::stateChanged);
    }
    emit inputsChanged();
}

void ReaderController::setSettings(SettingsStore *settings)
{
    if (m_settings == settings)
        return;
    m_settings = settings;
    emit inputsChanged();
}

void ReaderController::setBook(BookHandle *book)
{
    if (m_book == book)
        return;
    m_book = book;
    emit inputsChanged();
}

QVariantList ReaderController::itemIds() const
{
    QVariantList list;
    list.reserve(m_ids.size());
    for (qint64 id : m_ids)
        list.append(id);
    return list;
}

void ReaderController::setItemIds(const QVariantList &ids)
{
    QList<qint64> parsed;
    parsed.reserve(ids.size());
    for (const QVariant &v : ids) {
        bool ok = false;
        const qint64 id = v.toLongLong(&ok);
        // Entries that do not convert to a number are left out, and later ones move up a page: 5,
        // "x", 9 puts 5 on page 0 and 9 on page 1.
        if (ok)
            parsed.append(id);
    }
    if (parsed == m_ids)
        return;
    m_ids = parsed;
    emit inputsChanged();
    // With current at 7, a new list of 3 ids moves it to 2. An empty list leaves it as it is, so a
    // start index survives until the ids arrive.
    if (m_current >= m_ids.size() && !m_ids.isEmpty())
        setCurrent(int(m_ids.size()) - 1);
}

void ReaderController::setEveningMode(bool evening)
{
    if (m_eveningMode == evening)
        return;
    m_eveningMode = evening;
    emit inputsChanged();
}

void ReaderController::setEnglish(bool english)
{
    if (m_english == english)
        return;
    m_english = english;
    emit inputsChanged();
}

void ReaderController::setCurrent(int index)
{
    // Before the list arrives any start index is kept; setItemIds clamps it.
    if (index == m_current || index < 0 || (!m_ids.isEmpty() && index >= pageCount()))
        return;
    m_current = index;
    m_advance.stop();
    emit currentChanged();
}

qint64 ReaderController::currentId() const
{
    // 0 stands for no item; countTap(), resetCount() and toggleFavourite() do nothing when they
    // get it.
    return ReaderPages::isValid(m_current, pageCount()) ? m_ids.at(m_current) : 0;
}

const DhikrItem *ReaderController::currentItem() const
{
    if (!m_book || !m_book->content())
        return nullptr;
    return itemById(*m_book->content(), currentId());
}

int ReaderController::count() const
{
    const qint64 id = currentId();
    return m_progress && id ? m_progress->countOf(id) : 0;
}

int ReaderController::target() const
{
    const DhikrItem *item = currentItem();
    // Clamped in 64 bits before the cast, so a repeat too large for int becomes the largest int
    // and a negative one becomes 0. Without an item the target is 1, so a count of 0 does not read
    // as done.
    return item ? int(std::clamp<qint64>(item->repeat, 0, std::numeric_limits<int>::max())) : 1;
}

bool ReaderController::favourite() const
{
    return m_progress && m_progress->isFavourite(currentId());
}

double ReaderController::progressValue() const
{
    return ReaderPages::progress(m_current, pageCount());
}

QString ReaderController::pillText() const
{
    return ReaderPages::pill(m_current, pageCount(), uiLanguage(m_english));
}

bool ReaderController::autoAdvance() const
{
    // Without a settings store the default in the Settings struct applies.
    return m_settings ? m_settings->autoAdvance() : Settings{}.autoAdvance;
}

void ReaderController::countTap()
{
    const qint64 id = currentId();
    if (!m_progress || !id)
        return;
    const int t = target();
    // The step is worked out from the count before this tap, and it decides separately whether to
    // count, whether the item is completed and when to turn the page.
    const CountStep step = countStep(m_progress->countOf(id), t, autoAdvance(), lastPage());
    if (step.counted) {
        // The store gets the new count before counted() goes out, so handlers run after it.
        m_progress->setCount(id, step.count);
        emit counted(step.completed);
    }
    if (step.completed)
        emit completed(completionMessage(t, uiLanguage(m_english)));
    switch (step.advance) {
    case CountStep::Advance::None:
        break;
    case CountStep::Advance::Now:
        // A turn may still be waiting from the completing tap; left running, it could ask for a
        // second one.
        m_advance.stop();
        advanceFromCurrent();
        break;
    case CountStep::Advance::AfterDelay:
        // Dies with the reader, and with any page change before it fires.
        m_advance.start();
        break;
    }
}

void ReaderController::cancelPendingAdvance()
{
    m_advance.stop();
}

void ReaderController::advanceFromCurrent()
{
    // On the last page this is -1, and no turn is requested.
    const int next = ReaderPages::after(m_current, pageCount());
    if (next >= 0)
        emit pageRequested(next);
}

void ReaderController::resetCount()
{
    const qint64 id = currentId();
    if (m_progress && id)
        m_progress->setCount(id, 0);
}

void ReaderController::toggleFavourite()
{
    const qint64 id = currentId();
    if (m_progress && id)
        m_progress->toggleFavourite(id);
}

void ReaderController::recordPosition()
{
    // The position is a place in the item's own chapter, whichever list the reader
    // was opened with (a favourite or a search hit included).
    const DhikrItem *item = currentItem();
    // A chapter number must be above 0, but a place of 0 is valid. Anything else leaves the last
    // stored position untouched.
    if (!m_progress || !item || item->chapterNum <= 0 || item->indexInChapter < 0)
        return;
    m_progress->setLastPosition(item->chapterNum, item->indexInChapter, m_eveningMode);
}

int ReaderController::pageForKey(int key, int from, bool rightToLeft) const
{
    return ReaderPages::pageForKey(key, from, pageCount(), rightToLeft);
}

int ReaderController::wheelStep(double dx, double dy, bool rightToLeft) const
{
    return ReaderPages::wheelStep(dx, dy, rightToLeft);
}
