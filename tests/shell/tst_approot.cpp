// The application root's palette follows the settings: at start-up and with reduced
// motion at once, otherwise fading through blends to exactly the new theme.
#include "shell/approot.h"
#include "core/palette.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"

#include <QSignalSpy>
#include <QTest>

// Each test declares the stores before the root, so the root, which is given plain pointers to
// them, is destroyed first.
class TestAppRoot : public QObject
{
    Q_OBJECT

private slots:
    void startUpPaletteIsShownAtOnce();
    void themeChangeFades();
    void reducedMotionChangesAtOnce();
    void changeDuringFadeEndsAtTheLatest();
};

namespace {

// Returns a copy, so a palette taken before a change keeps its colours while the root fades on.
PaletteColours coloursOf(AppRoot &root)
{
    return root.palette()->colours();
}

} // namespace

void TestAppRoot::startUpPaletteIsShownAtOnce()
{
    SettingsStore settings;
    // Set before attach(), this is the start-up theme; set afterwards it would be a change and
    // fade.
    QVERIFY(settings.set("theme", int(ReadingTheme::Night)));
    ProgressStore progress;
    AppRoot root;
    root.attach(&settings, &progress, nullptr, nullptr, true);
    QVERIFY(coloursOf(root) == resolvePalette(ReadingTheme::Night, Accent::Emerald, false));
}

void TestAppRoot::themeChangeFades()
{
    SettingsStore settings;
    ProgressStore progress;
    AppRoot root;
    root.attach(&settings, &progress, nullptr, nullptr, true);
    const PaletteColours before = coloursOf(root);
    const PaletteColours after = resolvePalette(ReadingTheme::Black, Accent::Emerald, false);

    // Created after attach(), so the spy counts only what the theme change causes.
    QSignalSpy changes(&root, &AppRoot::paletteChanged);
    // The event loop does not run between this call and the two comparisons below, so they see the
    // state in which the fade starts.
    QVERIFY(settings.set("theme", int(ReadingTheme::Black)));
    // No colour jumps (the flags are the new theme's from the start).
    QCOMPARE(coloursOf(root).background, before.background);
    QCOMPARE(coloursOf(root).text, before.text);
    // Waiting runs the event loop, which lets the fade advance. The whole palette must match, so
    // stopping at a close blend would time out.
    QTRY_VERIFY_WITH_TIMEOUT(coloursOf(root) == after, 2000);
    // It passed through at least one blend on the way.
    QVERIFY(changes.size() >= 2);
    QVERIFY(root.palette()->colours().isDark);
}

void TestAppRoot::reducedMotionChangesAtOnce()
{
    SettingsStore settings;
    QVERIFY(settings.set("reduceMotion", true));
    ProgressStore progress;
    AppRoot root;
    root.attach(&settings, &progress, nullptr, nullptr, true);
    QSignalSpy changes(&root, &AppRoot::paletteChanged);
    QVERIFY(settings.set("accent", int(Accent::Gold)));
    // No theme was set, so the expected palette uses System; with no wait before the check, a fade
    // would fail it.
    QVERIFY(coloursOf(root) == resolvePalette(ReadingTheme::System, Accent::Gold, false));
    // One change means one signal; passing through blends would emit more.
    QCOMPARE(changes.size(), 1);
}

void TestAppRoot::changeDuringFadeEndsAtTheLatest()
{
    SettingsStore settings;
    ProgressStore progress;
    AppRoot root;
    root.attach(&settings, &progress, nullptr, nullptr, true);
    QVERIFY(settings.set("theme", int(ReadingTheme::Night)));
    // qWait keeps the event loop running, so the fade to Night can get under way before Paper
    // replaces it.
    QTest::qWait(60);
    QVERIFY(settings.set("theme", int(ReadingTheme::Paper)));
    QTRY_VERIFY_WITH_TIMEOUT(coloursOf(root) == resolvePalette(ReadingTheme::Paper, Accent::Emerald, false), 2000);
    // The wait above ends at the first match, so a leftover step of the Night fade could still
    // overwrite Paper; this gives it time to show.
    QTest::qWait(300); // and stays there
    QVERIFY(coloursOf(root) == resolvePalette(ReadingTheme::Paper, Accent::Emerald, false));
}

QTEST_GUILESS_MAIN(TestAppRoot)
#include "tst_approot.moc"
