// The settings screen and the About page as a keyboard user and a screen reader meet
// them: every control reached by Tab and worked by the keyboard, the writes each one
// makes, and the page following every change at once. Pushed pages are recorded.
#include "core/approot.h"
#include "core/contentloader.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"
#include "reading/counterfeedback.h"

#include "../reading/recordinghaptics.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Drives the settings screen and the About page in a live Quick window, with the app's own stores
// behind them. init() builds new stores and a new QML engine for each test or data row and
// attaches them to the AppRoot singleton; open() then loads one page by name into a small host
// window. Tests send keys through press() or tabChain(), then check the store, the properties of
// the items and the accessibility texts, so one key is followed from the control to the store and
// back to the page. Settings needed from the start are written before open(), and find() needs the
// window that open() leaves in m_window.
extern void qml_register_types_Nuralin();

namespace {

// The recorder takes the place of the navigation stack before the page is loaded, so a push is
// noted as a URL string and no page is created. The Loader has focus so that keys reach the loaded
// page, and mirroring follows AppRoot.english here because the page has no other window to inherit
// it from.
const char *wrapper = R"(
import QtQuick
import Nuralin
Window {
    id: window
    width: 800
    height: 1000
    visible: true
    property string pageName
    property var pushes: []
    LayoutMirroring.enabled: !AppRoot.english
    LayoutMirroring.childrenInherit: true
    QtObject {
        id: recorder
        property int depth: 1
        function push(page, props) {
            window.pushes = window.pushes.concat([page.toString()])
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

// Counts play() in an int that the test owns, so that int must outlive the voice. stop() does
// nothing and leaves the count alone.
struct CountingVoice final : TickVoice
{
    explicit CountingVoice(int *plays) : plays(plays) {}
    void stop() override {}
    void play() override { ++*plays; }
    int *plays;
};

} // namespace

// Qt Test runs init() and cleanup() around every test slot, and around every row of a slot that
// has a _data partner, so no row sees the settings another row wrote.
class TestSettingsScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void languageSwitchRelaysThePage();
    void fontSizeSliderStepsToExactValues();
    void lineHeightSliderStopsAtItsEnds();
    void ripplesWaitWhileMotionIsReduced();
    void counterSoundPlaysOneSampleTick();
    void swatchesKeepTheirColoursAndAnnounceTheirState();
    void choosingTheSelectedChoiceStillWrites_data();
    void choosingTheSelectedChoiceStillWrites();
    void aboutRowOpensTheAboutPage();
    void aboutPageWithoutLicenceAssetsOpensNoDialog();

private:
    QQuickWindow *open(const QString &page);
    QQuickItem *find(const QString &objectName) const;
    QStringList tabChain(int presses);
    void press(const QString &objectName, Qt::Key key);

    // Members are destroyed in reverse order: window, engine, stores, then the book. That is the
    // order cleanup() uses, so keep it when adding a member.
    std::shared_ptr<const BookContent> m_book;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ProgressStore> m_progress;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

void TestSettingsScreen::initTestCase()
{
    // The graphics API can only be chosen before the first window exists. The software renderer
    // lets the tests run without a GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QFile file(QStringLiteral(NURALIN_SOURCE_DIR "/assets/data/dalmeer.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ContentLoadResult result = parseContent(file.readAll());
    QVERIFY2(result.content, qPrintable(result.error));
    // Parsed once and kept for the whole run; each init() hands the same read-only book to its
    // AppRoot.
    m_book = result.content;
    // init() finds AppRoot by its type id, which works only after the module's types are
    // registered.
    qml_register_types_Nuralin();
}

void TestSettingsScreen::init()
{
    m_settings = std::make_unique<SettingsStore>();
    // A fixed clock, 7 March 2025, keeps the results independent of the day the tests run.
    m_progress = std::make_unique<ProgressStore>([] { return QDate(2025, 3, 7); });
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // A QML singleton exists once per engine, so the new engine brings a new AppRoot with nothing
    // left over from the last test.
    auto *root = m_engine->singletonInstance<AppRoot *>(qmlTypeId("Nuralin", 1, 0, "AppRoot"));
    QVERIFY(root);
    // The stores go in as plain pointers and stay owned by this class, so they must outlive the
    // engine that holds AppRoot.
    root->attach(m_settings.get(), m_progress.get(), nullptr, m_book, true);
}

// Users go before what they use: the window's items run in the engine, and the engine's AppRoot
// was given pointers to both stores. Resetting a store first would leave live bindings with a
// dangling pointer.
void TestSettingsScreen::cleanup()
{
    m_window.reset();
    m_engine.reset();
    m_progress.reset();
    m_settings.reset();
}

// Returns null when the wrapper does not compile, the page does not load or the window is never
// exposed, so callers wrap it in QVERIFY. m_window owns the window, and another call replaces it.
QQuickWindow *TestSettingsScreen::open(const QString &page)
{
    QQmlComponent component(m_engine.get());
    // The source comes from the string, so the URL only serves as a base: the Loader resolves
    // "SettingsScreen.qml" against it to qrc:/qt/qml/Nuralin/SettingsScreen.qml.
    component.setData(wrapper, QUrl(QStringLiteral("qrc:/qt/qml/Nuralin/SettingsScreenTest.qml")));
    if (!component.isReady()) {
        qWarning() << component.errors();
        return nullptr;
    }
    // pageName has to be an initial property, because Component.onCompleted reads it before this
    // call returns.
    m_window.reset(qobject_cast<QQuickWindow *>(component.createWithInitialProperties({{"pageName", page}})));
    if (!m_window)
        return nullptr;
    auto *loader = m_window->findChild<QQuickItem *>("pageLoader");
    // Status 1 is Loader.Ready. A page with an error never gets there, so it ends in the warning
    // after 5 seconds.
    if (!loader || !QTest::qWaitFor([&] { return loader->property("status").toInt() == 1; }, 5000)) {
        qWarning() << "page did not load";
        return nullptr;
    }
    m_window->requestActivate();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return m_window.get();
}

// Searches depth first and returns the first match in child order, or null when no item has the
// name.
QQuickItem *TestSettingsScreen::find(const QString &objectName) const
{
    // Through the visual tree: items a Repeater makes are not QObject children.
    std::function<QQuickItem *(QQuickItem *)> search = [&](QQuickItem *item) -> QQuickItem * {
        if (item->objectName() == objectName)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = search(child))
                return found;
        }
        return nullptr;
    };
    return search(m_window->contentItem());
}

// Starts from wherever the focus is, so a second call carries on where the first one ended.
QStringList TestSettingsScreen::tabChain(int presses)
{
    QStringList names;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(m_window.get(), Qt::Key_Tab);
        QQuickItem *item = m_window->activeFocusItem();
        // The placeholder keeps one entry per press, so a lost focus shows up at its place in the
        // chain.
        names << (item ? item->objectName() : QString("<none>"));
    }
    return names;
}

