/*
 * Tests when a periodic reminder is due and which remembrance it says. periodicStep takes the
 * rule, the current time, the last moment dealt with and the daily reminders, and returns a moment
 * to show now, if there is one, and the next to wait for. pickInRotation takes the set and the ids
 * already said, and returns an index with the updated list, which the caller passes in again next
 * time. Time and state come in as arguments, so the tests use fixed dates and never wait.
 */
#include "platform/linux/periodicdelivery.h"

#include <QTest>

// The periodic reminder's moments and the turn of its remembrances.
class TestPeriodicDelivery : public QObject
{
    Q_OBJECT

private slots:
    void step_data();
    void step();
    void daylightSavingKeepsTheWallClock();
    void rotation_data();
    void rotation();
    void rotationSaysEveryItemOncePerRound();
};

namespace {

const QTimeZone utc(0);

// "2026-03-10 10:00" read in UTC; "" is no moment.
QDateTime at(const QString &text)
{
    // An invalid QDateTime stands for no moment. Invalid ones compare equal, so it matches the
    // value_or(QDateTime()) used in step().
    if (text.isEmpty())
        return {};
    // The format with seconds is tried first; "2026-03-10 10:00" does not fit it and falls through
    // to the shorter one.
    QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid())
        t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
    // Parsing yields local time. setTimeZone keeps the clock reading and changes only the zone,
    // whereas toTimeZone would shift the hour on a machine that is not on UTC.
    t.setTimeZone(utc);
    return t;
}

// The text and the single item only complete the rule; the tests that use it compare times alone.
PeriodicRule rule(int every, int from, int to)
{
    return {every, from, to, QStringLiteral("t"), {{1, 1, QStringLiteral("b")}}};
}

} // namespace

