// The chapter page and the reader as a keyboard user meets them, with the shipped
// book: counting with Space (a held key once), turning pages with the arrows in the
// reading direction, Home/End, the reset key, the counter's auto-advance through the
// pager, the wheel (sideways turns, vertical only scrolls), the stored position, the
// number of cards kept alive, the evening wording handed to the cards, and the chapter
// page's header, reset and Start Reading.
#include "quickharness.h"
#include "core/numerals.h"

#include <QAccessible>

using TestSupport::QuickHarness;

namespace {

constexpr qint64 morning = 27;

} // namespace

class TestReadingPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void spaceCountsOncePerPress_data();
    void spaceCountsOncePerPress();
    void arrowsFollowTheReadingDirection_data();
    void arrowsFollowTheReadingDirection();
    void ctrlBackspaceResets();
    void completingTapTurnsThePage();
    void aTurnByHandCancelsTheAutoAdvance_data();
    void aTurnByHandCancelsTheAutoAdvance();
    void animatedTurnArrives();
    void wheelTurnsOnlySideways_data();
    void wheelTurnsOnlySideways();
    void fewCardsAlive();
    void eveningWordingReachesTheCard_data();
    void eveningWordingReachesTheCard();
    void lastPageAndSingleItem();
    void counterAnnouncesItsState();
    void chapterPageHeaderAndReset();
    void previewLinesAreEvenlySpaced_data();
    void previewLinesAreEvenlySpaced();
    void headerOpensAtItsTop();
    void startReadingAndHome();

private:
    QQuickItem *pushReader(const QVariantList &ids, int start, const QString &title = QStringLiteral("t"));
    QQuickItem *pushChapter(qint64 number, bool evening = false);
    QQuickItem *find(const QString &objectName) const;
    int cardsAlive() const;
    QVariantList morningIds() const;
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false);
    void wheel(QPointF scenePos, QPoint angleDelta, QPoint pixelDelta, Qt::ScrollPhase phase);

    std::unique_ptr<QuickHarness> m_quick;
};

void TestReadingPages::initTestCase()
{
    QuickHarness::prepare();
}

void TestReadingPages::init()
{
    m_quick = std::make_unique<QuickHarness>();
    // Page turns happen at once, so every check is immediate.
    m_quick->settings().update([](Settings &s) { s.reduceMotion = true; });
}

void TestReadingPages::cleanup()
{
    m_quick.reset();
}

QQuickItem *TestReadingPages::find(const QString &objectName) const
{
    return m_quick->find(objectName);
}

QVariantList TestReadingPages::morningIds() const
{
    QVariantList ids;
    for (const DhikrItem &item : chapterByNumber(m_quick->book(), morning)->items)
        ids.append(item.id);
    return ids;
}

QQuickItem *TestReadingPages::pushReader(const QVariantList &ids, int start, const QString &title)
{
    if (!m_quick->window() && !m_quick->openWindow(QSize(700, 900)))
        return nullptr;
    QQuickItem *item = m_quick->open(QStringLiteral("ReaderPage"), {{"itemIds", ids}, {"startIndex", start}, {"title", title}});
    if (item && !QTest::qWaitFor([item] { return item->hasActiveFocus(); }, 2000))
        qWarning("the reader did not take the focus");
    return item;
}

QQuickItem *TestReadingPages::pushChapter(qint64 number, bool evening)
{
    if (!m_quick->window() && !m_quick->openWindow(QSize(700, 900)))
        return nullptr;
    return m_quick->open(QStringLiteral("ChapterPage"), {{"chapterNumber", number}, {"eveningMode", evening}});
}

// Delegates are not QObject children of the page, so count them in the visual tree.
static int countItems(const QQuickItem *item, const QString &objectName)
{
    int n = item->objectName() == objectName ? 1 : 0;
    const auto children = item->childItems();
    for (const QQuickItem *child : children)
        n += countItems(child, objectName);
    return n;
}

