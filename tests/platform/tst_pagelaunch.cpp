// The command line of a page as a reminder's activation carries it: built for the Linux
// agent and the Windows toast, and read back from the launch text the system returns.
#include "platform/pagelaunch.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPageLaunch : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void foreignText_data();
    void foreignText();
};

void TestPageLaunch::roundTrip_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("launch");

    // Chapter 0 stands for no page: no arguments, an empty launch text, and an empty list again
    // when that text is read back.
    QTest::newRow("a reminder that opens no page") << chapterPageArguments(0) << QString();
    QTest::newRow("morning and evening") << chapterPageArguments(27) << u"--open-chapter 27"_s;
    QTest::newRow("sleep") << chapterPageArguments(28) << u"--open-chapter 28"_s;
    QTest::newRow("a periodic remembrance") << itemPageArguments(259) << u"--open-item 259"_s;
    QTest::newRow("the first item") << itemPageArguments(1) << u"--open-item 1"_s;
    // Nine digits always fit a 32-bit int, whose largest value is 2147483647; ten digits may not.
    QTest::newRow("the largest number read back") << itemPageArguments(999999999) << u"--open-item 999999999"_s;
}

void TestPageLaunch::roundTrip()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, launch);
    // One row checks both directions, so writer and reader cannot drift apart unnoticed.
    QCOMPARE(pageLaunchText(arguments), launch);
    QCOMPARE(pageArgumentsFromLaunch(launch), arguments);
}

void TestPageLaunch::foreignText_data()
{
    QTest::addColumn<QString>("launch");

    QTest::newRow("none (a toast without a page)") << QString();
    QTest::newRow("option alone") << u"--open-item"_s;
    QTest::newRow("zero") << u"--open-item 0"_s;
    QTest::newRow("negative") << u"--open-chapter -27"_s;
    // QString::toInt would accept the plus sign, so conversion alone is not a sufficient check.
    QTest::newRow("signed") << u"--open-item +259"_s;
    QTest::newRow("trailing letters") << u"--open-item 259x"_s;
    // These are the digits 2, 5 and 9 to a Unicode-aware test such as QChar::isDigit; only ASCII
    // digits may pass.
    QTest::newRow("Arabic-Indic digits") << u"--open-item \u0662\u0665\u0669"_s;
    QTest::newRow("too long for an int") << u"--open-item 99999999999"_s;
    QTest::newRow("another option") << u"--open-page 3"_s;
    // The text must be exactly one option and one number: a valid beginning does not save what
    // follows it.
    QTest::newRow("a second option") << u"--open-item 259 --open-chapter 27"_s;
    QTest::newRow("another argument after") << u"--open-item 259 -platform"_s;
    QTest::newRow("two blanks") << u"--open-item  259"_s;
    QTest::newRow("leading blank") << u" --open-item 259"_s;
    QTest::newRow("line break") << u"--open-item 259\n"_s;
}

void TestPageLaunch::foreignText()
{
    QFETCH(QString, launch);
    // A refused text gives the same empty list as a launch without a page, so callers have a
    // single case to handle.
    QCOMPARE(pageArgumentsFromLaunch(launch), QStringList());
}

QTEST_GUILESS_MAIN(TestPageLaunch)
#include "tst_pagelaunch.moc"
