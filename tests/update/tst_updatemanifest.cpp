// The signed envelope, the manifest reader, the version comparison, the address guard,
// the installer file and the words of the update views: pure logic, no network.
#include "update/installerfile.h"
#include "update/updatefetch.h"
#include "update/updatemanifest.h"
#include "update/updatetexts.h"

#include "updatefixtures.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace UpdateFixtures;

namespace {
const QString digestA = QString(64, QLatin1Char('a'));
const QString windowsUrl = QStringLiteral("https://localhost/nuralin/Nuralin-Setup-2.0.0.exe");
}

class TestUpdateManifest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void envelopeVerification_data();
    void envelopeVerification();
    void oversizedPayloadIsRefusedWhateverItsSignature();

    void manifestReading_data();
    void manifestReading();
    void acceptedManifestKeepsWhatWasPublished();

    void versionComparison_data();
    void versionComparison();

    void builtInConfiguration();
    void defaultLimits();

    void addressGuard_data();
    void addressGuard();

    void declaredForm_data();
    void declaredForm();
    void installerName_data();
    void installerName();

    void installerFileChecks_data();
    void installerFileChecks();
    void sizeFailsTheMomentTheCountPassesIt();
    void leftoverIsReplacedNotAppended();
    void plantedLinkIsNotFollowed();
    void installerIsReadableByTheOwnerOnly();

    void responseDecoding_data();
    void responseDecoding();

    void failureMessages_data();
    void failureMessages();
    void tileSubtitles_data();
    void tileSubtitles();
    void bannerTexts_data();
    void bannerTexts();

private:
    KeyPair m_first;
    KeyPair m_second;
    KeyPair m_stranger;
};

void TestUpdateManifest::initTestCase()
{
    m_first = KeyPair::generate();
    m_second = KeyPair::generate();
    m_stranger = KeyPair::generate();
}

