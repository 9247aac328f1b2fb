/*
 * Runs a book search and presents its hits as list rows. A new book rebuilds the index and a new
 * query reuses it, but both end in rerun(), which swaps the hits inside a model reset and then
 * settles the count and the body state. Switching the language does not search again: data() picks
 * its texts from the stored hits at read time, so announcing the affected roles is enough. The
 * hits and the index point into the book's content, which must stay alive and unchanged while they
 * are in use.
 */
#include "searchmodel.h"

#include "core/bookhandle.h"
#include "core/uitext.h"
#include "reading/shaping.h"

SearchResultsModel::SearchResultsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

SearchResultsModel::~SearchResultsModel() = default;

void SearchResultsModel::setContent(const BookContent *content)
{
    // Compares addresses only, so the same content object set twice is not folded again.
    if (content == m_content)
        return;
    m_content = content;
    m_index = content ? SearchIndex(*content) : SearchIndex();
    rerun();
}

BookHandle *SearchResultsModel::book() const
{
    return m_book;
}

void SearchResultsModel::setBook(BookHandle *book)
{
    if (book == m_book)
        return;
    m_book = book;
    // Index, hits and body state are already those of the new book when bookChanged goes out.
    setContent(book ? book->content() : nullptr);
    emit bookChanged();
}

void SearchResultsModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    // Goes out before the search, so a handler sees the new query beside the old hits.
    emit queryChanged();
    rerun();
}

void SearchResultsModel::setEnglish(bool english)
{
    if (english == m_english)
        return;
    m_english = english;
    emit englishChanged();
    // An empty list has no first or last row to name. Preview is left out of the roles because it
    // shows the Arabic text in both languages.
    if (!m_hits.isEmpty())
        emit dataChanged(index(0), index(int(m_hits.size()) - 1),
                         {Qt::DisplayRole, TitleRole, TitleLatinRole, SubtitleRole, PageTitleRole});
}

void SearchResultsModel::rerun()
{
    // Taken before the reset because count() reads m_hits. Replacing three hits with three others
    // resets the rows but emits no countChanged.
    const int before = count();
    beginResetModel();
    m_hits = m_index.search(m_query);
    endResetModel();
    if (count() != before)
        emit countChanged();
    // Must follow the new hits, since an empty list is what tells NoResults from Results.
    updateBodyState();
}

void SearchResultsModel::updateBodyState()
{
    // The hint depends on what was typed, not on what it folds to: '؟؟' folds to
    // nothing yet reads as two letters, so it gets "No results".
    const BodyState state = m_query.trimmed().size() < minimumSearchLength ? Hint
                            : m_hits.isEmpty()                             ? NoResults
                                                                           : Results;
    if (state == m_bodyState)
        return;
    m_bodyState = state;
    emit bodyStateChanged();
}

int SearchResultsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, which is a row, has no children.
    return parent.isValid() ? 0 : int(m_hits.size());
}

QString SearchResultsModel::title(const SearchHit &hit) const
{
    const UiLanguage language = uiLanguage(m_english);
    if (hit.isChapterHit())
        return chapterTitle(*hit.chapter, language);
    if (m_english && !hit.item->textEn.isEmpty())
        return hit.item->textEn;
    return hit.item->text;
}

bool SearchResultsModel::titleLatin(const SearchHit &hit) const
{
    // A chapter title follows the interface direction even when it falls back to Arabic.
    if (hit.isChapterHit())
        return m_english;
    // Must keep the same condition as title(), or an Arabic fallback would be set as Latin text.
    return m_english && !hit.item->textEn.isEmpty();
}

QString SearchResultsModel::subtitle(const SearchHit &hit) const
{
    if (hit.isChapterHit())
        return uiText(uiLanguage(m_english), "SearchResultsModel",
                      QT_TRANSLATE_NOOP("SearchResultsModel", "Chapter"));
    return stripHarakat(chapterTitle(*hit.chapter, uiLanguage(m_english)));
}

QVariant SearchResultsModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid indexes, rows out of range and indexes of another model, so at() below gets
    // an existing row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SearchHit &hit = m_hits.at(index.row());
    switch (role) {
    case BadgeRole:
        return hit.isChapterHit() ? hit.chapter->num : hit.item->id;
    case Qt::DisplayRole:
    case TitleRole:
        return title(hit);
    case TitleLatinRole:
        return titleLatin(hit);
    case SubtitleRole:
        return subtitle(hit);
    case PreviewRole:
        return hit.isChapterHit() ? QString() : previewText(hit.item->text);
    case ChapterHitRole:
        return hit.isChapterHit();
    case ChapterNumRole:
        return hit.chapter->num;
    case ItemIndexRole:
        return hit.isChapterHit() ? -1 : hit.item->indexInChapter;
    case ItemIdRole:
        return hit.isChapterHit() ? qint64(0) : hit.item->id;
    case EveningRole:
        return false;
    case PageTitleRole:
        return stripHarakat(chapterTitle(*hit.chapter, uiLanguage(m_english)));
    default:
        return {};
    }
}

QHash<int, QByteArray> SearchResultsModel::roleNames() const
{
    // Replaces the default role names, so QML reaches the title as "title"; there is no "display"
    // here.
    return {
        {BadgeRole, "badge"},
        {TitleRole, "title"},
        {TitleLatinRole, "titleLatin"},
        {SubtitleRole, "subtitle"},
        {PreviewRole, "preview"},
        {ChapterHitRole, "chapterHit"},
        {ChapterNumRole, "chapterNum"},
        {ItemIndexRole, "itemIndex"},
        {ItemIdRole, "itemId"},
        {EveningRole, "evening"},
        {PageTitleRole, "pageTitle"},
    };
}
