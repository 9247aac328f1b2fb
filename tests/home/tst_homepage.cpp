// The home and index pages as a keyboard user and a screen reader meet them: the
// order of the tiles, where each tap leads, the continue card, the "Now" badge and
// the index rows. Pushed pages are recorded, not opened.
#include "core/approot.h"
#include "core/keyboardfocus.h"
#include "core/collections.h"
#include "core/contentloader.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"
#include "home/dayperiodclock.h"
#include "reading/numerals.h"

#include <QFile>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

extern void qml_register_types_Nuralin();

namespace {

const char *wrapper = R"(
import QtQuick
import Nuralin
Window {
    id: window
    width: 800
    height: 900
    visible: true
    property string pageName
    property var pushes: []
    LayoutMirroring.enabled: !AppRoot.english
    LayoutMirroring.childrenInherit: true
    QtObject {
        id: recorder
        property int depth: 1
        function push(page, props) {
            window.pushes = window.pushes.concat([{ page: page.toString(), props: props }])
            return null
        }
    }
    Loader {
        id: loader
        objectName: "pageLoader"
        anchors.fill: parent
        focus: true
    }
    Component.onCompleted: {
        Navigator.stack = recorder
        loader.setSource(pageName + ".qml")
    }
}
)";

struct Push
{
    QString page;
    QVariantMap props;
};

QVariant plain(QVariant v)
{
    if (v.metaType() == QMetaType::fromType<QJSValue>())
        return v.value<QJSValue>().toVariant();
    return v;
}

} // namespace

class TestHomePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabVisitsEveryTileInOrder_data();
    void tabVisitsEveryTileInOrder();
    void tilesOpenTheirTargets_data();
    void tilesOpenTheirTargets();
    void continueCardLeadsBackToTheReader();
    void nowBadgeFollowsTheClock();
    void indexListsEveryChapterAndOpensIt();

private:
    QQuickWindow *open(const QString &page);
    QList<Push> pushes() const;
    QQuickItem *find(const QString &objectName) const;
    QStringList tabChain(int presses);

    std::shared_ptr<const BookContent> m_book;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ProgressStore> m_progress;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

void TestHomePage::initTestCase()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QFile file(QStringLiteral(NURALIN_SOURCE_DIR "/assets/data/dalmeer.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ContentLoadResult result = parseContent(file.readAll());
    QVERIFY2(result.content, qPrintable(result.error));
    m_book = result.content;
    qml_register_types_Nuralin();
}

void TestHomePage::init()
{
    m_settings = std::make_unique<SettingsStore>();
    m_progress = std::make_unique<ProgressStore>([] { return QDate(2025, 3, 7); });
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    auto *root = m_engine->singletonInstance<AppRoot *>(qmlTypeId("Nuralin", 1, 0, "AppRoot"));
    QVERIFY(root);
    root->attach(m_settings.get(), m_progress.get(), nullptr, m_book, true);
}

void TestHomePage::cleanup()
{
    m_window.reset();
    m_engine.reset();
    m_progress.reset();
    m_settings.reset();
}

QQuickWindow *TestHomePage::open(const QString &page)
{
    QQmlComponent component(m_engine.get());
    component.setData(wrapper, QUrl(QStringLiteral("qrc:/qt/qml/Nuralin/HomePageTest.qml")));
    if (!component.isReady()) {
        qWarning() << component.errors();
        return nullptr;
    }
    QObject *object = component.createWithInitialProperties({{"pageName", page}});
    m_window.reset(qobject_cast<QQuickWindow *>(object));
    if (!m_window)
        return nullptr;
    auto *loader = m_window->findChild<QQuickItem *>("pageLoader");
    if (!loader || !QTest::qWaitFor([&] { return loader->property("status").toInt() == 1; }, 5000)) {
        qWarning() << "page did not load";
        return nullptr;
    }
    m_window->requestActivate();
    QTest::qWaitForWindowExposed(m_window.get());
    return m_window.get();
}

QList<Push> TestHomePage::pushes() const
{
    QList<Push> list;
    for (const QVariant &p : plain(m_window->property("pushes")).toList()) {
        const QVariantMap m = plain(p).toMap();
        list.append({QUrl(m.value("page").toString()).fileName(), plain(m.value("props")).toMap()});
    }
    return list;
}

// Views create their delegates without a QObject parent in the page, so walk the
// visual tree rather than the object tree.
static QQuickItem *findItem(QQuickItem *item, const QString &objectName)
{
    if (item->objectName() == objectName)
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    return nullptr;
}

QQuickItem *TestHomePage::find(const QString &objectName) const
{
    return findItem(m_window->contentItem(), objectName);
}

QStringList TestHomePage::tabChain(int presses)
{
    QStringList names;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(m_window.get(), Qt::Key_Tab);
        QQuickItem *item = m_window->activeFocusItem();
        names << (item ? item->objectName() : QString("<none>"));
    }
    return names;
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
    if (english)
        QVERIFY(m_settings->set("lang", "en"));
    QVERIFY(open("HomePage"));
    QStringList expected{"settingsButton", "searchButton"};
    QStringList labels;
    for (const Collection &c : builtInCollections()) {
        expected << "tile_" + c.key;
        const UiLanguage l = english ? UiLanguage::En : UiLanguage::Ar;
        labels << c.title(l) + QStringLiteral("، ") + c.subtitle(l);
    }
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
    QCOMPARE(card->parentItem()->height(), 4.0);
    QQuickItem *banner = find("updateBanner");
    QVERIFY(banner);
    QVERIFY(!banner->isVisible());
    QCOMPARE(banner->height(), 0.0);

    // The last tile is scrolled into view when it takes the focus.
    QQuickItem *scroller = find("homeScroller");
    QVERIFY(scroller->property("contentY").toReal() > 0);
}

