/*
 * Tests CollectionModel, which turns a collection key and a book into a list of chapters. book()
 * generates the content, a BookHandle carries it to the model, and rows() reads the result back
 * through the model's roles as plain values that compare in one step. The size of the generated
 * book selects the case: 40 chapters hold all three that "sleep" lists (28, 30 and 31), while 30
 * chapters cut off the last.
 */
#include "core/bookhandle.h"
#include "core/collections.h"
#include "library/collectionmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Chapters 1 … chapterCount, chapter n holding n remembrances; chapters 28 and 30 have
// English titles, 31 has none.
std::shared_ptr<const BookContent> book(int chapterCount)
{
    auto content = std::make_shared<BookContent>();
    // Ids run on through the whole book and do not start again in each chapter: chapter 1 holds id
    // 1, chapter 2 holds 2 and 3, chapter 3 holds 4 to 6.
    qint64 nextId = 1;
    for (int n = 1; n <= chapterCount; ++n) {
        Chapter chapter;
        chapter.num = n;
        chapter.title = QStringLiteral("باب %1").arg(n);
        if (n == 28 || n == 30)
            chapter.titleEn = QStringLiteral("Chapter %1").arg(n);
        // With as many items as the chapter's number, a subtitle reveals which chapter was
        // counted: "28 Adhkar" can only come from chapter 28.
        for (int i = 0; i < n; ++i) {
            DhikrItem item;
            item.id = nextId++;
            item.text = QStringLiteral("ذكر");
            chapter.items.append(item);
        }
        content->chapters.append(chapter);
    }
    // Runs once all chapters and items are in place, and before the content is handed out as
    // const.
    linkItems(*content);
    return content;
}

// The defaulted comparison covers every field, so QCOMPARE on two lists checks number, order and
// content of the rows together.
struct Row
{
    int position;
    qint64 chapter;
    QString title;
    QString subtitle;
    bool operator==(const Row &) const = default;
};

// Reads through index and role, the way a view does, so the tests cover what data() returns and
// not just the model's own getters.
QList<Row> rows(const CollectionModel &model)
{
    QList<Row> list;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex i = model.index(r);
        list.append({i.data(CollectionModel::PositionRole).toInt(),
                     i.data(CollectionModel::ChapterNumberRole).toLongLong(),
                     i.data(CollectionModel::TitleRole).toString(),
                     i.data(CollectionModel::SubtitleRole).toString()});
    }
    return list;
}

} // namespace

class TestCollectionModel : public QObject
{
    Q_OBJECT

private slots:
    void listsTheChapters_data();
    void listsTheChapters();
    void languageChange();
    void missingChapterIsLeftOut();
    void unknownKey();
    void headerTexts();
};

void TestCollectionModel::listsTheChapters_data()
{
    QTest::addColumn<bool>("english");
    // Whole lists are compared. The third row, for example, must have badge 3, chapter 31 and a
    // count of 31; in English it keeps its Arabic title because the fixture gives that chapter no
    // other, while its subtitle still changes.
    QTest::addColumn<QList<Row>>("expected");

    // The badges count places in the list, not the chapters' own numbers.
    QTest::newRow("Arabic") << false
                            << QList<Row>{{1, 28, QStringLiteral("باب 28"), QStringLiteral("٢٨ ذكرًا")},
                                          {2, 30, QStringLiteral("باب 30"), QStringLiteral("٣٠ ذكرًا")},
                                          {3, 31, QStringLiteral("باب 31"), QStringLiteral("٣١ ذكرًا")}};
    // English titles where the chapter has one; ASCII digits joined to an English word.
    QTest::newRow("English") << true
                             << QList<Row>{{1, 28, QStringLiteral("Chapter 28"), QStringLiteral("28 Adhkar")},
                                           {2, 30, QStringLiteral("Chapter 30"), QStringLiteral("30 Adhkar")},
                                           {3, 31, QStringLiteral("باب 31"), QStringLiteral("31 Adhkar")}};
}

