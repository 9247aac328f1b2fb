/*
 * Pins down the built-in table of collections and the lookup by key. The expected rows are written
 * out in full and compared with builtInCollections position by position, so order counts as well
 * as content. The lookup tests then rely on those positions, and the last test checks that titles
 * and subtitles follow the chosen language.
 */
#include "core/collections.h"

#include <QSet>
#include <QTest>

#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace {
// Both ends are included: range(15, 24) gives ten numbers, 15 to 24. last must not be below first
// - 1, as the size would then be negative.
QList<qint64> range(qint64 first, qint64 last)
{
    // Parentheses matter: with braces this would be a list holding one number instead of a list of
    // that size.
    QList<qint64> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}
} // namespace

class TestCollections : public QObject
{
    Q_OBJECT

private slots:
    void builtInTable_data();
    void builtInTable();
    void keysAreUnique();
    void collectionByKey_data();
    void collectionByKey();
    void textsFollowLanguage();
};

void TestCollections::builtInTable_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("titleEn");
    QTest::addColumn<QList<qint64>>("chapters");
    QTest::addColumn<QString>("scene");
    QTest::addColumn<bool>("evening");
    QTest::addColumn<bool>("fullWidth");

    struct Row { const char *key; const char *titleEn; QList<qint64> chapters; const char *scene; bool evening; bool full; };
    const Row rows[] = {
        {"ummah", "Ummah", {1001}, "aqsa", false, true},
        {"morning", "Morning", {27}, "morning", false, true},
        {"evening", "Evening", {27}, "evening", true, true},
        {"sleep", "Sleep", {28, 30, 31}, "night", false, false},
        {"tahajjud", "Tahajjud", {1, 29, 32, 33}, "tahajjud", false, false},
        {"prayer", "Prayer", range(15, 24), "prayer", false, false},
        {"afterPrayer", "Post-Prayer", {25, 26}, "mosque", false, false},
        {"quranDuas", "Quranic", {1002}, "quran", false, false},
        {"sunnahDuas", "Sunnah", {1003}, "hands", false, false},
        {"ruqyah", "Ruqyah", {1004, 49, 50, 51, 124, 125, 48, 128}, "honey", false, true},
        {"hamd", "Praise", {130, 122, 123, 106}, "dawn", false, false},
        {"salawat", "Blessings", {107, 23}, "madinah", false, false},
        {"istighfar", "Forgiveness", {129, 44, 85, 86}, "garden", false, false},
        {"anytime", "Anytime", {131, 132, 126, 127, 82, 83, 84}, "stars", false, false},
        {"food", "Food", range(68, 76), "food", false, false},
        {"travel", "Travel", range(95, 105), "travel", false, false},
        {"distress", "Relief", range(34, 43) + QList<qint64>{45, 46}, "dawn", false, true},
        {"purity", "Purity", {6, 7, 8, 9, 12, 13, 14}, "mosque", false, false},
        {"home", "Home", {10, 11, 2, 3, 4, 5}, "home", false, false},
        {"funeral", "Funerals", range(52, 60), "cypress", false, false},
        {"nature", "Nature", range(61, 67), "rain", false, false},
        {"names", "Allah's Names", {}, "names", false, true},
        {"hajj", "Hajj", range(115, 121), "kaaba", false, true},
        {"social", "Etiquette", QList<qint64>{47} + range(77, 81) + range(87, 94) + range(108, 114), "garden", false, true},
    };
    // Catches a collection added at the end, which no row would cover, and stops before a too
    // short table could be indexed out of range.
    QCOMPARE(builtInCollections().size(), int(std::size(rows)));
    int position = 0;
    for (const Row &r : rows) {
        QTest::newRow(r.key) << position++ << QString::fromUtf8(r.key) << QString::fromUtf8(r.titleEn)
                             << r.chapters << QString::fromUtf8(r.scene) << r.evening << r.full;
    }
}

void TestCollections::builtInTable()
{
    QFETCH(int, position);
    QFETCH(QString, key);
    QFETCH(QString, titleEn);
    QFETCH(QList<qint64>, chapters);
    QFETCH(QString, scene);
    QFETCH(bool, evening);
    QFETCH(bool, fullWidth);

    const Collection &c = builtInCollections().at(position);
    QCOMPARE(c.key, key);
    QCOMPARE(c.titleEn, titleEn);
    QCOMPARE(c.chapterNumbers, chapters);
    QCOMPARE(c.sceneKey, scene);
    QCOMPARE(c.eveningMode, evening);
    QCOMPARE(c.fullWidth, fullWidth);
    // The wording of these texts is left open; they only must not be empty.
    QVERIFY(!c.titleAr.isEmpty() && !c.subtitleAr.isEmpty() && !c.subtitleEn.isEmpty());
}

void TestCollections::keysAreUnique()
{
    QSet<QString> keys;
    for (const Collection &c : builtInCollections())
        keys.insert(c.key);
    // The set merges equal keys, so a duplicate makes it smaller than the table. collectionByKey
    // needs unique keys to have one clear answer.
    QCOMPARE(keys.size(), builtInCollections().size());
}

void TestCollections::collectionByKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("position"); // -1: none

    QTest::newRow("first") << u"ummah"_s << 0;
    QTest::newRow("middle") << u"ruqyah"_s << 9;
    QTest::newRow("last") << u"social"_s << 23;
    // "dawn" is a scene name in the table but no collection's key, so it must not match.
    QTest::newRow("unknown") << u"dawn"_s << -1;
    QTest::newRow("case differs") << u"Morning"_s << -1;
    QTest::newRow("empty") << QString() << -1;
}

void TestCollections::collectionByKey()
{
    QFETCH(QString, key);
    QFETCH(int, position);
    const Collection *expected = position < 0 ? nullptr : &builtInCollections().at(position);
    // Compares addresses, so the lookup must return the table's own element rather than an equal
    // copy. The :: reaches the free function hidden by this slot.
    QCOMPARE(::collectionByKey(key), expected);
}

void TestCollections::textsFollowLanguage()
{
    const Collection *sleep = ::collectionByKey(u"sleep"_s);
    QVERIFY(sleep);
    QCOMPARE(sleep->title(UiLanguage::Ar), u"الأذكار قبل النوم"_s);
    QCOMPARE(sleep->title(UiLanguage::En), u"Sleep"_s);
    QCOMPARE(sleep->subtitle(UiLanguage::Ar), u"وعند الفزع والرؤيا"_s);
    QCOMPARE(sleep->subtitle(UiLanguage::En), u"Upon waking or fright"_s);
}

// The table needs no GUI application, so the guiless main is enough.
QTEST_GUILESS_MAIN(TestCollections)
#include "tst_collections.moc"
