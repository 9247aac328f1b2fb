#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The program's key-value preferences: one JSON object in one file, read once
// into memory. Every change updates memory at once and is persisted on a
// dedicated worker thread, in order, atomically (QSaveFile), so the interface
// thread never waits for the disk and a crash never leaves a torn file.
//
// Kinds: bool, integer (qint64), real, text, list of texts, object. A stored value of
// another kind reads as absent. JSON does not tell 2 from 2.0 (Qt's parser
// keeps both as integers), so the numeric rules are symmetric: an integer reads
// as a real, and a real reads as an integer when it is whole and fits qint64.
// A list reads as a list of texts only when every element is a text.
//
// A file that cannot be used (unreadable, not a regular file, larger than
// maxFileSize, not JSON, not an object) is renamed to "<file>.damaged-<UTC time>"
// and the store starts empty; the newest keptDamagedCopies such copies are kept,
// so a second damage never destroys the first. Keys the program does not know are
// kept and written back unchanged. An empty path gives a store in memory only.
//
// A write that fails leaves the previous file untouched and is reported through
// writeFailed() (and once per run of failures on stderr). Memory keeps every change:
// the next change tries again, and without one the store retries by itself, waiting
// longer after each failure (retryDelay), until a write lands and saved() says so.
class PreferencesStore : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 maxFileSize = 4 * 1024 * 1024;
    static constexpr int keptDamagedCopies = 3;

    // Why a write failed, in words the interface can say in its own language.
    enum class SaveProblem { DiskFull, NotAllowed, FolderUnusable, Other };
    Q_ENUM(SaveProblem)
    // The problem a system error number stands for.
    static SaveProblem problemOf(int error);

    struct RetryDelays {
        std::chrono::milliseconds first {2000};
        std::chrono::milliseconds most {60000};
    };
    // The wait before the retry that follows the given number of failures in a row:
    // first, doubling with each further failure, never more than most.
    static std::chrono::milliseconds retryDelay(int failuresInARow, const RetryDelays &delays);

    using Values = QMap<QString, QJsonValue>;

    explicit PreferencesStore(const QString &filePath, QObject *parent = nullptr);
    // A loaded store in memory only, holding these values (tools and fuzzing).
    explicit PreferencesStore(Values values, QObject *parent = nullptr);
    ~PreferencesStore() override; // waits for pending writes

    // Reads the file into memory. Only the first call reads; later calls return
    // its result. Returns false when the file was damaged and moved aside (the
    // store is then empty and usable). Setters load first if nobody did, so an
    // early write cannot replace the file with a nearly empty one.
    bool load();
    bool isLoaded() const { return m_loaded; }

    QString filePath() const { return m_filePath; }
    // Where load() put the damaged file; empty when it did not.
    QString damagedFilePath() const { return m_damagedPath; }
    // Why load() found the file unusable, in words; empty when it did not.
    QString damageReason() const { return m_damageReason; }
    // The kept damaged copies of this file, oldest first.
    QStringList damagedCopies() const;

    bool contains(const QString &key) const { return m_values.contains(key); }
    QStringList keys() const { return m_values.keys(); }

    std::optional<bool> getBool(const QString &key) const;
    std::optional<qint64> getInt(const QString &key) const;
    std::optional<double> getReal(const QString &key) const;
    std::optional<QString> getText(const QString &key) const;
    std::optional<QStringList> getTextList(const QString &key) const;
    std::optional<QJsonObject> getObject(const QString &key) const;

    void setBool(const QString &key, bool value);
    void setInt(const QString &key, qint64 value);
    // JSON has no NaN or infinity: a non-finite real removes the key instead.
    void setReal(const QString &key, double value);
    void setText(const QString &key, const QString &value);
    void setTextList(const QString &key, const QStringList &value);
    void setObject(const QString &key, const QJsonObject &value);
    void remove(const QString &key);

    // Blocks until every change made so far has been written (or has failed).
    void flush();
    // The last attempt before the program ends: blocks until every change is written,
    // trying once more if the last write failed. Returns whether the file now holds
    // everything in memory.
    bool saveNow();
    // The last write failed and none has succeeded since.
    bool failing() const { return m_failuresInARow > 0; }

    // Tests use short delays; the program keeps the defaults.
    void setRetryDelays(const RetryDelays &delays) { m_retryDelays = delays; }

    // The integer rule of the typed getters, for JSON read elsewhere.
    static std::optional<qint64> integerOf(const QJsonValue &value);

    // The file's bytes to values; nothing when they are not a JSON object of at
    // most maxFileSize bytes.
    static std::optional<Values> parse(const QByteArray &bytes);

    // Tests only: runs on the writer thread before each write.
    void setBeforeWriteHook(std::function<void()> hook);
    // How many whole-file writes have started so far.
    int writesStarted() const;

signals:
    // Emitted on the caller's thread after each setter or remove has updated
    // memory and queued the write, so observers see the order of writes.
    void keyStored(const QString &key);
    // A write failed; emitted on the store's thread with the system's reason.
    void writeFailed(const QString &reason, PreferencesStore::SaveProblem problem);
    // A write succeeded after one or more had failed: the file holds everything again.
    void saved();

private:
    struct Writer;

    void store(const QString &key, const QJsonValue &value);
    void queueWrite();
    void moveAside();
    void reportFailure(const QString &reason, SaveProblem problem);
    void reportSaved();

    QString m_filePath;
    // Not a QJsonObject: replacing a text in one keeps the old bytes until it is
    // copied, so a long session of small writes would grow it without bound.
    Values m_values;
    bool m_loaded = false;
    bool m_loadResult = true;
    bool m_failureLogged = false;
    int m_failuresInARow = 0;
    RetryDelays m_retryDelays;
    QTimer m_retry;
    QString m_damagedPath;
    QString m_damageReason;
    std::shared_ptr<Writer> m_writer;
    QThreadPool m_pool;
};
