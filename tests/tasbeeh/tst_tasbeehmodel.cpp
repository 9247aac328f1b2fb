/*
 * Drives the tasbeeh model on top of a real ProgressStore and checks both sides: what the model
 * shows and signals, and what ends up in the store. Taps, choices, resets and undo go in through
 * the model, while some tests write to the store directly to see the model follow. Each test
 * starts with a new store and a new model joined by setProgress, so no count carries over. Signal
 * spies are set up after the preparing calls, so that they record only the steps under test.
 */
#include "tasbeeh/tasbeehmodel.h"

#include "core/progressstore.h"

#include <QSignalSpy>
#include <QTest>

class TestTasbeehModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each row of a table. The fixed
    // date keeps the store independent of the day the tests run.
    void init()
    {
        m_store = std::make_unique<ProgressStore>([] { return QDate(2025, 3, 7); });
        m_model = std::make_unique<TasbeehModel>();
        m_model->setProgress(m_store.get());
    }

    void freshCounter_data();
    void freshCounter();
    void roundOf33();
    void noLimit();
    void choicesRestartTheCount();
    void storedValuesOutsideTheChoices();
    void followsTheStore();
    void withoutAStore();
    void clearedCountCanBeUndone_data();
    void clearedCountCanBeUndone();
    void undoEndsWithTheNextTap();

private:
    // Drops the result of tap(), which tells whether the tap finished a round. Tests that care
    // about the finishing tap make it themselves.
    void tapTimes(int n)
    {
        for (int i = 0; i < n; ++i)
            m_model->tap();
    }
    // One flag per target chip, in the order shown. This lets a test compare the whole row,
    // including the case where no chip is selected.
    QList<bool> selectedChips() const
    {
        QList<bool> selected;
        for (const QVariant &chip : m_model->targetChips())
            selected << chip.toMap().value(QStringLiteral("selected")).toBool();
        return selected;
    }

    // The model is given a plain pointer to this store. Members are destroyed in reverse order, so
    // when the fixture ends the model goes first.
    std::unique_ptr<ProgressStore> m_store;
    std::unique_ptr<TasbeehModel> m_model;
};

void TestTasbeehModel::freshCounter_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<QStringList>("chipLabels");

    QTest::newRow("Arabic") << false << QStringLiteral("من ٣٣") << QStringLiteral("٠")
                            << QStringList{"٣٣", "١٠٠", "١٠٠٠", "بلا حدّ"};
    QTest::newRow("English") << true << QStringLiteral("of 33") << QStringLiteral("0")
                             << QStringList{"33", "100", "1000", "No limit"};
}

void TestTasbeehModel::freshCounter()
{
    QFETCH(bool, english);
    QFETCH(QString, status);
    QFETCH(QString, shownText);
    QFETCH(QStringList, chipLabels);

    m_model->setEnglish(english);
    QCOMPARE(m_model->phrase(), QStringLiteral("سُبْحَانَ اللَّهِ"));
    QCOMPARE(m_model->phraseIndex(), 0);
    QCOMPARE(m_model->target(), 33);
    QCOMPARE(m_model->count(), 0);
    QCOMPARE(m_model->totalText(), QString());
    QCOMPARE(m_model->statusText(), status);
    QCOMPARE(m_model->shownText(), shownText);
    QCOMPARE(m_model->complete(), false);
    QCOMPARE(m_model->dialProgress(), 0.0);
    QStringList labels;
    for (const QVariant &chip : m_model->targetChips())
        labels << chip.toMap().value(QStringLiteral("label")).toString();
    QCOMPARE(labels, chipLabels);
    // The flags stand for 33, 100, 1000 and no limit, so a fresh counter selects the first.
    QCOMPARE(selectedChips(), (QList<bool>{true, false, false, false}));
}

// Counts through two rounds: tap 33 ends the first, tap 34 opens the second, and tap 66 ends it.
// The language changes on the way, which must alter the texts and leave the count alone.
void TestTasbeehModel::roundOf33()
{
    m_model->setEnglish(true);
    QSignalSpy tapped(m_model.get(), &TasbeehModel::tapped);
    QSignalSpy changed(m_model.get(), &TasbeehModel::changed);

    tapTimes(32);
    QCOMPARE(tapped.count(), 32);
    // The signal carries whether the round was finished and the text to flash. Taps inside a round
    // carry false and an empty text.
    for (const QList<QVariant> &args : std::as_const(tapped)) {
        QCOMPARE(args.at(0).toBool(), false);
        QCOMPARE(args.at(1).toString(), QString());
    }
    // One change per tap, so whatever listens to the model is not updated twice for the same
    // count.
    QCOMPARE(changed.count(), 32);

    QVERIFY(m_model->tap());
    QCOMPARE(tapped.last().at(0).toBool(), true);
    QCOMPARE(tapped.last().at(1).toString(), QStringLiteral("33 done ✓"));
    QCOMPARE(m_model->shownText(), QStringLiteral("33"));
    QVERIFY(m_model->complete());
    QCOMPARE(m_model->dialProgress(), 1.0);
    QCOMPARE(m_model->statusText(), QStringLiteral("Round 1 complete"));
    QCOMPARE(m_model->totalText(), QStringLiteral("Total 33"));
    QCOMPARE(m_model->accessibleLabel(), QStringLiteral("Tasbeeh: 33 of 33. Tap anywhere to count"));

    // tap() returns false again because 34 only opens the next round; the shown number falls from
    // 33 to 1 while the total goes on to 34.
    QVERIFY(!m_model->tap());
    QCOMPARE(m_model->shownText(), QStringLiteral("1"));
    QVERIFY(!m_model->complete());
    QCOMPARE(m_model->statusText(), QStringLiteral("of 33 • round 2"));

    m_model->setEnglish(false);
    QCOMPARE(m_model->statusText(), QStringLiteral("من ٣٣ • الدورة ٢"));
    QCOMPARE(m_model->totalText(), QStringLiteral("المجموع ٣٤"));
    // 34 + 31 = 65, one short of the second round, so the next tap is the 66th and must finish it.
    tapTimes(31);
    QVERIFY(m_model->tap());
    QCOMPARE(tapped.last().at(1).toString(), QStringLiteral("اكتملت ٣٣ ✓"));
    QCOMPARE(m_model->statusText(), QStringLiteral("اكتملت الدورة ٢"));
}

