/*
 * Checks the functions behind the counter, which take plain values and return plain values. Tables
 * pair inputs with the expected tap result, ring value, message, caption and accessible name. One
 * test chains taps instead, feeding every returned count into the next call. The caller holds the
 * count between taps, so no set-up or order of tests is needed.
 */
#include "reading/counterstep.h"

#include <QTest>

// Lets the two types be stored in the QVariant-based columns of the test tables.
Q_DECLARE_METATYPE(UiLanguage)
Q_DECLARE_METATYPE(CountStep::Advance)

// The counter's tap, its ring and the words it shows and announces.
class TestCounterStep : public QObject
{
    Q_OBJECT

private slots:
    void step_data();
    void step();
    void tapsInARowReachTheTargetOnce();
    void ring_data();
    void ring();
    void completion_data();
    void completion();
    void caption_data();
    void caption();
    void accessibleName_data();
    void accessibleName();
};

// The rows are bare values, read in column order: count, target, auto-advance and last page go in;
// counted, new count, completed and advance come out.
void TestCounterStep::step_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("autoAdvance");
    QTest::addColumn<bool>("lastPage");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<int>("newCount");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<CountStep::Advance>("advance");

    using A = CountStep::Advance;
    // 0 of 1 becomes 1 of 1, which completes the item; with auto-advance on and a page to follow,
    // the turn comes after a delay.
    QTest::newRow("once: first tap completes, turns later")
            << 0 << 1 << true << false << true << 1 << true << A::AfterDelay;
    QTest::newRow("once, auto-advance off: completes, stays")
            << 0 << 1 << false << false << true << 1 << true << A::None;
    QTest::newRow("3 times: first tap only counts") << 0 << 3 << true << false << true << 1 << false << A::None;
    QTest::newRow("3 times: second tap only counts") << 1 << 3 << true << false << true << 2 << false << A::None;
    QTest::newRow("3 times: third tap completes") << 2 << 3 << true << false << true << 3 << true << A::AfterDelay;
    // At 3 of 3 the tap is not counted and completed stays false, because completed marks the tap
    // that reaches the target and not the state of being full. The page turns without the delay.
    QTest::newRow("complete: tap turns at once") << 3 << 3 << true << false << false << 3 << false << A::Now;
    QTest::newRow("complete, auto-advance off: nothing") << 3 << 3 << false << false << false << 3 << false << A::None;
    // The last page overrides auto-advance: the tap still completes the count, but no turn is
    // asked for.
    QTest::newRow("last page: completes, never turns") << 0 << 1 << true << true << true << 1 << true << A::None;
    QTest::newRow("last page, complete: nothing") << 1 << 1 << true << true << false << 1 << false << A::None;
    // A stored count of 7 for a target of 3 is neither raised nor cut back to 3; it is treated as
    // complete.
    QTest::newRow("count above target stays") << 7 << 3 << true << false << false << 7 << false << A::Now;
    QTest::newRow("100 times: 99th tap completes") << 99 << 100 << true << false << true << 100 << true << A::AfterDelay;
    // With target 0 a count of 0 has already reached it, so the tap adds nothing and turns at
    // once.
    QTest::newRow("target 0 counts as complete") << 0 << 0 << true << false << false << 0 << false << A::Now;
}

void TestCounterStep::step()
{
    QFETCH(int, count);
    QFETCH(int, target);
    QFETCH(bool, autoAdvance);
    QFETCH(bool, lastPage);

    const CountStep s = countStep(count, target, autoAdvance, lastPage);
    // QTEST compares with the named column of the current row, which is why the four expected
    // values are not fetched above.
    QTEST(s.counted, "counted");
    QTEST(s.count, "newCount");
    QTEST(s.completed, "completed");
    QTEST(s.advance, "advance");
}

void TestCounterStep::tapsInARowReachTheTargetOnce()
{
    // Each tap reads what the previous one stored, as two quick taps do.
    int count = 0;
    int completions = 0;
    for (int tap = 0; tap < 12; ++tap) {
        // Target 10 with 12 taps: taps 1 to 9 count, tap 10 completes, and taps 11 and 12 leave
        // the count at 10 without reporting completion again. Auto-advance is off, so no turn is
        // involved.
        const CountStep s = countStep(count, 10, false, false);
        count = s.count;
        completions += s.completed ? 1 : 0;
    }
    QCOMPARE(count, 10);
    QCOMPARE(completions, 1);
}

// The value is count / target held between 0 and 1: 5 of 3 gives 1.0 and -2 of 3 gives 0.0. Target
// 0 gives an empty ring, although a tap on such a counter treats it as complete.
void TestCounterStep::ring_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("target");
    QTest::addColumn<double>("value");

    QTest::newRow("empty") << 0 << 3 << 0.0;
    QTest::newRow("a third") << 1 << 3 << 1.0 / 3.0;
    QTest::newRow("full") << 3 << 3 << 1.0;
    QTest::newRow("over the target is full") << 5 << 3 << 1.0;
    QTest::newRow("target 0 is empty") << 4 << 0 << 0.0;
    QTest::newRow("negative count is empty") << -2 << 3 << 0.0;
}

