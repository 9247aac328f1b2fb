#include "updatetexts.h"

#include "core/numerals.h"

#include <cmath>

namespace {
bool english(UiLanguage language) { return language == UiLanguage::En; }
}

QString localVersion(const QString &version, UiLanguage language)
{
    QString shown;
    for (const QChar c : version)
        shown += c >= u'0' && c <= u'9' ? uiDigits(c.unicode() - u'0', language) : QString(c);
    return shown;
}

int roundedPercent(double progress)
{
    return int(std::round(progress * 100.0)); // std::round takes halves away from zero
}

QString failureMessage(const QString &failureText, UiLanguage language, const QString &currentVersion)
{
    if (failureText.contains(QLatin1String("signature"))) {
        return english(language) ? QStringLiteral("Could not confirm this update comes from Zelvori, so it was not installed.")
                                 : QStringLiteral("لم نستطع التأكد من أن التحديث من زيلفوري، فلم يُثبَّت.");
    }
    if (failureText.contains(QLatin1String("checksum")) || failureText.contains(QLatin1String("size"))) {
        return english(language) ? QStringLiteral("The file arrived incomplete or changed, so it was not installed. Please try again.")
                                 : QStringLiteral("وصل الملف ناقصاً أو مختلفاً، فلم يُثبَّت. حاول مرة أخرى.");
    }
    if (failureText.contains(QLatin1String("http-404"))) {
        return (english(language) ? QStringLiteral("No update is published right now. You have version ")
                                  : QStringLiteral("لا يوجد تحديث منشور الآن. لديك الإصدار "))
                + localVersion(currentVersion, language);
    }
    return english(language) ? QStringLiteral("Could not connect right now. Please try again later.")
                             : QStringLiteral("تعذّر الاتصال الآن. حاول لاحقاً.");
}

QString bannerTitle(const QString &newVersion, UiLanguage language)
{
    return (english(language) ? QStringLiteral("New version of Nuralin ") : QStringLiteral("إصدار جديد من «نورالين» "))
            + localVersion(newVersion, language);
}

QString bannerProgressLine(UpdateState state, double progress, UiLanguage language)
{
    if (state == UpdateState::downloading) {
        const QString percent = localVersion(QString::number(roundedPercent(progress)), language);
        return english(language) ? QStringLiteral("Downloading and verifying… ") + percent + QLatin1Char('%')
                                 : QStringLiteral("يُنزَّل ويُتحقَّق منه… ") + percent + QChar(0x066A);
    }
    if (state == UpdateState::ready)
        return english(language) ? QStringLiteral("Ready, opening the installer…") : QStringLiteral("جاهز، يفتح المثبّت…");
    return {};
}

QString updatesTileSubtitle(UpdateState state, UiLanguage language, const QString &currentVersion,
                            const QString &newVersion, const QString &failureText)
{
    const bool en = english(language);
    switch (state) {
    case UpdateState::idle:
        return en ? QStringLiteral("Current version ") + localVersion(currentVersion, language)
                        + QStringLiteral(" • checked automatically once a day")
                  : QStringLiteral("الإصدار الحالي ") + localVersion(currentVersion, language)
                        + QStringLiteral(" • يُتحقَّق تلقائياً مرة كل يوم");
    case UpdateState::checking:
        return en ? QStringLiteral("Checking for an update…") : QStringLiteral("يبحث عن تحديث…");
    case UpdateState::available:
        return en ? QStringLiteral("New version ") + localVersion(newVersion, language) + QStringLiteral(" is available")
                  : QStringLiteral("يوجد إصدار جديد ") + localVersion(newVersion, language);
    case UpdateState::downloading:
        return en ? QStringLiteral("Downloading the update…") : QStringLiteral("يُنزَّل التحديث…");
    case UpdateState::ready:
        return en ? QStringLiteral("Ready to install") : QStringLiteral("جاهز للتثبيت");
    case UpdateState::failed:
        return failureMessage(failureText, language, currentVersion);
    case UpdateState::upToDate:
        return (en ? QStringLiteral("You have the latest version ") : QStringLiteral("لديك أحدث إصدار "))
                + localVersion(currentVersion, language);
    }
    return {};
}
