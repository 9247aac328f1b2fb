#include "platform/boundedfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The cap of the bounded reader, at its edge and where the size on disk says nothing.
class TestBoundedFile : public QObject
{
    Q_OBJECT

private slots:
    void cap_data();
    void cap();
};

void TestBoundedFile::cap_data()
{
    QTest::addColumn<QString>("path"); // empty: a file of `size` bytes
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<int>("status");

    QTest::newRow("exactly the cap") << QString() << qint64(100) << qint64(100) << int(BoundedFile::Read);
    QTest::newRow("one past the cap") << QString() << qint64(101) << qint64(100) << int(BoundedFile::TooLarge);
#ifdef Q_OS_LINUX
    // Size 0 on disk, more than the cap inside: read to the cap, it would pass as whole.
    QTest::newRow("reports 0 bytes, holds more") << QStringLiteral("/proc/self/status") << qint64(0) << qint64(64)
                                                 << int(BoundedFile::TooLarge);
#endif
}

void TestBoundedFile::cap()
{
    QFETCH(QString, path);
    QFETCH(qint64, size);
    QFETCH(qint64, cap);
    QFETCH(int, status);
    QTemporaryDir dir;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("file"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(QByteArray(size, 'x')), size);
    }
    const BoundedFile read = BoundedFile::read(path, cap);
    QCOMPARE(int(read.status), status);
    if (read.ok())
        QCOMPARE(read.bytes.size(), size);
    else
        QCOMPARE(read.reason, QStringLiteral("larger than %1 bytes").arg(cap));
}

QTEST_GUILESS_MAIN(TestBoundedFile)
#include "tst_boundedfile.moc"
