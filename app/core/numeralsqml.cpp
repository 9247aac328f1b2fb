/*
 * Lets QML reach the numeral functions: each method turns its bool into a UiLanguage, and
 * countPhrase also turns its enum value into a noun set, before calling the free function of the
 * same name.
 */
#include "core/numeralsqml.h"

#include "core/numerals.h"

namespace {
const NounForms &forms(NumeralsQml::NounSet set)
{
    switch (set) {
    case NumeralsQml::Times:
        return NounSets::times();
    case NumeralsQml::Titles:
        return NounSets::titles();
    case NumeralsQml::Remembrances:
        break;
    }
    return NounSets::remembrances();
}
} // namespace

QString NumeralsQml::uiDigits(qint64 n, bool english) const
{
    // Without the leading :: the member itself would be found and hide the free function.
    return ::uiDigits(n, uiLanguage(english));
}

QString NumeralsQml::countPhrase(qint64 n, NounSet set, bool english) const
{
    return ::countPhrase(n, forms(set), uiLanguage(english));
}

QString NumeralsQml::repeatPhrase(qint64 n, bool english) const
{
    return ::repeatPhrase(n, uiLanguage(english));
}

QString NumeralsQml::dhikrCountPhrase(qint64 n, bool english) const
{
    return ::dhikrCountPhrase(n, uiLanguage(english));
}
