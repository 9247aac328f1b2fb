/*
 * Tests a preferences store that answers from memory and keeps its values in a JSON file, written
 * as whole snapshots by a worker thread. The usual path is load(), some setters, flush() to wait
 * for the disk, and then a second store on the same path that shows what really arrived. Other
 * tests put a damaged, oversized or non-regular file in place, or make writes fail, and check what
 * is moved aside, reported and retried. The tests share one temporary folder and one path, which
 * init() empties beforehand.
 */
#include "platform/preferencesstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <condition_variable>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

// A missing file and an empty one both give empty bytes, so tests that care about the difference
// also check that the file exists.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because QVERIFY and QCOMPARE leave the function with a plain return. The file
// closes at the end of the scope, so the bytes are out before a store opens the path.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Absent values are invalid variants, so one table column can hold either.
template <typename T>
QVariant opt(const std::optional<T> &v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}

} // namespace

class TestPreferencesStore : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test runs init() before each data row too, so rows don't see each other's files.
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("preferences.json"));
        QFile::remove(m_path);
        // QDir::System adds what QDir::Files leaves out, such as FIFOs and dangling links, which
        // some tests create. Folders are not removed here; a test that makes one must clean it up.
        for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files | QDir::System))
            QFile::remove(m_dir.filePath(name));
    }

    void roundTripAcrossInstances_data();
    void roundTripAcrossInstances();
    void kindRules_data();
    void kindRules();
    void absentFileStartsEmpty();
    void damagedFileMovedAside_data();
    void damagedFileMovedAside();
    void fileOfExactlyTheCapLoads();
    void threeDamagedCopiesAreKept();
    void hugeFileNotRead();
    void notARegularFileIsMovedAside_data();
    void notARegularFileIsMovedAside();
    void unknownAndWrongKindKeysSurviveWrites();
    void earlyWriteDoesNotReplaceFile();
    void fileIsAlwaysCompleteWhileWriting();
    void removeAndNonFiniteReal();
    void failedWriteKeepsMemory();
    void fullDiskKeepsThePreviousFile();
    void fullDiskIsRetriedUntilTheWriteLands();
    void lastAttemptAtClose();
    void retryDelay_data();
    void retryDelay();
    void failedWritesAreReportedAndRetried_data();
    void failedWritesAreReportedAndRetried();
    void changesDuringAWriteWaitAsOneSnapshot();
    void memoryOnlyStore();

private:
    // One folder for the whole run, deleted with everything in it when the test object goes.
    QTemporaryDir m_dir;
    QString m_path;
};

void TestPreferencesStore::roundTripAcrossInstances_data()
{
    // Picks the getter and setter pair. The variant beside it must hold exactly the type that
    // getter returns, qint64 for "int" for example, or the comparison fails.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("bool true") << "bool" << QVariant(true);
    QTest::newRow("bool false") << "bool" << QVariant(false);
    QTest::newRow("int zero") << "int" << QVariant(qint64(0));
    QTest::newRow("int negative") << "int" << QVariant(qint64(-390));
    // Both ends of qint64 lie beyond the 53 bits a double holds exactly. Passed through a double,
    // 9223372036854775807 would become 9223372036854775808.
    QTest::newRow("int max") << "int" << QVariant(std::numeric_limits<qint64>::max());
    QTest::newRow("int min") << "int" << QVariant(std::numeric_limits<qint64>::min());
    QTest::newRow("real fraction") << "real" << QVariant(1.35);
    QTest::newRow("real whole") << "real" << QVariant(2.0);
    QTest::newRow("real tiny") << "real" << QVariant(1e-7);
    QTest::newRow("real huge") << "real" << QVariant(1e300);
    QTest::newRow("text arabic") << "text" << QVariant(QStringLiteral("نورالين \"quoted\"\n\\ tab\t"));
    // Empty text is a stored value: the getter must return an optional holding an empty string,
    // not an absent one. The empty list below follows the same rule.
    QTest::newRow("text empty") << "text" << QVariant(QString());
    QTest::newRow("list") << "list" << QVariant(QStringList {QStringLiteral("12"), QStringLiteral("٣"), QString()});
    QTest::newRow("list empty") << "list" << QVariant(QStringList());
}

