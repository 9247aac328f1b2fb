/*
 * Feeds good and damaged content through the parser, the digest check and the file loader, and
 * pins down the exact outcome of each. Functions ending in _data fill a table, and the test of the
 * same name runs once per row, fetching its columns by name. The parser and digest tests hand
 * bytes straight to free functions. The loader tests put something at a path in a temporary
 * folder, build a ContentLoader with the digest to expect, and block on the future that load()
 * returns. A result carries content, error, digestOk and readFault, and the tests check how these
 * combine.
 */
#include "contentfixtures.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;
using namespace ContentFixtures;

// The fault values travel through the test tables, whose columns are looked up by meta-type, so
// the enum is declared to that system.
Q_DECLARE_METATYPE(ContentReadFault)

class TestContentLoader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name and pairs a test with its table through the _data suffix.
    // Renaming one of a pair without the other leaves the test without rows to fetch.
    void rejectsBadFiles_data();
    void rejectsBadFiles();
    void digestMatches_data();
    void digestMatches();
    void digestFromHex_data();
    void digestFromHex();
    void loaderReportsDigestAndContent_data();
    void loaderReportsDigestAndContent();
    void loaderReadsOnlyOnce();
    void loaderReportsUnreadableFile_data();
    void loaderReportsUnreadableFile();
    void loaderReadsOnlyARegularFileWithinTheCap_data();
    void loaderReadsOnlyARegularFileWithinTheCap();
    void fifoWithASilentWriterNeverBlocks();
    void shippedContentMatchesBuiltInDigest();
};

