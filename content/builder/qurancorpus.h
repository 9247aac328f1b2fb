#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The Quran corpus of the npm package quran-json (dist/quran_en.json): the Uthmani text
// and the Saheeh International English of every verse, and each surah's names.
class QuranCorpus
{
public:
    struct Verse
    {
        QString text;        // Uthmani text, words separated by single spaces
        QString translation; // Saheeh International English
    };

    struct Surah
    {
        int number = 0;
        QString name;            // Arabic name
        QString transliteration; // e.g. "Al-Baqarah"
        QList<Verse> verses;
    };

    // Reads quran_en.json; false with a message in error() when the file is missing
    // or not in the expected shape.
    bool load(const QString &quranEnJsonPath);
    QString error() const { return m_error; }

    // The package version from the package.json two folders above the JSON file.
    QString packageVersion() const { return m_version; }

    int surahCount() const { return int(m_surahs.size()); }
    const Surah *surah(int s) const;
    const Verse *verse(int s, int a) const;
    // The verse's words (split at spaces); empty when the verse does not exist.
    QStringList words(int s, int a) const;

private:
    QList<Surah> m_surahs;
    QString m_error;
    QString m_version;
};
