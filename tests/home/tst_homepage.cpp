// The home and index pages as a keyboard user and a screen reader meet them: the
// order of the tiles, where each tap leads, the continue card, the "Now" badge and
// the index rows. Pushed pages are recorded, not opened.
#include "core/keyboardfocus.h"
#include "core/collections.h"
#include "home/dayperiodclock.h"
#include "quickharness.h"
#include "core/numerals.h"

#include <algorithm>
#include <functional>

using TestSupport::Push;
using TestSupport::QuickHarness;

// Tests share nothing but this object: init() gives each test, and each data row, a new harness
// and cleanup() destroys it. A test that needs English stores the setting first and opens the page
// afterwards.
class TestHomePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabVisitsEveryTileInOrder_data();
    void tabVisitsEveryTileInOrder();
    void tilesPaintOnlyNearTheView();
    void headerButtonsShowTheirTipToTheKeyboard_data();
    void headerButtonsShowTheirTipToTheKeyboard();
    void tilesOpenTheirTargets_data();
    void tilesOpenTheirTargets();
    void continueCardLeadsBackToTheReader();
    void nowBadgeFollowsTheClock();
    void indexListsEveryChapterAndOpensIt();

private:
    QQuickWindow *open(const QString &page);
    QList<Push> pushes() const { return m_quick->pushes(); }
    QQuickItem *find(const QString &objectName) const { return m_quick->find(objectName); }
    // Presses Tab that many times and returns the object names that took the focus. It goes on
    // from the current focus, so repeated calls walk further along the page.
    QStringList tabChain(int presses) { return m_quick->tabChain(presses); }

    // Exists only between init() and cleanup(); the helpers above use it without checking.
    std::unique_ptr<QuickHarness> m_quick;
};

void TestHomePage::initTestCase()
{
    // Runs once, before the first harness is created.
    QuickHarness::prepare();
}

void TestHomePage::init()
{
    m_quick = std::make_unique<QuickHarness>();
}

void TestHomePage::cleanup()
{
    // Qt Test calls cleanup() after a failed test too, so the old window is gone before the next
    // harness is built.
    m_quick.reset();
}

QQuickWindow *TestHomePage::open(const QString &page)
{
    // The page is loaded only if the window opened; a failure of either gives null, which callers
    // check with QVERIFY. The size matters to the tests: at 900 high the home page does not fit,
    // so scrolling can be observed. Recorded navigation keeps the opened page in place when a tile
    // is activated.
    if (!m_quick->openWindow(QSize(800, 900), QuickHarness::Navigation::Recorded) || !m_quick->open(page))
        return nullptr;
    return m_quick->window();
}

void TestHomePage::tabVisitsEveryTileInOrder_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Arabic") << false;
    QTest::newRow("English") << true;
}

void TestHomePage::tabVisitsEveryTileInOrder()
{
    QFETCH(bool, english);
    // Stored before the page is opened, so the page is built in this language from the start.
    if (english)
        QVERIFY(m_quick->settings().set("lang", "en"));
    QVERIFY(open("HomePage"));
    // The header's buttons come before the tiles. The tiles follow in the order of the collection
    // table, each with the object name "tile_" plus its key.
    QStringList expected{"settingsButton", "searchButton"};
    QStringList labels;
    for (const Collection &c : builtInCollections()) {
        expected << "tile_" + c.key;
        const UiLanguage l = english ? UiLanguage::En : UiLanguage::Ar;
        // The separator changes with the language as well: Arabic uses its own comma character.
        labels << (english ? QStringLiteral("%1, %2") : QStringLiteral("%1، %2")).arg(c.title(l), c.subtitle(l));
    }
    // One press per expected name, starting from a page where nothing has been tabbed to yet, so
    // an extra or missing stop shifts the rest and fails the comparison.
    QCOMPARE(tabChain(int(expected.size())), expected);

    // Each tile is a button named by its title and subtitle, as a screen reader hears it.
    for (int i = 0; i < builtInCollections().size(); ++i) {
        QQuickItem *tile = find("tile_" + builtInCollections().at(i).key);
        QVERIFY(tile);
        QCOMPARE(tile->property("text").toString(), labels.at(i));
    }

    // Without a stored position the card is only a sliver of space, and with no update
    // the banner takes none.
    QQuickItem *card = find("continueCard");
    QVERIFY(card);
    QVERIFY(!card->isVisible());
    // The card's parent keeps this height while the card itself is hidden, so the layout must not
    // be judged by the card.
    QCOMPARE(card->parentItem()->height(), 4.0);
    QQuickItem *banner = find("updateBanner");
    QVERIFY(banner);
    QVERIFY(!banner->isVisible());
    QCOMPARE(banner->height(), 0.0);

    // The last tile is scrolled into view when it takes the focus.
    QQuickItem *scroller = find("homeScroller");
    // The tab chain above ended on the last tile, so the focus is still there when the scroll
    // position is read.
    QVERIFY(scroller->property("contentY").toReal() > 0);
}

