/*
 * Builds the texts and the look for a start that failed. The host first reads the preferences
 * bytes, then turns them into a language and a dark flag, and last asks for the message in that
 * language. The functions share no state. A missing translation falls back to the English source,
 * and unusable preferences to Arabic and the system's look.
 */
#include "startfailure.h"

#include "buildconfig.h"
#include "platform/boundedfile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>

namespace StartFailure {

namespace {

// The interface themes' numbers as the preferences store them (ReadingTheme).
constexpr int themeSystem = 0;
constexpr int themeNight = 2;
constexpr int themeBlack = 3;

// A preferences file is a few kilobytes; anything far larger is not one.
constexpr qint64 preferencesCap = 1024 * 1024;

// For English no catalogue is loaded, so the source text itself comes back; a text the catalogue
// lacks takes the same way out.
QString translated(const QTranslator &catalogue, const char *source)
{
    const QString text = catalogue.isEmpty() ? QString() : catalogue.translate("StartFailure", source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

// Paths and the loader's words read left to right inside a right-to-left line.
QString isolated(const QString &text)
{
    // U+2066 opens a left-to-right isolate and U+2069 closes it; without the closing mark the
    // direction would run on into the text that follows.
    return QChar(0x2066) + text + QChar(0x2069);
}

} // namespace

Message messageFor(Fault fault, const QString &path, const QString &detail, UiLanguage language)
{
    QTranslator catalogue;
    // A failed load is ignored on purpose: the catalogue stays empty and the texts come out in
    // English.
    if (language == UiLanguage::Ar)
        (void)catalogue.load(QStringLiteral(":/host-i18n/nuralin_ar.qm"));

    // A new fault needs a case below, or this stays null.
    const char *reason = nullptr;
    switch (fault) {
    case Fault::ModuleMissing:
        reason = QT_TRANSLATE_NOOP("StartFailure", "The program's main module is missing.");
        break;
    case Fault::ModuleDamaged:
        reason = QT_TRANSLATE_NOOP("StartFailure", "The program's main module is damaged or incomplete.");
        break;
    case Fault::ModuleUnloadable:
        reason = QT_TRANSLATE_NOOP("StartFailure", "The program's main module cannot be loaded.");
        break;
    }

    Message m;
    m.title = translated(catalogue, QT_TRANSLATE_NOOP("StartFailure", "Nuralin cannot start"));
    m.reason = translated(catalogue, reason);
    m.place = translated(catalogue, QT_TRANSLATE_NOOP("StartFailure", "Looked in: %1")).arg(isolated(path));
    // A missing file says all there is to say; the other faults keep the loader's words.
    if (fault != Fault::ModuleMissing && !detail.isEmpty())
        m.detail = isolated(detail);
    m.advice = translated(catalogue, QT_TRANSLATE_NOOP("StartFailure", "Install Nuralin again from its official source: %1"))
                       .arg(isolated(QString::fromUtf8(BuildConfig::downloadUrl)));
    m.close = translated(catalogue, QT_TRANSLATE_NOOP("StartFailure", "Close"));
    return m;
}

Look lookFrom(const QByteArray &preferencesJson, bool systemDark)
{
    const QJsonObject prefs = QJsonDocument::fromJson(preferencesJson).object();
    Look look;
    // Only the exact text "en" selects English; a missing key or a value of another type gives
    // Arabic.
    look.language = prefs.value(QLatin1String("lang")).toString() == QLatin1String("en") ? UiLanguage::En
                                                                                          : UiLanguage::Ar;
    // A missing or non-integer value counts as the system theme. An unknown number, say 7, matches
    // none of the three and gives the light look.
    const int theme = prefs.value(QLatin1String("theme")).toInt(themeSystem);
    look.dark = theme == themeSystem ? systemDark : (theme == themeNight || theme == themeBlack);
    return look;
}

QByteArray readPreferences(const QString &configFolder)
{
    // An empty folder would turn the path into "/preferences.json", at the root of the file
    // system.
    if (configFolder.isEmpty())
        return {};
    return BoundedFile::read(configFolder + QLatin1String("/preferences.json"), preferencesCap).bytes;
}

}