void TestPreferencesStore::roundTripAcrossInstances()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, value);
    const QString key = QStringLiteral("k");

    // Brings the five getters to one variant type, so the same comparison serves memory and disk.
    const auto get = [&](PreferencesStore &p) -> QVariant {
        if (kind == QLatin1String("bool"))
            return opt(p.getBool(key));
        if (kind == QLatin1String("int"))
            return opt(p.getInt(key));
        if (kind == QLatin1String("real"))
            return opt(p.getReal(key));
        if (kind == QLatin1String("text"))
            return opt(p.getText(key));
        return opt(p.getTextList(key));
    };

    {
        PreferencesStore writer(m_path);
        QVERIFY(writer.load());
        if (kind == QLatin1String("bool"))
            writer.setBool(key, value.toBool());
        else if (kind == QLatin1String("int"))
            writer.setInt(key, value.toLongLong());
        else if (kind == QLatin1String("real"))
            writer.setReal(key, value.toDouble());
        else if (kind == QLatin1String("text"))
            writer.setText(key, value.toString());
        else
            writer.setTextList(key, value.toStringList());
        // Memory answers at once, before anything reached the disk.
        QCOMPARE(get(writer), value);
        // Waits for the worker, so the file is complete before the reader below opens it.
        writer.flush();
    }

    PreferencesStore reader(m_path);
    QVERIFY(reader.load());
    QCOMPARE(get(reader), value);
}

void TestPreferencesStore::kindRules_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QVariant>("asBool");
    QTest::addColumn<QVariant>("asInt");
    QTest::addColumn<QVariant>("asReal");
    QTest::addColumn<QVariant>("asText");
    QTest::addColumn<QVariant>("asList");

    // An invalid variant, which is what opt() makes of an absent value.
    const QVariant none;
    QTest::newRow("bool") << QByteArray("true") << QVariant(true) << none << none << none << none;
    QTest::newRow("integer reads as real too") << QByteArray("5") << none << QVariant(qint64(5)) << QVariant(5.0) << none << none;
    // The value decides, not the spelling: 2.0 has no fraction and fits, so it reads as integer 2
    // as well as real 2.0.
    QTest::newRow("whole real reads as integer") << QByteArray("2.0") << none << QVariant(qint64(2)) << QVariant(2.0) << none << none;
    QTest::newRow("fraction is no integer") << QByteArray("2.5") << none << none << QVariant(2.5) << none << none;
    // 1e30 is far above the qint64 maximum of about 9.22e18, so the integer is absent instead of
    // clipped.
    QTest::newRow("beyond qint64 is no integer") << QByteArray("1e30") << none << none << QVariant(1e30) << none << none;
    // Text is not converted: "5" in quotes gives neither an integer nor a real.
    QTest::newRow("numeric text is text") << QByteArray("\"5\"") << none << none << none << QVariant(QStringLiteral("5")) << none;
    QTest::newRow("text list") << QByteArray("[\"a\",\"b\"]") << none << none << none << none
                               << QVariant(QStringList {QStringLiteral("a"), QStringLiteral("b")});
    // One item of the wrong kind makes the whole list absent; the "a" is not returned alone.
    QTest::newRow("mixed list is absent") << QByteArray("[\"a\",1]") << none << none << none << none << none;
    QTest::newRow("null") << QByteArray("null") << none << none << none << none << none;
    QTest::newRow("object") << QByteArray("{\"x\":1}") << none << none << none << none << none;
}

void TestPreferencesStore::kindRules()
{
    QFETCH(QByteArray, json);
    QFETCH(QVariant, asBool);
    QFETCH(QVariant, asInt);
    QFETCH(QVariant, asReal);
    QFETCH(QVariant, asText);
    QFETCH(QVariant, asList);

    // The fragment goes in as raw bytes, so the file holds 2.0 or 1e30 exactly as the row spells
    // it.
    writeFile(m_path, "{\"k\": " + json + ", \"other\": 1}");
    PreferencesStore p(m_path);
    // A value of an unexpected kind, null and objects included, is not damage: the file still
    // loads and just the getters answer absent.
    QVERIFY(p.load());
    const QString k = QStringLiteral("k");
    QCOMPARE(opt(p.getBool(k)), asBool);
    QCOMPARE(opt(p.getInt(k)), asInt);
    QCOMPARE(opt(p.getReal(k)), asReal);
    QCOMPARE(opt(p.getText(k)), asText);
    QCOMPARE(opt(p.getTextList(k)), asList);
    // A key that is not there reads as absent in every kind.
    const QString missing = QStringLiteral("missing");
    QVERIFY(!p.getBool(missing) && !p.getInt(missing) && !p.getReal(missing) && !p.getText(missing)
            && !p.getTextList(missing));
}

