#include "reading/chapterstatus.h"

#include "core/numerals.h"

#include <QRegularExpression>

namespace {
constexpr int iconRepeat = 0xF00F7;
constexpr int iconPartial = 0xF0235;
constexpr int iconDone = 0xF635;
constexpr int iconFavourite = 0xF738;
}

QList<StatusChipInfo> itemStatusChips(int count, int target, bool favourite, UiLanguage language)
{
    const bool english = language == UiLanguage::En;
    const bool done = count >= target;
    QList<StatusChipInfo> chips;
    if (target > 1) {
        chips.append({iconRepeat,
                      (english ? QStringLiteral("Repeat ") : QStringLiteral("التكرار "))
                              + uiDigits(target, language),
                      false});
    }
    if (count > 0 && !done)
        chips.append({iconPartial, uiDigits(count, language) + QStringLiteral(" / ") + uiDigits(target, language), false});
    if (done)
        chips.append({iconDone, english ? QStringLiteral("Done") : QStringLiteral("تمّ"), true});
    if (favourite)
        chips.append({iconFavourite, english ? QStringLiteral("Favorite") : QStringLiteral("مفضّل"), false});
    return chips;
}

QString chapterSubtitle(int itemCount, int completedCount, UiLanguage language)
{
    const bool english = language == UiLanguage::En;
    const QString countPart = itemCountPhrase(itemCount, language);
    QString progressPart;
    if (completedCount <= 0)
        progressPart = english ? QStringLiteral("Not started") : QStringLiteral("لم تبدأ بعد");
    else
        progressPart = (english ? QStringLiteral("Completed ") : QStringLiteral("أتممت "))
                + uiDigits(completedCount, language);
    return countPart + QStringLiteral(" • ") + progressPart;
}

QString rowMeaning(const DhikrItem &item)
{
    if (!item.textEn.isEmpty())
        return item.textEn;
    if (item.quranEn.isEmpty())
        return {};
    static const QRegularExpression footnote(QStringLiteral("\\s*\\[\\d+\\]"));
    QString meaning = item.quranEn.constFirst().t;
    meaning.remove(footnote);
    return meaning;
}
