// The publisher's tool, run as the publisher runs it: its keys are written privately
// and never into the source tree, and a release it signs is accepted by the program's
// own reader and controller configured with its public key; a tampered envelope is not.
#include "update/updatecontroller.h"
#include "update/updatemanifest.h"

#include "../update/fakes.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The outcome of one tool run. An exit code of -1 stays when the tool did not start, crashed or
// ran out of time, so it matches neither the 0 nor the 1 the tests expect.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the tool to its end and collects its output, blocking for at most 20 seconds. A tool that
// cannot be started also ends up in the early return, because waitForFinished then gives false.
Run publish(const QStringList &args)
{
    QProcess tool;
    tool.start(QStringLiteral(PUBLISH_TOOL), args);
    Run run;
    if (!tool.waitForFinished(20000) || tool.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = tool.exitCode();
    run.out = tool.readAllStandardOutput();
    run.err = tool.readAllStandardError();
    return run;
}

// A file that cannot be opened reads as empty, so callers compare the content or check the path
// first.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces any earlier content, since WriteOnly truncates; the envelope test relies on this to
// overwrite a signed file in place. A failure is recorded here, but the calling test continues.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestPublisher : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so no row sees the keys or envelopes of
    // another.
    void init();

    void keygenWritesTheSecretKeyForTheOwnerOnly();
    void keygenRefuses_data();
    void keygenRefuses();

    void releaseIsAcceptedByTheProgram();
    void toolVerifyRefusesATamperedEnvelope_data();
    void toolVerifyRefusesATamperedEnvelope();
    void signRefusesWhatTheProgramWouldRefuse_data();
    void signRefusesWhatTheProgramWouldRefuse();

private:
    // A key pair made by the tool: the secret key's path and the public key.
    QPair<QString, QByteArray> keygen(const QString &name);
    // Signs a release of windows.exe and linux.run with the tool's first key.
    QString signRelease(const QStringList &extra = {});

    // Held by pointer so that init() can replace it; the assignment deletes the previous folder
    // with all its keys.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The installers' bytes are kept in memory so that the expected size and hash are computed
    // independently of the tool.
    QByteArray m_windows;
    QByteArray m_linux;
};

void TestPublisher::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The sizes come to 2 + 5000 = 5002 and 10 + 7000 = 7010 bytes. They differ, so a mix-up of
    // the two platforms shows up in the size as well as in the hash.
    m_windows = QByteArray("MZ") + QByteArray(5000, 'w');
    m_linux = QByteArray("#!/bin/sh\n") + QByteArray(7000, 'l');
    write(m_dir->filePath("windows.exe"), m_windows);
    // The space in the name is deliberate: the release test expects it as %20 in the download
    // address.
    write(m_dir->filePath("Nuralin 2.3.0.run"), m_linux);
}

QPair<QString, QByteArray> TestPublisher::keygen(const QString &name)
{
    const QString path = m_dir->filePath(name);
    const Run run = publish({"keygen", path});
    if (run.exitCode != 0)
        qWarning("%s", run.err.constData());
    // The tool prints the public key as hex, and trimming drops the line end. When the tool fails
    // the failure is only logged, and the key returned is whatever it printed, so callers notice
    // by its size or by the next step failing.
    return {path, QByteArray::fromHex(run.out.trimmed())};
}

// Needs keygen("first.key") to have run in the same test, as the secret key is read from that
// path. Returns the envelope's path, or an empty string when the tool refuses, which callers check
// before reading.
QString TestPublisher::signRelease(const QStringList &extra)
{
    const QString out = m_dir->filePath("latest.json");
    const Run run = publish(QStringList{"sign", "--key", m_dir->filePath("first.key"), "--version", "2.3.0",
                                        "--notes", "إصلاحات وتحسينات", "--windows", m_dir->filePath("windows.exe"),
                                        "--linux", m_dir->filePath("Nuralin 2.3.0.run"), "--out", out}
                            + extra);
    if (run.exitCode != 0)
        qWarning("%s", run.err.constData());
    return run.exitCode == 0 ? out : QString();
}

void TestPublisher::keygenWritesTheSecretKeyForTheOwnerOnly()
{
    const auto [path, publicKey] = keygen("first.key");
    QCOMPARE(publicKey.size(), 32);
    // lstat does not follow links, so a link placed at the path would fail the regular file check
    // below.
    struct stat status {};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISREG(status.st_mode));
    // The mask also covers the set-user, set-group and sticky bits, so the mode must be exactly
    // read and write for the owner.
    QCOMPARE(status.st_mode & 07777, mode_t(0600));
    // A second pair is another pair.
    QVERIFY(keygen("second.key").second != publicKey);
}

void TestPublisher::keygenRefuses_data()
{
    QTest::addColumn<QString>("where"); // "existing", "link", "source tree", "missing folder"
    QTest::newRow("an existing file") << "existing";
    QTest::newRow("a link") << "link";
    QTest::newRow("inside the source tree") << "source tree";
    QTest::newRow("inside the build folder") << "build folder";
    QTest::newRow("a folder that does not exist") << "missing folder";
}

