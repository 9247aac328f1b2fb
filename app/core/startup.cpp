#include "startup.h"

#include "core/progressstore.h"
#include "core/settingsstore.h"
#include "core/startupservices.h"
#include "platform/preferencesstore.h"

#include <QTimer>

Startup::Startup(SettingsStore *settings, ProgressStore *progress, Services services, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_progress(progress)
    , m_services(services)
{
}

void Startup::run()
{
    // The content parse runs on a worker while the preferences are read here.
    connect(&m_watcher, &QFutureWatcher<ContentLoadResult>::finished, this, [this] {
        m_result = m_watcher.result();
        // An undecodable file can never match the digest; treat it as a failed verification.
        m_contentOk = m_result.digestOk && m_result.content != nullptr;
        m_finished = true;
        emit loaded(m_contentOk);
    });
    m_watcher.setFuture(m_services.content->load());

    m_services.preferences->load();
    m_settings->loadSettings(m_services.preferences);
    m_progress->loadProgress(m_services.preferences);
}

void Startup::rootShown()
{
    if (!m_contentOk)
        return;
    if (m_services.reminders)
        m_services.reminders->rescheduleReminders(*m_settings);
    if (m_services.updates) {
        DailyUpdateCheck *updates = m_services.updates;
        QTimer::singleShot(m_services.updateCheckDelayMs, this, [updates] { updates->runDailyUpdateCheck(); });
    }
}