void TestPeriodicDelivery::step_data()
{
    QTest::addColumn<int>("every");
    QTest::addColumn<int>("from"); // minutes after midnight
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("shownUpTo");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QStringList>("daily");
    QTest::addColumn<QString>("show");
    QTest::addColumn<QString>("next");

    const int h8 = 8 * 60, h22 = 22 * 60, h2 = 2 * 60;
    const QStringList none;
    // Moments form a grid counted from the start of the hours: 08:00, 08:30 and so on to 10:00,
    // which is due now, with 10:30 after it.
    QTest::newRow("inside the hours, on the moment")
            << 30 << h8 << h22 << "2026-03-10 09:30" << "2026-03-10 10:00" << none << "2026-03-10 10:00" << "2026-03-10 10:30";
    QTest::newRow("inside, between moments")
            << 30 << h8 << h22 << "2026-03-10 10:00" << "2026-03-10 10:10" << none << "" << "2026-03-10 10:30";
    // What is returned is the grid moment 10:00, not the 10:00:20 at which the timer fired, so
    // lateness does not add up.
    QTest::newRow("a timer a little late still shows")
            << 30 << h8 << h22 << "2026-03-10 09:30" << "2026-03-10 10:00:20" << none << "2026-03-10 10:00" << "2026-03-10 10:30";
    QTest::newRow("before the hours: wait for their start")
            << 30 << h8 << h22 << "2026-03-09 21:30" << "2026-03-10 06:00" << none << "" << "2026-03-10 08:00";
    // The hours include their start and exclude their end: 21:30 was the last moment of the day,
    // so the next is 08:00 tomorrow.
    QTest::newRow("the end of the hours is not a moment")
            << 30 << h8 << h22 << "2026-03-10 21:30" << "2026-03-10 22:00" << none << "" << "2026-03-11 08:00";
    // A start later than the end means hours that run past midnight: here 22:00, 23:00, 00:00 and
    // 01:00, with 02:00 left out as the end.
    QTest::newRow("across midnight, before it")
            << 60 << h22 << h2 << "2026-03-10 23:00" << "2026-03-10 23:30" << none << "" << "2026-03-11 00:00";
    QTest::newRow("across midnight, after it")
            << 60 << h22 << h2 << "2026-03-11 00:00" << "2026-03-11 01:00:05" << none << "2026-03-11 01:00" << "2026-03-11 22:00";
    QTest::newRow("across midnight, outside by day")
            << 60 << h22 << h2 << "2026-03-10 01:00" << "2026-03-10 12:00" << none << "" << "2026-03-10 22:00";
    QTest::newRow("all day (from equals to)")
            << 120 << 0 << 0 << "2026-03-10 22:00" << "2026-03-10 23:59" << none << "" << "2026-03-11 00:00";
    // Five moments passed since 09:00, from 09:30 to 11:30; only the last is shown and the other
    // four are dropped.
    QTest::newRow("suspend past several moments: the latest only")
            << 30 << h8 << h22 << "2026-03-10 09:00" << "2026-03-10 11:40" << none << "2026-03-10 11:30" << "2026-03-10 12:00";
    QTest::newRow("suspend, short period: the latest only")
            << 10 << h8 << h22 << "2026-03-10 09:00" << "2026-03-10 12:05" << none << "2026-03-10 12:00" << "2026-03-10 12:10";
    // The last moment of the day, 21:30, is 30 minutes old at 22:00, exactly one period, and still
    // shows. In the next row it is 105 minutes old and does not.
    QTest::newRow("missed by exactly the period: shown")
            << 30 << h8 << h22 << "2026-03-10 21:00" << "2026-03-10 22:00" << none << "2026-03-10 21:30" << "2026-03-11 08:00";
    QTest::newRow("missed by more than the period: skipped")
            << 30 << h8 << h22 << "2026-03-10 21:00" << "2026-03-10 23:15" << none << "" << "2026-03-11 08:00";
    QTest::newRow("clock jumped days ahead: one, not a burst")
            << 30 << h8 << h22 << "2026-03-10 10:00" << "2026-03-13 15:00:30" << none << "2026-03-13 15:00" << "2026-03-13 15:30";
    // The last shown moment, 10:00, now lies in the future. The next one is still 09:00, counted
    // from the present clock; waiting to get past 10:00 would silence the reminder for that time.
    QTest::newRow("clock set back: nothing at once, the next moment from now")
            << 30 << h8 << h22 << "2026-03-10 10:00" << "2026-03-10 08:45" << none << "" << "2026-03-10 09:00";
    QTest::newRow("nothing shown yet: the moment just passed")
            << 30 << h8 << h22 << "" << "2026-03-10 10:07" << none << "2026-03-10 10:00" << "2026-03-10 10:30";
    // A moment gives way to a daily reminder up to 5 minutes away on either side, the limit
    // included: 3 minutes after and 5 before suppress it, 6 do not. The wait for 10:30 is
    // unaffected.
    QTest::newRow("a daily reminder 3 minutes later takes the moment")
            << 30 << h8 << h22 << "2026-03-10 09:30" << "2026-03-10 10:00" << QStringList{"2026-03-10 10:03"} << "" << "2026-03-10 10:30";
    QTest::newRow("a daily reminder exactly 5 minutes before")
            << 30 << h8 << h22 << "2026-03-10 09:30" << "2026-03-10 10:00" << QStringList{"2026-03-10 09:55"} << "" << "2026-03-10 10:30";
    QTest::newRow("a daily reminder 6 minutes away leaves it")
            << 30 << h8 << h22 << "2026-03-10 09:30" << "2026-03-10 10:00" << QStringList{"2026-03-10 10:06"} << "2026-03-10 10:00" << "2026-03-10 10:30";
    // 10:30 is 2 minutes from the daily reminder at 10:28, so the wait goes on to 11:00.
    QTest::newRow("the next moment gives way as well")
            << 30 << h8 << h22 << "2026-03-10 10:00" << "2026-03-10 10:10" << QStringList{"2026-03-10 10:28", "2026-03-11 08:00"} << "" << "2026-03-10 11:00";
    QTest::newRow("off: nothing, no wake")
            << 0 << h8 << h22 << "" << "2026-03-10 10:00" << none << "" << "";
}

void TestPeriodicDelivery::step()
{
    QFETCH(int, every);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, shownUpTo);
    QFETCH(QString, now);
    QFETCH(QStringList, daily);
    QFETCH(QString, show);
    QFETCH(QString, next);

    QList<QDateTime> dailyAt;
    for (const QString &d : daily)
        dailyAt.append(at(d));
    const PeriodicStep got = periodicStep(rule(every, from, to), at(now), at(shownUpTo), dailyAt, utc);
    QCOMPARE(got.show.value_or(QDateTime()), at(show));
    QCOMPARE(got.next.value_or(QDateTime()), at(next));
    // Comparing two QDateTime values compares instants, whatever their zones, so the zone of the
    // result needs its own check.
    if (got.show)
        QCOMPARE(got.show->timeSpec(), Qt::UTC);
}