int TestReadingPages::cardsAlive() const
{
    return countItems(m_quick->window()->contentItem(), QStringLiteral("dhikrCard"));
}

void TestReadingPages::key(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(m_quick->window(), &press);
    if (!autoRepeat) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(m_quick->window(), &release);
    }
}

void TestReadingPages::wheel(QPointF scenePos, QPoint angleDelta, QPoint pixelDelta, Qt::ScrollPhase phase)
{
    QWheelEvent event(scenePos, m_quick->window()->mapToGlobal(scenePos), pixelDelta, angleDelta, Qt::NoButton,
                      Qt::NoModifier, phase, false);
    QCoreApplication::sendEvent(m_quick->window(), &event);
}

void TestReadingPages::spaceCountsOncePerPress_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("enter") << int(Qt::Key_Return);
}

void TestReadingPages::spaceCountsOncePerPress()
{
    QFETCH(int, key);
    m_quick->settings().update([](Settings &s) { s.autoAdvance = false; });
    QQuickItem *page = pushReader(morningIds(), 1); // id 76, three times
    QVERIFY(page);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(m_quick->window(), &press);
    // Holding the key repeats the press; none of the repeats counts.
    for (int i = 0; i < 5; ++i)
        this->key(key, Qt::NoModifier, true);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(m_quick->window(), &release);
    QCOMPARE(m_quick->progress().countOf(76), 1);
    this->key(key);
    QCOMPARE(m_quick->progress().countOf(76), 2);

    // The same with the focus on the counter itself.
    QQuickItem *counter = find("repetitionCounter");
    QVERIFY(counter);
    counter->forceActiveFocus(Qt::TabFocusReason);
    QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(m_quick->window(), &again);
    this->key(key, Qt::NoModifier, true);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(m_quick->window(), &up);
    QCOMPARE(m_quick->progress().countOf(76), 3);
    QCOMPARE(page->property("current").toInt(), 1); // auto-advance is off
}

void TestReadingPages::arrowsFollowTheReadingDirection_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("ar left is next") << false << 3 << int(Qt::Key_Left) << 4;
    QTest::newRow("ar right is previous") << false << 3 << int(Qt::Key_Right) << 2;
    QTest::newRow("ar right on the first page") << false << 0 << int(Qt::Key_Right) << 0;
    QTest::newRow("en right is next") << true << 3 << int(Qt::Key_Right) << 4;
    QTest::newRow("en left is previous") << true << 3 << int(Qt::Key_Left) << 2;
    QTest::newRow("end") << false << 3 << int(Qt::Key_End) << 23;
    QTest::newRow("home") << true << 20 << int(Qt::Key_Home) << 0;
    QTest::newRow("left on the last page (ar)") << false << 23 << int(Qt::Key_Left) << 23;
}

void TestReadingPages::arrowsFollowTheReadingDirection()
{
    QFETCH(bool, english);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    if (english)
        QVERIFY(m_quick->settings().set("lang", "en"));
    QQuickItem *page = pushReader(morningIds(), start);
    QVERIFY(page);
    QCOMPARE(page->property("current").toInt(), start);
    // The Next button's chevron points the way the pages go: left in Arabic.
    QQuickItem *next = find("nextButton");
    QVERIFY(next);
    QQuickItem *chevron = nullptr;
    for (QQuickItem *item : next->findChildren<QQuickItem *>()) {
        if (item->property("flipped").isValid())
            chevron = item;
    }
    QVERIFY(chevron);
    QCOMPARE(chevron->property("flipped").toBool(), !english);
    this->key(key);
    QCOMPARE(page->property("current").toInt(), expected);
    // The pill and the stored position follow the settled page.
    auto *pill = find("readerPill");
    QVERIFY(pill);
    const UiLanguage language = english ? UiLanguage::En : UiLanguage::Ar;
    QCOMPARE(pill->property("text").toString(),
             uiDigits(expected + 1, language) + QStringLiteral(" / ") + uiDigits(24, language));
    // A page that did not move is still recorded, once the first frame is out.
    QTRY_COMPARE(m_quick->progress().lastChapter(), morning);
    QCOMPARE(m_quick->progress().lastIndex(), expected);
}