void TestPreferencesStore::absentFileStartsEmpty()
{
    PreferencesStore p(m_path);
    // A missing file is a normal first start, so load() succeeds with no keys.
    QVERIFY(p.load());
    QVERIFY(p.keys().isEmpty());
    p.flush();
    QVERIFY(!QFile::exists(m_path)); // nothing is written until something changes
    QVERIFY(p.damagedFilePath().isEmpty());
}

void TestPreferencesStore::damagedFileMovedAside_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("not json") << QByteArray("theme=2\n");
    QTest::newRow("truncated") << QByteArray("{\"theme\": 2, \"lang\": \"e");
    // A file of zero bytes counts as damaged, unlike one that is not there.
    QTest::newRow("empty") << QByteArray();
    // This row and the next are well-formed JSON, but the top level must be an object.
    QTest::newRow("array") << QByteArray("[1, 2]");
    QTest::newRow("bare text") << QByteArray("\"ar\"");
    QTest::newRow("garbage after object") << QByteArray("{\"theme\": 2} x");
    // The bytes FF and FE never occur in UTF-8, so the text can't be decoded although the braces
    // and quotes match.
    QTest::newRow("malformed utf-8") << QByteArray("{\"lang\": \"\xff\xfe\"}");
    // The JSON around the text adds nine bytes, so the file is nine over the cap and is refused
    // for its size alone.
    QTest::newRow("valid json over the cap")
            << QByteArray("{\"k\": \"" + QByteArray(PreferencesStore::maxFileSize, 'a') + "\"}");
}

void TestPreferencesStore::damagedFileMovedAside()
{
    QFETCH(QByteArray, bytes);
    writeFile(m_path, bytes);

    PreferencesStore p(m_path);
    // False reports the damage, but the store goes on empty; the checks at the end of this test
    // write through it.
    QVERIFY(!p.load());
    QVERIFY(p.keys().isEmpty());
    QVERIFY(!QFile::exists(m_path));
    QVERIFY2(QFileInfo(p.damagedFilePath()).fileName().startsWith(QStringLiteral("preferences.json.damaged-")),
             qPrintable(p.damagedFilePath()));
    // The copy must hold the user's bytes unchanged, so that they can still be recovered by hand.
    QCOMPARE(readAll(p.damagedFilePath()), bytes);
    QCOMPARE(p.damagedCopies(), QStringList {p.damagedFilePath()});

    // The store is usable and the next write produces a sound file.
    p.setInt(QStringLiteral("theme"), 3);
    p.flush();
    PreferencesStore again(m_path);
    QVERIFY(again.load());
    QCOMPARE(again.getInt(QStringLiteral("theme")), std::optional<qint64>(3));
    QCOMPARE(again.keys(), QStringList {QStringLiteral("theme")});
}

void TestPreferencesStore::fileOfExactlyTheCapLoads()
{
    // Valid JSON padded with spaces to exactly the cap: a user's file that must load.
    QByteArray bytes = R"({"theme": 2, "lang": "en"})";
    // The object takes 26 bytes and the spaces fill the rest. JSON allows white space after the
    // value, so the padded file is still valid.
    bytes.append(QByteArray(PreferencesStore::maxFileSize - bytes.size(), ' '));
    QCOMPARE(bytes.size(), PreferencesStore::maxFileSize);
    writeFile(m_path, bytes);
    {
        PreferencesStore p(m_path);
        QVERIFY(p.load());
        QCOMPARE(p.getInt(QStringLiteral("theme")), std::optional<qint64>(2));
        QVERIFY(p.damagedFilePath().isEmpty());
    }
    // Loading and closing without a change must not write: a rewrite would have dropped the
    // padding.
    QCOMPARE(readAll(m_path), bytes);

    // One byte more is moved aside, unread.
    writeFile(m_path, bytes + ' ');
    PreferencesStore over(m_path);
    // The cap is inclusive: maxFileSize bytes load, maxFileSize + 1 do not.
    QVERIFY(!over.load());
    QVERIFY(over.keys().isEmpty());
    QCOMPARE(QFileInfo(over.damagedFilePath()).size(), PreferencesStore::maxFileSize + 1);
}

