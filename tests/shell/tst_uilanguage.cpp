#include "quickharness.h"

#include <QQuickItem>
#include <QTest>

using TestSupport::QuickHarness;

namespace {

// Every text the page shows, wherever it sits.
QStringList shownTexts(QQuickItem *item)
{
    QStringList texts;
    if (item->isVisible()) {
        if (item->inherits("QQuickText"))
            texts << item->property("text").toString();
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children)
            texts << shownTexts(child);
    }
    return texts;
}

} // namespace

class TestUiLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QuickHarness::prepare(); }
    void switchingRetranslatesAShownPage();
};

// The language switch takes effect on the page in front of the user, both ways,
// without opening it again.
void TestUiLanguage::switchingRetranslatesAShownPage()
{
    QuickHarness quick;
    QQuickItem *page = quick.open(QStringLiteral("FavouritesPage"));
    QVERIFY(page);
    QVERIFY(shownTexts(page).contains(QStringLiteral("ليس لديك أذكار مفضلة بعد")));

    QVERIFY(quick.settings().set(QStringLiteral("lang"), QStringLiteral("en")));
    QTRY_VERIFY(shownTexts(page).contains(QStringLiteral("No favorites added yet")));
    QVERIFY(!shownTexts(page).contains(QStringLiteral("ليس لديك أذكار مفضلة بعد")));

    QVERIFY(quick.settings().set(QStringLiteral("lang"), QStringLiteral("ar")));
    QTRY_VERIFY(shownTexts(page).contains(QStringLiteral("ليس لديك أذكار مفضلة بعد")));
}

QTEST_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