// With target 0 the count runs on unbroken. A thousand taps pass 33, 100 and 1000, the limits of
// the other chips, and none may report a finished round.
void TestTasbeehModel::noLimit()
{
    m_model->setEnglish(true);
    m_model->chooseTarget(0);
    QSignalSpy tapped(m_model.get(), &TasbeehModel::tapped);
    tapTimes(1000);
    QCOMPARE(m_model->count(), 1000);
    QCOMPARE(m_model->shown(), 1000);
    QVERIFY(m_model->noLimit());
    QCOMPARE(m_model->dialProgress(), 0.0);
    QCOMPARE(m_model->statusText(), QStringLiteral("No limit"));
    for (const QList<QVariant> &args : std::as_const(tapped))
        QVERIFY(!args.at(0).toBool());
    QCOMPARE(selectedChips(), (QList<bool>{false, false, false, true}));
}

// Choosing a target or a phrase restarts the count even if it is the one already selected. The
// total is never cleared, so at the end it is the sum of the runs: 5 + 4 + 3 + 2 + 7 = 21.
void TestTasbeehModel::choicesRestartTheCount()
{
    tapTimes(5);
    m_model->chooseTarget(33); // the selected one again
    QCOMPARE(m_model->count(), 0);
    QCOMPARE(m_model->total(), 5);

    tapTimes(4);
    m_model->choosePhrase(0); // the selected one again
    QCOMPARE(m_model->count(), 0);

    tapTimes(3);
    m_model->choosePhrase(6);
    QCOMPARE(m_model->count(), 0);
    QCOMPARE(m_model->phraseIndex(), 6);
    QCOMPARE(m_model->phrase(), QStringLiteral("أَسْتَغْفِرُ اللَّهَ"));

    tapTimes(2);
    m_model->chooseTarget(100);
    QCOMPARE(selectedChips(), (QList<bool>{false, true, false, false}));
    tapTimes(7);
    m_model->reset();
    QCOMPARE(m_model->count(), 0);
    QCOMPARE(m_model->total(), 21);
    // A reset clears only the count; the chosen target and phrase stay.
    QCOMPARE(m_model->target(), 100);
    QCOMPARE(m_model->phraseIndex(), 6);
}

// The store may hold values that the page does not offer. The model has to count with them as they
// are, without selecting a chip that does not match.
void TestTasbeehModel::storedValuesOutsideTheChoices()
{
    m_model->setEnglish(true);
    m_store->updateTasbeeh({.target = 7});
    // Only the named field is written: the target stays 7, as the round finished by the seventh
    // tap below shows.
    m_store->updateTasbeeh({.phrase = 12});
    QCOMPARE(selectedChips(), (QList<bool>{false, false, false, false}));
    // The index is reported as stored, 12, while the phrase is taken from the nearest end of the
    // list, here the last one.
    QCOMPARE(m_model->phraseIndex(), 12);
    QCOMPARE(m_model->phrase(), QStringLiteral("اللَّهُمَّ صَلِّ وَسَلِّمْ عَلَى نَبِيِّنَا مُحَمَّدٍ"));
    tapTimes(6);
    QVERIFY(m_model->tap());
    QCOMPARE(m_model->statusText(), QStringLiteral("Round 1 complete"));

    // -2 counts as no limit, yet the "No limit" chip stays unselected because its own value is 0.
    // The label reads 0 after seven taps, so a new target written to the store restarts the count
    // as well.
    m_store->updateTasbeeh({.target = -2});
    QVERIFY(m_model->noLimit());
    QCOMPARE(selectedChips(), (QList<bool>{false, false, false, false}));
    QCOMPARE(m_model->accessibleLabel(), QStringLiteral("Tasbeeh: 0 of 0. Tap anywhere to count"));
}