void TestContentLoader::rejectsBadFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("prefixOnly");

    // The UTF-8 rows compare the whole message, so this text has to stay equal to the parser's,
    // letter for letter.
    const QString notUtf8 = u"the content file is not valid UTF-8"_s;
    const QByteArray valid = bytesOf(minimalRoot());
    // Puts raw bytes inside the string of an otherwise well-formed object, so that the encoding is
    // what is wrong with it. The argument is a C string and would end at a zero byte.
    auto inBook = [](const char *raw) { return "{\"book\": \"" + QByteArray(raw) + "\"}"; };
    // 0x80 may only follow a lead byte, and the letter a is none. The z also ends the hex escape;
    // a hex digit in its place would be read as part of the number.
    QTest::newRow("utf8: lone continuation byte") << inBook("a\x80z") << notUtf8 << false;
    // 0xD8 announces a two-byte character, but the byte after it is the closing quote.
    QTest::newRow("utf8: cut off inside a string") << inBook("\xD8") << notUtf8 << false;
    // Here the JSON text is complete and the stray lead byte comes after it, so the encoding check
    // has to cover the buffer to its last byte.
    QTest::newRow("utf8: cut off at the end") << valid + "\xD9" << notUtf8 << false;
    // These two bytes would decode to 0x2F, a plain slash, which must be written as one byte.
    QTest::newRow("utf8: overlong") << inBook("\xC0\xAF") << notUtf8 << false;
    // Would decode to U+D800, half of a UTF-16 pair and not a character of its own.
    QTest::newRow("utf8: encoded surrogate") << inBook("\xED\xA0\x80") << notUtf8 << false;
    // Would decode to U+110000, one past the last code point.
    QTest::newRow("utf8: above U+10FFFF") << inBook("\xF4\x90\x80\x80") << notUtf8 << false;
    QTest::newRow("utf8: 0xFF") << inBook("\xFF") << notUtf8 << false;
    QTest::newRow("utf8: Latin-1 text") << inBook("caf\xE9") << notUtf8 << false;

    // What follows the colon is detail about the JSON error that the table does not fix, so these
    // rows set prefixOnly and compare just the beginning.
    const QString notJson = u"the content file is not valid JSON: "_s;
    // No bytes at all are still valid UTF-8, so an empty file is reported as bad JSON and not as
    // bad encoding.
    QTest::newRow("json: empty file") << QByteArray() << notJson << true;
    QTest::newRow("json: plain text") << QByteArray("not json") << notJson << true;
    QTest::newRow("json: truncated") << valid.left(valid.size() - 1) << notJson << true;
    QTest::newRow("json: trailing comma") << QByteArray("{\"book\": \"x\",}") << notJson << true;

    // The wrapped document is itself valid, which leaves the outer array as the one thing to
    // reject.
    QTest::newRow("top-level array") << QByteArray("[" + valid + "]") << u"top level: expected an object"_s << false;

    // The expected error is the path to the offending value, then what was wanted there. Keys are
    // joined with dots and list positions stand in brackets.
    struct Row { const char *name; QByteArray bytes; const char *error; };
    // In the fixture calls the first argument sets keys and the second takes keys away. Positions
    // in a path count from 0 but chapter numbers from 1, so num 2 in chapters[0] is told to be 1.
    // The ids 1.5 and 1e19 are both JSON numbers, yet fail as integers: one has a fraction, the
    // other exceeds the 64-bit limit of about 9.22e18. The draft row shows that an item's review
    // state does not spare it from the type checks.
    const Row rows[] = {
        {"missing book", withRoot({}, {"book"}), "book: required key is missing"},
        {"missing chapters", withRoot({}, {"chapters"}), "chapters: required key is missing"},
        {"missing fadl", withRoot({}, {"fadl"}), "fadl: required key is missing"},
        {"null author", withRoot({{"author", QJsonValue::Null}}), "author: expected a string"},
        {"sources not an array", withRoot({{"sources", "s"}}), "sources: expected an array"},
        {"intro entry not a string", withRoot({{"intro", QJsonArray{"a", 2}}}), "intro[1]: expected a string"},
        {"fadl without takhreej", withRoot({{"fadl", QJsonArray{QJsonObject{{"text", "t"}}}}}),
         "fadl[0].takhreej: required key is missing"},
        {"chapter not an object", withRoot({{"chapters", QJsonArray{1}}}), "chapters[0]: expected an object"},
        {"chapter without num", withChapter({}, {"num"}), "chapters[0].num: required key is missing"},
        {"chapter num not first", withChapter({{"num", 2}}), "chapters[0].num: expected 1 (chapters run from 1 without gaps)"},
        {"chapter without items", withChapter({}, {"items"}), "chapters[0].items: required key is missing"},
        {"chapter titleEn a number", withChapter({{"titleEn", 5}}), "chapters[0].titleEn: expected a string"},
        {"chapter guideEn not strings", withChapter({{"guideEn", QJsonArray{true}}}), "chapters[0].guideEn[0]: expected a string"},
        {"item not an object", withChapter({{"items", QJsonArray{"x"}}}), "chapters[0].items[0]: expected an object"},
        {"item without text", withItem({}, {"text"}), "chapters[0].items[0].text: required key is missing"},
        {"item text a number", withItem({{"text", 3}}), "chapters[0].items[0].text: expected a string"},
        {"item without id", withItem({}, {"id"}), "chapters[0].items[0].id: required key is missing"},
        {"item id a fraction", withItem({{"id", 1.5}}), "chapters[0].items[0].id: expected an integer"},
        {"item id a string", withItem({{"id", "1"}}), "chapters[0].items[0].id: expected an integer"},
        {"item id too large", withItem({{"id", 1e19}}), "chapters[0].items[0].id: expected an integer"},
        {"repeat a string", withItem({{"repeat", "3"}}), "chapters[0].items[0].repeat: expected an integer"},
        {"fromBook a string", withItem({{"fromBook", "5"}}), "chapters[0].items[0].fromBook: expected an integer"},
        {"rv not an object", withItem({{"rv", "approved"}}), "chapters[0].items[0].rv: expected an object"},
        {"rv status a number", withItem({{"rv", QJsonObject{{"s", 1}}}}), "chapters[0].items[0].rv.s: expected a string"},
        {"verse surah a string", withItem({{"quranEn", QJsonArray{QJsonObject{{"s", "2"}, {"a", 1}, {"t", "x"}}}}}),
         "chapters[0].items[0].quranEn[0].s: expected an integer"},
        {"verse without meaning", withItem({{"quranEn", QJsonArray{QJsonObject{{"s", 2}, {"a", 1}}}}}),
         "chapters[0].items[0].quranEn[0].t: required key is missing"},
        {"alfaz refs not an array", withItem({{"alfaz", QJsonArray{QJsonObject{{"text", "x"}, {"refs", "r"}}}}}),
         "chapters[0].items[0].alfaz[0].refs: expected an array"},
        {"older without ar", withItem({{"older", QJsonArray{QJsonObject{{"where", "w"}}}}}),
         "chapters[0].items[0].older[0].ar: required key is missing"},
        {"older page a string", withItem({{"older", QJsonArray{QJsonObject{{"ar", "a"}, {"page", "3"}}}}}),
         "chapters[0].items[0].older[0].page: expected an integer"},
        {"eveningEn not an array", withItem({{"eveningEn", "x"}}), "chapters[0].items[0].eveningEn: expected an array"},
        {"unapproved item still checked", withItem({{"rv", QJsonObject{{"s", "draft"}}}, {"textEn", 1}}),
         "chapters[0].items[0].textEn: expected a string"},
        {"extras not an array", withRoot({{"extras", QJsonObject{}}}), "extras: expected an array"},
        {"extra without title", withExtra({{"items", QJsonArray{}}}), "extras[0].title: required key is missing"},
        {"extra key a number", withExtra({{"key", 1}, {"title", "t"}, {"items", QJsonArray{}}}), "extras[0].key: expected a string"},
        {"extra item without id", withExtra({{"title", "t"}, {"items", QJsonArray{QJsonObject{{"text", "x"}}}}}),
         "extras[0].items[0].id: required key is missing"},
        {"names without names", withRoot({{"names", QJsonObject{{"intro", "i"}}}}), "names.names: required key is missing"},
        {"names a list", withRoot({{"names", QJsonArray{"a"}}}), "names: expected an object"},
        {"article without key", withRoot({{"articles", QJsonArray{QJsonObject{{"title", "t"}, {"subtitle", "s"},
                                  {"source", "s"}, {"blocks", QJsonArray{}}, {"notes", QJsonArray{}}}}}}),
         "articles[0].key: required key is missing"},
        {"article block without t", withRoot({{"articles", QJsonArray{QJsonObject{{"key", "k"}, {"title", "t"},
                                  {"subtitle", "s"}, {"source", "s"}, {"blocks", QJsonArray{QJsonObject{{"k", "p"}}}},
                                  {"notes", QJsonArray{}}}}}}),
         "articles[0].blocks[0].t: required key is missing"},
        {"englishSource title a number", withRoot({{"englishSource", QJsonObject{{"title", 1}}}}),
         "englishSource.title: expected a string"},
        {"englishSource version a list", withRoot({{"englishSource", QJsonObject{{"version", QJsonArray{}}}}}),
         "englishSource.version: expected a string or a number"},
        {"fadlEn entry without text", withRoot({{"fadlEn", QJsonArray{QJsonObject{}}}}), "fadlEn[0].text: required key is missing"},
        {"olderSource url a number", withRoot({{"olderSource", QJsonObject{{"url", 1}}}}), "olderSource.url: expected a string"},
        {"quranEnSource description a number", withRoot({{"quranEnSource", QJsonObject{{"description", 1}}}}),
         "quranEnSource.description: expected a string"},
    };
    // These messages are written out in full, so prefixOnly is false for the whole list.
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.bytes << QString::fromUtf8(row.error) << false;
}