void TestUpdateManifest::envelopeVerification_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected"); // "manifest", "nothing" or "decoder"

    const QString m = manifestText("2.0.0", windowsUrl, 10, digestA, "windows");
    const QByteArray good = m_first.signManifest(m);
    const auto sigText = [](const QByteArray &sig) { return QString::fromLatin1(sig.toBase64()); };
    const auto custom = [](const QJsonValue &mValue, const QJsonValue &sigValue) {
        QJsonObject o;
        if (!mValue.isUndefined())
            o.insert("m", mValue);
        if (!sigValue.isUndefined())
            o.insert("sig", sigValue);
        return QJsonDocument(o).toJson();
    };

    QTest::newRow("first key") << envelope(m, good) << "manifest";
    QTest::newRow("second key") << envelope(m, m_second.signManifest(m)) << "manifest";
    QTest::newRow("unknown key") << envelope(m, m_stranger.signManifest(m)) << "nothing";
    QTest::newRow("over m alone") << envelope(m, m_first.sign(m.toUtf8())) << "nothing";
    QTest::newRow("CR LF separator") << envelope(m, m_first.sign((context + "\r\n" + m).toUtf8())) << "nothing";
    QTest::newRow("blank separator") << envelope(m, m_first.sign((context + " " + m).toUtf8())) << "nothing";
    QTest::newRow("two line feeds") << envelope(m, m_first.sign((context + "\n\n" + m).toUtf8())) << "nothing";
    QTest::newRow("no separator") << envelope(m, m_first.sign((context + m).toUtf8())) << "nothing";
    QTest::newRow("trailing line feed") << envelope(m, m_first.sign((context + "\n" + m + "\n").toUtf8())) << "nothing";
    QTest::newRow("other context") << envelope(m, m_first.signManifest(m, "nuralin update v2")) << "nothing";
    QTest::newRow("63-byte signature") << envelope(m, good.left(63)) << "nothing";
    QTest::newRow("65-byte signature") << envelope(m, good + '\0') << "nothing";
    QTest::newRow("not Base64") << custom(m, QString(88, QLatin1Char('!'))) << "nothing";
    QTest::newRow("unpadded Base64") << custom(m, sigText(good).remove('=')) << "nothing";
    // The keys are fresh each run, so look for a signature whose standard form holds '+' or '/':
    // only then does the URL-safe form differ from it.
    QString urlSafeM = m;
    QByteArray urlSafeSig = good;
    while (!urlSafeSig.toBase64().contains('+') && !urlSafeSig.toBase64().contains('/')) {
        urlSafeM += QLatin1Char(' ');
        urlSafeSig = m_first.signManifest(urlSafeM);
    }
    QTest::newRow("standard alphabet") << custom(urlSafeM, sigText(urlSafeSig)) << "manifest";
    QTest::newRow("URL-safe alphabet")
        << custom(urlSafeM, QString::fromLatin1(urlSafeSig.toBase64(QByteArray::Base64UrlEncoding))) << "nothing";
    QTest::newRow("m missing") << custom(QJsonValue::Undefined, sigText(good)) << "nothing";
    QTest::newRow("sig missing") << custom(m, QJsonValue::Undefined) << "nothing";
    QTest::newRow("m an object") << custom(QJsonObject{{"version", "2.0.0"}}, sigText(good)) << "nothing";
    QTest::newRow("sig a number") << custom(m, 12) << "nothing";
    QTest::newRow("envelope an array") << QByteArray("[1, 2]") << "nothing";
    QTest::newRow("envelope a string") << QByteArray("\"m\"") << "nothing";
    QTest::newRow("envelope null") << QByteArray("null") << "nothing";

    const QString array = QStringLiteral("[{\"version\":\"2.0.0\"}]");
    QTest::newRow("payload an array") << envelope(array, m_first.signManifest(array)) << "nothing";
    const QString string = QStringLiteral("\"2.0.0\"");
    QTest::newRow("payload a string") << envelope(string, m_first.signManifest(string)) << "nothing";
    const QString broken = QStringLiteral("{\"version\": ");
    QTest::newRow("payload not JSON") << envelope(broken, m_first.signManifest(broken)) << "decoder";
    // The signature is checked before the payload is read: a bad one over text that is
    // not JSON is a signature failure, never the decoder's.
    QTest::newRow("unknown key over text that is not JSON") << envelope(broken, m_stranger.signManifest(broken)) << "nothing";
    QByteArray altered = m_first.signManifest(broken);
    altered[10] = char(altered[10] ^ 0x01);
    QTest::newRow("altered signature over text that is not JSON") << envelope(broken, altered) << "nothing";
    QTest::newRow("payload two values") << envelope("{} {}", m_first.signManifest("{} {}")) << "decoder";
    QTest::newRow("payload empty") << envelope("", m_first.signManifest("")) << "decoder";

    QJsonObject extra = QJsonDocument::fromJson(envelope(m, good)).object();
    extra.insert("kid", "first");
    QTest::newRow("other members ignored") << QJsonDocument(extra).toJson() << "manifest";

    // Exactly at the limit: the manifest padded with blanks to 524,288 characters.
    const QString full = m + QString(maxManifestCharacters - m.size(), QLatin1Char(' '));
    QTest::newRow("m of 524,288 characters") << envelope(full, m_first.signManifest(full)) << "manifest";
    // A non-ASCII manifest: the limit counts UTF-16 code units, the signature UTF-8 bytes.
    const QString arabic = manifestText("2.0.0", windowsUrl, 10, digestA, "windows", "إصلاحات «مهمة»");
    QTest::newRow("Arabic notes") << envelope(arabic, m_second.signManifest(arabic)) << "manifest";
}

void TestUpdateManifest::envelopeVerification()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);

    const DecodedDocument document = decodeJsonDocument(body);
    QVERIFY2(!document.failure, qPrintable(document.failure.value_or(QString())));
    const EnvelopeResult result = verifySignedEnvelope(document.value, context,
                                                       {m_first.publicKey, m_second.publicKey});
    if (expected == "manifest") {
        QVERIFY(result.manifest);
        QCOMPARE(result.manifest->object.value("version").toString(), QStringLiteral("2.0.0"));
        QVERIFY(!result.failure);
    } else if (expected == "nothing") {
        QVERIFY(!result.manifest);
        QVERIFY(!result.failure);
    } else {
        QVERIFY(!result.manifest);
        QVERIFY(result.failure);
        QVERIFY(!result.failure->contains("NetError"));
    }
}

void TestUpdateManifest::oversizedPayloadIsRefusedWhateverItsSignature()
{
    const QString m = manifestText("2.0.0", windowsUrl, 10, digestA, "windows");
    const QString over = m + QString(maxManifestCharacters + 1 - m.size(), QLatin1Char(' '));
    QCOMPARE(over.size(), 524289);
    const DecodedDocument document = decodeJsonDocument(envelope(over, m_first.signManifest(over)));
    const EnvelopeResult result = verifySignedEnvelope(document.value, context, {m_first.publicKey});
    QVERIFY(!result.manifest);
    QVERIFY(!result.failure);
}

