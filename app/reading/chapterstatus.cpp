/*
 * Turns counts and item texts into the chips and phrases of the chapter page. The functions keep
 * no progress state: the result follows from the arguments, with wording and digits chosen by the
 * language passed in.
 */
#include "reading/chapterstatus.h"

#include "core/numerals.h"
#include "core/uitext.h"

#include <QRegularExpression>

namespace {

constexpr UiTexts ui {"ChapterStatus"};
constexpr int iconRepeat = 0xF00F7;
constexpr int iconPartial = 0xF0235;
constexpr int iconDone = 0xF635;
constexpr int iconFavourite = 0xF738;
}

QList<StatusChipInfo> itemStatusChips(int count, int target, bool favourite, UiLanguage language)
{
    // With target 3, a count of 1 gives "Repeat 3" and "1 / 3", and a count of 3 gives "Repeat 3"
    // and "Done". The partial and done chips exclude each other.
    const bool done = count >= target;
    QList<StatusChipInfo> chips;
    if (target > 1) {
        chips.append({iconRepeat,
                      ui(language, QT_TRANSLATE_NOOP("ChapterStatus", "Repeat %1"))
                              .arg(uiDigits(target, language)),
                      false});
    }
    if (count > 0 && !done)
        chips.append({iconPartial, uiDigits(count, language) + QStringLiteral(" / ") + uiDigits(target, language), false});
    if (done)
        chips.append({iconDone, ui(language, QT_TRANSLATE_NOOP("ChapterStatus", "Done")), true});
    if (favourite)
        chips.append({iconFavourite, ui(language, QT_TRANSLATE_NOOP("ChapterStatus", "Favorite")), false});
    return chips;
}

QString chapterSubtitle(int itemCount, int completedCount, UiLanguage language)
{
    const QString countPart = itemCountPhrase(itemCount, language);
    QString progressPart;
    if (completedCount <= 0)
        progressPart = ui(language, QT_TRANSLATE_NOOP("ChapterStatus", "Not started"));
    else
        progressPart = ui(language, QT_TRANSLATE_NOOP("ChapterStatus", "Completed %1"))
                               .arg(uiDigits(completedCount, language));
    return countPart + QStringLiteral(" • ") + progressPart;
}

QString rowMeaning(const DhikrItem &item)
{
    if (!item.textEn.isEmpty())
        return item.textEn;
    if (item.quranEn.isEmpty())
        return {};
    // Compiled once and reused for later rows. The spaces before a footnote go with it, so "mercy
    // [12] and" becomes "mercy and".
    static const QRegularExpression footnote(QStringLiteral("\\s*\\[\\d+\\]"));
    QString meaning = item.quranEn.constFirst().t;
    meaning.remove(footnote);
    return meaning;
}
