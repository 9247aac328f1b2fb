/*
 * Checks the save-failure message at three levels: the notice object alone, the bar shown inside
 * the app frame, and the question asked when closing. The notice tests call it directly, while the
 * bar tests attach it to a real preferences store with watch(), so a failure travels from disk to
 * store to notice to QML. Saves are made to fail by putting a plain file where the settings folder
 * should be. Wording is checked in English and Arabic through data rows, and the Arabic must hold
 * no Latin letters.
 */
#include "core/savenotice.h"
#include "platform/preferencesstore.h"

#include "quickharness.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::QuickHarness;

// The message a user gets when changes stop reaching the disk.
class TestSaveNotice : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase runs once before the tests, and a slot
    // ending in _data fills the table for the test it is named after, which then runs once per
    // row.
    void initTestCase();
    void text_data();
    void text();
    void onlyTheFirstFailureSpeaks();
    void comesBackAfterALaterFailure();
    void failingStoreShowsTheBar_data();
    void failingStoreShowsTheBar();
    void damagedFileStartShowsTheNotice_data();
    void damagedFileStartShowsTheNotice();
    void lastSaveAtClose_data();
    void lastSaveAtClose();
};

namespace {

// Matches unaccented A to Z only, which is enough to catch an English system message leaking into
// an Arabic sentence.
bool hasLatinLetters(const QString &text)
{
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

} // namespace

void TestSaveNotice::initTestCase()
{
    QuickHarness::prepare();
}

void TestSaveNotice::text_data()
{
    using Problem = PreferencesStore::SaveProblem;
    // Column names and types must match what the test fetches; a mismatch shows up when the test
    // runs, not when it is compiled.
    QTest::addColumn<bool>("english");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dismiss");
    // Only this row expects the reported reason in the text. The Arabic row for the same problem
    // has a fixed phrase in its place.
    QTest::newRow("english, the system's words") << true << Problem::Other
            << QStringLiteral("Your changes cannot be saved: No space left on device") << QStringLiteral("Dismiss");
    QTest::newRow("arabic, never the system's English") << false << Problem::Other
            << QStringLiteral("لا يمكن حفظ تغييراتك: تعذّرت الكتابة على القرص") << QStringLiteral("إغلاق");
    // The test reports "No space left on device" for every row, so a text without those words
    // shows that the problem kind chose it and not the reason.
    QTest::newRow("english, disk full") << true << Problem::DiskFull
            << QStringLiteral("Your changes cannot be saved: the disk is full") << QStringLiteral("Dismiss");
    QTest::newRow("arabic, disk full") << false << Problem::DiskFull
            << QStringLiteral("لا يمكن حفظ تغييراتك: القرص ممتلئ") << QStringLiteral("إغلاق");
    QTest::newRow("arabic, not allowed") << false << Problem::NotAllowed
            << QStringLiteral("لا يمكن حفظ تغييراتك: الكتابة في مجلد الإعدادات غير مسموح بها") << QStringLiteral("إغلاق");
    QTest::newRow("arabic, folder unusable") << false << Problem::FolderUnusable
            << QStringLiteral("لا يمكن حفظ تغييراتك: تعذّر استخدام مجلد الإعدادات") << QStringLiteral("إغلاق");
}

void TestSaveNotice::text()
{
    QFETCH(bool, english);
    QFETCH(PreferencesStore::SaveProblem, problem);
    SaveNotice notice;
    notice.setEnglish(english);
    notice.report(QStringLiteral("No space left on device"), problem);
    // QTEST compares with the named column of the current row, so these two need no QFETCH.
    QTEST(notice.text(), "text");
    QTEST(notice.dismissText(), "dismiss");
    // The question at the window's close is in the same one language.
    QVERIFY(notice.closingText().startsWith(notice.text()));
    // Covers all the closing strings, button labels included, since none of them has a column of
    // its own.
    if (!english) {
        QVERIFY2(!hasLatinLetters(notice.closingText()), qPrintable(notice.closingText()));
        QVERIFY(!hasLatinLetters(notice.retryText() + notice.closeAnywayText()));
    }
}

void TestSaveNotice::onlyTheFirstFailureSpeaks()
{
    SaveNotice notice;
    QSignalSpy changed(&notice, &SaveNotice::changed);
    QVERIFY(!notice.shown());
    notice.report(QStringLiteral("first"));
    QVERIFY(notice.shown());
    notice.report(QStringLiteral("second"));
    QCOMPARE(notice.reason(), QStringLiteral("first"));
    // The second report changed neither the reason nor the number of signals.
    QCOMPARE(changed.size(), 1);
    notice.dismiss();
    QVERIFY(!notice.shown());
    notice.report(QStringLiteral("third")); // dismissed stays dismissed
    QVERIFY(!notice.shown());
    notice.setEnglish(true); // a language change follows at once
    // Three in all: one came from the first report, which leaves two for the dismissal and the
    // language switch, so the ignored third report adds none.
    QCOMPARE(changed.size(), 3);
}

void TestSaveNotice::comesBackAfterALaterFailure()
{
    SaveNotice notice;
    notice.report(QStringLiteral("first"), PreferencesStore::SaveProblem::DiskFull);
    notice.dismiss();
    // Saving works again, then fails again: the user hears of it again.
    notice.saved();
    // A successful save only re-arms the notice after a dismissal; it must not bring the bar back.
    QVERIFY(!notice.shown());
    notice.report(QStringLiteral("later"), PreferencesStore::SaveProblem::NotAllowed);
    QVERIFY(notice.shown());
    // The reason comes from the new failure; the one kept from before the successful save is gone.
    QCOMPARE(notice.reason(), QStringLiteral("later"));
    // A save that lands makes the bar's claim untrue: it goes by itself.
    notice.saved();
    QVERIFY(!notice.shown());
}

void TestSaveNotice::failingStoreShowsTheBar_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("english") << true << QStringLiteral("Your changes cannot be saved: the settings folder cannot be used");
    QTest::newRow("arabic") << false << QStringLiteral("لا يمكن حفظ تغييراتك: تعذّر استخدام مجلد الإعدادات");
}

