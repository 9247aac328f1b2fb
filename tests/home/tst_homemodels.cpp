/*
 * Exercises the models behind the home and index screens by driving them through setters and
 * reading results back through roles and getters. Each test builds its own objects on the stack,
 * so no state passes from one test to the next. Dates and times are fixed values handed in through
 * lambdas or arguments, which keeps the results independent of when the run happens. Signal spies
 * check how often a change is announced as well as what it leaves behind, because views only
 * re-read what they are told about.
 */
#include "core/bookhandle.h"
#include "core/chapterlistmodel.h"
#include "core/progressstore.h"
#include "home/chapterindexmodel.h"
#include "home/continuereading.h"
#include "home/dayperiodclock.h"
#include "home/homerows.h"
#include "homefixture.h"
#include "core/numerals.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Reads one field of all tiles and gives one string per row, with the tiles of a row joined by
// '+'. Two tiles with the keys sleep and tahajjud become "sleep+tahajjud", so the layout and the
// values are compared in one go. A field missing from a tile counts as an empty string.
QStringList tileValues(const HomeRows &rows, const QString &field)
{
    QStringList values;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QVariantList tiles = rows.data(rows.index(r), HomeRows::TilesRole).toList();
        QStringList inRow;
        for (const QVariant &t : tiles)
            inRow << t.toMap().value(field).toString();
        values << inRow.join('+');
    }
    return values;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table for the slot of
// the same name without the suffix, which then runs once per row, so the two names must change
// together.
class TestHomeModels : public QObject
{
    Q_OBJECT

private slots:
    void gridRowsCarryTheirTiles();
    void tilesFollowTheLanguage();
    void dailyBadgeFollowsThePeriod_data();
    void dailyBadgeFollowsThePeriod();
    void clockReadsTheInjectedTime();
    void msecsToNextHour_data();
    void msecsToNextHour();
    void continueReadingFollowsTheStore();
    void continueReadingFollowsTheLanguage();
    void indexListsChaptersWithCountLines();
};

void TestHomeModels::gridRowsCarryTheirTiles()
{
    HomeRows rows;
    // Watches the model's signals and answers for the whole test and reports inconsistencies as
    // failures. Declared after the model, so it is destroyed first.
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(rows.rowCount(), 13);
    // Covers pairs as well as a row with a single tile: ruqyah stands alone.
    QCOMPARE(tileValues(rows, "key").mid(0, 4),
             (QStringList{"sleep+tahajjud", "prayer+afterPrayer", "quranDuas+sunnahDuas", "ruqyah"}));
    QCOMPARE(tileValues(rows, "target").mid(0, 4),
             (QStringList{"collection+collection", "collection+collection", "chapter+chapter", "collection"}));

    // Every one of the 21 grid collections appears once, in table order.
    QStringList keys;
    // Splitting at '+' undoes the join in tileValues(), which works as long as no key contains
    // that character.
    for (const QString &row : tileValues(rows, "key"))
        keys << row.split('+');
    // Built from the collection table minus the daily keys, so a new collection is expected here
    // automatically, while the row count of 13 above has to be adjusted by hand.
    QStringList expected;
    for (const Collection &c : builtInCollections()) {
        if (!dailyCollectionKeys().contains(c.key))
            expected << c.key;
    }
    QCOMPARE(keys, expected);

    // The names tile has a row to itself with the full layout, 140 high, while the paired tiles of
    // row 0 are compact and 135 high.
    const QModelIndex names = rows.index(10);
    QCOMPARE(tileValues(rows, "key").at(10), QString("names"));
    QCOMPARE(rows.data(names, HomeRows::HeightRole).toInt(), 140);
    QCOMPARE(rows.data(names, HomeRows::CompactRole).toBool(), false);
    QCOMPARE(rows.data(rows.index(0), HomeRows::HeightRole).toInt(), 135);
    QCOMPARE(rows.data(rows.index(0), HomeRows::CompactRole).toBool(), true);

    // A tile of one chapter carries its number, its evening flag and its scene.
    const QVariantMap quran = rows.data(rows.index(2), HomeRows::TilesRole).toList().at(0).toMap();
    QCOMPARE(quran.value("chapterNumber").toLongLong(), 1002);
    QCOMPARE(quran.value("sceneKey").toString(), QString("quran"));
    // An absent badge and an empty one look the same here, since a missing map key converts to an
    // empty string.
    QCOMPARE(quran.value("badge").toString(), QString());
}

