#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

// Text assets read on a worker, each file read once and then served from memory.
// Answers always arrive later on the interface thread, cached or not, so callers see
// one behaviour; an answer is dropped when its context object is gone by then.
class AssetTextCache : public QObject
{
    Q_OBJECT

public:
    // Reads one asset by its path under the root; nullopt when it cannot be read.
    // Runs on a worker thread.
    using Reader = std::function<std::optional<QByteArray>(const QString &path)>;
    using Done = std::function<void(const std::optional<QString> &text)>;

    // Assets are files under `root` (the folder holding "fonts/", "sfx/", …).
    explicit AssetTextCache(const QString &root, QObject *parent = nullptr);
    explicit AssetTextCache(Reader reader, QObject *parent = nullptr);
    ~AssetTextCache() override;

    // The asset's text, or nullopt when it is missing, unreadable or not UTF-8.
    // Failures are not cached: a later request tries again.
    void loadText(const QString &path, QObject *context, Done done);

    // How many reads have been started, for tests of the cache.
    int readsStarted() const { return m_readsStarted; }

private:
    struct Waiter {
        QPointer<QObject> context;
        bool guarded = false; // a context was given: drop the answer once it is gone
        Done done;
    };

    void finish(const QString &path, const std::optional<QByteArray> &bytes);

    Reader m_reader;
    QHash<QString, QString> m_cache;
    QHash<QString, QList<Waiter>> m_pending;
    int m_readsStarted = 0;
};
