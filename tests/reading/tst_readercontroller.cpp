/*
 * Taps through a reader built on a small book and checks what it writes to the store, what it
 * signals and when it asks for the next page. Each test gets fresh stores from init() and builds
 * its reader over them, mostly through reader(). A completing tap emits its signals at once and
 * leaves a page turn pending, so several tests have to let the event loop run before they can
 * judge. The reader only requests a page: the tests call setCurrent() themselves where a pager
 * would.
 */
#include "readingfixture.h"

#include "core/bookhandle.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"
#include "reading/counterstep.h"
#include "reading/readercontroller.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// One open reader: the count step against the real progress store, the completion
// message, the auto-advance that follows the page shown when it fires, and the
// recorded position.
class TestReaderController : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() and cleanup() around each test and each data row, so no count, favourite
    // or setting carries over.
    void init();
    void cleanup();

    void countsToTheTargetThenCompletes();
    void completionMessageFollowsLanguage();
    void autoAdvanceAfterCompletion();
    void aPageChangeCancelsThePendingAdvance_data();
    void aPageChangeCancelsThePendingAdvance();
    void tapOnCompleteTurnsAtOnce();
    void autoAdvanceOffNeverTurns();
    void lastPageNeverTurns();
    void pendingAdvanceDiesWithTheReader();
    void resetAndFavourite();
    void stateFollowsTheStore();
    void startIndexBeforeTheList();
    void storedPositionPastAShorterChapterClamps_data();
    void storedPositionPastAShorterChapterClamps();
    void recordsThePlaceInTheItemsOwnChapter_data();
    void recordsThePlaceInTheItemsOwnChapter();
    void headerProgress();

private:
    std::unique_ptr<ReaderController> reader(const QVariantList &ids, int start = 0);

    // Owned here and lent to the readers as bare pointers. Readers are locals of the tests, so
    // they are gone before cleanup() frees these.
    std::unique_ptr<BookHandle> m_book;
    std::unique_ptr<ProgressStore> m_progress;
    std::unique_ptr<SettingsStore> m_settings;
};

void TestReaderController::init()
{
    m_book = std::make_unique<BookHandle>(smallBook());
    // The fixed day keeps the counts from being cleared by a change of date during a run.
    m_progress = std::make_unique<ProgressStore>([] { return QDate(2025, 3, 7); });
    m_settings = std::make_unique<SettingsStore>();
}

void TestReaderController::cleanup()
{
    m_settings.reset();
    m_progress.reset();
    m_book.reset();
}

// Builds a reader ready for use. The list is set before the page, so start is judged against a
// known length.
std::unique_ptr<ReaderController> TestReaderController::reader(const QVariantList &ids, int start)
{
    auto r = std::make_unique<ReaderController>();
    r->setProgress(m_progress.get());
    r->setSettings(m_settings.get());
    r->setBook(m_book.get());
    r->setItemIds(ids);
    r->setCurrent(start);
    return r;
}

void TestReaderController::countsToTheTargetThenCompletes()
{
    auto r = reader({1, 2, 3}, 1); // id 2, three times
    // Switched off so that the fourth tap shows only that counting stops; with it on, that tap
    // would ask for the next page. The reader exists already, so it must pick up the change.
    m_settings->update([](Settings &s) { s.autoAdvance = false; });
    QSignalSpy counted(r.get(), &ReaderController::counted);
    QSignalSpy completed(r.get(), &ReaderController::completed);

    r->countTap();
    r->countTap();
    QCOMPARE(m_progress->countOf(2), 2);
    QCOMPARE(r->count(), 2);
    QVERIFY(!r->done());
    QCOMPARE(completed.count(), 0);

    r->countTap();
    QCOMPARE(m_progress->countOf(2), 3);
    QVERIFY(r->done());
    QCOMPARE(counted.count(), 3);
    QCOMPARE(counted.at(0).at(0).toBool(), false);
    QCOMPARE(counted.at(1).at(0).toBool(), false);
    // The flag is true only for the tap that reaches the target, here the third of three.
    QCOMPARE(counted.at(2).at(0).toBool(), true);
    QCOMPARE(completed.count(), 1);

    // Past the target nothing more is counted or announced.
    r->countTap();
    QCOMPARE(m_progress->countOf(2), 3);
    QCOMPARE(counted.count(), 3);
    QCOMPARE(completed.count(), 1);
    // Other items are untouched.
    QCOMPARE(m_progress->countOf(1), 0);
}

