/*
 * Feeds the article list and the single article page from the book's content. Neither class copies
 * the articles: both look them up through the book handle on each read, and give empty results
 * when there is no content. The list model reports resets, row changes and count changes
 * separately, whereas the page sends one signal for any change of its inputs.
 */
#include "articlemodels.h"

#include "articles.h"

#include <QVariantMap>

ArticleListModel::ArticleListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ArticleListModel::setBook(BookHandle *book)
{
    if (book == m_book)
        return;
    // Taken before the swap, because count() reads through m_book and would already describe the
    // new book afterwards.
    const int before = count();
    beginResetModel();
    m_book = book;
    endResetModel();
    emit bookChanged();
    if (count() != before)
        emit countChanged();
}

void ArticleListModel::setEnglish(bool english)
{
    if (english == m_english)
        return;
    m_english = english;
    emit englishChanged();
    // Titles are the same in both languages, so only the subtitles are refreshed. The guard
    // matters: with no rows, count() - 1 is -1 and would make an invalid index.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {SubtitleRole});
}

int ArticleListModel::rowCount(const QModelIndex &parent) const
{
    const BookContent *c = content();
    return parent.isValid() || !c ? 0 : int(c->articles.size());
}

QVariant ArticleListModel::data(const QModelIndex &index, int role) const
{
    // This check also protects the dereference below: without content rowCount() is 0, so no index
    // passes.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Article &article = content()->articles.at(index.row());
    switch (role) {
    case ArticleIndexRole:
        return index.row();
    case Qt::DisplayRole:
    case TitleRole:
        return article.title;
    case SubtitleRole:
        return articleListSubtitle(article, uiLanguage(m_english));
    default:
        return {};
    }
}

QHash<int, QByteArray> ArticleListModel::roleNames() const
{
    return {{ArticleIndexRole, "articleIndex"}, {TitleRole, "title"}, {SubtitleRole, "subtitle"}};
}

ArticleView::ArticleView(QObject *parent)
    : QObject(parent)
{
}

void ArticleView::setBook(BookHandle *book)
{
    if (book == m_book)
        return;
    m_book = book;
    emit changed();
}

// Any number is accepted here, and article() checks the range on reading. The index can therefore
// be set before the book, in whichever order QML applies its bindings.
void ArticleView::setArticleIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit changed();
}

void ArticleView::setEnglish(bool english)
{
    if (english == m_english)
        return;
    m_english = english;
    emit changed();
}

// The pointer leads into the book's own list, so it is fetched anew for each read and not stored.
// With 3 articles, indexes 0 to 2 are found, while -1 and 3 give null.
const Article *ArticleView::article() const
{
    const BookContent *c = m_book ? m_book->content() : nullptr;
    if (!c || m_index < 0 || m_index >= c->articles.size())
        return nullptr;
    return &c->articles.at(m_index);
}

QString ArticleView::title() const
{
    const Article *a = article();
    return a ? a->title : QString();
}

QString ArticleView::source() const
{
    const Article *a = article();
    return a ? a->source : QString();
}

QVariantList ArticleView::blocks() const
{
    QVariantList list;
    const Article *a = article();
    if (!a)
        return list;
    for (const ArticleBlock &block : a->blocks) {
        QString kind;
        // The raw tag goes through articleBlockKind() and back to a string, so QML meets just
        // three values: a tag such as "x" arrives as "p".
        switch (articleBlockKind(block.k)) {
        case ArticleBlockKind::Heading:
            kind = QStringLiteral("h");
            break;
        case ArticleBlockKind::BoldParagraph:
            kind = QStringLiteral("pt");
            break;
        case ArticleBlockKind::Paragraph:
            kind = QStringLiteral("p");
            break;
        }
        list.append(QVariantMap{{QStringLiteral("kind"), kind}, {QStringLiteral("text"), block.t}});
    }
    return list;
}

QString ArticleView::notesTitle() const
{
    const Article *a = article();
    // An article without notes gets an empty title, not a heading that counts zero.
    return a && !a->notes.isEmpty() ? articleNotesTitle(a->notes.size(), uiLanguage(m_english)) : QString();
}

QStringList ArticleView::notes() const
{
    QStringList lines;
    const Article *a = article();
    if (!a)
        return lines;
    // The position counts from 0 and the printed number from 1, so notes.at(0) is listed as note
    // 1.
    for (qsizetype i = 0; i < a->notes.size(); ++i)
        lines.append(articleNoteLine(i + 1, a->notes.at(i), uiLanguage(m_english)));
    return lines;
}
