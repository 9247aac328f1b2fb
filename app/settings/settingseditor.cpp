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
    disconnect(m_connection);
    m_settings = settings;
    if (m_settings)
        m_connection = connect(m_settings, &SettingsStore::changed, this, &SettingsEditor::valuesChanged);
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

UiLanguage SettingsEditor::language() const
{
    return m_settings && m_settings->lang() == QLatin1String("en") ? UiLanguage::En : UiLanguage::Ar;
}

int SettingsEditor::fontSizeStop() const
{
    return SettingsScales::textScale().stopOf(m_settings ? m_settings->textScale() : Settings{}.textScale);
}

int SettingsEditor::lineHeightStop() const
{
    return SettingsScales::lineHeight().stopOf(m_settings ? m_settings->lineHeight() : Settings{}.lineHeight);
}

QString SettingsEditor::fontSizeText() const
{
    return ::fontSizeText(m_settings ? m_settings->textScale() : Settings{}.textScale, language());
}

QString SettingsEditor::lineHeightText() const
{
    return ::lineHeightText(m_settings ? m_settings->lineHeight() : Settings{}.lineHeight, language());
}

QVariantList SettingsEditor::swatchColours() const
{
    QVariantList colours;
    for (Accent accent : {Accent::Emerald, Accent::Sapphire, Accent::Gold, Accent::Rose}) {
        const Argb c = resolvePalette(ReadingTheme::Day, accent, false, false).accentColour;
        colours.append(QColor::fromRgba(c));
    }
    return colours;
}

QStringList SettingsEditor::accentNames() const
{
    return {QStringLiteral("emerald"), QStringLiteral("sapphire"), QStringLiteral("gold"),
            QStringLiteral("rose")};
}

bool SettingsEditor::set(const QString &key, const QVariant &value)
{
    if (!m_settings || !m_settings->set(key, value))
        return false;
    if (key == QLatin1String("cSound") && m_settings->cSound() && m_feedback)
        m_feedback->soundSwitchedOn();
    return true;
}

bool SettingsEditor::setFontSizeStop(int stop)
{
    return set(QStringLiteral("textScale"), SettingsScales::textScale().valueAt(stop));
}

bool SettingsEditor::setLineHeightStop(int stop)
{
    return set(QStringLiteral("lineHeight"), SettingsScales::lineHeight().valueAt(stop));
}

bool SettingsEditor::setReminder(const QString &which, bool on, int minutes)
{
    if (!m_settings || minutes < 0 || minutes >= 24 * 60)
        return false;
    bool Settings::*flag = nullptr;
    TimeOfDay Settings::*time = nullptr;
    if (which == QLatin1String("M")) {
        flag = &Settings::rM;
        time = &Settings::tM;
    } else if (which == QLatin1String("E")) {
        flag = &Settings::rE;
        time = &Settings::tE;
    } else if (which == QLatin1String("S")) {
        flag = &Settings::rS;
        time = &Settings::tS;
    } else {
        return false;
    }
    const TimeOfDay t = TimeOfDay::fromMinutes(minutes);
    m_settings->update([=](Settings &s) {
        s.*flag = on;
        s.*time = t;
    });
    return true;
}
