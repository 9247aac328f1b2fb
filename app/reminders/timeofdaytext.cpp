/*
 * Writes times of day by the locale rules of the interface language, which also decide between the
 * 12-hour and 24-hour clock.
 */
#include "reminders/timeofdaytext.h"

#include "core/uitext.h"

#include <QLocale>
#include <QTime>

namespace {

QLocale localeOf(UiLanguage language)
{
    return QLocale(language == UiLanguage::En ? QLocale::English : QLocale::Arabic);
}

} // namespace

QString timeOfDayText(TimeOfDay time, UiLanguage language)
{
    return localeOf(language).toString(QTime(time.hour, time.minute), QLocale::ShortFormat);
}

bool uses24HourClock(UiLanguage language)
{
    const QString format = localeOf(language).timeFormat(QLocale::ShortFormat);
    // In Qt's time formats the AM/PM mark is written with an "a" in either case, as in "h:mm AP";
    // a format without one counts to 24.
    return !format.contains(u'a', Qt::CaseInsensitive);
}

QString amText(UiLanguage language)
{
    return localeOf(language).amText();
}

QString pmText(UiLanguage language)
{
    return localeOf(language).pmText();
}

QString reminderSubtitle(bool on, TimeOfDay time, UiLanguage language)
{
    if (!on)
        return uiText(language, "TimeOfDayText", QT_TRANSLATE_NOOP("TimeOfDayText", "Off"));
    return uiText(language, "TimeOfDayText", QT_TRANSLATE_NOOP("TimeOfDayText", "Every day at %1"))
            .arg(timeOfDayText(time, language));
}