void TestPreferencesStore::threeDamagedCopiesAreKept()
{
    const QList<QByteArray> damages {"first", "second {", "third [", "fourth \"", "fifth }"};
    QStringList made;
    // A new store for each damage, as if the program had been started five times.
    for (const QByteArray &bytes : damages) {
        writeFile(m_path, bytes);
        PreferencesStore p(m_path);
        QVERIFY(!p.load());
        made.append(p.damagedFilePath());
    }
    QCOMPARE(made.size(), damages.size());
    // The loop is fast enough for two copies to fall into the same millisecond, so the time alone
    // can't make the names differ; the optional number at the end of the pattern below leaves room
    // for that.
    QCOMPARE(QSet<QString>(made.cbegin(), made.cend()).size(), damages.size()); // every name is new

    // The newest three survive, oldest first; the first two damage events are gone.
    PreferencesStore reader(m_path);
    // The list comes from the folder, not from this store's memory: the reader has neither loaded
    // nor moved anything.
    const QStringList kept = reader.damagedCopies();
    // Of five copies, mid(2) leaves the third, fourth and fifth, so kept.at(0) holds "third [" and
    // kept.at(2) holds "fifth }".
    QCOMPARE(kept, made.mid(2));
    QCOMPARE(readAll(kept.at(0)), damages.at(2));
    QCOMPARE(readAll(kept.at(2)), damages.at(4));
    QVERIFY(!QFile::exists(made.at(0)) && !QFile::exists(made.at(1)));
    // Their names carry the time of the damage.
    static const QRegularExpression stamped(QStringLiteral("^preferences\\.json\\.damaged-\\d{8}-\\d{6}-\\d{3}(-\\d+)?$"));
    for (const QString &path : kept)
        QVERIFY2(stamped.match(QFileInfo(path).fileName()).hasMatch(), qPrintable(path));
}

void TestPreferencesStore::hugeFileNotRead()
{
    // A sparse 50 MB file: moved aside by its size, never read into memory.
    constexpr qint64 size = 50 * 1024 * 1024;
    {
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Extending an empty file leaves a hole, so on file systems with sparse files the 50 MB
        // take hardly any disk space.
        QVERIFY(f.resize(size));
    }
    PreferencesStore p(m_path);
    QVERIFY(!p.load());
    QVERIFY(p.keys().isEmpty());
    QVERIFY(!QFile::exists(m_path));
    // The whole 52,428,800 bytes are still there, so the file was set aside at full length and not
    // cut down.
    QCOMPARE(QFileInfo(p.damagedFilePath()).size(), size);
}

void TestPreferencesStore::notARegularFileIsMovedAside_data()
{
    QTest::addColumn<QString>("target");
    // A device reports no useful size, so the size cap can't stop a read of /dev/zero that would
    // never end.
    QTest::newRow("endless device") << QStringLiteral("/dev/zero");
    QTest::newRow("fifo") << QStringLiteral("fifo");
}

void TestPreferencesStore::notARegularFileIsMovedAside()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, target);
    if (target == QLatin1String("fifo")) {
        // Opening a FIFO for reading waits for a writer that never comes.
        QVERIFY(::mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0);
    } else {
        // The path becomes a link to the device. Moving it aside must move the link, not what it
        // points to.
        QVERIFY(QFile::link(target, m_path));
    }
    PreferencesStore p(m_path);
    QVERIFY(!p.load());
    // Refused by what it is: read, a FIFO gives nothing and a device too much, and
    // either would be moved aside just the same.
    QCOMPARE(p.damageReason(), QStringLiteral("not a regular file"));
    QVERIFY(p.keys().isEmpty());
    // exists() follows links and says no for a dangling one, so the second test is needed to prove
    // that no link was left at the path.
    QVERIFY(!QFileInfo(m_path).exists() && !QFileInfo(m_path).isSymLink());
    p.setInt(QStringLiteral("theme"), 1);
    p.flush();
    PreferencesStore again(m_path);
    QVERIFY(again.load());
    QCOMPARE(again.getInt(QStringLiteral("theme")), std::optional<qint64>(1));
#else
    QSKIP("FIFOs and device links are Unix things");
#endif
}

void TestPreferencesStore::unknownAndWrongKindKeysSurviveWrites()
{
    writeFile(m_path, R"({"theme": "night", "accent": 2, "future": {"x": [1, 2]}})");
    PreferencesStore p(m_path);
    QVERIFY(p.load());
    QVERIFY(!p.getInt(QStringLiteral("theme"))); // wrong kind: absent, not a reason to drop the file
    QCOMPARE(p.getInt(QStringLiteral("accent")), std::optional<qint64>(2));

    p.setBool(QStringLiteral("cb"), true);
    p.flush();

    // Parsed with Qt directly, not through the store, so keys the store might hide or change are
    // seen as they are on disk.
    const QJsonObject onDisk = QJsonDocument::fromJson(readAll(m_path)).object();
    // The integer getter called this key absent, yet the write for "cb" must carry its text along.
    // Otherwise a value written by another version of the program would be lost at the first
    // change.
    QCOMPARE(onDisk.value(QStringLiteral("theme")).toString(), QStringLiteral("night"));
    QCOMPARE(onDisk.value(QStringLiteral("accent")).toInt(), 2);
    QCOMPARE(onDisk.value(QStringLiteral("future")).toObject(),
             QJsonDocument::fromJson(R"({"x": [1, 2]})").object());
    QCOMPARE(onDisk.value(QStringLiteral("cb")).toBool(), true);
    QVERIFY(p.damagedCopies().isEmpty());
}

