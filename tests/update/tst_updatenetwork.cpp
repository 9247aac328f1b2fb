// The update check and the installer download against a real HTTPS server of the
// suite's own (127.0.0.1:443, "localhost" certified by a test authority): every hostile
// answer ends in the state and failure text it must, with no file left and nothing
// started; a good update is verified, made executable and started.
#include "platform/qt/networkhttpclient.h"
#include "platform/preferencesstore.h"
#include "update/updatecontroller.h"

#include "fakes.h"
#include "testserver.h"
#include "updatefixtures.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>

using namespace UpdateFixtures;

namespace {

const QString manifestPath = QStringLiteral("/nuralin/latest.json");

// Counts the clients made, so a refused address can be shown to create none.
struct CountingFactory
{
    int made = 0;
};

} // namespace

class TestUpdateNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clientDefaults();

    void fetch_data();
    void fetch();
    void redirectIsNotFollowed();
    void clientAloneDoesNotFollowARedirect();
    void requestsCarryNothingAboutTheUser();
    void stalledHandshakeTimesOut();
    void guardRefusesBeforeAnyConnection_data();
    void guardRefusesBeforeAnyConnection();

    void check_data();
    void check();
    void laterCheckKeepsTheUpdateFoundEarlier();
    void dailyCheck_data();
    void dailyCheck();

    void download_data();
    void download();
    void outOfFormDeclarationsMakeNoRequest_data();
    void outOfFormDeclarationsMakeNoRequest();
    void largestDeclaredSizeIsRequested();
    void downloadFolderIsPrivateAndNew();
    void refusedAddressLeavesNoInstallerBehind();
    void twoTapsStartOneDownload();
    void windowsBuildWritesTheExeName();
    void installerThatCannotStartLeavesTheVerifiedFile();

    void installerReallyStartsAndTheProgramExitsZero();

private:
    HttpClientFactory factory(CountingFactory *counter = nullptr);
    std::unique_ptr<UpdateController> controller(UpdatePlatform platform = UpdatePlatform::Linux);
    // Publishes a signed manifest for an installer at /nuralin/<name>.
    void publish(const QString &version, const QString &installerName, qint64 size, const QString &sha256,
                 const QString &entry = QStringLiteral("linux"));
    void makeAvailable(UpdateController *c);
    // Everything in the temporary folder, folders too, as paths relative to it.
    QStringList tempFiles() const;

    TestServer m_server;
    KeyPair m_key;
    KeyPair m_stranger;
    std::unique_ptr<QTemporaryDir> m_temp;
    RecordingLauncher m_launcher;
    std::unique_ptr<PreferencesStore> m_preferences;
    qint64 m_now = 0;
};

void TestUpdateNetwork::initTestCase()
{
    QVERIFY2(m_server.start(), "the test HTTPS server did not start (it needs port 443, python3 and openssl)");
    m_key = KeyPair::generate();
    m_stranger = KeyPair::generate();
}

void TestUpdateNetwork::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    m_launcher = RecordingLauncher();
    m_preferences = std::make_unique<PreferencesStore>(QString());
    m_now = QDateTime(QDate(2026, 12, 15), QTime(12, 0)).toMSecsSinceEpoch();
    m_server.clearLog();
}

void TestUpdateNetwork::cleanup()
{
    m_temp.reset();
}

HttpClientFactory TestUpdateNetwork::factory(CountingFactory *counter)
{
    HttpClientSettings settings;
    settings.caCertificates = m_server.authority();
    return [settings, counter] {
        if (counter)
            ++counter->made;
        return std::make_unique<NetworkHttpClient>(settings);
    };
}

std::unique_ptr<UpdateController> TestUpdateNetwork::controller(UpdatePlatform platform)
{
    UpdateController::Services services;
    services.newHttpClient = factory();
    services.launcher = &m_launcher;
    services.preferences = m_preferences.get();
    services.nowMs = [this] { return m_now; };
    services.tempDir = m_temp->path();
    UpdateController::Limits limits;
    // The real limits are tens of seconds; two are enough to tell a stall from a pause here.
    limits.fetch = {5000, 5000, 2000, 524288};
    limits.download = {5000, 5000, 2000};
    return std::make_unique<UpdateController>(config({m_stranger.publicKey, m_key.publicKey}, platform),
                                              services, limits);
}

