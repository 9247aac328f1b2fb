// The periodic reminder's set against the shipped book, and the rule the settings give.
#include "core/contentloader.h"
#include "reminders/periodicset.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// initTestCase loads the book once and both tests read it through m_book. One holds each row of
// periodicSet against the book, the other builds rules from settings and compares their texts with
// the same table, index by index.
class TestPeriodicSet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyChoiceIsShortAndSaidAnyTime();
    void ruleFollowsTheSettings_data();
    void ruleFollowsTheSettings();

private:
    std::shared_ptr<const BookContent> m_book;
};

void TestPeriodicSet::initTestCase()
{
    QFile file(QStringLiteral(NURALIN_SOURCE_DIR "/assets/data/dalmeer.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ContentLoadResult loaded = parseContent(file.readAll());
    // A null content means the parse failed, and the error text becomes the message. When this
    // function fails Qt Test runs no test function, so the tests can use m_book without a check.
    QVERIFY2(loaded.content, qPrintable(loaded.error));
    m_book = loaded.content;
}

void TestPeriodicSet::everyChoiceIsShortAndSaidAnyTime()
{
    // The chapters the set keeps away from are the ones the daily reminders open.
    const Chapter *morningEvening = chapterByNumber(*m_book, morningEveningChapter);
    const Chapter *sleep = chapterByNumber(*m_book, sleepChapter);
    QVERIFY(morningEvening && sleep);
    // Comparing titles ties the two chapter numbers to their meaning. If the book were renumbered,
    // the exclusion in the loop would otherwise go on passing for the wrong chapters.
    QCOMPARE(morningEvening->title, u"أذكار الصباح والمساء"_s);
    QCOMPARE(sleep->title, u"أذكار النوم"_s);

    QSet<int> seen;
    for (const PeriodicChoice &choice : periodicSet) {
        const QByteArray row = QByteArray::number(choice.item);
        QVERIFY2(!seen.contains(choice.item), "listed twice: " + row);
        seen.insert(choice.item);
        QVERIFY2(qstrlen(choice.why) > 0, "no reason given: " + row);
        // An id the book lacks gives a null pointer here, and the next check returns before it is
        // used.
        const DhikrItem *item = m_book->itemsById.value(choice.item);
        QVERIFY2(item, "not in the book: " + row);
        QVERIFY2(item->text.trimmed().size() <= periodicTextMaxLength, "too long for a notification: " + row);
        QVERIFY2(item->chapterNum != morningEveningChapter && item->chapterNum != sleepChapter,
                 "belongs to a time of day: " + row);
        QVERIFY2(!item->translitEn.isEmpty(), "no pronunciation for the English body: " + row);
    }
    // Duplicates have failed by now, so the size of the set is the number of rows in the table.
    QVERIFY(seen.size() >= 5);
}

void TestPeriodicSet::ruleFollowsTheSettings_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("pronounced");

    // Title and pronunciation are not compared in this row, as the test returns once the rule is
    // found to be off.
    QTest::newRow("off") << false << u"ar"_s << QString() << false;
    QTest::newRow("Arabic: the book's text") << true << u"ar"_s << u"ذكر الله"_s << false;
    QTest::newRow("English: the text and how it is said") << true << u"en"_s << u"Remembrance of Allah"_s << true;
}

void TestPeriodicSet::ruleFollowsTheSettings()
{
    QFETCH(bool, on);
    QFETCH(QString, lang);
    QFETCH(QString, title);
    QFETCH(bool, pronounced);

    Settings settings;
    settings.periodicReminder = on;
    settings.lang = lang;
    settings.periodicEvery = 15;
    // The span passes midnight: 21:30 becomes minute 1290 and 01:00 becomes minute 60. The end
    // stays smaller than the start; no day of 1440 minutes is added to it.
    settings.periodicFrom = {21, 30};
    settings.periodicTo = {1, 0};
    const PeriodicRule rule = periodicRule(settings, m_book.get());
    QCOMPARE(rule.on(), on);
    if (!on)
        return;
    QCOMPARE(rule.everyMinutes, 15);
    QCOMPARE(rule.fromMinute, 21 * 60 + 30);
    QCOMPARE(rule.toMinute, 60);
    QCOMPARE(rule.title, title);
    QCOMPARE(rule.texts.size(), qsizetype(std::size(periodicSet)));
    // Texts must keep the table's order, as text i is compared with row i. The sizes are compared
    // first, so neither index runs past its end.
    for (qsizetype i = 0; i < rule.texts.size(); ++i) {
        const PeriodicText &text = rule.texts.at(i);
        const DhikrItem *item = m_book->itemsById.value(periodicSet[i].item);
        QCOMPARE(text.item, periodicSet[i].item);
        QCOMPARE(text.chapter, int(item->chapterNum));
        QVERIFY(text.body.startsWith(item->text.trimmed()));
        // One comparison covers both languages: the pronunciation must be there in English and
        // absent in Arabic. It needs a non-empty translitEn, since each string contains the empty
        // one; the other test sees to that.
        QCOMPARE(text.body.contains(item->translitEn), pronounced);
    }
    // Without the book there is nothing to say.
    QVERIFY(!periodicRule(settings, nullptr).on());
}

QTEST_GUILESS_MAIN(TestPeriodicSet)
#include "tst_periodicset.moc"
