/*
 * Looks up interface texts for a given language and switches the application-wide translation.
 * Both paths share one Arabic translator, loaded on first use, but uiText does not depend on which
 * language is applied.
 */
#include "core/uitext.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Loaded once from the core's resources, where the build puts the compiled catalogue.
QTranslator &arabic()
{
    static QTranslator *translator = [] {
        auto *t = new QTranslator; // lives as long as the process: installed application-wide
        // A failed load only warns: lookups then find nothing and uiText falls back to the English
        // source.
        if (!t->load(QStringLiteral(":/i18n/nuralin_ar.qm")))
            qWarning("nuralin: the Arabic interface texts are missing from this build");
        return t;
    }();
    return *translator;
}

// Starts as English because no translator is installed at first.
UiLanguage g_applied = UiLanguage::En;

} // namespace

QString uiText(UiLanguage language, const char *context, const char *source)
{
    if (language == UiLanguage::Ar) {
        const QString translated = arabic().translate(context, source);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(source);
}

bool applyUiLanguage(UiLanguage language)
{
    if (language == g_applied)
        return false;
    g_applied = language;
    // With no application object there is nothing to install into; the language is still recorded
    // and reported as changed.
    if (!QCoreApplication::instance())
        return true;
    if (language == UiLanguage::Ar)
        QCoreApplication::installTranslator(&arabic());
    else
        QCoreApplication::removeTranslator(&arabic());
    return true;
}
