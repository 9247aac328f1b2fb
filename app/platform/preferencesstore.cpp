#include "preferencesstore.h"

#include <QCborValue>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

#include <cmath>

// Shared between the interface thread (which queues snapshots) and the worker
// (which writes them). Only the newest snapshot matters: each one is the whole
// store, so a snapshot that was overtaken before the worker got to it is dropped.
struct PreferencesStore::Writer {
    QString path;
    QMutex mutex;
    std::optional<Values> pending;
    bool running = false;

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
            }
            write(snapshot);
        }
    }

    void write(const Values &snapshot) const
    {
        // Failures are not reported: memory stays authoritative and the next
        // change writes the whole store again.
        const QFileInfo info(path);
        if (!QDir().mkpath(info.absolutePath()))
            return;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        QJsonObject object;
        for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it)
            object.insert(it.key(), it.value());
        const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
        if (file.write(bytes) != bytes.size()) {
            file.cancelWriting();
            return;
        }
        file.commit();
    }
};

PreferencesStore::PreferencesStore(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(filePath)
    , m_writer(std::make_shared<Writer>())
{
    m_writer->path = filePath;
    m_pool.setMaxThreadCount(1);
}

PreferencesStore::~PreferencesStore()
{
    flush();
}

QString PreferencesStore::damagedFilePath() const
{
    return m_filePath.isEmpty() ? QString() : m_filePath + QStringLiteral(".damaged");
}

bool PreferencesStore::load()
{
    if (m_loaded)
        return m_loadResult;
    m_loaded = true;
    if (m_filePath.isEmpty() || !QFileInfo::exists(m_filePath))
        return m_loadResult = true;

    bool usable = false;
    QFile file(m_filePath);
    if (file.open(QIODevice::ReadOnly)) {
        // Read at most one byte past the cap: the size on disk may lie (devices,
        // a file growing meanwhile) and a huge file must never land in memory.
        const QByteArray bytes = file.read(maxFileSize + 1);
        file.close();
        if (bytes.size() <= maxFileSize) {
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
            if (error.error == QJsonParseError::NoError && doc.isObject()) {
                const QJsonObject object = doc.object();
                for (auto it = object.begin(); it != object.end(); ++it)
                    m_values.insert(it.key(), it.value());
                usable = true;
            }
        }
    }
    if (!usable) {
        const QString aside = damagedFilePath();
        QFile::remove(aside);
        QFile::rename(m_filePath, aside);
    }
    return m_loadResult = usable;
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
