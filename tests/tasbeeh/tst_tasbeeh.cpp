/*
 * Checks the arithmetic and the wording of the tasbeeh counter as plain functions of a count and a
 * target, with no store or window behind them. Apart from one slot, the tests come in pairs: Qt
 * Test runs the `_data` slot to fill a table, then calls its partner once per row. The round is
 * the common ground: a tap's result is compared with tasbeehRound, and the status and label texts
 * are built from the round it returns. The tests share no state, so their order does not matter.
 */
#include "tasbeeh/tasbeeh.h"

#include <QTest>

// Qt Test finds its tests by slot name: `round` gets its rows from `round_data`. Rename both
// halves together, or the test runs without a table and its QFETCH fails.
class TestTasbeeh : public QObject
{
    Q_OBJECT

private slots:
    void round_data();
    void round();
    void tap_data();
    void tap();
    void texts_data();
    void texts();
    void flashTotalAndChips();
    void phrases_data();
    void phrases();
};

// A positive target splits the count into whole rounds and a rest: 34 with target 33 is 1 round
// and rest 1. When the rest is 0 after some counting, the round is complete and `shown` is the
// target itself, so the user reads 33 and not 0.
void TestTasbeeh::round_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("target");
    QTest::addColumn<bool>("noLimit");
    QTest::addColumn<qint64>("rounds");
    QTest::addColumn<qint64>("rest");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<qint64>("shown");
    QTest::addColumn<double>("progress");

    // Values go in the order of the columns above, and their types must match exactly. The LL
    // suffix gives qint64; a bare 0 would be an int and stop the test.
    QTest::newRow("fresh") << 0LL << 33LL << false << 0LL << 0LL << false << 0LL << 0.0;
    QTest::newRow("1 of 33") << 1LL << 33LL << false << 0LL << 1LL << false << 1LL << 1.0 / 33;
    QTest::newRow("32 of 33") << 32LL << 33LL << false << 0LL << 32LL << false << 32LL << 32.0 / 33;
    QTest::newRow("33 of 33") << 33LL << 33LL << false << 1LL << 0LL << true << 33LL << 1.0;
    QTest::newRow("34th") << 34LL << 33LL << false << 1LL << 1LL << false << 1LL << 1.0 / 33;
    QTest::newRow("second round done") << 66LL << 33LL << false << 2LL << 0LL << true << 33LL << 1.0;
    QTest::newRow("100 of 100") << 100LL << 100LL << false << 1LL << 0LL << true << 100LL << 1.0;
    QTest::newRow("999 of 1000") << 999LL << 1000LL << false << 0LL << 999LL << false << 999LL << 0.999;
    QTest::newRow("no limit, fresh") << 0LL << 0LL << true << 0LL << 0LL << false << 0LL << 0.0;
    // Without a limit nothing is divided: rounds stay 0, rest and shown carry the whole count, and
    // the progress stays at 0.
    QTest::newRow("no limit, long run") << 5000LL << 0LL << true << 0LL << 5000LL << false << 5000LL << 0.0;
    QTest::newRow("negative target is no limit") << 12LL << -5LL << true << 0LL << 12LL << false << 12LL << 0.0;
    QTest::newRow("stored 7, round done") << 14LL << 7LL << false << 2LL << 0LL << true << 7LL << 1.0;
    QTest::newRow("stored 7, into round 3") << 15LL << 7LL << false << 2LL << 1LL << false << 1LL << 1.0 / 7;
    QTest::newRow("target 1 completes every tap") << 5LL << 1LL << false << 5LL << 0LL << true << 1LL << 1.0;
    // The rest is 0 here just as after a finished round. Only the count tells the two apart, so
    // completeness also needs a count above 0.
    QTest::newRow("target 1 before any tap") << 0LL << 1LL << false << 0LL << 0LL << false << 0LL << 0.0;
    // In C++ the remainder of -1 by 33 is -1, which would show a negative number. The expected
    // rest is moved back into the range 0 to 32: -1 + 33 = 32.
    QTest::newRow("damaged negative count stays in the round")
        << -1LL << 33LL << false << 0LL << 32LL << false << 32LL << 32.0 / 33;
}

void TestTasbeeh::round()
{
    QFETCH(qint64, count);
    QFETCH(qint64, target);
    QFETCH(bool, noLimit);
    QFETCH(qint64, rounds);
    QFETCH(qint64, rest);
    QFETCH(bool, complete);
    QFETCH(qint64, shown);
    QFETCH(double, progress);

    const TasbeehRound r = tasbeehRound(count, target);
    QCOMPARE(r.noLimit, noLimit);
    QCOMPARE(r.rounds, rounds);
    QCOMPARE(r.rest, rest);
    QCOMPARE(r.complete, complete);
    QCOMPARE(r.shown, shown);
    // QCOMPARE allows doubles a small relative difference, so 1.0 / 33 need not match to the last
    // bit. That tolerance vanishes at 0, so rows that expect 0.0 need exactly 0.
    QCOMPARE(r.progress, progress);
}

