/*
 * Offers a book's list and texts to QML as properties worked out on reading. Only the book and the
 * language flag are stored; a new value for either emits the one signal that all six properties
 * share, so bindings read every one again.
 */
#pragma once

#include "core/bookhandle.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The book's Names with their introduction and note, for the Names page, and the grid
// rules the page lays them out by.
class NamesView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BookHandle *book READ book WRITE setBook NOTIFY changed)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY changed)
    Q_PROPERTY(QStringList names READ names NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QString intro READ intro NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)

public:
    explicit NamesView(QObject *parent = nullptr);

    BookHandle *book() const { return m_book; }
    void setBook(BookHandle *book);
    bool english() const { return m_english; }
    void setEnglish(bool english);

    QStringList names() const;
    QString caption() const;
    QString intro() const;
    QString note() const;

    Q_INVOKABLE int columnsFor(qreal availableWidth) const;
    Q_INVOKABLE int fontSizeFor(const QString &name) const;

signals:
    void changed();

private:
    // Null without a live book, otherwise whatever the book returns, so the getters test it before
    // use.
    const BookContent *content() const { return m_book ? m_book->content() : nullptr; }

    // Not owned; it turns null by itself when the book is destroyed.
    QPointer<BookHandle> m_book;
    bool m_english = false;
};
