// Every page of the program opens over the shipped book and draws a frame without a
// single QML warning, in both languages and in a light and a dark theme. A renamed
// property, a shadowed id or a binding loop shows up here as a failure rather than
// as a silently empty page.
#include "quickharness.h"

#include <QRegularExpression>

using TestSupport::QuickHarness;

class TestPagesOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensWithoutWarnings_data();
    void opensWithoutWarnings();
    void everyChapterOpens();
    void cleanup();

private:
    std::unique_ptr<QuickHarness> m_quick;
};

void TestPagesOpen::initTestCase()
{
    QuickHarness::prepare();
}

void TestPagesOpen::cleanup()
{
    m_quick.reset();
}

void TestPagesOpen::opensWithoutWarnings_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QVariantMap>("props");

    const QList<QPair<QString, QVariantMap>> pages{
        {"HomePage", {}},
        {"IndexPage", {}},
        {"TasbeehPage", {}},
        {"ArticlesPage", {}},
        {"FavouritesPage", {}},
        {"ChapterPage", {{"chapterNumber", 27}, {"eveningMode", true}, {"sceneKey", "evening"}}},
        {"ChapterPage", {{"chapterNumber", 100}}},
        {"ReaderPage", {{"itemIds", QVariantList{75, 76, 77}}, {"startIndex", 1}, {"title", "three items"}}},
        {"ReaderPage", {{"itemIds", QVariantList{75}}, {"startIndex", 0}, {"title", "one item"}, {"eveningMode", true}}},
        {"CollectionPage", {{"collectionKey", "ummah"}}},
        {"NamesPage", {}},
        {"SearchScreen", {}},
        {"SettingsScreen", {}},
        {"AboutPage", {}},
    };
    const QList<QPair<QString, int>> looks{{"ar", 1}, {"en", 2}}; // day in Arabic, night in English
    for (const auto &[lang, theme] : looks)
        for (const auto &[page, props] : pages) {
            QStringList shown;
            for (auto it = props.cbegin(); it != props.cend(); ++it)
                if (it.key() != QLatin1String("itemIds"))
                    shown << it.key() + u'=' + it.value().toString();
            const QString name = page + (shown.isEmpty() ? QString() : u' ' + shown.join(u' ')) + QStringLiteral(", ") + lang;
            QVariantMap withLook = props;
            withLook.insert(QStringLiteral("__lang"), lang);
            withLook.insert(QStringLiteral("__theme"), theme);
            QTest::newRow(qPrintable(name)) << page << withLook;
        }
}

void TestPagesOpen::opensWithoutWarnings()
{
    QFETCH(QString, page);
    QFETCH(QVariantMap, props);
    const QString lang = props.take(QStringLiteral("__lang")).toString();
    const int theme = props.take(QStringLiteral("__theme")).toInt();

    m_quick = std::make_unique<QuickHarness>();
    QVERIFY(m_quick->settings().set(QStringLiteral("lang"), lang));
    QVERIFY(m_quick->settings().set(QStringLiteral("theme"), theme));
    m_quick->progress().setLastPosition(27, 3, false);
    m_quick->progress().toggleFavourite(75);

    QTest::failOnWarning(QRegularExpression(QStringLiteral(".+")));
    QVERIFY(m_quick->openWindow(QSize(900, 800)));
    QQuickItem *item = m_quick->open(page, props);
    QVERIFY2(item, "the page did not load");
    // Draw it, so painted items and delayed bindings run too.
    QVERIFY(!m_quick->window()->grabWindow().isNull());
    QTest::qWait(50);
    QVERIFY(!m_quick->window()->grabWindow().isNull());
}

void TestPagesOpen::everyChapterOpens()
{
    // Each chapter of the book, one after another in the same window, as the index
    // opens them: every page shows its own title and draws without a warning.
    m_quick = std::make_unique<QuickHarness>();
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".+")));
    QVERIFY(m_quick->openWindow(QSize(900, 800)));

    for (const Chapter &chapter : m_quick->book().chapters) {
        QQuickItem *page = m_quick->replace(QStringLiteral("ChapterPage"), {{QStringLiteral("chapterNumber"), chapter.num}});
        QVERIFY2(page, qPrintable(QString::number(chapter.num)));
        QVERIFY(!m_quick->window()->grabWindow().isNull());
        bool titled = false;
        for (QQuickItem *item : page->findChildren<QQuickItem *>())
            titled = titled || item->property("text").toString() == chapter.title;
        QVERIFY2(titled, qPrintable(QStringLiteral("chapter %1 does not show its title").arg(chapter.num)));
    }
}

QTEST_MAIN(TestPagesOpen)
#include "tst_pagesopen.moc"
