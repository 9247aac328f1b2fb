/*
 * Declares the two QML types behind the articles pages: a list model with one row per article, and
 * a view of one article chosen by its index. They meet in the `articleIndex` role, whose value is
 * what the view's property of that name expects. Both watch a book handle they do not own and take
 * the language as a flag.
 */
#pragma once

#include "core/bookhandle.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The book's articles in file order, for the Articles tab.
class ArticleListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BookHandle *book READ book WRITE setBook NOTIFY bookChanged)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY englishChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Starts above Qt::UserRole to keep clear of Qt's built-in roles. The names QML uses are given
    // in roleNames(), so a new role must be added there and in data() as well.
    enum Role { ArticleIndexRole = Qt::UserRole + 1, TitleRole, SubtitleRole };
    Q_ENUM(Role)

    explicit ArticleListModel(QObject *parent = nullptr);

    BookHandle *book() const { return m_book; }
    void setBook(BookHandle *book);
    bool english() const { return m_english; }
    void setEnglish(bool english);
    // Calls rowCount() with the default invalid parent, which stands for the top level, so the
    // property and the model cannot disagree.
    int count() const { return rowCount(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void bookChanged();
    void englishChanged();
    void countChanged();

private:
    // Null both without a book and with a book that has no content; callers have to test for it.
    const BookContent *content() const { return m_book ? m_book->content() : nullptr; }

    // A guarded pointer: it becomes null by itself when the handle is destroyed, and the methods
    // then behave as if no book were set.
    QPointer<BookHandle> m_book;
    bool m_english = false;
};

// One article as its page shows it. `valid` is false for an index the book lacks.
class ArticleView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BookHandle *book READ book WRITE setBook NOTIFY changed)
    Q_PROPERTY(int articleIndex READ articleIndex WRITE setArticleIndex NOTIFY changed)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY changed)
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString source READ source NOTIFY changed)
    // One map per block: kind ("h" heading, "pt" bold paragraph, "p" paragraph) and text.
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY changed)
    Q_PROPERTY(QString notesTitle READ notesTitle NOTIFY changed)
    // The notes numbered from 1, as listed.
    Q_PROPERTY(QStringList notes READ notes NOTIFY changed)

public:
    explicit ArticleView(QObject *parent = nullptr);

    BookHandle *book() const { return m_book; }
    void setBook(BookHandle *book);
    int articleIndex() const { return m_index; }
    void setArticleIndex(int index);
    bool english() const { return m_english; }
    void setEnglish(bool english);

    bool valid() const { return article() != nullptr; }
    QString title() const;
    QString source() const;
    QVariantList blocks() const;
    QString notesTitle() const;
    QStringList notes() const;

signals:
    // One signal serves all properties, since the derived ones depend on the book, the index or
    // the language. QML then reads every bound property again, even those the change left alone.
    void changed();

private:
    // The single place where book and index are checked. Null means there is nothing to show, and
    // `valid` is exactly that test.
    const Article *article() const;

    QPointer<BookHandle> m_book;
    // Outside every list, so a new view is not valid until an index is set.
    int m_index = -1;
    bool m_english = false;
};
