// The screen that replaces the program when the book cannot be used keeps its fixed
// Arabic texts, and when the file could not even be read adds a line naming the fault
// and the path, in the interface's language.
#include "quickharness.h"

using TestSupport::QuickHarness;

Q_DECLARE_METATYPE(ContentReadFault)

class TestContentErrorScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QuickHarness::prepare(); }
    void namesTheFault_data();
    void namesTheFault();
};

void TestContentErrorScreen::namesTheFault_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<ContentReadFault>("fault");
    QTest::addColumn<QString>("line"); // empty: no line is shown

    const QString path = QStringLiteral("/opt/nuralin/share/nuralin/data/dalmeer.json");
    const QString place = QChar(0x2066) + path + QChar(0x2069);
    QTest::newRow("modified copy") << "en" << ContentReadFault::None << QString();
    QTest::newRow("missing, English") << "en" << ContentReadFault::Missing
                                      << QStringLiteral("The book file is missing:\n") + place;
    QTest::newRow("unreadable, English") << "en" << ContentReadFault::Unreadable
                                         << QStringLiteral("The book file cannot be read:\n") + place;
    QTest::newRow("missing, Arabic") << "ar" << ContentReadFault::Missing
                                     << QStringLiteral("ملف الكتاب مفقود:\n") + place;
    QTest::newRow("unreadable, Arabic") << "ar" << ContentReadFault::Unreadable
                                        << QStringLiteral("تعذّرت قراءة ملف الكتاب:\n") + place;
}

void TestContentErrorScreen::namesTheFault()
{
    QFETCH(QString, lang);
    QFETCH(ContentReadFault, fault);
    QFETCH(QString, line);

    QuickHarness quick;
    QVERIFY(quick.settings().set(QStringLiteral("lang"), lang));
    quick.root()->setContentReadFault(fault, QStringLiteral("/opt/nuralin/share/nuralin/data/dalmeer.json"));
    QVERIFY(quick.open(QStringLiteral("ContentErrorScreen")));

    QQuickItem *faultLine = quick.find(QStringLiteral("contentFaultLine"));
    QVERIFY(faultLine);
    QCOMPARE(faultLine->isVisible(), !line.isEmpty());
    QCOMPARE(faultLine->property("text").toString(), line);
    // The texts the screen is known by stay as they are, in every language.
    QVERIFY(quick.find(QStringLiteral("contentErrorMessage"))
                    ->property("text").toString()
                    .startsWith(QStringLiteral("حفاظاً على صحة نص الأذكار، لا تعمل النسخ المعدّلة.\n")));
}

QTEST_MAIN(TestContentErrorScreen)
#include "tst_contenterrorscreen.moc"
