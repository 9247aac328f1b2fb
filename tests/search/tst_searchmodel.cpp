/*
 * Runs the search results model over the fixture's small book and checks which body state a query
 * leads to, what the roles return for a row in either language, and how content that arrives after
 * the query is handled. A new model is built for each test, with an item model tester attached
 * that fails the test when the model breaks Qt's model rules. Tests set a query, then read rows
 * back through one accessor. The last one builds its own model, because it has to begin without
 * content.
 */
#include "searchfixture.h"

#include "search/searchmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace SearchFixture;

// The test data columns store the state through Qt's meta-type system, so the enum is declared to
// it here.
Q_DECLARE_METATYPE(SearchResultsModel::BodyState)

class TestSearchModel : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again for each data row, so no query or
    // language carries over. The tester is attached before the content is set, so it watches that
    // step too.
    void init()
    {
        m_book = book();
        m_model = std::make_unique<SearchResultsModel>();
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_model->setContent(m_book.get());
    }
    // The tester observes the model and therefore goes first. The book stays until the next init
    // replaces it, by which time no model points to it.
    void cleanup()
    {
        m_tester.reset();
        m_model.reset();
    }

    void startsWithTheHint();
    void bodyState_data();
    void bodyState();
    void rowsInArabic();
    void rowsInEnglish();
    void extraSectionsShowTheirIds();
    void contentArrivingLaterRunsTheQuery();

private:
    // The index is in column 0 with no parent, which suits a flat list.
    QVariant at(int row, SearchResultsModel::Role role) const
    {
        return m_model->data(m_model->index(row), role);
    }

    // Keeps the book alive, since the model is handed only a raw pointer. Being declared first, it
    // is also destroyed last.
    std::shared_ptr<BookContent> m_book;
    std::unique_ptr<SearchResultsModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// Content is already set by init, so the hint here comes from the missing query, not from a
// missing book.
void TestSearchModel::startsWithTheHint()
{
    QCOMPARE(m_model->query(), QString());
    QCOMPARE(m_model->bodyState(), SearchResultsModel::Hint);
    QCOMPARE(m_model->rowCount(), 0);
}

// The rows separate two rules. The trimmed length of the query as typed decides between hint and
// search, and the folded text decides whether anything is found. "  س " trims to one character and
// keeps the hint, while a letter with its vowel mark counts as two, so it is searched and finds
// nothing.
void TestSearchModel::bodyState_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<SearchResultsModel::BodyState>("state");
    QTest::addColumn<int>("rows");

    QTest::newRow("empty") << QString() << SearchResultsModel::Hint << 0;
    QTest::newRow("one letter") << QStringLiteral("س") << SearchResultsModel::Hint << 0;
    QTest::newRow("one letter between blanks") << QStringLiteral("  س ") << SearchResultsModel::Hint << 0;
    QTest::newRow("question marks fold to nothing") << QStringLiteral("؟؟") << SearchResultsModel::NoResults << 0;
    QTest::newRow("Arabic-Indic digits fold to nothing") << QStringLiteral("٣٣") << SearchResultsModel::NoResults << 0;
    QTest::newRow("one letter and its vowel") << QStringLiteral("سُ") << SearchResultsModel::NoResults << 0;
    QTest::newRow("no hits") << QStringLiteral("zzqx") << SearchResultsModel::NoResults << 0;
    QTest::newRow("hits") << QStringLiteral("سبحان") << SearchResultsModel::Results << 3;
}

void TestSearchModel::bodyState()
{
    QFETCH(QString, query);
    QFETCH(SearchResultsModel::BodyState, state);
    QFETCH(int, rows);

    // From a state with rows, so every case has to change something.
    m_model->setQuery(QStringLiteral("الله"));
    QCOMPARE(m_model->bodyState(), SearchResultsModel::Results);
    // Both spies start after the first query, so they count only what the second one causes.
    QSignalSpy stateSpy(m_model.get(), &SearchResultsModel::bodyStateChanged);
    QSignalSpy countSpy(m_model.get(), &SearchResultsModel::countChanged);

    m_model->setQuery(query);
    QCOMPARE(m_model->bodyState(), state);
    QCOMPARE(m_model->rowCount(), rows);
    QCOMPARE(m_model->count(), rows);
    // Going from results to results is no change of state, so the "hits" row expects 0 signals
    // here and the others 1.
    QCOMPARE(stateSpy.count(), state == SearchResultsModel::Results ? 0 : 1);
    QCOMPARE(countSpy.count(), 1);
}

