/*
 * Checks the rules behind the home page as plain function calls, without any view: which part of
 * the day an hour belongs to, how collections are grouped into grid rows and how tall these are,
 * what a tile opens, and where reading continues. Most rules are run from data tables, in which a
 * _data slot fills the rows for the slot of the same name. The built-in collections serve for the
 * real grid and tiles, hand-made ones for the grouping rule, and the small fixture book for the
 * continue position.
 */
#include "home/continueposition.h"
#include "home/dayperiod.h"
#include "home/homegrid.h"
#include "homefixture.h"

#include <QTest>

class TestHomeLayout : public QObject
{
    Q_OBJECT

private slots:
    void periodFollowsTheHour_data();
    void periodFollowsTheHour();
    void builtInGridHasThirteenRows();
    void groupingRule_data();
    void groupingRule();
    void rowHeights();
    void tileTargets_data();
    void tileTargets();
    void continuePosition_data();
    void continuePosition();
};

// The times stand on both sides of each change, at 3, 12, 14 and 20 o'clock. Sleep runs across
// midnight, and from 12:00 to 13:59 there is no period, which gives an empty key.
void TestHomeLayout::periodFollowsTheHour_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("period");
    QTest::newRow("00:00") << QTime(0, 0) << "sleep";
    QTest::newRow("02:59") << QTime(2, 59) << "sleep";
    QTest::newRow("03:00") << QTime(3, 0) << "morning";
    QTest::newRow("11:59") << QTime(11, 59) << "morning";
    QTest::newRow("12:00") << QTime(12, 0) << "";
    QTest::newRow("13:59") << QTime(13, 59) << "";
    QTest::newRow("14:00") << QTime(14, 0) << "evening";
    QTest::newRow("19:59") << QTime(19, 59) << "evening";
    QTest::newRow("20:00") << QTime(20, 0) << "sleep";
    QTest::newRow("23:59") << QTime(23, 59) << "sleep";
}

void TestHomeLayout::periodFollowsTheHour()
{
    QFETCH(QTime, time);
    QFETCH(QString, period);
    // Only the hour is passed on, so 02:59 is judged as 2 and the minutes cannot move a boundary.
    QCOMPARE(dayPeriodKey(dayPeriodAt(time.hour())), period);
    // "sleep" is not a daily collection, so no daily tile carries the badge then.
    QCOMPARE(dailyCollectionKeys().contains(period), period == "morning" || period == "evening");
}

// Joins the keys of each row with a plus sign, so one comparison fixes both the order of the rows
// and the pairing within them. Adding, moving or resizing a built-in collection can shift the
// pairs after it, and the expected list must then change too.
void TestHomeLayout::builtInGridHasThirteenRows()
{
    QStringList rows;
    for (const HomeGridRow &row : homeGridRows(builtInCollections())) {
        QStringList keys;
        for (const Collection *c : row.members)
            keys << c->key;
        rows << keys.join('+');
    }
    const QStringList expected{"sleep+tahajjud", "prayer+afterPrayer", "quranDuas+sunnahDuas", "ruqyah",
                               "hamd+salawat", "istighfar+anytime", "food+travel", "distress", "purity+home",
                               "funeral+nature", "names", "hajj", "social"};
    QCOMPARE(rows, expected);
}

void TestHomeLayout::groupingRule_data()
{
    // Keys: a lower-case letter is a half-width collection, an upper-case one full width.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("pairs") << "abcd" << QStringList{"ab", "cd"};
    QTest::newRow("odd one left at the end") << "abc" << QStringList{"ab", "c"};
    // The half-width "a" is waiting for a partner when "B" arrives. It gets a row of its own, "B"
    // takes the next, and "c" starts afresh instead of joining "a".
    QTest::newRow("full width closes a pending one") << "aBc" << QStringList{"a", "B", "c"};
    QTest::newRow("full widths in a row") << "ABab" << QStringList{"A", "B", "ab"};
    // The input is not quite empty: the test still adds a daily collection at each end, and
    // neither may produce a row.
    QTest::newRow("nothing") << "" << QStringList{};
}

void TestHomeLayout::groupingRule()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, rows);
    QList<Collection> collections;
    // The daily collections never reach the grid, wherever they stand.
    Collection daily;
    daily.key = QStringLiteral("morning");
    collections << daily;
    for (QChar k : keys) {
        Collection c;
        // The case of the letter becomes the fullWidth flag and the key itself is lower case. The
        // loop over the rows turns the flag back into case, so a lost or changed flag shows up in
        // the result.
        c.key = k.toLower();
        c.fullWidth = k.isUpper();
        collections << c;
    }
    collections << daily;
    QStringList got;
    for (const HomeGridRow &row : homeGridRows(collections)) {
        QString joined;
        for (const Collection *c : row.members)
            joined += c->fullWidth ? c->key.toUpper() : c->key;
        got << joined;
    }
    QCOMPARE(got, rows);
}

