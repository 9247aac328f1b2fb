/*
 * Checks a clock-time picker and the texts of reminder rows against tables of expected values.
 * Times are minutes since midnight: 390 is 6:30 AM and 17 * 60 is 5 PM. The table tests put a
 * fresh TimePickerState at a start time, send it digits, a step or a dial angle, and compare its
 * minutes and, where it matters, whether it now chooses the minutes. Qt Test runs a slot once per
 * row of the slot with the same name plus _data, so the columns and the QFETCH lines must agree in
 * name and type.
 */
#include "reminders/reminderrowtext.h"
#include "reminders/timeofdaytext.h"
#include "reminders/timepickerstate.h"

#include <QSignalSpy>
#include <QTest>

// The time picker's keys, digits and dial touches, and the time texts of the rows, in
// both interface languages.
class TestTimePicker : public QObject
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void arrowsMoveTheHand_data();
    void arrowsMoveTheHand();
    void dialTouches_data();
    void dialTouches();
    void facesInBothLanguages();
    void periodKeepsTheHour();
    void rowTexts_data();
    void rowTexts();
};

void TestTimePicker::typing_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("onMinutes");

    // A finished hour moves the picker on to the minutes: 07 and then 45 give 7 * 60 + 45 = 465.
    QTest::newRow("0745 in the morning") << 390 << "0745" << 465 << true;
    // No two-digit hour starts with 7, so the single digit completes the hour and 45 goes to the
    // minutes.
    QTest::newRow("745: one-digit hour") << 390 << "745" << 465 << true;
    // The digits give an hour of the 12-hour dial and the start time gives the half of the day, so
    // 0745 typed at 5 PM is 19:45.
    QTest::newRow("afternoon keeps PM") << 17 * 60 << "0745" << 19 * 60 + 45 << true;
    // Hour 12 counts as 0 within its half: 12:30 AM is minute 30, and 12:05 PM in the next row is
    // 720 + 5.
    QTest::newRow("12 in the morning is midnight") << 390 << "1230" << 30 << true;
    QTest::newRow("12 in the afternoon is noon") << 17 * 60 << "1205" << 12 * 60 + 5 << true;
    // The 1 could still grow into 10, 11 or 12, but 13 cannot stand, so the 3 replaces it as a
    // finished hour. The old 30 minutes stay: 3:30 is 210.
    QTest::newRow("13 is no hour: 3 starts again") << 390 << "13" << 3 * 60 + 30 << true;
    // The 1 takes effect at once as 1:30, yet the picker stays on the hour because a second digit
    // may follow.
    QTest::newRow("1 then wait: 1 o'clock, still on hours") << 390 << "1" << 90 << false;
    QTest::newRow("a lone minute digit above 5") << 390 << "77" << 7 * 60 + 7 << true;
    // After 45 the minutes are full, so the 1 begins them afresh and gives 7:01.
    QTest::newRow("minutes typed again replace") << 390 << "7451" << 7 * 60 + 1 << true;
    QTest::newRow("00 is no 12-hour hour") << 390 << "00" << 390 << false;
}

void TestTimePicker::typing()
{
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(int, minutes);
    QFETCH(bool, onMinutes);

    // The same rows must hold in both languages. A new picker per pass keeps a half-typed hour
    // from reaching the second one.
    for (bool english : {true, false}) {
        TimePickerState pick;
        pick.setEnglish(english);
        pick.setMinutes(start);
        for (QChar c : keys)
            pick.typeDigit(c.digitValue());
        QCOMPARE(pick.minutes(), minutes);
        QCOMPARE(pick.choosingMinutes(), onMinutes);
    }
}

void TestTimePicker::arrowsMoveTheHand_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("onMinutes");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("minutes");

    QTest::newRow("hour on") << 390 << false << 1 << 450;
    QTest::newRow("hour back") << 390 << false << -1 << 330;
    // The hour turns within its half of the day: 11 AM goes on to 0, not to noon at 720.
    QTest::newRow("11 AM on is 12 AM, the period stays") << 11 * 60 << false << 1 << 0;
    QTest::newRow("12 AM back is 11 AM") << 0 << false << -1 << 11 * 60;
    QTest::newRow("11 PM on is 12 PM") << 23 * 60 << false << 1 << 12 * 60;
    QTest::newRow("minute on") << 390 << true << 1 << 391;
    // The minute wraps without carrying into the hour: 6:59 becomes 6:00, which is 360, not 7:00.
    QTest::newRow("59 on is 00 of the same hour") << 6 * 60 + 59 << true << 1 << 360;
    QTest::newRow("00 back is 59") << 360 << true << -1 << 6 * 60 + 59;
}

void TestTimePicker::arrowsMoveTheHand()
{
    QFETCH(int, start);
    QFETCH(bool, onMinutes);
    QFETCH(int, delta);
    QFETCH(int, minutes);

    TimePickerState pick;
    pick.setEnglish(true);
    pick.setMinutes(start);
    pick.setChoosingMinutes(onMinutes);
    // The spy starts after the setup calls, so the one signal counted below comes from step() and
    // not from setting the start time.
    QSignalSpy changed(&pick, &TimePickerState::changed);
    pick.step(delta);
    QCOMPARE(pick.minutes(), minutes);
    QCOMPARE(changed.size(), 1);
}

