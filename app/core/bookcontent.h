#pragma once

#include "core/uilanguage.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The book as read from the content file. Built once by the loader, read-only afterwards.

struct VerseTranslation
{
    qint64 s = 0; // surah
    qint64 a = 0; // verse
    QString t;    // English meaning
    QString f;    // footnote
};

struct AnnotatedText
{
    QString text;
    QStringList refs;
};

struct OlderSourceRef
{
    QString ar;
    QString where;
    QString ref;
};

struct ArticleBlock
{
    QString k; // kind of block
    QString t; // its content
};

struct Article
{
    QString title;
    QString subtitle;
    QString source;
    QList<ArticleBlock> blocks;
    QStringList notes;
};

struct DhikrItem
{
    qint64 id = 0;
    qint64 repeat = 1;
    QString text;
    QList<VerseTranslation> quranEn;
    QString textEn;
    QString translitEn;
    QStringList notesEn;
    QStringList evening;
    QStringList takhreej;
    QStringList takhreejEn;
    QList<AnnotatedText> alfaz;
    QList<AnnotatedText> remarks;
    QList<OlderSourceRef> older;
    std::optional<qint64> fromBook;
    QStringList fadl;
    QString reviewStatus;
    QString reviewSource;
    QString reviewUrl;
    QString grade;
    QString gradedBy;
    QString gradeEn;
    QString gradedByEn;
    QString sourceEn;
    QString contentVersion;

    // Where the item sits: the holding chapter's num (1001+ for extra sections) and
    // its zero-based position among that chapter's kept items. Set by linkItems().
    qint64 chapterNum = 0;
    int indexInChapter = -1;
};

struct Chapter
{
    qint64 num = 0;
    QString title;
    std::optional<QString> titleEn;
    std::optional<QString> note;
    std::optional<QString> noteEn;
    QStringList guide;
    QList<DhikrItem> items;
};

// Not copyable: itemsById points into chapters and extrasById. Share it as
// std::shared_ptr<const BookContent>; const access never detaches the lists.
struct BookContent
{
    BookContent() = default;
    BookContent(const BookContent &) = delete;
    BookContent &operator=(const BookContent &) = delete;

    QString book;
    QString author;
    QStringList sources;
    QStringList intro;
    QList<AnnotatedText> fadl;
    QList<Chapter> chapters;
    QMap<qint64, Chapter> extrasById;
    QHash<qint64, const DhikrItem *> itemsById;
    QStringList names;
    QList<Article> articles;
    QString namesIntro;
    QString namesNote;
    QString quranEnSourceLine;
    QString englishSourceLine;
    QString englishFootnotesLine;
    QStringList introEn;
    QList<AnnotatedText> fadlEn;
    QString olderNoteAr;
    QString olderNoteEn;
};

// Sets every item's chapterNum and indexInChapter and rebuilds itemsById (chapters
// first, then extra sections; a later item with the same id wins). Call it once the
// chapters and extra sections are final, e.g. after building a BookContent by hand.
void linkItems(BookContent &content);

// Chapters below 1001 by position num - 1, extra sections by id. nullptr when there
// is none: a stored position may name a chapter that no longer exists.
const Chapter *chapterByNumber(const BookContent &content, qint64 n);

const DhikrItem *itemById(const BookContent &content, qint64 id);

// The English title when asked for English and it is present and non-empty.
QString chapterTitle(const Chapter &chapter, UiLanguage language);
