/*
 * Drives the favourites model through a real progress store and a small test book. Rig connects
 * the three. The tests change the store or the language, then read the rows back through the
 * model's roles or count its signals. Apart from the last test, which has a model of its own, a
 * model tester watches every change.
 */
#include "cardbook.h"

#include "core/progressstore.h"
#include "reading/favouritesmodel.h"
#include "reading/shaping.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

// The favourites list: saved order, ids the book no longer holds left out, rows
// following every change of the set and of the language, and nothing rebuilt when
// only counts change.
class TestFavouritesModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowTheSavedOrder();
    void missingIdsGiveNoRow();
    void rowTexts_data();
    void rowTexts();
    void followsChanges();
    void countsAloneDoNotRebuild();
    void noStoreOrBookGivesNoRows();
};

namespace {

// Members are built from top to bottom and destroyed in reverse. The handle therefore finds its
// book, and the model goes away before the store and the handle it was given pointers to.
struct Rig
{
    std::shared_ptr<BookContent> book = CardBook::make();
    BookHandle handle{book};
    // A fixed day keeps the store independent of the real date, so no run can cross into a new
    // day.
    ProgressStore progress{[] { return QDate(2025, 3, 7); }};
    FavouritesModel model;
    // Checks the model against Qt's rules for item models on each change and reports a breach as a
    // test failure.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};

    Rig()
    {
        model.setBook(&handle);
        model.setProgress(&progress);
    }

    // Reads the ids through the public role, row by row, as a view would, so the order compared is
    // the order shown.
    QList<qint64> ids() const
    {
        QList<qint64> out;
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.data(model.index(r, 0), FavouritesModel::ItemIdRole).toLongLong();
        return out;
    }
};

} // namespace

void TestFavouritesModel::rowsFollowTheSavedOrder()
{
    Rig rig;
    // The ids are saved in an order of the test's own, which the rows must repeat.
    for (qint64 id : {CardBook::kFull, CardBook::kOutside, CardBook::kPlain})
        rig.progress.toggleFavourite(id);
    QCOMPARE(rig.ids(), (QList<qint64>{CardBook::kFull, CardBook::kOutside, CardBook::kPlain}));
    // Read by name through the property system, the way QML reaches it.
    QCOMPARE(rig.model.property("count").toInt(), 3);
}

void TestFavouritesModel::missingIdsGiveNoRow()
{
    Rig rig;
    // Unknown ids stand both first and between the known ones, so leaving them out must not
    // disturb the order of the rest.
    for (qint64 id : {qint64(4242), CardBook::kPlain, qint64(9999), CardBook::kFull})
        rig.progress.toggleFavourite(id);
    QCOMPARE(rig.ids(), (QList<qint64>{CardBook::kPlain, CardBook::kFull}));
    // The missing ids stay saved.
    QVERIFY(rig.progress.isFavourite(4242));
    QVERIFY(rig.progress.isFavourite(9999));
}

void TestFavouritesModel::rowTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("detail");

    QTest::newRow("Arabic") << false << QStringLiteral("أذكار الصباح • ٣ مرات");
    QTest::newRow("English") << true << QStringLiteral("Morning remembrances • 3 times");
}

void TestFavouritesModel::rowTexts()
{
    QFETCH(bool, english);
    QFETCH(QString, detail);
    Rig rig;
    rig.model.setEnglish(english);
    rig.progress.toggleFavourite(CardBook::kFull);

    // Taken only after the language and the favourite are set, because a plain QModelIndex is not
    // kept up to date across model changes.
    const QModelIndex row = rig.model.index(0, 0);
    QCOMPARE(row.data(FavouritesModel::DetailRole).toString(), detail);
    // The preview drops the heading and joins the lines.
    QCOMPARE(row.data(FavouritesModel::PreviewRole).toString(),
             previewText(itemById(*rig.book, CardBook::kFull)->text));
    // Checked apart from the comparison above, which would still hold if previewText() itself kept
    // the mark.
    QVERIFY(!row.data(FavouritesModel::PreviewRole).toString().contains(u'⟨'));
    // Delegates ask for the role by this name, so changing it would break them without a compile
    // error.
    QCOMPARE(rig.model.roleNames().value(FavouritesModel::PreviewRole), QByteArray("preview"));
}

void TestFavouritesModel::followsChanges()
{
    Rig rig;
    // One signal is expected per added or removed row: two after the additions, four once both
    // rows are gone.
    QSignalSpy count(&rig.model, &FavouritesModel::countChanged);
    rig.progress.toggleFavourite(CardBook::kPlain);
    rig.progress.toggleFavourite(CardBook::kFull);
    QCOMPARE(count.size(), 2);

    rig.progress.toggleFavourite(CardBook::kPlain); // removed in the reader or on the page
    QCOMPARE(rig.ids(), QList<qint64>{CardBook::kFull});
    rig.progress.toggleFavourite(CardBook::kFull);
    QCOMPARE(rig.model.rowCount(), 0);
    QCOMPARE(count.size(), 4);

    rig.progress.toggleFavourite(CardBook::kFull);
    // Created after the favourite is added again, so only what the language change causes is
    // counted.
    QSignalSpy reset(&rig.model, &QAbstractItemModel::modelReset);
    rig.model.setEnglish(true);
    QCOMPARE(reset.size(), 1);
    QVERIFY(rig.model.index(0, 0).data(FavouritesModel::DetailRole).toString().endsWith(u"3 times"));
}

void TestFavouritesModel::countsAloneDoNotRebuild()
{
    Rig rig;
    rig.progress.toggleFavourite(CardBook::kFull);
    // Starts listening once the row exists; neither the favourite's own count nor another item's
    // may then reset the model.
    QSignalSpy reset(&rig.model, &QAbstractItemModel::modelReset);
    rig.progress.setCount(CardBook::kFull, 2);
    rig.progress.setCount(CardBook::kPlain, 1);
    QCOMPARE(reset.size(), 0);
}

void TestFavouritesModel::noStoreOrBookGivesNoRows()
{
    FavouritesModel model;
    // With neither store nor book the model must be empty rather than fail.
    QCOMPARE(model.rowCount(), 0);
    ProgressStore progress;
    progress.toggleFavourite(CardBook::kFull);
    model.setProgress(&progress);
    QCOMPARE(model.rowCount(), 0); // no book yet
}

// No windows or fonts are involved, so an application object without GUI is enough.
QTEST_GUILESS_MAIN(TestFavouritesModel)
#include "tst_favouritesmodel.moc"
