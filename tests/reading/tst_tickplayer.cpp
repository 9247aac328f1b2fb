#include "reading/tickplayer.h"

#include <QtTest>

// The tick pool: prepared once on the first tick, rotating over its voices so rapid
// counts start on a fresh voice, and silent rather than failing when voices cannot
// be made.
class TestTickPlayer : public QObject
{
    Q_OBJECT

private slots:
    void ticksRotateOverThreeVoices();
    void preparesOnceOnFirstTick();
    void partialPreparation_data();
    void partialPreparation();
    void noFactoryIsSilent();
};

namespace {

// Voices log "stop n" / "play n" into one shared journal.
struct Journal
{
    QStringList events;
    int made = 0;
    int failAt = -1; // the creation (0-based) that fails, and every one after it

    TickPlayer::VoiceFactory factory()
    {
        return [this]() -> std::unique_ptr<TickVoice> {
            const int n = made++;
            if (failAt >= 0 && n >= failAt)
                return nullptr;
            return std::make_unique<Voice>(this, n);
        };
    }

    struct Voice : TickVoice
    {
        Voice(Journal *journal, int number) : journal(journal), number(number) {}
        void stop() override { journal->events << QStringLiteral("stop %1").arg(number); }
        void play() override { journal->events << QStringLiteral("play %1").arg(number); }
        Journal *journal;
        int number;
    };
};

QStringList plays(const QStringList &events)
{
    QStringList out;
    for (const QString &e : events) {
        if (e.startsWith(u"play"))
            out << e;
    }
    return out;
}

} // namespace

void TestTickPlayer::ticksRotateOverThreeVoices()
{
    Journal journal;
    TickPlayer player(journal.factory());
    for (int i = 0; i < 10; ++i)
        player.playTick();

    QStringList expected;
    for (int i = 0; i < 10; ++i)
        expected << QStringLiteral("stop %1").arg(i % 3) << QStringLiteral("play %1").arg(i % 3);
    // Each tick restarts its voice from the beginning: stop, then play.
    QCOMPARE(journal.events, expected);
    QCOMPARE(player.ticksRequested(), 10);
}

void TestTickPlayer::preparesOnceOnFirstTick()
{
    Journal journal;
    TickPlayer player(journal.factory());
    QVERIFY(!player.prepared());
    QCOMPARE(journal.made, 0); // nothing is made before the first tick

    player.playTick();
    QVERIFY(player.prepared());
    QCOMPARE(journal.made, TickPlayer::kPoolSize);
    for (int i = 0; i < 20; ++i)
        player.playTick();
    QCOMPARE(journal.made, TickPlayer::kPoolSize);
    QCOMPARE(player.voiceCount(), TickPlayer::kPoolSize);
}

void TestTickPlayer::partialPreparation_data()
{
    QTest::addColumn<int>("failAt");
    QTest::addColumn<QStringList>("expectedPlays"); // for five ticks
    QTest::addColumn<int>("attempts");

    QTest::newRow("third voice fails: two rotate")
            << 2 << QStringList{"play 0", "play 1", "play 0", "play 1", "play 0"} << 3;
    QTest::newRow("second voice fails: one plays every tick")
            << 1 << QStringList{"play 0", "play 0", "play 0", "play 0", "play 0"} << 2;
    QTest::newRow("no voice at all: every tick is silent") << 0 << QStringList{} << 1;
}

void TestTickPlayer::partialPreparation()
{
    QFETCH(int, failAt);
    QFETCH(QStringList, expectedPlays);
    QFETCH(int, attempts);

    Journal journal;
    journal.failAt = failAt;
    TickPlayer player(journal.factory());
    for (int i = 0; i < 5; ++i)
        player.playTick();
    QCOMPARE(plays(journal.events), expectedPlays);
    // A failed preparation is not retried on later ticks.
    QCOMPARE(journal.made, attempts);
    QCOMPARE(player.ticksRequested(), 5);
}

void TestTickPlayer::noFactoryIsSilent()
{
    TickPlayer player({});
    player.playTick();
    player.playTick();
    QVERIFY(player.prepared());
    QCOMPARE(player.voiceCount(), 0);
}

QTEST_GUILESS_MAIN(TestTickPlayer)
#include "tst_tickplayer.moc"
