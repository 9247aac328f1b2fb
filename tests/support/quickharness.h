#pragma once

// The Quick test harness: the shipped book parsed once per process, the two stores
// on a fixed date, an engine whose AppRoot holds them and recording fakes for the
// platform services, and a window with a page stack.
//
//   void init() { m_quick = std::make_unique<QuickHarness>(); }
//   QQuickItem *page = m_quick->open("ChapterPage", {{"chapterNumber", 27}});
//   QTest::keyClick(m_quick->window(), Qt::Key_Space);
//   QCOMPARE(m_quick->find("counter")->property("count").toInt(), 1);

#include "core/accessiblecontrol.h"
#include "shell/approot.h"
#include "core/bookcontent.h"
#include "core/fonts.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"
#include "reading/counterfeedback.h"
#include "reading/dhikrsharing.h"
#include "recordingfakes.h"
#include "shippedbook.h"
#include "library/assetbundle.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

extern void qml_register_types_Nuralin();

namespace TestSupport {

// A page the program pushed while pushes were recorded: its file name and properties.
struct Push
{
    QString page;
    QVariantMap props;
};

class QuickHarness
{
public:
    // Stack: pages open on a real StackView. Recorded: open() loads one page, and the
    // pages it pushes are only recorded (pushes()).
    enum class Navigation { Stack, Recorded };

    // Once per test executable (initTestCase): software rendering, the fonts, the types
    // and the accessibility of the controls.
    static void prepare()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        registerFonts(QStringLiteral(NURALIN_DATA_DIR "/assets/fonts"));
        qml_register_types_Nuralin();
        AccessibleControl::install(); // what a screen reader meets, as in the program
    }

    explicit QuickHarness(std::shared_ptr<const BookContent> book = shippedBook(),
                          std::function<QDate()> today = fixedToday)
        : m_book(std::move(book))
        , m_progress(std::move(today))
        , m_haptics(&pulses)
        , m_clipboard(&copied)
        , m_shareSheet(&shared)
        , m_feedback([this] { return m_settings.values(); }, &m_haptics,
                     std::make_unique<TickPlayer>(countingVoices(&ticks)))
        , m_sharing(&m_clipboard, &m_shareSheet)
    {
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_root = m_engine.singletonInstance<AppRoot *>(qmlTypeId("Nuralin", 1, 0, "AppRoot"));
        if (!m_root)
            qFatal("the AppRoot type is not registered; call QuickHarness::prepare() first");
        setAssetsRoot(QStringLiteral(NURALIN_DATA_DIR "/assets"));
    }

    ~QuickHarness()
    {
        m_window.reset(); // the window's items go before the engine and the stores
    }

    SettingsStore &settings() { return m_settings; }
    ProgressStore &progress() { return m_progress; }
    QQmlEngine &engine() { return m_engine; }
    const BookContent &book() const { return *m_book; }
    QQuickWindow *window() const { return m_window.get(); }

    // The root with the stores attached. Attaching happens on first use, so settings
    // made before it are the start-up settings (shown at once, not faded to).
    AppRoot *root()
    {
        if (!m_attached) {
            m_root->attach(&m_settings, &m_progress, m_appearance, m_book, true);
            m_attached = true;
        }
        return m_root;
    }

    // Before root(): the desktop appearance the root follows.
    void setAppearance(SystemAppearance *appearance) { m_appearance = appearance; }
    // The folder the asset bundle reads (the licence texts); the built one by default.
    void setAssetsRoot(const QString &path)
    {
        auto assets = std::make_unique<AssetBundle>(path);
        m_root->provide({&m_feedback, &m_sharing, assets.get()});
        m_assets = std::move(assets);
    }

    // Shows the window: its colour and mirroring follow the settings, like the program's frame.
    bool openWindow(QSize size = QSize(800, 900), Navigation navigation = Navigation::Stack)
    {
        root();
        QQmlComponent component(&m_engine);
        component.setData(wrapper, QUrl(QStringLiteral("qrc:/qt/qml/Nuralin/QuickHarness.qml")));
        if (!component.isReady()) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        QObject *object = component.createWithInitialProperties(
                {{"width", size.width()}, {"height", size.height()},
                 {"recordPushes", navigation == Navigation::Recorded}});
        m_window.reset(qobject_cast<QQuickWindow *>(object));
        if (!m_window)
            return false;
        m_window->requestActivate();
        return QTest::qWaitForWindowExposed(m_window.get());
    }

    // Opens a page of the module by name with its properties: pushed on the stack, or
    // with recorded navigation loaded as the window's only page. Null when it fails.
    QQuickItem *open(const QString &page, const QVariantMap &props = {})
    {
        if (!m_window && !openWindow())
            return nullptr;
        QVariant item;
        QMetaObject::invokeMethod(m_window.get(), "openPage", Q_RETURN_ARG(QVariant, item),
                                  Q_ARG(QVariant, pageUrl(page)), Q_ARG(QVariant, props));
        auto *opened = item.value<QQuickItem *>();
        if (!opened)
            qWarning().noquote() << "page did not load:" << page;
        else
            waitForFrame();
        return opened;
    }

    // Draws one frame and waits until it is out: what a page builds only after its first
    // frame (the home grid) then exists, as it does in the program.
    bool waitForFrame()
    {
        QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
        m_window->update();
        return swapped.wait(5000);
    }

