/*
 * Checks the article code from the bottom up: first the plain functions that classify blocks and
 * word subtitles and notes, then ArticleListModel and ArticleView, which give those results to an
 * interface. The model and the view get the same two-article fixture through a BookHandle, passed
 * by address, so each test declares the handle before its reader and it outlives that reader.
 * Expected texts are written out in full, since the point is the exact wording and which digits
 * appear in it.
 */
#include "core/bookhandle.h"
#include "library/articlemodels.h"
#include "library/articles.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Two articles: the first with headings, bold paragraphs and notes, the second with
// neither headings nor notes.
std::shared_ptr<const BookContent> bookWithArticles()
{
    auto content = std::make_shared<BookContent>();
    Article first;
    first.title = QStringLiteral("فضل الذكر");
    first.subtitle = QStringLiteral("الدعاء من الكتاب والسنة");
    first.source = QStringLiteral("المصدر الأول");
    // The order of kinds matters to later tests: the two "h" blocks give the dual heading count in
    // listModel, and the closing "q" must come back as "p" in articleView.
    first.blocks = {{QStringLiteral("h"), QStringLiteral("مقدمة")},
                    {QStringLiteral("p"), QStringLiteral("فقرة أولى")},
                    {QStringLiteral("pt"), QStringLiteral("فقرة بارزة")},
                    {QStringLiteral("h"), QStringLiteral("خاتمة")},
                    {QStringLiteral("q"), QStringLiteral("اقتباس")}};
    first.notes = {QStringLiteral("حاشية أولى"), QStringLiteral("حاشية ثانية")};
    Article second;
    second.title = QStringLiteral("آداب الدعاء");
    second.subtitle = QStringLiteral("كتاب آخر");
    // With no "h" block and no notes, this article yields a subtitle that counts 0 headings and an
    // empty notes title.
    second.blocks = {{QStringLiteral("p"), QStringLiteral("نص")}};
    content->articles = {first, second};
    return content;
}

// Reduces the view's blocks to their kind strings so that a whole article compares as one list. A
// block without a "kind" entry gives an empty string instead of vanishing, so it still shows up as
// a mismatch.
QStringList kindsOf(const QVariantList &blocks)
{
    QStringList kinds;
    for (const QVariant &b : blocks)
        kinds << b.toMap().value(QStringLiteral("kind")).toString();
    return kinds;
}

} // namespace

// QtTest runs the private slots in the order declared. A slot whose name ends in _data is not a
// test itself: it fills the table whose rows are fed, one run each, to the slot of the same name
// without the suffix.
class TestArticles : public QObject
{
    Q_OBJECT

private slots:
    void blockKinds_data();
    void blockKinds();
    void articleSubtitle_data();
    void articleSubtitle();
    void notes();
    void listModel();
    void listModelWithoutArticles();
    void articleView_data();
    void articleView();
    void articleViewOutOfRange_data();
    void articleViewOutOfRange();
};

void TestArticles::blockKinds_data()
{
    QTest::addColumn<QString>("kind");
    // The enum value is stored as an int, so a failed comparison prints both numbers.
    QTest::addColumn<int>("expected");

    QTest::newRow("heading") << "h" << int(ArticleBlockKind::Heading);
    QTest::newRow("bold paragraph") << "pt" << int(ArticleBlockKind::BoldParagraph);
    QTest::newRow("paragraph") << "p" << int(ArticleBlockKind::Paragraph);
    // From here on the rows cover the fallback: a kind that is neither "h" nor "pt" becomes a
    // plain paragraph, be it known, empty or in the wrong case.
    QTest::newRow("quotation") << "q" << int(ArticleBlockKind::Paragraph);
    QTest::newRow("empty") << "" << int(ArticleBlockKind::Paragraph);
    QTest::newRow("upper case is another kind") << "H" << int(ArticleBlockKind::Paragraph);
}

void TestArticles::blockKinds()
{
    QFETCH(QString, kind);
    QFETCH(int, expected);
    QCOMPARE(int(articleBlockKind(kind)), expected);
}

void TestArticles::articleSubtitle_data()
{
    QTest::addColumn<int>("headings");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("subtitle");

    // The wording follows Arabic counting. 1 and 2 are spelled as words with no digit, 11 takes
    // the accusative singular after the number, and 0 keeps its digit before the bare noun. The
    // language flag changes the digits and leaves the words alone.
    QTest::newRow("eleven, Arabic") << 11 << false << QStringLiteral("١١ عنوانًا • من كتاب «الدعاء»");
    QTest::newRow("eleven, English") << 11 << true << QStringLiteral("11 عنوانًا • من كتاب «الدعاء»");
    QTest::newRow("one") << 1 << false << QStringLiteral("عنوان واحد • من كتاب «الدعاء»");
    QTest::newRow("two") << 2 << false << QStringLiteral("عنوانان • من كتاب «الدعاء»");
    QTest::newRow("none") << 0 << false << QStringLiteral("٠ عنوان • من كتاب «الدعاء»");
}

void TestArticles::articleSubtitle()
{
    QFETCH(int, headings);
    QFETCH(bool, english);
    QFETCH(QString, subtitle);

    Article article;
    article.subtitle = QStringLiteral("الدعاء");
    // Headings interleaved with other blocks: only "h" counts.
    for (int i = 0; i < headings; ++i) {
        // One heading in three blocks: 11 passes build 33 blocks, of which 11 may count. With 0
        // passes the article has no blocks at all.
        article.blocks.append({QStringLiteral("h"), QStringLiteral("عنوان")});
        article.blocks.append({QStringLiteral("p"), QStringLiteral("نص")});
        article.blocks.append({QStringLiteral("pt"), QStringLiteral("نص")});
    }
    // The count is checked first because QCOMPARE leaves the test on failure: a wrong count is
    // then reported as such and not as a wrong subtitle.
    QCOMPARE(articleHeadingCount(article), headings);
    QCOMPARE(articleListSubtitle(article, english ? UiLanguage::En : UiLanguage::Ar), subtitle);
}