void TestUpdateManifest::manifestReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("forLinux");
    QTest::addColumn<QString>("expected"); // "newer", "notNewer", a failure text, or "parser"

    const auto with = [](const QString &version, const QJsonValue &installer, const QString &entry = "windows") {
        QJsonObject o{{"version", version}};
        if (!installer.isUndefined())
            o.insert(entry, installer);
        return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    };
    const auto installer = [](const QJsonValue &url, const QJsonValue &size, const QJsonValue &sha) {
        QJsonObject o;
        if (!url.isUndefined())
            o.insert("url", url);
        if (!size.isUndefined())
            o.insert("size", size);
        if (!sha.isUndefined())
            o.insert("sha256", sha);
        return o;
    };
    const QJsonObject good = installer(windowsUrl, 1000, digestA);
    const QString manifest = "NetError(manifest)";
    const QString url = "NetError(url)";

    QTest::newRow("newer") << with("2.0.0", good) << false << "newer";
    QTest::newRow("equal") << with("1.0.0", good) << false << "notNewer";
    QTest::newRow("older") << with("0.9.9", good) << false << "notNewer";
    QTest::newRow("equal without windows") << with("1.0.0", QJsonValue::Undefined) << false << manifest;
    QTest::newRow("version a number") << QStringLiteral("{\"version\":2,\"windows\":{}}") << false << manifest;
    QTest::newRow("version missing") << QStringLiteral("{\"windows\":{\"url\":\"x\"}}") << false << manifest;
    QTest::newRow("windows an array") << with("2.0.0", QJsonArray{good}) << false << manifest;
    QTest::newRow("url missing") << with("2.0.0", installer(QJsonValue::Undefined, 1000, digestA)) << false << manifest;
    QTest::newRow("url a number") << with("2.0.0", installer(7, 1000, digestA)) << false << manifest;
    QTest::newRow("size digits in a string") << with("2.0.0", installer(windowsUrl, "1000", digestA)) << false << manifest;
    QTest::newRow("size 1000.5") << with("2.0.0", installer(windowsUrl, 1000.5, digestA)) << false << manifest;
    // Written by hand: Qt would read both as the integer 1000 and write them back as 1000.
    const QString sized = with("2.0.0", installer(windowsUrl, 7777, digestA));
    QTest::newRow("size 1000.0") << QString(sized).replace("7777", "1000.0") << false << manifest;
    QTest::newRow("size 1e3") << QString(sized).replace("7777", "1e3") << false << manifest;
    QTest::newRow("size 1E3") << QString(sized).replace("7777", "1E3") << false << manifest;
    QTest::newRow("linux: size 1000.0")
            << with("2.0.0", installer("https://localhost/nuralin/x", 7777, digestA), "linux").replace("7777", "1000.0")
            << true << manifest;
    QTest::newRow("fraction elsewhere is ignored")
            << with("2.0.0", installer(windowsUrl, 1000, digestA)).replace("{\"version\"", "{\"rank\":1.5,\"version\"")
            << false << "newer";
    QTest::newRow("size under an escaped key")
            << QString(sized).replace("\"size\":7777", "\"si\\u007ae\":1e3") << false << manifest;
    QTest::newRow("size beyond 64 bits") << with("2.0.0", installer(windowsUrl, 1e20, digestA)) << false << manifest;
    QTest::newRow("size missing") << with("2.0.0", installer(windowsUrl, QJsonValue::Undefined, digestA)) << false << manifest;
    QTest::newRow("size true") << with("2.0.0", installer(windowsUrl, true, digestA)) << false << manifest;
    QTest::newRow("sha256 missing") << with("2.0.0", installer(windowsUrl, 1000, QJsonValue::Undefined)) << false << manifest;
    QTest::newRow("sha256 a number") << with("2.0.0", installer(windowsUrl, 1000, 5)) << false << manifest;
    QTest::newRow("older with size a string") << with("0.1", installer(windowsUrl, "1000", digestA)) << false << manifest;
    QTest::newRow("other host") << with("2.0.0", installer("https://evil.example/nuralin/x.exe", 1, digestA)) << false << url;
    QTest::newRow("http") << with("2.0.0", installer("http://localhost/nuralin/x.exe", 1, digestA)) << false << url;
    QTest::newRow("outside /nuralin/") << with("2.0.0", installer("https://localhost/other/setup.exe", 1, digestA)) << false << url;
    QTest::newRow("prefix in another case") << with("2.0.0", installer("https://localhost/Nuralin/x.exe", 1, digestA)) << false << url;
    QTest::newRow("host lookalike") << with("2.0.0", installer("https://localhost.evil.example/nuralin/x", 1, digestA)) << false << url;
    QTest::newRow("older with a bad url") << with("0.1", installer("https://evil.example/nuralin/x", 1, digestA)) << false << url;
    QTest::newRow("host and scheme in capitals") << with("2.0.0", installer("HTTPS://LOCALHOST/nuralin/x.exe", 1, digestA)) << false << "newer";
    QTest::newRow("port is the guard's") << with("2.0.0", installer("https://localhost:8443/nuralin/x.exe", 1, digestA)) << false << "newer";
    QTest::newRow("unparsable url") << with("2.0.0", installer("https://[::1/nuralin/x", 1, digestA)) << false << "parser";
    QTest::newRow("wrong-length digest passes here") << with("2.0.0", installer(windowsUrl, 1000, "abc")) << false << "newer";
    QTest::newRow("version with a path") << with("2.0.0/../../x", good) << false << manifest;
    QTest::newRow("version with a backslash") << with("2.0.0\\..\\x", good) << false << manifest;
    QTest::newRow("version with a line feed") << with("2.0.0\n", good) << false << manifest;
    QTest::newRow("version with a NUL") << with(QStringLiteral("2.0.0") + QChar(0), good) << false << manifest;
    QTest::newRow("version with Arabic digits") << with("٢.٠.٠", good) << false << manifest;
    QTest::newRow("version with build metadata") << with("2.0.0+build.5", good) << false << "newer";
    QTest::newRow("pre-release version") << with("2.1.0-beta", good) << false << "newer";

    const QJsonObject linuxGood = installer("https://localhost/nuralin/Nuralin-2.0.0.AppImage", 1000, digestA);
    QTest::newRow("linux: only a windows entry") << with("2.0.0", good) << true << "notNewer";
    QTest::newRow("linux: a linux entry") << with("2.0.0", linuxGood, "linux") << true << "newer";
    QTest::newRow("linux: entry not an object") << with("2.0.0", "https://localhost/nuralin/x", "linux") << true << manifest;
    QTest::newRow("linux: entry with a bad url") << with("2.0.0", installer("https://evil.example/nuralin/x", 1, digestA), "linux") << true << url;
    QTest::newRow("linux: version with a path") << with("2.0.0/../x", linuxGood, "linux") << true << manifest;
    QTest::newRow("windows: only a linux entry") << with("2.0.0", linuxGood, "linux") << false << manifest;
}

