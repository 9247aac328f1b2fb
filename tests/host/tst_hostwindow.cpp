#include "hostwindow.h"

#include <QTest>

class TestHostWindow : public QObject
{
    Q_OBJECT
private slots:
    void scaledRect_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("96 dpi") << 96 << QRect(10, 10, 1100, 820);
        QTest::newRow("120 dpi") << 120 << QRect(12, 12, 1375, 1025);
        QTest::newRow("144 dpi") << 144 << QRect(15, 15, 1650, 1230);
        // 1.75 × 10 = 17.5 and 1.75 × 820 = 1435: truncation, not rounding.
        QTest::newRow("168 dpi") << 168 << QRect(17, 17, 1925, 1435);
    }
    void scaledRect()
    {
        QFETCH(int, dpi);
        QFETCH(QRect, expected);
        QCOMPARE(HostWindow::scaledRect(dpi), expected);
    }

    void darkTitleBar_data()
    {
        QTest::addColumn<std::optional<quint32>>("value");
        QTest::addColumn<std::optional<bool>>("expected");
        QTest::newRow("dark apps") << std::optional<quint32>(0) << std::optional<bool>(true);
        QTest::newRow("light apps") << std::optional<quint32>(1) << std::optional<bool>(false);
        QTest::newRow("odd value reads as light") << std::optional<quint32>(7) << std::optional<bool>(false);
        QTest::newRow("absent leaves it") << std::optional<quint32>() << std::optional<bool>();
    }
    void darkTitleBar()
    {
        QFETCH(std::optional<quint32>, value);
        QFETCH(std::optional<bool>, expected);
        QCOMPARE(HostWindow::darkTitleBarFrom(value), expected);
    }

    void colourModeChange_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<bool>("expected");
        QTest::newRow("light/dark apps switched") << "ImmersiveColorSet" << true;
        QTest::newRow("regional settings") << "intl" << false;
        QTest::newRow("environment") << "Environment" << false;
        QTest::newRow("policy refresh names nothing") << "" << false;
        QTest::newRow("another area starting alike") << "ImmersiveColorSetX" << false;
    }
    void colourModeChange()
    {
        QFETCH(QString, area);
        QFETCH(bool, expected);
        QCOMPARE(HostWindow::isColourModeChange(area), expected);
    }
};

QTEST_APPLESS_MAIN(TestHostWindow)
#include "tst_hostwindow.moc"
