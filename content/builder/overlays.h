#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The project's additions to the book, one file per concern under content/overlays/.
// Each is read as written; the builder checks them against the source and the corpus.

struct PassageRef
{
    QString ref;        // "3:190-200"
    int fromWord = 0;   // 0: from the first word
    int toWord = 0;     // 0: to the last word
    bool basmala = false; // the source's "بسم الله الرحمن الرحيم" before it becomes the basmala line
};

struct TitleFix { int num = 0; QString from; QString to; };
struct RepeatFix { int id = 0; int from = 0; int to = 0; };
struct TextFix { int id = 0; QString find; QString replace; };

// A slip in a reference line, mended: `find` must occur once among the item's Arabic lines.
struct ReferenceMend { int id = 0; QString find; QString replace; };

// A whole Arabic line that is not a citation, taken out of the reference lines.
struct ReferenceMove
{
    enum class To { Nowhere, Virtue };
    int id = 0;
    QString line;
    To to = To::Nowhere;
};

// A change to the text read for the pronunciation only: a vowel the source left out, or
// words of the text that are not said (an instruction). `find` must occur `times` times.
struct ReadingMend { int id = 0; QString find; QString replace; int times = 1; };

struct ExtraItem
{
    int id = 0;
    int fromBook = 0;  // a remembrance of the book, copied whole
    PassageRef verses; // or verses of the Quran
    QString begins;    // the verses' first words in plain spelling, as a reviewer's check
};

struct ExtraSection
{
    QString key;
    QString title;
    QString titleEn;
    QString note;
    QString noteEn;
    QList<ExtraItem> items;
};

struct Overlays
{
    QJsonObject book; // book-level fields, copied as they are
    QString contentVersion;
    QString reviewSourceTemplate; // "%1" becomes the chapter number
    QString quranEnDescription;
    QJsonObject names;
    QHash<int, QString> titlesEn;
    QList<TitleFix> titleFixes;
    QList<RepeatFix> repeatFixes;
    QList<TextFix> textFixes;
    QMap<int, QList<PassageRef>> passages; // by item id
    QList<ReferenceMend> referenceMends;
    QList<ReferenceMove> referenceMoves;
    QList<ExtraSection> extras;
    QHash<int, QString> noPronunciation; // item id -> why it has none
    QList<ReadingMend> readingMends;
    QSet<QString> rootInitial; // words whose first و or ف is not a conjunction
    QSet<int> quotedOnly; // items whose said words are only those in «» and ﴿﴾

    // Reads every overlay file of the folder; false with messages in *errors.
    bool load(const QString &folder, QStringList *errors);
};
