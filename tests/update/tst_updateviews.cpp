// The update banner of the home screen and the updates row of the settings screen in
// every state of the controller, in both languages, as a keyboard user and a screen
// reader meet them. The controller runs for real over a scripted HTTP client.
//
// With NURALIN_UPDATE_SCREENSHOTS set to a folder, screenshots() also writes the home
// and settings pages in a few states, both languages, light and dark, for a person to
// look at (run it under Xvfb with the xcb platform).
#include "update/updatecontroller.h"

#include "fakes.h"
#include "quickharness.h"
#include "updatefixtures.h"

#include <QAccessible>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace UpdateFixtures;
using TestSupport::QuickHarness;

namespace {

// The home screen's banner above the settings screen's updates row.
const char *elements = R"(
import QtQuick.Layouts
ColumnLayout {
    spacing: 0
    UpdateBanner { Layout.fillWidth: true }
    SettingsCard { UpdatesTile {} }
}
)";

// The script line is 10 bytes long, so with the 7990 fill bytes the file is exactly 8000 bytes.
// The progress numbers further down rest on that total.
const QByteArray installer = QByteArray("#!/bin/sh\n") + QByteArray(7990, '#');

} // namespace

// Qt Test calls init() and cleanup() around every data row, so a row starts with a new controller,
// an empty request list and an empty temp folder. Most tests then follow one order: set the
// language, open() the views while the controller is still idle, drive() it to the wanted state,
// and read the items by object name. Opening first matters, because it makes the views follow live
// changes instead of only reading a state that was already there.
class TestUpdateViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bannerFollowsTheState_data();
    void bannerFollowsTheState();
    void tileFollowsTheState_data();
    void tileFollowsTheState();
    void checkIsWorkedByTheKeyboard();
    void updateNowIsWorkedByTheKeyboard();
    void failedDownloadHidesTheBannerAndExplainsInTheRow();
    void screenshots();

private:
    // Needs a controller that is still idle, since it always begins with the first check. Call it
    // once per init().
    void drive(UpdateState state, const QString &how = {});
    QQuickWindow *open(const QString &page = {});
    QQuickItem *find(const QString &objectName) const { return m_quick->find(objectName); }
    QString textOf(const QString &objectName) const;
    bool shown(const QString &objectName) const;

    // One key pair serves the whole run: the controller from init() gets the public half, and
    // drive() signs its manifests with the other.
    KeyPair m_key;
    ScriptedHttp m_http;
    // The services hold a plain pointer to this member, so it has to stay declared before the
    // controller, which is then destroyed first.
    RecordingLauncher m_launcher;
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<UpdateController> m_controller;
    std::unique_ptr<QuickHarness> m_quick;
};

void TestUpdateViews::initTestCase()
{
    QuickHarness::prepare();
    m_key = KeyPair::generate();
}

// Also called directly by screenshots(), so it must build everything a test needs without relying
// on Qt Test having called it.
void TestUpdateViews::init()
{
    // Replaced before factory() is asked for, so that the new controller's clients report to an
    // object with no requests left from an earlier row. The tests compare the request list and its
    // size exactly.
    m_http = ScriptedHttp();
    m_launcher = RecordingLauncher();
    m_temp = std::make_unique<QTemporaryDir>();
    UpdateController::Services services;
    services.newHttpClient = m_http.factory();
    services.launcher = &m_launcher;
    // The clock stands still, so nothing a test sees can depend on the time of day or on how long
    // the run takes.
    services.nowMs = [] { return qint64(0); };
    services.tempDir = m_temp->path();
    m_controller = std::make_unique<UpdateController>(config({m_key.publicKey}), services);

    m_quick = std::make_unique<QuickHarness>();
    QVERIFY(m_quick->root());
    // The root gets a bare pointer while m_controller keeps the ownership, which is what fixes the
    // order in cleanup().
    m_quick->root()->setUpdates(m_controller.get());
}

void TestUpdateViews::cleanup()
{
    // The views go first because they still point at the controller, and the controller goes
    // before the folder it was given for its files.
    m_quick.reset();
    m_controller.reset();
    m_temp.reset();
}