// A failed check returns from this helper only; the test is marked as failed but its next line
// still runs.
void TestSettingsScreen::press(const QString &objectName, Qt::Key key)
{
    QQuickItem *item = find(objectName);
    QVERIFY2(item, qPrintable(objectName));
    // With Tab as the reason, controls treat the focus as keyboard focus, just as if the user had
    // tabbed there.
    item->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(item->hasActiveFocus());
    QTest::keyClick(m_window.get(), key);
}

void TestSettingsScreen::tabReachesEveryControl_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Arabic") << false;
    QTest::newRow("English") << true;
}

void TestSettingsScreen::tabReachesEveryControl()
{
    QFETCH(bool, english);
    QVERIFY(m_settings->set("lang", english ? "en" : "ar"));
    QVERIFY(open("SettingsScreen"));
    // The order is part of the check, and it is the same in both languages although the layout is
    // mirrored. ripplesSwitch belongs here because motion is not reduced by default; a disabled
    // switch would drop out of the Tab chain.
    const QStringList expected{
            "languageSwitch", "fontChip_sch", "fontChip_amiri", "fontSizeSlider", "lineHeightSlider",
            "takhreejSwitch", "themeChip_0", "themeChip_1", "themeChip_2", "themeChip_3", "themeChip_4",
            "themeChip_5", "swatch_emerald", "swatch_sapphire", "swatch_gold", "swatch_rose", "cbSwitch",
            "reduceMotionSwitch", "ripplesSwitch", "hapticsSwitch", "cSoundSwitch", "autoAdvanceSwitch",
            "reminderTimeM", "reminderSwitchM", "reminderTimeE", "reminderSwitchE", "reminderTimeS",
            "reminderSwitchS", "checkButton", "aboutRow"};
    QCOMPARE(tabChain(int(expected.size())), expected);
    // The rows that only inform take no focus: the next Tab starts over.
    QCOMPARE(tabChain(1), QStringList{"languageSwitch"});

    // Each control names itself for screen readers, in the interface language.
    QVERIFY(find("languageSwitch") && find("swatch_gold"));
    // The switch is named in both languages with the current one first, while the swatch uses the
    // current language alone.
    QCOMPARE(QAccessible::queryAccessibleInterface(find("languageSwitch"))->text(QAccessible::Name),
             english ? u"App Language / لغة التطبيق"_s : u"لغة التطبيق / App Language"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(find("swatch_gold"))->text(QAccessible::Name),
             english ? u"Color gold"_s : u"اللون ذهبي"_s);
}