void TestReadingPages::ctrlBackspaceResets()
{
    m_quick->progress().setCount(76, 2);
    QQuickItem *page = pushReader(morningIds(), 1);
    QVERIFY(page);
    QTRY_VERIFY(page->property("active").toBool()); // shortcuts wait for the push to settle
    QTest::keyClick(m_quick->window(), Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(m_quick->progress().countOf(76), 0);
}

void TestReadingPages::completingTapTurnsThePage()
{
    QQuickItem *page = pushReader(morningIds(), 0); // id 75, once
    QVERIFY(page);
    key(Qt::Key_Space);
    QCOMPARE(m_quick->progress().countOf(75), 1);
    QCOMPARE(page->property("current").toInt(), 0); // the flash is seen first
    QTRY_COMPARE_WITH_TIMEOUT(page->property("current").toInt(), 1, 5000);
    QCOMPARE(m_quick->progress().lastIndex(), 1);

    // A tap on a complete item turns at once.
    m_quick->progress().setCount(76, 3);
    key(Qt::Key_Space);
    QCOMPARE(page->property("current").toInt(), 2);
}

void TestReadingPages::aTurnByHandCancelsTheAutoAdvance_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("animated");
    QTest::addColumn<int>("nextKey");
    QTest::newRow("ar, left arrow") << false << false << int(Qt::Key_Left);
    QTest::newRow("en, right arrow, animated") << true << true << int(Qt::Key_Right);
}

// Space completes the item and schedules the turn; the arrow turns by hand first. The
// reader stays on the page turned to instead of skipping the one after it.
void TestReadingPages::aTurnByHandCancelsTheAutoAdvance()
{
    QFETCH(bool, english);
    QFETCH(bool, animated);
    QFETCH(int, nextKey);
    if (english)
        QVERIFY(m_quick->settings().set("lang", "en"));
    if (animated)
        m_quick->settings().update([](Settings &s) { s.reduceMotion = false; });
    QQuickItem *page = pushReader(morningIds(), 0); // id 75, once
    QVERIFY(page);
    key(Qt::Key_Space);
    QCOMPARE(m_quick->progress().countOf(75), 1);
    key(nextKey);
    QTRY_COMPARE_WITH_TIMEOUT(page->property("current").toInt(), 1, 5000);
    QTest::qWait(900); // past the auto-advance delay and any turn it would start
    QCOMPARE(page->property("current").toInt(), 1);
    QCOMPARE(m_quick->progress().lastIndex(), 1);
}

void TestReadingPages::animatedTurnArrives()
{
    m_quick->settings().update([](Settings &s) { s.reduceMotion = false; });
    QQuickItem *page = pushReader(morningIds(), 0);
    QVERIFY(page);
    QMetaObject::invokeMethod(page, "goToPage", Q_ARG(QVariant, 5));
    // The page is current once the turn has settled.
    QTRY_COMPARE_WITH_TIMEOUT(page->property("current").toInt(), 5, 5000);
    QCOMPARE(m_quick->progress().lastIndex(), 5);
    // Out of range: ignored.
    QMetaObject::invokeMethod(page, "goToPage", Q_ARG(QVariant, 24));
    QMetaObject::invokeMethod(page, "goToPage", Q_ARG(QVariant, -1));
    QTest::qWait(600);
    QCOMPARE(page->property("current").toInt(), 5);
}

