/*
 * Derives the palette, language, motion and text-scale values from the user's settings and the
 * platform's appearance. attach() supplies the sources and connects their change signals to
 * rebuild(), which recomputes everything but emits the language, motion and scale signals only
 * when their value differs. The palette is replaced on each rebuild.
 */
#include "approot.h"

#include "buildconfig.h"
#include "core/bookcontent.h"
#include "core/palette.h"
#include "core/settingsstore.h"
#include "core/progressstore.h"
#include "core/themepalette.h"
#include "platform/systemappearance.h"

#include <algorithm>

AppRoot::AppRoot(QObject *parent)
    : QObject(parent)
{
    // A default light palette, so that m_palette is not null before attach() and rebuild() has an
    // old object to release.
    m_palette = new ThemePalette(resolvePalette(ReadingTheme::System, Accent::Emerald, false), this);
}

AppRoot::~AppRoot() = default;

void AppRoot::attach(SettingsStore *settings, ProgressStore *progress, SystemAppearance *appearance,
                     std::shared_ptr<const BookContent> content, bool contentOk)
{
    m_settings = settings;
    m_progress = progress;
    m_appearance = appearance;
    m_content = std::move(content);
    m_book = new BookHandle(m_content, this);
    m_contentOk = contentOk;
    connect(settings, &SettingsStore::changed, this, &AppRoot::rebuild);
    if (appearance)
        connect(appearance, &SystemAppearance::changed, this, &AppRoot::rebuild);
    rebuild();
}

QString AppRoot::downloadUrl() const
{
    return QString::fromUtf8(BuildConfig::downloadUrl);
}

qreal AppRoot::clampUiTextScale(qreal platformScale)
{
    // A platform scale of 0.85 becomes 1.0 and 2.0 becomes 1.6.
    return std::clamp(platformScale, 1.0, 1.6);
}

void AppRoot::rebuild()
{
    if (!m_settings)
        return;
    const Settings &s = m_settings->values();
    const bool platformDark = m_appearance && m_appearance->dark();
    // Without a platform source the defaults are light, animated and unscaled.
    const bool platformAnimations = !m_appearance || m_appearance->animationsEnabled();

    ThemePalette *old = m_palette;
    // The new palette must be in place before the signal, since bindings read it again at once.
    m_palette = new ThemePalette(resolvePalette(s.theme, s.accent, platformDark, s.cb), this);
    emit paletteChanged();
    // Bindings still hold the old object until they re-evaluate; let the event loop finish first.
    old->deleteLater();

    const bool english = s.lang == QLatin1String("en");
    if (english != m_english) {
        m_english = english;
        emit languageChanged();
    }

    const bool reduce = s.reduceMotion || !platformAnimations;
    // Reduced motion overrides the ripple setting, whether it comes from the user or the platform.
    const bool ripples = s.ripples && !reduce;
    if (reduce != m_reduceMotion || ripples != m_ripplesEnabled) {
        m_reduceMotion = reduce;
        m_ripplesEnabled = ripples;
        emit motionChanged();
    }

    const qreal scale = clampUiTextScale(m_appearance ? m_appearance->textScale() : 1.0);
    if (!qFuzzyCompare(scale, m_uiTextScale)) {
        m_uiTextScale = scale;
        emit uiTextScaleChanged();
    }
}
