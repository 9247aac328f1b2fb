#pragma once

#include "core/bookhandle.h"
#include "reading/dhikrcardblocks.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Everything a remembrance card decides, for the card's view: which blocks show, the
// chip texts, the reference texts and the book-wide source lines. The item's own
// fields come from DhikrView. `changed` fires whenever any value may differ.
//
//   DhikrCardModel {
//       book: AppRoot.book; itemId: 12; eveningMode: false
//       english: AppRoot.english; takhreej: AppRoot.settings.showReferences
//       cardSize: 24 * AppRoot.settings.textScale
//   }
class DhikrCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BookHandle *book READ book WRITE setBook NOTIFY changed)
    // Declared to QML as a plain number: Qt 6.4's QML tooling has no qint64, and the value is small.
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY changed)
    Q_PROPERTY(bool eveningMode READ eveningMode WRITE setEveningMode NOTIFY changed)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY changed)
    Q_PROPERTY(bool takhreej READ takhreej WRITE setTakhreej NOTIFY changed)
    Q_PROPERTY(qreal cardSize READ cardSize WRITE setCardSize NOTIFY changed)

    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(bool eveningAbove READ eveningAbove NOTIFY changed)
    Q_PROPERTY(bool pronunciation READ pronunciation NOTIFY changed)
    Q_PROPERTY(bool meaning READ meaning NOTIFY changed)
    Q_PROPERTY(bool noTranslation READ noTranslation NOTIFY changed)
    Q_PROPERTY(bool verseMeanings READ verseMeanings NOTIFY changed)
    Q_PROPERTY(bool eveningBelow READ eveningBelow NOTIFY changed)
    Q_PROPERTY(bool virtue READ virtue NOTIFY changed)
    Q_PROPERTY(bool referenceBox READ referenceBox NOTIFY changed)
    // The blocks in order, as CardBlock values: for tests and screen-reader summaries.
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY changed)

    Q_PROPERTY(int repeatChipIcon READ repeatChipIcon NOTIFY changed)
    Q_PROPERTY(QString repeatChipText READ repeatChipText NOTIFY changed)
    Q_PROPERTY(int bookChipIcon READ bookChipIcon NOTIFY changed)
    Q_PROPERTY(QString bookChipText READ bookChipText NOTIFY changed)

    Q_PROPERTY(QString translationSource READ translationSource NOTIFY changed)
    Q_PROPERTY(QString verseSourceLine READ verseSourceLine NOTIFY changed)
    // One map per older-print entry: ar, addition (empty when none), ref.
    Q_PROPERTY(QVariantList older READ older NOTIFY changed)
    Q_PROPERTY(QString olderNote READ olderNote NOTIFY changed)

    Q_PROPERTY(QString referenceLine READ referenceLine NOTIFY changed)
    Q_PROPERTY(QString reviewTitle READ reviewTitle NOTIFY changed)
    // One map per row: icon, text, direction ("page", "rtl" or "ltr").
    Q_PROPERTY(QVariantList reviewRows READ reviewRows NOTIFY changed)
    Q_PROPERTY(QString referenceBoxTitle READ referenceBoxTitle NOTIFY changed)
    Q_PROPERTY(bool englishReferences READ englishReferences NOTIFY changed)
    Q_PROPERTY(QString footnotesLine READ footnotesLine NOTIFY changed)
    Q_PROPERTY(QString alfazHeader READ alfazHeader NOTIFY changed)
    Q_PROPERTY(QString referenceBoxCaption READ referenceBoxCaption NOTIFY changed)
    Q_PROPERTY(qreal referenceBodySize READ referenceBodySize NOTIFY changed)
    Q_PROPERTY(qreal referenceEnglishSize READ referenceEnglishSize NOTIFY changed)

public:
    explicit DhikrCardModel(QObject *parent = nullptr);

    BookHandle *book() const { return m_book; }
    void setBook(BookHandle *book);
    qint64 itemId() const { return m_itemId; }
    void setItemId(qint64 id);
    bool eveningMode() const { return m_eveningMode; }
    void setEveningMode(bool on);
    bool english() const { return m_english; }
    void setEnglish(bool english);
    bool takhreej() const { return m_takhreej; }
    void setTakhreej(bool on);
    qreal cardSize() const { return m_cardSize; }
    void setCardSize(qreal size);

    bool valid() const { return item() != nullptr; }
    bool eveningAbove() const { return has(CardBlock::EveningAbove); }
    bool pronunciation() const { return has(CardBlock::Pronunciation); }
    bool meaning() const { return has(CardBlock::Meaning); }
    bool noTranslation() const { return has(CardBlock::NoTranslation); }
    bool verseMeanings() const { return has(CardBlock::VerseMeanings); }
    bool eveningBelow() const { return has(CardBlock::EveningBelow); }
    bool virtue() const { return has(CardBlock::Virtue); }
    bool referenceBox() const { return has(CardBlock::ReferenceBox); }
    QVariantList blocks() const;

    int repeatChipIcon() const;
    QString repeatChipText() const;
    int bookChipIcon() const;
    QString bookChipText() const;

    QString translationSource() const;
    QString verseSourceLine() const;
    QVariantList older() const;
    QString olderNote() const;

    QString referenceLine() const;
    QString reviewTitle() const;
    QVariantList reviewRows() const;
    QString referenceBoxTitle() const;
    bool englishReferences() const;
    QString footnotesLine() const;
    QString alfazHeader() const;
    QString referenceBoxCaption() const;
    qreal referenceBodySize() const;
    qreal referenceEnglishSize() const;

signals:
    void changed();

private:
    const DhikrItem *item() const;
    const BookContent *content() const;
    UiLanguage language() const { return uiLanguage(m_english); }
    bool has(CardBlock block) const { return m_blocks.contains(block); }
    void update();

    QPointer<BookHandle> m_book;
    qint64 m_itemId = 0;
    bool m_eveningMode = false;
    bool m_english = false;
    bool m_takhreej = true;
    qreal m_cardSize = 24;
    QList<CardBlock> m_blocks;
};
