/*
 * Checks which folders the program takes its module, assets and icons from, and where it keeps its
 * settings. The layout and icon tests build a fresh tree of empty files under a temporary root,
 * ask RuntimeLayout about it and compare full paths. The settings folder tests steer the code
 * through environment variables of the test process instead, so each of them puts
 * NURALIN_CONFIG_DIR into the state it needs before asking. No application object exists here, so
 * the code under test has to work without one.
 */
#include "platform/runtimelayout.h"

#include "layoutconfig.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
void touch(const QString &path)
{
    // open() does not create folders, so the parent path is made first; mkpath also succeeds when
    // the path is already there.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed open records a test failure but returns from this helper only; the calling test
    // runs on.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}
}

class TestRuntimeLayout : public QObject
{
    Q_OBJECT
private slots:
    // files: what exists under the temporary root; exe: the executable's folder.
    void findsTheLayout_data()
    {
        // Paths in all five columns are relative to the temporary root, which has a new name for
        // each row.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("moduleDir");
        QTest::addColumn<QString>("assetDir");
        QTest::addColumn<QString>("iconThemeDir");
        const QString module = QLatin1String(LayoutConfig::moduleFile);
        // The NURALIN_TEST_ macros must be string literals, because they are joined to "prefix/"
        // at compile time.
        const QString moduleDir = QStringLiteral("prefix/" NURALIN_TEST_MODULEDIR);
        const QString assetDir = QStringLiteral("prefix/" NURALIN_TEST_ASSETDIR);
        const QString iconDir = QStringLiteral("prefix/" NURALIN_TEST_DATADIR "/icons/hicolor");
        // The icon folder is expected although no row creates it: the layout names that path
        // whether or not it exists.
        QTest::newRow("build tree: module in data/")
                << QStringList{"build/data/" + module, "build/data/assets/data/dalmeer.json"} << "build"
                << "build/data" << "build/data/assets" << "build/data/icons/hicolor";
        QTest::newRow("installed tree")
                << QStringList{moduleDir + '/' + module, assetDir + "/data/dalmeer.json"}
                << "prefix/" NURALIN_TEST_BINDIR << moduleDir << assetDir << iconDir;
        // Here data/ does exist beside the executable but holds only readme.txt, so the expected
        // folders are the installed ones.
        QTest::newRow("a data folder without the module is not the build tree")
                << QStringList{"prefix/" NURALIN_TEST_BINDIR "/data/readme.txt"} << "prefix/" NURALIN_TEST_BINDIR
                << moduleDir << assetDir << iconDir;
        QTest::newRow("nothing there: the installed places, which then fail to load")
                << QStringList{} << "prefix/" NURALIN_TEST_BINDIR << moduleDir << assetDir << iconDir;
    }
    void findsTheLayout()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, exe);
        QFETCH(QString, moduleDir);
        QFETCH(QString, assetDir);
        QFETCH(QString, iconThemeDir);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Made separately because a row's files need not lie under exe; no executable file is
        // needed, just its folder.
        QDir().mkpath(root.filePath(exe));
        for (const QString &file : files)
            touch(root.filePath(file));
        const RuntimeLayout layout = RuntimeLayout::forExecutableDir(root.filePath(exe));
        // cleanPath works on the text alone, so the layout must already return its paths without
        // dot segments or doubled slashes to be equal.
        QCOMPARE(layout.moduleDir, QDir::cleanPath(root.filePath(moduleDir)));
        QCOMPARE(layout.assetDir, QDir::cleanPath(root.filePath(assetDir)));
        QCOMPARE(layout.iconThemeDir, QDir::cleanPath(root.filePath(iconThemeDir)));
        QCOMPARE(layout.modulePath(), layout.moduleDir + '/' + QLatin1String(LayoutConfig::moduleFile));
    }

    // sizes: the bitmap sizes present; scalable: whether the SVG is.
    void iconFiles_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<bool>("scalable");
        QTest::newRow("every size") << QList<int>{48, 128, 256} << true;
        QTest::newRow("bitmaps only") << QList<int>{128, 48} << false;
        QTest::newRow("scalable only") << QList<int>{} << true;
        QTest::newRow("none") << QList<int>{} << false;
    }
    void iconFiles()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(bool, scalable);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString theme = root.filePath("data/icons/hicolor");
        const QString name = QLatin1String(LayoutConfig::iconName);
        // Both %2 markers are filled by one arg() call, so size 48 gives .../48x48/apps/ followed
        // by the icon name.
        for (int size : sizes)
            touch(QStringLiteral("%1/%2x%2/apps/%3.png").arg(theme).arg(size).arg(name));
        // A size desktops do not ask for, and another program's icon, are not taken.
        touch(QStringLiteral("%1/64x64/apps/%2.png").arg(theme, name));
        touch(QStringLiteral("%1/48x48/apps/other.png").arg(theme));
        if (scalable)
            touch(QStringLiteral("%1/scalable/apps/%2.svg").arg(theme, name));

        RuntimeLayout layout;
        layout.iconThemeDir = theme;
        QStringList expected;
        // Bitmaps are expected largest first, whatever order the row lists them in: {128, 48}
        // stays as it is and {48, 128, 256} becomes 256, 128, 48.
        std::sort(sizes.begin(), sizes.end(), std::greater<>());
        for (int size : sizes)
            expected << QStringLiteral("%1/%2x%2/apps/%3.png").arg(theme).arg(size).arg(name);
        // The SVG is only a fallback. "every size" has one on disk yet expects just its three
        // bitmaps, while "scalable only" expects the SVG alone.
        if (scalable && sizes.isEmpty())
            expected << QStringLiteral("%1/scalable/apps/%2.svg").arg(theme, name);
        QCOMPARE(layout.iconFiles(), expected);
    }

    // The executable's lock and the module's stores must name the same folder, however
    // the override is spelt.
    void configFolder_data()
    {
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("expected"); // relative to the working folder when not absolute
        QTest::newRow("relative, with dot segments") << "a/../cfg/" << "cfg";
        QTest::newRow("absolute, trailing slash") << "/tmp/nuralin-cfg/" << "/tmp/nuralin-cfg";
        QTest::newRow("absolute, doubled slashes") << "/tmp//nuralin-cfg" << "/tmp/nuralin-cfg";
    }
    void configFolder()
    {
        QFETCH(QString, override);
        QFETCH(QString, expected);
        qputenv("NURALIN_CONFIG_DIR", override.toUtf8());
        // absoluteFilePath leaves an absolute path as it is and puts the working folder before a
        // relative one, so one expression serves all rows.
        QCOMPARE(RuntimeLayout::configFolder(), QDir::cleanPath(QDir::current().absoluteFilePath(expected)));
        qunsetenv("NURALIN_CONFIG_DIR");
    }
    void configFolderWithoutOverride()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // On Unix QStandardPaths takes its config location from this variable, which keeps the
        // test out of the real home folder.
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        // Cleared here as well, because a failed comparison in configFolder returns before its own
        // unset.
        qunsetenv("NURALIN_CONFIG_DIR");
        QCOMPARE(RuntimeLayout::configFolder(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
        // The comparison above would also hold if both sides ignored the variable; this shows that
        // the redirection took effect.
        QVERIFY(RuntimeLayout::configFolder().startsWith(home.path()));
    }
};

QTEST_APPLESS_MAIN(TestRuntimeLayout)
#include "tst_runtimelayout.moc"
