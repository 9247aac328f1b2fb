/*
 * Checks how SettingsStore loads, clamps, changes and saves settings on top of a PreferencesStore
 * that works on a real file in a temporary directory. A typical test loads a PreferencesStore,
 * hands it to loadSettings and reads the outcome back as properties, as a Settings value or from
 * the file. Two tables tie the tests together: the stored keys written out by hand, and the same
 * settings taken from the list the store is built from. A change has a fixed order that several
 * tests rely on: the value is brought into range, changed() reaches the listeners, the keys are
 * stored, and flush() puts them on disk.
 */
#include "core/settingsstore.h"
#include "platform/preferencesstore.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaProperty>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Written out by hand instead of being taken from the settings list, so that a key renamed,
// dropped or moved there fails a test. The order counts as well as the content:
// listenersRunBeforeAnyWrite() compares it with the sequence of keyStored signals. A new setting
// needs its key added here at the matching place.
const QStringList savedKeys {
    "theme", "accent", "lang", "textScale", "lineHeight", "font", "cb", "reduceMotion", "ripples",
    "haptics", "cSound", "autoAdvance", "takhreej", "rM", "rE", "rS", "tM", "tE", "tS",
    "rP", "pEvery", "pFrom", "pTo",
};

using Change = std::function<void(Settings &)>;

// One row of the settings list as plain text. The name and the type are string literals made by
// the # operator in the SETTING macro below, so they live for the whole run and nobody frees them.
struct ListedSetting {
    const char *name;
    // Compared as text with the type name moc records, so it has to be spelt exactly as moc spells
    // it.
    const char *qmlType;
    // Can differ from the property name: colourBlindSafe is stored under "cb".
    const char *key;
};

// The settings list as the store's generated code reads it.
const QList<ListedSetting> listed {
#define SETTING(name, setter, key, Type, Qml, fallback) {#name, #Qml, key},
#include "core/settingslist.h"
#undef SETTING
};

// Turns a stored key into its property name, for example "cb" into "colourBlindSafe", by an exact,
// case-sensitive search of the list.
QByteArray nameOfKey(const QString &key)
{
    for (const ListedSetting &s : listed) {
        if (key == QLatin1String(s.key))
            return s.name;
    }
    // An unknown key gives an empty name. QObject::property() then finds nothing and returns an
    // invalid QVariant, which is what the "unknown key" row of setByKey_data() expects.
    return {};
}

} // namespace

// QTest::addColumn<Change>() needs the function type declared to Qt's meta-type system before it
// can carry it in a data row. The macro specialises a Qt template, so it stands outside the
// anonymous namespace.
Q_DECLARE_METATYPE(Change)

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again before each data row, so a file
    // written by one row can't be read by the next. The directory stays the same; just the two
    // files go.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("preferences.json"));
        // Removing a file that isn't there returns false and does no harm, so the result is
        // ignored.
        QFile::remove(m_path);
        QFile::remove(m_path + QStringLiteral(".damaged"));
    }

    void freshInstallDefaults();
    void loadClampsAndKinds_data();
    void loadClampsAndKinds();
    void goodKeysKeptBesideBadOnes();
    void updateKeepsFieldsInRange_data();
    void updateKeepsFieldsInRange();
    void listenersRunBeforeAnyWrite();
    void everyFieldSurvivesRestart();
    void setByKey_data();
    void setByKey();
    void listMatchesPropertiesAndKeys();
    void writeByName_data();
    void writeByName();

private:
    // Replaces the whole preferences file. The bytes are sure to be on disk once f closes at the
    // end of this method, so call it before the PreferencesStore loads. A failed QVERIFY leaves
    // this helper but not the calling test, though the test is still marked as failed.
    void writePrefs(const QByteArray &json)
    {
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(json);
    }

    // Lives as long as the test object and deletes its contents when destroyed.
    QTemporaryDir m_dir;
    // Set by init(), so it is valid in every test function and row.
    QString m_path;
};

