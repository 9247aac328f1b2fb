#pragma once

#include "core/startupservices.h"
#include "update/updateconfig.h"
#include "update/updatefetch.h"
#include "update/updatemanifest.h"
#include "update/updatestate.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class PreferencesStore;
class QTemporaryDir;
class ProcessLauncher;

// The one update controller of the process: the observable state of the check and the
// download that the home banner and the settings row show. Every failure of the steps
// ends here, as the last failure text and a change of state; nothing leaves it.
class UpdateController : public QObject, public DailyUpdateCheck
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The entry point creates the one update controller")
    Q_PROPERTY(UpdateStates::UpdateState state READ state NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString availableVersion READ availableVersion NOTIFY availableChanged)
    Q_PROPERTY(QString availableNotes READ availableNotes NOTIFY availableChanged)
    Q_PROPERTY(QString lastFailure READ lastFailure NOTIFY lastFailureChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)

public:
    struct Services {
        HttpClientFactory newHttpClient;      // newUpdateHttpClient
        ProcessLauncher *launcher = nullptr;
        PreferencesStore *preferences = nullptr; // holds updChecked; may be absent
        std::function<qint64()> nowMs;        // the system clock, ms since the epoch
        QString tempDir;                      // holds each download's private folder
    };
    struct Limits {
        SmallDocumentLimits fetch;
        DownloadLimits download;
    };

    // 20 hours between automatic checks.
    static constexpr qint64 dailyCheckIntervalMs = 72000000;

    UpdateController(UpdateConfig config, Services services, Limits limits = {}, QObject *parent = nullptr);
    ~UpdateController() override;

    UpdateState state() const { return m_state; }
    double progress() const { return m_progress; }
    QString availableVersion() const { return m_available ? m_available->version : QString(); }
    QString availableNotes() const { return m_available ? m_available->notes : QString(); }
    QString lastFailure() const { return m_lastFailure.value_or(QString()); }
    std::optional<QString> lastFailureText() const { return m_lastFailure; }
    std::optional<UpdateInfo> availableUpdate() const { return m_available; }
    QString currentVersion() const { return m_config.currentVersion; }
    const UpdateConfig &config() const { return m_config; }

    // At most once per 20 hours; the stamp is stored before the check runs.
    void runDailyUpdateCheck() override;
    Q_INVOKABLE void checkForUpdate(bool silent = false);
    // Downloads, verifies and starts the installer of the available update, then ends
    // the program. One download at a time, each into a private folder of its own
    // ("nuralin-update-" and six random characters, mode 0700) in the temporary
    // folder. A failed download takes its folder with it; a started installer keeps
    // its folder, which the next download removes with any other left by earlier runs.
    Q_INVOKABLE void startUpdate();

signals:
    void stateChanged();
    void progressChanged();
    void availableChanged();
    void lastFailureChanged();

private:
    void setState(UpdateState state);
    void setProgress(double progress);
    void setLastFailure(const QString &failure);
    void checkFetched(const QByteArray &body, const Failure &failure, bool silent);
    void checkFailed(const QString &failure, bool silent);
    void downloadFailed(const QString &failure);
    void launch(const QString &path);

    UpdateConfig m_config;
    Services m_services;
    Limits m_limits;
    UpdateState m_state = UpdateState::idle;
    double m_progress = 0.0;
    std::optional<UpdateInfo> m_available;
    std::optional<QString> m_lastFailure;
    std::unique_ptr<SmallDocumentFetch> m_fetch;
    std::unique_ptr<VerifiedDownload> m_download;
    std::unique_ptr<QTemporaryDir> m_downloadFolder;
};
