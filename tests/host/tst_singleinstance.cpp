/*
 * Exercises the claim on a configuration folder, then the check of the module's bytes. Several
 * SingleInstance objects in one process play the separate copies: the first claim on a folder gets
 * Running, a later one gets HandedOver, and its arguments come out of the first object's
 * activationRequested signal. Temporary folders keep the tests apart from each other. The sockets
 * and the signal waits need an event loop, hence the main macro that creates a QCoreApplication
 * without a GUI.
 */
#include "modulecheck.h"
#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// One running copy per configuration folder, and the module check before loading.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondStartHandsOverItsArguments_data();
    void secondStartHandsOverItsArguments();
    void sameFolderMeetsAcrossRuntimeFolders_data();
    void sameFolderMeetsAcrossRuntimeFolders();
    void socketIsTheUsersOnly();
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
    // The Arabic word shows that arguments outside ASCII arrive unchanged.
    QTest::newRow("some, with Arabic") << QStringList {QStringLiteral("--x"), QStringLiteral("نورالين")};
}

void TestSingleInstance::secondStartHandsOverItsArguments()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir config;
    QTemporaryDir runtime;
    QVERIFY(config.isValid() && runtime.isValid());

    // Held by pointer so that it can be destroyed halfway through, which stands for the first copy
    // exiting.
    auto first = std::make_unique<SingleInstance>(config.path(), runtime.path());
    QCOMPARE(first->claim({}), SingleInstance::Role::Running);
    // The spy has to be connected before the second copy claims, or the activation could pass
    // unrecorded.
    QSignalSpy activated(first.get(), &SingleInstance::activationRequested);

    SingleInstance second(config.path(), runtime.path());
    QCOMPARE(second.claim(arguments, 2000), SingleInstance::Role::HandedOver);
    // wait counts only signals that arrive while it runs, so the test relies on the activation
    // being delivered by this event loop and not already inside second.claim.
    QVERIFY(activated.wait(5000));
    QCOMPARE(activated.first().first().toStringList(), arguments);

    // Once the first has gone, the next start runs.
    first.reset();
    // The second object is still alive here, so this also shows that a copy which handed over
    // keeps no hold on the folder.
    SingleInstance third(config.path(), runtime.path());
    QCOMPARE(third.claim({}, 2000), SingleInstance::Role::Running);
}

void TestSingleInstance::sameFolderMeetsAcrossRuntimeFolders_data()
{
    QTest::addColumn<QString>("secondPath"); // how the second copy names the folder
    QTest::newRow("same path") << QStringLiteral("config");
    QTest::newRow("through a link") << QStringLiteral("link");
    QTest::newRow("not yet created") << QStringLiteral("fresh");
}

void TestSingleInstance::sameFolderMeetsAcrossRuntimeFolders()
{
    // Two sessions (or a sandbox) give the copies different runtime folders; the
    // configuration folder they share is what must keep them apart.
    QFETCH(QString, secondPath);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QString firstPath = root.filePath(QStringLiteral("config"));
    // In this case neither copy finds the folder on disk beforehand, so the two must still meet
    // when the path names nothing yet at the first claim.
    if (secondPath == QLatin1String("fresh"))
        firstPath = root.filePath(QStringLiteral("fresh"));
    else
        QVERIFY(QDir().mkpath(firstPath));
    if (secondPath == QLatin1String("link"))
        QVERIFY(QFile::link(firstPath, root.filePath(QStringLiteral("link"))));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("run-a"))));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("run-b"))));

    SingleInstance first(firstPath, root.filePath(QStringLiteral("run-a")));
    QCOMPARE(first.claim({}), SingleInstance::Role::Running);
    QSignalSpy activated(&first, &SingleInstance::activationRequested);

    // For the link row this path differs in text from the first copy's but leads to the same
    // folder, so comparing path strings alone would let both run.
    SingleInstance second(root.filePath(secondPath), root.filePath(QStringLiteral("run-b")));
    QCOMPARE(second.claim({QStringLiteral("b")}, 2000), SingleInstance::Role::HandedOver);
    QVERIFY(activated.wait(5000));
    QCOMPARE(activated.first().first().toStringList(), QStringList {QStringLiteral("b")});
}