void TestPublisher::keygenRefuses()
{
    QFETCH(QString, where);
    const QString existing = m_dir->filePath("existing");
    // Written in every row, also those that use another path, so the check that it still holds
    // "kept" applies to all of them.
    write(existing, "kept");
    QString path;
    if (where == "existing") {
        path = existing;
    } else if (where == "link") {
        path = m_dir->filePath("link.key");
        QVERIFY(QFile::link(m_dir->filePath("absent-target"), path)); // dangling: O_CREAT alone would follow it
    } else if (where == "source tree") {
        path = QStringLiteral(NURALIN_SOURCE_DIR "/publisher/tst-publisher-must-not-exist.key");
    } else if (where == "build folder") {
        path = QStringLiteral(NURALIN_BINARY_DIR "/tst-publisher-must-not-exist.key");
    } else {
        // Nothing creates the folder "absent", so the tool would have to make it itself to
        // succeed.
        path = m_dir->filePath("absent/new.key");
    }
    const Run run = publish({"keygen", path});
    QCOMPARE(run.exitCode, 1);
    // The public key goes to standard output, so an empty output shows that no key was announced
    // for a refused path.
    QVERIFY(run.out.isEmpty());
    QCOMPARE(readAll(existing), QByteArray("kept"));
    QVERIFY(!QFileInfo::exists(m_dir->filePath("absent-target")));
    // These two paths lie outside the temporary folder, where nothing would clean up a leftover
    // key. The message must name the source tree for the build folder too.
    if (where == "source tree" || where == "build folder") {
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY2(run.err.contains("source tree"), run.err.constData());
    }
}

void TestPublisher::releaseIsAcceptedByTheProgram()
{
    const QByteArray first = keygen("first.key").second;
    const QByteArray second = keygen("second.key").second;
    const QString envelopePath = signRelease();
    QVERIFY(!envelopePath.isEmpty());
    const QByteArray envelope = readAll(envelopePath);

    // The program's reader, on a build that carries the two public keys.
    UpdateConfig config = UpdateConfig::builtIn();
    // The signing key comes second on purpose: the reader must go on after the first key does not
    // match.
    config.signingKeys = {second, first};
    // Lower than the released 2.3.0, so the manifest has to come out as newer.
    config.currentVersion = QStringLiteral("1.0.0");
    const DecodedDocument decoded = decodeJsonDocument(envelope);
    QVERIFY(!decoded.failure);
    const EnvelopeResult verified = verifySignedEnvelope(decoded.value, config.context, config.signingKeys);
    // The manifest is present only after a key matched; the loop below reads from it and never
    // from the raw envelope.
    QVERIFY(verified.manifest);
    const QString downloads = "https://" + config.downloadHost + "/nuralin/";
    const auto sha = [](const QByteArray &b) { return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex()); };
    // One envelope serves both platforms; only config.platform changes between the two readings,
    // and with it the expected file, hash and size.
    for (const auto &[platform, url, bytes] :
         {std::tuple{UpdatePlatform::Windows, downloads + "windows.exe", m_windows},
          std::tuple{UpdatePlatform::Linux, downloads + "Nuralin%202.3.0.run", m_linux}}) {
        config.platform = platform;
        const ManifestResult read = readUpdateManifest(*verified.manifest, config);
        QCOMPARE(int(read.outcome), int(ManifestResult::Outcome::newer));
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        QCOMPARE(read.update, (UpdateInfo{"2.3.0", "إصلاحات وتحسينات", url, sha(bytes), bytes.size()}));
    }

    // The controller of such a build, answered with the envelope, offers the update.
    ScriptedHttp http;
    RecordingLauncher launcher;
    UpdateController::Services services;
    services.newHttpClient = http.factory();
    services.launcher = &launcher;
    // A clock that stands still keeps the outcome independent of the time at which the test runs.
    services.nowMs = [] { return qint64(0); };
    services.tempDir = m_dir->path();
    // The loop above worked on its own settings of platform, so it is set again before the
    // controller gets its configuration.
    config.platform = UpdatePlatform::Linux;
    UpdateController controller(config, services);
    controller.checkForUpdate(false);
    // Compared as a whole list, so exactly one request must have been made, and to the manifest's
    // address.
    QCOMPARE(http.requests, QList<QUrl>{config.manifestUrl()});
    QVERIFY(http.last);
    // The signals follow the order of a real answer: status and length, then the body in one
    // chunk, then the end.
    emit http.last->headersReceived(200, envelope.size());
    emit http.last->chunkReceived(envelope);
    emit http.last->finished();
    QTRY_COMPARE(controller.state(), UpdateState::available);
    QCOMPARE(controller.availableVersion(), QStringLiteral("2.3.0"));

    // And the tool's own verify agrees, with either key listed.
    Run run = publish({"verify", "--key", second.toHex(), "--key", first.toHex(), envelopePath});
    // The non-matching key is again listed first, now for the tool's own check.
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("version 2.3.0"), run.out.constData());
}

