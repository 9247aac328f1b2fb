#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "core/bookhandle.h"
#include "core/contentloader.h"
#include "core/progressstore.h"
#include "core/savenotice.h"
#include "core/settingsstore.h"
#include "core/themepalette.h"
#include "reminders/reminderscheduler.h"
#include "shell/openrequest.h"
#include "update/updatecontroller.h"

#include <QVariantAnimation>

Q_MOC_INCLUDE("reading/counterfeedback.h")
Q_MOC_INCLUDE("reading/dhikrsharing.h")
Q_MOC_INCLUDE("library/assetbundle.h")

class AssetBundle;
class CounterFeedback;
class DhikrSharing;
class SystemAppearance;
struct BookContent;

// The root every screen reads from: the two stores, the palette resolved from the
// settings and the platform, the interface language and the motion rule, and the
// process-wide feature objects built on platform services. The entry point creates
// all of them and hands them over with attach() and provide(); this object only
// wires them and recomputes the derived values on every settings change.
class AppRoot : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(SettingsStore *settings READ settings CONSTANT)
    Q_PROPERTY(ProgressStore *progress READ progress CONSTANT)
    Q_PROPERTY(ThemePalette *palette READ palette NOTIFY paletteChanged)
    Q_PROPERTY(bool english READ english NOTIFY languageChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY motionChanged)
    Q_PROPERTY(bool ripplesEnabled READ ripplesEnabled NOTIFY motionChanged)
    // The main window wholly covered by others, where the desktop tells: motion pauses.
    Q_PROPERTY(bool windowCovered READ windowCovered NOTIFY windowCoveredChanged)
    Q_PROPERTY(qreal uiTextScale READ uiTextScale NOTIFY uiTextScaleChanged)
    Q_PROPERTY(BookHandle *book READ book CONSTANT)
    Q_PROPERTY(bool contentOk READ contentOk CONSTANT)
    Q_PROPERTY(QString downloadUrl READ downloadUrl CONSTANT)
    // When the content file could not even be read, the error screen names the fault and
    // where the file should be; a file that was read and failed its check sets neither.
    Q_PROPERTY(bool contentMissing READ contentMissing CONSTANT)
    Q_PROPERTY(bool contentUnreadable READ contentUnreadable CONSTANT)
    Q_PROPERTY(QString contentPath READ contentPath CONSTANT)
    Q_PROPERTY(UpdateController *updates READ updates NOTIFY updatesChanged)
    // Schedules the daily reminders; null until the entry point hands it over.
    Q_PROPERTY(ReminderScheduler *reminders READ reminders NOTIFY remindersChanged)
    Q_PROPERTY(SaveNotice *saveNotice READ saveNotice CONSTANT)
    Q_PROPERTY(CounterFeedback *feedback READ feedback NOTIFY featuresChanged)
    Q_PROPERTY(DhikrSharing *sharing READ sharing NOTIFY featuresChanged)
    Q_PROPERTY(AssetBundle *assets READ assets NOTIFY featuresChanged)

public:
    explicit AppRoot(QObject *parent = nullptr);
    ~AppRoot() override;

    void attach(SettingsStore *settings, ProgressStore *progress, SystemAppearance *appearance,
                std::shared_ptr<const BookContent> content, bool contentOk);

    // The feature objects that reach platform services; none is owned. Until they are
    // provided (and for any left null) inert ones stand in, which do nothing.
    struct Features {
        CounterFeedback *feedback = nullptr;
        DhikrSharing *sharing = nullptr;
        AssetBundle *assets = nullptr;
    };
    void provide(const Features &features);

    void setReminders(ReminderScheduler *reminders);

    // A command line (the program's own, or one a later start handed over): a request
    // for a chapter or an item of the book is kept and told with openRequested(); any
    // other is passed over.
    Q_INVOKABLE void open(const QStringList &arguments);
    // The kept request, once: [chapter number, the item's place or -1]; empty when none.
    Q_INVOKABLE QVariantList takeOpenRequest();

    SettingsStore *settings() const { return m_settings; }
    ReminderScheduler *reminders() const { return m_reminders; }
    ProgressStore *progress() const { return m_progress; }
    ThemePalette *palette() const { return m_palette; }
    const BookContent *content() const { return m_content.get(); }
    BookHandle *book() const { return m_book; }
    bool english() const { return m_english; }
    bool reduceMotion() const { return m_reduceMotion; }
    bool ripplesEnabled() const { return m_ripplesEnabled; }
    qreal uiTextScale() const { return m_uiTextScale; }
    bool windowCovered() const { return m_windowCovered; }
    void setWindowCovered(bool covered);
    bool contentOk() const { return m_contentOk; }
    QString downloadUrl() const;
    void setContentReadFault(ContentReadFault fault, const QString &path);
    bool contentMissing() const { return m_contentReadFault == ContentReadFault::Missing; }
    bool contentUnreadable() const { return m_contentReadFault == ContentReadFault::Unreadable; }
    QString contentPath() const { return m_contentPath; }
    UpdateController *updates() const { return m_updates; }
    // The one update controller, which the banner and the updates row observe.
    void setUpdates(UpdateController *updates);
    SaveNotice *saveNotice() { return &m_saveNotice; }
    CounterFeedback *feedback() const;
    DhikrSharing *sharing() const;
    AssetBundle *assets() const;

    // The platform's text scale factor as the interface applies it.
    static qreal clampUiTextScale(qreal platformScale);

signals:
    void paletteChanged();
    void languageChanged();
    void motionChanged();
    void uiTextScaleChanged();
    void windowCoveredChanged();
    void updatesChanged();
    void remindersChanged();
    void featuresChanged();
    void openRequested();

private:
    void rebuild();
    void keepSharingCurrent();
    void showPalette(const PaletteColours &colours);

    QPointer<SettingsStore> m_settings;
    QPointer<ProgressStore> m_progress;
    QPointer<SystemAppearance> m_appearance;
    QPointer<UpdateController> m_updates;
    QPointer<ReminderScheduler> m_reminders;
    ThemePalette *m_palette = nullptr;
    PaletteColours m_paletteTarget;
    PaletteColours m_paletteFrom;
    QVariantAnimation m_themeFade;
    bool m_paletteSettled = false;
    std::shared_ptr<const BookContent> m_content;
    BookHandle *m_book = nullptr;
    bool m_contentOk = false;
    ContentReadFault m_contentReadFault = ContentReadFault::None;
    QString m_contentPath;
    OpenRequest m_openRequest;
    bool m_english = false;
    bool m_reduceMotion = false;
    bool m_ripplesEnabled = true;
    qreal m_uiTextScale = 1.0;
    bool m_windowCovered = false;
    SaveNotice m_saveNotice;
    Features m_features;
    Features m_inert;
};
