#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <optional>

class PreferencesStore;

// What the user has done: today's repetition counts, the last reading
// position, the favourites and the tasbeeh counter. Every operation changes
// memory, notifies (except setLastPosition) and then writes its keys.
//
// Counts belong to one local calendar day. countOf and setCount roll the day
// over first: on a new date the counts are forgotten, and the new day reaches
// the file with the next setCount. Roll-over itself writes nothing.
//
// The store also watches the clock, so a count on screen drops to 0 at midnight
// without waiting for a press: a timer to the next local midnight, rechecked at
// least once a minute, which also catches a clock that was changed and a machine
// that slept (the timer's clock stops during sleep); such a roll-over notifies.
//
// Only a later date rolls over. A clock moved back keeps the counts: back across
// one midnight (or a zone to the west) they stay under their own day until a date
// after it comes; from further ahead, a clock that was wrong, they are kept as
// today's.
//
// Each notification names what changed (countChanged for one item, and so on),
// then changed() follows for whoever depends on everything. A view of one item
// listens to that item's signal, so a tap refreshes only what shows it.
class ProgressStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QVariantList favourites READ favouritesList NOTIFY favouritesChanged)
    Q_PROPERTY(qint64 lastChapter READ lastChapter NOTIFY changed)
    Q_PROPERTY(int lastIndex READ lastIndex NOTIFY changed)
    Q_PROPERTY(bool lastEvening READ lastEvening NOTIFY changed)
    Q_PROPERTY(qint64 tasbeehCount READ tasbeehCount NOTIFY tasbeehChanged)
    Q_PROPERTY(qint64 tasbeehTotal READ tasbeehTotal NOTIFY tasbeehChanged)
    Q_PROPERTY(qint64 tasbeehTarget READ tasbeehTarget NOTIFY tasbeehChanged)
    Q_PROPERTY(qint64 tasbeehPhrase READ tasbeehPhrase NOTIFY tasbeehChanged)

public:
    // The local date and time.
    using Clock = std::function<QDateTime()>;
    using DateSource = std::function<QDate()>;

    enum class DayChange {
        Keep,     // the counts belong to today, or to a day the clock has stepped back from
        RollOver, // a later day: forget the counts
        Adopt,    // stored under a day far ahead: keep them as today's
    };
    Q_ENUM(DayChange)
    // What the date today does to counts stored under storedDayKey.
    static DayChange dayChange(const QString &storedDayKey, QDate today);

    struct TasbeehUpdate {
        bool reset = false;
        std::optional<qint64> target;
        std::optional<qint64> phrase;
        // Sets the count as given, last (an undone reset); the total stays.
        std::optional<qint64> count;
    };

    // An empty clock uses the local one (QDateTime::currentDateTime()).
    explicit ProgressStore(Clock now = {}, QObject *parent = nullptr);
    // A clock that only knows the date: noon of each day it gives.
    explicit ProgressStore(DateSource today, QObject *parent = nullptr);

    // The longest wait between two looks at the date; tests shorten it.
    void setDateRecheck(std::chrono::milliseconds interval);

    // Fills the fields from the store, remembers it for later writes and emits
    // every signal once. Counts stored as JSON text (as earlier versions wrote
    // them) are read and written back as an object.
    void loadProgress(PreferencesStore *prefs);

    Q_INVOKABLE int countOf(qint64 id);
    // Negative counts are stored as 0.
    Q_INVOKABLE void setCount(qint64 id, int count);
    Q_INVOKABLE void resetCounts(const QList<qint64> &ids);
    // For QML: a JS array of numbers; entries that are not whole numbers are skipped.
    Q_INVOKABLE void resetCounts(const QVariantList &ids);

    Q_INVOKABLE bool isFavourite(qint64 id) const { return m_favourites.contains(id); }
    Q_INVOKABLE void toggleFavourite(qint64 id);

    Q_INVOKABLE void setLastPosition(qint64 chapter, int index, bool evening);

    void updateTasbeeh(const TasbeehUpdate &change);
    Q_INVOKABLE void tasbeehTap() { updateTasbeeh({}); }
    Q_INVOKABLE void tasbeehReset() { updateTasbeeh({.reset = true}); }
    Q_INVOKABLE void setTasbeehTarget(int target) { updateTasbeeh({.target = target}); }
    Q_INVOKABLE void setTasbeehPhrase(int phrase) { updateTasbeeh({.phrase = phrase}); }

    int revision() const { return m_revision; }
    const QList<qint64> &favourites() const { return m_favourites; }
    QVariantList favouritesList() const;
    // The date the counts belong to, as stored ("2025-3-7"); empty before any count.
    QString dayKey() const { return m_dayKey; }
    qint64 lastChapter() const { return m_lastChapter; }
    int lastIndex() const { return m_lastIndex; }
    bool lastEvening() const { return m_lastEvening; }
    qint64 tasbeehCount() const { return m_tasbeehCount; }
    qint64 tasbeehTotal() const { return m_tasbeehTotal; }
    qint64 tasbeehTarget() const { return m_tasbeehTarget; }
    qint64 tasbeehPhrase() const { return m_tasbeehPhrase; }

    // Year, month and day without leading zeros: 7 March 2025 gives "2025-3-7".
    static QString dayKeyFor(QDate date);

signals:
    // Today's count of one item changed (setCount, resetCounts).
    void countChanged(qint64 itemId);
    // Any count may have changed (loaded, or cleared by a new day's first count).
    void allCountsChanged();
    void favouritesChanged();
    void tasbeehChanged();
    // After each of the above.
    void changed();

private:
    QDate today() const { return m_now().date(); }
    // True when counts were forgotten.
    bool rollOver();
    void checkDate();
    void watchDate();
    void notify();
    void readCounts(PreferencesStore &prefs);
    void writeCounts();

    Clock m_now;
    QTimer m_dateWatch;
    std::chrono::milliseconds m_dateRecheck {60000};
    QPointer<PreferencesStore> m_prefs;
    int m_revision = 0;
    QList<qint64> m_favourites;
    QString m_dayKey;
    QMap<qint64, int> m_counts;
    qint64 m_lastChapter = 0;
    int m_lastIndex = 0;
    bool m_lastEvening = false;
    qint64 m_tasbeehCount = 0;
    qint64 m_tasbeehTotal = 0;
    qint64 m_tasbeehTarget = 33;
    qint64 m_tasbeehPhrase = 0;
};
