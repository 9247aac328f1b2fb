/*
 * Checks the numbers behind the text size and line height sliders: stops converted to decimals and
 * back, arbitrary doubles snapped to a stop, and the texts shown for a value in English and
 * Arabic. Each _data function fills a table, and Qt Test runs the slot of the same name without
 * the suffix once per row. QFETCH finds a column by its variable's name and type, so both
 * functions of a pair must change together.
 */
#include "settings/sliderscale.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The settings sliders move in whole stops and store the stop's decimal exactly; the
// value texts under them.
class TestSliderScale : public QObject
{
    Q_OBJECT

private slots:
    void stopsAreExactDecimals_data();
    void stopsAreExactDecimals();
    void nearestStop_data();
    void nearestStop();
    void valueTexts_data();
    void valueTexts();
};

void TestSliderScale::stopsAreExactDecimals_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QList<double>>("expected");
    // Written as literals: each must equal the double the literal parses to, which
    // summing 0.2 steps from the minimum does not give (0.8 + 3 × 0.2 = 1.4000000000000001).
    QTest::newRow("textScale") << "textScale"
                               << QList<double>{0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4, 2.6};
    QTest::newRow("lineHeight") << "lineHeight" << QList<double>{1.6, 1.8, 2.0, 2.2, 2.4, 2.6, 2.8};
}

void TestSliderScale::stopsAreExactDecimals()
{
    QFETCH(QString, scale);
    QFETCH(QList<double>, expected);
    // Any name other than "textScale" selects the line height scale, so a row for a third scale
    // needs its own case here.
    const SliderScale s = scale == "textScale" ? SettingsScales::textScale() : SettingsScales::lineHeight();
    // divisions counts the gaps between stops: ten text scale values mean nine divisions. A
    // mismatch ends the test here, before expected.at() could run past the list.
    QCOMPARE(s.divisions + 1, expected.size());
    for (int stop = 0; stop <= s.divisions; ++stop) {
        // Compared with == because QCOMPARE is fuzzy for doubles and would accept
        // 1.4000000000000001 as 1.4; 17 digits keep the two apart in the failure message.
        QVERIFY2(s.valueAt(stop) == expected.at(stop), qPrintable(QString::number(s.valueAt(stop), 'g', 17)));
        QCOMPARE(s.stopOf(expected.at(stop)), stop);
    }
    // Beyond the ends a stop is held at the end.
    QVERIFY(s.valueAt(-3) == expected.first());
    QVERIFY(s.valueAt(s.divisions + 5) == expected.last());
}

void TestSliderScale::nearestStop_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("stop");
    QTest::addColumn<double>("snapped");
    QTest::newRow("float noise above") << 1.4000000000000001 << 3 << 1.4;
    QTest::newRow("float noise below") << 1.3999999999999999 << 3 << 1.4;
    // 1.29 lies 2.45 steps of 0.2 above 0.8 and 1.31 lies 2.55, so the two rows sit on either side
    // of the midpoint 1.3.
    QTest::newRow("between, nearer the lower") << 1.29 << 2 << 1.2;
    QTest::newRow("between, nearer the upper") << 1.31 << 3 << 1.4;
    QTest::newRow("below the minimum") << 0.1 << 0 << 0.8;
    QTest::newRow("above the maximum") << 9.0 << 9 << 2.6;
    // NaN is neither below the minimum nor above the maximum, so the two rows above do not cover
    // it; it must land on the first stop.
    QTest::newRow("not a number") << qQNaN() << 0 << 0.8;
}

void TestSliderScale::nearestStop()
{
    QFETCH(double, value);
    QFETCH(int, stop);
    QFETCH(double, snapped);
    const SliderScale s = SettingsScales::textScale();
    QCOMPARE(s.stopOf(value), stop);
    QVERIFY(s.snap(value) == snapped);
}

void TestSliderScale::valueTexts_data()
{
    QTest::addColumn<double>("textScale");
    QTest::addColumn<double>("lineHeight");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<QString>("heightText");
    QTest::newRow("defaults, English") << 1.0 << 2.0 << true << "100%" << "2.0";
    QTest::newRow("steps, English") << 1.4 << 1.8 << true << "140%" << "1.8";
    // Digits must be rounded, not cut off: 2.1999999999999997 cut after one decimal would read
    // 2.1.
    QTest::newRow("float noise, English") << 1.4000000000000001 << 2.1999999999999997 << true << "140%" << "2.2";
    QTest::newRow("ends, English") << 0.8 << 2.8 << true << "80%" << "2.8";
    QTest::newRow("largest, English") << 2.6 << 1.6 << true << "260%" << "1.6";
    // The Arabic texts change the digits and the decimal separator but keep the ASCII percent
    // sign, after the number.
    QTest::newRow("defaults, Arabic") << 1.0 << 2.0 << false << u"١٠٠%"_s << u"٢٫٠"_s;
    QTest::newRow("steps, Arabic") << 1.2 << 2.4 << false << u"١٢٠%"_s << u"٢٫٤"_s;
}

void TestSliderScale::valueTexts()
{
    QFETCH(double, textScale);
    QFETCH(double, lineHeight);
    QFETCH(bool, english);
    QFETCH(QString, sizeText);
    QFETCH(QString, heightText);
    const UiLanguage l = english ? UiLanguage::En : UiLanguage::Ar;
    QCOMPARE(fontSizeText(textScale, l), sizeText);
    QCOMPARE(lineHeightText(lineHeight, l), heightText);
}

QTEST_APPLESS_MAIN(TestSliderScale)
#include "tst_sliderscale.moc"
