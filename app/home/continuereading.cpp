/*
 * Keeps the position to continue from in step with the book, the stored progress and the language.
 * Each setter ignores an unchanged value, otherwise announces the new input and calls refresh,
 * which recomputes the whole position and signals only a real difference.
 */
#include "home/continuereading.h"

ContinueReading::ContinueReading(QObject *parent)
    : QObject(parent)
{
}

void ContinueReading::setBook(BookHandle *book)
{
    if (book == m_book)
        return;
    m_book = book;
    emit inputsChanged();
    refresh();
}

void ContinueReading::setProgress(ProgressStore *progress)
{
    if (progress == m_progress)
        return;
    // Drops the link to the previous store, whose changes would otherwise still trigger a refresh.
    disconnect(m_progressConnection);
    m_progress = progress;
    if (progress)
        // The reader records positions silently; any notification is the moment to
        // pick the latest up (a cheap comparison, signalled only when it moved).
        m_progressConnection = connect(progress, &ProgressStore::changed, this, &ContinueReading::refresh);
    emit inputsChanged();
    refresh();
}

void ContinueReading::setEnglish(bool english)
{
    if (english == m_english)
        return;
    m_english = english;
    emit inputsChanged();
    refresh();
}

// Repacks the ids as a list of variants that QML can read; it is empty when there is no position.
QVariantList ContinueReading::itemIds() const
{
    QVariantList ids;
    if (m_position) {
        ids.reserve(m_position->itemIds.size());
        for (qint64 id : m_position->itemIds)
            ids.append(id);
    }
    return ids;
}

void ContinueReading::refresh()
{
    std::optional<ContinuePosition> next;
    // Until book, content and progress are all there, the result stays empty, which also clears an
    // earlier position.
    if (m_book && m_book->content() && m_progress) {
        next = continuePosition(*m_book->content(), m_progress->lastChapter(), m_progress->lastIndex(),
                                m_progress->lastEvening(), uiLanguage(m_english));
    }
    // Compares every field, so a new title after a language change counts as a change, and two
    // empty positions are equal.
    if (next == m_position)
        return;
    m_position = std::move(next);
    emit positionChanged();
}