void TestUpdateNetwork::publish(const QString &version, const QString &installerName, qint64 size,
                                const QString &sha256, const QString &entry)
{
    const QString m = manifestText(version, "https://localhost/nuralin/" + installerName, size, sha256, entry,
                                   "Faster start-up");
    m_server.route(manifestPath, {{"status", 200}}, envelope(m, m_key.signManifest(m)));
}

void TestUpdateNetwork::makeAvailable(UpdateController *c)
{
    c->checkForUpdate(false);
    QTRY_VERIFY(c->state() != UpdateState::checking);
    QCOMPARE(c->state(), UpdateState::available);
}

QStringList TestUpdateNetwork::tempFiles() const
{
    QStringList found;
    QDirIterator it(m_temp->path(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(m_temp->path()).relativeFilePath(it.next());
    found.sort();
    return found;
}

void TestUpdateNetwork::clientDefaults()
{
    const HttpClientSettings settings;
    QCOMPARE(settings.connectTimeoutMs, 12000);
    QCOMPARE(settings.keepAliveIdleMs, 5000);
    QCOMPARE(settings.userAgent, QByteArray("Nuralin"));
    QVERIFY(!settings.caCertificates); // the system's authorities
}

void TestUpdateNetwork::fetch_data()
{
    QTest::addColumn<QJsonObject>("spec");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("failure"); // empty: the body arrives whole; "timeout": a platform time-out

    const QByteArray cap(524288, 'x');
    QTest::newRow("exactly 524,288 bytes, declared") << QJsonObject{} << cap << "";
    QTest::newRow("exactly 524,288 bytes, chunked") << QJsonObject{{"chunked", true}, {"chunk_size", 10000}} << cap << "";
    QTest::newRow("declared 524,289") << QJsonObject{{"declared_length", 524289}} << QByteArray("{}") << "NetError(too-big)";
    QTest::newRow("undeclared oversize, chunked")
            << QJsonObject{{"chunked", true}, {"chunk_size", 10000}} << cap + 'x' << "NetError(too-big)";
    QTest::newRow("undeclared oversize, until close")
            << QJsonObject{{"declare_length", false}} << QByteArray(600000, 'x') << "NetError(too-big)";
    QTest::newRow("404") << QJsonObject{{"status", 404}} << QByteArray("missing") << "NetError(http-404)";
    QTest::newRow("500") << QJsonObject{{"status", 500}} << QByteArray() << "NetError(http-500)";
    QTest::newRow("204") << QJsonObject{{"status", 204}} << QByteArray() << "NetError(http-204)";
    QTest::newRow("stall past the limit")
            << QJsonObject{{"stall_after", 100}, {"stall_seconds", 4}} << QByteArray(200, 'x') << "timeout";
    QTest::newRow("stall before any body")
            << QJsonObject{{"stall_after", 0}, {"stall_seconds", 4}} << QByteArray(200, 'x') << "timeout";
    QTest::newRow("short pause within the limit")
            << QJsonObject{{"stall_after", 100}, {"stall_seconds", 0.3}} << QByteArray(200, 'x') << "";
    const QByteArray text = QByteArray("{\"m\":\"") + QByteArray(2000, 'a') + "\"}";
    QTest::newRow("compressed") << QJsonObject{{"gzip", true}} << text << QString::fromLatin1(text);
}

void TestUpdateNetwork::fetch()
{
    QFETCH(QJsonObject, spec);
    QFETCH(QByteArray, body);
    QFETCH(QString, failure);

    m_server.route("/nuralin/doc", spec, body);
    SmallDocumentFetch fetch(factory(), config({}).hostAllowList(), {5000, 5000, 2000, 524288});
    bool done = false;
    QByteArray received;
    Failure failed;
    fetch.start(QUrl("https://localhost/nuralin/doc"), [&](const QByteArray &b, const Failure &f) {
        done = true;
        received = b;
        failed = f;
    });
    QVERIFY(!done); // never from inside start()
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);

    if (failure.isEmpty()) {
        QVERIFY2(!failed, qPrintable(failed.value_or(QString())));
        QCOMPARE(received, body);
    } else if (failure == "timeout") {
        QVERIFY(failed);
        QVERIFY2(failed->contains("Timeout") && !failed->contains("NetError"), qPrintable(*failed));
    } else if (failure.startsWith("NetError")) {
        QCOMPARE(failed.value_or(QString()), failure);
        QVERIFY(received.isEmpty());
    } else {
        QVERIFY2(!failed, qPrintable(failed.value_or(QString())));
        QCOMPARE(QString::fromLatin1(received), failure);
    }
    QCOMPARE(m_server.requestsFor("/nuralin/doc"), 1);
    QCOMPARE(m_server.log().filter("agent"), QStringList{"agent Nuralin"});
}

void TestUpdateNetwork::redirectIsNotFollowed()
{
    m_server.route("/nuralin/moved", {{"status", 301}, {"headers", QJsonObject{{"Location", "https://localhost/nuralin/target"}}}});
    m_server.route("/nuralin/target", {{"status", 200}}, "{}");
    SmallDocumentFetch fetch(factory(), config({}).hostAllowList(), {});
    Failure failed;
    bool done = false;
    fetch.start(QUrl("https://localhost/nuralin/moved"), [&](const QByteArray &, const Failure &f) {
        failed = f;
        done = true;
    });
    QTRY_VERIFY(done);
    QCOMPARE(failed.value_or(QString()), QStringLiteral("NetError(http-301)"));
    QCOMPARE(m_server.requestsFor("/nuralin/moved"), 1);
    QCOMPARE(m_server.requestsFor("/nuralin/target"), 0);
}

void TestUpdateNetwork::clientAloneDoesNotFollowARedirect()
{
    // The client itself, not the fetch above it (which gives up at any status but 200).
    m_server.route("/nuralin/moved", {{"status", 301}, {"headers", QJsonObject{{"Location", "https://localhost/nuralin/target"}}}},
                   "moved");
    m_server.route("/nuralin/target", {{"status", 200}}, "the target");
    HttpClientSettings settings;
    settings.caCertificates = m_server.authority();
    NetworkHttpClient client(settings);
    const std::unique_ptr<HttpResponse> response = client.get(QUrl("https://localhost/nuralin/moved"), {5000, 5000, 5000});
    QSignalSpy headers(response.get(), &HttpResponse::headersReceived);
    QSignalSpy finished(response.get(), &HttpResponse::finished);
    QSignalSpy failed(response.get(), &HttpResponse::failed);
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() + failed.size() > 0, 10000);
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers.first().first().toInt(), 301);
    QTest::qWait(300);
    QCOMPARE(m_server.requestsFor("/nuralin/moved"), 1);
    QCOMPARE(m_server.requestsFor("/nuralin/target"), 0);
    QCOMPARE(headers.size(), 1);
}

