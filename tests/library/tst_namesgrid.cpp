/*
 * Pins down three plain functions behind the grid of names: columns by width, font size by length
 * of the name, and the caption's digits by language. They depend on their arguments alone, so each
 * test is a direct call.
 */
#include "library/namesgrid.h"

#include <QTest>

class TestNamesGrid : public QObject
{
    Q_OBJECT

private slots:
    void columns_data();
    void columns();
    void nameSize_data();
    void nameSize();
    void caption();
};

void TestNamesGrid::columns_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("columns");

    // Both limits are exclusive: above 900 gives 5 columns, above 560 and up to 900 gives 4, and
    // everything else gives 3, including the width 0 before layout.
    QTest::newRow("wide window") << 1000.0 << 5;
    QTest::newRow("just over 900") << 900.5 << 5;
    QTest::newRow("exactly 900") << 900.0 << 4;
    QTest::newRow("medium window") << 700.0 << 4;
    QTest::newRow("just over 560") << 561.0 << 4;
    QTest::newRow("exactly 560") << 560.0 << 3;
    QTest::newRow("narrow window") << 500.0 << 3;
    QTest::newRow("no width yet") << 0.0 << 3;
}

void TestNamesGrid::columns()
{
    QFETCH(qreal, width);
    QFETCH(int, columns);
    QCOMPARE(namesGridColumns(width), columns);
}

void TestNamesGrid::nameSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");

    QTest::newRow("short") << QStringLiteral("الرحمن") << 21;
    // The step lies between nine and ten characters: nine still get 21, ten get 16, and a blank
    // counts as one.
    QTest::newRow("nine letters") << QStringLiteral("المتكبرون") << 21;
    QTest::newRow("ten with a blank") << QStringLiteral("مالك الملك") << 16;
    // Marks count as characters: five letters and five marks make ten.
    QTest::newRow("ten with marks") << QStringLiteral("اللَّهُمَّ") << 16;
    QTest::newRow("long phrase") << QStringLiteral("ذو الجلال والإكرام") << 16;
}

void TestNamesGrid::nameSize()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QCOMPARE(nameTileFontSize(name), size);
}

void TestNamesGrid::caption()
{
    QCOMPARE(namesCaption(99, false), QStringLiteral("٩٩ اسماً من الكتاب والسنة"));
    QCOMPARE(namesCaption(99, true), QStringLiteral("99 اسماً من الكتاب والسنة"));
}

// Creates no application object, since nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestNamesGrid)
#include "tst_namesgrid.moc"
