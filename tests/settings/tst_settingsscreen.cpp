// The settings screen and the About page as a keyboard user and a screen reader meet
// them: every control reached by Tab and worked by the keyboard, the writes each one
// makes, and the page following every change at once. Pushed pages are recorded.
#include "quickharness.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using TestSupport::QuickHarness;

// A typical test writes its starting settings, opens a page, sends keys, then compares the store
// with what the items show and what accessibility reports. Settings that should shape the page
// from the start are written before it is opened.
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
    void aboutPageLicences_data();
    void aboutPageLicences();

private:
    QQuickWindow *open(const QString &page);
    QQuickItem *find(const QString &objectName) const { return m_quick->find(objectName); }
    QStringList tabChain(int presses) { return m_quick->tabChain(presses); }
    void press(const QString &objectName, Qt::Key key);

    // Owns the window, the settings and the recorders. Items found through it are valid only until
    // cleanup.
    std::unique_ptr<QuickHarness> m_quick;
};

// Runs once, ahead of the first init, so the preparation is done before any harness exists.
void TestSettingsScreen::initTestCase()
{
    QuickHarness::prepare();
}

// A new harness for each test and each data row, so that settings written in one do not reach the
// next.
void TestSettingsScreen::init()
{
    m_quick = std::make_unique<QuickHarness>();
}

void TestSettingsScreen::cleanup()
{
    m_quick.reset();
}

// The page is opened only if the window came up. Either failure gives a null pointer, which
// callers turn into a test failure with QVERIFY.
QQuickWindow *TestSettingsScreen::open(const QString &page)
{
    if (!m_quick->openWindow(QSize(800, 1000), QuickHarness::Navigation::Recorded) || !m_quick->open(page))
        return nullptr;
    return m_quick->window();
}

// Gives the control focus with the Tab reason, as if the user had tabbed to it, then sends the key
// to the window, which passes it to the focused item. The focus check matters, because without it
// the key could work some other control. Focus stays afterwards, so tests send further keys
// straight to the window.
void TestSettingsScreen::press(const QString &objectName, Qt::Key key)
{
    QQuickItem *item = find(objectName);
    QVERIFY2(item, qPrintable(objectName));
    item->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(item->hasActiveFocus());
    QTest::keyClick(m_quick->window(), key);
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
    // Written before the page opens, so it is built in this language from the start.
    QVERIFY(m_quick->settings().set("lang", english ? "en" : "ar"));
    QVERIFY(open("SettingsScreen"));
    // One list serves both languages: mirroring the page must not change the Tab order. A new
    // control has to be added here at its place in that order.
    const QStringList expected{
            "languageSwitch", "fontChip_sch", "fontChip_amiri", "fontSizeSlider", "lineHeightSlider",
            "showReferencesSwitch", "themeChip_0", "themeChip_1", "themeChip_2", "themeChip_3", "themeChip_4",
            "themeChip_5", "swatch_emerald", "swatch_sapphire", "swatch_gold", "swatch_rose", "colourBlindSafeSwitch",
            "reduceMotionSwitch", "ripplesSwitch", "hapticsSwitch", "counterSoundSwitch", "autoAdvanceSwitch",
            "reminderTimeM", "reminderSwitchM", "reminderTimeE", "reminderSwitchE", "reminderTimeS",
            "reminderSwitchS", "reminderSwitchP", "checkButton", "aboutRow"};
    // One press for each expected name. An extra stop would shift the names after it, and a
    // missing one would bring the first control round again at the end.
    QCOMPARE(tabChain(int(expected.size())), expected);
    // The rows that only inform take no focus: the next Tab starts over.
    QCOMPARE(tabChain(1), QStringList{"languageSwitch"});

    // Each control names itself for screen readers, in the interface language.
    QVERIFY(find("languageSwitch") && find("swatch_gold"));
    // The switch names itself in both languages, the current one first, so that someone who can't
    // read the present language still finds it.
    QCOMPARE(QAccessible::queryAccessibleInterface(find("languageSwitch"))->text(QAccessible::Name),
             english ? u"App Language / لغة التطبيق"_s : u"لغة التطبيق / App Language"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(find("swatch_gold"))->text(QAccessible::Name),
             english ? u"Color gold"_s : u"اللون ذهبي"_s);
    // A row that only informs is heard as its title and text, joined in the language's own way.
    QVERIFY(find("privacyRow"));
    // Only the start is compared, which is enough to show the title, the joining comma of each
    // language and the beginning of the text.
    const QString privacy = QAccessible::queryAccessibleInterface(find("privacyRow"))->text(QAccessible::Name);
    QVERIFY2(privacy.startsWith(english ? u"Privacy, The app works"_s : u"الخصوصية، التطبيق"_s), qPrintable(privacy));
    // The name joins the action, the reminder and its time, so the time is heard without entering
    // the control. Digits and the morning mark follow the language.
    const QString morningTime = QAccessible::queryAccessibleInterface(find("reminderTimeM"))->text(QAccessible::Name);
    QCOMPARE(morningTime, english ? u"Change the time of Morning Adhkar, 6:30 AM"_s : u"تغيير وقت أذكار الصباح، ٦:٣٠ ص"_s);
}

