/*
 * Feeds tables of inputs to the ReaderPages functions and compares each answer with the one in the
 * table. Qt Test pairs the slots by name: the one ending in _data fills the rows, then its partner
 * runs once per row, fetches the inputs and lets QTEST compare against the named column. A column
 * name must therefore read the same in both slots. Pages are zero-based, and -1 means that there
 * is no page to go to.
 */
#include "reading/readerstate.h"

#include <QTest>

// Test columns hold their values by meta type, so the enum must be known to QMetaType before the
// pill rows can store and fetch it.
Q_DECLARE_METATYPE(UiLanguage)

// Page arithmetic of the reader: bounds, the header's progress, keys and the wheel.
class TestReaderState : public QObject
{
    Q_OBJECT

private slots:
    void pageAfter_data();
    void pageAfter();
    void progress_data();
    void progress();
    void pill_data();
    void pill();
    void keys_data();
    void keys();
    void wheel_data();
    void wheel();
    void pillColour_data();
    void pillColour();
};

void TestReaderState::pageAfter_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("after");

    QTest::newRow("first of 24") << 0 << 24 << 1;
    QTest::newRow("before the last") << 22 << 24 << 23;
    QTest::newRow("last") << 23 << 24 << -1;
    QTest::newRow("one-page reader") << 0 << 1 << -1;
    QTest::newRow("empty reader") << 0 << 0 << -1;
    // A current page outside the range gives -1; it is not clamped to the last page.
    QTest::newRow("current past the end") << 30 << 24 << -1;
    // A bare current + 1 would give 0 here, a valid page, so this row fails if just the upper
    // bound is checked.
    QTest::newRow("negative current") << -1 << 24 << -1;
}

void TestReaderState::pageAfter()
{
    QFETCH(int, current);
    QFETCH(int, pages);
    QTEST(ReaderPages::after(current, pages), "after");
}

void TestReaderState::progress_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("pages");
    QTest::addColumn<double>("value");

    QTest::newRow("first of 4") << 0 << 4 << 0.25;
    // Progress counts the page on show as read: index 5 is the sixth page, so 6 / 24 = 0.25.
    QTest::newRow("opened at index 5 of 24") << 5 << 24 << 6.0 / 24.0;
    QTest::newRow("last") << 3 << 4 << 1.0;
    QTest::newRow("one-page reader is full") << 0 << 1 << 1.0;
    // With no pages the division would be 0 / 0, so the empty reader needs its own answer.
    QTest::newRow("empty") << 0 << 0 << 0.0;
}

void TestReaderState::progress()
{
    QFETCH(int, current);
    QFETCH(int, pages);
    QTEST(ReaderPages::progress(current, pages), "value");
}

void TestReaderState::pill_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("pages");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("text");

    QTest::newRow("one-page en") << 0 << 1 << UiLanguage::En << QStringLiteral("1 / 1");
    QTest::newRow("one-page ar") << 0 << 1 << UiLanguage::Ar << QStringLiteral("١ / ١");
    // Index 5 is shown as 6. The language changes the digits, while the string keeps the current
    // page before the total.
    QTest::newRow("6 of 24 ar") << 5 << 24 << UiLanguage::Ar << QStringLiteral("٦ / ٢٤");
    QTest::newRow("6 of 24 en") << 5 << 24 << UiLanguage::En << QStringLiteral("6 / 24");
}

void TestReaderState::pill()
{
    QFETCH(int, current);
    QFETCH(int, pages);
    QFETCH(UiLanguage, language);
    QTEST(ReaderPages::pill(current, pages, language), "text");
}