void TestSaveNotice::failingStoreShowsTheBar()
{
    QFETCH(bool, english);
    QFETCH(QString, prefix);

    // A configuration "folder" that is a file: no save can ever succeed.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile blocker(dir.filePath(QStringLiteral("config")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PreferencesStore prefs(dir.filePath(QStringLiteral("config/preferences.json")));
    // A file that does not exist yet is not a load error, so this start counts as a good one and
    // no notice is due. Compare the damaged file below, where load() returns false.
    QVERIFY(prefs.load());

    // The stores read from and write to that failing store, as the program's do.
    QuickHarness quick;
    // The harness is declared after prefs and so destroyed before it, which keeps the store alive
    // as long as anything that writes to it.
    SettingsStore &settings = quick.settings();
    ProgressStore &progress = quick.progress();
    settings.loadSettings(&prefs);
    progress.loadProgress(&prefs);
    AppRoot *root = quick.root();
    QVERIFY(root);
    root->saveNotice()->watch(&prefs);

    // In the frame every page sits in, which builds the bar only once there is a failure.
    QVERIFY(quick.openWindow(QSize(600, 500)));
    QQuickItem *frame = quick.show("AppFrame {}", QSizeF(600, 500));
    QVERIFY(frame);
    // Gives null both when the bar has not been built and when it is there but hidden, so one
    // check serves before the failure and after the dismissal.
    const auto shownBar = [&quick]() -> QQuickItem * {
        QQuickItem *bar = quick.find(QStringLiteral("saveProblemBar"));
        return bar && bar->isVisible() ? bar : nullptr;
    };
    QVERIFY(!shownBar());

    // The language switch is itself a change the store fails to save.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot save the preferences to ")));
    QVERIFY(settings.set(QStringLiteral("lang"), english ? QStringLiteral("en") : QStringLiteral("ar")));
    progress.setCount(12, 1);
    // Forces the write now, so the failure and its expected warning come at a known point.
    prefs.flush();
    QTRY_VERIFY(shownBar());
    QQuickItem *bar = shownBar();
    // Across the page, clear of its edges and of the navigation bar.
    const QRectF placed = bar->mapRectToItem(frame, QRectF(0, 0, bar->width(), bar->height()));
    // With a 600 by 500 frame the bar is 568 wide, leaving 16 on either side, and its bottom edge
    // is at 412.
    QCOMPARE(placed.width(), frame->width() - 32);
    QCOMPARE(placed.left(), 16.0);
    QVERIFY(placed.height() > 40);
    QCOMPARE(placed.bottom(), frame->height() - 88);

    auto *text = bar->findChild<QQuickItem *>(QStringLiteral("saveProblemText"));
    QVERIFY(text);
    // The whole text is compared, although the column is called prefix.
    QCOMPARE(text->property("text").toString(), prefix);
    QCOMPARE(QAccessible::queryAccessibleInterface(bar)->role(), QAccessible::AlertMessage);

    // A screen reader's press dismisses it; the program went on all along.
    auto *dismiss = bar->findChild<QQuickItem *>(QStringLiteral("saveProblemDismiss"));
    QVERIFY(dismiss);
    // Reached by the keyboard, the button shows its ring.
    auto *ring = dismiss->findChild<QQuickItem *>(QStringLiteral("focusRing"));
    QVERIFY(ring);
    QVERIFY(!ring->isVisible());
    // The focus reason matters: the ring is expected for focus that arrives by Tab.
    dismiss->forceActiveFocus(Qt::TabFocusReason);
    QTRY_VERIFY(ring->isVisible());
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(dismiss);
    QVERIFY(button && button->actionInterface());
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!shownBar());
    // The count set before the failed save is still held in memory; neither the failure nor the
    // dismissal rolled it back.
    QCOMPARE(progress.countOf(12), 1);
}