// Each row gives the count before the tap. A round is done when the new count is above 0 and a
// multiple of a positive target: 65 becomes 66, which is 2 × 33.
void TestTasbeeh::tap_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("target");
    QTest::addColumn<qint64>("newCount");
    QTest::addColumn<bool>("roundDone");
    QTest::addColumn<qint64>("shown");

    QTest::newRow("first tap") << 0LL << 33LL << 1LL << false << 1LL;
    QTest::newRow("33rd tap completes") << 32LL << 33LL << 33LL << true << 33LL;
    QTest::newRow("34th tap starts round 2") << 33LL << 33LL << 34LL << false << 1LL;
    QTest::newRow("66th tap completes again") << 65LL << 33LL << 66LL << true << 33LL;
    QTest::newRow("100th of 100") << 99LL << 100LL << 100LL << true << 100LL;
    QTest::newRow("1000th of 1000") << 999LL << 1000LL << 1000LL << true << 1000LL;
    QTest::newRow("no limit never completes") << 999LL << 0LL << 1000LL << false << 1000LL;
    QTest::newRow("negative target never completes") << 0LL << -3LL << 1LL << false << 1LL;
    QTest::newRow("stored 7 completes at 7") << 6LL << 7LL << 7LL << true << 7LL;
    // 0 is divisible by 33, so a test on the remainder alone would announce a finished round here.
    QTest::newRow("landing on 0 is no round") << -1LL << 33LL << 0LL << false << 0LL;
    // Adding 1 to the largest qint64 would be signed overflow, which C++ leaves undefined. The
    // count has to stay at the maximum instead.
    QTest::newRow("largest count does not wrap")
        << std::numeric_limits<qint64>::max() << 0LL << std::numeric_limits<qint64>::max() << false
        << std::numeric_limits<qint64>::max();
}

void TestTasbeeh::tap()
{
    QFETCH(qint64, count);
    QFETCH(qint64, target);
    QFETCH(qint64, newCount);
    QFETCH(bool, roundDone);
    QFETCH(qint64, shown);

    const TasbeehTap t = tasbeehAfterTap(count, target);
    QCOMPARE(t.count, newCount);
    QCOMPARE(t.roundDone, roundDone);
    QCOMPARE(t.round.shown, shown);
    // Comparing the whole round also covers what this table has no columns for, such as rest and
    // progress: a tap must report the same round as a fresh calculation from the new count.
    QCOMPARE(t.round, tasbeehRound(newCount, target));
}

void TestTasbeeh::texts_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("target");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("label");

    QTest::newRow("fresh, English") << 0LL << 33LL << true << QStringLiteral("of 33")
                                    << QStringLiteral("Tasbeeh: 0 of 33. Tap anywhere to count");
    QTest::newRow("fresh, Arabic") << 0LL << 33LL << false << QStringLiteral("من ٣٣")
                                   << QStringLiteral("المسبحة: ٠ من ٣٣. اضغط في أي مكان للعدّ");
    // A finished round is named by its own number, 1, while a round under way is named by the
    // finished ones plus 1. So 33 reads "Round 1 complete" and 34 reads "round 2".
    QTest::newRow("33 of 33, English") << 33LL << 33LL << true << QStringLiteral("Round 1 complete")
                                       << QStringLiteral("Tasbeeh: 33 of 33. Tap anywhere to count");
    QTest::newRow("second round done, Arabic") << 66LL << 33LL << false << QStringLiteral("اكتملت الدورة ٢")
                                               << QStringLiteral("المسبحة: ٣٣ من ٣٣. اضغط في أي مكان للعدّ");
    QTest::newRow("34th, English") << 34LL << 33LL << true << QStringLiteral("of 33 • round 2")
                                   << QStringLiteral("Tasbeeh: 1 of 33. Tap anywhere to count");
    QTest::newRow("34th, Arabic") << 34LL << 33LL << false << QStringLiteral("من ٣٣ • الدورة ٢")
                                  << QStringLiteral("المسبحة: ١ من ٣٣. اضغط في أي مكان للعدّ");
    // 11500 / 1000 gives 11 finished rounds and rest 500, so the user is in round 12 and the label
    // reads 500. Neither text puts separators into its numbers.
    QTest::newRow("round 12 of 1000, English") << 11500LL << 1000LL << true
                                               << QStringLiteral("of 1000 • round 12")
                                               << QStringLiteral("Tasbeeh: 500 of 1000. Tap anywhere to count");
    // The status has its own wording for no limit, but the label keeps its usual pattern and reads
    // the target as 0.
    QTest::newRow("no limit, English") << 12LL << 0LL << true << QStringLiteral("No limit")
                                       << QStringLiteral("Tasbeeh: 12 of 0. Tap anywhere to count");
    // The label must not read out the stored -4; a target below 0 is spoken as 0.
    QTest::newRow("negative target reads 0, Arabic") << 12LL << -4LL << false << QStringLiteral("بلا حدّ")
                                                     << QStringLiteral("المسبحة: ١٢ من ٠. اضغط في أي مكان للعدّ");
    QTest::newRow("stored 7, English") << 15LL << 7LL << true << QStringLiteral("of 7 • round 3")
                                       << QStringLiteral("Tasbeeh: 1 of 7. Tap anywhere to count");
}

