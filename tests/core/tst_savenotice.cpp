#include "core/savenotice.h"
#include "platform/preferencesstore.h"

#include "quickharness.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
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
    void initTestCase();
    void text_data();
    void text();
    void onlyTheFirstFailureSpeaks();
    void failingStoreShowsTheBar_data();
    void failingStoreShowsTheBar();
};

void TestSaveNotice::initTestCase()
{
    QuickHarness::prepare();
}

void TestSaveNotice::text_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dismiss");
    QTest::newRow("english") << true << QStringLiteral("Your changes cannot be saved: No space left on device")
                             << QStringLiteral("Dismiss");
    QTest::newRow("arabic") << false << QStringLiteral("لا يمكن حفظ تغييراتك: No space left on device")
                            << QStringLiteral("إغلاق");
}

void TestSaveNotice::text()
{
    QFETCH(bool, english);
    SaveNotice notice;
    notice.setEnglish(english);
    notice.report(QStringLiteral("No space left on device"));
    QTEST(notice.text(), "text");
    QTEST(notice.dismissText(), "dismiss");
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
    QCOMPARE(changed.size(), 1);
    notice.dismiss();
    QVERIFY(!notice.shown());
    notice.report(QStringLiteral("third")); // dismissed stays dismissed
    QVERIFY(!notice.shown());
    notice.setEnglish(true); // a language change follows at once
    QCOMPARE(changed.size(), 3);
}

void TestSaveNotice::failingStoreShowsTheBar_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("english") << true << QStringLiteral("Your changes cannot be saved: ");
    QTest::newRow("arabic") << false << QStringLiteral("لا يمكن حفظ تغييراتك: ");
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
    QVERIFY(prefs.load());

    // The stores read from and write to that failing store, as the program's do.
    QuickHarness quick;
    SettingsStore &settings = quick.settings();
    ProgressStore &progress = quick.progress();
    settings.loadSettings(&prefs);
    progress.loadProgress(&prefs);
    AppRoot *root = quick.root();
    QVERIFY(root);
    connect(&prefs, &PreferencesStore::writeFailed, root->saveNotice(), &SaveNotice::report);

    // In the frame every page sits in, which builds the bar only once there is a failure.
    QVERIFY(quick.openWindow(QSize(600, 500)));
    QQuickItem *frame = quick.show("AppFrame {}", QSizeF(600, 500));
    QVERIFY(frame);
    const auto shownBar = [&quick]() -> QQuickItem * {
        QQuickItem *bar = quick.find(QStringLiteral("saveProblemBar"));
        return bar && bar->isVisible() ? bar : nullptr;
    };
    QVERIFY(!shownBar());

    // The language switch is itself a change the store fails to save.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot save the preferences to ")));
    QVERIFY(settings.set(QStringLiteral("lang"), english ? QStringLiteral("en") : QStringLiteral("ar")));
    progress.setCount(12, 1);
    prefs.flush();
    QTRY_VERIFY(shownBar());
    QQuickItem *bar = shownBar();
    // Across the page, clear of its edges and of the navigation bar.
    const QRectF placed = bar->mapRectToItem(frame, QRectF(0, 0, bar->width(), bar->height()));
    QCOMPARE(placed.width(), frame->width() - 32);
    QCOMPARE(placed.left(), 16.0);
    QVERIFY(placed.height() > 40);
    QCOMPARE(placed.bottom(), frame->height() - 88);

    auto *text = bar->findChild<QQuickItem *>(QStringLiteral("saveProblemText"));
    QVERIFY(text);
    QVERIFY2(text->property("text").toString().startsWith(prefix), qPrintable(text->property("text").toString()));
    QCOMPARE(QAccessible::queryAccessibleInterface(bar)->role(), QAccessible::AlertMessage);

    // A screen reader's press dismisses it; the program went on all along.
    auto *dismiss = bar->findChild<QQuickItem *>(QStringLiteral("saveProblemDismiss"));
    QVERIFY(dismiss);
    // Reached by the keyboard, the button shows its ring.
    auto *ring = dismiss->findChild<QQuickItem *>(QStringLiteral("focusRing"));
    QVERIFY(ring);
    QVERIFY(!ring->isVisible());
    dismiss->forceActiveFocus(Qt::TabFocusReason);
    QTRY_VERIFY(ring->isVisible());
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(dismiss);
    QVERIFY(button && button->actionInterface());
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!shownBar());
    QCOMPARE(progress.countOf(12), 1);
}

QTEST_MAIN(TestSaveNotice)
#include "tst_savenotice.moc"