void TestPeriodicDelivery::daylightSavingKeepsTheWallClock()
{
    // London springs forward at 01:00 UTC on 29 March 2026: 02:00 local still follows 00:00
    // local, an hour of real time closer, and a grid time the clock skips has no moment.
    const QTimeZone london("Europe/London");
    // The zone comes from the system's time zone data; without it the comparisons below would mean
    // nothing.
    QVERIFY(london.isValid());
    const QDateTime midnight(QDate(2026, 3, 29), QTime(0, 0), london);
    const std::optional<QDateTime> next = nextPeriodicMoment(rule(60, 0, 0), midnight, {}, london);
    QVERIFY(next);
    // The grid time 01:00 does not exist on this night, so the next is 02:00 local, which is 01:00
    // UTC and 3600 seconds after midnight.
    QCOMPARE(next->toTimeZone(london).time(), QTime(2, 0));
    QCOMPARE(midnight.secsTo(*next), 3600);
}

void TestPeriodicDelivery::rotation_data()
{
    QTest::addColumn<QList<int>>("set");
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("after");

    const QList<int> set{254, 256, 259};
    QTest::newRow("first pick") << set << QList<int>{} << 0 << QList<int>{254};
    QTest::newRow("second") << set << QList<int>{254} << 1 << QList<int>{254, 256};
    // 256 was said first, so the earliest unsaid item is 254 at index 0. The used list keeps the
    // order of saying, hence 256 before 254.
    QTest::newRow("skips the said, not by position") << set << QList<int>{256} << 0 << QList<int>{256, 254};
    QTest::newRow("last of the round") << set << QList<int>{254, 256} << 2 << QList<int>{254, 256, 259};
    QTest::newRow("used up: a new round") << set << QList<int>{254, 256, 259} << 0 << QList<int>{254};
    // All three are used, so a new round begins. Index 0 would be 254, the last one said, so the
    // pick moves on to 256, and the used list starts again with it alone.
    QTest::newRow("new round never repeats the last said") << set << QList<int>{259, 256, 254} << 1 << QList<int>{256};
    // 7 and 8 are not in the set and drop out, leaving 254 as said; the next is 256.
    QTest::newRow("ids gone from the set are forgotten") << set << QList<int>{7, 254, 8} << 1 << QList<int>{254, 256};
    // With a single item there is nothing else to choose, so the rule against repeating gives way.
    QTest::newRow("a set of one repeats") << QList<int>{259} << QList<int>{259} << 0 << QList<int>{259};
    // Index -1 means nothing to say; callers must check for it before indexing the set.
    QTest::newRow("empty set") << QList<int>{} << QList<int>{254} << -1 << QList<int>{};
}

void TestPeriodicDelivery::rotation()
{
    QFETCH(QList<int>, set);
    QFETCH(QList<int>, used);
    QFETCH(int, index);
    QFETCH(QList<int>, after);
    const RotationPick pick = pickInRotation(set, used);
    QCOMPARE(pick.index, index);
    QCOMPARE(pick.used, after);
}

void TestPeriodicDelivery::rotationSaysEveryItemOncePerRound()
{
    const QList<int> set{254, 256, 257, 259, 261, 264, 265};
    QList<int> used;
    // No id in the set is negative, so the first pick passes the check against the previous one.
    int previous = -1;
    // Three rounds cross the border between rounds twice. The used list and the previous id carry
    // over on purpose, since a repeat is most likely there.
    for (int round = 0; round < 3; ++round) {
        // The test's own record of the round, kept apart from the used list so that the function
        // is not judged by its own bookkeeping.
        QList<int> said;
        for (qsizetype i = 0; i < set.size(); ++i) {
            const RotationPick pick = pickInRotation(set, used);
            const int id = set.at(pick.index);
            QVERIFY2(!said.contains(id), "repeated before the set was used");
            QVERIFY(id != previous);
            said.append(id);
            used = pick.used;
            previous = id;
        }
        // The order within a round is left open. The set is written in ascending order, so once
        // sorted the two lists must be equal.
        std::sort(said.begin(), said.end());
        QCOMPARE(said, set);
    }
}

QTEST_GUILESS_MAIN(TestPeriodicDelivery)
#include "tst_periodicdelivery.moc"