// With no file on disk, load() must still succeed and the store must show its defaults.
void TestSettingsStore::freshInstallDefaults()
{
    PreferencesStore prefs(m_path);
    QVERIFY(prefs.load());
    SettingsStore store;
    QSignalSpy changed(&store, &SettingsStore::changed);
    store.loadSettings(&prefs);
    // One signal for the whole load, not one for each setting, and it comes even when nothing was
    // stored. The spy has to exist before loadSettings() to count it.
    QCOMPARE(changed.size(), 1);

    const Settings &s = store.values();
    QCOMPARE(s.lang, QStringLiteral("ar"));
    QCOMPARE(s.theme, ReadingTheme::System);
    QCOMPARE(s.accent, Accent::Emerald);
    QCOMPARE(s.textScale, 1.0);
    QCOMPARE(s.lineHeight, 2.0);
    QCOMPARE(s.font, QStringLiteral("sch"));
    QVERIFY(s.ripples && s.haptics && s.autoAdvance && s.showReferences);
    QVERIFY(!s.colourBlindSafe && !s.reduceMotion && !s.counterSound);
    QVERIFY(!s.morningReminder && !s.eveningReminder && !s.sleepReminder);
    QCOMPARE(s.morningTime, (TimeOfDay {6, 30}));
    QCOMPARE(s.eveningTime, (TimeOfDay {17, 0}));
    QCOMPARE(s.sleepTime, (TimeOfDay {22, 30}));
    // A time is exposed as minutes since midnight: 22 * 60 + 30 = 1350. The read-only hour and
    // minute properties give the same kind of time split up, so 06:30 reads as 6 and 30.
    QCOMPARE(store.property("sleepTime").toInt(), 1350);
    QCOMPARE(store.property("morningHour").toInt(), 6);
    QCOMPARE(store.property("morningMinute").toInt(), 30);

    // Loading writes nothing.
    prefs.flush();
    // The flush before this forces out any write still pending, so a missing file proves that no
    // write was queued, not that it was merely late.
    QVERIFY(!QFile::exists(m_path));
}

