/*
 * Declares the QML type that shows a single item, chosen by the pair of book and itemId. Both are
 * writable and the other properties are read-only, derived from that pair on each read. They share
 * one signal, so a change of either input refreshes all bindings together. The view owns neither
 * the book nor the item; it only looks them up.
 */
#pragma once

#include "core/bookhandle.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One remembrance of the book with every field, for the card and its blocks.
// Lists of records come as lists of maps: quranEn {s, a, t, f}; alfaz and remarks
// {text, refs}; older {ar, where, ref}.
class DhikrView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BookHandle *book READ book WRITE setBook NOTIFY changed)
    // Declared to QML as a plain number: Qt 6.4's QML tooling has no qint64, and the value is small.
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY changed)
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(qint64 repeat READ repeat NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QVariantList quranEn READ quranEn NOTIFY changed)
    Q_PROPERTY(QString textEn READ textEn NOTIFY changed)
    Q_PROPERTY(QString translitEn READ translitEn NOTIFY changed)
    Q_PROPERTY(QStringList notesEn READ notesEn NOTIFY changed)
    Q_PROPERTY(QStringList evening READ evening NOTIFY changed)
    Q_PROPERTY(QString eveningText READ eveningText NOTIFY changed) // joined with single blanks
    Q_PROPERTY(QStringList takhreej READ takhreej NOTIFY changed)
    Q_PROPERTY(QStringList takhreejEn READ takhreejEn NOTIFY changed)
    Q_PROPERTY(QVariantList alfaz READ alfaz NOTIFY changed)
    Q_PROPERTY(QVariantList remarks READ remarks NOTIFY changed)
    Q_PROPERTY(QVariantList older READ older NOTIFY changed)
    Q_PROPERTY(qint64 fromBook READ fromBook NOTIFY changed)   // 0 when none
    Q_PROPERTY(QStringList fadl READ fadl NOTIFY changed)
    Q_PROPERTY(QString reviewStatus READ reviewStatus NOTIFY changed)
    Q_PROPERTY(QString reviewSource READ reviewSource NOTIFY changed)
    Q_PROPERTY(QString reviewUrl READ reviewUrl NOTIFY changed)
    Q_PROPERTY(QString grade READ grade NOTIFY changed)
    Q_PROPERTY(QString gradedBy READ gradedBy NOTIFY changed)
    Q_PROPERTY(QString gradeEn READ gradeEn NOTIFY changed)
    Q_PROPERTY(QString gradedByEn READ gradedByEn NOTIFY changed)
    Q_PROPERTY(QString sourceEn READ sourceEn NOTIFY changed)
    Q_PROPERTY(QString contentVersion READ contentVersion NOTIFY changed)
    Q_PROPERTY(qint64 chapterNumber READ chapterNumber NOTIFY changed)
    Q_PROPERTY(int indexInChapter READ indexInChapter NOTIFY changed)

public:
    explicit DhikrView(QObject *parent = nullptr);

    // Null before a book is set, and again after the book object has been destroyed.
    BookHandle *book() const { return m_book; }
    void setBook(BookHandle *book);
    // Wider than the int property declared to QML, so C++ callers can pass the model's own id type
    // while ids from QML arrive as int.
    qint64 itemId() const { return m_itemId; }
    void setItemId(qint64 id);

    // For C++ callers, as it is not a property. The pointer is borrowed: fetch it again after a
    // change instead of keeping it, and test it for null.
    const DhikrItem *item() const;
    // Tells a fallback from a real value: a repeat of 1 or an empty text can mean either, so check
    // this first where it matters.
    bool valid() const { return item() != nullptr; }
    qint64 repeat() const;
    QString text() const;
    QVariantList quranEn() const;
    QString textEn() const;
    QString translitEn() const;
    QStringList notesEn() const;
    QStringList evening() const;
    QString eveningText() const;
    QStringList takhreej() const;
    QStringList takhreejEn() const;
    QVariantList alfaz() const;
    QVariantList remarks() const;
    QVariantList older() const;
    // 0 also comes back when there is no item at all, not just when the item names no number.
    qint64 fromBook() const;
    QStringList fadl() const;
    QString reviewStatus() const;
    QString reviewSource() const;
    QString reviewUrl() const;
    QString grade() const;
    QString gradedBy() const;
    QString gradeEn() const;
    QString gradedByEn() const;
    QString sourceEn() const;
    QString contentVersion() const;
    qint64 chapterNumber() const;
    // Counts from 0, with -1 when there is no item, so a plain test for zero would mistake the
    // first item for none.
    int indexInChapter() const;

signals:
    // Emitted by the setters, and only when the value really differs.
    void changed();

private:
    // A QPointer turns null by itself when the book is destroyed. With a raw pointer, item() would
    // then read freed memory; this way it just finds nothing.
    QPointer<BookHandle> m_book;
    // Because the start value is 0, setting the id to 0 on a new view emits no signal.
    qint64 m_itemId = 0;
};
