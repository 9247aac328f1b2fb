/*
 * Drives an update from a check to a started installer. A fetched document is decoded, its
 * signature verified and its manifest read; a newer version is then kept until startUpdate()
 * downloads and launches it. The steps report back through callbacks, and the observable state,
 * progress and failure text go through setters that signal only a real change. A check and a
 * download are separate objects that can overlap, and both write the same state.
 */
#include "updatecontroller.h"

#include "platform/preferencesstore.h"
#include "platform/processlauncher.h"

#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
const QString checkedKey = QStringLiteral("updChecked");
const QString downloadFolderPrefix = QStringLiteral("nuralin-update-");

// The folders of earlier downloads: of this user only, and never through a link (the
// shared temporary folder is anyone's to write in).
void removeEarlierDownloadFolders(const QString &tempDir)
{
    const QFileInfoList folders = QDir(tempDir).entryInfoList({downloadFolderPrefix + QLatin1Char('*')},
                                                              QDir::Dirs | QDir::NoSymLinks | QDir::Hidden
                                                                      | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders) {
#ifdef Q_OS_UNIX
        if (folder.ownerId() != uint(::geteuid()))
            continue;
#endif
        QDir(folder.filePath()).removeRecursively(); // removes links inside, never follows them
    }
}
} // namespace

