#pragma once

#include "core/settingsstore.h"
#include "reading/counterfeedback.h"
#include "settings/sliderscale.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What the settings screen writes and shows beyond the store's own fields: slider
// stops and their value texts, the fixed swatch colours, and the side effects of a
// change (the sample tick, the reminder rescheduling after a language change).
//
//   SettingsEditor { id: editor; settings: AppRoot.settings; feedback: AppRoot.feedback }
//   Switch { checked: AppRoot.settings.cb; onToggled: editor.set("cb", checked) }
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
    // The accent colour each Accent has in the day theme without colour-blind colours,
    // in Accent order, so the swatches look the same whatever theme is active.
    Q_PROPERTY(QVariantList swatchColours READ swatchColours CONSTANT)
    // The Accent names in Accent order: "emerald", "sapphire", "gold", "rose".
    Q_PROPERTY(QStringList accentNames READ accentNames CONSTANT)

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
    QVariantList swatchColours() const;
    QStringList accentNames() const;

    // Writes one setting by key (see SettingsStore::set). Turning "cSound" on then
    // plays one sample tick; a written "lang" then asks for the reminders to be
    // rescheduled. Returns false when the store refused the value.
    Q_INVOKABLE bool set(const QString &key, const QVariant &value);
    // Writes "textScale" / "lineHeight" from a slider stop (0…divisions).
    Q_INVOKABLE bool setFontSizeStop(int stop);
    Q_INVOKABLE bool setLineHeightStop(int stop);
    // Writes a reminder's on flag and time in one change. `which` is "M", "E" or "S";
    // `minutes` after midnight, 0…1439.
    Q_INVOKABLE bool setReminder(const QString &which, bool on, int minutes);

signals:
    void settingsChanged();
    void feedbackChanged();
    void valuesChanged();

private:
    UiLanguage language() const;

    QPointer<SettingsStore> m_settings;
    QPointer<CounterFeedback> m_feedback;
    QMetaObject::Connection m_connection;
};
