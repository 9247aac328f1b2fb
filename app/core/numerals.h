#pragma once

#include "core/uilanguage.h"

#include <QString>

// The five forms an Arabic counted noun takes, chosen by the number.
struct NounForms
{
    QString accusativeSingular; // last two digits 11–99
    QString one;                // exactly 1, said without a numeral
    QString plural;             // last two digits 3–10
    QString genitiveSingular;   // last two digits 0, 1 or 2 (0, 100, 101, 102, 200, …)
    QString dual;               // exactly 2, said without a numeral
};

namespace NounSets {
const NounForms &remembrances();
const NounForms &times();
const NounForms &titles();
}

// Western digits in English, Arabic-Indic digits (U+0660–U+0669) otherwise.
QString uiDigits(qint64 n, UiLanguage language);

// Arabic phrase for n of a noun; only the digits follow the interface language.
QString countPhrase(qint64 n, const NounForms &forms, UiLanguage language);

// "once" / "twice" / "n times" in English, the Arabic times phrase otherwise.
QString repeatPhrase(qint64 n, UiLanguage language);

QString dhikrCountPhrase(qint64 n, UiLanguage language);

// A number of remembrances in the interface language: "1 Dhikr", "24 Adhkar" in English
// (plain digits), the Arabic count phrase otherwise.
QString itemCountPhrase(qint64 n, UiLanguage language);