void TestCounterStep::ring()
{
    QFETCH(int, count);
    QFETCH(int, target);
    QFETCH(double, value);
    // QCOMPARE on doubles allows a small relative error, which suits 1/3; against 0.0 that
    // allowance shrinks to nothing, so the empty rows need an exact zero.
    QCOMPARE(counterRingValue(count, target), value);
}

// Targets 0 and 1 share the wording without a number. Higher targets name the number, in the
// digits of the language: 100 becomes ١٠٠ in Arabic.
void TestCounterStep::completion_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("message");

    QTest::newRow("once en") << 1 << UiLanguage::En << QStringLiteral("Done ✓");
    QTest::newRow("once ar") << 1 << UiLanguage::Ar << QStringLiteral("تمّ ✓");
    QTest::newRow("target 0 en") << 0 << UiLanguage::En << QStringLiteral("Done ✓");
    QTest::newRow("3 en") << 3 << UiLanguage::En << QStringLiteral("3 done ✓");
    QTest::newRow("3 ar") << 3 << UiLanguage::Ar << QStringLiteral("اكتملت ٣ ✓");
    QTest::newRow("100 ar") << 100 << UiLanguage::Ar << QStringLiteral("اكتملت ١٠٠ ✓");
}

void TestCounterStep::completion()
{
    QFETCH(int, target);
    QFETCH(UiLanguage, language);
    QTEST(completionMessage(target, language), "message");
}

// An untouched counter tells how often to repeat, or just to tap when the target is 1. Once
// counting has begun, the caption gives the target alone: 2 of 33 reads "of 33".
void TestCounterStep::caption_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("target");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("caption");

    QTest::newRow("untouched once en") << 0 << 1 << UiLanguage::En << QStringLiteral("Tap");
    QTest::newRow("untouched once ar") << 0 << 1 << UiLanguage::Ar << QStringLiteral("اضغط");
    QTest::newRow("untouched twice en") << 0 << 2 << UiLanguage::En << QStringLiteral("twice");
    QTest::newRow("untouched twice ar") << 0 << 2 << UiLanguage::Ar << QStringLiteral("مرتين");
    QTest::newRow("untouched 3 en") << 0 << 3 << UiLanguage::En << QStringLiteral("3 times");
    QTest::newRow("untouched 3 ar") << 0 << 3 << UiLanguage::Ar << QStringLiteral("٣ مرات");
    // The Arabic noun changes with the number, مرات for 3 but مرة for 100, so both forms need a
    // row.
    QTest::newRow("untouched 100 ar") << 0 << 100 << UiLanguage::Ar << QStringLiteral("١٠٠ مرة");
    QTest::newRow("counting en: plain digits") << 2 << 33 << UiLanguage::En << QStringLiteral("of 33");
    QTest::newRow("counting ar: interface digits") << 2 << 33 << UiLanguage::Ar << QStringLiteral("من ٣٣");
}

void TestCounterStep::caption()
{
    QFETCH(int, count);
    QFETCH(int, target);
    QFETCH(UiLanguage, language);
    QTEST(counterCaption(count, target, language), "caption");
}

// Below the target the name carries both numbers and the gestures; at the target it drops the
// numbers and says what a tap does next. Both 3 of 3 and 1 of 1 take that second form.
void TestCounterStep::accessibleName_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("target");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("name");

    QTest::newRow("counting en") << 1 << 3 << UiLanguage::En
                                 << QStringLiteral("Counter 1 of 3. Tap to count, long-press to reset");
    QTest::newRow("untouched en") << 0 << 100 << UiLanguage::En
                                  << QStringLiteral("Counter 0 of 100. Tap to count, long-press to reset");
    QTest::newRow("counting ar") << 1 << 3 << UiLanguage::Ar
                                 << QStringLiteral("العدّاد ١ من ٣، اضغط للعدّ، اضغط مطوّلاً للتصفير");
    QTest::newRow("done en") << 3 << 3 << UiLanguage::En << QStringLiteral("Done, tap to go on");
    QTest::newRow("done ar") << 1 << 1 << UiLanguage::Ar << QStringLiteral("اكتمل العدد، اضغط للانتقال");
}

void TestCounterStep::accessibleName()
{
    QFETCH(int, count);
    QFETCH(int, target);
    QFETCH(UiLanguage, language);
    QTEST(counterAccessibleName(count, target, language), "name");
}

// No application object is created; the tested functions are called directly and need no event
// loop.
QTEST_APPLESS_MAIN(TestCounterStep)
#include "tst_counterstep.moc"