void TestReaderController::completionMessageFollowsLanguage()
{
    auto r = reader({1, 2, 3}, 1);
    QSignalSpy completed(r.get(), &ReaderController::completed);
    for (int i = 0; i < 3; ++i)
        r->countTap();
    // takeFirst() also empties the spy, so the next one finds the English message. The target of 3
    // appears in Arabic digits.
    QCOMPARE(completed.takeFirst().at(0).toString(), QStringLiteral("اكتملت ٣ ✓"));

    r->setEnglish(true);
    // Id 1 needs a single tap, and its message then carries no number.
    r->setCurrent(0);
    r->countTap();
    QCOMPARE(completed.takeFirst().at(0).toString(), QStringLiteral("Done ✓"));
}

void TestReaderController::autoAdvanceAfterCompletion()
{
    // Nothing switches the auto-advance on, so this also relies on it being on in a new settings
    // store.
    auto r = reader({1, 2, 3}, 0);
    QSignalSpy turns(r.get(), &ReaderController::pageRequested);
    r->countTap();
    // Not at once: the flash is seen first.
    QCOMPARE(turns.count(), 0);
    // Returns as soon as the signal comes; 5000 ms is only the limit for a slow machine.
    QVERIFY(turns.wait(5000));
    QCOMPARE(turns.count(), 1);
    // The argument is the index of the page wanted, the one after page 0.
    QCOMPARE(turns.at(0).at(0).toInt(), 1);
}

void TestReaderController::aPageChangeCancelsThePendingAdvance_data()
{
    QTest::addColumn<QString>("how");
    // The page indexes requested over the whole test, in order; an empty list means none at all.
    QTest::addColumn<QList<int>>("turns");
    // The user turns to the second page before the delay ends: no second turn.
    QTest::newRow("the pager settles elsewhere") << QStringLiteral("settle") << QList<int>{};
    QTest::newRow("a turn by hand begins") << QStringLiteral("cancel") << QList<int>{};
    // A tap on the now complete item turns at once, and only once.
    QTest::newRow("tapped again") << QStringLiteral("tap") << QList<int>{1};
}

void TestReaderController::aPageChangeCancelsThePendingAdvance()
{
    QFETCH(QString, how);
    QFETCH(QList<int>, turns);
    auto r = reader({1, 2, 3}, 0); // id 1, once
    QSignalSpy requested(r.get(), &ReaderController::pageRequested);
    r->countTap();
    // Shows that an advance really was waiting, or the checks below would prove nothing.
    QVERIFY(r->advancePending());
    if (how == u"settle")
        r->setCurrent(1);
    else if (how == u"cancel")
        r->cancelPendingAdvance();
    else
        r->countTap();
    QVERIFY(!r->advancePending());
    // Waits until the timer would have fired, so a turn that was not cancelled would be caught as
    // an extra entry.
    QTest::qWait(autoAdvanceDelayMs + 300);
    QList<int> got;
    for (const QList<QVariant> &args : requested)
        got.append(args.at(0).toInt());
    QCOMPARE(got, turns);
}

void TestReaderController::tapOnCompleteTurnsAtOnce()
{
    // Item 1 is complete before the reader opens, so the very first tap is already one too many
    // and turns without the delay.
    m_progress->setCount(1, 1);
    auto r = reader({1, 2, 3}, 0);
    QSignalSpy turns(r.get(), &ReaderController::pageRequested);
    QSignalSpy counted(r.get(), &ReaderController::counted);
    r->countTap();
    QCOMPARE(turns.count(), 1);
    QCOMPARE(turns.at(0).at(0).toInt(), 1);
    QCOMPARE(counted.count(), 0);
    QCOMPARE(m_progress->countOf(1), 1);
}