void TestPreferencesStore::earlyWriteDoesNotReplaceFile()
{
    writeFile(m_path, R"({"lang": "en"})");
    {
        PreferencesStore p(m_path);
        // The setter runs on a store that knows nothing of the file's "lang". Closing must write a
        // file with both keys, not one holding just "theme"; with no flush() here, the destructor
        // has to get the change out.
        p.setInt(QStringLiteral("theme"), 2); // nobody called load()
    }
    PreferencesStore again(m_path);
    QVERIFY(again.load());
    QCOMPARE(again.getText(QStringLiteral("lang")), std::optional<QString>(QStringLiteral("en")));
    QCOMPARE(again.getInt(QStringLiteral("theme")), std::optional<qint64>(2));
}

void TestPreferencesStore::fileIsAlwaysCompleteWhileWriting()
{
    // Large snapshots keep the worker busy while this thread reads the file:
    // a writer that truncated and rewrote in place would be caught half done.
    const QString bulk(300 * 1024, QLatin1Char('x'));
    PreferencesStore p(m_path);
    QVERIFY(p.load());
    p.setText(QStringLiteral("bulk"), bulk);
    // Puts a complete file in place before the loop; without it the first reads could find nothing
    // and look like torn ones.
    p.flush();

    for (int i = 0; i < 300; ++i) {
        p.setInt(QStringLiteral("n"), i);
        // The text gets one character shorter at each step, so a writer that overwrote in place
        // without truncating would leave a tail and break the JSON.
        p.setText(QStringLiteral("bulk"), bulk.left(bulk.size() - i));
        // Removals and writes of one key alternate. The last step is 299, and 299 % 3 is 2, so the
        // key ends up set to true, as checked below.
        if (i % 3 == 0)
            p.remove(QStringLiteral("gone"));
        else
            p.setBool(QStringLiteral("gone"), true);

        const QByteArray bytes = readAll(m_path);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
        // The file may lag behind memory by several steps; what counts is that it is one whole
        // object at any moment it is read.
        QVERIFY2(error.error == QJsonParseError::NoError && doc.isObject(),
                 qPrintable(QStringLiteral("torn file at step %1: %2").arg(i).arg(error.errorString())));
    }
    p.flush();

    // The last state reached the disk, whatever was coalesced on the way.
    PreferencesStore again(m_path);
    QVERIFY(again.load());
    QCOMPARE(again.getInt(QStringLiteral("n")), std::optional<qint64>(299));
    // 300 * 1024 is 307200 characters, less 299 at the last step, which leaves 306901.
    QCOMPARE(again.getText(QStringLiteral("bulk")), std::optional<QString>(bulk.left(bulk.size() - 299)));
    QCOMPARE(again.getBool(QStringLiteral("gone")), std::optional<bool>(true));
    QCOMPARE(again.keys(), p.keys());
    // QSaveFile leaves no temporary files behind.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("preferences.json")});
}

void TestPreferencesStore::removeAndNonFiniteReal()
{
    PreferencesStore p(m_path);
    QVERIFY(p.load());
    p.setReal(QStringLiteral("a"), 1.5);
    p.setReal(QStringLiteral("b"), 1.5);
    p.setText(QStringLiteral("c"), QStringLiteral("x"));

    // Attached after the three setup writes, so just the three removals below are counted.
    QSignalSpy stored(&p, &PreferencesStore::keyStored);
    // JSON has no NaN or infinity, so storing one removes the key instead. Listeners still get
    // keyStored, as they do for a plain remove().
    p.setReal(QStringLiteral("a"), std::nan(""));
    p.setReal(QStringLiteral("b"), std::numeric_limits<double>::infinity());
    p.remove(QStringLiteral("c"));
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored.at(0).at(0).toString(), QStringLiteral("a"));
    QCOMPARE(stored.at(2).at(0).toString(), QStringLiteral("c"));
    QVERIFY(p.keys().isEmpty());
    p.flush();

    PreferencesStore again(m_path);
    QVERIFY(again.load()); // still a valid document: no NaN or Infinity written
    QVERIFY(again.keys().isEmpty());
}