void TestSettingsScreen::languageSwitchRelaysThePage()
{
    QVERIFY(open("SettingsScreen"));
    // Both items are looked up once and used through two switches, so the open page has to change
    // in place instead of being rebuilt.
    QQuickItem *title = find("settingsTitle");
    QQuickItem *toggle = find("languageSwitch");
    QVERIFY(title && toggle);
    QCOMPARE(title->property("text").toString(), u"الإعدادات"_s);
    QVERIFY(!toggle->property("checked").toBool());

    press("languageSwitch", Qt::Key_Space);
    QCOMPARE(m_quick->settings().lang(), u"en"_s);
    QCOMPARE(title->property("text").toString(), u"Settings"_s);
    QVERIFY(toggle->property("checked").toBool());
    // The page turned to left to right: the title now starts at the left.
    QVERIFY(title->mapToItem(m_quick->window()->contentItem(), QPointF(0, 0)).x() < m_quick->window()->width() / 2);

    // Space switched to English and Return switches back, so both keys are shown to work the
    // switch.
    press("languageSwitch", Qt::Key_Return);
    QCOMPARE(m_quick->settings().lang(), u"ar"_s);
    QCOMPARE(title->property("text").toString(), u"الإعدادات"_s);
    QVERIFY(!toggle->property("checked").toBool());
    // In the right-to-left layout the title starts at its right edge, so that is the point mapped
    // and expected beyond the middle.
    QVERIFY(title->mapToItem(m_quick->window()->contentItem(), QPointF(title->width(), 0)).x() > m_quick->window()->width() / 2);
}

void TestSettingsScreen::fontSizeSliderStepsToExactValues()
{
    QVERIFY(m_quick->settings().set("lang", "en"));
    QVERIFY(open("SettingsScreen"));
    QList<double> written;
    // Notes the scale on each store change, so two key presses must give exactly two writes.
    connect(&m_quick->settings(), &SettingsStore::changed, this, [&] { written << m_quick->settings().textScale(); });
    QQuickItem *sample = find("liveSample");
    QVERIFY(sample);
    QList<qreal> sampleSizes;

    press("fontSizeSlider", Qt::Key_Right);
    // Read straight after the key with no waiting: the sample has to follow within the same key
    // press.
    sampleSizes << sample->property("fontSize").toReal();
    QTest::keyClick(m_quick->window(), Qt::Key_Right);
    sampleSizes << sample->property("fontSize").toReal();

    QCOMPARE(written.size(), 2);
    QVERIFY(written.at(0) == 1.2);
    QVERIFY(m_quick->settings().textScale() == 1.4);
    // The sample's base size is 24, so the two steps give 24 × 1.2 = 28.8 and 24 × 1.4 = 33.6.
    QCOMPARE(sampleSizes, (QList<qreal>{24 * 1.2, 24 * 1.4}));
    // The slider gives its current value as its accessible description, in the digits of the
    // interface language.
    QCOMPARE(QAccessible::queryAccessibleInterface(find("fontSizeSlider"))->text(QAccessible::Description),
             u"140%"_s);
}