void TestSettingsScreen::languageSwitchRelaysThePage()
{
    QVERIFY(open("SettingsScreen"));
    // Both items are looked up once and used through two language changes, so the page has to
    // update in place; reloading it would destroy them.
    QQuickItem *title = find("settingsTitle");
    QQuickItem *toggle = find("languageSwitch");
    QVERIFY(title && toggle);
    QCOMPARE(title->property("text").toString(), u"الإعدادات"_s);
    QVERIFY(!toggle->property("checked").toBool());

    press("languageSwitch", Qt::Key_Space);
    QCOMPARE(m_settings->lang(), u"en"_s);
    QCOMPARE(title->property("text").toString(), u"Settings"_s);
    QVERIFY(toggle->property("checked").toBool());
    // The page turned to left to right: the title now starts at the left.
    QVERIFY(title->mapToItem(m_window->contentItem(), QPointF(0, 0)).x() < m_window->width() / 2);

    // Return must toggle the switch just as Space does.
    press("languageSwitch", Qt::Key_Return);
    QCOMPARE(m_settings->lang(), u"ar"_s);
    QCOMPARE(title->property("text").toString(), u"الإعدادات"_s);
    QVERIFY(!toggle->property("checked").toBool());
    // Right to left, the text starts at its right edge, so that edge is measured: it must lie
    // beyond 400 in the 800 pixel window.
    QVERIFY(title->mapToItem(m_window->contentItem(), QPointF(title->width(), 0)).x() > m_window->width() / 2);
}

void TestSettingsScreen::fontSizeSliderStepsToExactValues()
{
    QVERIFY(m_settings->set("lang", "en"));
    QVERIFY(open("SettingsScreen"));
    QList<double> written;
    // Connected after the language is set, so the list holds only the slider's writes.
    connect(m_settings.get(), &SettingsStore::changed, this, [&] { written << m_settings->textScale(); });
    QQuickItem *sample = find("liveSample");
    QVERIFY(sample);
    QList<qreal> sampleSizes;

    press("fontSizeSlider", Qt::Key_Right);
    sampleSizes << sample->property("fontSize").toReal();
    QTest::keyClick(m_window.get(), Qt::Key_Right);
    sampleSizes << sample->property("fontSize").toReal();

    QCOMPARE(written.size(), 2);
    // Compared with == because QCOMPARE on two doubles allows a small difference, which would hide
    // rounding drift from adding up steps of 0.2.
    QVERIFY(written.at(0) == 1.2);
    QVERIFY(m_settings->textScale() == 1.4);
    // The sample's base size is 24, so the two steps give 28.8 and 33.6. Each size was read right
    // after its key, which requires the sample to follow without delay.
    QCOMPARE(sampleSizes, (QList<qreal>{24 * 1.2, 24 * 1.4}));
    QCOMPARE(QAccessible::queryAccessibleInterface(find("fontSizeSlider"))->text(QAccessible::Description),
             u"140%"_s);
}

