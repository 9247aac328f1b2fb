/*
 * Builds the rule the periodic reminder runs on, copying the period and the daily window from the
 * settings and looking up each id of periodicSet in the book for its text.
 */
#include "reminders/periodicset.h"

#include "core/uitext.h"

PeriodicRule periodicRule(const Settings &settings, const BookContent *book)
{
    // The scheduler hands over this empty rule too.
    if (!settings.periodicReminder || !book)
        return {};
    const UiLanguage language = settings.lang == QLatin1String("en") ? UiLanguage::En : UiLanguage::Ar;
    PeriodicRule rule;
    rule.everyMinutes = settings.periodicEvery;
    rule.fromMinute = settings.periodicFrom.minutes();
    rule.toMinute = settings.periodicTo.minutes();
    rule.title = uiText(language, "PeriodicReminder", QT_TRANSLATE_NOOP("PeriodicReminder", "Remembrance of Allah"));
    for (const PeriodicChoice &choice : periodicSet) {
        const DhikrItem *item = book->itemsById.value(choice.item);
        if (!item)
            continue;
        // Trimmed first, so one blank line separates it from the pronunciation.
        QString body = item->text.trimmed();
        if (language == UiLanguage::En && !item->translitEn.isEmpty())
            body += QStringLiteral("\n\n") + item->translitEn;
        rule.texts.append({choice.item, static_cast<int>(item->chapterNum), body});
    }
    return rule;
}