// Brings the controller to a state the way the program gets there. `how` picks the
// failure ("404", "checksum") or gives the notes of the published update.
void TestUpdateViews::drive(UpdateState state, const QString &how)
{
    if (state == UpdateState::idle)
        return;
    // From here each state is a stop on one path: checking, then upToDate or available, then
    // downloading, then ready or failed. The function returns as soon as the wanted stop is
    // reached, leaving the request open for checking and downloading.
    m_controller->checkForUpdate(false);
    if (state == UpdateState::checking)
        return;
    QVERIFY(m_http.last);
    if (state == UpdateState::failed && how == "404") {
        // The -1 stands for a reply that states no length. The status alone has to end the check,
        // as no body and no finished() follow.
        emit m_http.last->headersReceived(404, -1);
        QCOMPARE(m_controller->state(), UpdateState::failed);
        return;
    }
    // The tile rows show 1.0.0 as the installed version, so publishing the same number gives
    // upToDate, while 2.1.0 counts as newer.
    const QString version = state == UpdateState::upToDate ? "1.0.0" : "2.1.0";
    // Size and hash are those of the real installer bytes, so a download passes unless drive()
    // changes it on the way. The two failure words are kept out of the notes; other text in `how`
    // is published as the notes, and an empty `how` gives none.
    const QString m = manifestText(version, "https://localhost/nuralin/i", installer.size(), sha256Hex(installer),
                                   "linux", how == "checksum" || how == "404" ? QString() : how);
    const QByteArray body = envelope(m, m_key.signManifest(m));
    emit m_http.last->headersReceived(200, body.size());
    emit m_http.last->chunkReceived(body);
    emit m_http.last->finished();
    // Downloading, ready and a checksum failure all pass through available first, so only upToDate
    // is awaited under its own name.
    QTRY_COMPARE(m_controller->state(), state == UpdateState::upToDate ? UpdateState::upToDate : UpdateState::available);
    if (state == UpdateState::available || state == UpdateState::upToDate)
        return;

    m_controller->startUpdate();
    // The client of the manifest request already makes `last` non-null, so the pointer alone would
    // not show that the download has begun. The count of two does: one request for the manifest
    // and one for the installer.
    QTRY_VERIFY(m_http.last && m_http.requests.size() == 2);
    // No length is given here either, so the share of progress has to come from the size in the
    // signed manifest: 1000 of 8000 bytes is 0.125.
    emit m_http.last->headersReceived(200, -1);
    emit m_http.last->chunkReceived(installer.left(1000)); // 12.5 %
    if (state == UpdateState::downloading)
        return;
    QByteArray rest = installer.mid(1000);
    // Swaps byte 1100 of the whole file from '#' to '!'. The length stays 8000, so only the hash
    // can tell the difference and lead to failed.
    if (how == "checksum")
        rest[100] = '!';
    emit m_http.last->chunkReceived(rest);
    emit m_http.last->finished();
    // Compared at once, without waiting: the controller must have settled on ready or failed by
    // the time finished() returns.
    QCOMPARE(m_controller->state(), state);
}

// A page of the program, or with none named the banner and the updates row by
// themselves; pages they would open are only recorded.
QQuickWindow *TestUpdateViews::open(const QString &page)
{
    // Recorded navigation keeps a press on a control from replacing the page under test.
    if (!m_quick->openWindow(QSize(700, 900), QuickHarness::Navigation::Recorded))
        return nullptr;
    const bool opened = page.isEmpty() ? m_quick->show(elements, QSizeF(700, 900)) != nullptr
                                       : m_quick->open(page) != nullptr;
    return opened ? m_quick->window() : nullptr;
}

QString TestUpdateViews::textOf(const QString &objectName) const
{
    QQuickItem *item = find(objectName);
    // A missing item yields a text that names it, so a failed comparison tells a renamed or absent
    // item from one whose text is empty.
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(objectName);
}

// Stricter than visible: an item squeezed to zero width or height counts as not shown, and so does
// one that does not exist. A negative check therefore also passes for a misspelt name.
bool TestUpdateViews::shown(const QString &objectName) const
{
    QQuickItem *item = find(objectName);
    return item && item->isVisible() && item->width() > 0 && item->height() > 0;
}