void TestUpdateNetwork::requestsCarryNothingAboutTheUser()
{
    // Both kinds of request: the manifest check and the installer download.
    const QByteArray installer("#!/bin/sh\nexit 0\n");
    publish("2.1.0", "i", installer.size(), sha256Hex(installer));
    m_server.route("/nuralin/i", {}, installer);
    auto c = controller();
    makeAvailable(c.get());
    c->startUpdate();
    QTRY_COMPARE(c->state(), UpdateState::ready);

    const auto requests = m_server.requestHeaders();
    QCOMPARE(requests.size(), 2);
    for (const auto &fields : requests) {
        QStringList names;
        QMap<QString, QString> values;
        for (const auto &[name, value] : fields) {
            names << name.toLower();
            values.insert(name.toLower(), value);
        }
        names.sort();
        // Host is the request's own; Connection and Accept-Encoding (the decompression)
        // are Qt's and the same everywhere; Accept-Language cannot be left out of Qt's
        // requests, so it says "any language". No locale, no cache directives.
        QCOMPARE(names, (QStringList{"accept-encoding", "accept-language", "connection", "host", "user-agent"}));
        QCOMPARE(values.value("user-agent"), QStringLiteral("Nuralin"));
        QCOMPARE(values.value("accept-language"), QStringLiteral("*"));
        QCOMPARE(values.value("host"), QStringLiteral("localhost"));
    }
}

