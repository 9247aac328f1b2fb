/*
 * Derives what the screens bind to (colours, language, motion, text scale) from the stored
 * settings and the platform. Changes in either arrive at rebuild(), which compares each new result
 * with the member last published and signals only a difference. The constructor puts a palette and
 * inert features in place, so those getters return an object even before attach() and provide()
 * run. Book, stores and content status are CONSTANT properties without a change signal, so
 * attach() and setContentReadFault() have to run before QML reads them.
 */
#include "approot.h"

#include "buildconfig.h"
#include "core/bookcontent.h"
#include "core/palette.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"
#include "core/themepalette.h"
#include "core/uitext.h"
#include "library/assetbundle.h"
#include "platform/systemappearance.h"

#include <QDir>
#include "reading/counterfeedback.h"
#include "reading/dhikrsharing.h"

#include <QQmlEngine>

#include <algorithm>
#include <utility>

AppRoot::AppRoot(QObject *parent)
    : QObject(parent)
{
    // Agrees with m_english starting false, so a first rebuild() with Arabic settings emits no
    // languageChanged().
    applyUiLanguage(UiLanguage::Ar); // the default language, until settings say otherwise
    m_paletteTarget = resolvePalette(ReadingTheme::System, Accent::Emerald, false);
    m_palette = new ThemePalette(m_paletteTarget, this);
    m_themeFade.setDuration(200);
    connect(&m_themeFade, &QVariantAnimation::valueChanged, this, [this](const QVariant &t) {
        showPalette(blendPalettes(m_paletteFrom, m_paletteTarget, t.toDouble()));
    });
    // The inert objects are parented to the root and live as long as it does, while provided ones
    // stay with their owner.
    m_inert.feedback = new CounterFeedback({}, nullptr, nullptr, this);
    m_inert.sharing = new DhikrSharing(nullptr, nullptr, this);
    m_inert.assets = new AssetBundle([](const QString &) { return std::optional<QByteArray>(); }, this);
    keepSharingCurrent();
}

void AppRoot::provide(const Features &features)
{
    m_features = features;
    // sharing() may now return another object, which needs the book and language before
    // featuresChanged() lets bindings reach it.
    keepSharingCurrent();
    emit featuresChanged();
}

CounterFeedback *AppRoot::feedback() const
{
    return m_features.feedback ? m_features.feedback : m_inert.feedback;
}

DhikrSharing *AppRoot::sharing() const
{
    return m_features.sharing ? m_features.sharing : m_inert.sharing;
}

AssetBundle *AppRoot::assets() const
{
    return m_features.assets ? m_features.assets : m_inert.assets;
}

void AppRoot::keepSharingCurrent()
{
    // Copies and shares are made in the interface language from the one book.
    DhikrSharing *s = sharing();
    s->setBook(m_book);
    s->setEnglish(m_english);
}

void AppRoot::showPalette(const PaletteColours &colours)
{
    // Equal colours keep the current object, so bindings are not re-evaluated for nothing, for
    // instance on a fade step that changes no colour.
    if (colours == m_palette->colours())
        return;
    ThemePalette *old = m_palette;
    m_palette = new ThemePalette(colours, this);
    emit paletteChanged();
    // Bindings still hold the old object until they re-evaluate; let the event loop finish first.
    old->deleteLater();
}

AppRoot::~AppRoot() = default;

void AppRoot::setWindowCovered(bool covered)
{
    if (covered == m_windowCovered)
        return;
    m_windowCovered = covered;
    emit windowCoveredChanged();
}

void AppRoot::setReminders(ReminderScheduler *reminders)
{
    if (m_reminders == reminders)
        return;
    m_reminders = reminders;
    emit remindersChanged();
}

// Call once, with a non-null settings store: each call adds connections and another BookHandle. A
// null appearance is allowed.
void AppRoot::attach(SettingsStore *settings, ProgressStore *progress, SystemAppearance *appearance,
                     std::shared_ptr<const BookContent> content, bool contentOk)
{
    m_settings = settings;
    m_progress = progress;
    m_appearance = appearance;
    m_content = std::move(content);
    m_book = new BookHandle(m_content, this);
    m_contentOk = contentOk;
    // Needed here because rebuild() passes the book on only when the language changes.
    keepSharingCurrent();
    connect(settings, &SettingsStore::changed, this, &AppRoot::rebuild);
    if (appearance)
        connect(appearance, &SystemAppearance::changed, this, &AppRoot::rebuild);
    rebuild();
}