void TestSettingsScreen::lineHeightSliderStopsAtItsEnds()
{
    QVERIFY(m_quick->settings().set("lang", "en"));
    QVERIFY(open("SettingsScreen"));
    QStringList texts;
    QList<double> written;
    connect(&m_quick->settings(), &SettingsStore::changed, this, [&] { written << m_quick->settings().lineHeight(); });
    QQuickItem *slider = find("lineHeightSlider");
    QVERIFY(slider);
    // Asks the accessibility interface afresh on each call, so the texts are those a screen reader
    // would get after each key.
    auto description = [&] {
        return QAccessible::queryAccessibleInterface(slider)->text(QAccessible::Description);
    };
    press("lineHeightSlider", Qt::Key_Left);
    texts << description();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(m_quick->window(), Qt::Key_Left);
        texts << description();
    }
    // 2.0 → 1.8 → 1.6, then held at 1.6 without further writes.
    QCOMPARE(texts, (QStringList{"1.8", "1.6", "1.6", "1.6"}));
    QCOMPARE(written, (QList<double>{1.8, 1.6}));
    // Two presses more than needed: six steps lead from 1.6 to 2.8, and the last two must write
    // nothing.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(m_quick->window(), Qt::Key_Right);
    // Skips the two values written on the way down, leaving the six on the way up.
    QCOMPARE(written.mid(2), (QList<double>{1.8, 2.0, 2.2, 2.4, 2.6, 2.8}));
    QCOMPARE(description(), u"2.8"_s);
}

// Reduced motion disables the ripples switch but leaves its stored value alone, so the choice
// returns when motion does.
void TestSettingsScreen::ripplesWaitWhileMotionIsReduced()
{
    QVERIFY(open("SettingsScreen"));
    QQuickItem *ripples = find("ripplesSwitch");
    QVERIFY(ripples);
    QVERIFY(ripples->isEnabled());
    QVERIFY(ripples->property("checked").toBool());

    press("reduceMotionSwitch", Qt::Key_Space);
    QVERIFY(m_quick->settings().reduceMotion());
    QVERIFY(!ripples->isEnabled());
    QVERIFY(ripples->property("checked").toBool()); // still shows the stored value
    // A click on its row changes nothing while it waits.
    const QPointF centre = ripples->mapToScene(QPointF(ripples->width() / 2, ripples->height() / 2));
    // The centre was mapped to scene coordinates, which are the window coordinates the click
    // expects.
    QTest::mouseClick(m_quick->window(), Qt::LeftButton, {}, centre.toPoint());
    QVERIFY(m_quick->settings().ripples());
    // Written straight to the store, because the disabled switch can't be worked. It must still
    // show the new value.
    QVERIFY(m_quick->settings().set("ripples", false));
    QVERIFY(!ripples->property("checked").toBool());

    press("reduceMotionSwitch", Qt::Key_Space);
    QVERIFY(!m_quick->settings().reduceMotion());
    QVERIFY(ripples->isEnabled());
    // The stored value was set to false above, so one press turns it on again.
    press("ripplesSwitch", Qt::Key_Space);
    QVERIFY(m_quick->settings().ripples());
}

void TestSettingsScreen::counterSoundPlaysOneSampleTick()
{
    // The screen's editor plays through the program's feedback (AppRoot.feedback).
    QVERIFY(open("SettingsScreen"));
    press("counterSoundSwitch", Qt::Key_Space);
    QVERIFY(m_quick->settings().counterSound());
    QCOMPARE(m_quick->ticks, 1);
    // Focus is still on the switch from the press before, so this turns it off. The tick count has
    // to stay at 1.
    QTest::keyClick(m_quick->window(), Qt::Key_Space);
    QVERIFY(!m_quick->settings().counterSound());
    QCOMPARE(m_quick->ticks, 1);
    QVERIFY(m_quick->pulses.isEmpty());
}

void TestSettingsScreen::swatchesKeepTheirColoursAndAnnounceTheirState()
{
    QVERIFY(open("SettingsScreen"));
    const QStringList names{"emerald", "sapphire", "gold", "rose"};
    // Looks the swatches up by name each time and reads their shown colour, so every theme is
    // checked against the live items.
    auto colours = [&] {
        QList<QColor> list;
        for (const QString &n : names)
            list << find("swatch_" + n)->property("swatchColour").value<QColor>();
        return list;
    };
    const QList<QColor> day{QColor("#0B6B5A"), QColor("#1F4E8C"), QColor("#8A5A12"), QColor("#8E2C48")};
    for (int theme = 0; theme <= 5; ++theme) {
        QVERIFY(m_quick->settings().set("theme", theme));
        QCOMPARE(colours(), day);
    }
    press("swatch_rose", Qt::Key_Space);
    // Rose is the fourth name, and accents are stored by position from 0.
    QCOMPARE(m_quick->settings().accent(), 3);
    // Named in the interface language (Arabic here).
    const QStringList spoken{u"اللون زمردي"_s, u"اللون ياقوتي"_s, u"اللون ذهبي"_s, u"اللون وردي"_s};
    for (int i = 0; i < names.size(); ++i) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(find("swatch_" + names.at(i)));
        QCOMPARE(a->text(QAccessible::Name), spoken.at(i));
        QVERIFY(a->state().checkable);
        // Exactly one swatch may report itself as checked. The cast is there because the state
        // flag is an integer bit-field and QCOMPARE wants both sides of one type.
        QCOMPARE(bool(a->state().checked), i == 3);
    }
}

