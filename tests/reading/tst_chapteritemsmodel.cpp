/*
 * Checks that the rows, completion count and subtitle of a chapter's list model stay in step with
 * the progress store. The fixture gives each test function a new small book and a new store;
 * model() then ties both to a model for one chapter and puts Qt's model tester on it. Tests change
 * counts in the store and read the outcome back through roles, totals and signal spies.
 */
#include "readingfixture.h"

#include "core/bookhandle.h"
#include "core/progressstore.h"
#include "reading/chapteritemsmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The chapter page's list: rows of one chapter, updated in place from the progress
// store, the header's completion count, and "Reset Count" for that chapter only.
class TestChapterItemsModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsOfTheChapter();
    void unknownChapterIsEmpty();
    void completionFollowsCounts();
    void onlyChangedRowsAreUpdated();
    void newDaysFirstCountClearsEveryRow();
    void resetCountsOnlyThisChapter();
    void englishMeaningLine();
    void favouriteChip();

private:
    std::unique_ptr<ChapterItemsModel> model(qint64 number);
    static QVariant at(const ChapterItemsModel &m, int row, int role)
    {
        return m.data(m.index(row), role);
    }

    std::unique_ptr<BookHandle> m_book;
    std::unique_ptr<ProgressStore> m_progress;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TestChapterItemsModel::init()
{
    m_book = std::make_unique<BookHandle>(smallBook());
    // A fixed day keeps the counts valid even if the real date changes during a run, because the
    // store drops the counts of an earlier day.
    m_progress = std::make_unique<ProgressStore>([] { return QDate(2025, 3, 7); });
}

void TestChapterItemsModel::cleanup()
{
    // QtTest calls this after each test function, passed or failed. The model was a local of the
    // test and is already gone, so it can no longer use the store or the book.
    m_tester.reset();
    m_progress.reset();
    m_book.reset();
}