void TestTasbeeh::texts()
{
    QFETCH(qint64, count);
    QFETCH(qint64, target);
    QFETCH(bool, english);
    QFETCH(QString, status);
    QFETCH(QString, label);

    const UiLanguage language = english ? UiLanguage::En : UiLanguage::Ar;
    // The texts take their numbers from a real round rather than a hand-filled one, so a mistake
    // in tasbeehRound can fail this test too; look at `round` first.
    const TasbeehRound r = tasbeehRound(count, target);
    QCOMPARE(tasbeehStatusText(r, target, language), status);
    QCOMPARE(tasbeehAccessibleLabel(r, target, language), label);
}

void TestTasbeeh::flashTotalAndChips()
{
    QCOMPARE(tasbeehFlashText(33, UiLanguage::En), QStringLiteral("33 done ✓"));
    QCOMPARE(tasbeehFlashText(1000, UiLanguage::Ar), QStringLiteral("اكتملت ١٠٠٠ ✓"));

    // A total of 0 gives an empty text rather than "Total 0".
    QCOMPARE(tasbeehTotalText(0, UiLanguage::En), QString());
    QCOMPARE(tasbeehTotalText(5, UiLanguage::En), QStringLiteral("Total 5"));
    QCOMPARE(tasbeehTotalText(1234, UiLanguage::Ar), QStringLiteral("المجموع ١٢٣٤"));

    // The order is part of the check, because it is the order of the labels below. The 0 at the
    // end stands for no limit.
    QCOMPARE(tasbeehTargetChoices(), (QList<qint64>{33, 100, 1000, 0}));
    QStringList en, ar;
    for (qint64 v : tasbeehTargetChoices()) {
        en << tasbeehTargetLabel(v, UiLanguage::En);
        ar << tasbeehTargetLabel(v, UiLanguage::Ar);
    }
    QCOMPARE(en, (QStringList{"33", "100", "1000", "No limit"}));
    QCOMPARE(ar, (QStringList{"٣٣", "١٠٠", "١٠٠٠", "بلا حدّ"}));
}

// An index outside the list is drawn to the nearest end: -1 gives the first phrase, and 9 gives
// the last, whose index is 8.
void TestTasbeeh::phrases_data()
{
    QTest::addColumn<qint64>("index");
    QTest::addColumn<QString>("phrase");

    QTest::newRow("default") << 0LL << QStringLiteral("سُبْحَانَ اللَّهِ");
    QTest::newRow("fifth") << 4LL << QStringLiteral("سُبْحَانَ اللَّهِ وَبِحَمْدِهِ");
    QTest::newRow("last") << 8LL << QStringLiteral("اللَّهُمَّ صَلِّ وَسَلِّمْ عَلَى نَبِيِّنَا مُحَمَّدٍ");
    QTest::newRow("below the list") << -1LL << QStringLiteral("سُبْحَانَ اللَّهِ");
    QTest::newRow("past the list") << 9LL << QStringLiteral("اللَّهُمَّ صَلِّ وَسَلِّمْ عَلَى نَبِيِّنَا مُحَمَّدٍ");
    // 2 to the power 40 does not fit in 32 bits, and its low 32 bits are all 0. An index cut down
    // to int before the range check would give the first phrase instead of the last.
    QTest::newRow("far past the list") << (1LL << 40) << QStringLiteral("اللَّهُمَّ صَلِّ وَسَلِّمْ عَلَى نَبِيِّنَا مُحَمَّدٍ");
}

void TestTasbeeh::phrases()
{
    QFETCH(qint64, index);
    QFETCH(QString, phrase);
    // The rows for index 8 and 9 rest on this size; a longer or shorter list needs them changed as
    // well.
    QCOMPARE(tasbeehPhrases().size(), 9);
    QCOMPARE(tasbeehPhraseAt(index), phrase);
}

// These functions need no GUI, so the guiless main starts only a QCoreApplication. The moc file is
// included after it because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(TestTasbeeh)
#include "tst_tasbeeh.moc"