void TestUpdateViews::bannerFollowsTheState_data()
{
    QTest::addColumn<UpdateState>("state");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title"); // empty: no banner
    QTest::addColumn<bool>("notes");
    QTest::addColumn<bool>("button");
    QTest::addColumn<QString>("line"); // empty: no progress block

    // Eight states in two languages give 16 rows, and the language is part of the row name so that
    // a single one can be run.
    for (bool en : {true, false}) {
        const char *lang = en ? "en" : "ar";
        const QString title = en ? "New version of Nuralin 2.1.0" : "إصدار جديد من «نورالين» ٢.١.٠";
        QTest::addRow("idle %s", lang) << UpdateState::idle << "" << en << "" << false << false << "";
        QTest::addRow("checking %s", lang) << UpdateState::checking << "" << en << "" << false << false << "";
        QTest::addRow("available %s", lang) << UpdateState::available << "Faster start-up" << en << title << true << true << "";
        QTest::addRow("available without notes %s", lang) << UpdateState::available << "" << en << title << false << true << "";
        // The bar stands at 0.125, which the line shows as a whole percentage: 12.5 is rounded up
        // to 13.
        QTest::addRow("downloading %s", lang) << UpdateState::downloading << "" << en << title << false << false
                                              << (en ? "Downloading and verifying… 13%" : "يُنزَّل ويُتحقَّق منه… ١٣٪");
        QTest::addRow("ready %s", lang) << UpdateState::ready << "" << en << title << false << false
                                        << (en ? "Ready, opening the installer…" : "جاهز، يفتح المثبّت…");
        // Uses the checksum failure, so the banner has already been on show through available and
        // downloading and must go away again.
        QTest::addRow("failed %s", lang) << UpdateState::failed << "checksum" << en << "" << false << false << "";
        QTest::addRow("up to date %s", lang) << UpdateState::upToDate << "" << en << "" << false << false << "";
    }
}

void TestUpdateViews::bannerFollowsTheState()
{
    QFETCH(UpdateState, state);
    QFETCH(QString, how);
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(bool, notes);
    QFETCH(bool, button);
    QFETCH(QString, line);

    m_quick->settings().update([english](Settings &s) { s.lang = english ? "en" : "ar"; });
    QVERIFY(open());
    drive(state, how);

    QQuickItem *banner = find("updateBanner");
    QVERIFY(banner);
    if (title.isEmpty()) {
        QVERIFY(!banner->isVisible());
        // Hidden is not enough: the height must also drop to zero, or the banner would leave a gap
        // above what follows it.
        QCOMPARE(banner->height(), 0.0);
        return;
    }
    // Waits for a real height as well as visibility, since layout may come a little after the
    // change of state. The checks below rely on that, because shown() looks at sizes.
    QTRY_VERIFY(banner->isVisible() && banner->height() > 0);
    QCOMPARE(textOf("updateBannerTitle"), title);
    QCOMPARE(shown("updateBannerNotes"), notes);
    // In the available rows `how` holds the published notes, so the banner must repeat them word
    // for word.
    if (notes)
        QCOMPARE(textOf("updateBannerNotes"), how);
    QCOMPARE(shown("updateNowButton"), button);
    if (button)
        QCOMPARE(textOf("updateNowButton"), english ? QStringLiteral("Update now") : QStringLiteral("تحديث الآن"));
    QCOMPARE(shown("updateProgressLine"), !line.isEmpty());
    if (!line.isEmpty()) {
        QCOMPARE(textOf("updateProgressLine"), line);
        // Ready must show a full bar; the other state with a progress line is downloading, stopped
        // by drive() after one eighth of the file.
        QCOMPARE(find("updateProgressBar")->property("value").toDouble(), state == UpdateState::ready ? 1.0 : 0.125);
    }
}