UpdateController::UpdateController(UpdateConfig config, Services services, Limits limits, QObject *parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_services(std::move(services))
    , m_limits(limits)
{
}

UpdateController::~UpdateController() = default;

void UpdateController::runDailyUpdateCheck()
{
    PreferencesStore *preferences = m_services.preferences;
    // Without a store or a stamp the last check counts as time 0, so by a present-day clock a
    // check is due. With a stamp of 1000000000, a call at 1071999999 returns and one at 1072000000
    // goes on.
    const qint64 stored = preferences ? preferences->getInt(checkedKey).value_or(0) : 0;
    const qint64 now = m_services.nowMs();
    // A clock set back gives a negative difference: no check until it passes the stamp.
    if (now - stored < dailyCheckIntervalMs)
        return;
    if (!preferences) {
        checkForUpdate(true);
        return;
    }
    // The stamp records the attempt, not its outcome: after a check that fails, this function
    // still waits the full interval.
    preferences->setInt(checkedKey, now);
    // The stamp reaches the disk before the check runs, without the interface waiting.
    auto *written = new QFutureWatcher<void>(this);
    // Connected before setFuture(), so a flush that ends at once is not missed. The slot runs in
    // the controller's thread, not in the pool thread that flushed. The store is held by a plain
    // pointer and has to outlive the flush.
    connect(written, &QFutureWatcher<void>::finished, this, [this, written] {
        written->deleteLater();
        checkForUpdate(true);
    });
    written->setFuture(QtConcurrent::run([preferences] { preferences->flush(); }));
}

void UpdateController::checkForUpdate(bool silent)
{
    setState(UpdateState::checking);
    // A newer check replaces one still running.
    m_fetch = std::make_unique<SmallDocumentFetch>(m_services.newHttpClient, m_config.hostAllowList(), m_limits.fetch);
    m_fetch->start(m_config.manifestUrl(), [this, silent](const QByteArray &body, const Failure &failure) {
        checkFetched(body, failure, silent);
    });
}

// Takes the steps in a fixed order and stops at the first failure: transfer, outer JSON,
// signature, manifest. No manifest field is read before a key has verified the text that holds it.
void UpdateController::checkFetched(const QByteArray &body, const Failure &failure, bool silent)
{
    m_fetch.release()->deleteLater(); // this runs inside the fetch's own callback
    if (failure) {
        checkFailed(*failure, silent);
        return;
    }
    const DecodedDocument document = decodeJsonDocument(body);
    if (document.failure) {
        checkFailed(*document.failure, silent);
        return;
    }
    const EnvelopeResult envelope = verifySignedEnvelope(document.value, m_config.context, m_config.signingKeys);
    if (envelope.failure) {
        checkFailed(*envelope.failure, silent);
        return;
    }
    // An empty result covers a malformed envelope, a signature that no key accepts and a signed
    // text that is no object; all are reported with the one code "signature".
    if (!envelope.manifest) {
        checkFailed(NetError{QStringLiteral("signature")}.text(), silent);
        return;
    }
    const ManifestResult manifest = readUpdateManifest(*envelope.manifest, m_config);
    switch (manifest.outcome) {
    case ManifestResult::Outcome::failed:
        checkFailed(manifest.failure, silent);
        return;
    case ManifestResult::Outcome::notNewer:
        setState(UpdateState::upToDate); // an update found earlier stays
        return;
    case ManifestResult::Outcome::newer:
        // Finding the same update again changes nothing here, so the version and the notes are not
        // signalled a second time.
        if (m_available != manifest.update) {
            m_available = manifest.update;
            emit availableChanged();
        }
        setState(UpdateState::available);
        return;
    }
}

void UpdateController::checkFailed(const QString &failure, bool silent)
{
    // The text is set before the state, so a handler of stateChanged already reads the new one. A
    // silent check leaves its text here too, although its state goes back to idle.
    setLastFailure(failure);
    setState(silent ? UpdateState::idle : UpdateState::failed);
}

void UpdateController::startUpdate()
{
    if (!m_available)
        return;
    // The state alone is not enough: a check started meanwhile leaves "downloading".
    if (m_state == UpdateState::downloading || m_download)
        return;
    setState(UpdateState::downloading);
    setProgress(0.0);

    // The values are taken once, here: a check that ends later may replace m_available without
    // touching the download under way.
    const UpdateInfo update = *m_available;
    const QString name = installerFileName(update.version, m_config.platform);
    if (name.isEmpty()) {
        downloadFailed(NetError{QStringLiteral("manifest")}.text());
        return;
    }
    // Parsed in the same strict mode as in readUpdateManifest(), so the address requested is the
    // one that was checked there.
    const QUrl url(update.url, QUrl::StrictMode);
    if (!url.isValid()) {
        downloadFailed(url.errorString());
        return;
    }
    // Another user of a shared temporary folder can neither plant the name nor look in.
    removeEarlierDownloadFolders(m_services.tempDir);
    // Created after the sweep, which looks for this same prefix and would otherwise take the new
    // folder as well. QTemporaryDir replaces the six X with random characters.
    m_downloadFolder = std::make_unique<QTemporaryDir>(QDir(m_services.tempDir).filePath(downloadFolderPrefix
                                                                                        + QStringLiteral("XXXXXX")));
    if (!m_downloadFolder->isValid()) {
        // The text is copied before reset() destroys the object it comes from.
        const QString error = m_downloadFolder->errorString();
        m_downloadFolder.reset();
        downloadFailed(QStringLiteral("cannot create a download folder in %1: %2").arg(m_services.tempDir, error));
        return;
    }
    const QString path = m_downloadFolder->filePath(name);
    m_download = std::make_unique<VerifiedDownload>(m_services.newHttpClient, m_config.hostAllowList(),
                                                    m_limits.download);
    const qint64 size = update.size;
    // Progress is the share of the declared size: 30 of 120 bytes give 0.25, and qBound keeps the
    // result between 0 and 1. start() checks the declared size before it makes a request, so the
    // division comes after that check.
    m_download->start(
            url, path, update.sha256, size,
            [this, size](qint64 received) { setProgress(qBound(0.0, double(received) / double(size), 1.0)); },
            [this, path](const Failure &failure) {
                m_download.release()->deleteLater(); // this runs inside the download's callback
                if (failure) {
                    // Destroying the object also deletes the folder, since auto-removal is still
                    // on.
                    m_downloadFolder.reset();
                    downloadFailed(*failure);
                    return;
                }
                // The installer runs from this folder after the program has ended.
                m_downloadFolder->setAutoRemove(false);
                // With auto-removal off this frees only the object; the folder and the installer
                // stay on the disk.
                m_downloadFolder.reset();
                // Ready is announced before the launch, so a launch that fails moves the state on
                // from ready to failed.
                setState(UpdateState::ready);
                launch(path);
            });
}

void UpdateController::launch(const QString &path)
{
    // A downloaded file has to be made executable on Linux before it can be started. The call
    // replaces the whole set of permissions, so group and others end up with none.
    if (m_config.platform == UpdatePlatform::Linux
        && !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        downloadFailed(QStringLiteral("cannot make %1 executable").arg(path));
        return;
    }
    // The launcher answers with a text: an empty one counts as started, any other is the failure
    // to show.
    const QString error = m_services.launcher->startDetached(path);
    if (!error.isEmpty()) {
        // The verified installer stays where it is.
        downloadFailed(error);
        return;
    }
    // Reached only when the installer has started; after a failed start the program keeps running.
    m_services.launcher->exitProgram(0);
}

// Also ends a failed launch. m_available is left as it is and m_download is empty by now, so
// startUpdate() can be called again for the same update.
void UpdateController::downloadFailed(const QString &failure)
{
    setLastFailure(failure);
    setState(UpdateState::failed);
}

void UpdateController::setState(UpdateState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void UpdateController::setProgress(double progress)
{
    // An exact comparison is enough, since it only holds back a signal for a value that has not
    // changed.
    if (m_progress == progress)
        return;
    m_progress = progress;
    emit progressChanged();
}

void UpdateController::setLastFailure(const QString &failure)
{
    if (m_lastFailure == failure)
        return;
    m_lastFailure = failure;
    emit lastFailureChanged();
}