void TestUpdateManifest::manifestReading()
{
    QFETCH(QString, text);
    QFETCH(bool, forLinux);
    QFETCH(QString, expected);

    const UpdateConfig c = config({}, forLinux ? UpdatePlatform::Linux : UpdatePlatform::Windows);
    const DecodedDocument document = decodeJsonDocument(text.toUtf8());
    QVERIFY(document.value.isObject());
    const ManifestResult result = readUpdateManifest({document.value.toObject(), document.nonIntegers}, c);
    switch (result.outcome) {
    case ManifestResult::Outcome::newer:
        QCOMPARE(QStringLiteral("newer"), expected);
        break;
    case ManifestResult::Outcome::notNewer:
        QCOMPARE(QStringLiteral("notNewer"), expected);
        break;
    case ManifestResult::Outcome::failed:
        if (expected == "parser") {
            QVERIFY(!result.failure.isEmpty());
            QVERIFY2(!result.failure.contains("NetError"), qPrintable(result.failure));
        } else {
            QCOMPARE(result.failure, expected);
        }
        break;
    }
}

void TestUpdateManifest::acceptedManifestKeepsWhatWasPublished()
{
    const QString published = QStringLiteral("https://LOCALHOST/nuralin/./Setup%20v2.exe?x=1#y");
    QJsonObject manifest{{"version", "2.1.0"}, {"notes", "Fixes"},
                         {"windows", QJsonObject{{"url", published}, {"size", 4096}, {"sha256", QString(64, 'A')}}}};
    ManifestResult result = readUpdateManifest({manifest, {}}, config({}, UpdatePlatform::Windows));
    QCOMPARE(int(result.outcome), int(ManifestResult::Outcome::newer));
    QCOMPARE(result.update, (UpdateInfo{"2.1.0", "Fixes", published, QString(64, 'a'), 4096}));

    manifest.insert("notes", 12); // not a string: no notes
    result = readUpdateManifest({manifest, {}}, config({}, UpdatePlatform::Windows));
    QCOMPARE(result.update.notes, QString());
}

