// Every page of the program opens over the shipped book and draws a frame without a
// single QML warning, in both languages and in a light and a dark theme. A renamed
// property, a shadowed id or a binding loop shows up here as a failure rather than
// as a silently empty page.
#include "core/approot.h"
#include "core/contentloader.h"
#include "core/fonts.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QTest>

extern void qml_register_types_Nuralin();

namespace {

const char *wrapper = R"(
import QtQuick
import QtQuick.Controls
import Nuralin
Window {
    width: 900
    height: 800
    visible: true
    function pushPage(url, props) { return stack.push(url, props) }
    function replacePage(url, props) { return stack.replace(null, url, props, StackView.Immediate) }
    LayoutMirroring.enabled: !AppRoot.english
    LayoutMirroring.childrenInherit: true
    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {}
        Component.onCompleted: Navigator.stack = stack
    }
}
)";

} // namespace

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
    std::shared_ptr<const BookContent> m_book;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ProgressStore> m_progress;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

void TestPagesOpen::initTestCase()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    registerFonts(QStringLiteral(NURALIN_DATA_DIR "/assets/fonts"));
    QFile file(QStringLiteral(NURALIN_SOURCE_DIR "/assets/data/dalmeer.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ContentLoadResult result = parseContent(file.readAll());
    QVERIFY2(result.content, qPrintable(result.error));
    m_book = result.content;
    qml_register_types_Nuralin();
}

void TestPagesOpen::cleanup()
{
    m_window.reset();
    m_engine.reset();
    m_progress.reset();
    m_settings.reset();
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

    m_settings = std::make_unique<SettingsStore>();
    QVERIFY(m_settings->set(QStringLiteral("lang"), lang));
    QVERIFY(m_settings->set(QStringLiteral("theme"), theme));
    m_progress = std::make_unique<ProgressStore>([] { return QDate(2025, 3, 7); });
    m_progress->setLastPosition(27, 3, false);
    m_progress->toggleFavourite(75);
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    auto *root = m_engine->singletonInstance<AppRoot *>(qmlTypeId("Nuralin", 1, 0, "AppRoot"));
    QVERIFY(root);
    root->attach(m_settings.get(), m_progress.get(), nullptr, m_book, true);

    QTest::failOnWarning(QRegularExpression(QStringLiteral(".+")));
    QQmlComponent component(m_engine.get());
    component.setData(wrapper, QUrl(QStringLiteral("qrc:/qt/qml/Nuralin/PagesOpenTest.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    QVariant pushed;
    QVERIFY(QMetaObject::invokeMethod(
        m_window.get(), "pushPage", Q_RETURN_ARG(QVariant, pushed),
        Q_ARG(QVariant, QUrl(QStringLiteral("qrc:/qt/qml/Nuralin/%1.qml").arg(page))), Q_ARG(QVariant, props)));
    auto *item = pushed.value<QQuickItem *>();
    QVERIFY2(item, "the page did not load");
    // Draw it, so painted items and delayed bindings run too.
    QVERIFY(!m_window->grabWindow().isNull());
    QTest::qWait(50);
    QVERIFY(!m_window->grabWindow().isNull());
}

void TestPagesOpen::everyChapterOpens()
{
    // Each chapter of the book, one after another in the same window, as the index
    // opens them: every page shows its own title and draws without a warning.
    m_settings = std::make_unique<SettingsStore>();
    m_progress = std::make_unique<ProgressStore>([] { return QDate(2025, 3, 7); });
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    auto *root = m_engine->singletonInstance<AppRoot *>(qmlTypeId("Nuralin", 1, 0, "AppRoot"));
    QVERIFY(root);
    root->attach(m_settings.get(), m_progress.get(), nullptr, m_book, true);

    QTest::failOnWarning(QRegularExpression(QStringLiteral(".+")));
    QQmlComponent component(m_engine.get());
    component.setData(wrapper, QUrl(QStringLiteral("qrc:/qt/qml/Nuralin/PagesOpenTest.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    for (const Chapter &chapter : m_book->chapters) {
        QVariant pushed;
        QVERIFY(QMetaObject::invokeMethod(
            m_window.get(), "replacePage", Q_RETURN_ARG(QVariant, pushed),
            Q_ARG(QVariant, QUrl(QStringLiteral("qrc:/qt/qml/Nuralin/ChapterPage.qml"))),
            Q_ARG(QVariant, (QVariantMap{{QStringLiteral("chapterNumber"), chapter.num}}))));
        auto *page = pushed.value<QQuickItem *>();
        QVERIFY2(page, qPrintable(QString::number(chapter.num)));
        QVERIFY(!m_window->grabWindow().isNull());
        bool titled = false;
        for (QQuickItem *item : page->findChildren<QQuickItem *>())
            titled = titled || item->property("text").toString() == chapter.title;
        QVERIFY2(titled, qPrintable(QStringLiteral("chapter %1 does not show its title").arg(chapter.num)));
    }
}

QTEST_MAIN(TestPagesOpen)
#include "tst_pagesopen.moc"