void TestReadingPages::wheelTurnsOnlySideways_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("cardAtItsEnd"); // else at its top
    QTest::addColumn<QPoint>("notch");
    QTest::addColumn<bool>("touchpad");
    QTest::addColumn<int>("turn");

    // Eight notches, as a reader scrolling a long card goes on doing past its end.
    QTest::newRow("down past the end (ar)") << false << true << QPoint(0, -120) << false << 0;
    QTest::newRow("down past the end (en)") << true << true << QPoint(0, -120) << false << 0;
    QTest::newRow("up past the top (ar)") << false << false << QPoint(0, 120) << false << 0;
    QTest::newRow("touchpad down past the end (en)") << true << true << QPoint(0, -120) << true << 0;
    // Sideways, as a drag the same way: towards the left edge is next in Arabic.
    QTest::newRow("towards the left edge (ar): next") << false << false << QPoint(120, 0) << false << 1;
    QTest::newRow("towards the right edge (ar): previous") << false << false << QPoint(-120, 0) << false << -1;
    QTest::newRow("towards the right edge (en): next") << true << true << QPoint(-120, 0) << false << 1;
    QTest::newRow("touchpad swipe (ar): one page") << false << false << QPoint(120, 0) << true << 1;
}

// The wheel never turns pages behind the reader's back: a vertical wheel the card has
// no room for leaves the page, and the position recorded, as they were.
void TestReadingPages::wheelTurnsOnlySideways()
{
    QFETCH(bool, english);
    QFETCH(bool, cardAtItsEnd);
    QFETCH(QPoint, notch);
    QFETCH(bool, touchpad);
    QFETCH(int, turn);
    if (english)
        QVERIFY(m_quick->settings().set("lang", "en"));
    const int start = 10;
    QQuickItem *page = pushReader(morningIds(), start);
    QVERIFY(page);
    QTRY_COMPARE(m_quick->progress().lastChapter(), morning);
    QCOMPARE(m_quick->progress().lastIndex(), start);
    QQuickItem *pager = find("readerPager");
    QVERIFY(pager);
    QVariant card;
    QVERIFY(QMetaObject::invokeMethod(pager, "cardOnShow", Q_RETURN_ARG(QVariant, card)));
    auto *flickable = card.value<QQuickItem *>();
    QVERIFY(flickable);
    const qreal end = std::max(0.0, flickable->property("contentHeight").toReal() - flickable->height());
    flickable->setProperty("contentY", cardAtItsEnd ? end : 0.0);
    // In the card's margin on the side away from its scroll bar: a selectable text or
    // the bar under the pointer keeps a sideways wheel for itself.
    const bool rightToLeft = pager->property("rightToLeft").toBool();
    const QPointF centre = flickable->mapToScene(QPointF(rightToLeft ? flickable->width() - 8 : 8, flickable->height() / 2));

    if (touchpad) {
        // One swipe: a beginning, a run of updates with pixels and angles, an end.
        const QPoint pixels = notch / 8;
        wheel(centre, QPoint(), QPoint(), Qt::ScrollBegin);
        for (int i = 0; i < 8; ++i)
            wheel(centre, notch / 4, pixels, Qt::ScrollUpdate);
        wheel(centre, QPoint(), QPoint(), Qt::ScrollEnd);
    } else {
        for (int i = 0; i < 8; ++i) {
            wheel(centre, notch, QPoint(), Qt::NoScrollPhase);
            QTest::qWait(30);
        }
    }
    QTest::qWait(400); // past any turn and the wheel's quiet time
    QCOMPARE(page->property("current").toInt(), turn == 0 ? start : start + turn * (touchpad ? 1 : 8));
    QCOMPARE(m_quick->progress().lastIndex(), page->property("current").toInt());
    if (turn == 0)
        QCOMPARE(flickable->property("contentY").toReal(), cardAtItsEnd ? end : 0.0);
}

void TestReadingPages::fewCardsAlive()
{
    QQuickItem *page = pushReader(morningIds(), 10);
    QVERIFY(page);
    QTRY_COMPARE(cardsAlive(), 3); // the shown card and both neighbours
    key(Qt::Key_End);
    QTRY_COMPARE(cardsAlive(), 2); // no neighbour after the last
    key(Qt::Key_Home);
    QTRY_COMPARE(cardsAlive(), 2);
}

void TestReadingPages::eveningWordingReachesTheCard_data()
{
    QTest::addColumn<bool>("evening");
    QTest::newRow("morning") << false;
    QTest::newRow("evening") << true;
}