void TestUpdateManifest::versionComparison_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("sign");
    QTest::newRow("1.0.0") << "1.0.0" << "1.0.0" << 0;
    QTest::newRow("1.0.0-beta") << "1.0.0-beta" << "1.0.0" << 0;
    QTest::newRow("1.0.0.9") << "1.0.0.9" << "1.0.0" << 0;
    QTest::newRow("1.0") << "1.0" << "1.0.0" << 0;
    QTest::newRow("1.0.1") << "1.0.1" << "1.0.0" << 1;
    QTest::newRow("1.1") << "1.1" << "1.0.0" << 1;
    QTest::newRow("2") << "2" << "1.0.0" << 1;
    QTest::newRow("1.0.10") << "1.0.10" << "1.0.0" << 1;
    QTest::newRow("0.9.9") << "0.9.9" << "1.0.0" << -1;
    QTest::newRow("v2.0.0") << "v2.0.0" << "1.0.0" << -1;
    QTest::newRow("empty") << "" << "1.0.0" << -1;
    QTest::newRow("2-1.0.0") << "2-1.0.0" << "1.0.0" << 1;
    QTest::newRow("1.x.5") << "1.x.5" << "1.0.0" << 1;
    // Parts are numbers, not digits: the first digits alone would decide these wrongly.
    QTest::newRow("1.0.10 against 1.0.9") << "1.0.10" << "1.0.9" << 1;
    QTest::newRow("1.0.9 against 1.0.10") << "1.0.9" << "1.0.10" << -1;
    QTest::newRow("1.10.0 against 1.9.0") << "1.10.0" << "1.9.0" << 1;
    QTest::newRow("1.9.0 against 1.10.0") << "1.9.0" << "1.10.0" << -1;
}

void TestUpdateManifest::versionComparison()
{
    QFETCH(QString, version);
    QFETCH(QString, current);
    QFETCH(int, sign);
    QCOMPARE(compareWithCurrentVersion(version, current), sign);
}

void TestUpdateManifest::builtInConfiguration()
{
    const UpdateConfig c = UpdateConfig::builtIn();
    QCOMPARE(c.context.size(), 17);
    QCOMPARE(c.context.count(QLatin1Char(' ')), 2);
    QCOMPARE(c.signingKeys.size(), 2);
    QCOMPARE(c.currentVersion, QStringLiteral("1.0.0"));
    QCOMPARE(c.hostAllowList().size(), 3);
    QVERIFY(c.hostAllowList().contains(c.downloadHost));
    QCOMPARE(c.manifestUrl().toString(), "https://" + c.siteHost + "/nuralin/latest.json");
    QVERIFY(!checkUpdateUrl(c.manifestUrl(), c.hostAllowList()));
#ifdef Q_OS_WIN
    QCOMPARE(c.installerEntry(), QStringLiteral("windows"));
#else
    QCOMPARE(c.installerEntry(), QStringLiteral("linux"));
#endif
}

void TestUpdateManifest::defaultLimits()
{
    const SmallDocumentLimits fetch;
    QCOMPARE(fetch.openMs, 15000);
    QCOMPARE(fetch.headersMs, 20000);
    QCOMPARE(fetch.chunkGapMs, 30000);
    QCOMPARE(fetch.maxBytes, 524288);
    const DownloadLimits download;
    QCOMPARE(download.openMs, 15000);
    QCOMPARE(download.headersMs, 30000);
    QCOMPARE(download.chunkGapMs, 60000);
    QCOMPARE(maxInstallerSize, 314572800);
    QCOMPARE(maxManifestCharacters, 524288);
}

void TestUpdateManifest::addressGuard_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("manifest") << "https://localhost/nuralin/latest.json" << true;
    QTest::newRow("service host") << "https://api.localhost/x" << true;
    QTest::newRow("port 443") << "https://localhost:443/nuralin/x" << true;
    QTest::newRow("capitals") << "HTTPS://LocalHost/nuralin/x" << true;
    QTest::newRow("host outside the list") << "https://evil.example/nuralin/latest.json" << false;
    QTest::newRow("list host as a suffix") << "https://evil-localhost/nuralin/x" << false;
    QTest::newRow("http") << "http://localhost/nuralin/latest.json" << false;
    QTest::newRow("user information") << "https://user@localhost/nuralin/latest.json" << false;
    QTest::newRow("user and password") << "https://user:secret@localhost/nuralin/latest.json" << false;
    QTest::newRow("port 8443") << "https://localhost:8443/nuralin/latest.json" << false;
    QTest::newRow("port 80") << "https://localhost:80/nuralin/latest.json" << false;
    QTest::newRow("no host") << "https:///nuralin/latest.json" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
}