void TestContentLoader::rejectsBadFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QFETCH(bool, prefixOnly);

    const ContentLoadResult result = parseContent(bytes);
    // A refused file yields no model at all, not a partly filled one.
    QVERIFY(!result.content);
    if (prefixOnly)
        QVERIFY2(result.error.startsWith(error), qPrintable(result.error));
    else
        QCOMPARE(result.error, error);
}

// Apart from two matching rows, each row spoils either the data or the expected digest in one way.
void TestContentLoader::digestMatches_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("matches");

    const QByteArray data = bytesOf(minimalRoot());
    const QByteArray digest = sha256(data);
    QByteArray changedData = data;
    // Flips the lowest bit of the middle byte. The copy detaches when written to, so data itself
    // keeps its bytes and digest stays right for it.
    changedData[changedData.size() / 2] = changedData[changedData.size() / 2] ^ 0x01;
    QByteArray firstByteOff = digest;
    // The changes sit at the two ends of the digest, the top bit of byte 0 here and the lowest bit
    // of byte 31 below. A comparison that skipped either end would let one of them through.
    firstByteOff[0] = firstByteOff[0] ^ 0x80;
    QByteArray lastByteOff = digest;
    lastByteOff[31] = lastByteOff[31] ^ 0x01;

    QTest::newRow("same bytes") << data << digest << true;
    // Empty data has a digest of its own and is not a special case that fails.
    QTest::newRow("empty data, its digest") << QByteArray() << sha256({}) << true;
    QTest::newRow("one data bit changed") << changedData << digest << false;
    QTest::newRow("one data byte appended") << data + ' ' << digest << false;
    QTest::newRow("first digest byte differs") << data << firstByteOff << false;
    QTest::newRow("last digest byte differs") << data << lastByteOff << false;
    // The 31 bytes that remain are all correct, so comparing over the shorter length would wrongly
    // accept them. The next row is the reverse: 32 correct bytes and one more.
    QTest::newRow("expected too short") << data << digest.left(31) << false;
    QTest::newRow("expected too long") << data << digest + '\0' << false;
    QTest::newRow("expected empty") << data << QByteArray() << false;
    // The 64 hex characters spell the right digest, but the function expects the 32 raw bytes.
    QTest::newRow("expected as hex text") << data << digest.toHex() << false;
}

