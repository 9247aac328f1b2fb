/*
 * Checks a pure decision: given three facts about the machine, whether the software scene graph is
 * preferred. In these rows a backend chosen by the user gives false; otherwise forced software GL
 * or a missing render device gives true.
 */
#include "platform/scenegraphbackend.h"

#include <QTest>

class TestSceneGraphBackend : public QObject
{
    Q_OBJECT
private slots:
    void softwareOnlyWithoutAGpuUnlessTheUserChose_data();
    void softwareOnlyWithoutAGpuUnlessTheUserChose();
};

void TestSceneGraphBackend::softwareOnlyWithoutAGpuUnlessTheUserChose_data()
{
    QTest::addColumn<bool>("userChose");
    QTest::addColumn<bool>("softwareGl");
    QTest::addColumn<bool>("renderDevice");
    QTest::addColumn<bool>("software");
    QTest::newRow("GPU present") << false << false << true << false;
    QTest::newRow("no GPU: GL would be llvmpipe") << false << false << false << true;
    // The render device does not help here, since GL is forced into software anyway.
    QTest::newRow("GPU present but software GL forced") << false << true << true << true;
    QTest::newRow("user's backend wins without a GPU") << true << false << false << false;
    // Both reasons for and against meet in this row, which fixes their order: the user's choice is
    // looked at first.
    QTest::newRow("user's backend wins over forced software GL") << true << true << true << false;
}

void TestSceneGraphBackend::softwareOnlyWithoutAGpuUnlessTheUserChose()
{
    QFETCH(bool, userChose);
    QFETCH(bool, softwareGl);
    QFETCH(bool, renderDevice);
    QFETCH(bool, software);
    SceneGraphMachine machine;
    machine.userChoseBackend = userChose;
    machine.softwareGlForced = softwareGl;
    machine.hasRenderDevice = renderDevice;
    QCOMPARE(prefersSoftwareSceneGraph(machine), software);
}

QTEST_APPLESS_MAIN(TestSceneGraphBackend)
#include "tst_scenegraphbackend.moc"
