/*
 * Builds the plain text of a remembrance and hands it to the clipboard or the share sheet. Both
 * actions start from an id, look the item up in the current book and stop when the text comes out
 * empty. Sharing falls back to the clipboard.
 */
#include "reading/dhikrsharing.h"

#include "platform/clipboardservice.h"
#include "platform/shareservices.h"
#include "reading/copyformats.h"

DhikrSharing::DhikrSharing(ClipboardService *clipboard, ShareSheet *shareSheet, QObject *parent)
    : QObject(parent)
    , m_clipboard(clipboard)
    , m_shareSheet(shareSheet)
{
}

DhikrSharing::~DhikrSharing() = default;

void DhikrSharing::setBook(BookHandle *book)
{
    if (book == m_book)
        return;
    m_book = book;
    emit bookChanged();
}

void DhikrSharing::setEnglish(bool english)
{
    if (english == m_english)
        return;
    m_english = english;
    emit englishChanged();
}

const DhikrItem *DhikrSharing::item(qint64 id) const
{
    return m_book && m_book->content() ? itemById(*m_book->content(), id) : nullptr;
}

QString DhikrSharing::arabicOnly(qint64 itemId) const
{
    const DhikrItem *i = item(itemId);
    return i ? arabicOnlyText(*i) : QString();
}

QString DhikrSharing::fullText(qint64 itemId) const
{
    const DhikrItem *i = item(itemId);
    // A found item proves that book and content are present, so the content can be dereferenced
    // here.
    return i ? copyText(*i, uiLanguage(m_english), *m_book->content()) : QString();
}

bool DhikrSharing::copy(qint64 itemId, bool withReference)
{
    const QString text = withReference ? fullText(itemId) : arabicOnly(itemId);
    // Stopping here keeps an unknown id from replacing what the clipboard holds with nothing.
    if (text.isEmpty())
        return false;
    return m_clipboard && m_clipboard->setText(text);
}

DhikrSharing::ShareOutcome DhikrSharing::share(qint64 itemId, const QRectF &origin)
{
    Q_UNUSED(origin) // only a Windows share popup is placed by it
    const QString text = fullText(itemId);
    if (text.isEmpty())
        return NotShared;
    // The clipboard is touched only after the sheet is missing or has refused. Copied is reported
    // only if setText() succeeded.
    if (m_shareSheet && m_shareSheet->share(text))
        return Shared;
    return m_clipboard && m_clipboard->setText(text) ? Copied : NotShared;
}