void TestSettingsScreen::lineHeightSliderStopsAtItsEnds()
{
    QVERIFY(m_settings->set("lang", "en"));
    QVERIFY(open("SettingsScreen"));
    QStringList texts;
    QList<double> written;
    connect(m_settings.get(), &SettingsStore::changed, this, [&] { written << m_settings->lineHeight(); });
    QQuickItem *slider = find("lineHeightSlider");
    QVERIFY(slider);
    // Reads what a screen reader would say at that moment, so each key press can be checked on its
    // own.
    auto description = [&] {
        return QAccessible::queryAccessibleInterface(slider)->text(QAccessible::Description);
    };
    press("lineHeightSlider", Qt::Key_Left);
    texts << description();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(m_window.get(), Qt::Key_Left);
        texts << description();
    }
    // 2.0 → 1.8 → 1.6, then held at 1.6 without further writes.
    QCOMPARE(texts, (QStringList{"1.8", "1.6", "1.6", "1.6"}));
    QCOMPARE(written, (QList<double>{1.8, 1.6}));
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(m_window.get(), Qt::Key_Right);
    // mid(2) skips the two writes made by Left. From 1.6, six steps reach 2.8; the remaining two
    // of the eight presses are held there and write nothing.
    QCOMPARE(written.mid(2), (QList<double>{1.8, 2.0, 2.2, 2.4, 2.6, 2.8}));
    QCOMPARE(description(), u"2.8"_s);
}

void TestSettingsScreen::ripplesWaitWhileMotionIsReduced()
{
    QVERIFY(open("SettingsScreen"));
    QQuickItem *ripples = find("ripplesSwitch");
    QVERIFY(ripples);
    QVERIFY(ripples->isEnabled());
    QVERIFY(ripples->property("checked").toBool());

    press("reduceMotionSwitch", Qt::Key_Space);
    QVERIFY(m_settings->reduceMotion());
    QVERIFY(!ripples->isEnabled());
    QVERIFY(ripples->property("checked").toBool()); // still shows the stored value
    // A click on its row changes nothing while it waits.
    const QPointF centre = ripples->mapToScene(QPointF(ripples->width() / 2, ripples->height() / 2));
    // mapToScene gives window coordinates, which mouseClick expects. The stored value must still
    // be true after the click.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    QVERIFY(m_settings->ripples());
    // A change made in the store itself still has to show in the disabled switch. It also leaves
    // the value false, so the last Space below must turn it back to true.
    QVERIFY(m_settings->set("ripples", false));
    QVERIFY(!ripples->property("checked").toBool());

    press("reduceMotionSwitch", Qt::Key_Space);
    QVERIFY(!m_settings->reduceMotion());
    QVERIFY(ripples->isEnabled());
    press("ripplesSwitch", Qt::Key_Space);
    QVERIFY(m_settings->ripples());
}

void TestSettingsScreen::counterSoundPlaysOneSampleTick()
{
    QVERIFY(open("SettingsScreen"));
    int plays = 0;
    QList<HapticKind> pulses;
    // The settings are read through a function, so the feedback sees the switch's new value within
    // the same key press. The fake haptics and voice write to the local pulses and plays, which
    // are declared first and so outlive it.
    CounterFeedback feedback([this] { return m_settings->values(); }, std::make_unique<RecordingHaptics>(&pulses),
                             std::make_unique<TickPlayer>([&plays] { return std::make_unique<CountingVoice>(&plays); }));
    QObject *editor = m_window->findChild<QObject *>("settingsEditor");
    QVERIFY(editor);
    // setProperty returns false when the editor declares no such property, so a renamed property
    // fails here and not later as a missing tick.
    QVERIFY(editor->setProperty("feedback", QVariant::fromValue(&feedback)));

    press("cSoundSwitch", Qt::Key_Space);
    QVERIFY(m_settings->cSound());
    QCOMPARE(plays, 1);
    QTest::keyClick(m_window.get(), Qt::Key_Space);
    QVERIFY(!m_settings->cSound());
    // Switching the sound off adds no tick, so the count stays at 1; the empty pulses list shows
    // that the sample never vibrates.
    QCOMPARE(plays, 1);
    QVERIFY(pulses.isEmpty());
}