// The reader hands its evening mode through the pager to every card: an evening reader
// shows the evening wording first, a morning one after the text.
void TestReadingPages::eveningWordingReachesTheCard()
{
    QFETCH(bool, evening);
    const QList<DhikrItem> &items = chapterByNumber(m_quick->book(), morning)->items;
    const auto withEvening = std::find_if(items.cbegin(), items.cend(),
                                          [](const DhikrItem &item) { return !item.evening.isEmpty(); });
    QVERIFY(withEvening != items.cend());
    const int start = int(withEvening - items.cbegin());
    QVERIFY(m_quick->openWindow(QSize(700, 900)));
    QVERIFY(m_quick->open(QStringLiteral("ReaderPage"),
                          {{"itemIds", morningIds()}, {"startIndex", start}, {"eveningMode", evening}}));
    QQuickItem *pager = find(QStringLiteral("readerPager"));
    QVERIFY(pager);
    QQuickItem *card = nullptr;
    QTRY_VERIFY([&] {
        QVariant shown;
        QMetaObject::invokeMethod(pager, "cardOnShow", Q_RETURN_ARG(QVariant, shown));
        card = shown.value<QQuickItem *>();
        return card && card->property("itemId").toLongLong() == withEvening->id;
    }());
    QQuickItem *above = QuickHarness::findIn(card, QStringLiteral("eveningAbove"));
    QQuickItem *below = QuickHarness::findIn(card, QStringLiteral("eveningBelow"));
    QVERIFY(above && below);
    QCOMPARE(above->isVisible(), evening);
    QCOMPARE(below->isVisible(), !evening);
}

void TestReadingPages::lastPageAndSingleItem()
{
    QQuickItem *page = pushReader(morningIds(), 23);
    QVERIFY(page);
    QCOMPARE(find("nextButton")->isEnabled(), false);
    QCOMPARE(find("readerPill")->property("text").toString(), QStringLiteral("٢٤ / ٢٤"));
    m_quick->closeWindow();

    QQuickItem *single = pushReader({QVariant(qint64(91))}, 0, QStringLiteral("مفضل"));
    QVERIFY(single);
    QCOMPARE(find("nextButton")->isEnabled(), false);
    QCOMPARE(find("readerPill")->property("text").toString(), QStringLiteral("١ / ١"));
    QCOMPARE(find("readerTitle")->property("text").toString(), QStringLiteral("مفضل"));
    // Position of a favourite: its place in its own chapter.
    QTRY_COMPARE(m_quick->progress().lastIndex(), 16);
    QCOMPARE(m_quick->progress().lastChapter(), morning);
}

void TestReadingPages::counterAnnouncesItsState()
{
    m_quick->settings().update([](Settings &s) { s.autoAdvance = false; });
    QQuickItem *page = pushReader(morningIds(), 1); // three times
    QVERIFY(page);
    QQuickItem *counter = find("repetitionCounter");
    QVERIFY(counter);
    QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(counter);
    QVERIFY(a11y);
    QCOMPARE(a11y->role(), QAccessible::Button);
    QCOMPARE(a11y->text(QAccessible::Name), QStringLiteral("العدّاد ٠ من ٣، اضغط للعدّ، اضغط مطوّلاً للتصفير"));
    // A screen reader's press counts like a tap.
    QVERIFY(a11y->actionInterface());
    a11y->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_quick->progress().countOf(76), 1);
    QCOMPARE(find("counterValue")->property("text").toString(), QStringLiteral("١"));
    QCOMPARE(find("counterCaption")->property("text").toString(), QStringLiteral("من ٣"));
    m_quick->progress().setCount(76, 3);
    QCOMPARE(a11y->text(QAccessible::Name), QStringLiteral("اكتمل العدد، اضغط للانتقال"));
}