void TestUpdateNetwork::stalledHandshakeTimesOut()
{
    m_server.route("/nuralin/doc", {}, "{}");
    QFile flag(m_server.path("stall-handshake"));
    QVERIFY(flag.open(QIODevice::WriteOnly));
    flag.close();
    const auto unflag = qScopeGuard([&flag] { QFile::remove(flag.fileName()); });
    SmallDocumentFetch fetch(factory(), config({}).hostAllowList(), {1500, 5000, 5000, 524288});
    Failure failed;
    bool done = false;
    fetch.start(QUrl("https://localhost/nuralin/doc"), [&](const QByteArray &, const Failure &f) {
        failed = f;
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    QVERIFY(failed);
    QVERIFY2(failed->contains("opening the connection"), qPrintable(*failed));
    QCOMPARE(m_server.requestsFor("/nuralin/doc"), 0);
}

void TestUpdateNetwork::guardRefusesBeforeAnyConnection_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("host outside the list") << "https://127.0.0.1/nuralin/latest.json";
    QTest::newRow("http") << "http://localhost/nuralin/latest.json";
    QTest::newRow("user information") << "https://user@localhost/nuralin/latest.json";
    QTest::newRow("port 8443") << "https://localhost:8443/nuralin/latest.json";
}

void TestUpdateNetwork::guardRefusesBeforeAnyConnection()
{
    QFETCH(QString, url);
    m_server.route(manifestPath, {{"status", 200}}, "{}");
    CountingFactory counter;
    SmallDocumentFetch fetch(factory(&counter), config({}).hostAllowList(), {});
    Failure failed;
    bool done = false;
    fetch.start(QUrl(url), [&](const QByteArray &, const Failure &f) {
        failed = f;
        done = true;
    });
    QTRY_VERIFY(done);
    QCOMPARE(failed.value_or(QString()), QStringLiteral("NetError(host)"));
    QCOMPARE(counter.made, 0);
    // The server listens on 443, 8443 and 80: had anything connected, its log would say so.
    QTest::qWait(200);
    QCOMPARE(m_server.connections(), 0);
}

void TestUpdateNetwork::check_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<UpdateState>("state");
    QTest::addColumn<QString>("failure"); // "other" for a failure that is not a NetError

    const auto signedBy = [](const KeyPair &key, const QString &version) {
        const QString m = manifestText(version, "https://localhost/nuralin/x", 10, QString(64, 'a'));
        return envelope(m, key.signManifest(m));
    };
    const KeyPair outsider = KeyPair::generate();
    QTest::newRow("newer") << signedBy(m_key, "2.0.0") << 200 << false << UpdateState::available << "";
    QTest::newRow("equal") << signedBy(m_key, "1.0.0") << 200 << false << UpdateState::upToDate << "";
    QTest::newRow("older") << signedBy(m_key, "0.9.0") << 200 << false << UpdateState::upToDate << "";
    QTest::newRow("second listed key") << signedBy(m_stranger, "2.0.0") << 200 << false << UpdateState::available << "";
    QTest::newRow("unknown key") << signedBy(outsider, "2.0.0") << 200 << false << UpdateState::failed << "NetError(signature)";
    QTest::newRow("unknown key, silent") << signedBy(outsider, "2.0.0") << 200 << true << UpdateState::idle << "NetError(signature)";
    QTest::newRow("404") << QByteArray("gone") << 404 << false << UpdateState::failed << "NetError(http-404)";
    QTest::newRow("404, silent") << QByteArray("gone") << 404 << true << UpdateState::idle << "NetError(http-404)";
    QTest::newRow("not UTF-8") << QByteArray("{\"m\":\"\xFF\"}") << 200 << false << UpdateState::failed << "other";
    QTest::newRow("not JSON") << QByteArray("<html></html>") << 200 << false << UpdateState::failed << "other";
    const QString unsafe = manifestText("2.0.0/../../x", "https://localhost/nuralin/x", 10, QString(64, 'a'));
    QTest::newRow("version with a path") << envelope(unsafe, m_key.signManifest(unsafe)) << 200 << false
                                         << UpdateState::failed << "NetError(manifest)";
}