void TestSearchModel::rowsInArabic()
{
    // Typed with vowel marks, the query finds as many rows as the bare word does in
    // bodyState_data, since the marks are folded away.
    m_model->setQuery(QStringLiteral("سُبْحَانَ"));
    QCOMPARE(m_model->rowCount(), 3);

    // An earlier chapter's remembrance.
    QCOMPARE(at(0, SearchResultsModel::BadgeRole).toLongLong(), 2);
    QCOMPARE(at(0, SearchResultsModel::ChapterHitRole).toBool(), false);
    QCOMPARE(at(0, SearchResultsModel::ChapterNumRole).toLongLong(), 1);
    // The index counts from zero within the chapter: 1 means items[1], whose id is 2.
    QCOMPARE(at(0, SearchResultsModel::ItemIndexRole).toInt(), 1);
    QCOMPARE(at(0, SearchResultsModel::ItemIdRole).toLongLong(), 2);
    QCOMPARE(at(0, SearchResultsModel::TitleRole).toString(), m_book->chapters[0].items[1].text);
    QCOMPARE(at(0, SearchResultsModel::TitleLatinRole).toBool(), false);
    QCOMPARE(at(0, SearchResultsModel::SubtitleRole).toString(), QStringLiteral("أذكار الصباح"));
    QCOMPARE(at(0, SearchResultsModel::EveningRole).toBool(), false);

    // A chapter hit: the title keeps its marks, the reader fields are empty.
    QCOMPARE(at(1, SearchResultsModel::BadgeRole).toLongLong(), 3);
    QCOMPARE(at(1, SearchResultsModel::ChapterHitRole).toBool(), true);
    // A chapter hit points to no single remembrance, and -1 says so.
    QCOMPARE(at(1, SearchResultsModel::ItemIndexRole).toInt(), -1);
    QCOMPARE(at(1, SearchResultsModel::TitleRole).toString(), QStringLiteral("التَّسْبِيح: سُبْحَانَ اللَّهِ"));
    QCOMPARE(at(1, SearchResultsModel::SubtitleRole).toString(), QStringLiteral("باب"));
    QCOMPARE(at(1, SearchResultsModel::PreviewRole).toString(), QString());

    // A remembrance of that chapter: its subtitle and reader title lose the marks.
    QCOMPARE(at(2, SearchResultsModel::BadgeRole).toLongLong(), 6);
    QCOMPARE(at(2, SearchResultsModel::ItemIndexRole).toInt(), 0);
    QCOMPARE(at(2, SearchResultsModel::SubtitleRole).toString(), QStringLiteral("التسبيح: سبحان الله"));
    QCOMPARE(at(2, SearchResultsModel::PageTitleRole).toString(), QStringLiteral("التسبيح: سبحان الله"));
    QCOMPARE(m_model->data(m_model->index(2), Qt::DisplayRole), at(2, SearchResultsModel::TitleRole));
}

void TestSearchModel::rowsInEnglish()
{
    m_model->setQuery(QStringLiteral("سبحان"));
    // Created after the query, so the single dataChanged comes from the language switch alone,
    // which keeps the three rows.
    QSignalSpy dataSpy(m_model.get(), &QAbstractItemModel::dataChanged);
    m_model->setEnglish(true);
    QCOMPARE(dataSpy.count(), 1);
    QCOMPARE(m_model->rowCount(), 3);

    // The English meaning, set in the Latin face.
    QCOMPARE(at(0, SearchResultsModel::TitleRole).toString(), QStringLiteral("Glory is to Allah and praise is to Him"));
    QCOMPARE(at(0, SearchResultsModel::TitleLatinRole).toBool(), true);
    QCOMPARE(at(0, SearchResultsModel::SubtitleRole).toString(), QStringLiteral("Morning"));
    // A chapter without an English title falls back to Arabic, still in the English layout.
    QCOMPARE(at(1, SearchResultsModel::TitleRole).toString(), QStringLiteral("التَّسْبِيح: سُبْحَانَ اللَّهِ"));
    QCOMPARE(at(1, SearchResultsModel::TitleLatinRole).toBool(), true);
    QCOMPARE(at(1, SearchResultsModel::SubtitleRole).toString(), QStringLiteral("Chapter"));
    // A remembrance without an English meaning keeps its Arabic text.
    QCOMPARE(at(2, SearchResultsModel::TitleRole).toString(), QStringLiteral("سُبْحَانَ اللَّهِ الْعَظِيمِ"));
    // Unlike the chapter above, this fallback also clears the Latin flag, so the flag can't be
    // taken from the language setting alone.
    QCOMPARE(at(2, SearchResultsModel::TitleLatinRole).toBool(), false);

    // English is still on, yet the preview stays Arabic.
    m_model->setQuery(QStringLiteral("الحمد"));
    QCOMPARE(at(0, SearchResultsModel::PreviewRole).toString(), QStringLiteral("﴿الْحَمْدُ لِلَّهِ﴾"));
}

// The badge carries the section's own id, not its position in the list.
void TestSearchModel::extraSectionsShowTheirIds()
{
    m_model->setQuery(QStringLiteral("DUAS"));
    QCOMPARE(m_model->rowCount(), 2);
    QCOMPARE(at(0, SearchResultsModel::BadgeRole).toLongLong(), 1001);
    QCOMPARE(at(1, SearchResultsModel::BadgeRole).toLongLong(), 1002);
    QCOMPARE(at(1, SearchResultsModel::ChapterNumRole).toLongLong(), 1002);
}

// A query set without content is kept: it reports no results rather than the hint, and runs once
// the book is there. Taking the book away drops the rows but not the query, so the state returns
// to no results.
void TestSearchModel::contentArrivingLaterRunsTheQuery()
{
    SearchResultsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setQuery(QStringLiteral("علي"));
    QCOMPARE(model.bodyState(), SearchResultsModel::NoResults);
    model.setContent(m_book.get());
    QCOMPARE(model.bodyState(), SearchResultsModel::Results);
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    QCOMPARE(keys(model.hits()), (QList<HitKey>{{3, 7}, {1001, 301}}));
    model.setContent(nullptr);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.bodyState(), SearchResultsModel::NoResults);
}

QTEST_MAIN(TestSearchModel)
#include "tst_searchmodel.moc"