void TestPreferencesStore::failedWriteKeepsMemory()
{
    // The parent "folder" is a regular file, so no write can ever succeed.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    writeFile(blocker, "x");
    PreferencesStore p(blocker + QStringLiteral("/preferences.json"));
    // There is no file to read, so loading succeeds; the trouble starts with the first write.
    QVERIFY(p.load());
    p.setInt(QStringLiteral("theme"), 4);
    p.flush();
    // A failed write costs the disk copy, not the session: the new value is still answered from
    // memory.
    QCOMPARE(p.getInt(QStringLiteral("theme")), std::optional<qint64>(4));
    QCOMPARE(readAll(blocker), QByteArray("x"));
}

void TestPreferencesStore::fullDiskKeepsThePreviousFile()
{
#ifdef Q_OS_UNIX
    const QByteArray before = R"({"counts": "{\"12\":3}", "fav": ["1", "2"], "theme": 2})";
    writeFile(m_path, before);
    PreferencesStore p(m_path);
    QVERIFY(p.load());
    QSignalSpy failed(&p, &PreferencesStore::writeFailed);

    // A file size limit makes writes fail with EFBIG as a full disk fails them with
    // ENOSPC, without root. SIGXFSZ would end the process; ignored, write() fails.
    struct rlimit saved {};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Lowers just the soft limit, which a process may raise again up to the hard one without
    // privileges. The limit covers the whole process, the store's worker included, and 4096
    // characters can't fit into 64 bytes.
    small.rlim_cur = 64;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    p.setText(QStringLiteral("bulk"), QString(4096, QLatin1Char('x')));
    p.flush();
    // Put back before the checks: a failing check leaves the function at once, and the limit would
    // then stay on for the tests that follow.
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &saved) == 0);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(readAll(m_path), before); // byte for byte
    // The attempt that failed must also remove its temporary file.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("preferences.json")});
    // The signal needs the event loop and may have arrived before wait() starts. wait() then sees
    // no new one and returns false, so the second test accepts the one already recorded.
    QVERIFY(failed.wait(2000) || !failed.isEmpty());
    QVERIFY(!failed.first().first().toString().isEmpty());
    QCOMPARE(p.getText(QStringLiteral("bulk"))->size(), 4096);

    // With room again, the next change writes everything, the earlier change included.
    p.setInt(QStringLiteral("theme"), 3);
    p.flush();
    // Writes are whole snapshots, so one change to "theme" also brings the bulk text that failed
    // before and the "fav" list read from the old file.
    PreferencesStore again(m_path);
    QVERIFY(again.load());
    QCOMPARE(again.getText(QStringLiteral("bulk"))->size(), 4096);
    QCOMPARE(again.getInt(QStringLiteral("theme")), std::optional<qint64>(3));
    QCOMPARE(again.getTextList(QStringLiteral("fav")), std::optional<QStringList>({QStringLiteral("1"), QStringLiteral("2")}));
#else
    QSKIP("file size limits are a Unix facility");
#endif
}

void TestPreferencesStore::fullDiskIsRetriedUntilTheWriteLands()
{
#ifdef Q_OS_UNIX
    using namespace std::chrono_literals;
    const QByteArray before = R"({"tsbAll": 100})";
    writeFile(m_path, before);
    PreferencesStore p(m_path);
    // Short delays, the first and the longest, so that several retries fit into the test instead
    // of the seconds used by default.
    p.setRetryDelays({20ms, 80ms});
    QVERIFY(p.load());
    QSignalSpy failed(&p, &PreferencesStore::writeFailed);
    QSignalSpy saved(&p, &PreferencesStore::saved);

    // Taps while the disk is full (a file size limit, as above), then nothing more.
    struct rlimit saved_ {};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved_) == 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved_;
    small.rlim_cur = 16;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    // Five changes and no sixth: whatever is written later has to come from the store's own
    // retries.
    for (int total = 101; total <= 105; ++total)
        p.setInt(QStringLiteral("tsbAll"), total);
    // The store tries again by itself, and each attempt still fails.
    QTRY_VERIFY_WITH_TIMEOUT(failed.size() >= 3, 10000);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &saved_) == 0);
    std::signal(SIGXFSZ, oldHandler);
    // The second argument sorts the failure by cause. The file size limit's error must be sorted
    // with a full disk.
    QCOMPARE(failed.first().at(1).value<PreferencesStore::SaveProblem>(), PreferencesStore::SaveProblem::DiskFull);
    QVERIFY(p.failing());

    // Room again, and no further change: a retry writes the unsaved total.
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 10000);
    // One successful write ends the failing state.
    QVERIFY(!p.failing());
    PreferencesStore again(m_path);
    QVERIFY(again.load());
    QCOMPARE(again.getInt(QStringLiteral("tsbAll")), std::optional<qint64>(105));
    // Nothing is left to retry once the file holds everything.
    const int writes = p.writesStarted();
    // 200 ms is longer than the longest retry delay of 80 ms, so a retry still scheduled would
    // show up in the count.
    QTest::qWait(200);
    QCOMPARE(p.writesStarted(), writes);