std::unique_ptr<ChapterItemsModel> TestChapterItemsModel::model(qint64 number)
{
    auto m = std::make_unique<ChapterItemsModel>();
    // The tester is attached while the model is still empty, so it also watches the signals sent
    // by the setters below. It reports broken model rules as QtTest failures and does not own the
    // model, which goes to the caller.
    m_tester = std::make_unique<QAbstractItemModelTester>(
            m.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m->setProgress(m_progress.get());
    m->setBook(m_book.get());
    m->setNumber(number);
    return m;
}

void TestChapterItemsModel::rowsOfTheChapter()
{
    // Set before the model exists, so the row has to pick up a count that is already in the store.
    m_progress->setCount(2, 1);
    auto m = model(1);
    QCOMPARE(m->rowCount(), 3);
    QCOMPARE(m->itemIds(), (QVariantList{1, 2, 3}));
    QCOMPARE(at(*m, 0, ChapterItemsModel::NumberRole).toInt(), 1);
    QCOMPARE(at(*m, 2, ChapterItemsModel::NumberRole).toInt(), 3);
    QCOMPARE(at(*m, 1, ChapterItemsModel::ItemIdRole).toLongLong(), 2);
    QCOMPARE(at(*m, 1, ChapterItemsModel::PreviewRole).toString(), QStringLiteral("الحمد لله"));
    QCOMPARE(at(*m, 1, ChapterItemsModel::CountRole).toInt(), 1);
    QCOMPARE(at(*m, 1, ChapterItemsModel::TargetRole).toInt(), 3);
    QCOMPARE(at(*m, 1, ChapterItemsModel::DoneRole).toBool(), false);
    // With 1 of 3 counted, the repeat chip comes first and the running count second, in Arabic
    // digits because setEnglish() was not called.
    const QVariantList chips = at(*m, 1, ChapterItemsModel::ChipsRole).toList();
    QCOMPARE(chips.size(), 2);
    QCOMPARE(chips.at(1).toMap().value("text").toString(), QStringLiteral("١ / ٣"));
    QCOMPARE(chips.at(1).toMap().value("icon").toInt(), 0xF0235);
}

void TestChapterItemsModel::unknownChapterIsEmpty()
{
    auto m = model(77);
    QCOMPARE(m->rowCount(), 0);
    QCOMPARE(m->completedCount(), 0);
    m->resetCounts(); // nothing to do, nothing breaks
}

void TestChapterItemsModel::completionFollowsCounts()
{
    auto m = model(1);
    // A spy records only what is sent after it is made, so signals from setting up the model do
    // not count.
    QSignalSpy progress(m.get(), &ChapterItemsModel::progressChanged);
    QCOMPARE(m->subtitle(), QStringLiteral("٣ أذكار • لم تبدأ بعد"));

    // Partly counted is not complete.
    m_progress->setCount(2, 2);
    // Item 2 has a target of 3, so 2 counts leave the total at 0; item 1 below is complete after a
    // single count.
    QCOMPARE(m->completedCount(), 0);
    QCOMPARE(m->subtitle(), QStringLiteral("٣ أذكار • لم تبدأ بعد"));

    m_progress->setCount(1, 1);
    QCOMPARE(m->completedCount(), 1);
    QCOMPARE(m->subtitle(), QStringLiteral("٣ أذكار • أتممت ١"));
    QVERIFY(progress.count() > 0);

    m->setEnglish(true);
    QCOMPARE(m->subtitle(), QStringLiteral("3 Adhkar • Completed 1"));
}

void TestChapterItemsModel::onlyChangedRowsAreUpdated()
{
    auto m = model(1);
    QSignalSpy changed(m.get(), &QAbstractItemModel::dataChanged);
    m_progress->setCount(3, 1);
    QCOMPARE(changed.count(), 1);
    // Row 2 holds item 3. One signal spanning the whole list would start at row 0 and fail here.
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 2);
    QCOMPARE(at(*m, 2, ChapterItemsModel::DoneRole).toBool(), true);

    // A count in another chapter leaves these rows alone.
    changed.clear();
    QSignalSpy progress(m.get(), &ChapterItemsModel::progressChanged);
    QSignalSpy reset(m.get(), &QAbstractItemModel::modelReset);
    m_progress->setCount(10, 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(progress.count(), 0);
    QCOMPARE(reset.count(), 0);
}

void TestChapterItemsModel::newDaysFirstCountClearsEveryRow()
{
    QDate today(2025, 3, 7);
    // Replaces the store from init() before model() passes its raw pointer on. The clock reads
    // today by reference, so changing the variable moves the store to another day.
    m_progress = std::make_unique<ProgressStore>([&today] { return today; });
    m_progress->setCount(1, 1);
    m_progress->setCount(2, 3);
    auto m = model(1);
    QCOMPARE(m->completedCount(), 2);

    today = today.addDays(1);
    QSignalSpy changed(m.get(), &QAbstractItemModel::dataChanged);
    // The first count of the next day also drops yesterday's: row 0 goes from 1 to 0, row 1 from 3
    // to 0 and row 2 from 0 to 1. That gives three changed rows for one counted item, and
    // completion falls from 2 to 1.
    m_progress->setCount(3, 1);
    QCOMPARE(at(*m, 0, ChapterItemsModel::CountRole).toInt(), 0);
    QCOMPARE(at(*m, 1, ChapterItemsModel::CountRole).toInt(), 0);
    QCOMPARE(at(*m, 2, ChapterItemsModel::CountRole).toInt(), 1);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(m->completedCount(), 1);
}

void TestChapterItemsModel::resetCountsOnlyThisChapter()
{
    m_progress->setCount(1, 1);
    m_progress->setCount(2, 3);
    m_progress->setCount(10, 2);
    auto m = model(1);
    QCOMPARE(m->completedCount(), 2);
    // Watches the store rather than the model: two counts are cleared, yet the store may announce
    // only one change.
    QSignalSpy storeChanges(m_progress.get(), &ProgressStore::changed);

    m->resetCounts();
    QCOMPARE(storeChanges.count(), 1); // one step
    QCOMPARE(m_progress->countOf(1), 0);
    QCOMPARE(m_progress->countOf(2), 0);
    QCOMPARE(m_progress->countOf(10), 2);
    QCOMPARE(m->completedCount(), 0);
    QCOMPARE(at(*m, 1, ChapterItemsModel::CountRole).toInt(), 0);
}

void TestChapterItemsModel::englishMeaningLine()
{
    auto m = model(2);
    // Arabic interface: no English line at all.
    QCOMPARE(at(*m, 1, ChapterItemsModel::MeaningRole).toString(), QString());
    m->setEnglish(true);
    QCOMPARE(at(*m, 0, ChapterItemsModel::MeaningRole).toString(), QString());
    QCOMPARE(at(*m, 1, ChapterItemsModel::MeaningRole).toString(),
             QStringLiteral("Say, \"He is Allah, [who is] One,\""));
    QCOMPARE(at(*m, 0, ChapterItemsModel::ChipsRole).toList().at(0).toMap().value("text").toString(),
             QStringLiteral("Repeat 2"));
}

void TestChapterItemsModel::favouriteChip()
{
    auto m = model(2);
    m_progress->toggleFavourite(11);
    QCOMPARE(at(*m, 1, ChapterItemsModel::FavouriteRole).toBool(), true);
    const QVariantList chips = at(*m, 1, ChapterItemsModel::ChipsRole).toList();
    // Item 11 is uncounted and gets no repeat chip, so the favourite chip stands alone. It was
    // toggled after the model was built, so the row has to follow the store.
    QCOMPARE(chips.size(), 1);
    QCOMPARE(chips.at(0).toMap().value("icon").toInt(), 0xF738);
    QCOMPARE(chips.at(0).toMap().value("text").toString(), QStringLiteral("مفضّل"));
}

QTEST_GUILESS_MAIN(TestChapterItemsModel)
#include "tst_chapteritemsmodel.moc"
