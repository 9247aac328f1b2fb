/*
 * Drives AssetTextCache in two ways: over a real temporary folder, and over a reader function
 * passed to the constructor, which lets a test count reads, hold them back or invent their bytes.
 * Each loadText call names a context object and a callback that fills an Answer on the test's
 * stack. The tests then wait with QTRY_VERIFY, which keeps the event loop running; without that
 * loop a queued answer would never be delivered.
 */
#include "library/assettextcache.h"

#include <QSemaphore>

#include <algorithm>
#include <vector>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

using namespace Qt::StringLiterals;

// Text assets: each file read once and then served from memory, answers always
// later on the caller's thread, failures reported as no text and not remembered.
class TestAssetTextCache : public QObject
{
    Q_OBJECT

private slots:
    void readsEachAssetOnce();
    void concurrentRequestsShareOneRead();
    void failures_data();
    void failures();
    void failureIsNotCached();
    void answerDroppedWhenContextIsGone();
    void cachedAnswerArrivesLater();
    void freshAnswerArrivesLater();
    void refusesPathsOutsideTheRoot_data();
    void refusesPathsOutsideTheRoot();

private:
    // Arrival is kept apart from the text because an answer without text is a valid result: it
    // reports a failure. With the text alone, a failed read would look like one still under way.
    struct Answer
    {
        bool arrived = false;
        std::optional<QString> text;
    };
    // The callback keeps a bare pointer, so the Answer must stay in place until the callback has
    // run or can no longer run.
    static AssetTextCache::Done recordInto(Answer *answer)
    {
        return [answer](const std::optional<QString> &text) {
            answer->arrived = true;
            answer->text = text;
        };
    }
    // WriteOnly truncates, so a second write replaces the old content. The file is closed when f
    // goes out of scope, which flushes the bytes before the cache reads them.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

void TestAssetTextCache::readsEachAssetOnce()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("fonts"));
    write(dir.filePath("fonts/a.txt"), "first");
    AssetTextCache cache(dir.path());

    Answer one;
    cache.loadText("fonts/a.txt", this, recordInto(&one));
    QTRY_VERIFY(one.arrived);
    QCOMPARE(one.text, std::optional<QString>(u"first"_s));

    // A changed file is not read again: the second answer is the remembered text.
    write(dir.filePath("fonts/a.txt"), "second");
    Answer two;
    cache.loadText("fonts/a.txt", this, recordInto(&two));
    QTRY_VERIFY(two.arrived);
    QCOMPARE(two.text, std::optional<QString>(u"first"_s));
    // The unchanged text shows that the answer was remembered; the counter shows that no second
    // read was even started.
    QCOMPARE(cache.readsStarted(), 1);
}

void TestAssetTextCache::concurrentRequestsShareOneRead()
{
    // Atomic because the reader may run on a worker thread while the test's thread reads the
    // count.
    std::atomic<int> reads = 0;
    AssetTextCache cache([&reads](const QString &path) -> std::optional<QByteArray> {
        ++reads;
        return path.toUtf8();
    });
    // The three requests are made without going back to the event loop, so the second "x.txt" is
    // asked for before the first can be answered. The reader returns the path as the text, which
    // shows that each caller got its own file: two paths, two reads, three answers.
    Answer a, b, c;
    cache.loadText("x.txt", this, recordInto(&a));
    cache.loadText("x.txt", this, recordInto(&b));
    cache.loadText("y.txt", this, recordInto(&c));
    QTRY_VERIFY(a.arrived && b.arrived && c.arrived);
    QCOMPARE(a.text, std::optional<QString>(u"x.txt"_s));
    QCOMPARE(b.text, std::optional<QString>(u"x.txt"_s));
    QCOMPARE(c.text, std::optional<QString>(u"y.txt"_s));
    QCOMPARE(reads.load(), 2);
    QCOMPARE(cache.readsStarted(), 2);
}

void TestAssetTextCache::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("not UTF-8") << QByteArray("Copyright \xA9 2015\n") << true;
    // E2 80 opens a three-byte sequence whose last byte is absent. The valid "abc" before it must
    // not be handed out as a partial text.
    QTest::newRow("truncated sequence") << QByteArray("abc\xE2\x80") << true;
}

void TestAssetTextCache::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    if (exists)
        write(dir.filePath("licence.txt"), bytes);
    AssetTextCache cache(dir.path());
    Answer answer;
    cache.loadText("licence.txt", this, recordInto(&answer));
    QTRY_VERIFY(answer.arrived);
    // No value at all, as opposed to an empty string, which would be the text of an empty file.
    QVERIFY(!answer.text.has_value());
}

