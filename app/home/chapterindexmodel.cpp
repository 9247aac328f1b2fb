/*
 * Adds a count line to each row of a chapter list that it creates and owns. Book and language are
 * kept only in that inner model: the setters pass them on, and its change signals are relayed as
 * this model's own. Roles other than the count line go straight through the identity proxy.
 */
#include "home/chapterindexmodel.h"

#include "core/chapterlistmodel.h"
#include "core/numerals.h"

ChapterIndexModel::ChapterIndexModel(QObject *parent)
    : QIdentityProxyModel(parent)
    , m_chapters(new ChapterListModel(this))
{
    setSourceModel(m_chapters);
    connect(m_chapters, &ChapterListModel::bookChanged, this, &ChapterIndexModel::bookChanged);
    connect(m_chapters, &ChapterListModel::englishChanged, this, &ChapterIndexModel::englishChanged);
    // The count line follows the language as the title does.
    connect(m_chapters, &ChapterListModel::englishChanged, this, [this] {
        // The inner model does not know this role, so views must be told here that it changed. An
        // empty model is skipped because its last row would be -1.
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {CountLineRole});
    });
}

BookHandle *ChapterIndexModel::book() const
{
    return m_chapters->book();
}

void ChapterIndexModel::setBook(BookHandle *book)
{
    m_chapters->setBook(book);
}

bool ChapterIndexModel::english() const
{
    return m_chapters->english();
}

void ChapterIndexModel::setEnglish(bool english)
{
    m_chapters->setEnglish(english);
}

QVariant ChapterIndexModel::data(const QModelIndex &index, int role) const
{
    if (role != CountLineRole)
        return QIdentityProxyModel::data(index, role);
    // The count role is answered here, so the index needs its own check; an invalid one gives an
    // empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const qint64 count = QIdentityProxyModel::data(index, ChapterListModel::ItemCountRole).toLongLong();
    return countLine(count, uiLanguage(english()));
}

QHash<int, QByteArray> ChapterIndexModel::roleNames() const
{
    // Starts from the inner model's names so that its roles stay available to delegates.
    QHash<int, QByteArray> names = m_chapters->roleNames();
    names.insert(CountLineRole, "countLine");
    return names;
}

QString ChapterIndexModel::countLine(qint64 itemCount, UiLanguage language)
{
    return itemCountPhrase(itemCount, language);
}