void TestUpdateNetwork::check()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, silent);
    QFETCH(UpdateState, state);
    QFETCH(QString, failure);

    m_server.route(manifestPath, {{"status", status}}, body);
    auto c = controller();
    QSignalSpy states(c.get(), &UpdateController::stateChanged);
    c->checkForUpdate(silent);
    QCOMPARE(c->state(), UpdateState::checking);
    QTRY_VERIFY_WITH_TIMEOUT(c->state() != UpdateState::checking, 10000);
    QCOMPARE(c->state(), state);
    QCOMPARE(states.size(), 2);
    if (failure.isEmpty()) {
        QVERIFY(!c->lastFailureText());
    } else if (failure == "other") {
        QVERIFY(c->lastFailureText());
        QVERIFY2(!c->lastFailure().contains("NetError"), qPrintable(c->lastFailure()));
    } else {
        QCOMPARE(c->lastFailure(), failure);
    }
    QCOMPARE(bool(c->availableUpdate()), state == UpdateState::available);
    QCOMPARE(m_server.requestsFor(manifestPath), 1);
}

void TestUpdateNetwork::laterCheckKeepsTheUpdateFoundEarlier()
{
    publish("2.0.0", "a", 10, QString(64, 'a'));
    auto c = controller();
    makeAvailable(c.get());
    publish("1.0.0", "a", 10, QString(64, 'a'));
    c->checkForUpdate(false);
    QTRY_COMPARE(c->state(), UpdateState::upToDate);
    QVERIFY(c->availableUpdate());
    QCOMPARE(c->availableUpdate()->version, QStringLiteral("2.0.0"));
}

void TestUpdateNetwork::dailyCheck_data()
{
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("requests");
    const qint64 hour = 3600000;
    QTest::newRow("never checked") << qint64(0) << false << true;
    QTest::newRow("19 h 59 min ago") << 20 * hour - 60000 << true << false;
    QTest::newRow("20 h ago") << 20 * hour << true << true;
    QTest::newRow("3 days ago") << 72 * hour << true << true;
    QTest::newRow("clock set back") << -hour << true << false;
}

void TestUpdateNetwork::dailyCheck()
{
    QFETCH(qint64, ageMs);
    QFETCH(bool, stored);
    QFETCH(bool, requests);

    m_server.route(manifestPath, {{"status", 404}});
    if (stored)
        m_preferences->setInt("updChecked", m_now - ageMs);
    auto c = controller();
    c->runDailyUpdateCheck();
    if (requests) {
        // The stamp is replaced before the check, which then fails quietly.
        QCOMPARE(m_preferences->getInt("updChecked"), std::optional<qint64>(m_now));
        QTRY_VERIFY(c->lastFailureText());
        QCOMPARE(c->lastFailure(), QStringLiteral("NetError(http-404)"));
        QCOMPARE(c->state(), UpdateState::idle);
        QCOMPARE(m_server.requestsFor(manifestPath), 1);
    } else {
        QTest::qWait(300);
        QCOMPARE(c->state(), UpdateState::idle);
        QCOMPARE(m_preferences->getInt("updChecked"), std::optional<qint64>(m_now - ageMs));
        QCOMPARE(m_server.connections(), 0);
    }
}

void TestUpdateNetwork::download_data()
{
    QTest::addColumn<QJsonObject>("spec");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("failure"); // empty for a good download; "timeout"

    const QByteArray installer = QByteArray("#!/bin/sh\n") + QByteArray(20000, '#') + "\n";
    QByteArray altered = installer;
    altered[15000] = '!';
    // A pause mid-body makes sure the bytes arrive in more than one piece.
    QTest::newRow("good") << QJsonObject{{"stall_after", 10000}, {"stall_seconds", 0.3}} << installer << "";
    QTest::newRow("good, chunked") << QJsonObject{{"chunked", true}, {"chunk_size", 3000}, {"stall_after", 6000},
                                                  {"stall_seconds", 0.3}} << installer << "";
    QTest::newRow("one byte too many") << QJsonObject{} << installer + '#' << "NetError(size)";
    QTest::newRow("one byte too many, chunked")
            << QJsonObject{{"chunked", true}, {"chunk_size", 4096}} << installer + '#' << "NetError(size)";
    QTest::newRow("one byte short") << QJsonObject{} << installer.chopped(1) << "NetError(size)";
    QTest::newRow("one byte altered") << QJsonObject{} << altered << "NetError(checksum)";
    QTest::newRow("stall") << QJsonObject{{"stall_after", 8000}, {"stall_seconds", 4}} << installer << "timeout";
    QTest::newRow("301") << QJsonObject{{"status", 301}, {"headers", QJsonObject{{"Location", "https://localhost/nuralin/b"}}}}
                         << QByteArray() << "NetError(http-301)";
    QTest::newRow("404") << QJsonObject{{"status", 404}} << QByteArray() << "NetError(http-404)";
}

