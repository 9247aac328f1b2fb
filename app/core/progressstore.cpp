#include "progressstore.h"

#include "platform/preferencesstore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString keyFav = QStringLiteral("fav");
const QString keyDay = QStringLiteral("countDay");
const QString keyCounts = QStringLiteral("counts");

std::optional<qint64> parseId(const QString &text)
{
    bool ok = false;
    const qint64 id = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

int toInt(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

} // namespace

ProgressStore::ProgressStore(DateSource today, QObject *parent)
    : QObject(parent)
    , m_today(today ? std::move(today) : DateSource([] { return QDate::currentDate(); }))
{
}

QString ProgressStore::dayKeyFor(QDate date)
{
    return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}

QString ProgressStore::todayKey() const
{
    return dayKeyFor(m_today());
}

void ProgressStore::loadProgress(PreferencesStore *prefs)
{
    m_prefs = prefs;
    if (prefs) {
        m_favourites.clear();
        // A set beside the list keeps the duplicate check constant-time: a long
        // stored list must not make start-up quadratic.
        const QStringList stored = prefs->getTextList(keyFav).value_or(QStringList());
        QSet<qint64> seen;
        seen.reserve(stored.size());
        m_favourites.reserve(stored.size());
        for (const QString &text : stored) {
            const auto id = parseId(text);
            if (id && !seen.contains(*id)) {
                seen.insert(*id);
                m_favourites.append(*id);
            }
        }

        m_dayKey = prefs->getText(keyDay).value_or(QString());
        readCounts(*prefs);

        m_lastChapter = prefs->getInt(QStringLiteral("lastCh")).value_or(0);
        m_lastIndex = toInt(prefs->getInt(QStringLiteral("lastIx")).value_or(0));
        m_lastEvening = prefs->getBool(QStringLiteral("lastEv")).value_or(false);
        // Counts never go below zero; target and phrase stay as stored (the
        // tasbeeh page copes with any value).
        m_tasbeehCount = std::max<qint64>(0, prefs->getInt(QStringLiteral("tsb")).value_or(0));
        m_tasbeehTotal = std::max<qint64>(0, prefs->getInt(QStringLiteral("tsbAll")).value_or(0));
        m_tasbeehPhrase = prefs->getInt(QStringLiteral("tsbP")).value_or(0);
        m_tasbeehTarget = prefs->getInt(QStringLiteral("tsbT")).value_or(33);
    }
    emit allCountsChanged();
    emit favouritesChanged();
    emit tasbeehChanged();
    notify();
}

void ProgressStore::readCounts(PreferencesStore &prefs)
{
    m_counts.clear();
    // Earlier versions stored the object as JSON text; it is read this once and
    // stored as the object it holds (whatever its day, as the next setCount would).
    const std::optional<QString> text = prefs.getText(keyCounts);
    const QJsonObject stored = text ? QJsonDocument::fromJson(text->toUtf8()).object()
                                    : prefs.getObject(keyCounts).value_or(QJsonObject());
    if (text)
        prefs.setObject(keyCounts, stored);
    if (m_dayKey != todayKey())
        return;
    // Entries that are not "id": count with a count in int range are skipped;
    // anything but an object yields no counts.
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const auto id = parseId(it.key());
        const auto count = PreferencesStore::integerOf(it.value());
        if (id && count && *count >= 0 && *count <= std::numeric_limits<int>::max())
            m_counts.insert(*id, static_cast<int>(*count));
    }
}

bool ProgressStore::rollOver()
{
    const QString today = todayKey();
    if (today == m_dayKey)
        return false;
    m_counts.clear();
    m_dayKey = today;
    return true;
}

void ProgressStore::notify()
{
    ++m_revision;
    emit changed();
}

void ProgressStore::writeCounts()
{
    if (!m_prefs)
        return;
    QJsonObject counts;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        counts.insert(QString::number(it.key()), it.value());
    m_prefs->setObject(keyCounts, counts);
}

int ProgressStore::countOf(qint64 id)
{
    rollOver();
    return m_counts.value(id, 0);
}

void ProgressStore::setCount(qint64 id, int count)
{
    // The first count of a new day clears every other: views of them refresh too.
    const bool newDay = rollOver();
    m_counts.insert(id, std::max(0, count));
    if (newDay)
        emit allCountsChanged();
    else
        emit countChanged(id);
    notify();
    if (m_prefs)
        m_prefs->setText(keyDay, m_dayKey);
    writeCounts();
}

void ProgressStore::resetCounts(const QList<qint64> &ids)
{
    for (qint64 id : ids) {
        if (m_counts.remove(id))
            emit countChanged(id);
    }
    notify();
    writeCounts();
}

void ProgressStore::resetCounts(const QVariantList &ids)
{
    QList<qint64> list;
    list.reserve(ids.size());
    for (const QVariant &v : ids) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok && std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.0e18)
            list.append(static_cast<qint64>(d));
    }
    resetCounts(list);
}

void ProgressStore::toggleFavourite(qint64 id)
{
    if (!m_favourites.removeOne(id))
        m_favourites.append(id);
    emit favouritesChanged();
    notify();
    if (!m_prefs)
        return;
    QStringList texts;
    texts.reserve(m_favourites.size());
    for (qint64 fav : std::as_const(m_favourites))
        texts.append(QString::number(fav));
    m_prefs->setTextList(keyFav, texts);
}

QVariantList ProgressStore::favouritesList() const
{
    QVariantList list;
    list.reserve(m_favourites.size());
    for (qint64 id : m_favourites)
        list.append(id);
    return list;
}

void ProgressStore::setLastPosition(qint64 chapter, int index, bool evening)
{
    // Deliberately silent: the reader calls this on every page turn and the
    // home screen picks the position up the next time it builds.
    m_lastChapter = chapter;
    m_lastIndex = index;
    m_lastEvening = evening;
    if (!m_prefs)
        return;
    m_prefs->setInt(QStringLiteral("lastCh"), chapter);
    m_prefs->setInt(QStringLiteral("lastIx"), index);
    m_prefs->setBool(QStringLiteral("lastEv"), evening);
}

void ProgressStore::updateTasbeeh(const TasbeehUpdate &change)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    if (change.reset) {
        m_tasbeehCount = 0;
    } else if (!change.target && !change.phrase && !change.count) {
        m_tasbeehCount = m_tasbeehCount < most ? m_tasbeehCount + 1 : most;
        m_tasbeehTotal = m_tasbeehTotal < most ? m_tasbeehTotal + 1 : most;
    }
    if (change.target) {
        m_tasbeehTarget = *change.target;
        m_tasbeehCount = 0;
    }
    if (change.phrase) {
        m_tasbeehPhrase = *change.phrase;
        m_tasbeehCount = 0;
    }
    if (change.count)
        m_tasbeehCount = std::max<qint64>(0, *change.count);
    emit tasbeehChanged();
    notify();
    if (!m_prefs)
        return;
    m_prefs->setInt(QStringLiteral("tsb"), m_tasbeehCount);
    m_prefs->setInt(QStringLiteral("tsbAll"), m_tasbeehTotal);
    m_prefs->setInt(QStringLiteral("tsbT"), m_tasbeehTarget);
    m_prefs->setInt(QStringLiteral("tsbP"), m_tasbeehPhrase);
}