void TestUpdateManifest::addressGuard()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    const Failure failure = checkUpdateUrl(QUrl(url), config({}).hostAllowList());
    if (allowed)
        QVERIFY(!failure);
    else
        QCOMPARE(failure.value_or(QString()), QStringLiteral("NetError(host)"));
}

void TestUpdateManifest::declaredForm_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("sha256");
    QTest::addColumn<bool>("inForm");
    QTest::newRow("smallest") << qint64(1) << digestA << true;
    QTest::newRow("300 MiB") << qint64(314572800) << digestA << true;
    QTest::newRow("zero") << qint64(0) << digestA << false;
    QTest::newRow("negative") << qint64(-5) << digestA << false;
    QTest::newRow("300 MiB and a byte") << qint64(314572801) << digestA << false;
    QTest::newRow("63 digits") << qint64(10) << QString(63, 'a') << false;
    QTest::newRow("65 digits") << qint64(10) << QString(65, 'a') << false;
    QTest::newRow("a letter after f") << qint64(10) << QString(63, 'a') + 'g' << false;
    QTest::newRow("capitals") << qint64(10) << QString(64, 'A') << false;
    QTest::newRow("digits") << qint64(10) << QString(64, '7') << true;
}

void TestUpdateManifest::declaredForm()
{
    QFETCH(qint64, size);
    QFETCH(QString, sha256);
    QFETCH(bool, inForm);
    QCOMPARE(declaredInstallerInForm(size, sha256), inForm);
}

void TestUpdateManifest::installerName_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("linuxName");
    QTest::newRow("2.1.0") << "2.1.0" << "Nuralin-Setup-2.1.0.exe" << "Nuralin-Setup-2.1.0";
    QTest::newRow("pre-release") << "2.1.0-rc.1+7" << "Nuralin-Setup-2.1.0-rc.1+7.exe" << "Nuralin-Setup-2.1.0-rc.1+7";
    QTest::newRow("slash") << "2.0.0/../../x" << "" << "";
    QTest::newRow("backslash") << "2.0.0\\..\\x" << "" << "";
    QTest::newRow("blank") << "2.0 0" << "" << "";
    QTest::newRow("control") << "2.0.0\t" << "" << "";
}

void TestUpdateManifest::installerName()
{
    QFETCH(QString, version);
    QFETCH(QString, windows);
    QFETCH(QString, linuxName);
    QCOMPARE(installerFileName(version, UpdatePlatform::Windows), windows);
    QCOMPARE(installerFileName(version, UpdatePlatform::Linux), linuxName);
}

void TestUpdateManifest::installerFileChecks_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("chunkSize");
    QTest::addColumn<QString>("failure");

    QTest::newRow("exact") << QByteArray(1000, 'x') << 64 << "";
    QTest::newRow("one chunk") << QByteArray(1000, 'x') << 1000 << "";
    QTest::newRow("one byte too many") << QByteArray(1000, 'x') + 'x' << 64 << "NetError(size)";
    QTest::newRow("one byte short") << QByteArray(999, 'x') << 64 << "NetError(size)";
    QByteArray altered(1000, 'x');
    altered[500] = 'y';
    QTest::newRow("one byte altered") << altered << 64 << "NetError(checksum)";
    QTest::newRow("nothing") << QByteArray() << 64 << "NetError(size)";
}

void TestUpdateManifest::installerFileChecks()
{
    QFETCH(QByteArray, sent);
    QFETCH(int, chunkSize);
    QFETCH(QString, failure);

    QTemporaryDir dir;
    const QString path = dir.filePath("Nuralin-Setup-2.0.0");
    const QByteArray expected(1000, 'x');
    InstallerFile file(path, expected.size(), sha256Hex(expected));
    QVERIFY(!file.create());
    Failure result;
    for (qsizetype at = 0; at < sent.size() && !result; at += chunkSize)
        result = file.append(sent.mid(at, chunkSize));
    if (!result)
        result = file.finish();
    QCOMPARE(result.value_or(QString()), failure);
    if (failure.isEmpty()) {
        file.keep();
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), expected);
    } else {
        file.discard();
        QVERIFY(!QFileInfo::exists(path));
    }
}