// Two rules run through these rows. A value of the right kind but out of range is brought into
// range; a value of the wrong kind counts as absent and leaves the default. The second column
// holds property names, not stored keys.
void TestSettingsStore::loadClampsAndKinds_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    // Theme indexes run from 0 to 5, so 9 becomes 5 and, in the next row, -3 becomes 0.
    QTest::newRow("theme 9 is contrast") << QByteArray(R"({"theme": 9})") << QByteArray("theme") << QVariant(5);
    QTest::newRow("theme -3 is system") << QByteArray(R"({"theme": -3})") << QByteArray("theme") << QVariant(0);
    QTest::newRow("theme night") << QByteArray(R"({"theme": 2})") << QByteArray("theme") << QVariant(2);
    QTest::newRow("theme as text is absent") << QByteArray(R"({"theme": "2"})") << QByteArray("theme") << QVariant(0);
    // A fraction is neither rounded nor cut off: 2.5 gives the default 0, not 2 or 3.
    QTest::newRow("theme fraction is absent") << QByteArray(R"({"theme": 2.5})") << QByteArray("theme") << QVariant(0);
    // The largest 64-bit integer must be clamped before it is narrowed. Cut to 32 bits first it
    // would be -1, and clamping that would give 0 instead of 5.
    QTest::newRow("theme huge") << QByteArray(R"({"theme": 9223372036854775807})") << QByteArray("theme") << QVariant(5);
    QTest::newRow("accent -1 is emerald") << QByteArray(R"({"accent": -1})") << QByteArray("accent") << QVariant(0);
    QTest::newRow("accent 7 is rose") << QByteArray(R"({"accent": 7})") << QByteArray("accent") << QVariant(3);
    QTest::newRow("accent gold") << QByteArray(R"({"accent": 2})") << QByteArray("accent") << QVariant(2);
    QTest::newRow("lang en") << QByteArray(R"({"lang": "en"})") << QByteArray("lang") << QVariant(QStringLiteral("en"));
    // Text settings have no nearest value, so an unknown language or font falls back to the
    // default.
    QTest::newRow("lang unknown is ar") << QByteArray(R"({"lang": "fr"})") << QByteArray("lang") << QVariant(QStringLiteral("ar"));
    QTest::newRow("lang as number is absent") << QByteArray(R"({"lang": 1})") << QByteArray("lang") << QVariant(QStringLiteral("ar"));
    QTest::newRow("textScale 3.0 is 2.6") << QByteArray(R"({"textScale": 3.0})") << QByteArray("textScale") << QVariant(2.6);
    QTest::newRow("textScale 0.1 is 0.8") << QByteArray(R"({"textScale": 0.1})") << QByteArray("textScale") << QVariant(0.8);
    QTest::newRow("textScale in range") << QByteArray(R"({"textScale": 1.4})") << QByteArray("textScale") << QVariant(1.4);
    QTest::newRow("textScale integer") << QByteArray(R"({"textScale": 2})") << QByteArray("textScale") << QVariant(2.0);
    QTest::newRow("textScale text is absent") << QByteArray(R"({"textScale": "big"})") << QByteArray("textScale") << QVariant(1.0);
    QTest::newRow("lineHeight 1.0 is 1.6") << QByteArray(R"({"lineHeight": 1.0})") << QByteArray("lineHeight") << QVariant(1.6);
    QTest::newRow("lineHeight 9 is 2.8") << QByteArray(R"({"lineHeight": 9})") << QByteArray("lineHeight") << QVariant(2.8);
    QTest::newRow("font plex is sch") << QByteArray(R"({"font": "plex"})") << QByteArray("font") << QVariant(QStringLiteral("sch"));
    QTest::newRow("font amiri") << QByteArray(R"({"font": "amiri"})") << QByteArray("font") << QVariant(QStringLiteral("amiri"));
    QTest::newRow("font as bool is sch") << QByteArray(R"({"font": true})") << QByteArray("font") << QVariant(QStringLiteral("sch"));
    QTest::newRow("cb on") << QByteArray(R"({"cb": true})") << QByteArray("colourBlindSafe") << QVariant(true);
    QTest::newRow("ripples off") << QByteArray(R"({"ripples": false})") << QByteArray("ripples") << QVariant(false);
    // A number is not taken as a boolean: 0 doesn't switch ripples off.
    QTest::newRow("ripples as number keeps default") << QByteArray(R"({"ripples": 0})") << QByteArray("ripples") << QVariant(true);
    QTest::newRow("rS as text keeps default") << QByteArray(R"({"rS": "true"})") << QByteArray("sleepReminder") << QVariant(false);
    // 1439 is the last minute of the day; the two rows after it check the hour and minute
    // properties for the same stored number.
    QTest::newRow("tM 1439 is 23:59") << QByteArray(R"({"tM": 1439})") << QByteArray("morningTime") << QVariant(23 * 60 + 59);
    QTest::newRow("tM 1439 hour") << QByteArray(R"({"tM": 1439})") << QByteArray("morningHour") << QVariant(23);
    QTest::newRow("tM 1439 minute") << QByteArray(R"({"tM": 1439})") << QByteArray("morningMinute") << QVariant(59);
    // Hour and minute are limited separately: 1500 / 60 = 25 becomes 23 and the remainder 0 stays,
    // giving 23:00. Clamping the total to 1439 would give 23:59 instead.
    QTest::newRow("tM 1500 is 23:00") << QByteArray(R"({"tM": 1500})") << QByteArray("morningTime") << QVariant(23 * 60);
    QTest::newRow("tM 0 is midnight") << QByteArray(R"({"tM": 0})") << QByteArray("morningTime") << QVariant(0);
    // A negative number ends up in hour 0 but keeps a minute part. Both -30 and, in the next row,
    // -90 lie half an hour off a whole hour, so both read as 00:30.
    QTest::newRow("tM -30 is 00:30") << QByteArray(R"({"tM": -30})") << QByteArray("morningTime") << QVariant(30);
    QTest::newRow("tE -90 is 00:30") << QByteArray(R"({"tE": -90})") << QByteArray("eveningTime") << QVariant(30);
    // The remainder of this number divided by 60 is 7 and the hour is limited to 23, so the result
    // is 23:07, or 1387.
    QTest::newRow("tS int64 max") << QByteArray(R"({"tS": 9223372036854775807})") << QByteArray("sleepTime") << QVariant(23 * 60 + 7);
    QTest::newRow("tS whole real") << QByteArray(R"({"tS": 1200.0})") << QByteArray("sleepTime") << QVariant(1200);
    QTest::newRow("tM as text keeps 06:30") << QByteArray(R"({"tM": "06:30"})") << QByteArray("morningTime") << QVariant(390);
    // 1e300 fits no integer type, so it counts as absent, unlike the 64-bit maximum above, which
    // is clamped.
    QTest::newRow("tE 1e300 keeps 17:00") << QByteArray(R"({"tE": 1e300})") << QByteArray("eveningTime") << QVariant(1020);
    QTest::newRow("periodic off by default") << QByteArray("{}") << QByteArray("periodicReminder") << QVariant(false);
    QTest::newRow("period 30 by default") << QByteArray("{}") << QByteArray("periodicEvery") << QVariant(30);
    QTest::newRow("hours from 08:00 by default") << QByteArray("{}") << QByteArray("periodicFrom") << QVariant(8 * 60);
    QTest::newRow("hours to 22:00 by default") << QByteArray("{}") << QByteArray("periodicTo") << QVariant(22 * 60);
    QTest::newRow("period offered") << QByteArray(R"({"pEvery": 120})") << QByteArray("periodicEvery") << QVariant(120);
    // The period is one of a set of offered values, so 7 falls back to 30 instead of moving to the
    // nearest offer.
    QTest::newRow("period not offered is 30") << QByteArray(R"({"pEvery": 7})") << QByteArray("periodicEvery") << QVariant(30);
    QTest::newRow("period huge is 30") << QByteArray(R"({"pEvery": 1e300})") << QByteArray("periodicEvery") << QVariant(30);
    // 1320 is 22:00 and 120 is 02:00. An end earlier than the start is kept as it is, not swapped
    // or limited.
    QTest::newRow("hours across midnight") << QByteArray(R"({"pFrom": 1320, "pTo": 120})") << QByteArray("periodicTo") << QVariant(120);
}

