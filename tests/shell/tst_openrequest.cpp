// The page a command line asks for: what a notification's activation passes to the
// program, or a later start hands over to the running one.
#include "core/contentloader.h"
#include "shell/openrequest.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using Kind = OpenRequest::Kind;
// Lets the enum be the type of a test data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(OpenRequest::Kind)

class TestOpenRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void request_data();
    void request();

private:
    // Keeps the parsed book alive for all rows; request() passes only a plain pointer to it.
    std::shared_ptr<const BookContent> m_book;
};

void TestOpenRequest::initTestCase()
{
    QFile file(QStringLiteral(NURALIN_SOURCE_DIR "/assets/data/dalmeer.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_book = parseContent(file.readAll()).content;
    // Without this check a failed parse would pass a null book on, and the rows that expect
    // Kind::None would succeed for the wrong reason.
    QVERIFY(m_book);
}

void TestOpenRequest::request_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<qint64>("chapter");
    // Counted from zero within the chapter, so the sixth item has index 5; -1 means that no item
    // is asked for.
    QTest::addColumn<int>("index");

    // Item 259 is the sixth of chapter 130; 91 the seventeenth of chapter 27.
    QTest::newRow("nothing asked") << QStringList{} << Kind::None << qint64(0) << -1;
    QTest::newRow("a chapter") << QStringList{u"--open-chapter"_s, u"27"_s} << Kind::Chapter << qint64(27) << -1;
    QTest::newRow("an item: its chapter, at its place")
            << QStringList{u"--open-item"_s, u"259"_s} << Kind::Item << qint64(130) << 5;
    QTest::newRow("an item of the morning chapter")
            << QStringList{u"--open-item"_s, u"91"_s} << Kind::Item << qint64(27) << 16;
    // 9999 is a well-formed number, so only a lookup in the book can reject it.
    QTest::newRow("unknown chapter") << QStringList{u"--open-chapter"_s, u"9999"_s} << Kind::None << qint64(0) << -1;
    QTest::newRow("unknown item") << QStringList{u"--open-item"_s, u"99999"_s} << Kind::None << qint64(0) << -1;
    // A parser that stops at the first non-digit would read 259, which is a real item; the whole
    // argument must be a number.
    QTest::newRow("not a number") << QStringList{u"--open-item"_s, u"259x"_s} << Kind::None << qint64(0) << -1;
    // Dropping the sign would open chapter 27, which exists.
    QTest::newRow("negative") << QStringList{u"--open-chapter"_s, u"-27"_s} << Kind::None << qint64(0) << -1;
    // The option is the last argument, so there is no following element to read.
    QTest::newRow("number missing") << QStringList{u"--open-item"_s} << Kind::None << qint64(0) << -1;
    QTest::newRow("other arguments around")
            << QStringList{u"-platform"_s, u"xcb"_s, u"--open-chapter"_s, u"28"_s, u"x"_s} << Kind::Chapter << qint64(28) << -1;
    // Chapter 27 is replaced by item 259, and the invalid item 0 then leaves that request
    // standing: chapter 130, index 5.
    QTest::newRow("the last valid request wins")
            << QStringList{u"--open-chapter"_s, u"27"_s, u"--open-item"_s, u"259"_s, u"--open-item"_s, u"0"_s}
            << Kind::Item << qint64(130) << 5;
}

void TestOpenRequest::request()
{
    QFETCH(QStringList, arguments);
    QFETCH(Kind, kind);
    QFETCH(qint64, chapter);
    QFETCH(int, index);
    const OpenRequest got = openRequestFrom(arguments, m_book.get());
    QCOMPARE(got.kind, kind);
    QCOMPARE(got.chapter, chapter);
    QCOMPARE(got.indexInChapter, index);
    // Run for every row: without a book no number can be looked up, so even the valid requests
    // must give None.
    QCOMPARE(openRequestFrom(arguments, nullptr).kind, Kind::None);
}

QTEST_GUILESS_MAIN(TestOpenRequest)
#include "tst_openrequest.moc"