void TestAssetTextCache::failureIsNotCached()
{
    QTemporaryDir dir;
    AssetTextCache cache(dir.path());
    Answer missing;
    cache.loadText("late.txt", this, recordInto(&missing));
    QTRY_VERIFY(missing.arrived);
    QVERIFY(!missing.text);

    write(dir.filePath("late.txt"), "here now");
    Answer found;
    cache.loadText("late.txt", this, recordInto(&found));
    QTRY_VERIFY(found.arrived);
    QCOMPARE(found.text, std::optional<QString>(u"here now"_s));
    // The failed read and the one that succeeded both count as started.
    QCOMPARE(cache.readsStarted(), 2);
}

void TestAssetTextCache::answerDroppedWhenContextIsGone()
{
    // Starts at zero, so the reader blocks until release() is called. Declared before the cache,
    // it is destroyed after it and outlives the reader that refers to it.
    QSemaphore release;
    AssetTextCache cache([&release](const QString &) -> std::optional<QByteArray> {
        release.acquire(); // hold the read until the context is gone
        return QByteArray("text");
    });
    Answer dropped, kept;
    auto context = std::make_unique<QObject>();
    cache.loadText("a.txt", context.get(), recordInto(&dropped));
    // Both requests wait on the same read, so the single release below is enough for them. This
    // one, whose context survives, tells when the read has been answered; only then does the
    // silence of the other prove anything.
    cache.loadText("a.txt", this, recordInto(&kept));
    context.reset();
    release.release();
    QTRY_VERIFY(kept.arrived);
    QVERIFY(!dropped.arrived);

    // From the cache too: the answer is queued to the context, which dies first.
    auto second = std::make_unique<QObject>();
    Answer droppedFromCache;
    cache.loadText("a.txt", second.get(), recordInto(&droppedFromCache));
    second.reset();
    // Asked for after the dropped request, so its arrival shows that the event loop has been
    // delivering queued answers in the meantime.
    Answer marker;
    cache.loadText("a.txt", this, recordInto(&marker));
    QTRY_VERIFY(marker.arrived);
    QVERIFY(!droppedFromCache.arrived);
}

void TestAssetTextCache::cachedAnswerArrivesLater()
{
    AssetTextCache cache([](const QString &) -> std::optional<QByteArray> { return QByteArray("t"); });
    Answer first;
    // This first request fills the cache, so that the second is answered from memory.
    cache.loadText("a.txt", this, recordInto(&first));
    QTRY_VERIFY(first.arrived);
    Answer second;
    cache.loadText("a.txt", this, recordInto(&second));
    // Never inside the call, so callers need no re-entrancy guard.
    QVERIFY(!second.arrived);
    QTRY_VERIFY(second.arrived);
    QCOMPARE(second.text, std::optional<QString>(u"t"_s));
}

void TestAssetTextCache::freshAnswerArrivesLater()
{
    // A read can finish on its worker before the cache has attached what follows it;
    // the answer must still wait for the caller to return. Many instant reads make
    // that order likely at least once, most of all on a busy machine.
    AssetTextCache cache([](const QString &) -> std::optional<QByteArray> { return QByteArray("t"); });
    constexpr int reads = 300;
    // Sized in full before the loop because the callbacks hold pointers to the elements; a vector
    // that grew would move them.
    std::vector<Answer> answers(reads);
    for (int i = 0; i < reads; ++i) {
        // A new name on each pass forces a fresh read; a repeated one could be served from memory.
        cache.loadText(QStringLiteral("a%1.txt").arg(i), this, recordInto(&answers[i]));
        QVERIFY2(!answers[i].arrived, qPrintable(QStringLiteral("read %1 answered inside the call").arg(i)));
    }
    QTRY_VERIFY(std::all_of(answers.begin(), answers.end(), [](const Answer &a) { return a.arrived; }));
}

void TestAssetTextCache::refusesPathsOutsideTheRoot_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("parent folder") << "../secret.txt";
    // Goes down into fonts, back up to the root and then out of it, so checking only how the path
    // begins would not catch it.
    QTest::newRow("nested parent") << "fonts/../../secret.txt";
    QTest::newRow("absolute") << "/secret.txt";
    QTest::newRow("empty") << "";
}

void TestAssetTextCache::refusesPathsOutsideTheRoot()
{
    QFETCH(QString, path);
    QTemporaryDir outer;
    QVERIFY(QDir(outer.path()).mkdir("assets"));
    QVERIFY(QDir(outer.path()).mkdir("assets/fonts"));
    // The file and the fonts folder really exist, so without a refusal both parent rows would find
    // readable text. A missing file would give no text either and prove nothing.
    write(outer.filePath("secret.txt"), "secret");
    AssetTextCache cache(outer.filePath("assets"));
    Answer answer;
    cache.loadText(path, this, recordInto(&answer));
    QTRY_VERIFY(answer.arrived);
    QVERIFY(!answer.text);
}

QTEST_GUILESS_MAIN(TestAssetTextCache)
#include "tst_assettextcache.moc"