void TestContentLoader::digestMatches()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);
    QFETCH(bool, matches);
    // The leading :: is needed: inside the class the bare name finds this test slot, which takes
    // no arguments, and not the function under test.
    QCOMPARE(::digestMatches(data, expected), matches);
}

// A refused text gives an empty array, so the expected bytes are either the full digest or
// nothing.
void TestContentLoader::digestFromHex_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray digest = sha256("nuralin");
    QTest::newRow("lower case") << digest.toHex() << digest;
    QTest::newRow("upper case") << digest.toHex().toUpper() << digest;
    // A digest of 32 bytes takes 64 digits; this row has 63 and the next has 65.
    QTest::newRow("one digit short") << digest.toHex().left(63) << QByteArray();
    QTest::newRow("one digit long") << digest.toHex() + "0" << QByteArray();
    // Swapping the eleventh digit keeps the length at 64, so a length check alone does not catch
    // it. QByteArray::fromHex skips characters that are not hex digits and reports no error, which
    // is why this row and the blank one matter.
    QTest::newRow("not a hex digit") << QByteArray(digest.toHex()).replace(10, 1, "g") << QByteArray();
    QTest::newRow("blank inside") << QByteArray(digest.toHex()).replace(10, 1, " ") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestContentLoader::digestFromHex()
{
    QFETCH(QByteArray, hex);
    QFETCH(QByteArray, bytes);
    QCOMPARE(::digestFromHex(hex), bytes);
}

// The digest and the parse are judged separately: a changed file that still parses is delivered,
// with digestOk false.
void TestContentLoader::loaderReportsDigestAndContent_data()
{
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<bool>("digestOk");
    QTest::addColumn<bool>("parses");

    const QByteArray good = bytesOf(minimalRoot());
    // The last letter changes from D8 A8 to D8 AB in UTF-8, so length and validity stay as they
    // were.
    const QByteArray tampered = QByteArray(good).replace("كتاب", "كتاث"); // one byte differs
    QCOMPARE(tampered.size(), good.size());
    // Replacing text that is not there changes nothing, so this catches a fixture that no longer
    // contains the word.
    QVERIFY(tampered != good);

    QTest::newRow("the file built with") << good << true << true;
    QTest::newRow("one byte changed, still valid") << tampered << false << true;
    QTest::newRow("not JSON") << QByteArray("{") << false << false;
}