void TestReadingPages::chapterPageHeaderAndReset()
{
    m_quick->progress().setCount(76, 2); // partly counted: still "not started"
    m_quick->progress().setCount(1, 1);  // another chapter
    QQuickItem *page = pushChapter(morning);
    QVERIFY(page);
    QQuickItem *subtitle = nullptr;
    QTRY_VERIFY((subtitle = find("chapterSubtitle")));
    QCOMPARE(subtitle->property("text").toString(), QStringLiteral("٢٤ ذكرًا • لم تبدأ بعد"));
    QQuickItem *reset = find("resetCount");
    QVERIFY(reset);
    QVERIFY(!reset->isVisible());

    m_quick->progress().setCount(75, 1);
    QCOMPARE(subtitle->property("text").toString(), QStringLiteral("٢٤ ذكرًا • أتممت ١"));
    QVERIFY(reset->isVisible());
    QMetaObject::invokeMethod(reset, "clicked");
    QCOMPARE(m_quick->progress().countOf(75), 0);
    QCOMPARE(m_quick->progress().countOf(76), 0);
    QCOMPARE(m_quick->progress().countOf(1), 1);
    QVERIFY(!reset->isVisible());
    QCOMPARE(find("chapterTitle")->property("text").toString(), QStringLiteral("أذكار الصباح والمساء"));
}

void TestReadingPages::startReadingAndHome()
{
    QVERIFY(m_quick->settings().set("lang", "en"));
    QQuickItem *chapter = pushChapter(morning, true); // as the evening tile opens it
    QVERIFY(chapter);
    QQuickItem *start = nullptr;
    QTRY_VERIFY((start = find("startReading")));
    QMetaObject::invokeMethod(start, "clicked");
    QObject *stack = m_quick->window()->property("stack").value<QObject *>();
    QCOMPARE(stack->property("depth").toInt(), 3);
    auto *reader = stack->property("currentItem").value<QQuickItem *>();
    QVERIFY(reader);
    QCOMPARE(reader->objectName(), QStringLiteral("readerPage"));
    QCOMPARE(reader->property("current").toInt(), 0);
    QCOMPARE(reader->property("title").toString(), QStringLiteral("Morning and evening remembrances"));
    QCOMPARE(reader->property("itemIds").toList().size(), 24);
    QVERIFY(reader->property("eveningMode").toBool());

    QMetaObject::invokeMethod(find("readerHome"), "clicked");
    QCOMPARE(stack->property("depth").toInt(), 1);
}

// Baselines of a block of Arabic text, found in the pixels: the rows where the ink of
// each line is densest (the joining stroke runs along the baseline).
static QList<int> baselines(const QImage &image, const QRect &area, const QColor &ink)
{
    QList<int> density;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int n = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue()) < 90)
                ++n;
        }
        density.append(n);
    }
    QList<int> peaks;
    int y = 0;
    while (y < density.size()) {
        if (density.at(y) == 0) {
            ++y;
            continue;
        }
        // One line of ink: up to the next blank row.
        int best = y;
        int end = y;
        while (end < density.size() && density.at(end) > 0) {
            if (density.at(end) > density.at(best))
                best = end;
            ++end;
        }
        if (end - y >= 4)
            peaks.append(best);
        y = end;
    }
    // A band of vowel marks standing apart above or below its line is thin ink, far
    // from the density of a baseline's joining stroke: it is not a line.
    int densest = 0;
    for (int peak : peaks)
        densest = std::max(densest, density.at(peak));
    QList<int> lines;
    for (int peak : peaks) {
        if (density.at(peak) * 5 >= densest * 2)
            lines.append(area.top() + peak);
    }
    return lines;
}

void TestReadingPages::previewLinesAreEvenlySpaced_data()
{
    QTest::addColumn<QString>("font");
    QTest::newRow("Scheherazade") << QStringLiteral("sch");
    QTest::newRow("Amiri") << QStringLiteral("amiri");
}

