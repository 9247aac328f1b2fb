#pragma once

#include "core/settingsstore.h"
#include "reading/counterfeedback.h"
#include "settings/sliderscale.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What the settings screen writes and shows beyond the store's own fields: slider
// stops and their value texts, the fixed swatch colours, and the sample tick when
// the counter sound is turned on. The cards write the settings themselves.
//
//   SettingsEditor { id: editor; settings: AppRoot.settings; feedback: AppRoot.feedback }
//   SwitchRow { value: AppRoot.settings.colourBlindSafe; onSwitched: on => AppRoot.settings.colourBlindSafe = on }
class SettingsEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(CounterFeedback *feedback READ feedback WRITE setFeedback NOTIFY feedbackChanged)
    Q_PROPERTY(int fontSizeStop READ fontSizeStop NOTIFY valuesChanged)
    Q_PROPERTY(int lineHeightStop READ lineHeightStop NOTIFY valuesChanged)
    Q_PROPERTY(QString fontSizeText READ fontSizeText NOTIFY valuesChanged)
    Q_PROPERTY(QString lineHeightText READ lineHeightText NOTIFY valuesChanged)
    Q_PROPERTY(int fontSizeDivisions READ fontSizeDivisions CONSTANT)
    Q_PROPERTY(int lineHeightDivisions READ lineHeightDivisions CONSTANT)
    // The accents in Accent order, each {name, colour}: its name ("emerald", "sapphire",
    // "gold", "rose") and the colour it has in the day theme without colour-blind
    // colours, so the swatches look the same whatever theme is active.
    Q_PROPERTY(QVariantList accents READ accents CONSTANT)

public:
    explicit SettingsEditor(QObject *parent = nullptr);

    SettingsStore *settings() const { return m_settings; }
    void setSettings(SettingsStore *settings);
    CounterFeedback *feedback() const { return m_feedback; }
    void setFeedback(CounterFeedback *feedback);

    int fontSizeStop() const;
    int lineHeightStop() const;
    QString fontSizeText() const;
    QString lineHeightText() const;
    int fontSizeDivisions() const { return SettingsScales::textScale().divisions; }
    int lineHeightDivisions() const { return SettingsScales::lineHeight().divisions; }
    QVariantList accents() const;

    // Writes textScale / lineHeight from a slider stop (0…divisions).
    Q_INVOKABLE bool setFontSizeStop(int stop);
    Q_INVOKABLE bool setLineHeightStop(int stop);

signals:
    void settingsChanged();
    void feedbackChanged();
    void valuesChanged();

private:
    UiLanguage language() const;
    void onSettingsChanged();

    QPointer<SettingsStore> m_settings;
    QPointer<CounterFeedback> m_feedback;
    QMetaObject::Connection m_connection;
    bool m_counterSound = false; // as last seen, to hear it being turned on
};
