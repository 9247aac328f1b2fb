/*
 * Drives CounterFeedback with counting events and compares the ticks and haptic pulses it causes
 * with what a table expects. Rig ties the parts together: the feedback asks it for the settings,
 * and the fakes write into its pulse list and tick counter. The table test builds a new Rig for
 * every row, so nothing carries over. Two direct tests cover what a single event can't show:
 * settings changed between events, and a tick requested while the sound is off.
 */
#include "reading/counterfeedback.h"

#include "recordingfakes.h"

#include <QtTest>

// The feedback table of counting: which event plays the tick and which haptic pulses
// it gives, under every combination of the sound and haptics settings, with the
// platform services replaced by recording fakes.
class TestCounterFeedback : public QObject
{
    Q_OBJECT

private slots:
    void eventTable_data();
    void eventTable();
    void settingsAreReadOnEveryEvent();
    void playTickIgnoresTheSetting();
};

namespace {

enum class Event { DhikrCount, DhikrComplete, TasbeehCount, TasbeehRound, SoundOn };

// The feedback's callback captures this, and the fakes hold addresses of members, so a Rig has to
// stay where it was built.
struct Rig
{
    Settings settings;
    QList<HapticKind> pulses;
    int ticks = 0;
    RecordingHaptics haptics{&pulses};
    // Declared last so that it is destroyed first, while the haptics it points to, the pulse list
    // and the tick counter still exist.
    std::unique_ptr<CounterFeedback> feedback;

    Rig()
    {
        // The lambda returns a copy of the settings as they are at the moment of the call, so a
        // test can change rig.settings after construction and have the next event see it.
        feedback = std::make_unique<CounterFeedback>(
                [this] { return settings; }, &haptics, std::make_unique<TickPlayer>(countingVoices(&ticks)));
    }

    void send(Event event)
    {
        switch (event) {
        case Event::DhikrCount: feedback->counted(false); break;
        case Event::DhikrComplete: feedback->counted(true); break;
        case Event::TasbeehCount: feedback->tasbeehCounted(false); break;
        case Event::TasbeehRound: feedback->tasbeehCounted(true); break;
        case Event::SoundOn: feedback->soundSwitchedOn(); break;
        }
    }
};

using Pulses = QList<HapticKind>;
constexpr HapticKind Selection = HapticKind::SelectionClick;
constexpr HapticKind Medium = HapticKind::MediumImpact;
constexpr HapticKind Heavy = HapticKind::HeavyImpact;

} // namespace

void TestCounterFeedback::eventTable_data()
{
    QTest::addColumn<Event>("event");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("haptics");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<Pulses>("pulses");

    // The expectations assume the setting in question is on; the loops below replace them with 0
    // ticks or an empty list where it is off.
    struct Row { const char *name; Event event; int tickWithSound; Pulses pulsesWithHaptics; };
    const Row rows[] = {
        {"remembrance count", Event::DhikrCount, 1, {Selection}},
        {"remembrance completed", Event::DhikrComplete, 0, {Selection, Medium}},
        {"tasbeeh count", Event::TasbeehCount, 1, {Selection}},
        {"tasbeeh round completed", Event::TasbeehRound, 0, {Heavy}},
    };
    for (const Row &r : rows) {
        for (bool sound : {false, true}) {
            for (bool haptics : {false, true}) {
                // Sound and haptics act independently: "remembrance completed" with sound on and
                // haptics off expects 0 ticks and no pulses, with haptics on it expects Selection
                // and then Medium.
                QTest::addRow("%s, sound %s, haptics %s", r.name, sound ? "on" : "off", haptics ? "on" : "off")
                        << r.event << sound << haptics << (sound ? r.tickWithSound : 0)
                        << (haptics ? r.pulsesWithHaptics : Pulses{});
            }
        }
    }
    // Turning the sound on plays one sample tick and no pulse.
    QTest::newRow("sound switched on") << Event::SoundOn << true << true << 1 << Pulses{};
}

void TestCounterFeedback::eventTable()
{
    QFETCH(Event, event);
    QFETCH(bool, sound);
    QFETCH(bool, haptics);
    QFETCH(int, ticks);
    QFETCH(Pulses, pulses);

    Rig rig;
    rig.settings.counterSound = sound;
    rig.settings.haptics = haptics;
    rig.send(event);
    QCOMPARE(rig.ticks, ticks);
    // List equality includes the order, so Medium before Selection would fail for a completed
    // remembrance.
    QCOMPARE(rig.pulses, pulses);
}

void TestCounterFeedback::settingsAreReadOnEveryEvent()
{
    Rig rig;
    rig.settings.counterSound = false;
    rig.settings.haptics = false;
    rig.send(Event::DhikrCount);
    QCOMPARE(rig.ticks, 0);
    QVERIFY(rig.pulses.isEmpty());

    rig.settings.counterSound = true;
    rig.settings.haptics = true;
    rig.send(Event::DhikrCount);
    rig.send(Event::DhikrCount);
    rig.send(Event::DhikrComplete);
    // The two plain counts tick once apiece and the completing one adds none; the pulses come to 1
    // + 1 + 2 = 4. The silent event before them left nothing in either log.
    QCOMPARE(rig.ticks, 2);
    QCOMPARE(rig.pulses, (Pulses{Selection, Selection, Selection, Medium}));
}

void TestCounterFeedback::playTickIgnoresTheSetting()
{
    Rig rig;
    rig.settings.counterSound = false;
    rig.feedback->playTick();
    QCOMPARE(rig.ticks, 1);
    QVERIFY(rig.pulses.isEmpty());
}

QTEST_GUILESS_MAIN(TestCounterFeedback)
#include "tst_counterfeedback.moc"
