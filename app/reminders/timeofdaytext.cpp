#include "reminders/timeofdaytext.h"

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
    const bool en = language == UiLanguage::En;
    if (!on)
        return en ? QStringLiteral("Off") : QStringLiteral("مطفأ");
    return (en ? QStringLiteral("Every day at ") : QStringLiteral("كل يوم الساعة ")) + timeOfDayText(time, language);
}