void TestHomePage::headerButtonsShowTheirTipToTheKeyboard_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("tips");
    QTest::newRow("Arabic") << false << QStringList{"الإعدادات", "بحث"};
    QTest::newRow("English") << true << QStringList{"Settings", "Search"};
}

void TestHomePage::headerButtonsShowTheirTipToTheKeyboard()
{
    QFETCH(bool, english);
    QFETCH(QStringList, tips);
    if (english)
        QVERIFY(m_quick->settings().set("lang", "en"));
    QVERIFY(open("HomePage"));
    const QStringList buttons{"settingsButton", "searchButton"};
    // A shown text with the tip's words: the header's buttons show none of their own,
    // so it is the tool tip.
    const std::function<bool(QQuickItem *, const QString &)> shows = [&shows](QQuickItem *item,
                                                                           const QString &text) {
        // A hidden item ends the search on its branch, since nothing below it can be on screen.
        if (!item->isVisible())
            return false;
        // Compared by class name because the class behind QML's Text is private to Qt. The text
        // must match as a whole.
        if (item->inherits("QQuickText") && item->property("text").toString() == text)
            return true;
        // The search calls itself for the children, which is why it is a std::function capturing
        // itself by reference and not a plain auto lambda.
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.begin(), children.end(),
                           [&](QQuickItem *child) { return shows(child, text); });
    };
    QQuickItem *root = m_quick->window()->contentItem();
    // Nothing has the keyboard focus yet, so a tip visible now would make the later checks
    // meaningless.
    QVERIFY(!shows(root, tips.at(0)));
    for (int i = 0; i < buttons.size(); ++i) {
        // Each round moves the focus on by a single stop, and the tip is polled for since it need
        // not appear within the key press itself.
        QCOMPARE(tabChain(1), QStringList{buttons.at(i)});
        QTRY_VERIFY(shows(root, tips.at(i)));
    }
    // Past the header, no tip stays behind.
    tabChain(1);
    QTRY_VERIFY(!shows(root, tips.at(1)));
}

void TestHomePage::tilesOpenTheirTargets_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QVariantMap>("props");
    // Builds the complete set of properties for a chapter page. All four keys are always present,
    // because the test compares the set of keys as well as the values.
    const auto chapter = [](int n, bool evening, const char *scene, const QString &title) {
        return QVariantMap{{"chapterNumber", n}, {"eveningMode", evening}, {"sceneKey", scene}, {"title", title}};
    };
    QTest::newRow("morning") << false << "morning" << "ChapterPage.qml"
                             << chapter(27, false, "morning", "أذكار الصباح");
    // Same page and chapter as the morning row; the evening flag, the scene and the title tell
    // them apart.
    QTest::newRow("evening") << false << "evening" << "ChapterPage.qml"
                             << chapter(27, true, "evening", "أذكار المساء");
    QTest::newRow("evening, English") << true << "evening" << "ChapterPage.qml"
                                      << chapter(27, true, "evening", "Evening");
    QTest::newRow("ummah: an extra section") << false << "ummah" << "ChapterPage.qml"
                                             << chapter(1001, false, "aqsa", "أدعية للأمة");
    QTest::newRow("quranDuas: compact tile") << true << "quranDuas" << "ChapterPage.qml"
                                             << chapter(1002, false, "quran", "Quranic");
    // A collection of several chapters leads to a list page, which is given the collection's key
    // and nothing else.
    QTest::newRow("prayer: ten chapters") << false << "prayer" << "CollectionPage.qml"
                                          << QVariantMap{{"collectionKey", "prayer"}};
    QTest::newRow("social") << true << "social" << "CollectionPage.qml"
                            << QVariantMap{{"collectionKey", "social"}};
    // The empty map is an expectation too: this page must be pushed without properties.
    QTest::newRow("names") << false << "names" << "NamesPage.qml" << QVariantMap{};
}