    void closeWindow() { m_window.reset(); }

    // Replaces the whole stack with the page, without a transition.
    QQuickItem *replace(const QString &page, const QVariantMap &props = {})
    {
        if (!m_window && !openWindow())
            return nullptr;
        QVariant item;
        QMetaObject::invokeMethod(m_window.get(), "replacePage", Q_RETURN_ARG(QVariant, item),
                                  Q_ARG(QVariant, pageUrl(page)), Q_ARG(QVariant, props));
        auto *replaced = item.value<QQuickItem *>();
        if (replaced)
            waitForFrame();
        return replaced;
    }

    // Makes an item from QML text (the module imported) and places it in the window,
    // above the stack, sized when a size is given. The window owns it.
    QQuickItem *show(const QByteArray &qml, QSizeF size = QSizeF())
    {
        if (!m_window && !openWindow(size.isValid() ? size.toSize() : QSize(800, 900)))
            return nullptr;
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Nuralin\n" + qml, QUrl(QStringLiteral("qrc:/tests/Shown.qml")));
        auto *item = qobject_cast<QQuickItem *>(component.create());
        if (!item) {
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        item->setParent(m_window.get());
        item->setParentItem(m_window->contentItem());
        item->setZ(1);
        if (size.isValid())
            item->setSize(size);
        return item;
    }

    // Finds an item by object name through the visual tree (delegates a view or a
    // Repeater makes are not QObject children of the page), then among the window's
    // QObject children.
    QQuickItem *find(const QString &objectName) const
    {
        if (!m_window)
            return nullptr;
        if (QQuickItem *found = findIn(m_window->contentItem(), objectName))
            return found;
        return m_window->findChild<QQuickItem *>(objectName);
    }

    static QQuickItem *findIn(QQuickItem *item, const QString &objectName)
    {
        if (item->objectName() == objectName)
            return item;
        const auto children = item->childItems();
        for (QQuickItem *child : children)
            if (QQuickItem *found = findIn(child, objectName))
                return found;
        return nullptr;
    }

    // The object names of the items that take focus on each of `presses` Tab presses.
    QStringList tabChain(int presses)
    {
        QStringList names;
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(m_window.get(), Qt::Key_Tab);
            QQuickItem *item = m_window->activeFocusItem();
            names << (item ? item->objectName() : QStringLiteral("<none>"));
        }
        return names;
    }

    QList<Push> pushes() const
    {
        QList<Push> list;
        for (const QVariant &p : plain(m_window->property("pushes")).toList()) {
            const QVariantMap m = plain(p).toMap();
            list.append({QUrl(m.value(QStringLiteral("page")).toString()).fileName(),
                         plain(m.value(QStringLiteral("props"))).toMap()});
        }
        return list;
    }

    // A value from QML as plain variants (a JavaScript array or object becomes a list or map).
    static QVariant plain(QVariant v)
    {
        if (v.metaType() == QMetaType::fromType<QJSValue>())
            return v.value<QJSValue>().toVariant();
        return v;
    }

    // What the program asked of the platform.
    QList<HapticKind> pulses;
    int ticks = 0;
    QStringList copied;
    QStringList shared;

    RecordingClipboard &clipboard() { return m_clipboard; }
    RecordingShareSheet &shareSheet() { return m_shareSheet; }
    CounterFeedback &feedback() { return m_feedback; }

private:
    static QUrl pageUrl(const QString &page)
    {
        return QUrl(QStringLiteral("qrc:/qt/qml/Nuralin/%1.qml").arg(page));
    }

    static constexpr const char *wrapper = R"(
import QtQuick
import QtQuick.Controls
import Nuralin
Window {
    id: window
    visible: true
    property bool recordPushes: false
    property var pushes: []
    property alias stack: stack
    color: AppRoot.palette.background
    LayoutMirroring.enabled: !AppRoot.english
    LayoutMirroring.childrenInherit: true
    function openPage(url, props) {
        if (!recordPushes)
            return stack.push(url, props)
        loader.setSource(url, props)
        return loader.item
    }
    function replacePage(url, props) { return stack.replace(null, url, props, StackView.Immediate) }
    QtObject {
        id: recorder
        property int depth: 1
        function push(page, props) {
            window.pushes = window.pushes.concat([{ page: page.toString(), props: props }])
            return null
        }
        function pop() {}
    }
    StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        visible: !window.recordPushes
        initialItem: Item { objectName: "shell" }
    }
    Loader {
        id: loader
        objectName: "pageLoader"
        anchors.fill: parent
        focus: window.recordPushes
    }
    Component.onCompleted: Navigator.stack = recordPushes ? recorder : stack
}
)";

    std::shared_ptr<const BookContent> m_book;
    SettingsStore m_settings;
    ProgressStore m_progress;
    RecordingHaptics m_haptics;
    RecordingClipboard m_clipboard;
    RecordingShareSheet m_shareSheet;
    CounterFeedback m_feedback;
    DhikrSharing m_sharing;
    std::unique_ptr<AssetBundle> m_assets;
    SystemAppearance *m_appearance = nullptr;
    QQmlEngine m_engine;
    AppRoot *m_root = nullptr;
    bool m_attached = false;
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace TestSupport