void TestSettingsStore::loadClampsAndKinds()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    writePrefs(json);
    PreferencesStore prefs(m_path);
    QVERIFY(prefs.load());
    SettingsStore store;
    store.loadSettings(&prefs);
    const QVariant actual = store.property(property.constData());
    // property() returns an invalid QVariant for a name it doesn't know, so this tells a misspelt
    // column from a wrong value.
    QVERIFY(actual.isValid());
    // Compared as two doubles, QCOMPARE allows for tiny rounding differences.
    if (expected.typeId() == QMetaType::Double)
        QCOMPARE(actual.toDouble(), expected.toDouble());
    else
        QCOMPARE(actual, expected);
}

// Four keys here are of the wrong kind: the theme and text scale as text, the morning time as an
// array and the font as null. They must not stop their neighbours from loading.
void TestSettingsStore::goodKeysKeptBesideBadOnes()
{
    writePrefs(R"({"theme": "night", "accent": 2, "lang": "en", "textScale": "big", "lineHeight": 2.4,
                   "tM": [1], "tE": 1000, "haptics": false, "font": null})");
    PreferencesStore prefs(m_path);
    QVERIFY(prefs.load());
    SettingsStore store;
    store.loadSettings(&prefs);

    // Starts from the defaults, so any field not set below, the four bad ones included, has to
    // equal its default.
    Settings expected;
    expected.accent = Accent::Gold;
    expected.lang = QStringLiteral("en");
    expected.lineHeight = 2.4;
    // 1000 minutes is 16 * 60 + 40.
    expected.eveningTime = {16, 40};
    expected.haptics = false;
    QVERIFY(store.values() == expected);
}

// These changes write straight into the Settings value, where no check on the kind of a stored
// value applies, so update() itself has to restore the ranges.
void TestSettingsStore::updateKeepsFieldsInRange_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("theme index 9") << Change([](Settings &s) { s.theme = static_cast<ReadingTheme>(9); })
                                   << QByteArray("theme") << QVariant(5);
    QTest::newRow("accent index -1") << Change([](Settings &s) { s.accent = static_cast<Accent>(-1); })
                                     << QByteArray("accent") << QVariant(0);
    QTest::newRow("textScale 5") << Change([](Settings &s) { s.textScale = 5; }) << QByteArray("textScale") << QVariant(2.6);
    // NaN has no nearest limit, so it becomes the default 1.0, not 0.8 or 2.6. Minus infinity in
    // the next row is treated alike: the default 2.0, not the lower limit 1.6.
    QTest::newRow("textScale NaN") << Change([](Settings &s) { s.textScale = std::nan(""); })
                                   << QByteArray("textScale") << QVariant(1.0);
    QTest::newRow("lineHeight -inf") << Change([](Settings &s) { s.lineHeight = -INFINITY; })
                                     << QByteArray("lineHeight") << QVariant(2.0);
    QTest::newRow("lang de") << Change([](Settings &s) { s.lang = QStringLiteral("de"); }) << QByteArray("lang")
                             << QVariant(QStringLiteral("ar"));
    QTest::newRow("font plex") << Change([](Settings &s) { s.font = QStringLiteral("plex"); }) << QByteArray("font")
                               << QVariant(QStringLiteral("sch"));
    // An hour of 30 becomes 23 while the minute 15 is kept.
    QTest::newRow("hour 30") << Change([](Settings &s) { s.morningTime = {30, 15}; }) << QByteArray("morningTime") << QVariant(23 * 60 + 15);
    QTest::newRow("minute -5") << Change([](Settings &s) { s.sleepTime = {7, -5}; }) << QByteArray("sleepTime") << QVariant(7 * 60);
    // Extra minutes don't carry into the hour: 7:75 becomes 7:59, not 8:15.
    QTest::newRow("minute 75") << Change([](Settings &s) { s.eveningTime = {7, 75}; }) << QByteArray("eveningTime") << QVariant(7 * 60 + 59);
}

