#include "reading/dhikrsharing.h"

#include "platform/shareservices.h"
#include "reading/clipboardservice.h"
#include "reading/copyformats.h"

DhikrSharing::DhikrSharing(QObject *parent)
    : QObject(parent)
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

void DhikrSharing::setClipboard(std::unique_ptr<ClipboardService> clipboard)
{
    m_clipboard = std::move(clipboard);
}

void DhikrSharing::setShareSheet(std::unique_ptr<ShareSheet> sheet)
{
    m_shareSheet = std::move(sheet);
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
    return i ? copyText(*i, m_english ? UiLanguage::En : UiLanguage::Ar, *m_book->content()) : QString();
}

bool DhikrSharing::copy(qint64 itemId, bool withReference)
{
    const QString text = withReference ? fullText(itemId) : arabicOnly(itemId);
    if (text.isEmpty())
        return false;
    if (!m_clipboard)
        m_clipboard = std::make_unique<SystemClipboard>();
    return m_clipboard->setText(text);
}

DhikrSharing::ShareOutcome DhikrSharing::share(qint64 itemId, const QRectF &origin)
{
    Q_UNUSED(origin) // only a Windows share popup is placed by it
    const QString text = fullText(itemId);
    if (text.isEmpty())
        return NotShared;
    if (!m_shareSheet)
        m_shareSheet = std::make_unique<MailShareSheet>(std::make_unique<DesktopUrlLauncher>());
    if (m_shareSheet->share(text))
        return Shared;
    if (!m_clipboard)
        m_clipboard = std::make_unique<SystemClipboard>();
    return m_clipboard->setText(text) ? Copied : NotShared;
}