void TestHomePage::tilesOpenTheirTargets_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QVariantMap>("props");
    const auto chapter = [](int n, bool evening, const char *scene, const QString &title) {
        return QVariantMap{{"chapterNumber", n}, {"eveningMode", evening}, {"sceneKey", scene}, {"title", title}};
    };
    QTest::newRow("morning") << false << "morning" << "ChapterPage.qml"
                             << chapter(27, false, "morning", "أذكار الصباح");
    QTest::newRow("evening") << false << "evening" << "ChapterPage.qml"
                             << chapter(27, true, "evening", "أذكار المساء");
    QTest::newRow("evening, English") << true << "evening" << "ChapterPage.qml"
                                      << chapter(27, true, "evening", "Evening");
    QTest::newRow("ummah: an extra section") << false << "ummah" << "ChapterPage.qml"
                                             << chapter(1001, false, "aqsa", "أدعية للأمة");
    QTest::newRow("quranDuas: compact tile") << true << "quranDuas" << "ChapterPage.qml"
                                             << chapter(1002, false, "quran", "Quranic");
    QTest::newRow("prayer: ten chapters") << false << "prayer" << "CollectionPage.qml"
                                          << QVariantMap{{"collectionKey", "prayer"}};
    QTest::newRow("social") << true << "social" << "CollectionPage.qml"
                            << QVariantMap{{"collectionKey", "social"}};
    QTest::newRow("names") << false << "names" << "NamesPage.qml" << QVariantMap{};
}