void TestHomePage::tilesOpenTheirTargets()
{
    QFETCH(bool, english);
    QFETCH(QString, key);
    QFETCH(QString, page);
    QFETCH(QVariantMap, props);
    if (english)
        QVERIFY(m_quick->settings().set("lang", "en"));
    QVERIFY(open("HomePage"));
    QQuickItem *tile = find("tile_" + key);
    QVERIFY(tile);
    // Focus is set directly, so this test does not depend on the tab order.
    tile->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(tile->hasActiveFocus());
    // Both keys can be tried in a row because the push is only recorded: the home page stays and
    // the tile keeps its focus for the second key.
    QTest::keyClick(m_quick->window(), Qt::Key_Return);
    QTest::keyClick(m_quick->window(), Qt::Key_Space);
    const QList<Push> seen = pushes();
    QCOMPARE(seen.size(), 2); // Enter and Space each open it once
    for (const Push &p : seen) {
        QCOMPARE(p.page, page);
        // Catches properties that are missing or not expected. QVariantMap sorts its keys, so the
        // order in which they were written does not matter.
        QCOMPARE(p.props.keys(), props.keys());
        // Values are compared as strings, so a number matches whether it arrives as one integer
        // type or another: 27 is "27" either way.
        for (auto it = props.cbegin(); it != props.cend(); ++it)
            QCOMPARE(p.props.value(it.key()).toString(), it.value().toString());
    }
}

void TestHomePage::continueCardLeadsBackToTheReader()
{
    QVERIFY(open("HomePage"));
    QQuickItem *card = find("continueCard");
    QVERIFY(card && !card->isVisible());

    // An index beyond the chapter's end shows and opens its last item.
    const Chapter *morning = chapterByNumber(m_quick->book(), 27);
    // Valid indexes run from 0 to n - 1, so n + 5 below is out of range whatever the chapter's
    // length.
    const int n = int(morning->items.size());
    m_quick->progress().setLastPosition(27, n + 5, true);
    QVERIFY(!card->isVisible()); // recorded silently…
    m_quick->progress().setCount(morning->items.constFirst().id, 1); // …and picked up on the next notification
    QVERIFY(card->isVisible());
    QTRY_VERIFY(card->parentItem()->height() > 40); // after the layout's next polish
    // The line counts from one: the clamped index n - 1 is shown as n, giving "n / n" after the
    // title.
    const QString line = find("continueLine")->property("text").toString();
    QCOMPARE(line, chapterTitle(*morning, UiLanguage::Ar) + " • " + uiDigits(n, UiLanguage::Ar) + " / "
                       + uiDigits(n, UiLanguage::Ar));

    card->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(m_quick->window(), Qt::Key_Return);
    const QList<Push> seen = pushes();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.at(0).page, QString("ReaderPage.qml"));
    const QVariantMap props = seen.at(0).props;
    // The page gets the index counted from zero, already clamped, not the stored n + 5.
    QCOMPARE(props.value("startIndex").toInt(), n - 1);
    QCOMPARE(props.value("eveningMode").toBool(), true);
    QCOMPARE(props.value("title").toString(), chapterTitle(*morning, UiLanguage::Ar));
    // The pushed value is first turned into a plain variant so that toList() yields its elements.
    // The size is checked before the loop reads by index.
    const QVariantList ids = QuickHarness::plain(props.value("itemIds")).toList();
    QCOMPARE(ids.size(), n);
    for (int i = 0; i < n; ++i)
        QCOMPARE(ids.at(i).toLongLong(), morning->items.at(i).id);
}