void TestUpdateManifest::sizeFailsTheMomentTheCountPassesIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("installer");
    {
        InstallerFile file(path, 10, digestA);
        QVERIFY(!file.create());
        QVERIFY(!file.append("123456"));
        QCOMPARE(file.append("78901").value_or(QString()), QStringLiteral("NetError(size)"));
        QCOMPARE(file.received(), 11);
        QCOMPARE(QFileInfo(path).size(), 6); // the chunk that passed the size was not written
    }
    QVERIFY(!QFileInfo::exists(path)); // an unverified file does not outlive its writer
}

void TestUpdateManifest::leftoverIsReplacedNotAppended()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Nuralin-Setup-2.0.0");
    QFile leftover(path);
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.write("left from an earlier attempt");
    leftover.close();

    const QByteArray body("new installer");
    InstallerFile file(path, body.size(), sha256Hex(body));
    QVERIFY(!file.create());
    QVERIFY(!file.append(body));
    QVERIFY(!file.finish());
    file.keep();
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), body);
}

void TestUpdateManifest::plantedLinkIsNotFollowed()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("victim");
    QFile victim(target);
    QVERIFY(victim.open(QIODevice::WriteOnly));
    victim.write("precious");
    victim.close();
    const QString path = dir.filePath("Nuralin-Setup-2.0.0");
    QVERIFY(QFile::link(target, path));

    const QByteArray body("installer");
    InstallerFile file(path, body.size(), sha256Hex(body));
    QVERIFY(!file.create());
    QVERIFY(!file.append(body));
    QVERIFY(!file.finish());
    file.keep();

    QVERIFY(!QFileInfo(path).isSymLink());
    QVERIFY(victim.open(QIODevice::ReadOnly));
    QCOMPARE(victim.readAll(), QByteArray("precious"));
}

void TestUpdateManifest::installerIsReadableByTheOwnerOnly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("installer");
    InstallerFile file(path, 1, digestA);
    QVERIFY(!file.create());
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFileInfo(path).permissions() & others, QFileDevice::Permissions());
    QVERIFY(QFileInfo(path).permissions() & QFileDevice::ReadOwner);
}

void TestUpdateManifest::responseDecoding_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("decodes");
    QTest::newRow("object") << QByteArray("{\"m\":\"x\"}") << true;
    QTest::newRow("UTF-8 text") << QByteArray("{\"m\":\"نورالين\"}") << true;
    QTest::newRow("malformed UTF-8") << QByteArray("{\"m\":\"\xC3\x28\"}") << false;
    QTest::newRow("overlong encoding") << QByteArray("{\"m\":\"\xC0\xAF\"}") << false;
    QTest::newRow("UTF-8 but not JSON") << QByteArray("<html>Not here</html>") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestUpdateManifest::responseDecoding()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, decodes);
    const DecodedDocument document = decodeJsonDocument(body);
    QCOMPARE(!document.failure, decodes);
    if (!decodes)
        QVERIFY(!document.failure->contains("NetError"));
}

void TestUpdateManifest::failureMessages_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("arabic");
    const QString signature = "Could not confirm this update comes from Zelvori, so it was not installed.";
    const QString signatureAr = "لم نستطع التأكد من أن التحديث من زيلفوري، فلم يُثبَّت.";
    const QString changed = "The file arrived incomplete or changed, so it was not installed. Please try again.";
    const QString changedAr = "وصل الملف ناقصاً أو مختلفاً، فلم يُثبَّت. حاول مرة أخرى.";
    const QString missing = "No update is published right now. You have version 1.0.0";
    const QString missingAr = "لا يوجد تحديث منشور الآن. لديك الإصدار ١.٠.٠";
    const QString other = "Could not connect right now. Please try again later.";
    const QString otherAr = "تعذّر الاتصال الآن. حاول لاحقاً.";
    QTest::newRow("signature") << NetError{"signature"}.text() << signature << signatureAr;
    QTest::newRow("checksum") << NetError{"checksum"}.text() << changed << changedAr;
    QTest::newRow("size") << NetError{"size"}.text() << changed << changedAr;
    QTest::newRow("http-404") << NetError{"http-404"}.text() << missing << missingAr;
    QTest::newRow("http-500") << NetError{"http-500"}.text() << other << otherAr;
    QTest::newRow("http-301") << NetError{"http-301"}.text() << other << otherAr;
    QTest::newRow("manifest") << NetError{"manifest"}.text() << other << otherAr;
    QTest::newRow("url") << NetError{"url"}.text() << other << otherAr;
    QTest::newRow("host") << NetError{"host"}.text() << other << otherAr;
    QTest::newRow("too-big") << NetError{"too-big"}.text() << other << otherAr;
    QTest::newRow("time-out") << "TimeoutException: no answer while receiving the body" << other << otherAr;
    QTest::newRow("none") << "" << other << otherAr;
}