#else
    QSKIP("file size limits are a Unix facility");
#endif
}

void TestPreferencesStore::lastAttemptAtClose()
{
    // Retries far off: only the last attempt can write.
    PreferencesStore::RetryDelays never {std::chrono::hours(1), std::chrono::hours(1)};
    // First a regular file standing where the folder should be, later the folder itself.
    const QString blocker = m_dir.filePath(QStringLiteral("closing"));
    writeFile(blocker, "x");
    const QString path = blocker + QStringLiteral("/preferences.json");
    // init() removes files but not folders, so the folder made by the last save is deleted here.
    // The guard is declared before the store and so runs after the store is destroyed.
    const auto cleanup = qScopeGuard([blocker] { QDir(blocker).removeRecursively(); });
    PreferencesStore p(path);
    p.setRetryDelays(never);
    QVERIFY(p.load());
    // True means that nothing is unsaved, which also holds when there was nothing to write.
    QVERIFY(p.saveNow()); // nothing changed, nothing to lose

    p.setInt(QStringLiteral("theme"), 4);
    // The attempt is made at once and its result returned; the retry an hour away plays no part.
    QVERIFY(!p.saveNow());
    const int writes = p.writesStarted();
    QVERIFY(!p.saveNow()); // each call is one more attempt
    QCOMPARE(p.writesStarted(), writes + 1);

    // The user makes room (here: the folder) and tries again; no change is needed.
    QVERIFY(QFile::remove(blocker));
    // The value from the failed attempts is still pending, so it is written with no new setter
    // call. The store has to create the missing folder itself.
    QVERIFY(p.saveNow());
    PreferencesStore again(path);
    QVERIFY(again.load());
    QCOMPARE(again.getInt(QStringLiteral("theme")), std::optional<qint64>(4));
}

void TestPreferencesStore::retryDelay_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("seconds");
    QTest::newRow("first failure") << 1 << 2;
    QTest::newRow("second") << 2 << 4;
    // The delay starts at 2 seconds and doubles with each failure: 2, 4, 8, 16, 32.
    QTest::newRow("fifth") << 5 << 32;
    // Doubling again would give 64 seconds, which is cut to the longest delay of 60.
    QTest::newRow("sixth reaches the most") << 6 << 60;
    // 1440 is one failure a minute for 24 hours. Doubling that often would run past any integer
    // type, so the limit has to act before the arithmetic overflows.
    QTest::newRow("a day of failures does not overflow") << 1440 << 60;
}

void TestPreferencesStore::retryDelay()
{
    QFETCH(int, failures);
    QFETCH(int, seconds);
    // The empty braces stand for the default delays, so these rows also pin the defaults.
    QCOMPARE(PreferencesStore::retryDelay(failures, {}), std::chrono::milliseconds(seconds * 1000));
}

void TestPreferencesStore::failedWritesAreReportedAndRetried_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("configuration folder is a file") << QStringLiteral("folder-is-file");
    QTest::newRow("dangling link in place of the file") << QStringLiteral("dangling-link");
}