void TestPublisher::toolVerifyRefusesATamperedEnvelope_data()
{
    QTest::addColumn<QString>("change");
    // The control row: it goes through the same decoding and rewriting as the others, so their
    // refusals must come from the change and not from the new JSON layout.
    QTest::newRow("untouched") << "";
    QTest::newRow("size in the manifest") << "size";
    QTest::newRow("version in the manifest") << "version";
    QTest::newRow("one signature byte") << "signature";
    QTest::newRow("signed by another key") << "key";
}

void TestPublisher::toolVerifyRefusesATamperedEnvelope()
{
    QFETCH(QString, change);
    const QByteArray first = keygen("first.key").second;
    const QString envelopePath = signRelease();
    QVERIFY(!envelopePath.isEmpty());
    QJsonObject envelope = QJsonDocument::fromJson(readAll(envelopePath)).object();
    // The manifest is carried as text inside the envelope, so it can be edited as a string without
    // parsing it.
    QString m = envelope.value("m").toString();
    QByteArray sig = QByteArray::fromBase64(envelope.value("sig").toString().toLatin1());
    const QString size = QString::number(m_windows.size());
    if (change == "size") {
        // Without this check a manifest that writes its size differently would be left unchanged
        // by replace(), and the row would test nothing. Here 5002 becomes 5003.
        QVERIFY(m.contains(size));
        m.replace(size, QString::number(m_windows.size() + 1));
    } else if (change == "version") {
        m.replace("2.3.0", "9.3.0");
    } else if (change == "signature") {
        // Flips a single bit, so the signature keeps its length and can only fail for its value.
        sig[5] = char(sig[5] ^ 0x20);
    }
    envelope.insert("m", m);
    envelope.insert("sig", QString::fromLatin1(sig.toBase64()));
    write(envelopePath, QJsonDocument(envelope).toJson());
    // In the "key" row the envelope stays intact and only the public key given to verify differs.
    QByteArray key = first;
    if (change == "key")
        key = keygen("other.key").second;

    const Run run = publish({"verify", "--key", key.toHex(), envelopePath});
    if (change.isEmpty()) {
        QCOMPARE(run.exitCode, 0);
        return;
    }
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.contains("NetError(signature)"), run.out.constData());
    // A refused envelope must not have its version printed, since nothing in it has been
    // confirmed.
    QVERIFY(!run.out.contains("version"));
}

void TestPublisher::signRefusesWhatTheProgramWouldRefuse_data()
{
    // Each row holds an option and its value. Data functions run before init() has made the
    // folder, so EMPTY and DAMAGED stand in for paths that the test fills in later.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    QTest::newRow("installers on another host")
            << QStringList{"--url-base", "https://elsewhere.example/nuralin/"} << "NetError(url)";
    QTest::newRow("installers outside /nuralin/")
            << QStringList{"--url-base", "https://" + UpdateConfig::builtIn().downloadHost + "/other/"} << "NetError(url)";
    QTest::newRow("a version with a path") << QStringList{"--version", "2.0.0/../x"} << "version";
    QTest::newRow("a version that reads as 0") << QStringList{"--version", "v2"} << "version";
    QTest::newRow("an empty installer") << QStringList{"--windows", "EMPTY"} << "bytes";
    QTest::newRow("a damaged secret key") << QStringList{"--key", "DAMAGED"} << "secret key";
}

void TestPublisher::signRefusesWhatTheProgramWouldRefuse()
{
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    keygen("first.key");
    write(m_dir->filePath("empty.exe"), {});
    QByteArray damaged = readAll(m_dir->filePath("first.key"));
    // Always changes the character while keeping the length: '0' becomes '1' and anything else
    // becomes '0'.
    damaged[40] = damaged[40] == '0' ? '1' : '0';
    write(m_dir->filePath("damaged.key"), damaged);
    QStringList given{"--key", m_dir->filePath("first.key"), "--version", "2.3.0",
                      "--windows", m_dir->filePath("windows.exe"), "--out", m_dir->filePath("latest.json")};
    // Overrides the value of an option already given and appends an option that is not. With
    // {"--windows", "EMPTY"}, "--windows" is found at index 4 and index 5 gets the path of the
    // empty file; "--url-base" is not found, so it goes to the end with its value.
    for (qsizetype i = 0; i < args.size(); i += 2) {
        QString value = args.at(i + 1);
        value.replace("EMPTY", m_dir->filePath("empty.exe")).replace("DAMAGED", m_dir->filePath("damaged.key"));
        const qsizetype at = given.indexOf(args.at(i));
        if (at >= 0)
            given[at + 1] = value;
        else
            given << args.at(i) << value;
    }
    const Run run = publish(QStringList{"sign"} + given);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(says.toUtf8()), run.err.constData());
    // The output path was given in every row, so this shows that a refusal leaves no envelope
    // behind.
    QVERIFY(!QFileInfo::exists(m_dir->filePath("latest.json")));
}

QTEST_GUILESS_MAIN(TestPublisher)
#include "tst_publisher.moc"
