/*
 * Translates between the stored text settings and the sliders that edit them: values are read as
 * stops and texts, and stops are written back as values. Readings are not cached; they come from
 * the store, or from a default Settings while there is none. A change reported by the store is
 * passed on as valuesChanged.
 */
#include "settings/settingseditor.h"

#include "core/palette.h"

#include <QColor>

SettingsEditor::SettingsEditor(QObject *parent)
    : QObject(parent)
{
}

void SettingsEditor::setSettings(SettingsStore *settings)
{
    if (m_settings == settings)
        return;
    // Without this the previous store would go on calling onSettingsChanged(). On first use the
    // connection is empty and this does nothing.
    disconnect(m_connection);
    m_settings = settings;
    if (m_settings) {
        // Seeded before connecting, so a sound that is already on is not taken for one just turned
        // on.
        m_counterSound = m_settings->counterSound();
        m_connection = connect(m_settings, &SettingsStore::changed, this, &SettingsEditor::onSettingsChanged);
    }
    emit settingsChanged();
    emit valuesChanged();
}

void SettingsEditor::setFeedback(CounterFeedback *feedback)
{
    if (m_feedback == feedback)
        return;
    m_feedback = feedback;
    emit feedbackChanged();
}

void SettingsEditor::onSettingsChanged()
{
    // The sample tick follows the write, so the setting is already on when it plays.
    const bool turnedOn = m_settings->counterSound() && !m_counterSound;
    // Updated before the signal, so a change made by a handler is compared with the current state.
    m_counterSound = m_settings->counterSound();
    emit valuesChanged();
    if (turnedOn && m_feedback)
        m_feedback->soundSwitchedOn();
}

UiLanguage SettingsEditor::language() const
{
    // Any code other than "en", or no store, gives Arabic.
    return m_settings && m_settings->lang() == QLatin1String("en") ? UiLanguage::En : UiLanguage::Ar;
}

int SettingsEditor::fontSizeStop() const
{
    // Picks the nearest stop: 1.25 lies at 2.25 on the scale from 0.8 to 2.6 in 9 steps, so it
    // shows as stop 2.
    return SettingsScales::textScale().stopOf(m_settings ? m_settings->textScale() : Settings{}.textScale);
}

int SettingsEditor::lineHeightStop() const
{
    return SettingsScales::lineHeight().stopOf(m_settings ? m_settings->lineHeight() : Settings{}.lineHeight);
}

QString SettingsEditor::fontSizeText() const
{
    // The leading :: is needed because the member of the same name would hide the free function.
    return ::fontSizeText(m_settings ? m_settings->textScale() : Settings{}.textScale, language());
}

QString SettingsEditor::lineHeightText() const
{
    return ::lineHeightText(m_settings ? m_settings->lineHeight() : Settings{}.lineHeight, language());
}

QVariantList SettingsEditor::accents() const
{
    static const std::pair<Accent, const char *> named[] = {
        {Accent::Emerald, "emerald"}, {Accent::Sapphire, "sapphire"}, {Accent::Gold, "gold"}, {Accent::Rose, "rose"}};
    QVariantList list;
    for (const auto &[accent, name] : named) {
        const Argb c = resolvePalette(ReadingTheme::Day, accent, false, false).accentColour;
        list.append(QVariantMap{{QStringLiteral("name"), QString::fromLatin1(name)},
                                {QStringLiteral("colour"), QColor::fromRgba(c)}});
    }
    return list;
}

bool SettingsEditor::setFontSizeStop(int stop)
{
    if (!m_settings)
        return false;
    // valueAt() clamps the stop: 2 writes 1.2, and 12 writes the maximum, 2.6. False only means
    // there is no store.
    m_settings->setTextScale(SettingsScales::textScale().valueAt(stop));
    return true;
}

bool SettingsEditor::setLineHeightStop(int stop)
{
    if (!m_settings)
        return false;
    m_settings->setLineHeight(SettingsScales::lineHeight().valueAt(stop));
    return true;
}