void TestHomeModels::tilesFollowTheLanguage()
{
    HomeRows rows;
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // No language has been set yet, so this also fixes Arabic as the model's default. Row 3 has a
    // single tile, which keeps '+' out of the expected name.
    QCOMPARE(tileValues(rows, "accessibleName").at(3), QString("الرقية الشرعية والمرض، الرقية من القرآن والسنة، وعيادة المريض"));
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    rows.setEnglish(true);
    // The switch must arrive as one range from row 0 to row 12, the whole grid, and not as a
    // signal per row.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 12);
    QCOMPARE(tileValues(rows, "title").at(0), QString("Sleep+Tahajjud"));
    QCOMPARE(tileValues(rows, "accessibleName").at(3), QString("Ruqyah, Ruqyah & visiting sick"));
}

void TestHomeModels::dailyBadgeFollowsThePeriod_data()
{
    QTest::addColumn<QString>("period");
    QTest::addColumn<bool>("english");
    // Expected badges in row order: ummah, morning, evening.
    QTest::addColumn<QStringList>("badges");
    QTest::newRow("morning") << "morning" << true << QStringList{"", "Now", ""};
    QTest::newRow("evening, Arabic") << "evening" << false << QStringList{"", "", "الآن"};
    QTest::newRow("sleep has no daily tile") << "sleep" << true << QStringList{"", "", ""};
    QTest::newRow("midday") << "" << false << QStringList{"", "", ""};
}

void TestHomeModels::dailyBadgeFollowsThePeriod()
{
    QFETCH(QString, period);
    QFETCH(bool, english);
    QFETCH(QStringList, badges);
    HomeRows rows;
    rows.setSection(HomeRows::Daily);
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Set before the spy exists, so the language change is not counted among the signals below.
    rows.setEnglish(english);
    QCOMPARE(tileValues(rows, "key"), (QStringList{"ummah", "morning", "evening"}));
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(rows.data(rows.index(r), HomeRows::HeightRole).toInt(), 160);
        QCOMPARE(rows.data(rows.index(r), HomeRows::CompactRole).toBool(), false);
    }
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    rows.setPeriod(period);
    // A fresh model already has the empty period, so setting it again is no change and must stay
    // silent. "sleep" is a change and is announced once, even though no badge appears.
    QCOMPARE(changed.size(), period.isEmpty() ? 0 : 1);
    QCOMPARE(tileValues(rows, "badge"), badges);

    // The evening tile opens chapter 27 in evening mode, the morning tile without it.
    const QVariantMap morning = rows.data(rows.index(1), HomeRows::TilesRole).toList().at(0).toMap();
    const QVariantMap evening = rows.data(rows.index(2), HomeRows::TilesRole).toList().at(0).toMap();
    QCOMPARE(morning.value("chapterNumber").toLongLong(), 27);
    QCOMPARE(evening.value("chapterNumber").toLongLong(), 27);
    QCOMPARE(morning.value("eveningMode").toBool(), false);
    QCOMPARE(evening.value("eveningMode").toBool(), true);
}

void TestHomeModels::clockReadsTheInjectedTime()
{
    // The clock's lambda holds a reference to this variable, so assigning to it moves the time.
    // The clock notices only when refresh() is called.
    QDateTime now(QDate(2025, 3, 7), QTime(11, 59, 30));
    DayPeriodClock clock;
    QSignalSpy changed(&clock, &DayPeriodClock::periodChanged);
    clock.setClock([&now] { return now; });
    QCOMPARE(clock.period(), QString("morning"));
    // Taken as a baseline because setClock() may or may not have announced a change already; only
    // the difference counts from here on.
    const int before = int(changed.size());

    // Thirty-five seconds later noon has passed: the morning is over and the period is empty until
    // the evening one starts, after 13:10 and no later than 14:00.
    now = QDateTime(QDate(2025, 3, 7), QTime(12, 0, 5));
    clock.refresh();
    QCOMPARE(clock.period(), QString());
    QCOMPARE(changed.size(), before + 1);

    now = QDateTime(QDate(2025, 3, 7), QTime(13, 10));
    clock.refresh();
    QCOMPARE(changed.size(), before + 1); // same period, no notification

    now = QDateTime(QDate(2025, 3, 7), QTime(14, 0));
    clock.refresh();
    QCOMPARE(clock.period(), QString("evening"));
}

void TestHomeModels::msecsToNextHour_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("msecs");
    // A full hour has to come out here, not zero: at 9:00 sharp the next hour is 10:00, 60 × 60 ×
    // 1000 ms away.
    QTest::newRow("on the hour") << QTime(9, 0) << 3600000;
    QTest::newRow("half past") << QTime(9, 30) << 1800000;
    // The next hour lies on the following day, so the calculation has to cross midnight.
    QTest::newRow("last millisecond") << QTime(23, 59, 59, 999) << 1;
}

void TestHomeModels::msecsToNextHour()
{
    QFETCH(QTime, time);
    QFETCH(int, msecs);
    QCOMPARE(DayPeriodClock::msecsToNextHour(QDateTime(QDate(2025, 3, 7), time)), msecs);
}