void TestSettingsStore::updateKeepsFieldsInRange()
{
    QFETCH(Change, change);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    PreferencesStore prefs(m_path);
    QVERIFY(prefs.load());
    SettingsStore store;
    store.loadSettings(&prefs);

    // Listeners already see the clamped value.
    QVariant seen;
    // The lambda refers to locals of this function. That holds because Qt drops the connection
    // when store is destroyed at the end of the function, even though the context object, this,
    // lives on.
    connect(&store, &SettingsStore::changed, this, [&] { seen = store.property(property.constData()); });
    store.update(change);
    if (expected.typeId() == QMetaType::Double)
        QCOMPARE(seen.toDouble(), expected.toDouble());
    else
        QCOMPARE(seen, expected);

    // What was written reloads to the same value.
    prefs.flush();
    // A second PreferencesStore takes the values from the file, not from the first one's memory,
    // so the flush has to come before it.
    PreferencesStore reread(m_path);
    QVERIFY(reread.load());
    SettingsStore again;
    again.loadSettings(&reread);
    QVERIFY(again.values() == store.values());
}

// Listener calls and stored keys go into one log, so the order of its entries shows which came
// first.
void TestSettingsStore::listenersRunBeforeAnyWrite()
{
    PreferencesStore prefs(m_path);
    QVERIFY(prefs.load());
    SettingsStore store;
    store.loadSettings(&prefs);

    QStringList log;
    // Qt calls slots in the order they were connected, so A is logged before B. The name is
    // captured by value because the loop variable is gone by the time the signal fires.
    for (const QString &name : {QStringLiteral("listener A"), QStringLiteral("listener B")}) {
        connect(&store, &SettingsStore::changed, this, [&, name] {
            log << name;
            QCOMPARE(store.values().theme, ReadingTheme::Night); // the change is visible...
            QVERIFY(prefs.keys().isEmpty());                     // ...and nothing is written yet
        });
    }
    connect(&prefs, &PreferencesStore::keyStored, this, [&](const QString &key) { log << key; });

    store.update([](Settings &s) { s.theme = ReadingTheme::Night; });
    // Changing just the theme still stores all 23 keys, in list order, after both listeners: 25
    // log entries in total.
    QCOMPARE(log, QStringList({QStringLiteral("listener A"), QStringLiteral("listener B")}) + savedKeys);
}

// Imitates a restart: the first pair of stores saves and is destroyed at the end of the inner
// block, then a new pair reads the file.
void TestSettingsStore::everyFieldSurvivesRestart()
{
    Settings changed;
    changed.theme = ReadingTheme::Paper;
    changed.accent = Accent::Sapphire;
    changed.lang = QStringLiteral("en");
    changed.textScale = 1.35;
    changed.lineHeight = 2.0; // a whole real must still read back as a real
    changed.font = QStringLiteral("amiri");
    changed.colourBlindSafe = changed.reduceMotion = changed.counterSound = changed.morningReminder = changed.eveningReminder = changed.sleepReminder = true;
    changed.ripples = changed.haptics = changed.autoAdvance = changed.showReferences = false;
    // 00:00 and 23:59 are the two ends of the day, stored as 0 and 1439; neither may be altered by
    // the range checks.
    changed.morningTime = {0, 0};
    changed.eveningTime = {23, 59};
    changed.sleepTime = {12, 5};

    {
        PreferencesStore prefs(m_path);
        QVERIFY(prefs.load());
        SettingsStore store;
        store.loadSettings(&prefs);
        store.update([&](Settings &s) { s = changed; });
        QVERIFY(store.values() == changed);
        prefs.flush();
    }
    PreferencesStore prefs(m_path);
    QVERIFY(prefs.load());
    // Settings left at their defaults are saved too, so the file holds the full set of keys.
    QCOMPARE(prefs.keys().size(), savedKeys.size());
    SettingsStore store;
    store.loadSettings(&prefs);
    QVERIFY(store.values() == changed);
}

