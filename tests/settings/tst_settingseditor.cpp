/*
 * Tests the settings editor, the About view and the licence loader directly from C++, without a
 * window or QML. The settings tests attach an editor to a fresh store, change one side and read
 * the other. The licence tests write small numbered files to a temporary folder, load them through
 * an asset bundle, and wait for the loader to stop being busy before they count its ready signals.
 * Objects are declared after the ones they point to, so they are destroyed before them.
 */
#include "core/palette.h"
#include "reading/counterfeedback.h"
#include "library/aboutsections.h"
#include "library/aboutview.h"
#include "library/licencetexts.h"
#include "settings/settingseditor.h"

#include "recordingfakes.h"

#include <QColor>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// What the settings screen and the About page do beyond drawing: the writes and their
// side effects (sample tick, reminder rescheduling), the slider texts, the fixed
// swatch colours, the About blocks as QML sees them, and the licence loading.
class TestSettingsEditor : public QObject
{
    Q_OBJECT

private slots:
    void counterSoundSample_data();
    void counterSoundSample();
    void detachedEditorWritesNothing();
    void slidersWriteExactStops();
    void valueTextsFollowTheStore();
    void swatchesAreTheDayColours();
    void aboutViewFollowsLanguage();
    void licencesArriveJoined();
    void licencesMissingGiveNothing();
    void licencesAfterLeavingGiveNothing();
    void licencesDestroyedMidLoad();

private:
    // Writes one short text for each licence asset, numbered by its place in the list so that the
    // joined order can be checked. The two folders are made first because opening a file for
    // writing does not create its directory.
    static void writeLicences(const QString &root, bool all)
    {
        QDir(root).mkpath("fonts");
        QDir(root).mkpath("licences");
        const QStringList assets = licenceAssets();
        for (int i = 0; i < assets.size(); ++i) {
            // Leaves out just the second asset, so the others still load and the failure comes
            // from one gap.
            if (!all && i == 1)
                continue;
            QFile f(root + '/' + assets.at(i));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("Licence ") + QByteArray::number(i) + "\n");
        }
    }
};

// Only the step from off to on is expected to tick. Writing true over true is no such step.
void TestSettingsEditor::counterSoundSample_data()
{
    QTest::addColumn<bool>("startOn");
    QTest::addColumn<bool>("turnOn");
    QTest::addColumn<int>("ticks");
    QTest::newRow("turning on plays one tick") << false << true << 1;
    QTest::newRow("turning off is silent") << true << false << 0;
    QTest::newRow("on again is silent") << true << true << 0;
}

void TestSettingsEditor::counterSoundSample()
{
    QFETCH(bool, startOn);
    QFETCH(bool, turnOn);
    QFETCH(int, ticks);
    SettingsStore store;
    // Written before the editor is attached, so the starting value is not itself heard as the
    // sound being turned on.
    store.setCounterSound(startOn);
    int plays = 0;
    QList<HapticKind> pulses;
    RecordingHaptics haptics(&pulses);
    // The feedback gets a callback instead of a copy of the settings, so each call returns what
    // the store holds at that moment, including the value just written.
    CounterFeedback feedback([&store] { return store.values(); }, &haptics,
                             std::make_unique<TickPlayer>(countingVoices(&plays)));
    SettingsEditor editor;
    editor.setSettings(&store);
    editor.setFeedback(&feedback);

    // The card writes the store; the editor hears the sound being turned on.
    store.setCounterSound(turnOn);
    QCOMPARE(store.counterSound(), turnOn);
    QCOMPARE(plays, ticks);
    // The sample is sound only and must not set off a vibration.
    QVERIFY(pulses.isEmpty());
    // Other settings changing later play nothing.
    store.setHaptics(false);
    QCOMPARE(plays, ticks);
}

// Without a store the setters refuse by returning false, while the getters still answer from the
// defaults: stop 1 is a text scale of 1.0 and stop 2 a line height of 2.0.
void TestSettingsEditor::detachedEditorWritesNothing()
{
    SettingsEditor detached;
    QVERIFY(!detached.setFontSizeStop(3));
    QVERIFY(!detached.setLineHeightStop(3));
    QCOMPARE(detached.fontSizeStop(), 1); // the defaults' stops
    QCOMPARE(detached.lineHeightStop(), 2);
}