void TestReaderController::autoAdvanceOffNeverTurns()
{
    m_settings->update([](Settings &s) { s.autoAdvance = false; });
    auto r = reader({1, 2, 3}, 0);
    QSignalSpy turns(r.get(), &ReaderController::pageRequested);
    QSignalSpy completed(r.get(), &ReaderController::completed);
    r->countTap(); // completes
    r->countTap(); // complete already
    QCOMPARE(completed.count(), 1);
    // wait() gives false when the time runs out without a signal, which is the wanted result here.
    QVERIFY(!turns.wait(1000));
    QCOMPARE(m_progress->countOf(1), 1);
}

void TestReaderController::lastPageNeverTurns()
{
    // Index 2 is the last of three pages, so there is no page to turn to, either after the delay
    // or on a further tap.
    auto r = reader({1, 2, 3}, 2);
    QSignalSpy turns(r.get(), &ReaderController::pageRequested);
    QSignalSpy completed(r.get(), &ReaderController::completed);
    r->countTap();
    QCOMPARE(completed.count(), 1); // the flash still shows
    r->countTap();
    QVERIFY(!turns.wait(1000));

    // A one-item reader (a favourite) is always on its last page.
    auto single = reader({10}, 0);
    QSignalSpy singleTurns(single.get(), &ReaderController::pageRequested);
    single->countTap();
    single->countTap();
    single->countTap();
    QVERIFY(!singleTurns.wait(1000));
    QVERIFY(single->lastPage());
}

void TestReaderController::pendingAdvanceDiesWithTheReader()
{
    auto r = reader({1, 2, 3}, 0);
    int turned = 0;
    // The counter lives outside the reader, so it can still be read after the reader is gone.
    connect(r.get(), &ReaderController::pageRequested, this, [&turned] { ++turned; });
    r->countTap();
    r.reset(); // the page is closed before the delay ends
    // Keeps the event loop running, so a timer that had outlived the reader would get its chance
    // to fire.
    QTest::qWait(1000);
    QCOMPARE(turned, 0);
}

void TestReaderController::resetAndFavourite()
{
    auto r = reader({1, 2, 3}, 1);
    r->countTap();
    r->countTap();
    // Gives a second item a count, to show that the reset touches the current one alone.
    m_progress->setCount(3, 1);
    r->resetCount();
    QCOMPARE(m_progress->countOf(2), 0);
    QCOMPARE(m_progress->countOf(3), 1); // only the shown item

    QVERIFY(!r->favourite());
    r->toggleFavourite();
    QVERIFY(m_progress->isFavourite(2));
    QVERIFY(r->favourite());
    r->toggleFavourite();
    QVERIFY(!m_progress->isFavourite(2));
}

void TestReaderController::stateFollowsTheStore()
{
    auto r = reader({1, 2, 3}, 1);
    QSignalSpy state(r.get(), &ReaderController::stateChanged);
    QCOMPARE(r->target(), 3);
    // A change made elsewhere (another screen) shows in the reader.
    m_progress->setCount(2, 3);
    QVERIFY(state.count() > 0);
    QCOMPARE(r->count(), 3);
    QVERIFY(r->done());

    state.clear();
    r->setCurrent(2);
    QVERIFY(state.count() > 0);
    QCOMPARE(r->currentId(), 3);
    QCOMPARE(r->count(), 0);
    QVERIFY(r->lastPage());

    // Pages past the list are ignored.
    r->setCurrent(3);
    r->setCurrent(-1);
    QCOMPARE(r->current(), 2);

    // A count of another item leaves the shown page alone; its favourite and a new
    // day's first count (which clears this one) do not.
    m_progress->setCount(3, 1);
    // Cleared after item 3 got its count, because that is the page shown and its change does
    // signal.
    state.clear();
    m_progress->setCount(1, 1);
    QCOMPARE(state.count(), 0);
    m_progress->toggleFavourite(3);
    // Exactly one signal, so a favourite does not refresh the page twice.
    QCOMPARE(state.count(), 1);
    QVERIFY(r->favourite());
}

