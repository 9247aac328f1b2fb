/*
 * Drives Startup through a whole launch with real preferences and content files in a temporary
 * directory, while two recording fakes count the calls to the reminder and update services. Each
 * data row sets the content bytes, whether the expected digest fits them, and whether the launch
 * may go on. The test waits for loaded, checks settings and progress, then calls rootShown and
 * looks at which services ran.
 */
#include "core/contentloader.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"
#include "core/startup.h"
#include "core/startupservices.h"
#include "platform/preferencesstore.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Keeps the language as it was at the moment of the call, which shows that the settings were
// loaded before reminders were scheduled.
struct RecordingReminders : ReminderScheduling {
    int calls = 0;
    QString langSeen;
    void rescheduleReminders(const SettingsStore &settings) override
    {
        ++calls;
        langSeen = settings.values().lang;
    }
};

struct RecordingUpdates : DailyUpdateCheck {
    int calls = 0;
    void runDailyUpdateCheck() override { ++calls; }
};

const QByteArray smallBook = R"({"book":"دالمير","author":"بلمارو","sources":[],"intro":[],"fadl":[],
 "chapters":[{"num":1,"title":"باب","items":[{"id":1,"text":"نص","rv":{"s":"approved"}}]}]})";

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // The QFile closes on return, so the bytes are on disk before the caller uses the path. The
    // directory is shared by the rows, and each row overwrites the files of the one before.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

private slots:
    void outcome_data()
    {
        QTest::addColumn<QByteArray>("fileBytes");
        QTest::addColumn<bool>("digestOfFile");
        QTest::addColumn<bool>("expectRun");
        QTest::newRow("verified content runs") << smallBook << true << true;
        QTest::newRow("digest mismatch stops") << smallBook << false << false;
        // A file that cannot be decoded is treated as tampered even if its digest matched.
        QTest::newRow("undecodable stops") << QByteArray("\xff\xfe not json") << true << false;
    }

    void outcome()
    {
        QFETCH(QByteArray, fileBytes);
        QFETCH(bool, digestOfFile);
        QFETCH(bool, expectRun);

        const QString contentPath = writeFile(QStringLiteral("content.json"), fileBytes);
        QByteArray digest = QCryptographicHash::hash(fileBytes, QCryptographicHash::Sha256);
        if (!digestOfFile)
            digest[0] = char(digest[0] ^ 0x01);

        writeFile(QStringLiteral("preferences.json"), R"({"lang":"en","fav":["1"]})");
        PreferencesStore prefs(dir.filePath(QStringLiteral("preferences.json")));
        ContentLoader loader(contentPath, digest);
        SettingsStore settings;
        ProgressStore progress;
        RecordingReminders reminders;
        RecordingUpdates updates;
        Startup::Services services;
        services.preferences = &prefs;
        services.content = &loader;
        services.reminders = &reminders;
        services.updates = &updates;
        services.updateCheckDelayMs = 50;
        Startup startup(&settings, &progress, services);

        QSignalSpy loaded(&startup, &Startup::loaded);
        startup.run();
        // The signal may come inside run() or later from the event loop; wait() alone would miss
        // an early one and time out.
        QVERIFY(loaded.count() == 1 || loaded.wait(5000));
        QCOMPARE(loaded.first().first().toBool(), expectRun);
        QCOMPARE(startup.contentOk(), expectRun);
        // Settings and progress are loaded whatever the content check says.
        QCOMPARE(settings.values().lang, QStringLiteral("en"));
        QVERIFY(progress.isFavourite(1));

        startup.rootShown();
        if (expectRun) {
            // No event loop runs after rootShown, so the reminders must be scheduled by the time
            // it returns.
            QCOMPARE(reminders.calls, 1);
            QCOMPARE(reminders.langSeen, QStringLiteral("en"));
            QCOMPARE(updates.calls, 0); // not before its delay
            QTRY_COMPARE(updates.calls, 1);
        } else {
            // Four times the 50 ms delay, so a wrongly started update check would be counted
            // before the comparison with zero.
            QTest::qWait(200);
            QCOMPARE(reminders.calls, 0);
            QCOMPARE(updates.calls, 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
