#include "modulecheck.h"
#include "singleinstance.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// One running copy per configuration folder, and the module check before loading.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondStartHandsOverItsArguments_data();
    void secondStartHandsOverItsArguments();
    void otherFoldersRunSideBySide();
    void leftoverSocketDoesNotStopAStart();
    void strangerCannotFloodTheRunningCopy();
    void moduleCheck_data();
    void moduleCheck();
};

void TestSingleInstance::secondStartHandsOverItsArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QStringList();
    QTest::newRow("some, with Arabic") << QStringList {QStringLiteral("--x"), QStringLiteral("نورالين")};
}

void TestSingleInstance::secondStartHandsOverItsArguments()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());

    auto first = std::make_unique<SingleInstance>(QStringLiteral("/home/u/.config/nuralin"), runtime.path());
    QCOMPARE(first->claim({}), SingleInstance::Role::Running);
    QSignalSpy activated(first.get(), &SingleInstance::activationRequested);

    SingleInstance second(QStringLiteral("/home/u/.config/nuralin"), runtime.path());
    QCOMPARE(second.claim(arguments, 2000), SingleInstance::Role::HandedOver);
    QVERIFY(activated.wait(5000));
    QCOMPARE(activated.first().first().toStringList(), arguments);

    // Once the first has gone, the next start runs.
    first.reset();
    SingleInstance third(QStringLiteral("/home/u/.config/nuralin"), runtime.path());
    QCOMPARE(third.claim({}, 2000), SingleInstance::Role::Running);
}

void TestSingleInstance::otherFoldersRunSideBySide()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    SingleInstance a(QStringLiteral("/tmp/config-a"), runtime.path());
    SingleInstance b(QStringLiteral("/tmp/config-b"), runtime.path());
    QCOMPARE(a.claim({}), SingleInstance::Role::Running);
    QCOMPARE(b.claim({}), SingleInstance::Role::Running);
    QVERIFY(a.lockPath() != b.lockPath());
}

void TestSingleInstance::leftoverSocketDoesNotStopAStart()
{
#ifdef Q_OS_UNIX
    // A copy killed with SIGKILL leaves its socket file behind (its lock dies with it).
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    SingleInstance probe(QStringLiteral("/c"), runtime.path());
    QFile leftover(probe.serverName());
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    SingleInstance start(QStringLiteral("/c"), runtime.path());
    QCOMPARE(start.claim({}, 2000), SingleInstance::Role::Running);
    QSignalSpy activated(&start, &SingleInstance::activationRequested);
    SingleInstance later(QStringLiteral("/c"), runtime.path());
    QCOMPARE(later.claim({QStringLiteral("a")}, 2000), SingleInstance::Role::HandedOver);
    QVERIFY(activated.wait(5000));
#else
    QSKIP("named pipes leave no file behind");
#endif
}

void TestSingleInstance::strangerCannotFloodTheRunningCopy()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    SingleInstance running(QStringLiteral("/c"), runtime.path());
    QCOMPARE(running.claim({}), SingleInstance::Role::Running);
    QSignalSpy activated(&running, &SingleInstance::activationRequested);

    QLocalSocket socket;
    socket.connectToServer(running.serverName());
    QVERIFY(socket.waitForConnected(2000));
    const QByteArray chunk(64 * 1024, '\xff');
    for (int i = 0; i < 4 && socket.state() == QLocalSocket::ConnectedState; ++i) {
        socket.write(chunk);
        socket.waitForBytesWritten(1000);
        QTest::qWait(20);
    }
    // The running copy drops the connection instead of buffering without end.
    QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 5000);
    QVERIFY(activated.size() <= 1);
    if (!activated.isEmpty())
        QVERIFY(activated.first().first().toStringList().isEmpty());
}

void TestSingleInstance::moduleCheck_data()
{
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<QString>("problem"); // empty: fine

    QTest::newRow("as built") << QByteArray("\x7f" "ELF module bytes") << QString();
    QTest::newRow("truncated") << QByteArray("\x7f" "ELF modu")
                               << QStringLiteral("9 bytes where the build made 17");
    QTest::newRow("one byte flipped") << QByteArray("\x7f" "ELF module bytez")
                                      << QStringLiteral("its SHA-256 differs from the one the build recorded");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("no such file");
    QTest::newRow("a folder") << QByteArray("/") << QStringLiteral("not a regular file");
}

void TestSingleInstance::moduleCheck()
{
    QFETCH(QByteArray, onDisk);
    QFETCH(QString, problem);
    const QByteArray built("\x7f" "ELF module bytes");
    const QByteArray digest = QCryptographicHash::hash(built, QCryptographicHash::Sha256).toHex();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("libnuralin_app.so"));
    if (onDisk == "/") {
        path = dir.path();
    } else if (!onDisk.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(onDisk);
    }
    QCOMPARE(ModuleCheck::problem(path, built.size(), digest), problem);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