void TestHomePage::tilesOpenTheirTargets()
{
    QFETCH(bool, english);
    QFETCH(QString, key);
    QFETCH(QString, page);
    QFETCH(QVariantMap, props);
    if (english)
        QVERIFY(m_settings->set("lang", "en"));
    QVERIFY(open("HomePage"));
    QQuickItem *tile = find("tile_" + key);
    QVERIFY(tile);
    tile->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(tile->hasActiveFocus());
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QTest::keyClick(m_window.get(), Qt::Key_Space);
    const QList<Push> seen = pushes();
    QCOMPARE(seen.size(), 2); // Enter and Space each open it once
    for (const Push &p : seen) {
        QCOMPARE(p.page, page);
        QCOMPARE(p.props.keys(), props.keys());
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
    const Chapter *morning = chapterByNumber(*m_book, 27);
    const int n = int(morning->items.size());
    m_progress->setLastPosition(27, n + 5, true);
    QVERIFY(!card->isVisible()); // recorded silently…
    m_progress->setCount(morning->items.constFirst().id, 1); // …and picked up on the next notification
    QVERIFY(card->isVisible());
    QTRY_VERIFY(card->parentItem()->height() > 40); // after the layout's next polish
    const QString line = find("continueLine")->property("text").toString();
    QCOMPARE(line, chapterTitle(*morning, UiLanguage::Ar) + " • " + uiDigits(n, UiLanguage::Ar) + " / "
                       + uiDigits(n, UiLanguage::Ar));

    card->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    const QList<Push> seen = pushes();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.at(0).page, QString("ReaderPage.qml"));
    const QVariantMap props = seen.at(0).props;
    QCOMPARE(props.value("startIndex").toInt(), n - 1);
    QCOMPARE(props.value("eveningMode").toBool(), true);
    QCOMPARE(props.value("title").toString(), chapterTitle(*morning, UiLanguage::Ar));
    const QVariantList ids = plain(props.value("itemIds")).toList();
    QCOMPARE(ids.size(), n);
    for (int i = 0; i < n; ++i)
        QCOMPARE(ids.at(i).toLongLong(), morning->items.at(i).id);
}

void TestHomePage::nowBadgeFollowsTheClock()
{
    QVERIFY(open("HomePage"));
    auto *clock = m_window->findChild<DayPeriodClock *>();
    QVERIFY(clock);
    const auto badgeShown = [this](const QString &key) {
        QQuickItem *tile = find("tile_" + key);
        auto *badge = tile ? tile->findChild<QQuickItem *>("nowBadge") : nullptr;
        return badge && badge->isVisible();
    };
    QDateTime now(QDate(2025, 3, 7), QTime(15, 0));
    clock->setClock([&now] { return now; });
    QVERIFY(badgeShown("evening"));
    QVERIFY(!badgeShown("morning"));
    QVERIFY(!badgeShown("ummah"));
    now = QDateTime(QDate(2025, 3, 7), QTime(21, 0));
    clock->refresh();
    QVERIFY(!badgeShown("evening"));
    QVERIFY(!badgeShown("morning"));
    now = QDateTime(QDate(2025, 3, 8), QTime(3, 0));
    clock->refresh();
    QVERIFY(badgeShown("morning"));
}

void TestHomePage::indexListsEveryChapterAndOpensIt()
{
    QVERIFY(open("IndexPage"));
    QQuickItem *list = find("chapterList");
    QVERIFY(list);
    QCOMPARE(list->property("count").toInt(), int(m_book->chapters.size()));

    QQuickItem *first = find("chapterRow1");
    QVERIFY(first);
    const Chapter &one = m_book->chapters.constFirst();
    QCOMPARE(first->property("text").toString(), chapterTitle(one, UiLanguage::Ar) + QStringLiteral("، ")
                                                     + dhikrCountPhrase(one.items.size(), UiLanguage::Ar));

    // Tab runs from the search button through the rows, the list following along.
    KeyboardFocus keys; // as the program's window has it
    keys.follow(m_window.get());
    QCOMPARE(tabChain(3), (QStringList{"indexSearchButton", "chapterRow1", "chapterRow2"}));
    for (int i = 0; i < 61; ++i)
        QTest::keyClick(m_window.get(), Qt::Key_Tab);
    QCOMPARE(m_window->activeFocusItem()->objectName(), QString("chapterRow63"));
    QVERIFY(list->property("contentY").toReal() > 1000);
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    const QList<Push> seen = pushes();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.at(0).page, QString("ChapterPage.qml"));
    QCOMPARE(seen.at(0).props.value("chapterNumber").toInt(), 63);
    QCOMPARE(seen.at(0).props.value("eveningMode").toBool(), false);
    QCOMPARE(seen.at(0).props.value("sceneKey").toString(), QString());
    QCOMPARE(seen.at(0).props.value("title").toString(), QString());
}

QTEST_MAIN(TestHomePage)
#include "tst_homepage.moc"