void TestReaderController::startIndexBeforeTheList()
{
    // QML may assign the start index before the list.
    ReaderController r;
    r.setProgress(m_progress.get());
    r.setBook(m_book.get());
    // With no list there is nothing to judge the index against, so it must be kept until
    // setItemIds() arrives.
    r.setCurrent(2);
    r.setItemIds({1, 2, 3});
    QCOMPARE(r.current(), 2);
    QCOMPARE(r.currentId(), 3);
}

// The list in the test has two ids, so the last valid index is 1. A start of 5 becomes 1, and the
// pill, which counts from one, reads "2 / 2".
void TestReaderController::storedPositionPastAShorterChapterClamps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("pill");

    // A stored position from when the chapter was longer.
    QTest::newRow("exactly the list's length") << 2 << 1 << QStringLiteral("2 / 2");
    QTest::newRow("well past the end") << 5 << 1 << QStringLiteral("2 / 2");
    QTest::newRow("the last item itself") << 1 << 1 << QStringLiteral("2 / 2");
    QTest::newRow("inside the list") << 0 << 0 << QStringLiteral("1 / 2");
}

void TestReaderController::storedPositionPastAShorterChapterClamps()
{
    QFETCH(int, start);
    ReaderController r;
    r.setProgress(m_progress.get());
    r.setBook(m_book.get());
    r.setEnglish(true);
    r.setCurrent(start);
    r.setItemIds({1, 2});
    // QTEST compares with the column of that name, so the expected value needs no QFETCH.
    QTEST(r.current(), "current");
    QTEST(r.pillText(), "pill");
    QVERIFY(r.currentId() != 0); // a page with its remembrance, never an empty one
}

// The index expected is the place in the item's own chapter, not in the reader's list. The last
// row shows the difference: item 11 is at 0 in a list of one but at 1 in chapter 2.
void TestReaderController::recordsThePlaceInTheItemsOwnChapter_data()
{
    QTest::addColumn<QVariantList>("ids");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("evening");
    QTest::addColumn<qint64>("chapter");
    QTest::addColumn<int>("index");

    QTest::newRow("chapter reader") << QVariantList{1, 2, 3} << 2 << false << qint64(1) << 2;
    QTest::newRow("evening reading") << QVariantList{10, 11} << 1 << true << qint64(2) << 1;
    QTest::newRow("a favourite opened alone") << QVariantList{11} << 0 << false << qint64(2) << 1;
}

void TestReaderController::recordsThePlaceInTheItemsOwnChapter()
{
    QFETCH(QVariantList, ids);
    QFETCH(int, current);
    QFETCH(bool, evening);
    // Starts from a position that differs from the expected one in chapter, index and evening
    // flag, so a value that recordPosition() left alone would show.
    m_progress->setLastPosition(9, 9, !evening);
    auto r = reader(ids, current);
    r->setEveningMode(evening);
    r->recordPosition();
    QTEST(m_progress->lastChapter(), "chapter");
    QTEST(m_progress->lastIndex(), "index");
    QCOMPARE(m_progress->lastEvening(), evening);
}

void TestReaderController::headerProgress()
{
    auto r = reader({1, 2, 3, 10, 11}, 1);
    // The current page counts as reached: index 1 is the second of five, so 2 / 5 = 0.4. The list
    // spans two chapters, and the length of the list is what counts.
    QCOMPARE(r->progressValue(), 2.0 / 5.0);
    QCOMPARE(r->pillText(), QStringLiteral("٢ / ٥"));
    r->setEnglish(true);
    QCOMPARE(r->pillText(), QStringLiteral("2 / 5"));
    QCOMPARE(r->pageCount(), 5);
}

// The core application this creates provides the event loop that the timers and the waits depend
// on.
QTEST_GUILESS_MAIN(TestReaderController)
#include "tst_readercontroller.moc"
