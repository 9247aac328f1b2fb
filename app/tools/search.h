#pragma once

#include "core/bookcontent.h"

#include <QList>
#include <QString>
#include <QStringView>

// Arabic-aware search over the book. Matching compares folded texts: vowel marks and
// the other combining marks, tatweel and Quranic annotation signs dropped, alif forms unified, alif maqsura read
// as ya, taa marbuta as ha, everything that is not a letter or digit a single blank,
// Latin letters in lower case.

// The folded form used for matching, both of the query and of the book's texts.
QString normalizeForSearch(QStringView text);

// The text without short vowels, tanwin, shadda, sukun and the superscript alif; for
// display only, never for matching.
QString stripHarakat(QStringView text);

// A chapter hit has no item. A remembrance hit's item lives in `chapter`.
struct SearchHit
{
    const Chapter *chapter = nullptr;
    const DhikrItem *item = nullptr;

    bool isChapterHit() const { return item == nullptr; }
    friend bool operator==(const SearchHit &, const SearchHit &) = default;
};

// Queries that fold to fewer characters than this find nothing.
inline constexpr qsizetype minimumSearchLength = 2;

// Every hit for the query in book order: the chapters, then the extra sections by id;
// within a section its own hit (title or English title) first, then its remembrances
// in order, each at most once (Arabic text, English verse meanings, English meaning or
// pronunciation). No ranking, no limit. Folds every text on each call.
QList<SearchHit> searchBook(const BookContent &content, QStringView query);

// The same search over texts folded once. Returns exactly what searchBook returns for
// the same content and query. Holds pointers into the content, which must outlive it
// and must not change.
class SearchIndex
{
public:
    SearchIndex() = default;
    explicit SearchIndex(const BookContent &content);

    QList<SearchHit> search(QStringView query) const;

    bool isEmpty() const { return m_sections.isEmpty(); }

private:
    struct Entry
    {
        const DhikrItem *item = nullptr;
        // The searched fields folded and joined by a line break, which folded texts
        // and folded queries never contain, so no match can span two fields.
        QString folded;
    };
    struct Section
    {
        const Chapter *chapter = nullptr;
        QString foldedTitles; // title and English title, joined like an item's fields
        QList<Entry> items;
    };

    QList<Section> m_sections;
};