// The list row's preview has its lines 1.8 × 18 ≈ 32 pixels apart, measured between
// the baselines drawn, whatever the font's own line spacing.
void TestReadingPages::previewLinesAreEvenlySpaced()
{
    QFETCH(QString, font);
    QVERIFY(m_quick->settings().set("font", font));
    QQuickItem *page = pushChapter(morning);
    QVERIFY(page);
    QQuickItem *preview = nullptr;
    QTRY_VERIFY((preview = find("itemPreview")));
    QTRY_VERIFY(preview->property("lineCount").toInt() >= 2);
    // The style's push transition slides the page in: measure it where it comes to rest.
    QTRY_VERIFY(!find("stack")->property("busy").toBool());
    const QImage image = m_quick->window()->grabWindow();
    const QRect area = preview->mapRectToScene(QRectF(0, 0, preview->width(), preview->height())).toAlignedRect();
    const QList<int> lines = baselines(image, area.adjusted(0, -20, 0, 20), QColor(0x18, 0x22, 0x1F));
    QVERIFY2(lines.size() >= 2, qPrintable(QStringLiteral("%1 lines of ink").arg(lines.size())));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const int pitch = lines.at(i) - lines.at(i - 1);
        QVERIFY2(std::abs(pitch - 32) <= 4, qPrintable(QStringLiteral("lines %1 px apart").arg(pitch)));
    }
    // The row is as tall as its content: three lines, the room the first line's marks
    // need above them, the chips and the card's padding.
    QQuickItem *row = preview;
    while (row && row->objectName() != QStringLiteral("chapterItemRow"))
        row = row->parentItem();
    QVERIFY(row);
    // A screen reader hears the row's number, then the preview's words.
    const QString spoken = row->property("text").toString();
    QVERIFY(!preview->property("text").toString().isEmpty());
    QVERIFY2(spoken.contains(preview->property("text").toString()), qPrintable(spoken));
    const qreal marks = preview->property("topPadding").toReal();
    QVERIFY2(marks <= 0.8 * 18, qPrintable(QString::number(marks)));
    QVERIFY2(row->height() <= 3 * 33 + marks + 4 + 6 + 30 + 28 + 4, qPrintable(QString::number(row->height())));
    // No mark reaches the card's top edge: the first ink lies well inside the card.
    const QRectF card = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    const QRect above(area.left(), int(card.top()), area.width(), area.top() - int(card.top()) + 12);
    int firstInk = -1;
    for (int y = above.top(); y <= above.bottom() && firstInk < 0; ++y) {
        for (int x = above.left(); x <= above.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < 3 * 0x60) {
                firstInk = y;
                break;
            }
        }
    }
    QVERIFY(firstInk >= 0);
    QVERIFY2(firstInk - card.top() >= 6, qPrintable(QStringLiteral("ink %1 px below the card's edge").arg(firstInk - card.top())));
}

// A chapter whose note wraps (English, the Ummah collection's chapter) opens with its
// header's top, and the back button, in view.
void TestReadingPages::headerOpensAtItsTop()
{
    QVERIFY(m_quick->settings().set("lang", "en"));
    if (!m_quick->window())
        QVERIFY(m_quick->openWindow(QSize(700, 600)));
    m_quick->window()->resize(700, 600);
    // The Ummah collection's one section, under its painted scene, as its home tile opens it.
    QVERIFY(m_quick->open(QStringLiteral("ChapterPage"),
                          {{"chapterNumber", 1001}, {"sceneKey", "aqsa"}, {"title", "Ummah"}}));
    QQuickItem *back = nullptr;
    QTRY_VERIFY((back = find("backButton")));
    QTRY_VERIFY(!find("stack")->property("busy").toBool());
    QTest::qWait(100);
    const QRectF box = back->mapRectToScene(QRectF(0, 0, back->width(), back->height()));
    QVERIFY2(box.top() >= 0, qPrintable(QString::number(box.top())));
    QQuickItem *note = find("chapterNote");
    QVERIFY(note);
    QVERIFY(note->property("lineCount").toInt() >= 2);
}

QTEST_MAIN(TestReadingPages)
#include "tst_readingpages.moc"
