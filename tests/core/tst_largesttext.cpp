// Every page at 800×600 with the desktop's text at its largest and the reading size at
// 260 %: each text it shows can be read whole, where it stands or by scrolling to it.
#include "quickharness.h"
#include "textreach.h"

#include <QRegularExpression>

using TestSupport::QuickHarness;

namespace {

// The shipped book has no articles yet: one long article with a long title, headings,
// paragraphs, notes and a source.
std::shared_ptr<const BookContent> bookWithAnArticle()
{
    // Filled while still mutable, then handed out as pointer to const. Only the articles are set;
    // the rest of the book keeps its defaults, so this suits just the rows that show articles.
    auto content = std::make_shared<BookContent>();
    // The trailing space keeps repeated copies apart. The opening words are also what
    // everyTextReachable() searches for to know that the body was drawn, so change both together.
    const QString sentence = QStringLiteral("إن ذكر الله تعالى حياة القلوب وطمأنينة النفوس، وهو أيسر العبادات وأجلها قدرا. ");
    Article article;
    article.title = QStringLiteral("فضل الذكر وآدابه وأوقاته في الكتاب والسنة وأقوال السلف");
    article.subtitle = QStringLiteral("الدعاء من الكتاب والسنة");
    article.source = QStringLiteral("الأذكار للإمام النووي، دار الفكر، بيروت، الطبعة الأولى");
    article.blocks = {{QStringLiteral("h"), QStringLiteral("مقدمة في فضل الذكر ومنزلته من الدين")},
                      {QStringLiteral("p"), sentence.repeated(6)},
                      {QStringLiteral("pt"), sentence.repeated(2)},
                      {QStringLiteral("h"), QStringLiteral("خاتمة")},
                      {QStringLiteral("p"), sentence.repeated(4)}};
    article.notes = {sentence.repeated(2), sentence};
    content->articles = {article};
    return content;
}

} // namespace

// Runs one data row per page, language and book. Each row sets up its own harness, opens the page
// in a small window and asks the text helpers which texts cannot be reached.
class TestLargestText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextReachable_data();
    void everyTextReachable();

private:
    // The harness is given this object's address, so it must live longer than m_quick; being
    // declared first, it is destroyed last.
    FakeAppearance m_appearance;
    std::unique_ptr<QuickHarness> m_quick;
};

void TestLargestText::initTestCase()
{
    QuickHarness::prepare();
}

void TestLargestText::cleanup()
{
    // Ends the harness after each row, so settings, favourites and the window do not carry over.
    m_quick.reset();
}

void TestLargestText::everyTextReachable_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QVariantMap>("props");
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("withArticle");

    // A tab page has the window less the navigation bar's 70 pixels; a pushed page has it all.
    const int tab = 600 - 70;
    // ArticlesPage is listed twice, with the shipped book and with the long article, while
    // ArticlePage needs the article for its index 0. The 13 entries in two languages make 26 rows.
    const QList<std::tuple<QString, QVariantMap, int, bool>> pages{
        {"HomePage", {}, tab, false},
        {"IndexPage", {}, tab, false},
        {"ArticlesPage", {}, tab, false},
        {"ArticlesPage", {}, tab, true},
        {"FavouritesPage", {}, tab, false},
        {"SearchScreen", {}, 600, false},
        {"NamesPage", {}, 600, false},
        {"ArticlePage", {{"articleIndex", 0}}, 600, true},
        {"CollectionPage", {{"collectionKey", "ummah"}}, 600, false},
        {"AboutPage", {}, 600, false},
        {"SettingsScreen", {}, 600, false},
        {"ChapterPage", {{"chapterNumber", 27}}, 600, false},
        {"ReaderPage", {{"itemIds", QVariantList{75, 76, 77}}, {"startIndex", 0}, {"title", "three items"}}, 600, false},
    };
    for (const bool english : {false, true})
        for (const auto &[page, props, height, withArticle] : pages) {
            // The suffix tells the two ArticlesPage rows apart in the results.
            const QString name = page + (withArticle ? QStringLiteral(" with an article") : QString())
                    + (english ? QStringLiteral(", en") : QStringLiteral(", ar"));
            QTest::newRow(qPrintable(name)) << page << props << english << height << withArticle;
        }
}

void TestLargestText::everyTextReachable()
{
    QFETCH(QString, page);
    QFETCH(QVariantMap, props);
    QFETCH(bool, english);
    QFETCH(int, height);
    QFETCH(bool, withArticle);

    m_quick = withArticle ? std::make_unique<QuickHarness>(bookWithAnArticle()) : std::make_unique<QuickHarness>();
    // Arabic rows set nothing and rely on the harness's starting language.
    if (english)
        QVERIFY(m_quick->settings().set(QStringLiteral("lang"), QStringLiteral("en")));
    // This is the reading size of 260 %, separate from the desktop's text scale, which is set
    // through m_appearance below.
    m_quick->settings().update([](Settings &s) {
        s.textScale = 2.6;
        s.reduceMotion = true;
    });
    m_quick->progress().setLastPosition(27, 3, false);
    for (const int id : {75, 76, 77})
        m_quick->progress().toggleFavourite(id);
    m_appearance.set({.textScale = 3.0});
    m_quick->setAppearance(&m_appearance);
    // Set before the window opens, so a warning given while the page loads fails the row too.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".+")));
    QVERIFY(m_quick->openWindow(QSize(800, height), QuickHarness::Navigation::Recorded));
    // The desktop asks for 3.0 and the interface settles at 1.6, which shows that the largest
    // scale is in force before anything is measured.
    QCOMPARE(m_quick->root()->uiTextScale(), 1.6);
    QQuickItem *item = m_quick->open(page, props);
    QVERIFY2(item, "the page did not load");
    // Qt Quick settles layouts and text sizes on the way to a frame, so measuring before one could
    // read stale geometry.
    QVERIFY(m_quick->waitForFrame());

    const QList<QQuickItem *> texts = TestSupport::shownTexts(item);
    // An empty page would have no unreachable texts and would pass below, so a few texts must be
    // there first.
    QVERIFY(texts.size() >= 3);
    if (page == QLatin1String("ArticlePage")) // the body drawn, not only the title
        QVERIFY(std::any_of(texts.cbegin(), texts.cend(), [](const QQuickItem *text) {
            return text->property("text").toString().startsWith(QStringLiteral("إن ذكر الله"));
        }));
    const QStringList unreachable = TestSupport::unreachableTexts(item);
    // On failure the message lists each unreachable text on its own line.
    QVERIFY2(unreachable.isEmpty(), qPrintable(u'\n' + unreachable.join(u'\n')));
}

QTEST_MAIN(TestLargestText)
#include "tst_largesttext.moc"