void TestSaveNotice::damagedFileStartShowsTheNotice_data()
{
    QTest::addColumn<bool>("english");
    // Only the end of the message is fixed, because the path in the middle changes with each
    // temporary folder.
    QTest::addColumn<QString>("defaults");
    QTest::newRow("english") << true << QStringLiteral("and the defaults are in use.");
    QTest::newRow("arabic") << false << QStringLiteral("وتُستخدم الآن الإعدادات الافتراضية.");
}

void TestSaveNotice::damagedFileStartShowsTheNotice()
{
    QFETCH(bool, english);
    QFETCH(QString, defaults);

    // A start on a file that is not JSON: it is moved aside and the stores start empty.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("preferences.json"));
    QFile damaged(path);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // Stray bytes come before the brace and the object is never closed. The fragment still says
    // "en", yet the Arabic row expects Arabic, so nothing may be salvaged from it.
    damaged.write("\x93\x01{\"lang\": \"en\", \"tsbAll\"");
    damaged.close();
    PreferencesStore prefs(path);
    QVERIFY(!prefs.load());
    QVERIFY(!prefs.damagedFilePath().isEmpty());

    QuickHarness quick;
    quick.settings().loadSettings(&prefs);
    quick.progress().loadProgress(&prefs);
    AppRoot *root = quick.root();
    // The load has already failed by now, so watch() must pick up a problem that happened before
    // it was called, not just later ones.
    root->saveNotice()->watch(&prefs);
    // The Arabic row sets nothing, which also checks that Arabic is the language after a start
    // with defaults.
    if (english)
        QVERIFY(quick.settings().set(QStringLiteral("lang"), QStringLiteral("en")));

    QVERIFY(quick.openWindow(QSize(600, 500)));
    QQuickItem *frame = quick.show("AppFrame {}", QSizeF(600, 500));
    QVERIFY(frame);
    QQuickItem *bar = nullptr;
    // The condition is evaluated again on each try, so bar is looked up afresh until it is
    // visible. The inner parentheses keep the assignment apart from the && test.
    QTRY_VERIFY((bar = quick.find(QStringLiteral("saveProblemBar"))) && bar->isVisible());
    auto *text = bar->findChild<QQuickItem *>(QStringLiteral("saveProblemText"));
    QVERIFY(text);
    const QString shown = text->property("text").toString();
    // Says what happened, where the file is now, and that the defaults are in use.
    QVERIFY2(shown.contains(QDir::toNativeSeparators(prefs.damagedFilePath())), qPrintable(shown));
    QVERIFY2(shown.endsWith(defaults), qPrintable(shown));
    if (!english) {
        // The path has Latin letters of its own, so it is cut out before the rest is checked.
        QString words = shown;
        words.remove(QDir::toNativeSeparators(prefs.damagedFilePath()));
        QVERIFY2(!hasLatinLetters(words), qPrintable(shown));
    }
    QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(alert->role(), QAccessible::AlertMessage);
    QCOMPARE(alert->text(QAccessible::Name), shown);

    // From the keyboard: focus the button and press it.
    auto *dismiss = bar->findChild<QQuickItem *>(QStringLiteral("saveProblemDismiss"));
    QVERIFY(dismiss);
    dismiss->forceActiveFocus(Qt::TabFocusReason);
    // The key press goes to the window, which passes it to the item with active focus; sent too
    // early, it would miss the button.
    QTRY_VERIFY(dismiss->hasActiveFocus());
    QTest::keyClick(quick.window(), Qt::Key_Space);
    QTRY_VERIFY(!bar->isVisible() || !quick.find(QStringLiteral("saveProblemBar")));
}