void TestPreferencesStore::failedWritesAreReportedAndRetried()
{
    QFETCH(QString, setup);
    QString path;
    if (setup == QLatin1String("folder-is-file")) {
        writeFile(m_dir.filePath(QStringLiteral("blocker")), "x");
        path = m_dir.filePath(QStringLiteral("blocker/preferences.json"));
    } else {
        path = m_path;
        // The link exists but its target's folder does not, so there is nothing to load and
        // nowhere to write. Both setups must give the same kind of problem.
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("gone/away/preferences.json")), path));
    }

    PreferencesStore p(path);
    // Neither setup has a readable file at the path, and neither counts as damage.
    QVERIFY(p.load());
    QSignalSpy failed(&p, &PreferencesStore::writeFailed);
    p.setInt(QStringLiteral("theme"), 4);
    p.flush();
    QVERIFY(failed.wait(2000) || failed.size() == 1);
    QCOMPARE(failed.size(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
    QCOMPARE(failed.first().at(1).value<PreferencesStore::SaveProblem>(),
             PreferencesStore::SaveProblem::FolderUnusable);

    // Every later change tries again, and says so again.
    p.setInt(QStringLiteral("theme"), 5);
    p.flush();
    QTRY_COMPARE(failed.size(), 2);
    // One write for each of the two changes; a retry of the first failure would have made it
    // three.
    QCOMPARE(p.writesStarted(), 2);
    QCOMPARE(p.getInt(QStringLiteral("theme")), std::optional<qint64>(5));
}

void TestPreferencesStore::changesDuringAWriteWaitAsOneSnapshot()
{
    PreferencesStore p(m_path);
    QVERIFY(p.load());
    // The first write is held on the worker until the burst is over.
    struct Gate {
        std::mutex mutex;
        std::condition_variable cv;
        // Set by the worker once the first write has reached the hook; the test waits for it.
        bool entered = false;
        // Set by the test to let the worker go on. It stays true, so the second write passes the
        // hook without stopping.
        bool open = false;
    };
    // Shared with the hook because the store is declared first and so outlives this local pointer;
    // the hook's own copy keeps the gate alive until then.
    auto gate = std::make_shared<Gate>();
    p.setBeforeWriteHook([gate] {
        std::unique_lock lock(gate->mutex);
        gate->entered = true;
        gate->cv.notify_all();
        gate->cv.wait(lock, [&] { return gate->open; });
    });
    p.setInt(QStringLiteral("n"), 0);
    {
        std::unique_lock lock(gate->mutex);
        // The burst must not begin before the worker holds the first snapshot, or the value 0
        // could be merged into it and the count of writes would differ. The time limit turns a
        // hang into a failure.
        QVERIFY(gate->cv.wait_for(lock, std::chrono::seconds(10), [&] { return gate->entered; }));
    }
    for (int i = 1; i <= 100; ++i) {
        p.setInt(QStringLiteral("n"), i);
        // i % 28 + 1 stays within 1 to 28: 27 gives 28, and 28 gives 1 again.
        p.setText(QStringLiteral("countDay"), QStringLiteral("2025-3-%1").arg(i % 28 + 1));
    }
    {
        std::lock_guard lock(gate->mutex);
        // Changed under the lock, so the worker can't test the flag and fall asleep between the
        // change and the notification.
        gate->open = true;
    }
    gate->cv.notify_all();
    p.flush();

    // The running write, then one more that carries the last state.
    QCOMPARE(p.writesStarted(), 2);
    // The 200 setter calls made while the worker was held ended up in a single second write, and
    // the file must show the last of them, 100.
    PreferencesStore again(m_path);
    QVERIFY(again.load());
    QCOMPARE(again.getInt(QStringLiteral("n")), std::optional<qint64>(100));
}

void TestPreferencesStore::memoryOnlyStore()
{
    // A store without a path: load() and flush() have no file to work on, and the values live as
    // long as the object.
    PreferencesStore p {QString()};
    QVERIFY(p.load());
    p.setTextList(QStringLiteral("fav"), {QStringLiteral("1")});
    p.flush();
    QCOMPARE(p.getTextList(QStringLiteral("fav")), std::optional<QStringList>(QStringList {QStringLiteral("1")}));
    QVERIFY(p.damagedFilePath().isEmpty());
    QVERIFY(p.damagedCopies().isEmpty());

    PreferencesStore held(PreferencesStore::Values {{QStringLiteral("theme"), QJsonValue(3)}});
    // isLoaded() is asked first, because a store built from given values has to count as loaded
    // before anyone calls load().
    QVERIFY(held.isLoaded() && held.load());
    QCOMPARE(held.getInt(QStringLiteral("theme")), std::optional<qint64>(3));
    held.setInt(QStringLiteral("theme"), 4);
    held.flush();
    // flush() must return although no write was ever started, even after a change.
    QCOMPARE(held.writesStarted(), 0); // nothing on disk
}

// An application without a GUI is enough: the signals and timed waits need just an event loop, so
// these tests run without a display.
QTEST_GUILESS_MAIN(TestPreferencesStore)
#include "tst_preferencesstore.moc"
