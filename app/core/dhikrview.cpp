/*
 * Looks up one item of the book by its id and hands its fields to QML. Nothing is cached: each
 * getter calls item() again, so it reads whatever the book holds at that moment, and answers a
 * fallback when there is no item. The setters only store the new book or id and emit changed(), on
 * which bindings read the getters again.
 */
#include "dhikrview.h"

#include <QVariantMap>

namespace {
// QML reads these entries by the map keys, so renaming a key here breaks the QML that uses it.
QVariantList annotated(const QList<AnnotatedText> &list)
{
    QVariantList out;
    for (const AnnotatedText &a : list)
        out.append(QVariantMap{{QStringLiteral("text"), a.text}, {QStringLiteral("refs"), a.refs}});
    return out;
}
}

DhikrView::DhikrView(QObject *parent)
    : QObject(parent)
{
}

void DhikrView::setBook(BookHandle *book)
{
    // Setting the same book again emits nothing, which spares every binding a needless new read.
    if (book == m_book)
        return;
    m_book = book;
    emit changed();
}

void DhikrView::setItemId(qint64 id)
{
    if (id == m_itemId)
        return;
    m_itemId = id;
    emit changed();
}

const DhikrItem *DhikrView::item() const
{
    // Null when there is no book, when the book has no content, or when the lookup finds no such
    // id.
    return m_book && m_book->content() ? itemById(*m_book->content(), m_itemId) : nullptr;
}

// Writes one getter. The expression must use the name i, which exists only inside the macro body,
// and it is evaluated only when an item was found.
#define DHIKR_FIELD(type, name, expr, fallback) \
    type DhikrView::name() const                \
    {                                           \
        const DhikrItem *i = item();            \
        return i ? type(expr) : fallback;       \
    }

// The fallback for a count is 1, not 0; for the index it is -1, as 0 is a real first place.
DHIKR_FIELD(qint64, repeat, i->repeat, 1)
DHIKR_FIELD(QString, text, i->text, QString())
DHIKR_FIELD(QString, textEn, i->textEn, QString())
DHIKR_FIELD(QString, translitEn, i->translitEn, QString())
DHIKR_FIELD(QStringList, notesEn, i->notesEn, QStringList())
DHIKR_FIELD(QStringList, evening, i->evening, QStringList())
DHIKR_FIELD(QString, eveningText, i->evening.join(QLatin1Char(' ')), QString())
DHIKR_FIELD(QStringList, takhreej, i->takhreej, QStringList())
DHIKR_FIELD(QStringList, takhreejEn, i->takhreejEn, QStringList())
DHIKR_FIELD(QVariantList, alfaz, annotated(i->alfaz), QVariantList())
DHIKR_FIELD(QVariantList, remarks, annotated(i->remarks), QVariantList())
DHIKR_FIELD(qint64, fromBook, i->fromBook.value_or(0), 0)
DHIKR_FIELD(QStringList, fadl, i->fadl, QStringList())
DHIKR_FIELD(QString, reviewStatus, i->reviewStatus, QString())
DHIKR_FIELD(QString, reviewSource, i->reviewSource, QString())
DHIKR_FIELD(QString, reviewUrl, i->reviewUrl, QString())
DHIKR_FIELD(QString, grade, i->grade, QString())
DHIKR_FIELD(QString, gradedBy, i->gradedBy, QString())
DHIKR_FIELD(QString, gradeEn, i->gradeEn, QString())
DHIKR_FIELD(QString, gradedByEn, i->gradedByEn, QString())
DHIKR_FIELD(QString, sourceEn, i->sourceEn, QString())
DHIKR_FIELD(QString, contentVersion, i->contentVersion, QString())
DHIKR_FIELD(qint64, chapterNumber, i->chapterNum, 0)
DHIKR_FIELD(int, indexInChapter, i->indexInChapter, -1)

#undef DHIKR_FIELD

QVariantList DhikrView::quranEn() const
{
    // Stays empty when there is no item.
    QVariantList out;
    if (const DhikrItem *i = item()) {
        for (const VerseTranslation &v : i->quranEn)
            out.append(QVariantMap{{QStringLiteral("s"), v.s}, {QStringLiteral("a"), v.a},
                                   {QStringLiteral("t"), v.t}, {QStringLiteral("f"), v.f}});
    }
    return out;
}

QVariantList DhikrView::older() const
{
    QVariantList out;
    if (const DhikrItem *i = item()) {
        for (const OlderSourceRef &o : i->older)
            out.append(QVariantMap{{QStringLiteral("ar"), o.ar}, {QStringLiteral("where"), o.where},
                                   {QStringLiteral("ref"), o.ref}});
    }
    return out;
}
