#pragma once

#include <QObject>
#include <QFutureWatcher>

#include "core/contentloader.h"

class SettingsStore;
class ProgressStore;
class PreferencesStore;
class ReminderScheduling;
class DailyUpdateCheck;

// Start-up without a window: runs the settings, progress and content loads together,
// then decides whether the program may run. The entry point shows the root after
// loaded() and calls rootShown() once its first frame is out; tests drive it with fakes.
class Startup : public QObject
{
    Q_OBJECT
public:
    struct Services {
        PreferencesStore *preferences = nullptr;
        ContentLoader *content = nullptr;
        ReminderScheduling *reminders = nullptr;
        DailyUpdateCheck *updates = nullptr;
        int updateCheckDelayMs = 4000;
    };

    Startup(SettingsStore *settings, ProgressStore *progress, Services services, QObject *parent = nullptr);

    void run();
    // After the root is shown: reminders now, the update check a little later; only when
    // the content passed verification.
    void rootShown();

    bool finished() const { return m_finished; }
    bool contentOk() const { return m_contentOk; }
    const ContentLoadResult &contentResult() const { return m_result; }

signals:
    void loaded(bool contentOk);

private:
    SettingsStore *m_settings;
    ProgressStore *m_progress;
    Services m_services;
    QFutureWatcher<ContentLoadResult> m_watcher;
    ContentLoadResult m_result;
    bool m_finished = false;
    bool m_contentOk = false;
};