// Each row names the choice that is already selected under the default settings, so pressing it
// leaves the values as they are.
void TestSettingsScreen::choosingTheSelectedChoiceStillWrites_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("font") << "fontChip_sch";
    QTest::newRow("theme") << "themeChip_0";
    QTest::newRow("accent") << "swatch_emerald";
}

void TestSettingsScreen::choosingTheSelectedChoiceStillWrites()
{
    QFETCH(QString, control);
    QVERIFY(open("SettingsScreen"));
    // A copy taken before the key press, to compare with afterwards.
    const Settings before = m_quick->settings().values();
    QSignalSpy changed(&m_quick->settings(), &SettingsStore::changed);
    press(control, Qt::Key_Return);
    // Choosing the current value still counts as a write and sends one change signal, unlike a
    // slider held at its end, which writes nothing.
    QCOMPARE(changed.size(), 1);
    QVERIFY(m_quick->settings().values() == before);
}

// Navigation is recorded by the harness, so the test looks at the requested page and does not need
// it to open. A single push also shows that one key press is not handled twice.
void TestSettingsScreen::aboutRowOpensTheAboutPage()
{
    QVERIFY(open("SettingsScreen"));
    press("aboutRow", Qt::Key_Return);
    const QList<TestSupport::Push> pushes = m_quick->pushes();
    QCOMPARE(pushes.size(), 1);
    QCOMPARE(pushes.first().page, u"AboutPage.qml"_s);
}

void TestSettingsScreen::aboutPageLicences_data()
{
    QTest::addColumn<bool>("shipped");
    QTest::newRow("licence texts shipped") << true;
    QTest::newRow("licence texts missing") << false;
}

void TestSettingsScreen::aboutPageLicences()
{
    // With the built assets the button shows the three licences in the dialog; with
    // an asset folder that lacks them the load ends without a dialog and without a message.
    QFETCH(bool, shipped);
    // Created in both cases so that it outlives the page. It is used only when the texts should be
    // missing.
    QTemporaryDir empty;
    // The folder has to be changed before the page opens and its loader starts reading.
    if (!shipped)
        m_quick->setAssetsRoot(empty.path());
    QVERIFY(open("AboutPage"));
    QQuickItem *title = find("aboutTitle");
    QVERIFY(title);
    QCOMPARE(title->property("text").toString(), m_quick->book().book);
    // The loader and the dialog are fetched by object name as plain objects and read through their
    // properties, so the test needs none of their types.
    QObject *licences = m_quick->window()->findChild<QObject *>("licenceTexts");
    QObject *dialog = m_quick->window()->findChild<QObject *>("licenceDialog");
    QVERIFY(licences && dialog);
    // The signal is named by text, since only a plain object pointer is at hand. The spy must be
    // in place before the key press, because the load can begin at once.
    QSignalSpy busy(licences, SIGNAL(busyChanged()));
    press("licenceButton", Qt::Key_Return);
    // The load ran (busy went on and off again).
    QTRY_COMPARE(busy.size(), 2);
    QVERIFY(!licences->property("busy").toBool());
    // Checked after the load has ended, so in the missing case a hidden dialog is the outcome and
    // not just the starting state.
    QTRY_COMPARE(dialog->property("visible").toBool(), shipped);
    if (shipped) {
        QQuickItem *body = m_quick->find("licenceText");
        QVERIFY(body);
        // Each of the three licences begins with its title line.
        QCOMPARE(body->property("text").toString().count(u"SIL OPEN FONT LICENSE Version 1.1"_s), 3);
    }
}

// Windows and key events need a GUI application, so the variant without one would not do here.
QTEST_MAIN(TestSettingsScreen)
#include "tst_settingsscreen.moc"