void TestSettingsEditor::slidersWriteExactStops()
{
    SettingsStore store;
    SettingsEditor editor;
    editor.setSettings(&store);
    QCOMPARE(editor.fontSizeStop(), 1);   // 1.0
    QCOMPARE(editor.lineHeightStop(), 2); // 2.0
    // Dragging from 100% to 140% passes 120% and stops at exactly 1.4.
    QList<double> seen;
    // Records the scale at the moment of each change signal, so skipped or doubled writes would
    // show in the list.
    QObject::connect(&store, &SettingsStore::changed, [&] { seen << store.textScale(); });
    for (int stop = 2; stop <= 3; ++stop)
        QVERIFY(editor.setFontSizeStop(stop));
    QCOMPARE(seen.size(), 2);
    // Compared with == on purpose: QCOMPARE treats nearly equal doubles as equal and would let a
    // rounding error from repeated 0.2 steps pass.
    QVERIFY(seen.at(0) == 1.2);
    QVERIFY(store.textScale() == 1.4);
    QCOMPARE(editor.fontSizeText(), u"١٤٠%"_s);
    // Stops 6 and 0 are tried as the far values: line height runs from 1.6 in steps of 0.2, so
    // stop 6 is 1.6 + 6 × 0.2 = 2.8.
    QVERIFY(editor.setLineHeightStop(6));
    QVERIFY(store.lineHeight() == 2.8);
    QVERIFY(editor.setLineHeightStop(0));
    QVERIFY(store.lineHeight() == 1.6);
}

void TestSettingsEditor::valueTextsFollowTheStore()
{
    SettingsStore store;
    SettingsEditor editor;
    editor.setSettings(&store);
    QSignalSpy values(&editor, &SettingsEditor::valuesChanged);
    // No number changes here, but the texts do, since their digits follow the language. The editor
    // therefore has to announce new values.
    store.setLang("en");
    QCOMPARE(values.size(), 1);
    QCOMPARE(editor.fontSizeText(), u"100%"_s);
    QCOMPARE(editor.lineHeightText(), u"2.0"_s);
    store.setLineHeight(2.2);
    QCOMPARE(editor.lineHeightText(), u"2.2"_s);
    // Traced back from the value: (2.2 − 1.6) / 0.2 = 3.
    QCOMPARE(editor.lineHeightStop(), 3);
}

void TestSettingsEditor::swatchesAreTheDayColours()
{
    SettingsStore store;
    SettingsEditor editor;
    editor.setSettings(&store);
    const QVariantList expected{QColor("#0B6B5A"), QColor("#1F4E8C"), QColor("#8A5A12"), QColor("#8E2C48")};
    // Whatever the theme and colour-blind setting, the swatches keep the day colours.
    for (int theme : {0, 2, 3, 4, 5}) {
        store.setTheme(theme);
        // Even themes run with the colour-blind setting on and odd ones with it off, so both
        // values are covered in one loop.
        store.setColourBlindSafe(theme % 2 == 0);
        QVariantList colours;
        QStringList names;
        for (const QVariant &accent : editor.accents()) {
            colours << accent.toMap().value("colour");
            names << accent.toMap().value("name").toString();
        }
        QCOMPARE(colours, expected);
        // The order counts as well as the names, because the accent is stored as a position in
        // this list.
        QCOMPARE(names, (QStringList{"emerald", "sapphire", "gold", "rose"}));
    }
}

void TestSettingsEditor::aboutViewFollowsLanguage()
{
    auto content = std::make_shared<BookContent>();
    content->book = u"دالمير"_s;
    content->author = u"المؤلف"_s;
    content->intro = {u"مقدمة"_s};
    content->introEn = {u"Intro."_s};
    BookHandle handle(content);
    AboutView view;
    // The spy is in place before the book is set, so setting the book and switching the language
    // account for the two or more signals expected below.
    QSignalSpy changed(&view, &AboutView::sectionsChanged);
    view.setBook(&handle);
    QCOMPARE(view.title(), u"دالمير"_s);
    // Asks the view for its sections on each call, so the headings before and after the switch are
    // both current.
    const auto headingsOf = [&] {
        QStringList h;
        for (const QVariant &s : view.sections())
            h << s.toMap().value("heading").toString();
        return h;
    };
    QVERIFY(!headingsOf().contains(u"The author's introduction"_s));
    view.setEnglish(true);
    QVERIFY(changed.size() >= 2);
    QVERIFY(headingsOf().contains(u"The author's introduction"_s));
    QVERIFY(headingsOf().contains(u"In Arabic"_s));
    const QVariantMap first = view.sections().first().toMap();
    QCOMPARE(first.value("kind").toInt(), int(AboutView::NameQuote));
    // This label stays Arabic even with English on.
    QCOMPARE(view.licenceButtonLabel(), u"نص رخصة الخطوط"_s);
}

