#include "library/assettextcache.h"

#include <QFile>
#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>

namespace {

std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

AssetTextCache::AssetTextCache(const QString &root, QObject *parent)
    : AssetTextCache(
              [root](const QString &path) -> std::optional<QByteArray> {
                  // Asset paths are the program's own constants; refuse anything that
                  // would climb out of the asset folder all the same.
                  if (path.isEmpty() || path.startsWith(u'/') || path.split(u'/').contains(u".."))
                      return std::nullopt;
                  QFile file(root + u'/' + path);
                  if (!file.open(QIODevice::ReadOnly))
                      return std::nullopt;
                  return file.readAll();
              },
              parent)
{
}

AssetTextCache::AssetTextCache(Reader reader, QObject *parent)
    : QObject(parent)
    , m_reader(std::move(reader))
{
}

AssetTextCache::~AssetTextCache() = default;

void AssetTextCache::loadText(const QString &path, QObject *context, Done done)
{
    if (const auto hit = m_cache.constFind(path); hit != m_cache.constEnd()) {
        const QString text = *hit;
        QMetaObject::invokeMethod(
                context ? context : this, [done, text] { done(text); }, Qt::QueuedConnection);
        return;
    }
    auto pending = m_pending.find(path);
    if (pending != m_pending.end()) {
        pending->append({context, context != nullptr, std::move(done)});
        return;
    }
    m_pending.insert(path, {{context, context != nullptr, std::move(done)}});
    ++m_readsStarted;
    // A read that finished before the continuation was attached runs it at once, inside
    // this call; the queued hop keeps every answer for after the caller has returned.
    QtConcurrent::run(m_reader, path).then(this, [this, path](std::optional<QByteArray> bytes) {
        QMetaObject::invokeMethod(
                this, [this, path, bytes] { finish(path, bytes); }, Qt::QueuedConnection);
    });
}

void AssetTextCache::finish(const QString &path, const std::optional<QByteArray> &bytes)
{
    const QList<Waiter> waiters = m_pending.take(path);
    std::optional<QString> text;
    if (bytes)
        text = strictUtf8(*bytes);
    if (text)
        m_cache.insert(path, *text);
    for (const Waiter &w : waiters) {
        if (w.guarded && w.context.isNull())
            continue;
        if (w.done)
            w.done(text);
    }
}
