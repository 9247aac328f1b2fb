/*
 * Runs a ProgressStore against a real preferences file in a temporary directory and checks what it
 * holds, what it writes and which signals it sends, in which order. The store asks an injected
 * clock for the date: most simple cases move m_today by hand, while those about a date change with
 * nobody calling the store use RunningClock and an event loop. prefsWith() supplies the file, and
 * calling it with empty text reads back what an earlier store flushed, which is how a restart is
 * played through. Reading a count may start a new day in memory, so the order of calls within a
 * test matters.
 */
#include "core/progressstore.h"
#include "platform/preferencesstore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using CountMap = QMap<qint64, int>;

// The tests share one directory, one file path and one date. init() puts the file and the date
// back before each test function and each data row, so no test depends on another.
class TestProgressStore : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("preferences.json"));
        // Several tests flush to this path, and prefsWith({}) would load what they left behind.
        // When no file exists, remove() merely returns false.
        QFile::remove(m_path);
        // A month and a day of one digit each make the expected keys, such as 2025-3-7, show that
        // no zeros are added.
        m_today = QDate(2025, 3, 7);
    }

    void dayKeyFormat_data();
    void dayKeyFormat();
    void freshDefaults();
    void storedValuesLoad();
    void countsLoad_data();
    void countsLoad();
    void midnightRollOver();
    void dayChange_data();
    void dayChange();
    void countsDropAtMidnightWithoutAPress();
    void clockBackKeepsCounts();
    void laterDayStart();
    void setCountWrites();
    void resetCountsDoesNotRollOver();
    void resetCountsFromQml();
    void favouritesLoadDropsGarbage();
    void toggleFavourite_data();
    void toggleFavourite();
    void tasbeeh_data();
    void tasbeeh();
    void setLastPositionIsSilent();
    void stateSurvivesRestart();
    void countsTextIsStoredAsObject_data();
    void countsTextIsStoredAsObject();
    void signalsNameWhatChanged_data();
    void signalsNameWhatChanged();

private:
    // A preferences file with the given contents, loaded.
    std::unique_ptr<PreferencesStore> prefsWith(const QByteArray &json)
    {
        // Empty text leaves the file untouched: no file gives a fresh start, while a file flushed
        // earlier in the same test is loaded again.
        if (!json.isEmpty()) {
            // The file is closed at the end of this block, so its contents are written out before
            // load() reads them.
            QFile f(m_path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(json) != json.size())
                return nullptr;
        }
        auto prefs = std::make_unique<PreferencesStore>(m_path);
        prefs->load();
        return prefs;
    }

    ProgressStore::DateSource clock()
    {
        // The lambda reads m_today at each call and not once at creation, so assigning m_today
        // moves the date of a store that already exists.
        return [this] { return m_today; };
    }

    static QJsonObject storedCounts(const PreferencesStore &prefs)
    {
        // Reads back through the PreferencesStore, so a test can check a write without flushing it
        // first. A missing value comes back as an empty object.
        return prefs.getObject(QStringLiteral("counts")).value_or(QJsonObject());
    }

    // The directory and its contents are removed when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_path;
    QDate m_today;
};

void TestProgressStore::dayKeyFormat_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("key");
    // Without padding, the text order of keys is not their date order, which is why dayChange() is
    // tested with a later day whose text is smaller.
    QTest::newRow("no leading zeros") << QDate(2025, 3, 7) << "2025-3-7";
    QTest::newRow("two-digit month and day") << QDate(2024, 12, 31) << "2024-12-31";
    QTest::newRow("new year") << QDate(2026, 1, 1) << "2026-1-1";
}

void TestProgressStore::dayKeyFormat()
{
    QFETCH(QDate, date);
    QFETCH(QString, key);
    QCOMPARE(ProgressStore::dayKeyFor(date), key);
}

void TestProgressStore::freshDefaults()
{
    auto prefs = prefsWith({});
    ProgressStore store(clock());
    // The spy has to exist before loadProgress(), which is expected to announce the loaded state
    // exactly once.
    QSignalSpy changed(&store, &ProgressStore::changed);
    store.loadProgress(prefs.get());
    QCOMPARE(changed.size(), 1);
    QVERIFY(store.favourites().isEmpty());
    // This check has to come before countOf(): dayKey() only reports the day held, while countOf()
    // starts the new day and sets the key.
    QCOMPARE(store.dayKey(), QString());
    QCOMPARE(store.countOf(12), 0);
    QCOMPARE(store.lastChapter(), 0);
    QCOMPARE(store.lastIndex(), 0);
    QCOMPARE(store.lastEvening(), false);
    QCOMPARE(store.tasbeehCount(), 0);
    QCOMPARE(store.tasbeehTotal(), 0);
    QCOMPARE(store.tasbeehTarget(), 33);
    QCOMPARE(store.tasbeehPhrase(), 0);
    // Forces out anything still waiting to be written, so that the missing file proves there was
    // nothing to write.
    prefs->flush();
    QVERIFY(!QFile::exists(m_path)); // reading, even with a roll-over, writes nothing
}