void TestSettingsEditor::licencesArriveJoined()
{
    QTemporaryDir dir;
    writeLicences(dir.path(), true);
    AssetBundle bundle(dir.path());
    LicenceTexts licences;
    licences.setBundle(&bundle);
    QSignalSpy ready(&licences, &LicenceTexts::ready);
    licences.request();
    // The load is asynchronous: busy is already set when request returns, and the waiting check
    // below runs the event loop that lets it finish.
    QVERIFY(licences.busy());
    QTRY_VERIFY(!licences.busy());
    QCOMPARE(ready.size(), 1);
    const QString text = ready.first().first().toString();
    // These two checks fix the shape by hand: a blank line between texts and no newline at the
    // end. The comparison after them then covers the whole text.
    QVERIFY2(text.startsWith(u"Licence 0\n\nLicence 1\n\nLicence 2\n\n"_s), qPrintable(text));
    QVERIFY2(text.endsWith(u":\n\nLicence 4"_s), qPrintable(text));
    QCOMPARE(text, licenceDialogText({u"Licence 0\n"_s, u"Licence 1\n"_s, u"Licence 2\n"_s, u"Licence 3\n"_s,
                                      u"Licence 4\n"_s}));

    // Again: served from the cache, no new reads.
    licences.request();
    QTRY_VERIFY(!licences.busy());
    QCOMPARE(ready.size(), 2);
    // Five assets were read for the first request, and the second added none.
    QCOMPARE(bundle.readsStarted(), 5);
}

// One missing text withholds the whole answer. The loader still has to leave its busy state, or
// the page would wait forever.
void TestSettingsEditor::licencesMissingGiveNothing()
{
    QTemporaryDir dir;
    writeLicences(dir.path(), false);
    AssetBundle bundle(dir.path());
    LicenceTexts licences;
    licences.setBundle(&bundle);
    QSignalSpy ready(&licences, &LicenceTexts::ready);
    licences.request();
    QTRY_VERIFY(!licences.busy());
    QCOMPARE(ready.size(), 0);
}

void TestSettingsEditor::licencesAfterLeavingGiveNothing()
{
    QTemporaryDir dir;
    writeLicences(dir.path(), true);
    AssetBundle bundle(dir.path());
    LicenceTexts licences;
    licences.setBundle(&bundle);
    QSignalSpy ready(&licences, &LicenceTexts::ready);
    licences.request();
    // Leaving does not stop the load, which runs on until busy drops, but its result is no longer
    // announced.
    licences.setActive(false); // the page was left while the texts load
    QTRY_VERIFY(!licences.busy());
    QCOMPARE(ready.size(), 0);
    // Back on the page, a new request shows them.
    licences.setActive(true);
    licences.request();
    QTRY_VERIFY(!licences.busy());
    QCOMPARE(ready.size(), 1);
}

void TestSettingsEditor::licencesDestroyedMidLoad()
{
    QTemporaryDir dir;
    writeLicences(dir.path(), true);
    AssetBundle bundle(dir.path());
    auto licences = std::make_unique<LicenceTexts>();
    licences->setBundle(&bundle);
    licences->request();
    licences.reset(); // the page and its loader are gone before the texts arrive
    // A second loader on the same bundle keeps the event loop turning, so results meant for the
    // destroyed one have a chance to arrive. It must still get its own single answer.
    LicenceTexts marker;
    marker.setBundle(&bundle);
    QSignalSpy ready(&marker, &LicenceTexts::ready);
    marker.request();
    QTRY_VERIFY(!marker.busy());
    QCOMPARE(ready.size(), 1);
}

// No window is shown, so a core application is enough. It supplies the event loop the waiting
// checks need.
QTEST_GUILESS_MAIN(TestSettingsEditor)
#include "tst_settingseditor.moc"
