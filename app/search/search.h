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

// The folded form with the book's Uthmani spellings read as ordinary spelling: the
// superscript alif written as an alif ('ٱلسَّمَٰوَٰتِ' → 'السماوات', but 'ٱلرَّحۡمَٰنِ' and 'هَٰذَا' stay short as
// ordinary spelling writes them), 'ءا' as 'ا' ('ءَاتِنَا' → 'اتنا'), 'وٰ' as 'ا' ('ٱلصَّلَوٰةَ' → 'الصلاه'),
// and the classical 'السَّمَوَاتِ' as 'السماوات'.
// Matching tries it besides normalizeForSearch, on both the query and the texts, so a
// query in either spelling finds a text in either spelling.
QString normalizeSpellingForSearch(QStringView text);

// A Latin pronunciation folded for matching: letters and digits only, in lower case, with
// their diacritics dropped ('ḥ' → 'h', 'ā' → 'a'), and the signs of ʿayn and hamza,
// hyphens, apostrophes and blanks left out, so that 'subhanallah' finds 'subḥāna-llāh'.
QString foldPronunciation(QStringView text);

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
// pronunciation). No ranking, no limit. Folds every text on each call. The Arabic texts
// and titles match in their folded form or in their ordinary spelling.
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
        // The Arabic text in ordinary spelling, when that differs from its folded form.
        QString spelled;
        QString pronunciation; // foldPronunciation of translitEn
    };
    struct Section
    {
        const Chapter *chapter = nullptr;
        QString foldedTitles; // title and English title, joined like an item's fields
        QString spelledTitle; // the title in ordinary spelling, when that differs
        QList<Entry> items;
    };

    QList<Section> m_sections;
};