void AppRoot::setUpdates(UpdateController *updates)
{
    if (m_updates == updates)
        return;
    m_updates = updates;
    emit updatesChanged();
}

QString AppRoot::downloadUrl() const
{
    return QString::fromUtf8(BuildConfig::downloadUrl);
}

void AppRoot::setContentReadFault(ContentReadFault fault, const QString &path)
{
    m_contentReadFault = fault;
    m_contentPath = QDir::toNativeSeparators(path);
}

qreal AppRoot::clampUiTextScale(qreal platformScale)
{
    return std::clamp(platformScale, 1.0, 1.6);
}

void AppRoot::rebuild()
{
    // The guarded pointer is null before attach() and again once the store is destroyed.
    if (!m_settings)
        return;
    const Settings &s = m_settings->values();
    const bool platformDark = m_appearance && m_appearance->dark();
    const bool platformAnimations = !m_appearance || m_appearance->animationsEnabled();

    const bool reduce = s.reduceMotion || !platformAnimations;
    const PaletteColours target = resolvePalette(s.theme, s.accent, platformDark, s.colourBlindSafe);
    // Compared with the target, not the colours on screen: during a fade those lie in between, and
    // an unrelated settings change would restart it.
    if (target != m_paletteTarget) {
        m_paletteTarget = target;
        m_paletteFrom = m_palette->colours();
        // Stopped first, or a running fade's next step would paint over a palette shown at once
        // below.
        m_themeFade.stop();
        // The first palette (at start-up) is simply shown; later changes fade.
        if (reduce || !m_paletteSettled) {
            showPalette(target);
        } else {
            // The colours move to the new theme over 200 ms from wherever they stand now.
            m_themeFade.setStartValue(0.0);
            m_themeFade.setEndValue(1.0);
            m_themeFade.start();
        }
    }

    // Set even when the target did not change, so a start on the constructor's palette still lets
    // the first real change fade.
    m_paletteSettled = true;

    const bool english = s.lang == QLatin1String("en");
    // The translation goes in before anything reads the new language, so views that
    // follow languageChanged already find their texts in it.
    if (applyUiLanguage(uiLanguage(english))) {
        if (QQmlEngine *engine = qmlEngine(this))
            engine->retranslate();
    }
    if (english != m_english) {
        m_english = english;
        // Sharing gets the language before the signal, so a handler that copies text already uses
        // the new one.
        keepSharingCurrent();
        emit languageChanged();
    }
    m_saveNotice.setEnglish(english);

    const bool ripples = s.ripples && !reduce;
    if (reduce != m_reduceMotion || ripples != m_ripplesEnabled) {
        m_reduceMotion = reduce;
        m_ripplesEnabled = ripples;
        emit motionChanged();
    }

    const qreal scale = clampUiTextScale(m_appearance ? m_appearance->textScale() : 1.0);
    // qFuzzyCompare is unreliable around zero, but both values here are at least 1.0.
    if (!qFuzzyCompare(scale, m_uiTextScale)) {
        m_uiTextScale = scale;
        emit uiTextScaleChanged();
    }
}

void AppRoot::open(const QStringList &arguments)
{
    const OpenRequest request = openRequestFrom(arguments, m_contentOk ? m_content.get() : nullptr);
    if (request.kind == OpenRequest::Kind::None)
        return;
    // Replaces a request not yet taken, and is stored before the signal so that a handler can take
    // it immediately.
    m_openRequest = request;
    emit openRequested();
}

QVariantList AppRoot::takeOpenRequest()
{
    // The exchange leaves an empty request behind, so a second call returns an empty list.
    const OpenRequest request = std::exchange(m_openRequest, OpenRequest{});
    if (request.kind == OpenRequest::Kind::None)
        return {};
    return {request.chapter, request.indexInChapter};
}