void TestProgressStore::storedValuesLoad()
{
    auto prefs = prefsWith(R"({"lastCh": 1001, "lastIx": 4, "lastEv": true, "tsb": 12, "tsbAll": 5000,
                               "tsbT": 1000, "tsbP": 11})");
    ProgressStore store(clock());
    store.loadProgress(prefs.get());
    QCOMPARE(store.lastChapter(), 1001);
    QCOMPARE(store.lastIndex(), 4);
    QCOMPARE(store.lastEvening(), true);
    QCOMPARE(store.tasbeehCount(), 12);
    QCOMPARE(store.tasbeehTotal(), 5000);
    QCOMPARE(store.tasbeehTarget(), 1000);
    QCOMPARE(store.tasbeehPhrase(), 11); // kept as stored; the tasbeeh page clamps for display

    // Wrong kinds fall back to the defaults; negative counters to zero.
    auto bad = prefsWith(R"({"lastCh": "3", "lastIx": 2.5, "lastEv": 1, "tsb": -4, "tsbAll": -1,
                             "tsbT": "x", "tsbP": null, "fav": "12"})");
    ProgressStore fallback(clock());
    fallback.loadProgress(bad.get());
    // Values of the wrong kind are refused, not converted: the text "3" does not become 3, and 2.5
    // is not cut to 2.
    QCOMPARE(fallback.lastChapter(), 0);
    QCOMPARE(fallback.lastIndex(), 0);
    QCOMPARE(fallback.lastEvening(), false);
    QCOMPARE(fallback.tasbeehCount(), 0);
    QCOMPARE(fallback.tasbeehTotal(), 0);
    QCOMPARE(fallback.tasbeehTarget(), 33);
    QCOMPARE(fallback.tasbeehPhrase(), 0);
    QVERIFY(fallback.favourites().isEmpty());
}

