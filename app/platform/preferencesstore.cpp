#include "preferencesstore.h"

#include "boundedfile.h"
#include "platform/logging.h"

#include <QCborValue>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

#include <algorithm>
#include <functional>

#include <cerrno>
#include <cmath>

// Shared between the interface thread (which queues snapshots) and the worker
// (which writes them). Only the newest snapshot matters: each one is the whole
// store, so while one write runs every later change waits as one pending
// snapshot, and the file catches up with a single further write.
struct PreferencesStore::Writer {
    struct Failure {
        QString reason;
        SaveProblem problem = SaveProblem::Other;
    };

    QString path;
    QMutex mutex;
    std::optional<Values> pending;
    bool running = false;
    int writesStarted = 0;
    // The newest write that ended failed.
    bool lastFailed = false;
    // Called on the worker after each failed write, and after the first write that
    // succeeds again.
    std::function<void(const Failure &)> failed;
    std::function<void()> recovered;
    // Tests only: runs on the worker before each write.
    std::function<void()> beforeWrite;

    void run()
    {
        for (;;) {
            Values snapshot;
            {
                QMutexLocker lock(&mutex);
                if (!pending) {
                    running = false;
                    return;
                }
                snapshot = std::move(*pending);
                pending.reset();
                ++writesStarted;
            }
            if (beforeWrite)
                beforeWrite();
            const std::optional<Failure> failure = write(snapshot);
            bool wasFailing = false;
            {
                QMutexLocker lock(&mutex);
                wasFailing = lastFailed;
                lastFailed = failure.has_value();
            }
            if (failure && failed)
                failed(*failure);
            else if (!failure && wasFailing && recovered)
                recovered();
        }
    }

    // On any failure the previous file stays as it was.
    std::optional<Failure> write(const Values &snapshot) const
    {
        const QFileInfo info(path);
        if (!QDir().mkpath(info.absolutePath()))
            return Failure {QStringLiteral("cannot create the folder %1").arg(info.absolutePath()),
                            SaveProblem::FolderUnusable};
        QSaveFile file(path);
        errno = 0;
        if (!file.open(QIODevice::WriteOnly))
            return failure(file);
        QJsonObject object;
        for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it)
            object.insert(it.key(), it.value());
        const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
        // write() only fills Qt's buffer, and Qt 6.4's commit() renames the file
        // into place even when emptying that buffer failed (a full disk): check
        // the flush, and the commit, explicitly.
        errno = 0;
        if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
            const std::optional<Failure> why = failure(file);
            file.cancelWriting();
            return why;
        }
        errno = 0;
        if (!file.commit())
            return failure(file);
        return std::nullopt;
    }

    static Failure failure(const QFileDevice &file)
    {
        // Qt 6.4 loses the system's reason on a failed flush; errno still has it.
        const int error = errno;
        return {error ? qt_error_string(error) : file.errorString(), problemOf(error)};
    }
};

PreferencesStore::SaveProblem PreferencesStore::problemOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return SaveProblem::DiskFull;
    case EACCES:
    case EPERM:
#ifdef EROFS
    case EROFS:
#endif
        return SaveProblem::NotAllowed;
    case ENOTDIR:
    case ENOENT:
#ifdef ELOOP
    case ELOOP:
#endif
        return SaveProblem::FolderUnusable;
    default:
        return SaveProblem::Other;
    }
}

std::chrono::milliseconds PreferencesStore::retryDelay(int failuresInARow, const RetryDelays &delays)
{
    std::chrono::milliseconds delay = delays.first;
    for (int i = 1; i < failuresInARow && delay < delays.most; ++i)
        delay *= 2;
    return std::min(delay, delays.most);
}

PreferencesStore::PreferencesStore(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(filePath)
    , m_writer(std::make_shared<Writer>())
{
    m_writer->path = filePath;
    // The worker only runs while the store lives (the destructor waits for it);
    // a report still queued when the store goes is discarded with its events.
    m_writer->failed = [this](const Writer::Failure &failure) {
        QMetaObject::invokeMethod(this, [this, failure] { reportFailure(failure.reason, failure.problem); },
                                  Qt::QueuedConnection);
    };
    m_writer->recovered = [this] {
        QMetaObject::invokeMethod(this, [this] { reportSaved(); }, Qt::QueuedConnection);
    };
    m_pool.setMaxThreadCount(1);
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &PreferencesStore::queueWrite);
}