void TestUpdateNetwork::download()
{
    QFETCH(QJsonObject, spec);
    QFETCH(QByteArray, sent);
    QFETCH(QString, failure);

    const QByteArray installer = QByteArray("#!/bin/sh\n") + QByteArray(20000, '#') + "\n";
    publish("2.1.0", "Nuralin-2.1.0.run", installer.size(), sha256Hex(installer));
    m_server.route("/nuralin/Nuralin-2.1.0.run", spec, sent);
    auto c = controller();
    makeAvailable(c.get());

    QList<double> progress;
    connect(c.get(), &UpdateController::progressChanged, this, [&] { progress << c->progress(); });
    c->startUpdate();
    QCOMPARE(c->state(), UpdateState::downloading);
    QTRY_VERIFY_WITH_TIMEOUT(c->state() != UpdateState::downloading, 10000);

    if (failure.isEmpty()) {
        QCOMPARE(c->state(), UpdateState::ready);
        QCOMPARE(m_launcher.started.size(), 1);
        const QString target = m_launcher.started.first();
        QCOMPARE(QFileInfo(target).fileName(), QStringLiteral("Nuralin-Setup-2.1.0"));
        QCOMPARE(m_launcher.exitCodes, QList<int>{0});
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), installer);
        QCOMPARE(QFileInfo(target).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(progress.size() >= 2); // once per piece received
        QVERIFY(progress.first() > 0.0 && progress.first() < 1.0);
        QCOMPARE(progress.last(), 1.0);
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
    } else {
        QCOMPARE(c->state(), UpdateState::failed);
        if (failure == "timeout")
            QVERIFY2(c->lastFailure().contains("Timeout") && !c->lastFailure().contains("NetError"), qPrintable(c->lastFailure()));
        else
            QCOMPARE(c->lastFailure(), failure);
        QVERIFY(m_launcher.started.isEmpty());
        QVERIFY(m_launcher.exitCodes.isEmpty());
        QCOMPARE(tempFiles(), QStringList());
        QVERIFY(c->availableUpdate()); // a new check can lead back to it
    }
    QCOMPARE(m_server.requestsFor("/nuralin/b"), 0);
}

void TestUpdateNetwork::outOfFormDeclarationsMakeNoRequest_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("sha256");
    QTest::newRow("size 0") << qint64(0) << QString(64, 'a');
    QTest::newRow("size -1") << qint64(-1) << QString(64, 'a');
    QTest::newRow("size 314,572,801") << qint64(314572801) << QString(64, 'a');
    QTest::newRow("63-character digest") << qint64(10) << QString(63, 'a');
    QTest::newRow("digest with a g") << qint64(10) << QString(63, 'a') + 'g';
}

void TestUpdateNetwork::outOfFormDeclarationsMakeNoRequest()
{
    QFETCH(qint64, size);
    QFETCH(QString, sha256);
    publish("2.1.0", "i", size, sha256);
    m_server.route("/nuralin/i", {}, "0123456789");
    auto c = controller();
    makeAvailable(c.get());
    c->startUpdate();
    QTRY_COMPARE(c->state(), UpdateState::failed);
    QCOMPARE(c->lastFailure(), QStringLiteral("NetError(manifest)"));
    QCOMPARE(m_server.requestsFor("/nuralin/i"), 0);
    QCOMPARE(tempFiles(), QStringList());
    QVERIFY(m_launcher.started.isEmpty());
}