void TestContentLoader::loaderReportsDigestAndContent()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(bool, digestOk);
    QFETCH(bool, parses);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("content.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fileBytes);
    // Closing flushes QFile's buffer; the loader opens the path by itself and must find the bytes
    // on disk.
    file.close();

    // The expected digest belongs to the untouched document whatever the row wrote, so just the
    // first row can match it.
    ContentLoader loader(path, sha256(bytesOf(minimalRoot())));
    QFuture<ContentLoadResult> future = loader.load();
    // Blocks until the load has finished, without an event loop running in this thread.
    const ContentLoadResult result = future.result();
    QCOMPARE(result.digestOk, digestOk);
    QCOMPARE(bool(result.content), parses);
    // The error is empty exactly when there is content. A wrong digest alone shows in digestOk and
    // does not fill in an error.
    QCOMPARE(result.error.isEmpty(), parses);
    // A file that was read is never reported missing or unreadable, whatever it holds.
    QCOMPARE(result.readFault, ContentReadFault::None);
    if (parses)
        QCOMPARE(result.content->chapters.size(), 1);
}

void TestContentLoader::loaderReadsOnlyOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("content.json");
    const QByteArray bytes = bytesOf(minimalRoot());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    ContentLoader loader(path, sha256(bytes));
    const ContentLoadResult first = loader.load().result();
    QVERIFY(first.content);

    // A later call must neither read the file again nor build a second model.
    QVERIFY(QFile::remove(path));
    // The file is gone by now, so a second read would end in an error instead of a model.
    const ContentLoadResult second = loader.load().result();
    // Comparing addresses proves that both results share one model. An equal copy would fail, and
    // first keeps its model alive, so the address cannot have been reused.
    QCOMPARE(second.content.get(), first.content.get());
    QVERIFY(second.digestOk);
    QVERIFY(second.error.isEmpty());
}

// Missing covers a path with nothing at its end, even if the folder is absent too. Something that
// exists but cannot be read as a file is Unreadable.
void TestContentLoader::loaderReportsUnreadableFile_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<ContentReadFault>("fault");
    QTest::newRow("missing file") << u"absent.json"_s << ContentReadFault::Missing;
    QTest::newRow("in a missing folder") << u"absent/content.json"_s << ContentReadFault::Missing;
    QTest::newRow("a folder") << u"folder"_s << ContentReadFault::Unreadable;
}

void TestContentLoader::loaderReportsUnreadableFile()
{
    QFETCH(QString, relativePath);
    QFETCH(ContentReadFault, fault);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    const QString path = dir.filePath(relativePath);

    // The expected digest is that of no bytes. A loader that took a failed read for an empty file
    // would find it matching, and the digestOk check below would expose that.
    ContentLoader loader(path, sha256({}));
    const ContentLoadResult result = loader.load().result();
    QVERIFY(!result.content);
    QVERIFY(!result.digestOk);
    // The message has to name the full path; the reason after it is left open here.
    QVERIFY2(result.error.startsWith(u"cannot read "_s + path), qPrintable(result.error));
    QCOMPARE(result.readFault, fault);
}

void TestContentLoader::loaderReadsOnlyARegularFileWithinTheCap_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("error"); // empty: the file is read
    // Larger than the built file is a modified copy; what is no file cannot be read.
    QTest::addColumn<ContentReadFault>("fault");

    // The cap is the exact size of the smallest document, so one row sits on the limit and the
    // next a single byte above it.
    const qint64 cap = bytesOf(minimalRoot()).size();
    const auto none = ContentReadFault::None;
    const auto unreadable = ContentReadFault::Unreadable;
    QTest::newRow("exactly the cap") << u"file"_s << cap << QString() << none;
    QTest::newRow("one byte over the cap") << u"file"_s << cap + 1 << u"larger than %1 bytes"_s.arg(cap) << none;
    // 1 << 30 is 1,073,741,824 bytes, far over the cap, and must be turned down by size without
    // being read in.
    QTest::newRow("a gigabyte, sparse") << u"file"_s << (qint64(1) << 30) << u"larger than %1 bytes"_s.arg(cap) << none;
    // For the device rows the kind is itself the link's target. Such a device has no end and no
    // useful length, so a size check would not stop the read; the file type has to.
    QTest::newRow("link to /dev/zero") << u"/dev/zero"_s << qint64(0) << u"not a regular file"_s << unreadable;
    QTest::newRow("link to /dev/urandom") << u"/dev/urandom"_s << qint64(0) << u"not a regular file"_s << unreadable;
    // An ordinary open of a FIFO for reading waits until someone opens it for writing, which
    // nobody does here.
    QTest::newRow("fifo with no writer") << u"fifo"_s << qint64(0) << u"not a regular file"_s << unreadable;
}