PreferencesStore::PreferencesStore(Values values, QObject *parent)
    : PreferencesStore(QString(), parent)
{
    m_values = std::move(values);
    m_loaded = true;
}

PreferencesStore::~PreferencesStore()
{
    flush();
}

void PreferencesStore::reportFailure(const QString &reason, SaveProblem problem)
{
    if (!m_failureLogged) {
        m_failureLogged = true;
        qCWarning(lcStore, "cannot save the preferences to %s: %s",
                  qPrintable(QDir::toNativeSeparators(m_filePath)), qPrintable(reason));
    }
    ++m_failuresInARow;
    // Nothing else may change before the program ends: the unsaved state must not
    // wait for one. A change in the meantime writes at once and stops this timer.
    if (!m_retry.isActive())
        m_retry.start(retryDelay(m_failuresInARow, m_retryDelays));
    emit writeFailed(reason, problem);
}

void PreferencesStore::reportSaved()
{
    m_failuresInARow = 0;
    m_failureLogged = false;
    m_retry.stop();
    emit saved();
}

void PreferencesStore::setBeforeWriteHook(std::function<void()> hook)
{
    QMutexLocker lock(&m_writer->mutex);
    m_writer->beforeWrite = std::move(hook);
}

int PreferencesStore::writesStarted() const
{
    QMutexLocker lock(&m_writer->mutex);
    return m_writer->writesStarted;
}

std::optional<PreferencesStore::Values> PreferencesStore::parse(const QByteArray &bytes)
{
    if (bytes.size() > maxFileSize)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    Values values;
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        values.insert(it.key(), it.value());
    return values;
}

bool PreferencesStore::load()
{
    if (m_loaded)
        return m_loadResult;
    m_loaded = true;
    if (m_filePath.isEmpty())
        return m_loadResult = true;

    const BoundedFile file = BoundedFile::read(m_filePath, maxFileSize);
    // A dangling link reads as missing and is left alone: it is the user's, and
    // if saving through it fails the user is told.
    if (file.status == BoundedFile::Missing)
        return m_loadResult = true;
    if (file.ok()) {
        if (auto values = parse(file.bytes)) {
            m_values = std::move(*values);
            return m_loadResult = true;
        }
    }
    m_damageReason = file.ok() ? QStringLiteral("not a JSON object") : file.reason;
    moveAside();
    return m_loadResult = false;
}