void TestUpdateNetwork::largestDeclaredSizeIsRequested()
{
    publish("2.1.0", "i", 314572800, QString(64, 'a'));
    m_server.route("/nuralin/i", {}, "0123456789");
    auto c = controller();
    makeAvailable(c.get());
    c->startUpdate();
    QTRY_COMPARE(c->state(), UpdateState::failed);
    QCOMPARE(c->lastFailure(), QStringLiteral("NetError(size)")); // it was fetched, and fell short
    QCOMPARE(m_server.requestsFor("/nuralin/i"), 1);
    QCOMPARE(tempFiles(), QStringList());
}

void TestUpdateNetwork::downloadFolderIsPrivateAndNew()
{
    const QByteArray installer("#!/bin/sh\nexit 0\n");
    publish("2.1.0", "i", installer.size(), sha256Hex(installer));
    m_server.route("/nuralin/i", {}, installer);
    // Whatever another user left under the installer's name is never written or started.
    QFile planted(m_temp->filePath("Nuralin-Setup-2.1.0"));
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.write("planted");
    planted.close();

    QStringList folders;
    for (int run = 0; run < 2; ++run) {
        m_launcher = RecordingLauncher();
        auto c = controller();
        makeAvailable(c.get());
        c->startUpdate();
        QTRY_COMPARE(c->state(), UpdateState::ready);
        QCOMPARE(m_launcher.started.size(), 1);
        const QFileInfo started(m_launcher.started.first());
        QCOMPARE(started.fileName(), QStringLiteral("Nuralin-Setup-2.1.0"));
        const QString folder = started.absolutePath();
        QCOMPARE(QFileInfo(folder).absolutePath(), QFileInfo(m_temp->path()).absoluteFilePath());
        QVERIFY2(QRegularExpression("^nuralin-update-[A-Za-z0-9]{6}$").match(QFileInfo(folder).fileName()).hasMatch(),
                 qPrintable(folder));
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &status), 0);
        QVERIFY(S_ISDIR(status.st_mode));
        QCOMPARE(status.st_mode & 07777, mode_t(0700));
        folders << QFileInfo(folder).fileName();
    }
    QVERIFY(folders.at(0) != folders.at(1));
    // The started installer kept its folder until the next download, which removed it.
    QCOMPARE(tempFiles(), (QStringList{"Nuralin-Setup-2.1.0", folders.at(1), folders.at(1) + "/Nuralin-Setup-2.1.0"}));
    QVERIFY(planted.open(QIODevice::ReadOnly));
    QCOMPARE(planted.readAll(), QByteArray("planted"));
}