void TestArticles::notes()
{
    QCOMPARE(articleNotesTitle(12, UiLanguage::Ar), QStringLiteral("الحواشي (١٢)"));
    QCOMPARE(articleNotesTitle(12, UiLanguage::En), QStringLiteral("الحواشي (12)"));
    QCOMPARE(articleNoteLine(3, QStringLiteral("حاشية"), UiLanguage::Ar), QStringLiteral("(٣) حاشية"));
}

void TestArticles::listModel()
{
    BookHandle book(bookWithArticles());
    ArticleListModel model;
    // Attached before the book is set, so the tester also watches the change from no rows to two.
    // In QtTest mode a broken model rule fails this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The spy has to exist before setBook, or the one signal it expects would be missed.
    QSignalSpy counted(&model, &ArticleListModel::countChanged);
    model.setBook(&book);
    QCOMPARE(counted.size(), 1);
    QCOMPARE(model.count(), 2);

    // Captures the model by reference and asks it afresh on each call, so the same helper reads
    // the subtitle before and after the language switch.
    const auto role = [&](int row, ArticleListModel::Role r) { return model.data(model.index(row), r); };
    QCOMPARE(role(0, ArticleListModel::TitleRole).toString(), QStringLiteral("فضل الذكر"));
    QCOMPARE(role(1, ArticleListModel::ArticleIndexRole).toInt(), 1);
    QCOMPARE(role(0, ArticleListModel::SubtitleRole).toString(),
             QStringLiteral("عنوانان • من كتاب «الدعاء من الكتاب والسنة»"));
    QCOMPARE(role(1, ArticleListModel::SubtitleRole).toString(), QStringLiteral("٠ عنوان • من كتاب «كتاب آخر»"));

    // Only the digits follow the interface language.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The dataChanged spy was created after the book was set, so the count of 1 belongs to this
    // call alone: one signal covers both rows.
    model.setEnglish(true);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(role(1, ArticleListModel::SubtitleRole).toString(), QStringLiteral("0 عنوان • من كتاب «كتاب آخر»"));
}

void TestArticles::listModelWithoutArticles()
{
    BookHandle book(std::make_shared<BookContent>());
    ArticleListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Asked before a book is set, the model must already answer 0.
    QCOMPARE(model.count(), 0);
    model.setBook(&book);
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.rowCount(), 0);
}

void TestArticles::articleView_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QString>("notesTitle");
    QTest::addColumn<QStringList>("notes");

    // The fixture's kinds are h, p, pt, h, q; the expected list ends in "p" because the quotation
    // is shown as a paragraph.
    QTest::newRow("with notes, Arabic")
        << 0 << false << QStringLiteral("فضل الذكر") << QStringList{"h", "p", "pt", "h", "p"}
        << QStringLiteral("الحواشي (٢)")
        << QStringList{QStringLiteral("(١) حاشية أولى"), QStringLiteral("(٢) حاشية ثانية")};
    QTest::newRow("with notes, English")
        << 0 << true << QStringLiteral("فضل الذكر") << QStringList{"h", "p", "pt", "h", "p"}
        << QStringLiteral("الحواشي (2)")
        << QStringList{QStringLiteral("(1) حاشية أولى"), QStringLiteral("(2) حاشية ثانية")};
    // No notes means an empty notes title, not a title that counts zero.
    QTest::newRow("without notes")
        << 1 << false << QStringLiteral("آداب الدعاء") << QStringList{"p"} << QString() << QStringList{};
}

void TestArticles::articleView()
{
    QFETCH(int, index);
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QStringList, kinds);
    QFETCH(QString, notesTitle);
    QFETCH(QStringList, notes);

    BookHandle book(bookWithArticles());
    ArticleView view;
    QSignalSpy changed(&view, &ArticleView::changed);
    view.setBook(&book);
    view.setEnglish(english);
    view.setArticleIndex(index);
    // A lower bound, not an exact number: three setters were called, and one that changes nothing
    // may stay quiet.
    QVERIFY(changed.size() >= 2);
    QVERIFY(view.valid());
    QCOMPARE(view.title(), title);
    QCOMPARE(kindsOf(view.blocks()), kinds);
    QCOMPARE(view.notesTitle(), notesTitle);
    QCOMPARE(view.notes(), notes);
}

void TestArticles::articleViewOutOfRange_data()
{
    QTest::addColumn<int>("index");
    // The fixture's valid indexes are 0 and 1, so -1 and 2 are the nearest values outside on
    // either side.
    QTest::newRow("unset") << -1;
    QTest::newRow("past the end") << 2;
}

void TestArticles::articleViewOutOfRange()
{
    QFETCH(int, index);
    BookHandle book(bookWithArticles());
    ArticleView view;
    view.setBook(&book);
    view.setArticleIndex(index);
    // An index without an article is a normal state: the view says so through valid() and answers
    // these getters with empty values.
    QVERIFY(!view.valid());
    QCOMPARE(view.title(), QString());
    QVERIFY(view.blocks().isEmpty());
    QVERIFY(view.notes().isEmpty());
    QCOMPARE(view.notesTitle(), QString());
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestArticles)
#include "tst_articles.moc"
