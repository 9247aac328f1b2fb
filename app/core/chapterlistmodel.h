/*
 * Declares a list model that QML can create and give a book and a language; it keeps no copy of
 * the chapters.
 */
#pragma once

#include "core/bookhandle.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The book's chapters in order (extra sections are not listed), for the index.
class ChapterListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BookHandle *book READ book WRITE setBook NOTIFY bookChanged)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY englishChanged)

public:
    // Custom roles start just above Qt::UserRole, clear of Qt's own, and count up from NumberRole.
    enum Role { NumberRole = Qt::UserRole + 1, TitleRole, ArabicTitleRole, ItemCountRole };
    Q_ENUM(Role)

    explicit ChapterListModel(QObject *parent = nullptr);

    BookHandle *book() const { return m_book; }
    void setBook(BookHandle *book);
    bool english() const { return m_english; }
    void setEnglish(bool english);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void bookChanged();
    void englishChanged();

private:
    // Becomes null if the handle is destroyed, after which rowCount() returns 0.
    QPointer<BookHandle> m_book;
    bool m_english = false;
};