// Rows use stored keys, and the expected value is what the matching property shows afterwards. A
// refused value has to leave the default in place.
void TestSettingsStore::setByKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariant>("expected"); // the property named key afterwards

    QTest::newRow("theme index") << "theme" << QVariant(2) << true << QVariant(2);
    // JavaScript numbers can arrive as doubles, so a whole one such as 4.0 is accepted as an
    // index, while 1.5 below is refused.
    QTest::newRow("theme from js number") << "theme" << QVariant(4.0) << true << QVariant(4);
    QTest::newRow("theme out of range") << "theme" << QVariant(12) << true << QVariant(5);
    QTest::newRow("theme by name refused") << "theme" << QVariant(QStringLiteral("night")) << false << QVariant(0);
    QTest::newRow("accent fraction refused") << "accent" << QVariant(1.5) << false << QVariant(0);
    QTest::newRow("lang en") << "lang" << QVariant(QStringLiteral("en")) << true << QVariant(QStringLiteral("en"));
    QTest::newRow("textScale") << "textScale" << QVariant(1.2) << true << QVariant(1.2);
    QTest::newRow("textScale integer") << "textScale" << QVariant(2) << true << QVariant(2.0);
    QTest::newRow("lineHeight too high") << "lineHeight" << QVariant(3.5) << true << QVariant(2.8);
    QTest::newRow("font amiri") << "font" << QVariant(QStringLiteral("amiri")) << true << QVariant(QStringLiteral("amiri"));
    QTest::newRow("cb on") << "cb" << QVariant(true) << true << QVariant(true);
    // No conversion between kinds: 1 is refused for a boolean even though QVariant could turn it
    // into true.
    QTest::newRow("cb from number refused") << "cb" << QVariant(1) << false << QVariant(false);
    QTest::newRow("takhreej off") << "takhreej" << QVariant(false) << true << QVariant(false);
    QTest::newRow("rE on") << "rE" << QVariant(true) << true << QVariant(true);
    QTest::newRow("tE minutes") << "tE" << QVariant(7 * 60 + 45) << true << QVariant(7 * 60 + 45);
    QTest::newRow("tM 1500") << "tM" << QVariant(1500) << true << QVariant(23 * 60);
    QTest::newRow("tS text refused") << "tS" << QVariant(QStringLiteral("22:30")) << false << QVariant(22 * 60 + 30);
    QTest::newRow("unknown key") << "volume" << QVariant(3) << false << QVariant();
}

void TestSettingsStore::setByKey()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(QVariant, expected);

    PreferencesStore prefs(m_path);
    QVERIFY(prefs.load());
    SettingsStore store;
    store.loadSettings(&prefs);
    QSignalSpy changed(&store, &SettingsStore::changed);

    // The result tells whether the kind was accepted, not whether the value was kept unchanged:
    // theme 12 returns true and is stored as 5.
    QCOMPARE(store.set(key, value), accepted);
    QCOMPARE(changed.size(), accepted ? 1 : 0);
    // A refused value must not save anything, not even the unchanged settings. keys() is read
    // without a flush, so this looks at the store and not the file.
    QCOMPARE(prefs.keys().size(), accepted ? savedKeys.size() : 0);
    const QVariant actual = store.property(nameOfKey(key).constData());
    if (expected.typeId() == QMetaType::Double)
        QCOMPARE(actual.toDouble(), expected.toDouble());
    else
        QCOMPARE(actual, expected);
}

