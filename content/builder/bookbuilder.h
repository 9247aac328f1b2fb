#pragma once

#include "overlays.h"
#include "qurancorpus.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Builds assets/data/dalmeer.json from the source text, the overlays and the Quran
// corpus. Deterministic: the same inputs give the same bytes. Any check that fails
// stops the build, so every item it writes has passed them all.
class BookBuilder
{
public:
    struct Paths
    {
        QString source;   // content/source/book-ar.json
        QString references; // content/source/refs.json
        QString overlays; // content/overlays
        QString corpus;   // content/node_modules/quran-json/dist/quran_en.json
    };

    static Paths defaultPaths(const QString &projectDir);

    explicit BookBuilder(Paths paths);

    bool build();
    QByteArray output() const { return m_output; }
    QStringList errors() const { return m_errors; }
    // One line per verse passage: item, reference and how closely the source matched.
    QStringList report() const { return m_report; }

private:
    struct BuiltItem
    {
        QJsonObject json;
        int chapter = 0;
    };

    QJsonArray buildChapters(const QJsonArray &sourceChapters);
    QJsonObject buildItem(const QJsonObject &source, int chapterNum);
    bool loadReferences();
    void addReferences(int id, QJsonObject *item);
    QStringList referenceLines(int id, const QJsonObject &entry, QStringView language);
    QString markVerses(int id, const QString &text, QJsonArray *quranEn);
    QJsonArray buildExtras();
    QJsonObject quranItem(const ExtraItem &item);
    QJsonObject reviewFor(const QString &source) const;
    void addPronunciation(int id, QJsonObject *item);
    void fail(const QString &message) { m_errors.append(message); }

    Paths m_paths;
    QuranCorpus m_corpus;
    Overlays m_overlays;
    QHash<int, BuiltItem> m_bookItems;
    QJsonObject m_references; // item id -> {"ar": [...], "en": [...]}
    QStringList m_errors;
    QStringList m_report;
    QByteArray m_output;
};