void TestSaveNotice::lastSaveAtClose_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("question");
    QTest::newRow("english") << true
            << QStringLiteral("Your changes cannot be saved: the settings folder cannot be used. "
                              "If you close now, they will be lost.");
    QTest::newRow("arabic") << false
            << QStringLiteral("لا يمكن حفظ تغييراتك: تعذّر استخدام مجلد الإعدادات. إن أغلقت الآن فستضيع.");
}

void TestSaveNotice::lastSaveAtClose()
{
    QFETCH(bool, english);
    QFETCH(QString, question);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString blocker = dir.filePath(QStringLiteral("config"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    PreferencesStore prefs(blocker + QStringLiteral("/preferences.json"));
    // Hour-long delays keep automatic retries out of the test, so the attempts are those made
    // through mayClose() and each expected warning is matched by one failure.
    prefs.setRetryDelays({std::chrono::hours(1), std::chrono::hours(1)});
    QVERIFY(prefs.load());
    SaveNotice notice;
    notice.setEnglish(english);
    notice.watch(&prefs);
    QVERIFY(notice.mayClose()); // nothing unsaved

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot save the preferences to ")));
    prefs.setInt(QStringLiteral("tsbAll"), 5);
    // The last attempt fails: the window stays, and the question names the problem.
    QVERIFY(!notice.mayClose());
    QCOMPARE(notice.closingText(), question);

    // The dialog is bound to the harness's own notice, not the local one above, so that one is
    // given the same language and problem by hand. Its reason "x" must not appear in the question.
    QuickHarness quick;
    quick.root();
    QVERIFY(quick.openWindow(QSize(600, 500)));
    QQuickItem *dialogHost = quick.show("Item { property alias dialog: d\n"
                                        "UnsavedChangesDialog { id: d; notice: AppRoot.saveNotice } }",
                                        QSizeF(600, 500));
    QVERIFY(dialogHost);
    quick.root()->saveNotice()->setEnglish(english);
    quick.root()->saveNotice()->report(QStringLiteral("x"), PreferencesStore::SaveProblem::FolderUnusable);
    auto *dialog = dialogHost->property("dialog").value<QObject *>();
    QVERIFY(dialog);
    // The signal is declared in QML and the dialog is known here only as a QObject, so the signal
    // and open() are reached by name.
    QSignalSpy retry(dialog, SIGNAL(retry()));
    QMetaObject::invokeMethod(dialog, "open");
    QQuickItem *text = nullptr;
    QTRY_VERIFY((text = quick.find(QStringLiteral("unsavedChangesText"))) && text->isVisible());
    QCOMPARE(text->property("text").toString(), question);
    QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(quick.find(QStringLiteral("unsavedChangesAlert")));
    QVERIFY(alert);
    QCOMPARE(alert->role(), QAccessible::AlertMessage);
    QCOMPARE(alert->text(QAccessible::Name), question);
    // The keyboard starts on "try again".
    QQuickItem *retryButton = quick.find(QStringLiteral("unsavedChangesRetry"));
    QVERIFY(retryButton);
    QTRY_VERIFY(retryButton->hasActiveFocus());
    QTest::keyClick(quick.window(), Qt::Key_Space);
    // The button only emits retry here; the saving itself is tried below through the local notice.
    QCOMPARE(retry.size(), 1);

    // The user makes room and tries again: the change reaches the disk.
    QVERIFY(QFile::remove(blocker));
    // The value 5 stayed pending through the failed attempt, and mayClose() tries again at once
    // instead of waiting out the hour.
    QVERIFY(notice.mayClose());
    PreferencesStore again(blocker + QStringLiteral("/preferences.json"));
    QVERIFY(again.load());
    // Read by a second store from the disk, so a value held only in the first store's memory could
    // not pass. Comparing with an optional also tells a missing key from a stored number.
    QCOMPARE(again.getInt(QStringLiteral("tsbAll")), std::optional<qint64>(5));

    // Or agrees to lose it.
    QVERIFY(QDir(blocker).removeRecursively());
    // The successful save turned this path into a folder, which has to go before a plain file can
    // block it again.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot save the preferences to ")));
    // Differs from the 5 already on disk, so there is really something to lose.
    prefs.setInt(QStringLiteral("tsbAll"), 6);
    QVERIFY(!notice.mayClose());
    notice.closeAnyway();
    // Nothing was repaired since the refusal above, so it is closeAnyway() alone that turns the
    // answer to true.
    QVERIFY(notice.mayClose());
}

// Supplies main() for this one class. The moc file is included because a Q_OBJECT class defined in
// a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestSaveNotice)
#include "tst_savenotice.moc"