void TestSingleInstance::socketIsTheUsersOnly()
{
#ifdef Q_OS_UNIX
    // Whatever the umask, no other user may connect to the socket.
    QTemporaryDir config;
    QVERIFY(config.isValid());
    // With the mask cleared the system removes no permission bits, so the mode found below is the
    // one the socket's creator asked for.
    const mode_t umaskBefore = ::umask(0);
    SingleInstance running(config.path());
    // The role is kept and compared only after the mask is restored: a failing QCOMPARE returns at
    // once and would leave the whole process with an empty mask.
    const SingleInstance::Role role = running.claim({});
    ::umask(umaskBefore);
    QCOMPARE(role, SingleInstance::Role::Running);
    struct stat info {};
    // lstat does not follow links, so the entry at that path must itself be the socket. It also
    // requires serverName to be a full file path on Unix.
    QVERIFY(::lstat(QFile::encodeName(running.serverName()).constData(), &info) == 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    QCOMPARE(info.st_mode & (S_IRWXG | S_IRWXO), mode_t(0));
#else
    QSKIP("a named pipe has no mode bits");
#endif
}

void TestSingleInstance::otherFoldersRunSideBySide()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Both copies get the same runtime folder, so the configuration path alone has to give them
    // different locks and sockets.
    SingleInstance a(root.filePath(QStringLiteral("config-a")), root.path());
    SingleInstance b(root.filePath(QStringLiteral("config-b")), root.path());
    QCOMPARE(a.claim({}), SingleInstance::Role::Running);
    QCOMPARE(b.claim({}), SingleInstance::Role::Running);
    QVERIFY(a.lockPath() != b.lockPath());
    QVERIFY(a.serverName() != b.serverName());
}

void TestSingleInstance::leftoverSocketDoesNotStopAStart()
{
#ifdef Q_OS_UNIX
    // A copy killed with SIGKILL leaves its socket file behind (its lock dies with it).
    QTemporaryDir config;
    QVERIFY(config.isValid());
    // This object never claims; it serves to learn the socket's path, which must therefore be
    // known before a claim and be the same for each object on this folder.
    SingleInstance probe(config.path());
    QFile leftover(probe.serverName());
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    SingleInstance start(config.path());
    QCOMPARE(start.claim({}, 2000), SingleInstance::Role::Running);
    QSignalSpy activated(&start, &SingleInstance::activationRequested);
    SingleInstance later(config.path());
    // Getting the role is not enough: a successful handover proves that the new copy really
    // listens where the leftover file stood.
    QCOMPARE(later.claim({QStringLiteral("a")}, 2000), SingleInstance::Role::HandedOver);
    QVERIFY(activated.wait(5000));
#else
    QSKIP("named pipes leave no file behind");
#endif
}

void TestSingleInstance::strangerCannotFloodTheRunningCopy()
{
    QTemporaryDir config;
    QVERIFY(config.isValid());
    SingleInstance running(config.path());
    QCOMPARE(running.claim({}), SingleInstance::Role::Running);
    QSignalSpy activated(&running, &SingleInstance::activationRequested);

    QLocalSocket socket;
    socket.connectToServer(running.serverName());
    QVERIFY(socket.waitForConnected(2000));
    // Up to four chunks of 64 KiB, 256 KiB in all, of bytes that are not valid UTF-8. The loop
    // ends early once the connection has been dropped.
    const QByteArray chunk(64 * 1024, '\xff');
    for (int i = 0; i < 4 && socket.state() == QLocalSocket::ConnectedState; ++i) {
        socket.write(chunk);
        socket.waitForBytesWritten(1000);
        // The running copy lives on this same thread and needs the event loop to turn before it
        // can read or disconnect.
        QTest::qWait(20);
    }
    // The running copy drops the connection instead of buffering without end.
    QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 5000);
    // Whether the junk still counts as an activation is left open, but it must not raise more than
    // one, nor deliver any arguments.
    QVERIFY(activated.size() <= 1);
    if (!activated.isEmpty())
        QVERIFY(activated.first().first().toStringList().isEmpty());
}

void TestSingleInstance::moduleCheck_data()
{
    // Two values are markers, not contents: empty means that no file is written, and "/" means
    // that the folder itself is checked.
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<QString>("problem"); // empty: fine

    // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
    // the \x escape. The whole is 1 + 16 = 17 bytes, the count named in the next row.
    QTest::newRow("as built") << QByteArray("\x7f" "ELF module bytes") << QString();
    QTest::newRow("truncated") << QByteArray("\x7f" "ELF modu")
                               << QStringLiteral("9 bytes where the build made 17");
    // The length is still 17, so the size comparison passes and only the digest can tell the
    // difference.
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
    // Size and digest come from the intact bytes on every row, as the build would have recorded
    // them; only what lies on disk varies.
    const QByteArray digest = QCryptographicHash::hash(built, QCryptographicHash::Sha256).toHex();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("libnuralin_app.so"));
    if (onDisk == "/") {
        path = dir.path();
    } else if (!onDisk.isEmpty()) {
        // The file object's scope ends before the check, which closes it and flushes its buffer;
        // otherwise the check could see a shorter file.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(onDisk);
    }
    QCOMPARE(ModuleCheck::problem(path, built.size(), digest), problem);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