void TestReaderState::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("target");

    // Ten pages throughout.
    QTest::newRow("ltr right is next") << int(Qt::Key_Right) << 3 << false << 4;
    QTest::newRow("ltr left is previous") << int(Qt::Key_Left) << 3 << false << 2;
    QTest::newRow("rtl left is next") << int(Qt::Key_Left) << 3 << true << 4;
    QTest::newRow("rtl right is previous") << int(Qt::Key_Right) << 3 << true << 2;
    // Left means next here, but index 9 is the last of ten pages, so there is no wrap to 0.
    QTest::newRow("rtl left on the last page") << int(Qt::Key_Left) << 9 << true << -1;
    QTest::newRow("ltr left on the first page") << int(Qt::Key_Left) << 0 << false << -1;
    QTest::newRow("rtl right on the first page") << int(Qt::Key_Right) << 0 << true << -1;
    // Home is not mirrored: right-to-left still goes to index 0.
    QTest::newRow("home") << int(Qt::Key_Home) << 7 << true << 0;
    QTest::newRow("end") << int(Qt::Key_End) << 2 << false << 9;
    QTest::newRow("other keys do nothing") << int(Qt::Key_Up) << 3 << false << -1;
    // Space counts a repetition in the reader, so it must not turn the page as well.
    QTest::newRow("space is not a page key") << int(Qt::Key_Space) << 3 << true << -1;
}

void TestReaderState::keys()
{
    QFETCH(int, key);
    QFETCH(int, current);
    QFETCH(bool, rightToLeft);
    QTEST(ReaderPages::pageForKey(key, current, 10, rightToLeft), "target");
}

void TestReaderState::wheel_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("step");

    QTest::newRow("a notch down stays: the card's") << 0.0 << -120.0 << false << 0;
    QTest::newRow("a notch up stays") << 0.0 << 120.0 << false << 0;
    QTest::newRow("many notches down stay in rtl") << 0.0 << -480.0 << true << 0;
    QTest::newRow("part of a sideways notch waits") << -60.0 << 0.0 << false << 0;
    // The result is a direction, not a distance: -480 is four notches of 120 and still gives 1.
    QTest::newRow("several sideways notches still one page") << -480.0 << 0.0 << false << 1;
    QTest::newRow("swipe towards the right edge ltr: next") << -150.0 << 10.0 << false << 1;
    QTest::newRow("swipe towards the left edge ltr: previous") << 150.0 << 10.0 << false << -1;
    // The same positive dx as in the row above gives the opposite step, because the reading
    // direction flips the sign.
    QTest::newRow("swipe towards the left edge rtl: next") << 150.0 << -10.0 << true << 1;
    QTest::newRow("swipe towards the right edge rtl: previous") << -150.0 << 0.0 << true << -1;
    QTest::newRow("mostly vertical stays") << -100.0 << -130.0 << true << 0;
    // Sideways movement has to exceed the vertical; equal amounts do not turn the page.
    QTest::newRow("diagonal stays") << -130.0 << -130.0 << false << 0;
    QTest::newRow("nothing") << 0.0 << 0.0 << false << 0;
}

void TestReaderState::wheel()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(bool, rightToLeft);
    QTEST(ReaderPages::wheelStep(dx, dy, rightToLeft), "step");
}

void TestReaderState::pillColour_data()
{
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("end");
    QTest::addColumn<quint32>("text");

    QTest::newRow("dark end: the start colour") << 0xFF0B3D33u << 0xFF1F6F5Cu << 0xFF0B3D33u;
    QTest::newRow("light end: black") << 0xFF0B3D33u << 0xFFF2E6C8u << 0xFF000000u;
    // 0x80 is 128 of 255, about 0.502 as a plain fraction. Linearised as sRGB it is about 0.216,
    // so the start colour is kept.
    QTest::newRow("mid grey is below one half") << 0xFF123456u << 0xFF808080u << 0xFF123456u;
    QTest::newRow("white end: black") << 0xFF123456u << 0xFFFFFFFFu << 0xFF000000u;
}

void TestReaderState::pillColour()
{
    QFETCH(quint32, start);
    QFETCH(quint32, end);
    QTEST(ReaderPages::pillTextColour(start, end), "text");
    // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing against 0.0, so black
    // must give exactly zero.
    QCOMPARE(ReaderPages::luminance(0xFF000000u), 0.0);
    QCOMPARE(ReaderPages::luminance(0xFFFFFFFFu), 1.0);
}

// No application object is created, so the functions tested here must work without one.
QTEST_APPLESS_MAIN(TestReaderState)
#include "tst_readerstate.moc"