void TestSettingsScreen::swatchesKeepTheirColoursAndAnnounceTheirState()
{
    QVERIFY(open("SettingsScreen"));
    const QStringList names{"emerald", "sapphire", "gold", "rose"};
    auto colours = [&] {
        QList<QColor> list;
        for (const QString &n : names)
            list << find("swatch_" + n)->property("swatchColour").value<QColor>();
        return list;
    };
    const QList<QColor> day{QColor("#0B6B5A"), QColor("#1F4E8C"), QColor("#8A5A12"), QColor("#8E2C48")};
    // Themes 0 to 5 are the six chips of the screen, and the swatches must show the same four
    // colours in each.
    for (int theme = 0; theme <= 5; ++theme) {
        QVERIFY(m_settings->set("theme", theme));
        QCOMPARE(colours(), day);
    }
    press("swatch_rose", Qt::Key_Space);
    // The accent is the swatch's position in names: emerald 0, sapphire 1, gold 2, rose 3. The
    // loop below relies on the same order.
    QCOMPARE(m_settings->accent(), 3);
    // Named in the interface language (Arabic here).
    const QStringList spoken{u"اللون زمردي"_s, u"اللون ياقوتي"_s, u"اللون ذهبي"_s, u"اللون وردي"_s};
    for (int i = 0; i < names.size(); ++i) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(find("swatch_" + names.at(i)));
        QCOMPARE(a->text(QAccessible::Name), spoken.at(i));
        QVERIFY(a->state().checkable);
        QCOMPARE(bool(a->state().checked), i == 3);
    }
}

void TestSettingsScreen::choosingTheSelectedChoiceStillWrites_data()
{
    QTest::addColumn<QString>("control");
    // These three controls are the choices already selected in new settings, so pressing them
    // leaves the values as they were.
    QTest::newRow("font") << "fontChip_sch";
    QTest::newRow("theme") << "themeChip_0";
    QTest::newRow("accent") << "swatch_emerald";
}

void TestSettingsScreen::choosingTheSelectedChoiceStillWrites()
{
    QFETCH(QString, control);
    QVERIFY(open("SettingsScreen"));
    const Settings before = m_settings->values();
    QSignalSpy changed(m_settings.get(), &SettingsStore::changed);
    press(control, Qt::Key_Return);
    // Exactly one change signal is expected although nothing differs, so a shortcut that skips
    // equal values would break this.
    QCOMPARE(changed.size(), 1);
    QVERIFY(m_settings->values() == before);
}

void TestSettingsScreen::aboutRowOpensTheAboutPage()
{
    QVERIFY(open("SettingsScreen"));
    press("aboutRow", Qt::Key_Return);
    // A QML var property holding an array arrives as a QJSValue and has to be unwrapped before it
    // converts to a list.
    const QVariantList pushes = m_window->property("pushes").value<QJSValue>().toVariant().toList();
    QCOMPARE(pushes.size(), 1);
    // The recorder stored the page's full URL, so only the file name is compared.
    QCOMPARE(QUrl(pushes.first().toString()).fileName(), u"AboutPage.qml"_s);
}

void TestSettingsScreen::aboutPageWithoutLicenceAssetsOpensNoDialog()
{
    // Beside the test executable there is no data/assets folder: the licences cannot
    // be loaded, so the button ends without a dialog and without a message.
    QVERIFY(open("AboutPage"));
    QQuickItem *title = find("aboutTitle");
    QVERIFY(title);
    QCOMPARE(title->property("text").toString(), m_book->book);
    QObject *licences = m_window->findChild<QObject *>("licenceTexts");
    QObject *dialog = m_window->findChild<QObject *>("licenceDialog");
    QVERIFY(licences && dialog);
    // The object is known here only as a QObject, so the signal is named by string. The spy must
    // exist before the key press or it could miss the first change.
    QSignalSpy busy(licences, SIGNAL(busyChanged()));
    press("licenceButton", Qt::Key_Return);
    // The load ran (busy went on and off again) and ended without a dialog.
    QTRY_COMPARE(busy.size(), 2);
    QVERIFY(!licences->property("busy").toBool());
    QVERIFY(!dialog->property("visible").toBool());
}

QTEST_MAIN(TestSettingsScreen)
#include "tst_settingsscreen.moc"
