/*
 * Feeds a card's view from one book item. The setters for book, item, evening mode, language and
 * references store their input and call update(), which rebuilds the cached block list and emits
 * `changed`; the block flags read that list. The text and chip getters look the item up again on
 * each read and word it in the current language. The properties share one signal, so a single
 * input change makes bound values refresh together.
 */
#include "reading/dhikrcardmodel.h"

#include "reading/references.h"

#include <QVariantMap>

DhikrCardModel::DhikrCardModel(QObject *parent)
    : QObject(parent)
{
}

void DhikrCardModel::setBook(BookHandle *book)
{
    if (book == m_book)
        return;
    m_book = book;
    update();
}

void DhikrCardModel::setItemId(qint64 id)
{
    if (id == m_itemId)
        return;
    m_itemId = id;
    update();
}

void DhikrCardModel::setEveningMode(bool on)
{
    if (on == m_eveningMode)
        return;
    m_eveningMode = on;
    update();
}

void DhikrCardModel::setEnglish(bool english)
{
    if (english == m_english)
        return;
    m_english = english;
    update();
}

void DhikrCardModel::setTakhreej(bool on)
{
    if (on == m_takhreej)
        return;
    m_takhreej = on;
    update();
}

void DhikrCardModel::setCardSize(qreal size)
{
    // The size affects no block, only the two reference text sizes, so the signal is enough and
    // the list is not rebuilt.
    if (qFuzzyCompare(size, m_cardSize))
        return;
    m_cardSize = size;
    emit changed();
}

const BookContent *DhikrCardModel::content() const
{
    // The QPointer turns null when the book object is destroyed, so a model that outlives its book
    // reports no content.
    return m_book ? m_book->content() : nullptr;
}

const DhikrItem *DhikrCardModel::item() const
{
    const BookContent *c = content();
    // Looked up on each call and not stored, so the model keeps no pointer into content that may
    // be replaced. Callers must test for null.
    return c ? itemById(*c, m_itemId) : nullptr;
}

void DhikrCardModel::update()
{
    const DhikrItem *i = item();
    // Without an item the list is emptied, which turns the block flags off. It is stored before
    // the signal, because bindings read it as soon as `changed` fires. The signal goes out even if
    // the list is the same, since texts may differ: two items can show the same blocks.
    m_blocks = i ? dhikrCardBlocks(*i, {m_eveningMode, language(), m_takhreej}) : QList<CardBlock>();
    emit changed();
}

QVariantList DhikrCardModel::blocks() const
{
    QVariantList out;
    for (CardBlock b : m_blocks)
        out.append(int(b));
    return out;
}

int DhikrCardModel::repeatChipIcon() const
{
    const DhikrItem *i = item();
    // Icon and text come from the same repetitionChip() call with the same arguments, so the two
    // properties agree. 0 stands for no item.
    return i ? int(repetitionChip(i->repeat, language()).icon) : 0;
}

QString DhikrCardModel::repeatChipText() const
{
    const DhikrItem *i = item();
    return i ? repetitionChip(i->repeat, language()).text : QString();
}

int DhikrCardModel::bookChipIcon() const
{
    const DhikrItem *i = item();
    return i ? int(bookNumberChip(*i, language()).icon) : 0;
}

QString DhikrCardModel::bookChipText() const
{
    const DhikrItem *i = item();
    return i ? bookNumberChip(*i, language()).text : QString();
}

QString DhikrCardModel::translationSource() const
{
    const DhikrItem *i = item();
    // item() is null whenever content() is, so a found item makes the dereference valid. The
    // leading :: reaches the free function; the bare name would find this method.
    return i ? ::translationSource(*i, *content()) : QString();
}

QString DhikrCardModel::verseSourceLine() const
{
    const BookContent *c = content();
    return c ? c->quranEnSourceLine : QString();
}

QVariantList DhikrCardModel::older() const
{
    QVariantList out;
    // The map keys are the names the view reads, so renaming one here means changing the view too.
    if (const DhikrItem *i = item()) {
        for (const OlderSourceRef &o : i->older) {
            out.append(QVariantMap{{QStringLiteral("ar"), o.ar},
                                   {QStringLiteral("addition"), olderAdditionLine(o, language())},
                                   {QStringLiteral("ref"), o.ref}});
        }
    }
    return out;
}

QString DhikrCardModel::olderNote() const
{
    const BookContent *c = content();
    if (!c)
        return {};
    // The language alone chooses the note; an empty one is not replaced by the other.
    return m_english ? c->olderNoteEn : c->olderNoteAr;
}

QString DhikrCardModel::referenceLine() const
{
    const DhikrItem *i = item();
    return i ? ::referenceLine(*i, language()) : QString();
}

QString DhikrCardModel::reviewTitle() const
{
    return sourceReviewTitle(language());
}

QVariantList DhikrCardModel::reviewRows() const
{
    QVariantList out;
    const DhikrItem *i = item();
    if (!i)
        return out;
    for (const SourceReviewRow &row : sourceReviewRows(*i, language())) {
        // "page" stays for a row with neither fixed direction.
        QString direction = QStringLiteral("page");
        if (row.direction == RowDirection::RightToLeft)
            direction = QStringLiteral("rtl");
        else if (row.direction == RowDirection::LeftToRight)
            direction = QStringLiteral("ltr");
        out.append(QVariantMap{{QStringLiteral("icon"), row.icon},
                               {QStringLiteral("text"), row.text},
                               {QStringLiteral("direction"), direction}});
    }
    return out;
}

QString DhikrCardModel::referenceBoxTitle() const
{
    const DhikrItem *i = item();
    return i ? ::referenceBoxTitle(*i, language()) : QString();
}

bool DhikrCardModel::englishReferences() const
{
    const DhikrItem *i = item();
    // True only when the interface is English and this item has English references, so an English
    // card can still get false.
    return i && m_english && !i->takhreejEn.isEmpty();
}

QString DhikrCardModel::footnotesLine() const
{
    const BookContent *c = content();
    return c ? c->englishFootnotesLine : QString();
}

QString DhikrCardModel::alfazHeader() const
{
    const DhikrItem *i = item();
    return i ? ::alfazHeader(i->alfaz.size(), language()) : QString();
}

QString DhikrCardModel::referenceBoxCaption() const
{
    // Needs no item: like reviewTitle(), it depends on the language alone and has a value even
    // when `valid` is false.
    return ::referenceBoxCaption(language());
}

qreal DhikrCardModel::referenceBodySize() const
{
    // Derived from the card size at each read, which is why setCardSize() must emit `changed`.
    return ::referenceBodySize(m_cardSize);
}

qreal DhikrCardModel::referenceEnglishSize() const
{
    return ::referenceEnglishSize(m_cardSize);
}
