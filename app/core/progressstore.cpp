/*
 * Keeps the day's counts by id, the favourites, the last reading position and the tasbeeh counter
 * in memory, and writes them through a PreferencesStore once loadProgress has supplied one. Most
 * changes follow one path: alter the members, emit the specific signal, call notify, then save.
 * Counts belong to the day in m_dayKey; countOf and setCount compare it with the clock before
 * touching them, and a single-shot timer does the same while nobody asks. Without a store
 * everything still works, but nothing is saved.
 */
#include "progressstore.h"

#include "platform/preferencesstore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Stored names: changing one would leave values saved earlier unread.
const QString keyFav = QStringLiteral("fav");
const QString keyDay = QStringLiteral("countDay");
const QString keyCounts = QStringLiteral("counts");

// The whole text must be a decimal number that fits in 64 bits; empty text, "12a" or an overflow
// yields nullopt, and the callers skip that entry.
std::optional<qint64> parseId(const QString &text)
{
    bool ok = false;
    const qint64 id = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

// Clamps before the cast, so a stored 3000000000 becomes 2147483647 and not a wrapped value.
int toInt(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

} // namespace

// An empty clock falls back to the system time. m_now has to be set before watchDate, which calls
// it at once.
ProgressStore::ProgressStore(Clock now, QObject *parent)
    : QObject(parent)
    , m_now(now ? std::move(now) : Clock([] { return QDateTime::currentDateTime(); }))
{
    m_dateWatch.setSingleShot(true);
    m_dateWatch.setTimerType(Qt::PreciseTimer);
    connect(&m_dateWatch, &QTimer::timeout, this, &ProgressStore::checkDate);
    watchDate();
}

// Dates are placed at noon, so the time to midnight never shrinks as real time passes; the timer
// then notices a new date through the recheck interval.
ProgressStore::ProgressStore(DateSource today, QObject *parent)
    : ProgressStore(Clock([today = std::move(today)] { return QDateTime(today(), QTime(12, 0)); }), parent)
{
}

void ProgressStore::setDateRecheck(std::chrono::milliseconds interval)
{
    // The pending wait was computed from the old interval, so the timer is started afresh.
    m_dateRecheck = interval;
    watchDate();
}

// Month and day are not padded: 5 March 2024 is "2024-3-5". dayChange reads the parts as numbers,
// and the keys are not meant for sorting as text.
QString ProgressStore::dayKeyFor(QDate date)
{
    return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}

ProgressStore::DayChange ProgressStore::dayChange(const QString &storedDayKey, QDate today)
{
    const QStringList parts = storedDayKey.split(QLatin1Char('-'));
    QDate stored;
    if (parts.size() == 3) {
        bool y = false, m = false, d = false;
        stored = QDate(parts[0].toInt(&y), parts[1].toInt(&m), parts[2].toInt(&d));
        if (!(y && m && d))
            stored = QDate();
    }
    // An unreadable key counts as a past day, so counts of unknown age are dropped.
    if (!stored.isValid() || !today.isValid() || today > stored)
        return DayChange::RollOver;
    // With "2024-3-5" stored, 5 and 4 March keep everything, as a day's step back can come from
    // crossing a time zone. 3 March is -2 days and adopts today's key with the counts kept; under
    // the old key they would not roll over until after 5 March.
    return stored.daysTo(today) >= -1 ? DayChange::Keep : DayChange::Adopt;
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

        // The key must be read before the counts, since readCounts uses it to decide whether they
        // still apply.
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
    // Sent even when prefs is null and nothing was read, so views refresh after any call.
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
    const QDate date = today();
    const DayChange change = dayChange(m_dayKey, date);
    // The old key stays for the next rollOver, which finds no counts to clear and so reports no
    // change.
    if (change == DayChange::RollOver)
        return;
    if (change == DayChange::Adopt)
        m_dayKey = dayKeyFor(date);
    // Entries that are not "id": count with a count in int range are skipped;
    // anything but an object yields no counts.
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const auto id = parseId(it.key());
        const auto count = PreferencesStore::integerOf(it.value());
        if (id && count && *count >= 0 && *count <= std::numeric_limits<int>::max())
            m_counts.insert(*id, static_cast<int>(*count));
    }
}

// Brings m_counts and m_dayKey in line with today and returns true only if counts were actually
// dropped. It neither signals nor saves; that is left to the caller.
bool ProgressStore::rollOver()
{
    const QDate date = today();
    switch (dayChange(m_dayKey, date)) {
    case DayChange::Keep:
        return false;
    case DayChange::Adopt:
        m_dayKey = dayKeyFor(date);
        return false;
    case DayChange::RollOver:
        break;
    }
    const bool hadCounts = !m_counts.isEmpty();
    m_counts.clear();
    m_dayKey = dayKeyFor(date);
    return hadCounts;
}

void ProgressStore::checkDate()
{
    // Counts on screen change without a press: tell the views.
    if (rollOver()) {
        emit allCountsChanged();
        notify();
    }
    // The timer is single-shot, so each look has to arrange the next one.
    watchDate();
}

void ProgressStore::watchDate()
{
    const QDateTime now = m_now();
    // At 23:50 this is 600000 ms, which wins over a recheck interval of an hour; at noon the hour
    // wins.
    const qint64 toMidnight = now.msecsTo(now.date().addDays(1).startOfDay(now.timeSpec(), now.offsetFromUtc()));
    // A timer may fire a little early: the look then finds the old date and waits
    // the rest. A midnight the zone skips still gets a look within the interval.
    qint64 wait = m_dateRecheck.count();
    if (toMidnight > 0)
        wait = std::min(wait, toMidnight);
    // At least 1 ms, even if the interval was set to zero or less. Starting a running timer
    // restarts it, so only one look is ever pending.
    m_dateWatch.start(std::chrono::milliseconds(std::max<qint64>(wait, 1)));
}

void ProgressStore::notify()
{
    ++m_revision;
    emit changed();
}

// Writes the whole map each time, with ids as decimal text because JSON keys are strings;
// readCounts parses them back.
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
    // Rolls over first, so yesterday's count reads as 0 even if the timer has not fired yet.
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
    // The day is saved with the counts: under a past key the next loadProgress would discard them.
    if (m_prefs)
        m_prefs->setText(keyDay, m_dayKey);
    writeCounts();
}

void ProgressStore::resetCounts(const QList<qint64> &ids)
{
    for (qint64 id : ids) {
        // Only ids that had an entry are signalled, so a repeated id is announced once.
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
        // Skips NaN, infinities, fractions such as 2.5 and text that is no number. The bound lies
        // below 2^63, about 9.22e18, which keeps the cast to qint64 defined.
        if (ok && std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.0e18)
            list.append(static_cast<qint64>(d));
    }
    resetCounts(list);
}

void ProgressStore::toggleFavourite(qint64 id)
{
    // removeOne reports whether the id was there; if not, it is added at the end, so a favourite
    // removed and added again moves last.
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

// An update with no field set is one press and adds to both count and total, each stopping at the
// maximum instead of overflowing. Nothing else here changes the total, not even a reset.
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
    // Applied last because a new target or phrase zeroes the count: target 100 with count 5 ends
    // at 5, where the reverse order would leave 0.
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
