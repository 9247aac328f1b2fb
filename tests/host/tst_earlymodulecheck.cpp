// The host checks its module on a thread started before the application object
// exists. This test starts the check the same way on a file large enough to keep the
// thread busy, creates the application while it runs, and looks at what Qt made of it:
// the program's thread must stay Qt's main thread (else quitting on the last window's
// close goes astray), and the thread's answer must be the synchronous check's.
#include "modulecheck.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

namespace {
QString g_earlyDir;
QString g_earlyProblem;
QStringList g_warnings;
QString g_bigFile;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        g_warnings << message;
}
}

class TestEarlyModuleCheck : public QObject
{
    Q_OBJECT

private slots:
    void programThreadStaysMain()
    {
        QCOMPARE(g_warnings, QStringList());
        QCOMPARE(QCoreApplication::instance()->thread(), QThread::currentThread());
    }

    void findsTheExecutableWithoutTheApplication() { QCOMPARE(g_earlyDir, QCoreApplication::applicationDirPath()); }

    void answersAsTheSynchronousCheck()
    {
        QCOMPARE(g_earlyProblem, QStringLiteral("its SHA-256 differs from the one the build recorded"));
        QFile file(g_bigFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        QCOMPARE(ModuleCheck::problemLater(g_bigFile, file.size(), digest).get(), QString());
        QCOMPARE(ModuleCheck::problem(g_bigFile, file.size(), digest), QString());
    }
};

int main(int argc, char **argv)
{
    // 32 MB: the digest takes a few hundred milliseconds, long past the application's start.
    std::string name = "/tmp/tst_earlymodulecheck-XXXXXX";
    const int fd = mkstemp(name.data());
    if (fd < 0)
        return 2;
    const std::string block(1 << 20, 'x');
    for (int i = 0; i < 32; ++i) {
        if (write(fd, block.data(), block.size()) != ssize_t(block.size()))
            return 2;
    }
    close(fd);
    g_bigFile = QString::fromStdString(name);

    g_earlyDir = ModuleCheck::executableDir();
    static constexpr char wrongDigest[] = "0000000000000000000000000000000000000000000000000000000000000000";
    std::future<QString> early = ModuleCheck::problemLater(g_bigFile, qint64(32) << 20, wrongDigest);
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the check has its file open
    qInstallMessageHandler(collect);
    int result = 1;
    {
        QCoreApplication app(argc, argv);
        g_earlyProblem = early.get();
        qInstallMessageHandler(nullptr);
        TestEarlyModuleCheck test;
        result = QTest::qExec(&test, argc, argv);
    }
    std::remove(name.c_str());
    return result;
}

#include "tst_earlymodulecheck.moc"
