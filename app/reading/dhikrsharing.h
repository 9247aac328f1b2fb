#pragma once

#include "core/bookhandle.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class ClipboardService;
class ShareSheet;

// Copying and sharing a remembrance as plain text, for the copy sheet and the
// reader's Share button. The text of a copy or share is built from the book at the
// moment of the call, in the interface language. The entry point makes the one
// instance from the platform's clipboard and share sheet; AppRoot keeps its book
// and language current.
//
//   AppRoot.sharing.copy(itemId, true)
//   AppRoot.sharing.share(itemId, page.mapToItem(null, 0, 0, page.width, page.height))
class DhikrSharing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the entry point; reached as AppRoot.sharing")
    Q_PROPERTY(BookHandle *book READ book WRITE setBook NOTIFY bookChanged)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY englishChanged)

public:
    // Neither service is owned; a null one makes its action fail quietly.
    DhikrSharing(ClipboardService *clipboard, ShareSheet *shareSheet, QObject *parent = nullptr);
    ~DhikrSharing() override;

    BookHandle *book() const { return m_book; }
    void setBook(BookHandle *book);
    bool english() const { return m_english; }
    void setEnglish(bool english);

    // Empty for an id the book does not hold.
    Q_INVOKABLE QString arabicOnly(qint64 itemId) const;
    Q_INVOKABLE QString fullText(qint64 itemId) const;

    // Puts the Arabic text alone, or the full text with helps and reference, on the
    // clipboard. False when there is no such item or the clipboard refused it.
    Q_INVOKABLE bool copy(qint64 itemId, bool withReference);
    enum ShareOutcome {
        NotShared = 0,
        Shared,
        Copied, // nothing could share it: the full text went to the clipboard instead
    };
    Q_ENUM(ShareOutcome)

    // Hands the full text to the share sheet. `origin` is where the request came from
    // in window coordinates (empty when unknown); a mail composer has no use for it.
    // When the share sheet cannot take it, the text is copied, so the tap is not lost.
    Q_INVOKABLE ShareOutcome share(qint64 itemId, const QRectF &origin = QRectF());

signals:
    void bookChanged();
    void englishChanged();

private:
    const DhikrItem *item(qint64 id) const;

    QPointer<BookHandle> m_book;
    bool m_english = false;
    ClipboardService *m_clipboard;
    ShareSheet *m_shareSheet;
};