void TestHomeModels::continueReadingFollowsTheStore()
{
    BookHandle book(HomeFixture::smallBook());
    ProgressStore progress([] { return QDate(2025, 3, 7); });
    ContinueReading reading;
    QSignalSpy changed(&reading, &ContinueReading::positionChanged);
    reading.setBook(&book);
    reading.setProgress(&progress);
    QVERIFY(!reading.available());
    // Neither setter announces anything, because without a stored position there was nothing to
    // continue before or after.
    QCOMPARE(changed.size(), 0);

    // The reader records positions silently; refresh() picks them up.
    progress.setLastPosition(1, 9, true);
    QVERIFY(!reading.available());
    reading.refresh();
    QVERIFY(reading.available());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(reading.chapterNumber(), 1);
    // The stored index 9 lies beyond the chapter's four items and is clamped to the last one, 3.
    QCOMPARE(reading.index(), 3);
    QCOMPARE(reading.count(), 4);
    QCOMPARE(reading.evening(), true);
    QCOMPARE(reading.itemIds(), (QVariantList{qint64(1), qint64(2), qint64(3), qint64(4)}));

    reading.refresh();
    QCOMPARE(changed.size(), 1); // nothing new

    // Any notification of the store rebuilds it.
    progress.setLastPosition(3, 0, false);
    // The count has nothing to do with the position, but its notification makes the reader state
    // catch up with the silent call before it.
    progress.setCount(5, 1);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(reading.chapterNumber(), 3);
    QCOMPARE(reading.title(), QString("الباب الثالث"));

    progress.setLastPosition(2, 0, false); // a chapter without items
    progress.toggleFavourite(5);
    // A different notification, from the favourites, has the same effect. Moving to an empty
    // chapter is a change too: the position becomes unavailable and the item list is cleared.
    QCOMPARE(changed.size(), 3);
    QVERIFY(!reading.available());
    QCOMPARE(reading.itemIds(), QVariantList{});
}

void TestHomeModels::continueReadingFollowsTheLanguage()
{
    BookHandle book(HomeFixture::smallBook());
    ProgressStore progress([] { return QDate(2025, 3, 7); });
    // Stored before the model is connected: setProgress() reads the position at once, so the title
    // is there without refresh().
    progress.setLastPosition(3, 0, false);
    ContinueReading reading;
    reading.setBook(&book);
    reading.setProgress(&progress);
    QCOMPARE(reading.title(), QString("الباب الثالث"));
    QSignalSpy changed(&reading, &ContinueReading::positionChanged);
    reading.setEnglish(true);
    // The position is the same, but the title depends on the language and is announced through the
    // same signal.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(reading.title(), QString("Chapter three"));
}

void TestHomeModels::indexListsChaptersWithCountLines()
{
    BookHandle book(HomeFixture::smallBook());
    ChapterIndexModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setBook(&book);
    // Chapters only: the extra section is reached from the home screen.
    QCOMPARE(model.rowCount(), 3);
    const QHash<int, QByteArray> roles = model.roleNames();
    const int countLine = roles.key("countLine");
    const int number = roles.key("number");
    // QHash::key() gives 0 for a name it does not find, and 0 is Qt::DisplayRole, so a misspelt
    // role would otherwise be read as a different one.
    QVERIFY(countLine != 0 && number != 0);
    QCOMPARE(model.data(model.index(0, 0), number).toLongLong(), 1);
    QCOMPARE(model.data(model.index(0, 0), countLine).toString(), dhikrCountPhrase(4, UiLanguage::Ar));
    // The line above takes its expected text from a shared function; this check pins the digit
    // independently of it.
    QVERIFY(model.data(model.index(0, 0), countLine).toString().contains(QChar(0x0664))); // Arabic-Indic 4

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setEnglish(true);
    // The language change may send several signals, so one naming the count line among its changed
    // roles is enough. An empty role list, Qt's way of saying "all roles", would not pass.
    QVERIFY(std::any_of(changed.cbegin(), changed.cend(), [&](const QList<QVariant> &args) {
        return args.at(2).value<QList<int>>().contains(countLine);
    }));
    // Four, zero and one items: English uses the singular for one alone, and zero takes the
    // plural.
    QCOMPARE(model.data(model.index(0, 0), countLine).toString(), QString("4 Adhkar"));
    QCOMPARE(model.data(model.index(1, 0), countLine).toString(), QString("0 Adhkar"));
    QCOMPARE(model.data(model.index(2, 0), countLine).toString(), QString("1 Dhikr"));
    QCOMPARE(model.data(model.index(2, 0), roles.key("title")).toString(), QString("Chapter three"));
}

QTEST_MAIN(TestHomeModels)
#include "tst_homemodels.moc"
