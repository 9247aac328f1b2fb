/*
 * Loads the Quran text and its translation from one JSON file into memory and answers lookups by
 * surah and verse number. load has to succeed first: it checks that ids run 1, 2, 3 without a gap,
 * and the lookups rely on that when they subtract one to get a list index. words builds on verse,
 * which builds on surah, so a number out of range ends as a null pointer or an empty list.
 */
#include "qurancorpus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Stops at the first fault. Clearing m_surahs ends the life of the pointers that earlier lookups
// handed out.
bool QuranCorpus::load(const QString &quranEnJsonPath)
{
    m_surahs.clear();
    m_error.clear();
    QFile file(quranEnJsonPath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read %1 (run: npm ci --prefix content)").arg(quranEnJsonPath);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isArray()) {
        m_error = QStringLiteral("%1: not a JSON array (%2)").arg(quranEnJsonPath, parseError.errorString());
        return false;
    }
    const QJsonArray surahs = doc.array();
    for (qsizetype i = 0; i < surahs.size(); ++i) {
        const QJsonObject o = surahs.at(i).toObject();
        Surah s;
        s.number = o.value(u"id").toInt();
        s.name = o.value(u"name").toString();
        s.transliteration = o.value(u"transliteration").toString();
        // toInt gives 0 for a missing or non-numeric id, and an entry that is no object reads as
        // an empty one, so both fail here too.
        if (s.number != i + 1) {
            m_error = QStringLiteral("%1: surah %2 out of order").arg(quranEnJsonPath).arg(i + 1);
            return false;
        }
        const QJsonArray verses = o.value(u"verses").toArray();
        for (qsizetype j = 0; j < verses.size(); ++j) {
            const QJsonObject v = verses.at(j).toObject();
            if (v.value(u"id").toInt() != j + 1 || !v.value(u"text").isString()
                || !v.value(u"translation").isString()) {
                m_error = QStringLiteral("%1: verse %2:%3 malformed").arg(quranEnJsonPath).arg(i + 1).arg(j + 1);
                return false;
            }
            s.verses.append({v.value(u"text").toString(), v.value(u"translation").toString()});
        }
        m_surahs.append(s);
    }
    if (m_surahs.size() != 114) {
        m_error = QStringLiteral("%1: expected 114 surahs, found %2").arg(quranEnJsonPath).arg(m_surahs.size());
        return false;
    }

    // For dist/quran_en.json this is the package.json beside dist. It is optional: load still
    // succeeds when it cannot be opened.
    QFile package(QFileInfo(quranEnJsonPath).dir().absoluteFilePath(QStringLiteral("../package.json")));
    if (package.open(QIODevice::ReadOnly))
        m_version = QJsonDocument::fromJson(package.readAll()).object().value(u"version").toString();
    return true;
}

const QuranCorpus::Surah *QuranCorpus::surah(int s) const
{
    return (s >= 1 && s <= m_surahs.size()) ? &m_surahs.at(s - 1) : nullptr;
}

const QuranCorpus::Verse *QuranCorpus::verse(int s, int a) const
{
    const Surah *su = surah(s);
    return (su && a >= 1 && a <= su->verses.size()) ? &su->verses.at(a - 1) : nullptr;
}

// Splits the raw text, so a sign standing between spaces counts as a word and takes up a position.
QStringList QuranCorpus::words(int s, int a) const
{
    const Verse *v = verse(s, a);
    return v ? v->text.split(u' ', Qt::SkipEmptyParts) : QStringList();
}
