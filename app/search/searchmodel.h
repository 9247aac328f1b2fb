#pragma once

#include "search.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class BookHandle;
Q_MOC_INCLUDE("core/bookhandle.h")

// The search page's hits as rows. Setting `query` runs the search at once; the rows
// follow the book's order. The book comes from `book` (QML) or setContent (C++).
class SearchResultsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(BodyState bodyState READ bodyState NOTIFY bodyStateChanged)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY englishChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(BookHandle *book READ book WRITE setBook NOTIFY bookChanged)

public:
    // What the page body shows: the typing hint, the list, or "No results".
    enum BodyState { Hint, Results, NoResults };
    Q_ENUM(BodyState)

    enum Role {
        BadgeRole = Qt::UserRole + 1, // item id, or the section's number for a chapter hit
        TitleRole,        // textEn (English, when present), the stored text, or the chapter title
        TitleLatinRole,   // the title is set in the Latin face, left to right
        SubtitleRole,     // "Chapter" / "باب", or the holding chapter's title without harakat
        PreviewRole,      // one plain line of the Arabic text (remembrance hits only)
        ChapterHitRole,   // true: opens the chapter page; false: opens the reader
        ChapterNumRole,   // the section to open
        ItemIndexRole,    // the reader's start index; -1 for a chapter hit
        ItemIdRole,       // 0 for a chapter hit
        EveningRole,      // the page opens in evening mode (never, from search)
        PageTitleRole,    // the reader's title: the chapter title without harakat
    };
    Q_ENUM(Role)

    explicit SearchResultsModel(QObject *parent = nullptr);
    ~SearchResultsModel() override;

    // The book to search; it must outlive the model. Folds its texts once and runs
    // the current query again.
    void setContent(const BookContent *content);

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    BodyState bodyState() const { return m_bodyState; }
    bool english() const { return m_english; }
    void setEnglish(bool english);
    int count() const { return int(m_hits.size()); }
    BookHandle *book() const;
    void setBook(BookHandle *book);

    const QList<SearchHit> &hits() const { return m_hits; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void queryChanged();
    void bodyStateChanged();
    void englishChanged();
    void countChanged();
    void bookChanged();

private:
    void rerun();
    void updateBodyState();
    QString title(const SearchHit &hit) const;
    bool titleLatin(const SearchHit &hit) const;
    QString subtitle(const SearchHit &hit) const;

    QPointer<BookHandle> m_book;
    const BookContent *m_content = nullptr;
    SearchIndex m_index;
    QString m_query;
    QList<SearchHit> m_hits;
    BodyState m_bodyState = Hint;
    bool m_english = false;
};
