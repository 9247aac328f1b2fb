// The tasbeeh page counts from the keyboard as from a click: Space or Enter counts
// one, a held key (the keyboard's auto-repeat) still counts once.
#include "core/approot.h"
#include "core/contentloader.h"
#include "core/fonts.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

extern void qml_register_types_Nuralin();

class TestTasbeehKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysCountOncePerPress_data();
    void keysCountOncePerPress();

private:
    std::shared_ptr<const BookContent> m_book;
};

void TestTasbeehKeys::initTestCase()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    registerFonts(QStringLiteral(NURALIN_DATA_DIR "/assets/fonts"));
    QFile file(QStringLiteral(NURALIN_SOURCE_DIR "/assets/data/dalmeer.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ContentLoadResult result = parseContent(file.readAll());
    QVERIFY2(result.content, qPrintable(result.error));
    m_book = result.content;
    qml_register_types_Nuralin();
}

void TestTasbeehKeys::keysCountOncePerPress_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
}

void TestTasbeehKeys::keysCountOncePerPress()
{
    QFETCH(int, key);
    SettingsStore settings;
    ProgressStore progress([] { return QDate(2025, 3, 7); });
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    auto *root = engine.singletonInstance<AppRoot *>(qmlTypeId("Nuralin", 1, 0, "AppRoot"));
    QVERIFY(root);
    root->attach(&settings, &progress, nullptr, m_book, true);

    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Nuralin\nWindow { width: 700; height: 900; visible: true\n"
                      "  TasbeehPage { anchors.fill: parent } }",
                      QUrl(QStringLiteral("qrc:/qt/qml/Nuralin/TasbeehKeysTest.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *area = window->findChild<QQuickItem *>(QStringLiteral("tasbeehCountingArea"));
    QVERIFY(area);
    area->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(area->hasActiveFocus());

    const auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(window.get(), &event);
    };
    // One press held down: the first event counts, the repeats do not.
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 5; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    QCOMPARE(progress.tasbeehCount(), 1);
    // A second press counts again.
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, false);
    QCOMPARE(progress.tasbeehCount(), 2);
}

QTEST_MAIN(TestTasbeehKeys)
#include "tst_tasbeehkeys.moc"