void TestUpdateViews::tileFollowsTheState_data()
{
    QTest::addColumn<UpdateState>("state");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("subtitle");
    // Names the one control that may be shown. The test checks all three, so a row also fails if
    // two of them appear together.
    QTest::addColumn<QString>("control"); // "busy", "update" or "check"

    QTest::newRow("idle en") << UpdateState::idle << "" << true
                             << "Current version 1.0.0 • checked automatically once a day" << "check";
    QTest::newRow("idle ar") << UpdateState::idle << "" << false
                             << "الإصدار الحالي ١.٠.٠ • يُتحقَّق تلقائياً مرة كل يوم" << "check";
    QTest::newRow("checking en") << UpdateState::checking << "" << true << "Checking for an update…" << "busy";
    QTest::newRow("checking ar") << UpdateState::checking << "" << false << "يبحث عن تحديث…" << "busy";
    QTest::newRow("available en") << UpdateState::available << "" << true << "New version 2.1.0 is available" << "update";
    QTest::newRow("available ar") << UpdateState::available << "" << false << "يوجد إصدار جديد ٢.١.٠" << "update";
    QTest::newRow("downloading en") << UpdateState::downloading << "" << true << "Downloading the update…" << "busy";
    QTest::newRow("downloading ar") << UpdateState::downloading << "" << false << "يُنزَّل التحديث…" << "busy";
    QTest::newRow("ready en") << UpdateState::ready << "" << true << "Ready to install" << "check";
    QTest::newRow("ready ar") << UpdateState::ready << "" << false << "جاهز للتثبيت" << "check";
    // The 404 comes during the check itself, so no new version is known and the text names the
    // installed one.
    QTest::newRow("failed 404 en") << UpdateState::failed << "404" << true
                                   << "No update is published right now. You have version 1.0.0" << "check";
    QTest::newRow("failed 404 ar") << UpdateState::failed << "404" << false
                                   << "لا يوجد تحديث منشور الآن. لديك الإصدار ١.٠.٠" << "check";
    QTest::newRow("up to date en") << UpdateState::upToDate << "" << true << "You have the latest version 1.0.0" << "check";
    QTest::newRow("up to date ar") << UpdateState::upToDate << "" << false << "لديك أحدث إصدار ١.٠.٠" << "check";
}

void TestUpdateViews::tileFollowsTheState()
{
    QFETCH(UpdateState, state);
    QFETCH(QString, how);
    QFETCH(bool, english);
    QFETCH(QString, subtitle);
    QFETCH(QString, control);

    m_quick->settings().update([english](Settings &s) { s.lang = english ? "en" : "ar"; });
    QVERIFY(open());
    drive(state, how);

    QCOMPARE(textOf("updatesTitle"), english ? QStringLiteral("Updates") : QStringLiteral("التحديثات"));
    // Waits for the text to catch up with the controller, and the checks of the controls come
    // after it.
    QTRY_COMPARE(textOf("updatesSubtitle"), subtitle);
    QCOMPARE(shown("updatesBusy"), control == "busy");
    QCOMPARE(shown("updateButton"), control == "update");
    QCOMPARE(shown("checkButton"), control == "check");
    if (control == "update")
        QCOMPARE(textOf("updateButton"), english ? QStringLiteral("Update") : QStringLiteral("تحديث"));
    if (control == "check")
        QCOMPARE(textOf("checkButton"), english ? QStringLiteral("Check") : QStringLiteral("تحقّق"));
    // The row reads as one line to a screen reader.
    QQuickItem *tile = find("updatesTile");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(tile);
    QVERIFY(accessible);
    // Only the end of the name is compared, which leaves the row free to put its title before the
    // subtitle.
    QVERIFY(accessible->text(QAccessible::Name).endsWith(subtitle));
}

void TestUpdateViews::checkIsWorkedByTheKeyboard()
{
    m_quick->settings().update([](Settings &s) { s.lang = "en"; });
    QVERIFY(open());
    QQuickItem *check = find("checkButton");
    QVERIFY(check);
    check->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(check->hasActiveFocus());
    QTest::keyClick(m_quick->window(), Qt::Key_Space);
    QCOMPARE(m_controller->state(), UpdateState::checking);
    // Comparing the whole list also proves that one key press sends exactly one request.
    QCOMPARE(m_http.requests, QList<QUrl>{QUrl("https://localhost/nuralin/latest.json")});
    // While the check runs there is no second one to start.
    QTRY_VERIFY(!shown("checkButton"));
    QVERIFY(shown("updatesBusy"));
}