void TestUpdateNetwork::refusedAddressLeavesNoInstallerBehind()
{
    // A download folder of an earlier run, with its installer, goes even when this
    // download is refused before it starts; a link of such a name is left alone, and
    // so is what it points to.
    QVERIFY(QDir(m_temp->path()).mkdir("nuralin-update-Ab12Cd"));
    QFile stale(m_temp->filePath("nuralin-update-Ab12Cd/Nuralin-Setup-2.1.0"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("an earlier download");
    stale.close();
    QTemporaryDir elsewhere;
    QVERIFY(QFile::link(elsewhere.path(), m_temp->filePath("nuralin-update-Linked")));
    QFile kept(elsewhere.filePath("keep"));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();

    const QByteArray installer("#!/bin/sh\nexit 0\n");
    const QString m = manifestText("2.1.0", "https://localhost:8443/nuralin/i", installer.size(), sha256Hex(installer));
    m_server.route(manifestPath, {{"status", 200}}, envelope(m, m_key.signManifest(m)));
    auto c = controller();
    makeAvailable(c.get());
    m_server.clearLog();
    c->startUpdate();
    QTRY_COMPARE(c->state(), UpdateState::failed);
    QCOMPARE(c->lastFailure(), QStringLiteral("NetError(host)"));
    QCOMPARE(tempFiles(), QStringList{"nuralin-update-Linked"});
    QVERIFY(QFileInfo::exists(kept.fileName()));
    QCOMPARE(m_server.connections(), 0);

    // The download on its own: a file already at its target goes too.
    QFile leftover(m_temp->filePath("target"));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.write("an earlier, broken attempt");
    leftover.close();
    VerifiedDownload download(factory(), config({}).hostAllowList(), {});
    Failure failed;
    bool done = false;
    download.start(QUrl("https://localhost:8443/nuralin/i"), leftover.fileName(), sha256Hex(installer),
                   installer.size(), [](qint64) {}, [&](const Failure &f) {
                       failed = f;
                       done = true;
                   });
    QTRY_VERIFY(done);
    QCOMPARE(failed.value_or(QString()), QStringLiteral("NetError(host)"));
    QVERIFY(!QFileInfo::exists(leftover.fileName()));
}

void TestUpdateNetwork::twoTapsStartOneDownload()
{
    const QByteArray installer = QByteArray("#!/bin/sh\n") + QByteArray(30000, '#');
    publish("2.1.0", "i", installer.size(), sha256Hex(installer));
    m_server.route("/nuralin/i", {{"stall_after", 1000}, {"stall_seconds", 0.5}}, installer);
    auto c = controller();
    makeAvailable(c.get());
    c->startUpdate();
    c->startUpdate();
    // A check started meanwhile leaves "downloading"; the download still counts as running.
    c->checkForUpdate(false);
    c->startUpdate();
    QTRY_VERIFY_WITH_TIMEOUT(m_launcher.started.size() == 1, 10000);
    QTest::qWait(300);
    QCOMPARE(m_server.requestsFor("/nuralin/i"), 1);
    QCOMPARE(m_launcher.started.size(), 1);
}

void TestUpdateNetwork::windowsBuildWritesTheExeName()
{
    const QByteArray installer("MZ not really an installer");
    publish("2.1.0", "Nuralin-Setup-2.1.0.exe", installer.size(), sha256Hex(installer), "windows");
    m_server.route("/nuralin/Nuralin-Setup-2.1.0.exe", {}, installer);
    auto c = controller(UpdatePlatform::Windows);
    makeAvailable(c.get());
    c->startUpdate();
    QTRY_COMPARE(c->state(), UpdateState::ready);
    QCOMPARE(m_launcher.started.size(), 1);
    QCOMPARE(QFileInfo(m_launcher.started.first()).fileName(), QStringLiteral("Nuralin-Setup-2.1.0.exe"));
}

void TestUpdateNetwork::installerThatCannotStartLeavesTheVerifiedFile()
{
    const QByteArray installer("#!/bin/sh\n");
    publish("2.1.0", "i", installer.size(), sha256Hex(installer));
    m_server.route("/nuralin/i", {}, installer);
    m_launcher.failWith = "cannot start it";
    auto c = controller();
    makeAvailable(c.get());
    c->startUpdate();
    QTRY_COMPARE(c->state(), UpdateState::failed);
    QCOMPARE(c->lastFailure(), QStringLiteral("cannot start it"));
    QVERIFY(m_launcher.exitCodes.isEmpty());
    const QString folder = QFileInfo(QFileInfo(m_launcher.started.value(0)).absolutePath()).fileName();
    QCOMPARE(tempFiles(), (QStringList{folder, folder + "/Nuralin-Setup-2.1.0"}));
}

void TestUpdateNetwork::installerReallyStartsAndTheProgramExitsZero()
{
    // The stand-in installer records that it ran and how many arguments it got.
    const QString marker = m_temp->filePath("installer-ran");
    const QByteArray installer = "#!/bin/sh\necho \"arguments $#\" > \"$NURALIN_TEST_MARKER\"\n";
    publish("2.1.0", "i", installer.size(), sha256Hex(installer));
    m_server.route("/nuralin/i", {}, installer);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("NURALIN_TEST_MARKER", marker);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(UPDATE_HARNESS),
                  {m_server.path("ca.pem"), QString::fromLatin1(m_key.publicKey.toHex()), m_temp->path()});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(marker).size() > 0, 5000);
    QFile ran(marker);
    QVERIFY(ran.open(QIODevice::ReadOnly));
    QCOMPARE(ran.readAll(), QByteArray("arguments 0\n"));
}

QTEST_GUILESS_MAIN(TestUpdateNetwork)
#include "tst_updatenetwork.moc"