void TestContentLoader::loaderReadsOnlyARegularFileWithinTheCap()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(QString, error);
    QFETCH(ContentReadFault, fault);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("content.json");
    QByteArray bytes = bytesOf(minimalRoot());
    const qint64 cap = bytes.size();
    // The kind decides what is put at the path: a real file, a FIFO, or for other values a
    // symbolic link to the path it names.
    if (kind == "file"_L1) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (size <= cap) {
            // Pads with blanks, which JSON allows after the document. At exactly the cap the
            // difference is 0 and nothing is added. The digest is taken from bytes further down,
            // so padding would be covered by it.
            bytes.append(QByteArray(size - bytes.size(), ' '));
            file.write(bytes);
        } else {
            QVERIFY(file.resize(size)); // sparse: no disk space, and never read
        }
    } else if (kind == "fifo"_L1) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else {
        QVERIFY(QFile::link(kind, path));
    }

    // Has to come before the load, since it announces a warning still to arrive, and the test
    // fails if it does not. The error goes into the pattern unescaped, which works while these
    // texts hold no special characters.
    if (!error.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^cannot read .*content\\.json: "_s + error + u"$"_s));
    ContentLoader loader(path, sha256(bytes), cap);
    const ContentLoadResult result = loader.load().result();
    if (error.isEmpty()) {
        QVERIFY2(result.content, qPrintable(result.error));
        QVERIFY(result.digestOk);
    } else {
        QVERIFY(!result.content);
        QVERIFY(!result.digestOk);
        // Path and reason are compared in full, so the result has to carry the same wording as the
        // warning.
        QCOMPARE(result.error, u"cannot read %1: %2"_s.arg(path, error));
    }
    // Checked for both outcomes: a file over the cap is refused yet reports None, while a device
    // or FIFO reports Unreadable.
    QCOMPARE(result.readFault, fault);
#else
    QSKIP("FIFOs and device links are Unix things");
#endif
}

void TestContentLoader::fifoWithASilentWriterNeverBlocks()
{
#ifdef Q_OS_UNIX
    // A FIFO with a writer that never writes: a plain read waits for it forever, and
    // start-up with it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("content.json");
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    // On Linux, opening for both reading and writing succeeds at once, where a non-blocking open
    // for writing alone fails without a reader. The descriptor must stay open until the result is
    // in, or the FIFO would lose its silent writer.
    const int writer = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
    QVERIFY(writer >= 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"not a regular file$"_s));
    ContentLoader loader(path, sha256({}), 1024);
    QFuture<ContentLoadResult> future = loader.load();
    // If the load waited on the FIFO, result() would not return, so getting past this line is the
    // real test.
    QVERIFY(!future.result().content);
    ::close(writer);
#else
    QSKIP("FIFOs are a Unix thing");
#endif
}

void TestContentLoader::shippedContentMatchesBuiltInDigest()
{
    // The macro must expand to a string literal, because it is joined to the one beside it at
    // compile time.
    const QString path = NURALIN_SOURCE_DIR "/assets/data/dalmeer.json";
    if (!QFile::exists(path))
        QSKIP("no content file is committed yet");
    // Asked just when the file exists, so a tree without content skips before a digest is
    // required.
    QCOMPARE(builtInContentDigest().size(), 32);

    ContentLoader loader(path, builtInContentDigest());
    const ContentLoadResult result = loader.load().result();
    // The digest is checked ahead of the content, so a file that differs from the built-in digest
    // is reported as that first.
    QVERIFY(result.digestOk);
    QVERIFY2(result.content, qPrintable(result.error));
}

// Creates a core application without a GUI, so the tests need no display. The include below brings
// in the meta-object code for the class, which is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestContentLoader)
#include "tst_contentloader.moc"
