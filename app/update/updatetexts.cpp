/*
 * Turns the updater's state, version texts and failure text into the sentences shown in the chosen
 * language. The functions keep no state of their own, so a caller passes in everything a sentence
 * needs. Numbers go through localVersion before they fill a %1, and the failed state of the
 * updates row goes through failureMessage, which picks its sentence by searching the failure text
 * for known codes.
 */
#include "updatetexts.h"

#include "core/numerals.h"
#include "core/uitext.h"

#include <QtGlobal>

#include <cmath>

namespace {
constexpr UiTexts text {"UpdateTexts"};
}

// Works character by character instead of parsing numbers, so zeros, dots and suffixes keep their
// places: in 1.10.0-rc2 the digits 1, 1, 0, 0 and 2 are converted and the rest is copied.
QString localVersion(const QString &version, UiLanguage language)
{
    QString shown;
    for (const QChar c : version)
        shown += c >= u'0' && c <= u'9' ? uiDigits(c.unicode() - u'0', language) : QString(c);
    return shown;
}

// The result is not clamped: 0.125 gives 12.5 and then 13, while 1.2 would give 120.
int roundedPercent(double progress)
{
    return int(std::round(progress * 100.0)); // std::round takes halves away from zero
}

QString failureMessage(const QString &failureText, UiLanguage language, const QString &currentVersion)
{
    // The first match wins, so the order of these tests decides when a text holds more than one of
    // the words. NetError(size) takes the second branch; NetError(manifest) and NetError(too-big)
    // match none and get the last sentence.
    if (failureText.contains(QLatin1String("signature")))
        return text(language, QT_TRANSLATE_NOOP("UpdateTexts", "Could not confirm this update comes from Zelvori, so it was not installed."));
    if (failureText.contains(QLatin1String("checksum")) || failureText.contains(QLatin1String("size")))
        return text(language, QT_TRANSLATE_NOOP("UpdateTexts", "The file arrived incomplete or changed, so it was not installed. Please try again."));
    if (failureText.contains(QLatin1String("http-404"))) {
        return text(language, QT_TRANSLATE_NOOP("UpdateTexts", "No update is published right now. You have version %1"))
                .arg(localVersion(currentVersion, language));
    }
    return text(language, QT_TRANSLATE_NOOP("UpdateTexts", "Could not connect right now. Please try again later."));
}

QString bannerTitle(const QString &newVersion, UiLanguage language)
{
    return text(language, QT_TRANSLATE_NOOP("UpdateTexts", "New version of Nuralin %1")).arg(localVersion(newVersion, language));
}

QString bannerProgressLine(UpdateState state, double progress, UiLanguage language)
{
    if (state == UpdateState::downloading) {
        // Progress 0.42 becomes "42" and then the language's digits; localVersion works on any
        // text that holds digits.
        const QString percent = localVersion(QString::number(roundedPercent(progress)), language);
        //: %1 is the percentage done, followed by the language's percent sign
        return text(language, QT_TRANSLATE_NOOP("UpdateTexts", "Downloading and verifying… %1%")).arg(percent);
    }
    if (state == UpdateState::ready)
        return text(language, QT_TRANSLATE_NOOP("UpdateTexts", "Ready, opening the installer…"));
    return {};
}

QString updatesTileSubtitle(UpdateState state, UiLanguage language, const QString &currentVersion,
                            const QString &newVersion, const QString &failureText)
{
    switch (state) {
    case UpdateState::idle:
        return text(language, QT_TRANSLATE_NOOP("UpdateTexts", "Current version %1 • checked automatically once a day"))
                .arg(localVersion(currentVersion, language));
    case UpdateState::checking:
        return text(language, QT_TRANSLATE_NOOP("UpdateTexts", "Checking for an update…"));
    case UpdateState::available:
        return text(language, QT_TRANSLATE_NOOP("UpdateTexts", "New version %1 is available"))
                .arg(localVersion(newVersion, language));
    case UpdateState::downloading:
        return text(language, QT_TRANSLATE_NOOP("UpdateTexts", "Downloading the update…"));
    case UpdateState::ready:
        return text(language, QT_TRANSLATE_NOOP("UpdateTexts", "Ready to install"));
    case UpdateState::failed:
        return failureMessage(failureText, language, currentVersion);
    case UpdateState::upToDate:
        return text(language, QT_TRANSLATE_NOOP("UpdateTexts", "You have the latest version %1"))
                .arg(localVersion(currentVersion, language));
    }
    // The switch names all seven states and has no default, so a compiler can warn when a new
    // state is added. Only a value outside the enum gets here.
    return {};
}