void TestUpdateViews::updateNowIsWorkedByTheKeyboard()
{
    m_quick->settings().update([](Settings &s) { s.lang = "ar"; });
    QVERIFY(open());
    drive(UpdateState::available);
    QTRY_VERIFY(shown("updateNowButton"));
    QQuickItem *button = find("updateNowButton");
    button->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(m_quick->window(), Qt::Key_Return);
    QCOMPARE(m_controller->state(), UpdateState::downloading);
    // The last request must be for the installer address from the signed manifest, which shows
    // that the key press began the download and not another check.
    QCOMPARE(m_http.requests.last(), QUrl("https://localhost/nuralin/i"));
    QTRY_VERIFY(shown("updateProgressLine"));
    QVERIFY(!shown("updateNowButton"));
}

void TestUpdateViews::failedDownloadHidesTheBannerAndExplainsInTheRow()
{
    m_quick->settings().update([](Settings &s) { s.lang = "en"; });
    QVERIFY(open());
    drive(UpdateState::failed, "checksum");
    QTRY_VERIFY(!find("updateBanner")->isVisible());
    QCOMPARE(textOf("updatesSubtitle"),
             QStringLiteral("The file arrived incomplete or changed, so it was not installed. Please try again."));
    QVERIFY(shown("checkButton"));
    QVERIFY(m_launcher.started.isEmpty());
    // Hidden entries are listed too, so a rejected download may not leave even a dot file behind.
    QCOMPARE(QDir(m_temp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestUpdateViews::screenshots()
{
    const QString folder = qEnvironmentVariable("NURALIN_UPDATE_SCREENSHOTS");
    if (folder.isEmpty())
        QSKIP("set NURALIN_UPDATE_SCREENSHOTS to a folder to write the screenshots");
    QDir().mkpath(folder);
    struct Shot { const char *name; const char *page; UpdateState state; const char *how; };
    const Shot shots[] = {
        {"home-available", "HomePage", UpdateState::available, "Faster start-up and a clearer counter."},
        {"home-downloading", "HomePage", UpdateState::downloading, ""},
        {"settings-available", "SettingsScreen", UpdateState::available, ""},
        {"settings-failed", "SettingsScreen", UpdateState::failed, "checksum"},
        {"settings-idle", "SettingsScreen", UpdateState::idle, ""},
    };
    for (const Shot &shot : shots) {
        for (bool english : {false, true}) {
            for (const char *theme : {"day", "night"}) {
                // Qt Test has called init() only once for this function, and drive() needs an idle
                // controller, so each picture gets its own fresh set-up. Five shots, two languages
                // and two themes make 20 files.
                cleanup();
                init();
                m_quick->settings().update([&](Settings &s) {
                    s.lang = english ? "en" : "ar";
                    s.theme = QString::fromLatin1(theme) == "day" ? ReadingTheme::Day : ReadingTheme::Night;
                    // With less motion, pictures of the same state are less likely to catch an
                    // animation half-way.
                    s.reduceMotion = true;
                });
                QVERIFY(open(shot.page));
                drive(shot.state, shot.how);
                if (QString::fromLatin1(shot.page) == "SettingsScreen") {
                    // Focus without a focus ring scrolls the row into view.
                    QTRY_VERIFY(shown("checkButton") || shown("updateButton"));
                    // The available state offers the update button, while failed and idle offer
                    // the check button, so whichever is on show takes the focus.
                    find(shown("checkButton") ? "checkButton" : "updateButton")->forceActiveFocus(Qt::OtherFocusReason);
                }
                // Gives scrolling and drawing time to settle before the window is grabbed.
                QTest::qWait(400);
                // The four parts keep the names apart, as in home-available-en-day.png, and a
                // second run into the same folder writes to the same names.
                const QString file = QStringLiteral("%1/%2-%3-%4.png")
                        .arg(folder, QString::fromLatin1(shot.name), english ? "en" : "ar", QString::fromLatin1(theme));
                QVERIFY(m_quick->window()->grabWindow().save(file));
            }
        }
    }
}

QTEST_MAIN(TestUpdateViews)
#include "tst_updateviews.moc"