void TestCollectionModel::listsTheChapters()
{
    QFETCH(bool, english);
    QFETCH(QList<Row>, expected);

    BookHandle handle(book(40));
    CollectionModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The language is set here while the list is still empty; languageChange covers the switch
    // with rows already present.
    model.setEnglish(english);
    model.setBook(&handle);
    model.setCollectionKey(QStringLiteral("sleep"));
    QVERIFY(model.valid());
    QCOMPARE(rows(model), expected);
}

void TestCollectionModel::languageChange()
{
    BookHandle handle(book(40));
    CollectionModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setBook(&handle);
    model.setCollectionKey(QStringLiteral("sleep"));

    // Both spies start after the book and the key are set, so they count only what the language
    // switch emits.
    QSignalSpy texts(&model, &CollectionModel::textsChanged);
    QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
    model.setEnglish(true);
    QCOMPARE(texts.size(), 1);
    // One signal for all three rows, not one for each.
    QCOMPARE(data.size(), 1);
    // The collection's own title follows the language too, not only the rows.
    QCOMPARE(model.title(), QStringLiteral("Sleep"));
    QCOMPARE(rows(model).first().subtitle, QStringLiteral("28 Adhkar"));
}

void TestCollectionModel::missingChapterIsLeftOut()
{
    // A book that ends at chapter 30 has no chapter 31: the list shows two rows,
    // counted 1 and 2.
    BookHandle handle(book(30));
    CollectionModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Created before both setters. The rows need a book and a key, yet the count may be announced
    // only once, when it goes from 0 to 2.
    QSignalSpy counted(&model, &CollectionModel::countChanged);
    model.setBook(&handle);
    model.setCollectionKey(QStringLiteral("sleep"));
    QCOMPARE(model.count(), 2);
    QCOMPARE(counted.size(), 1);
    const QList<Row> list = rows(model);
    // Positions are given out to the chapters actually found, so the numbering has no gap where a
    // chapter is absent.
    QCOMPARE(list.at(0).position, 1);
    QCOMPARE(list.at(1).position, 2);
    QCOMPARE(list.at(1).chapter, 30);
}

void TestCollectionModel::unknownKey()
{
    BookHandle handle(book(40));
    CollectionModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setBook(&handle);
    model.setCollectionKey(QStringLiteral("sleep"));
    // The list is filled first, so the unknown key below has to remove existing rows; starting
    // from an empty model would not test that.
    QCOMPARE(model.count(), 3);
    model.setCollectionKey(QStringLiteral("no such collection"));
    // An unknown key leaves no trace of the collection before it: no rows, no title and no scene
    // key.
    QVERIFY(!model.valid());
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.title(), QString());
    QCOMPARE(model.sceneKey(), QString());
}

void TestCollectionModel::headerTexts()
{
    BookHandle handle(book(40));
    CollectionModel model;
    model.setBook(&handle);
    model.setCollectionKey(QStringLiteral("tahajjud"));
    // The lookup returns a pointer, null when there is no such key, so it is verified before the
    // lines below read through it.
    const Collection *collection = collectionByKey(QStringLiteral("tahajjud"));
    QVERIFY(collection);
    // No language was set, so the Arabic texts are expected: Arabic is the model's default.
    QCOMPARE(model.title(), collection->titleAr);
    QCOMPARE(model.subtitle(), collection->subtitleAr);
    QCOMPARE(model.sceneKey(), collection->sceneKey);
    QList<qint64> numbers;
    for (const Row &row : rows(model))
        numbers << row.chapter;
    // Compares order as well as content. It can hold only while every chapter the collection names
    // lies within 1 to 40, because the model leaves out chapters the book does not have.
    QCOMPARE(numbers, collection->chapterNumbers);
}

QTEST_GUILESS_MAIN(TestCollectionModel)
#include "tst_collectionmodel.moc"