// Rows are looked up by their first member, so a second one such as "tahajjud" cannot be used as a
// key here. A key that is not found gives height 0 and fails the comparison. The pair is compact
// at 135, while the single rows checked are not compact and differ in height.
void TestHomeLayout::rowHeights()
{
    QHash<QString, std::pair<int, bool>> byFirstKey;
    for (const HomeGridRow &row : homeGridRows(builtInCollections()))
        byFirstKey.insert(row.members.constFirst()->key, {row.height(), row.compact()});
    QCOMPARE(byFirstKey.value("names"), std::make_pair(140, false));
    QCOMPARE(byFirstKey.value("ruqyah"), std::make_pair(150, false));
    QCOMPARE(byFirstKey.value("social"), std::make_pair(150, false));
    QCOMPARE(byFirstKey.value("sleep"), std::make_pair(135, true));
}

void TestHomeLayout::tileTargets_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("target");
    QTest::newRow("morning: one chapter") << "morning" << int(TileTarget::Chapter);
    QTest::newRow("evening: one chapter") << "evening" << int(TileTarget::Chapter);
    QTest::newRow("ummah: one extra section") << "ummah" << int(TileTarget::Chapter);
    QTest::newRow("prayer: ten chapters") << "prayer" << int(TileTarget::Collection);
    QTest::newRow("salawat: two chapters") << "salawat" << int(TileTarget::Collection);
    QTest::newRow("names") << "names" << int(TileTarget::Names);
}

void TestHomeLayout::tileTargets()
{
    QFETCH(QString, key);
    QFETCH(int, target);
    const Collection *c = collectionByKey(key);
    // Stops the test here if the key is unknown, before the pointer is dereferenced.
    QVERIFY(c);
    QCOMPARE(int(tileTarget(*c)), target);

    // The Names page opens whatever the chapter list holds.
    Collection names = *collectionByKey("names");
    // One chapter is what makes other collections open as a chapter, so this shows that the Names
    // rule wins over the count. The change is made on a copy and leaves the built-in collection as
    // it was.
    names.chapterNumbers = {5};
    QCOMPARE(tileTarget(names), TileTarget::Names);
}

void TestHomeLayout::continuePosition_data()
{
    QTest::addColumn<qint64>("chapter");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("title");
    // The first four rows expect no position at all, so their index, count and title columns are
    // never compared.
    QTest::newRow("no position") << qint64(0) << 0 << false << false << 0 << 0 << "";
    QTest::newRow("negative chapter") << qint64(-4) << 2 << false << false << 0 << 0 << "";
    QTest::newRow("chapter gone from the book") << qint64(99) << 0 << false << false << 0 << 0 << "";
    QTest::newRow("chapter without items") << qint64(2) << 0 << false << false << 0 << 0 << "";
    QTest::newRow("inside") << qint64(1) << 2 << false << true << 2 << 4 << "الباب الأول";
    // The index is clamped to the chapter, not refused: with four items 40 becomes 3, and in the
    // next row -1 becomes 0.
    QTest::newRow("beyond the last item") << qint64(1) << 40 << false << true << 3 << 4 << "الباب الأول";
    QTest::newRow("negative index") << qint64(1) << -1 << false << true << 0 << 4 << "الباب الأول";
    QTest::newRow("English title") << qint64(3) << 0 << true << true << 0 << 1 << "Chapter three";
    QTest::newRow("Arabic title when no English one") << qint64(1) << 0 << true << true << 0 << 4 << "الباب الأول";
    QTest::newRow("extra section") << qint64(1001) << 1 << false << true << 1 << 2 << "أدعية للأمة";
}

void TestHomeLayout::continuePosition()
{
    QFETCH(qint64, chapter);
    QFETCH(int, index);
    QFETCH(bool, english);
    QFETCH(bool, shown);
    QFETCH(int, expectedIndex);
    QFETCH(int, count);
    QFETCH(QString, title);
    const auto book = HomeFixture::smallBook();
    for (bool evening : {false, true}) {
        // The leading :: is needed because the slot has the same name and would hide the free
        // function.
        const auto p = ::continuePosition(*book, chapter, index, evening, english ? UiLanguage::En : UiLanguage::Ar);
        QCOMPARE(p.has_value(), shown);
        if (!p)
            continue;
        QCOMPARE(p->chapter, chapter);
        QCOMPARE(p->index, expectedIndex);
        QCOMPARE(p->count, count);
        QCOMPARE(p->title, title);
        QCOMPARE(p->evening, evening);
        QCOMPARE(p->itemIds.size(), count);
        // The expected ids are read from the book in item order: 1, 2, 3, 4 for chapter 1 and 300,
        // 301 for section 1001. The chapter pointer is used only once a position was returned, so
        // it is not reached for chapter 99.
        QCOMPARE(p->itemIds, [&] {
            QList<qint64> ids;
            for (const DhikrItem &i : chapterByNumber(*book, chapter)->items)
                ids << i.id;
            return ids;
        }());
    }
}

// No application object is created, so a test added here cannot rely on an event loop or timers.
QTEST_APPLESS_MAIN(TestHomeLayout)
#include "tst_homelayout.moc"