void TestTimePicker::dialTouches_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("onMinutes");
    // Degrees run clockwise from the top, 30 to an hour mark and 6 to a minute.
    QTest::addColumn<qreal>("degrees");
    QTest::addColumn<bool>("release");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("onMinutesAfter");

    QTest::newRow("three o'clock, held") << 390 << false << 90.0 << false << 210 << false;
    // 91 / 30 rounds to 3. Letting go of the hour moves the picker on to the minutes; holding it,
    // as in the row above, does not.
    QTest::newRow("three o'clock, let go: minutes next") << 390 << false << 91.0 << true << 210 << true;
    QTest::newRow("top in the afternoon is noon") << 17 * 60 << false << 2.0 << true << 12 * 60 << true;
    // An angle below zero lies left of the top: -29 is nearest to one mark back, hour 11, and the
    // 30 minutes stay.
    QTest::newRow("left of the top") << 390 << false << -29.0 << false << 11 * 60 + 30 << false;
    QTest::newRow("half past") << 390 << true << 180.0 << true << 390 << true;
    QTest::newRow("minute 45") << 390 << true << 270.0 << false << 405 << true;
    // 359 / 6 is about 59.8, which rounds to 60 and wraps to minute 0 of the same hour, so 6:00
    // and not 7:00.
    QTest::newRow("nearest minute") << 390 << true << 359.0 << false << 360 << true;
}

void TestTimePicker::dialTouches()
{
    QFETCH(int, start);
    QFETCH(bool, onMinutes);
    QFETCH(qreal, degrees);
    QFETCH(bool, release);
    QFETCH(int, minutes);
    QFETCH(bool, onMinutesAfter);

    TimePickerState pick;
    pick.setMinutes(start);
    pick.setChoosingMinutes(onMinutes);
    pick.pickAt(degrees, false, release);
    QCOMPARE(pick.minutes(), minutes);
    QCOMPARE(pick.choosingMinutes(), onMinutesAfter);
}

void TestTimePicker::facesInBothLanguages()
{
    TimePickerState pick;
    pick.setMinutes(390);
    pick.setEnglish(true);
    QVERIFY(!pick.use24Hour());
    QCOMPARE(pick.hourText(), QStringLiteral("6"));
    QCOMPARE(pick.minuteText(), QStringLiteral("30"));
    // The labels start at the top of the dial, so an index is the number of marks clockwise: 12 at
    // 0 and 3 at 3.
    QCOMPARE(pick.outerLabels().first(), QStringLiteral("12"));
    QCOMPARE(pick.outerLabels().at(3), QStringLiteral("3"));
    QVERIFY(pick.innerLabels().isEmpty());
    QCOMPARE(pick.dialValueText(), QStringLiteral("Hour 6 AM"));
    QCOMPARE(pick.handPosition(), 6);

    // Changing the language on the same picker must redo the texts and leave the time at 390.
    pick.setEnglish(false);
    QCOMPARE(pick.hourText(), QStringLiteral("٦"));
    QCOMPARE(pick.minuteText(), QStringLiteral("٣٠"));
    QCOMPARE(pick.outerLabels().first(), QStringLiteral("١٢"));
    QCOMPARE(pick.dialValueText(), QStringLiteral("الساعة ٦ ص"));
    QCOMPARE(pick.amText(), QStringLiteral("ص"));
    QCOMPARE(pick.pmText(), QStringLiteral("م"));

    // On the minutes the marks go in fives, so index 1 reads 05, while the hand counts single
    // minutes: position 30 of 60 steps.
    pick.setChoosingMinutes(true);
    QCOMPARE(pick.outerLabels().at(1), QStringLiteral("٠٥"));
    QCOMPARE(pick.dialValueText(), QStringLiteral("الدقيقة ٣٠"));
    QCOMPARE(pick.handPosition(), 30);
    QCOMPARE(pick.handSteps(), 60);
}

void TestTimePicker::periodKeepsTheHour()
{
    TimePickerState pick;
    pick.setMinutes(390);
    // PM adds 720 to 390. Setting it again must not add another 720, and going back to AM takes it
    // off.
    pick.setPm(true);
    QCOMPARE(pick.minutes(), 18 * 60 + 30);
    pick.setPm(true);
    QCOMPARE(pick.minutes(), 18 * 60 + 30);
    pick.setPm(false);
    QCOMPARE(pick.minutes(), 390);
}

void TestTimePicker::rowTexts_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("subtitle");

    QTest::newRow("morning, English") << true << 390 << true << "6:30 AM" << "Every day at 6:30 AM";
    QTest::newRow("evening, English") << true << 17 * 60 << true << "5:00 PM" << "Every day at 5:00 PM";
    // Minute 5 falls in hour 0, which the 12-hour text writes as 12.
    QTest::newRow("midnight, English") << true << 5 << true << "12:05 AM" << "Every day at 12:05 AM";
    // A reminder that is off still shows its time; the subtitle alone changes.
    QTest::newRow("off, English") << false << 390 << true << "6:30 AM" << "Off";
    QTest::newRow("morning, Arabic") << true << 390 << false << "٦:٣٠ ص" << "كل يوم الساعة ٦:٣٠ ص";
    QTest::newRow("sleep, Arabic") << true << 22 * 60 + 30 << false << "١٠:٣٠ م" << "كل يوم الساعة ١٠:٣٠ م";
    QTest::newRow("off, Arabic") << false << 390 << false << "٦:٣٠ ص" << "مطفأ";
}

void TestTimePicker::rowTexts()
{
    QFETCH(bool, on);
    QFETCH(int, minutes);
    QFETCH(bool, english);
    QFETCH(QString, time);
    QFETCH(QString, subtitle);

    ReminderRowText texts;
    QCOMPARE(texts.time(minutes, english), time);
    QCOMPARE(texts.subtitle(on, minutes, english), subtitle);
}

// Makes a main() with a QCoreApplication, so no display is needed. The moc file included below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestTimePicker)
#include "tst_timepicker.moc"
