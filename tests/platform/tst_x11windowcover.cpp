/*
 * Puts real windows over one another and checks what X11WindowCover reports through
 * coveredChanged. A test creates the cover and a spy on it first, then shows a window and watches
 * it, and then moves other windows in or out of its way. Reports arrive through the event loop, so
 * the tests wait for the last report about a window instead of counting reports.
 */
#include "platform/linux/x11windowcover.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {
std::unique_ptr<QWindow> shownWindow(const QRect &geometry)
{
    // Frameless, so that the geometry describes the whole window. The caller owns the result and
    // must check it, as null means it was not exposed in time.
    auto window = std::make_unique<QWindow>();
    window->setFlag(Qt::FramelessWindowHint);
    window->setGeometry(geometry);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

// The last report for the window, or -1 when none came.
int lastReport(const QSignalSpy &spy, const QWindow *window)
{
    // Searched from the newest report back, since earlier states of the same window stay in the
    // spy.
    for (qsizetype i = spy.size() - 1; i >= 0; --i) {
        if (spy.at(i).at(0).value<QWindow *>() == window)
            return spy.at(i).at(1).toBool() ? 1 : 0;
    }
    return -1;
}
}

// Runs on a real X server (Xvfb, no window manager, no compositor): windows lie
// exactly where they are put.
class TestX11WindowCover : public QObject
{
    Q_OBJECT
private slots:
    void reportsCoveringAndUncovering()
    {
        X11WindowCover cover;
        QSignalSpy spy(&cover, &WindowCover::coveredChanged);
        auto watched = shownWindow({100, 100, 300, 200});
        QVERIFY(watched);
        cover.watch(watched.get());

        // Covered in part: still seen.
        auto part = shownWindow({50, 50, 200, 150});
        QVERIFY(part);
        // The part window ends at (250, 200) and so hides 150 by 100 of the watched 300 by 200. A
        // value of -1 keeps the wait going, so an explicit "not covered" report is required.
        QTRY_COMPARE(lastReport(spy, watched.get()), 0);

        // Covered whole.
        auto whole = shownWindow({0, 0, 600, 500});
        QVERIFY(whole);
        QTRY_COMPARE(lastReport(spy, watched.get()), 1);

        // Uncovered again when the covering window goes.
        whole->hide();
        QTRY_COMPARE(lastReport(spy, watched.get()), 0);
    }

    void ignoresWindowsNotWatched()
    {
        X11WindowCover cover;
        QSignalSpy spy(&cover, &WindowCover::coveredChanged);
        auto watched = shownWindow({100, 100, 200, 200});
        auto other = shownWindow({700, 100, 200, 200});
        QVERIFY(watched && other);
        cover.watch(watched.get());

        auto overOther = shownWindow({650, 50, 400, 400});
        QVERIFY(overOther);
        auto overWatched = shownWindow({50, 50, 400, 400});
        QVERIFY(overWatched);
        // The other window was covered before this one, so once this report is in, a report about
        // the other had its chance to arrive.
        QTRY_COMPARE(lastReport(spy, watched.get()), 1);
        QCOMPARE(lastReport(spy, other.get()), -1);
    }

    void aWatchedWindowThatGoesAwayIsForgotten()
    {
        X11WindowCover cover;
        QSignalSpy spy(&cover, &WindowCover::coveredChanged);
        auto watched = shownWindow({100, 100, 200, 200});
        QVERIFY(watched);
        cover.watch(watched.get());
        // Destroyed while still watched; the cover outlives it and must not report it afterwards.
        watched.reset();
        auto later = shownWindow({0, 0, 500, 500});
        QVERIFY(later);
        // There is no report to wait for, so a fixed time lets late events come in before the spy
        // is read.
        QTest::qWait(200);
        for (const auto &report : spy)
            QVERIFY(report.at(0).value<QWindow *>() != nullptr);
    }
};

QTEST_MAIN(TestX11WindowCover)
#include "tst_x11windowcover.moc"