void TestHomePage::nowBadgeFollowsTheClock()
{
    QVERIFY(open("HomePage"));
    // The page's own clock, found among the window's child objects, so the test drives the same
    // object that the tiles listen to.
    auto *clock = m_quick->window()->findChild<DayPeriodClock *>();
    QVERIFY(clock);
    // A missing tile or badge counts as not shown, so the checks that expect a badge are the ones
    // that prove the lookup works.
    const auto badgeShown = [this](const QString &key) {
        QQuickItem *tile = find("tile_" + key);
        QQuickItem *badge = tile ? QuickHarness::findIn(tile, QStringLiteral("nowBadge")) : nullptr;
        return badge && badge->isVisible();
    };
    QDateTime now(QDate(2025, 3, 7), QTime(15, 0));
    clock->setClock([&now] { return now; });
    // Needs no refresh(): setting the clock applies the new time at once. Later changes to the
    // variable do need one.
    QVERIFY(badgeShown("evening"));
    QVERIFY(!badgeShown("morning"));
    QVERIFY(!badgeShown("ummah"));
    // At 21:00 the evening period is over, and neither daily tile is marked.
    now = QDateTime(QDate(2025, 3, 7), QTime(21, 0));
    clock->refresh();
    QVERIFY(!badgeShown("evening"));
    QVERIFY(!badgeShown("morning"));
    // Three in the morning on the next day already belongs to the morning period.
    now = QDateTime(QDate(2025, 3, 8), QTime(3, 0));
    clock->refresh();
    QVERIFY(badgeShown("morning"));
}

void TestHomePage::indexListsEveryChapterAndOpensIt()
{
    QVERIFY(open("IndexPage"));
    QQuickItem *list = find("chapterList");
    QVERIFY(list);
    QCOMPARE(list->property("count").toInt(), int(m_quick->book().chapters.size()));

    QQuickItem *first = find("chapterRow1");
    QVERIFY(first);
    const Chapter &one = m_quick->book().chapters.constFirst();
    // A row reads as one phrase to a screen reader: title, Arabic comma, then the number of items.
    QCOMPARE(first->property("text").toString(), chapterTitle(one, UiLanguage::Ar) + QStringLiteral("، ")
                                                     + dhikrCountPhrase(one.items.size(), UiLanguage::Ar));

    // Tab runs from the search button through the rows, the list following along.
    KeyboardFocus keys; // as the program's window has it
    keys.follow(m_quick->window());
    QCOMPARE(tabChain(3), (QStringList{"indexSearchButton", "chapterRow1", "chapterRow2"}));
    // Three presses reached row 2, so 61 more must end on row 63.
    for (int i = 0; i < 61; ++i)
        QTest::keyClick(m_quick->window(), Qt::Key_Tab);
    QCOMPARE(m_quick->window()->activeFocusItem()->objectName(), QString("chapterRow63"));
    QVERIFY(list->property("contentY").toReal() > 1000);
    QTest::keyClick(m_quick->window(), Qt::Key_Return);
    const QList<Push> seen = pushes();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.at(0).page, QString("ChapterPage.qml"));
    QCOMPARE(seen.at(0).props.value("chapterNumber").toInt(), 63);
    QCOMPARE(seen.at(0).props.value("eveningMode").toBool(), false);
    // Rows of the index give no scene or title. A key left out and an empty string both pass, as
    // value() returns an empty variant for a missing key.
    QCOMPARE(seen.at(0).props.value("sceneKey").toString(), QString());
    QCOMPARE(seen.at(0).props.value("title").toString(), QString());
}

QTEST_MAIN(TestHomePage)
// A tile's painting is built only once it comes near the view: the grid's last tiles
// wait below the fold until the page is scrolled down to them.
void TestHomePage::tilesPaintOnlyNearTheView()
{
    QVERIFY(open("HomePage"));
    const QString lastKey = QStringLiteral("tile_") + builtInCollections().constLast().key;
    QQuickItem *last = nullptr;
    // Looks the tile up again on each attempt, since it may not exist yet, and goes on once it has
    // its place in the grid.
    QTRY_VERIFY((last = find(lastKey)) && last->property("placed").toBool());
    QQuickItem *first = find(QStringLiteral("tile_") + builtInCollections().constFirst().key);
    QVERIFY(first);
    QTRY_VERIFY(first->property("seen").toBool());
    // Checked after the first tile has been seen: by then tiles near the view are being built, so
    // a last tile still unseen is being held back and is not merely early.
    QVERIFY(!last->property("seen").toBool());
    QQuickItem *scroller = find(QStringLiteral("homeScroller"));
    QVERIFY(scroller);
    // The layout takes the grid in at its next polish.
    QTRY_VERIFY(scroller->property("contentHeight").toReal() > 2 * scroller->height());
    // Content height minus view height is the lowest scroll position: content of 2000 in a view of
    // 800 ends at 1200. The wait above matters, since a height read too early would stop short of
    // the last tile.
    QVERIFY(scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height()));
    QTRY_VERIFY(last->property("seen").toBool());
}

#include "tst_homepage.moc"
