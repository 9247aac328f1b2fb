/*
 * Feeds fixed inputs to static functions of the host window and of the failure window and compares
 * the answers, so no window is opened. The first three pairs cover scaling to the screen's dpi,
 * reading the dark setting and recognising a colour change; the last two cover the look and the
 * text shown when the module cannot start. Each slot ending in _data fills a table, and its
 * partner runs once per row. No application object exists while they run, so the functions called
 * here must manage without one.
 */
#include "hostwindow.h"
#include "startfailure.h"

#include <QTest>

// QTest's columns and QFETCH identify a type through Qt's metatype system, which is why enums from
// the host's own headers are declared to it.
Q_DECLARE_METATYPE(UiLanguage)
Q_DECLARE_METATYPE(StartFailure::Fault)

class TestHostWindow : public QObject
{
    Q_OBJECT
private slots:
    void scaledRect_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("96 dpi") << 96 << QRect(10, 10, 1100, 820);
        // The factor is dpi / 96: 120 / 96 = 1.25 makes 10 into 12.5, kept as 12, while 1100
        // becomes 1375 and 820 becomes 1025 exactly.
        QTest::newRow("120 dpi") << 120 << QRect(12, 12, 1375, 1025);
        QTest::newRow("144 dpi") << 144 << QRect(15, 15, 1650, 1230);
        // 1.75 × 10 = 17.5 and 1.75 × 820 = 1435: truncation, not rounding.
        QTest::newRow("168 dpi") << 168 << QRect(17, 17, 1925, 1435);
    }
    void scaledRect()
    {
        QFETCH(int, dpi);
        QFETCH(QRect, expected);
        QCOMPARE(HostWindow::scaledRect(dpi), expected);
    }

    void darkTitleBar_data()
    {
        // The type streamed into a row must match its column exactly, so the rows below wrap their
        // values in std::optional; a bare 0 would arrive as an int and stop the test.
        QTest::addColumn<std::optional<quint32>>("value");
        QTest::addColumn<std::optional<bool>>("expected");
        QTest::newRow("dark apps") << std::optional<quint32>(0) << std::optional<bool>(true);
        QTest::newRow("light apps") << std::optional<quint32>(1) << std::optional<bool>(false);
        QTest::newRow("odd value reads as light") << std::optional<quint32>(7) << std::optional<bool>(false);
        // An empty answer is distinct from false: without a stored value the function must not
        // decide for light.
        QTest::newRow("absent leaves it") << std::optional<quint32>() << std::optional<bool>();
    }
    void darkTitleBar()
    {
        QFETCH(std::optional<quint32>, value);
        QFETCH(std::optional<bool>, expected);
        QCOMPARE(HostWindow::darkTitleBarFrom(value), expected);
    }

    void colourModeChange_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<bool>("expected");
        QTest::newRow("light/dark apps switched") << "ImmersiveColorSet" << true;
        QTest::newRow("regional settings") << "intl" << false;
        QTest::newRow("environment") << "Environment" << false;
        QTest::newRow("policy refresh names nothing") << "" << false;
        // Catches a comparison by prefix; the name has to match as a whole.
        QTest::newRow("another area starting alike") << "ImmersiveColorSetX" << false;
    }
    void colourModeChange()
    {
        QFETCH(QString, area);
        QFETCH(bool, expected);
        QCOMPARE(HostWindow::isColourModeChange(area), expected);
    }

    // The failure window speaks the language and wears the look the user chose; a file
    // that says nothing usable leaves Arabic and the system's light or dark.
    void failureLook_data()
    {
        QTest::addColumn<QByteArray>("preferences");
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<bool>("dark");
        QTest::newRow("no file") << QByteArray() << false << UiLanguage::Ar << false;
        QTest::newRow("no file, dark system") << QByteArray() << true << UiLanguage::Ar << true;
        // A stored theme of 2 or 3 gives dark on a light system and 1 gives light on a dark one,
        // so the system's state counts only for 0 or when no theme can be read.
        QTest::newRow("english, night") << QByteArray(R"({"lang":"en","theme":2})") << false << UiLanguage::En << true;
        QTest::newRow("arabic, black") << QByteArray(R"({"lang":"ar","theme":3})") << false << UiLanguage::Ar << true;
        QTest::newRow("day on a dark system") << QByteArray(R"({"theme":1})") << true << UiLanguage::Ar << false;
        QTest::newRow("system theme follows it") << QByteArray(R"({"lang":"en","theme":0})") << true << UiLanguage::En << true;
        // The closing brace is missing. The text still contains an English setting, but nothing
        // may be picked out of a document that does not parse, so the language stays Arabic.
        QTest::newRow("not JSON") << QByteArray("{\"lang\":\"en\"") << false << UiLanguage::Ar << false;
    }
    void failureLook()
    {
        QFETCH(QByteArray, preferences);
        QFETCH(bool, systemDark);
        QFETCH(UiLanguage, language);
        QFETCH(bool, dark);
        const StartFailure::Look look = StartFailure::lookFrom(preferences, systemDark);
        QCOMPARE(look.language, language);
        QCOMPARE(look.dark, dark);
    }

    // The host carries the Arabic for its window: the module that holds every other
    // text is what may be missing.
    void failureMessage_data()
    {
        QTest::addColumn<StartFailure::Fault>("fault");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("detail");
        const QString en = QStringLiteral("Nuralin cannot start");
        const QString ar = QStringLiteral("تعذّر تشغيل نورالين");
        // U+2066 and U+2069 open and close a left-to-right isolate, which keeps numbers and Latin
        // words in order inside Arabic text. The English row for a damaged module expects the same
        // marks, so they do not depend on the language.
        const QString isolatedDetail = QChar(0x2066) + QStringLiteral("12 bytes where the build made 34") + QChar(0x2069);
        QTest::newRow("missing, English") << StartFailure::Fault::ModuleMissing << UiLanguage::En << en
                                          << "The program's main module is missing." << QString();
        QTest::newRow("damaged, English") << StartFailure::Fault::ModuleDamaged << UiLanguage::En << en
                                          << "The program's main module is damaged or incomplete." << isolatedDetail;
        QTest::newRow("missing, Arabic") << StartFailure::Fault::ModuleMissing << UiLanguage::Ar << ar
                                         << "الوحدة الرئيسية للبرنامج مفقودة." << QString();
        QTest::newRow("unloadable, Arabic") << StartFailure::Fault::ModuleUnloadable << UiLanguage::Ar << ar
                                            << "تعذّر تحميل الوحدة الرئيسية للبرنامج." << isolatedDetail;
    }
    void failureMessage()
    {
        QFETCH(StartFailure::Fault, fault);
        QFETCH(UiLanguage, language);
        QFETCH(QString, title);
        QFETCH(QString, reason);
        QFETCH(QString, detail);
        const QString path = QStringLiteral("/usr/lib/nuralin/libnuralin_app.so");
        // The same detail text goes in on every row. The rows for a missing module expect an empty
        // detail back, which shows that it is dropped for that fault.
        const StartFailure::Message m =
                StartFailure::messageFor(fault, path, QStringLiteral("12 bytes where the build made 34"), language);
        QCOMPARE(m.title, title);
        QCOMPARE(m.reason, reason);
        QCOMPARE(m.detail, detail);
        // The path is named whole, kept left to right inside an Arabic line.
        QVERIFY2(m.place.contains(QChar(0x2066) + path + QChar(0x2069)), qPrintable(m.place));
        // Advice and button text are only required to be present, so their wording can change
        // without touching this table.
        QVERIFY(!m.advice.isEmpty());
        QVERIFY(!m.close.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestHostWindow)
#include "tst_hostwindow.moc"