void TestTasbeehModel::followsTheStore()
{
    QSignalSpy changed(m_model.get(), &TasbeehModel::changed);
    // The tap goes straight to the store, past the model, so the model can learn of it only from
    // the store.
    m_store->tasbeehTap();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_model->count(), 1);
    // Counts and favourites of the book are not the counter's.
    m_store->setCount(12, 1);
    m_store->toggleFavourite(12);
    QCOMPARE(changed.count(), 1);

    ProgressStore other;
    m_model->setProgress(&other);
    QCOMPARE(m_model->count(), 0);
    // Drops whatever the change of store signalled, so the next check sees only the effect of the
    // old store's tap.
    changed.clear();
    m_store->tasbeehTap(); // the old store no longer drives the model
    QCOMPARE(changed.count(), 0);
    // `other` is destroyed at the end of this function but the model lives on, so the model must
    // let go of it first.
    m_model->setProgress(nullptr);
}

// A model without a store still shows the defaults, target 33 and the first phrase. A tap then has
// nowhere to count: it returns false and sends no signal.
void TestTasbeehModel::withoutAStore()
{
    TasbeehModel model;
    QSignalSpy tapped(&model, &TasbeehModel::tapped);
    QVERIFY(!model.tap());
    QCOMPARE(tapped.count(), 0);
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.target(), 33);
    QCOMPARE(model.phrase(), QStringLiteral("سُبْحَانَ اللَّهِ"));
}

// Each row is another way to clear a count of 40 made with target 33 and phrase 2. Rows that
// choose a different value also prove that undo brings the old choice back. Reset ignores its
// argument.
void TestTasbeehModel::clearedCountCanBeUndone_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("argument");
    QTest::newRow("Reset") << QStringLiteral("reset") << 0;
    QTest::newRow("the selected target again") << QStringLiteral("target") << 33;
    QTest::newRow("another target") << QStringLiteral("target") << 100;
    QTest::newRow("the selected phrase again") << QStringLiteral("phrase") << 2;
    QTest::newRow("another phrase") << QStringLiteral("phrase") << 5;
}

// One stray click must not lose a count: the cleared count, its target and its phrase
// come back; the total, which the clearing never touched, stays as it was.
void TestTasbeehModel::clearedCountCanBeUndone()
{
    QFETCH(QString, action);
    QFETCH(int, argument);
    m_model->setEnglish(true);
    m_model->choosePhrase(2);
    QVERIFY(!m_model->canUndo()); // nothing counted yet: nothing to bring back
    tapTimes(40);
    // Created after choosePhrase(2) and the taps, so the single signal expected below belongs to
    // the action under test.
    QSignalSpy cleared(m_model.get(), &TasbeehModel::cleared);

    if (action == u"reset")
        m_model->reset();
    else if (action == u"target")
        m_model->chooseTarget(argument);
    else
        m_model->choosePhrase(argument);
    QCOMPARE(m_store->tasbeehCount(), 0);
    QCOMPARE(cleared.size(), 1);
    QVERIFY(m_model->canUndo());
    // The text names the whole count, 40, not the 7 shown in the second round.
    QCOMPARE(m_model->clearedText(), QStringLiteral("Count of 40 cleared"));

    m_model->undo();
    QCOMPARE(m_store->tasbeehCount(), 40);
    QCOMPARE(m_store->tasbeehTarget(), 33);
    QCOMPARE(m_store->tasbeehPhrase(), 2);
    // The taps were added to the total when they were made, so undo must not add them again and
    // turn 40 into 80.
    QCOMPARE(m_store->tasbeehTotal(), 40);
    // 40 is one full round of 33 and 7 more, so the restored counter stands in round 2.
    QCOMPARE(m_model->statusText(), QStringLiteral("of 33 • round 2"));
    QVERIFY(!m_model->canUndo());
    m_model->undo(); // a second undo changes nothing
    QCOMPARE(m_store->tasbeehCount(), 40);
}

// The offer to undo ends in three ways: by counting on, by clearing again with nothing counted,
// and by being dismissed.
void TestTasbeehModel::undoEndsWithTheNextTap()
{
    tapTimes(5);
    m_model->reset();
    // setEnglish was not called here, so this also shows that the model starts in Arabic.
    QCOMPARE(m_model->clearedText(), QStringLiteral("مُسح العدّ (٥)"));
    m_model->tap(); // the user counts on in the new round
    QVERIFY(!m_model->canUndo());
    QCOMPARE(m_store->tasbeehCount(), 1);

    // These follow the tap above, so the count being cleared is 3.
    tapTimes(2);
    m_model->reset();
    QVERIFY(m_model->canUndo());
    m_model->reset(); // clearing an empty count offers nothing back
    QVERIFY(!m_model->canUndo());
    tapTimes(2);
    m_model->reset();
    m_model->dismissUndo(); // the snack bar timed out
    QVERIFY(!m_model->canUndo());
    // Dismissing only withdraws the offer; the cleared count does not come back.
    QCOMPARE(m_store->tasbeehCount(), 0);
}

QTEST_MAIN(TestTasbeehModel)
#include "tst_tasbeehmodel.moc"