QStringList PreferencesStore::damagedCopies() const
{
    if (m_filePath.isEmpty())
        return {};
    const QFileInfo info(m_filePath);
    QDir dir = info.absoluteDir();
    // Time stamps of one width sort by name in the order they were taken.
    // Only files count: a folder that stood in the file's place is never deleted.
    const QStringList names = dir.entryList({info.fileName() + QStringLiteral(".damaged-*")},
                                            QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    QStringList paths;
    for (const QString &name : names)
        paths.append(dir.filePath(name));
    return paths;
}

void PreferencesStore::moveAside()
{
    const QString format = QStringLiteral("yyyyMMdd-HHmmss-zzz");
    QString stamp = QDateTime::currentDateTimeUtc().toString(format);
    int sequence = 0;
    // Pruning takes the first names as the oldest, so a new name must sort after every
    // kept one: within the newest copy's millisecond (or after the clock went back) the
    // new copy takes that stamp with the next number.
    QStringList copies = damagedCopies();
    if (!copies.isEmpty()) {
        const QString prefix = QFileInfo(m_filePath).fileName() + QStringLiteral(".damaged-");
        const QString newest = QFileInfo(copies.last()).fileName().mid(prefix.size());
        const QString newestStamp = newest.left(format.size());
        if (stamp <= newestStamp) {
            stamp = newestStamp;
            sequence = newest.mid(format.size() + 1).toInt() + 1;
        }
    }
    const auto name = [&] {
        QString path = m_filePath + QStringLiteral(".damaged-") + stamp;
        if (sequence > 0)
            path += QStringLiteral("-%1").arg(sequence, 3, 10, QLatin1Char('0'));
        return path;
    };
    QString aside = name();
    while (QFileInfo(aside).exists() || QFileInfo(aside).isSymLink()) {
        ++sequence;
        aside = name();
    }
    if (!QFile::rename(m_filePath, aside))
        return;
    m_damagedPath = aside;
    copies = damagedCopies();
    while (copies.size() > keptDamagedCopies)
        QFile::remove(copies.takeFirst());
}

std::optional<qint64> PreferencesStore::integerOf(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const QCborValue number = QCborValue::fromJsonValue(value);
    if (number.isInteger())
        return number.toInteger();
    const double d = number.toDouble();
    // 2^63 is exactly representable; every whole double below it fits qint64.
    if (std::isfinite(d) && d == std::trunc(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
        return static_cast<qint64>(d);
    return std::nullopt;
}

std::optional<bool> PreferencesStore::getBool(const QString &key) const
{
    const QJsonValue v = m_values.value(key);
    if (!v.isBool())
        return std::nullopt;
    return v.toBool();
}

std::optional<qint64> PreferencesStore::getInt(const QString &key) const
{
    return integerOf(m_values.value(key));
}

std::optional<double> PreferencesStore::getReal(const QString &key) const
{
    const QJsonValue v = m_values.value(key);
    if (!v.isDouble())
        return std::nullopt;
    return v.toDouble();
}

std::optional<QString> PreferencesStore::getText(const QString &key) const
{
    const QJsonValue v = m_values.value(key);
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

std::optional<QStringList> PreferencesStore::getTextList(const QString &key) const
{
    const QJsonValue v = m_values.value(key);
    if (!v.isArray())
        return std::nullopt;
    QStringList list;
    const QJsonArray array = v.toArray();
    list.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (!element.isString())
            return std::nullopt;
        list.append(element.toString());
    }
    return list;
}

std::optional<QJsonObject> PreferencesStore::getObject(const QString &key) const
{
    const QJsonValue v = m_values.value(key);
    if (!v.isObject())
        return std::nullopt;
    return v.toObject();
}

void PreferencesStore::setBool(const QString &key, bool value)
{
    store(key, QJsonValue(value));
}

void PreferencesStore::setInt(const QString &key, qint64 value)
{
    store(key, QJsonValue(value));
}

void PreferencesStore::setReal(const QString &key, double value)
{
    if (!std::isfinite(value)) {
        remove(key);
        return;
    }
    store(key, QJsonValue(value));
}

void PreferencesStore::setText(const QString &key, const QString &value)
{
    store(key, QJsonValue(value));
}

void PreferencesStore::setTextList(const QString &key, const QStringList &value)
{
    store(key, QJsonArray::fromStringList(value));
}

void PreferencesStore::setObject(const QString &key, const QJsonObject &value)
{
    store(key, value);
}

void PreferencesStore::remove(const QString &key)
{
    load();
    m_values.remove(key);
    queueWrite();
    emit keyStored(key);
}

void PreferencesStore::store(const QString &key, const QJsonValue &value)
{
    load();
    m_values.insert(key, value);
    queueWrite();
    emit keyStored(key);
}

void PreferencesStore::queueWrite()
{
    if (m_filePath.isEmpty())
        return;
    m_retry.stop();
    bool start = false;
    {
        QMutexLocker lock(&m_writer->mutex);
        // The map is implicitly shared: the worker gets its own copy and the next
        // change here detaches, so the two threads never share mutable data.
        m_writer->pending = m_values;
        if (!m_writer->running) {
            m_writer->running = true;
            start = true;
        }
    }
    if (start) {
        std::shared_ptr<Writer> writer = m_writer;
        m_pool.start([writer] { writer->run(); });
    }
}

void PreferencesStore::flush()
{
    m_pool.waitForDone();
}

bool PreferencesStore::saveNow()
{
    if (m_filePath.isEmpty())
        return true;
    flush();
    const auto lastFailed = [this] {
        QMutexLocker lock(&m_writer->mutex);
        return m_writer->lastFailed;
    };
    if (!lastFailed())
        return true;
    queueWrite();
    flush();
    return !lastFailed();
}