void TestUpdateManifest::failureMessages()
{
    QFETCH(QString, failure);
    QFETCH(QString, english);
    QFETCH(QString, arabic);
    QCOMPARE(failureMessage(failure, UiLanguage::En, "1.0.0"), english);
    QCOMPARE(failureMessage(failure, UiLanguage::Ar, "1.0.0"), arabic);
}

void TestUpdateManifest::tileSubtitles_data()
{
    QTest::addColumn<UpdateState>("state");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("arabic");
    QTest::newRow("idle") << UpdateState::idle << ""
                          << "Current version 1.0.0 • checked automatically once a day"
                          << "الإصدار الحالي ١.٠.٠ • يُتحقَّق تلقائياً مرة كل يوم";
    QTest::newRow("checking") << UpdateState::checking << "" << "Checking for an update…" << "يبحث عن تحديث…";
    QTest::newRow("available") << UpdateState::available << ""
                               << "New version 2.1.0 is available" << "يوجد إصدار جديد ٢.١.٠";
    QTest::newRow("downloading") << UpdateState::downloading << "" << "Downloading the update…" << "يُنزَّل التحديث…";
    QTest::newRow("ready") << UpdateState::ready << "" << "Ready to install" << "جاهز للتثبيت";
    QTest::newRow("failed 404") << UpdateState::failed << "NetError(http-404)"
                                << "No update is published right now. You have version 1.0.0"
                                << "لا يوجد تحديث منشور الآن. لديك الإصدار ١.٠.٠";
    QTest::newRow("up to date") << UpdateState::upToDate << ""
                                << "You have the latest version 1.0.0" << "لديك أحدث إصدار ١.٠.٠";
}

void TestUpdateManifest::tileSubtitles()
{
    QFETCH(UpdateState, state);
    QFETCH(QString, failure);
    QFETCH(QString, english);
    QFETCH(QString, arabic);
    QCOMPARE(updatesTileSubtitle(state, UiLanguage::En, "1.0.0", "2.1.0", failure), english);
    QCOMPARE(updatesTileSubtitle(state, UiLanguage::Ar, "1.0.0", "2.1.0", failure), arabic);
}

void TestUpdateManifest::bannerTexts_data()
{
    QTest::addColumn<UpdateState>("state");
    QTest::addColumn<double>("progress");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("arabic");
    QTest::newRow("12.5 %") << UpdateState::downloading << 0.125
                            << "Downloading and verifying… 13%" << "يُنزَّل ويُتحقَّق منه… ١٣٪";
    QTest::newRow("start") << UpdateState::downloading << 0.0
                           << "Downloading and verifying… 0%" << "يُنزَّل ويُتحقَّق منه… ٠٪";
    QTest::newRow("all") << UpdateState::downloading << 1.0
                         << "Downloading and verifying… 100%" << "يُنزَّل ويُتحقَّق منه… ١٠٠٪";
    QTest::newRow("ready") << UpdateState::ready << 1.0
                           << "Ready, opening the installer…" << "جاهز، يفتح المثبّت…";
    QTest::newRow("available") << UpdateState::available << 0.0 << "" << "";
}

void TestUpdateManifest::bannerTexts()
{
    QFETCH(UpdateState, state);
    QFETCH(double, progress);
    QFETCH(QString, english);
    QFETCH(QString, arabic);
    QCOMPARE(bannerProgressLine(state, progress, UiLanguage::En), english);
    QCOMPARE(bannerProgressLine(state, progress, UiLanguage::Ar), arabic);
    QCOMPARE(bannerTitle("2.1.0", UiLanguage::En), QStringLiteral("New version of Nuralin 2.1.0"));
    QCOMPARE(bannerTitle("2.1.0", UiLanguage::Ar), QStringLiteral("إصدار جديد من «نورالين» ٢.١.٠"));
}

QTEST_GUILESS_MAIN(TestUpdateManifest)
#include "tst_updatemanifest.moc"