void TestProgressStore::countsLoad_data()
{
    QTest::addColumn<QByteArray>("counts"); // the stored "counts" value, as JSON
    QTest::addColumn<CountMap>("expected");

    // Stored as an object.
    QTest::newRow("object") << QByteArray(R"({"12": 3, "15": 1})") << CountMap {{12, 3}, {15, 1}};
    // One bad entry does not spoil the rest. Dropped are the negative count, the key that is no
    // number, the count given as text, the fraction and the number too large for an int; 18 and 20
    // remain.
    QTest::newRow("object, bad entries ignored")
            << QByteArray(R"({"12": -1, "abc": 2, "15": "3", "16": 2.5, "17": 99999999999, "18": 0, "20": 4})")
            << CountMap {{18, 0}, {20, 4}};
    // A value that is neither an object nor text gives no counts at all, even if it is a number
    // that would make a valid count.
    QTest::newRow("number") << QByteArray("12") << CountMap {};
    QTest::newRow("list") << QByteArray("[3, 1]") << CountMap {};
    // Stored as JSON text, as earlier versions wrote it.
    QTest::newRow("valid") << QByteArray(R"("{\"12\":3,\"15\":1}")") << CountMap {{12, 3}, {15, 1}};
    QTest::newRow("negative ignored") << QByteArray(R"("{\"12\":-1,\"15\":1}")") << CountMap {{15, 1}};
    QTest::newRow("non-numeric key ignored") << QByteArray(R"("{\"abc\":2,\"15\":1}")") << CountMap {{15, 1}};
    QTest::newRow("text count ignored") << QByteArray(R"("{\"12\":\"3\",\"15\":1}")") << CountMap {{15, 1}};
    QTest::newRow("fraction ignored") << QByteArray(R"("{\"12\":2.5,\"15\":1}")") << CountMap {{15, 1}};
    // Written as 3.0 the number is still whole, so it counts as 3, unlike the 2.5 in the row
    // above.
    QTest::newRow("whole real accepted") << QByteArray(R"("{\"12\":3.0}")") << CountMap {{12, 3}};
    QTest::newRow("beyond int ignored") << QByteArray(R"("{\"12\":99999999999,\"15\":1}")") << CountMap {{15, 1}};
    QTest::newRow("zero kept") << QByteArray(R"("{\"12\":0}")") << CountMap {{12, 0}};
    QTest::newRow("not json") << QByteArray(R"("twelve")") << CountMap {};
    // The closing brace is missing, so the text is not valid JSON and the intact entry for 12 is
    // lost as well.
    QTest::newRow("truncated") << QByteArray(R"("{\"12\":3,\"15\":1")") << CountMap {};
    QTest::newRow("array") << QByteArray(R"("[3, 1]")") << CountMap {};
}

void TestProgressStore::countsLoad()
{
    QFETCH(QByteArray, counts);
    QFETCH(CountMap, expected);

    // The stored day equals m_today, so the counts are not dropped as a past day's. The column is
    // spliced in as it stands and therefore has to be a complete JSON value, with the quotes if it
    // is text.
    auto prefs = prefsWith(R"({"countDay": "2025-3-7", "counts": )" + counts + "}");
    QVERIFY(prefs);
    ProgressStore store(clock());
    store.loadProgress(prefs.get());
    // Asks for each id used in the rows, so an entry that should have been ignored shows up as a
    // count other than 0.
    for (qint64 id : {12, 15, 16, 17, 18, 20})
        QCOMPARE(store.countOf(id), expected.value(id, 0));
    QCOMPARE(store.dayKey(), QStringLiteral("2025-3-7"));
}

void TestProgressStore::midnightRollOver()
{
    auto prefs = prefsWith({});
    ProgressStore store(clock());
    store.loadProgress(prefs.get());

    // Writes the day key and the count under the 7th. The spies are created only after this, so
    // they see nothing but the roll-over.
    store.setCount(12, 3); // 23:59 on the 7th
    QCOMPARE(store.countOf(12), 3);

    m_today = QDate(2025, 3, 8); // 00:01 on the 8th
    QSignalSpy changed(&store, &ProgressStore::changed);
    QSignalSpy stored(prefs.get(), &PreferencesStore::keyStored);
    // The first read on the new date performs the roll-over, which is why the day key below is
    // already the 8th.
    QCOMPARE(store.countOf(12), 0);
    QCOMPARE(store.countOf(15), 0);
    QCOMPARE(store.dayKey(), QStringLiteral("2025-3-8"));
    // The roll-over itself writes nothing and notifies nobody.
    QCOMPARE(stored.size(), 0);
    QCOMPARE(changed.size(), 0);
    // Memory and storage differ at this point: the store is on the 8th while the file's values
    // still belong to the 7th.
    QCOMPARE(prefs->getText(QStringLiteral("countDay")), std::optional<QString>(QStringLiteral("2025-3-7")));

    // The first write of the new day stores the new date together with a fresh set of counts, so
    // the 3 held for id 12 disappears from storage too.
    store.setCount(15, 1);
    QCOMPARE(prefs->getText(QStringLiteral("countDay")), std::optional<QString>(QStringLiteral("2025-3-8")));
    QCOMPARE(storedCounts(*prefs), QJsonObject({{QStringLiteral("15"), 1}}));
}

void TestProgressStore::dayChange_data()
{
    using Change = ProgressStore::DayChange;
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<Change>("change");
    const QDate day(2025, 3, 7);
    QTest::newRow("same day") << "2025-3-7" << day << Change::Keep;
    QTest::newRow("next day") << "2025-3-6" << day << Change::RollOver;
    // Compared as text, "2024-12-31" sorts before "2025-1-1" only by its year, so a correct result
    // needs the parts read as a date.
    QTest::newRow("a year later, by text smaller") << "2024-12-31" << QDate(2025, 1, 1) << Change::RollOver;
    QTest::newRow("days later") << "2025-2-28" << day << Change::RollOver;
    // A stored day just one ahead of today is taken as the clock having gone back over midnight,
    // and the counts are kept.
    QTest::newRow("clock back across midnight") << "2025-3-8" << day << Change::Keep;
    // A stored day a month ahead is told apart from the one-day case above and has a result of its
    // own.
    QTest::newRow("clock back a month") << "2025-4-7" << day << Change::Adopt;
    QTest::newRow("nothing stored") << "" << day << Change::RollOver;
    // 30 February has the right form but is no date, so it is treated like an empty key and a new
    // day starts.
    QTest::newRow("not a date") << "2025-2-30" << day << Change::RollOver;
    QTest::newRow("not numbers") << "2025-3-x" << day << Change::RollOver;
}

void TestProgressStore::dayChange()
{
    QFETCH(QString, stored);
    QFETCH(QDate, today);
    // dayChange() is called on the class with both dates passed in, so these rows need neither a
    // store nor a clock.
    QTEST(ProgressStore::dayChange(stored, today), "change");
}

namespace {

// A local clock that runs with real time from a chosen instant, and can be set.
struct RunningClock {
    QDateTime start;
    QElapsedTimer elapsed;
    void set(const QDateTime &now)
    {
        start = now;
        elapsed.restart();
    }
    // Real time is added to the chosen instant, so the date changes by itself: set to
    // 23:59:59.700, now() is on the next day 300 ms later.
    QDateTime now() const { return start.addMSecs(elapsed.elapsed()); }
};

} // namespace

void TestProgressStore::countsDropAtMidnightWithoutAPress()
{
    // A counter on screen that showed yesterday's count shows 0 as the date changes:
    // at midnight itself, and after a jump forward (a changed clock, or a wake).
    auto prefs = prefsWith({});
    RunningClock clock;
    // Leaves 300 ms before midnight, enough to load and store a count on the 7th and short enough
    // for the wait below.
    clock.set(QDateTime(QDate(2025, 3, 7), QTime(23, 59, 59, 700)));
    // The store keeps a reference to the local clock, so the clock has to be declared first in
    // order to outlive it.
    ProgressStore store([&clock] { return clock.now(); });
    // A short recheck lets the store notice a jump of the clock well within the two seconds the
    // test waits.
    store.setDateRecheck(std::chrono::milliseconds(100));
    store.loadProgress(prefs.get());
    store.setCount(12, 3);

    QSignalSpy changed(&store, &ProgressStore::changed);
    // Views of single items refresh on allCountsChanged: every count went to 0.
    QSignalSpy allCounts(&store, &ProgressStore::allCountsChanged);
    // wait() runs the event loop while nothing calls the store, so the signal can only come from
    // the store noticing the date itself.
    QVERIFY(changed.wait(2000));
    QCOMPARE(allCounts.count(), 1);
    QCOMPARE(store.dayKey(), QStringLiteral("2025-3-8"));
    QCOMPARE(store.countOf(12), 0);

    store.setCount(12, 2);
    // Forgets the signals so far, including the one from setCount(), before the clock jumps.
    changed.clear();
    clock.set(QDateTime(QDate(2025, 3, 9), QTime(9, 0)));
    QVERIFY(changed.wait(2000));
    QCOMPARE(store.countOf(12), 0);
    QCOMPARE(store.dayKey(), QStringLiteral("2025-3-9"));
}

void TestProgressStore::clockBackKeepsCounts()
{
    auto prefs = prefsWith({});
    RunningClock clock;
    // The count is made shortly after midnight, so a small step back of the clock lands on the
    // previous date.
    clock.set(QDateTime(QDate(2025, 3, 8), QTime(0, 0, 30)));
    ProgressStore store([&clock] { return clock.now(); });
    store.setDateRecheck(std::chrono::milliseconds(50));
    store.loadProgress(prefs.get());
    store.setCount(12, 3);

    // Back across midnight: the day's counts stay, also through the midnight that
    // comes round again.
    clock.set(QDateTime(QDate(2025, 3, 7), QTime(23, 59, 59, 800)));
    QSignalSpy changed(&store, &ProgressStore::changed);
    QCOMPARE(store.countOf(12), 3);
    // The clock is 200 ms before midnight, so these 400 ms take it from the 7th into the 8th
    // again, with a recheck about every 50 ms. None of them may clear the counts or send a signal.
    QTest::qWait(400);
    QCOMPARE(store.countOf(12), 3);
    QVERIFY(changed.isEmpty());
    store.setCount(15, 1);
    // The day stored with the counts is still the 8th; the step back to the 7th has not leaked
    // into storage.
    QCOMPARE(prefs->getText(QStringLiteral("countDay")), std::optional<QString>(QStringLiteral("2025-3-8")));

    // A restart while the clock is behind finds them too.
    ProgressStore restarted([&clock] { return clock.now(); });
    restarted.loadProgress(prefs.get());
    QCOMPARE(restarted.countOf(12), 3);

    // The genuinely next day starts afresh.
    clock.set(QDateTime(QDate(2025, 3, 9), QTime(0, 0, 1)));
    // Waits for the store's own recheck to see the 9th, one day after the day it holds, before the
    // count is read.
    QVERIFY(changed.wait(2000));
    QCOMPARE(store.countOf(12), 0);
}

void TestProgressStore::laterDayStart()
{
    // The counts are stored as JSON text under the day before m_today, so loading has to read the
    // older form and also treat it as a past day.
    auto prefs = prefsWith(R"({"countDay": "2025-3-6", "counts": "{\"12\":3}"})");
    ProgressStore store(clock());
    store.loadProgress(prefs.get());
    QCOMPARE(store.countOf(12), 0);
    // The old counts stay in storage until the next setCount replaces them.
    QCOMPARE(storedCounts(*prefs), QJsonObject({{QStringLiteral("12"), 3}}));

    // The write replaces the whole stored object and does not merge into it: afterwards only id 40
    // is left and the old entry for 12 is gone.
    store.setCount(40, 2);
    QCOMPARE(prefs->getText(QStringLiteral("countDay")), std::optional<QString>(QStringLiteral("2025-3-7")));
    QCOMPARE(storedCounts(*prefs), QJsonObject({{QStringLiteral("40"), 2}}));
}

void TestProgressStore::setCountWrites()
{
    auto prefs = prefsWith({});
    ProgressStore store(clock());
    store.loadProgress(prefs.get());

    QSignalSpy stored(prefs.get(), &PreferencesStore::keyStored);
    // The value -1 cannot come from a listener call, so it would show that the listener below
    // never ran.
    int revisionSeen = -1;
    qsizetype writesSeen = -1;
    // Records the state as a listener sees it during the signal, which checks after setCount()
    // returns could not show.
    connect(&store, &ProgressStore::changed, this, [&] {
        revisionSeen = store.revision();
        writesSeen = stored.size();
    });
    const int before = store.revision();
    store.setCount(12, 3);
    // The revision has already been raised when changed is sent, so a listener that reads it gets
    // the new number.
    QCOMPARE(revisionSeen, before + 1);
    QCOMPARE(writesSeen, 0); // listeners ran before the writes
    QCOMPARE(stored.size(), 2);
    // The day is written before the counts, and both are written at each setCount(), even when the
    // day is the same.
    QCOMPARE(stored.at(0).at(0).toString(), QStringLiteral("countDay"));
    QCOMPARE(stored.at(1).at(0).toString(), QStringLiteral("counts"));
    QCOMPARE(storedCounts(*prefs), QJsonObject({{QStringLiteral("12"), 3}}));

    store.setCount(15, -7); // a count never goes below zero
    QCOMPARE(store.countOf(15), 0);
    // The clamped count is stored as an explicit 0; the entry is not removed, as it would be by
    // resetCounts().
    QCOMPARE(storedCounts(*prefs), QJsonObject({{QStringLiteral("12"), 3}, {QStringLiteral("15"), 0}}));
    QCOMPARE(store.revision(), before + 2);
}

void TestProgressStore::resetCountsDoesNotRollOver()
{
    auto prefs = prefsWith({});
    ProgressStore store(clock());
    store.loadProgress(prefs.get());
    store.setCount(12, 3);
    store.setCount(15, 1);
    store.setCount(20, 2);

    // The date moves on without a call to countOf() or setCount(), so the store still holds the
    // counts of the 7th when the reset arrives.
    m_today = QDate(2025, 3, 8);
    QSignalSpy changed(&store, &ProgressStore::changed);
    QSignalSpy stored(prefs.get(), &PreferencesStore::keyStored);
    // Id 99 has no count, which must do no harm. The three ids together cause one signal and one
    // write.
    store.resetCounts(QList<qint64> {12, 20, 99});
    QCOMPARE(changed.size(), 1);
    QCOMPARE(stored.size(), 1);
    // Only the counts are written. Writing today's date here would turn yesterday's remaining
    // count for 15 into one of today.
    QCOMPARE(stored.at(0).at(0).toString(), QStringLiteral("counts"));
    // Yesterday's remaining count is still held under yesterday's date.
    QCOMPARE(store.dayKey(), QStringLiteral("2025-3-7"));
    QCOMPARE(storedCounts(*prefs), QJsonObject({{QStringLiteral("15"), 1}}));
}

void TestProgressStore::resetCountsFromQml()
{
    // No preferences are loaded in this test: the store also counts in memory without them.
    ProgressStore store(clock());
    store.setCount(12, 3);
    store.setCount(15, 1);
    store.setCount(16, 1);
    // What a JS array of numbers becomes; junk entries are skipped.
    const bool invoked = QMetaObject::invokeMethod(
            &store, "resetCounts", Q_ARG(QVariantList, QVariantList({12.0, QStringLiteral("x"), 15.5, 16})));
    // invokeMethod() returns false if no invokable method takes a QVariantList, so this also
    // checks that the list form of resetCounts() can be reached by name.
    QVERIFY(invoked);
    QCOMPARE(store.countOf(12), 0);
    // 15.5 is skipped and not rounded or cut to 15, so the count for 15 stays.
    QCOMPARE(store.countOf(15), 1);
    QCOMPARE(store.countOf(16), 0);
}

void TestProgressStore::favouritesLoadDropsGarbage()
{
    auto prefs = prefsWith(R"({"fav": ["12", "x", "15", "", "3.5", "12", "1001"]})");
    ProgressStore store(clock());
    store.loadProgress(prefs.get());
    // The second "12" is dropped and the first keeps its place, so the order is that of first
    // appearance.
    QCOMPARE(store.favourites(), (QList<qint64> {12, 15, 1001}));
    // The property hands the ids over as a list of variants, each holding a qint64, which is the
    // form QML sees.
    QCOMPARE(store.property("favourites").toList(), (QVariantList {qint64(12), qint64(15), qint64(1001)}));
    QVERIFY(store.isFavourite(15));
    // The stored "3.5" is dropped as a whole and not read as 3.
    QVERIFY(!store.isFavourite(3));

    // The first change writes the cleaned list back, so the garbage and the duplicate leave
    // storage as well.
    store.toggleFavourite(7);
    QCOMPARE(prefs->getTextList(QStringLiteral("fav")),
             std::optional<QStringList>({QStringLiteral("12"), QStringLiteral("15"), QStringLiteral("1001"),
                                         QStringLiteral("7")}));
}

void TestProgressStore::toggleFavourite_data()
{
    QTest::addColumn<QList<qint64>>("toggles");
    QTest::addColumn<QList<qint64>>("expected");

    // Stored order to start with: 5, 9, 2.
    QTest::newRow("append new") << QList<qint64> {7} << QList<qint64> {5, 9, 2, 7};
    QTest::newRow("remove existing") << QList<qint64> {9} << QList<qint64> {5, 2};
    QTest::newRow("new twice leaves as was") << QList<qint64> {7, 7} << QList<qint64> {5, 9, 2};
    // The first toggle removes 5 from the front and the second appends it, so toggling twice
    // restores membership but not the place.
    QTest::newRow("existing twice moves to end") << QList<qint64> {5, 5} << QList<qint64> {9, 2, 5};
    QTest::newRow("remove all") << QList<qint64> {2, 5, 9} << QList<qint64> {};
}

void TestProgressStore::toggleFavourite()
{
    QFETCH(QList<qint64>, toggles);
    QFETCH(QList<qint64>, expected);

    auto prefs = prefsWith(R"({"fav": ["5", "9", "2"]})");
    ProgressStore store(clock());
    store.loadProgress(prefs.get());
    QSignalSpy changed(&store, &ProgressStore::changed);
    for (qint64 id : toggles)
        store.toggleFavourite(id);
    // Each toggle is announced separately, including a pair that cancels itself out.
    QCOMPARE(changed.size(), toggles.size());
    QCOMPARE(store.favourites(), expected);

    QStringList texts;
    for (qint64 id : expected)
        texts << QString::number(id);
    // Ids are stored as text, in the same order as in memory. After the last one is removed an
    // empty list is stored, not a missing key.
    QCOMPARE(prefs->getTextList(QStringLiteral("fav")), std::optional<QStringList>(texts));
}

void TestProgressStore::tasbeeh_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("target"); // -1: not given
    QTest::addColumn<int>("phrase"); // -1: not given
    QTest::addColumn<QList<qint64>>("expected"); // count, total, target, phrase

    // Stored beforehand: count 10, total 500, target 33, phrase 2.
    QTest::newRow("tap") << false << -1 << -1 << QList<qint64> {11, 501, 33, 2};
    QTest::newRow("reset keeps total") << true << -1 << -1 << QList<qint64> {0, 500, 33, 2};
    QTest::newRow("target 100") << false << 100 << -1 << QList<qint64> {0, 500, 100, 2};
    // Choosing the target already set still restarts the count, so giving a target matters even
    // when its value is the same.
    QTest::newRow("same target restarts") << false << 33 << -1 << QList<qint64> {0, 500, 33, 2};
    // 0 is a real target here, which is why the table uses -1 to mean that none was given.
    QTest::newRow("no limit") << false << 0 << -1 << QList<qint64> {0, 500, 0, 2};
    QTest::newRow("phrase") << false << -1 << 5 << QList<qint64> {0, 500, 33, 5};
    QTest::newRow("target and phrase") << false << 1000 << 8 << QList<qint64> {0, 500, 1000, 8};
    QTest::newRow("reset with target") << true << 100 << -1 << QList<qint64> {0, 500, 100, 2};
}

void TestProgressStore::tasbeeh()
{
    QFETCH(bool, reset);
    QFETCH(int, target);
    QFETCH(int, phrase);
    QFETCH(QList<qint64>, expected);

    auto prefs = prefsWith(R"({"tsb": 10, "tsbAll": 500, "tsbT": 33, "tsbP": 2})");
    ProgressStore store(clock());
    store.loadProgress(prefs.get());

    // A target or phrase left unset in the update keeps its stored value. With all three parts
    // untouched the update is a plain tap.
    ProgressStore::TasbeehUpdate update;
    update.reset = reset;
    if (target >= 0)
        update.target = target;
    if (phrase >= 0)
        update.phrase = phrase;

    // Signals and writes go into one list, because two separate spies could not show which came
    // first.
    QStringList log;
    connect(&store, &ProgressStore::changed, this, [&] { log << QStringLiteral("changed"); });
    connect(prefs.get(), &PreferencesStore::keyStored, this, [&](const QString &key) { log << key; });
    store.updateTasbeeh(update);

    // The signal comes before the writes, and all four keys are written each time, even if just
    // one value changed.
    QCOMPARE(log, QStringList({"changed", "tsb", "tsbAll", "tsbT", "tsbP"}));
    QCOMPARE((QList<qint64> {store.tasbeehCount(), store.tasbeehTotal(), store.tasbeehTarget(), store.tasbeehPhrase()}),
             expected);
    // The optional values are dereferenced without a check, which relies on the comparison of the
    // log above having shown that the four keys were written.
    const QList<qint64> written {*prefs->getInt(QStringLiteral("tsb")), *prefs->getInt(QStringLiteral("tsbAll")),
                                 *prefs->getInt(QStringLiteral("tsbT")), *prefs->getInt(QStringLiteral("tsbP"))};
    QCOMPARE(written, expected);
}

void TestProgressStore::setLastPositionIsSilent()
{
    auto prefs = prefsWith({});
    ProgressStore store(clock());
    store.loadProgress(prefs.get());
    QSignalSpy changed(&store, &ProgressStore::changed);
    QSignalSpy stored(prefs.get(), &PreferencesStore::keyStored);
    const int revision = store.revision();

    // The position is stored at once, but neither changed nor the revision tells anyone, so
    // whatever follows them is not refreshed by it.
    store.setLastPosition(1001, 6, true);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(store.revision(), revision);
    QCOMPARE(store.lastChapter(), 1001);
    QCOMPARE(store.lastIndex(), 6);
    QCOMPARE(store.lastEvening(), true);
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored.at(0).at(0).toString(), QStringLiteral("lastCh"));
    QCOMPARE(stored.at(1).at(0).toString(), QStringLiteral("lastIx"));
    QCOMPARE(stored.at(2).at(0).toString(), QStringLiteral("lastEv"));
}

void TestProgressStore::stateSurvivesRestart()
{
    {
        // The inner block ends the life of the first store and its preferences before the file is
        // read again, as a restart would.
        auto prefs = prefsWith({});
        ProgressStore store(clock());
        store.loadProgress(prefs.get());
        store.setCount(12, 3);
        store.setCount(1005, 7);
        store.toggleFavourite(44);
        store.toggleFavourite(3);
        store.setLastPosition(27, 2, false);
        // Three taps in all, with the count restarted by the target and again by the phrase: it
        // goes 1, 0, 1, 0, 1 while the total climbs to 3.
        store.tasbeehTap();
        store.setTasbeehTarget(100);
        store.tasbeehTap();
        store.setTasbeehPhrase(4);
        store.tasbeehTap();
        // Writes pending changes to the file. The second half reads only what is there.
        prefs->flush();
    }
    // Empty text keeps the file just flushed instead of replacing it.
    auto prefs = prefsWith({});
    ProgressStore store(clock());
    store.loadProgress(prefs.get());
    QCOMPARE(store.countOf(12), 3);
    QCOMPARE(store.countOf(1005), 7);
    // The order of adding is kept, so 44 stays in front of 3.
    QCOMPARE(store.favourites(), (QList<qint64> {44, 3}));
    QCOMPARE(store.lastChapter(), 27);
    QCOMPARE(store.lastIndex(), 2);
    QCOMPARE(store.lastEvening(), false);
    QCOMPARE(store.tasbeehCount(), 1);
    QCOMPARE(store.tasbeehTotal(), 3);
    QCOMPARE(store.tasbeehTarget(), 100);
    QCOMPARE(store.tasbeehPhrase(), 4);
}

void TestProgressStore::countsTextIsStoredAsObject_data()
{
    QTest::addColumn<QByteArray>("day");
    QTest::addColumn<int>("shown"); // countOf(12) after loading

    QTest::newRow("today's counts") << QByteArray("2025-3-7") << 3;
    // The counts are out of date and shown as 0, yet they still have to be converted and must not
    // be lost from the file.
    QTest::newRow("an earlier day's") << QByteArray("2025-3-6") << 0;
}

// A file as the version before this one wrote it: the counts as JSON text.
void TestProgressStore::countsTextIsStoredAsObject()
{
    QFETCH(QByteArray, day);
    QFETCH(int, shown);

    auto prefs = prefsWith(R"({"countDay": ")" + day + R"(", "counts": "{\"12\":3,\"15\":1}",
                              "fav": ["4"], "tsb": 2, "lang": "en"})");
    QVERIFY(prefs);
    {
        ProgressStore store(clock());
        store.loadProgress(prefs.get());
        QCOMPARE(store.countOf(12), shown);
        QCOMPARE(store.favourites(), QList<qint64>{4});
        // The test changes no value itself, so the new form found in the file below must come from
        // loading alone.
        prefs->flush();
    }
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject onDisk = QJsonDocument::fromJson(file.readAll()).object();
    // Both entries survive the conversion, in the row for the earlier day too.
    QCOMPARE(onDisk.value("counts"), QJsonValue(QJsonObject{{"12", 3}, {"15", 1}}));
    QCOMPARE(onDisk.value("countDay").toString(), QString::fromLatin1(day)); // the rest as it was
    QCOMPARE(onDisk.value("lang").toString(), QStringLiteral("en"));
    QCOMPARE(onDisk.value("tsb").toInt(), 2);

    // Read again, from the object.
    auto again = prefsWith({});
    ProgressStore store(clock());
    store.loadProgress(again.get());
    QCOMPARE(store.countOf(12), shown);
    // Id 15 was stored beside 12 under the same day, so it shows its 1 exactly when 12 shows its
    // 3.
    QCOMPARE(store.countOf(15), shown ? 1 : 0);
}

using Operation = std::function<void(ProgressStore &)>;
// Lets a function be a column of the table, so that each row can carry the call it tests.
Q_DECLARE_METATYPE(Operation)

void TestProgressStore::signalsNameWhatChanged_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QStringList>("expected");

    // The signal for the one item comes first and the general changed follows it; the rows below
    // expect the same order.
    QTest::newRow("a tap") << Operation([](ProgressStore &s) { s.setCount(12, 4); })
                           << QStringList{"count 12", "changed"};
    QTest::newRow("a reset") << Operation([](ProgressStore &s) { s.resetCounts(QList<qint64>{12, 20, 99}); })
                             << QStringList{"count 12", "count 20", "changed"}; // 99 had no count
    // Starting the new day clears each count, so allCountsChanged stands in for the single signal
    // and no "count 15" is expected.
    QTest::newRow("a new day's first tap") << Operation([](ProgressStore &s) { s.setCount(15, 1); })
                                           << QStringList{"all counts", "changed"};
    QTest::newRow("a favourite") << Operation([](ProgressStore &s) { s.toggleFavourite(12); })
                                 << QStringList{"favourites", "changed"};
    QTest::newRow("the tasbeeh") << Operation([](ProgressStore &s) { s.tasbeehTap(); })
                                 << QStringList{"tasbeeh", "changed"};
    QTest::newRow("the position") << Operation([](ProgressStore &s) { s.setLastPosition(1, 2, false); })
                                  << QStringList{};
}

void TestProgressStore::signalsNameWhatChanged()
{
    QFETCH(Operation, operation);
    QFETCH(QStringList, expected);

    auto prefs = prefsWith({});
    ProgressStore store(clock());
    store.loadProgress(prefs.get());
    // Gives 12 and 20 a count before the listeners are connected, so these calls leave nothing in
    // the log.
    store.setCount(12, 3);
    store.setCount(20, 1);
    // The text has to match the row's name in the data function. The date moves only after the
    // counts above were made, so they belong to the previous day.
    if (QByteArray(QTest::currentDataTag()) == "a new day's first tap")
        m_today = m_today.addDays(1);

    // All the signals write to one list, so the comparison covers their order and would also show
    // an extra or repeated one.
    QStringList seen;
    connect(&store, &ProgressStore::countChanged, this, [&](qint64 id) { seen << QStringLiteral("count %1").arg(id); });
    connect(&store, &ProgressStore::allCountsChanged, this, [&] { seen << "all counts"; });
    connect(&store, &ProgressStore::favouritesChanged, this, [&] { seen << "favourites"; });
    connect(&store, &ProgressStore::tasbeehChanged, this, [&] { seen << "tasbeeh"; });
    connect(&store, &ProgressStore::changed, this, [&] { seen << "changed"; });
    operation(store);
    QCOMPARE(seen, expected);
}

// Creates a QCoreApplication without any GUI, which provides the event loop that wait() and
// qWait() need for the store's date checks.
QTEST_GUILESS_MAIN(TestProgressStore)
#include "tst_progressstore.moc"