void TestSettingsStore::listMatchesPropertiesAndKeys()
{
    // The keys of stored files, in the order they are written: a renamed setting
    // must keep its key.
    QStringList keys;
    for (const ListedSetting &s : listed)
        keys << QString::fromLatin1(s.key);
    QCOMPARE(keys, savedKeys);

    // moc saw every line of the list: each is a property QML can write, of the
    // listed type, notifying through changed().
    const QMetaObject &meta = SettingsStore::staticMetaObject;
    const QMetaMethod changed = QMetaMethod::fromSignal(&SettingsStore::changed);
    QSet<QByteArray> names;
    for (const ListedSetting &s : listed) {
        const int index = meta.indexOfProperty(s.name);
        // A missing property has index -1, and an inherited one lies below the offset, so this
        // passes just for properties that SettingsStore itself declares.
        QVERIFY2(index >= meta.propertyOffset(), s.name);
        const QMetaProperty property = meta.property(index);
        QVERIFY2(property.isWritable(), s.name);
        QCOMPARE(QByteArray(property.typeName()), QByteArray(s.qmlType));
        QCOMPARE(property.notifySignal(), changed);
        names.insert(s.name);
    }
    // A set drops duplicates, so equal sizes prove that no name is listed twice.
    QCOMPARE(names.size(), listed.size());
    // Besides the list, only the read-only hour and minute of each reminder time.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // The != works as an exclusive or: a listed property has to be writable and an unlisted
        // one read-only. Either mismatch makes both sides equal and fails.
        QVERIFY2(names.contains(property.name()) != !property.isWritable(), property.name());
    }
    // Three reminder times with an hour and a minute each make the 6 extra properties.
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), listed.size() + 6);
}

// The expected column is what the property returns, and the stored column is what the file holds
// under the key. Both must show the value after it was brought into range.
void TestSettingsStore::writeByName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");

    QTest::newRow("colour-blind on") << QByteArray("colourBlindSafe") << QVariant(true) << QVariant(true)
                                     << "cb" << QVariant(true);
    QTest::newRow("references off") << QByteArray("showReferences") << QVariant(false) << QVariant(false)
                                    << "takhreej" << QVariant(false);
    QTest::newRow("theme 9 is contrast") << QByteArray("theme") << QVariant(9) << QVariant(5) << "theme" << QVariant(5);
    QTest::newRow("accent -4 is emerald") << QByteArray("accent") << QVariant(-4) << QVariant(0)
                                          << "accent" << QVariant(0);
    QTest::newRow("textScale 3 is 2.6") << QByteArray("textScale") << QVariant(3.0) << QVariant(2.6)
                                        << "textScale" << QVariant(2.6);
    QTest::newRow("lang fr is ar") << QByteArray("lang") << QVariant(QStringLiteral("fr"))
                                   << QVariant(QStringLiteral("ar")) << "lang" << QVariant(QStringLiteral("ar"));
    QTest::newRow("evening at 1500 is 23:00") << QByteArray("eveningTime") << QVariant(1500) << QVariant(23 * 60)
                                              << "tE" << QVariant(23 * 60);
    QTest::newRow("period 45 is 30") << QByteArray("periodicEvery") << QVariant(45) << QVariant(30)
                                     << "pEvery" << QVariant(30);
    QTest::newRow("hours to 01:00") << QByteArray("periodicTo") << QVariant(60) << QVariant(60) << "pTo" << QVariant(60);
    // The same value again still saves: it retries a save that failed.
    QTest::newRow("sleep time unchanged") << QByteArray("sleepTime") << QVariant(22 * 60 + 30)
                                          << QVariant(22 * 60 + 30) << "tS" << QVariant(22 * 60 + 30);
}

// As QML writes: by property name, through the store's one update path.
void TestSettingsStore::writeByName()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);

    PreferencesStore prefs(m_path);
    QVERIFY(prefs.load());
    SettingsStore store;
    store.loadSettings(&prefs);
    QSignalSpy changed(&store, &SettingsStore::changed);
    QVariant seen;
    connect(&store, &SettingsStore::changed, this, [&] {
        seen = store.property(name.constData());
        QVERIFY(prefs.keys().isEmpty()); // listeners before writes
    });

    // A true result means that the property exists and took the value's type; it says nothing
    // about clamping, so the value is read back next.
    QVERIFY(store.setProperty(name.constData(), value));
    QCOMPARE(store.property(name.constData()), expected);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(seen, expected);
    QCOMPARE(prefs.keys().size(), savedKeys.size()); // one save of every key
    prefs.flush();
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // For example, eveningTime written as 1500 has to appear as "tE": 1380. A file that doesn't
    // parse gives an empty object and an undefined value, which fails here.
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value(key), QJsonValue::fromVariant(stored));
}

// Runs with a QCoreApplication, as nothing here opens a window. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
