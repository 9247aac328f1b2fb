/*
 * Builds number texts and Arabic counted phrases for the interface. Each noun set keeps its five
 * forms in a static that is built on the first call and handed out by reference, so callers share
 * one copy. countPhrase picks the form from the number and takes its digits from uiDigits; the
 * functions after it supply a noun set or English wording.
 */
#include "core/numerals.h"

namespace NounSets {

const NounForms &remembrances()
{
    static const NounForms forms{
        QStringLiteral("ذكرًا"), QStringLiteral("ذكر واحد"), QStringLiteral("أذكار"),
        QStringLiteral("ذكر"), QStringLiteral("ذكران")};
    return forms;
}

const NounForms &times()
{
    static const NounForms forms{
        QStringLiteral("مرة"), QStringLiteral("مرة واحدة"), QStringLiteral("مرات"),
        QStringLiteral("مرة"), QStringLiteral("مرتين")};
    return forms;
}

const NounForms &titles()
{
    static const NounForms forms{
        QStringLiteral("عنوانًا"), QStringLiteral("عنوان واحد"), QStringLiteral("عناوين"),
        QStringLiteral("عنوان"), QStringLiteral("عنوانان")};
    return forms;
}

} // namespace NounSets

QString uiDigits(qint64 n, UiLanguage language)
{
    QString s = QString::number(n);
    if (language == UiLanguage::En)
        return s;
    // Only 0 to 9 are replaced, so a minus sign stays as it is.
    for (QChar &c : s) {
        if (c >= u'0' && c <= u'9')
            c = QChar(char16_t(0x0660 + (c.unicode() - u'0')));
    }
    return s;
}

QString countPhrase(qint64 n, const NounForms &forms, UiLanguage language)
{
    if (n == 1)
        return forms.one;
    if (n == 2)
        return forms.dual;
    // The last two digits of the magnitude decide: 105 gives 5 and the plural, 111 gives 11 and
    // the accusative, 200 gives 0 and the genitive. -1 and -2 also come here and keep their
    // numeral.
    const qint64 r = (n < 0 ? -n : n) % 100;
    const QString &noun = (r >= 3 && r <= 10) ? forms.plural
                          : r >= 11          ? forms.accusativeSingular
                                             : forms.genitiveSingular;
    return uiDigits(n, language) + u' ' + noun;
}

QString repeatPhrase(qint64 n, UiLanguage language)
{
    if (language == UiLanguage::Ar)
        return countPhrase(n, NounSets::times(), language);
    if (n == 1)
        return QStringLiteral("once");
    if (n == 2)
        return QStringLiteral("twice");
    return QString::number(n) + QStringLiteral(" times");
}

QString dhikrCountPhrase(qint64 n, UiLanguage language)
{
    return countPhrase(n, NounSets::remembrances(), language);
}

QString itemCountPhrase(qint64 n, UiLanguage language)
{
    if (language == UiLanguage::En)
        return QString::number(n) + (n == 1 ? QStringLiteral(" Dhikr") : QStringLiteral(" Adhkar"));
    return dhikrCountPhrase(n, language);
}
