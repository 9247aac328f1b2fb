#include "cardbook.h"

#include "platform/shareservices.h"
#include "reading/clipboardservice.h"
#include "reading/copyformats.h"
#include "reading/dhikrsharing.h"

#include <QtTest>

// Copy and share hand the right text to the right service: the Arabic text alone or
// the full text in the interface language; nothing for an unknown item; a refusing
// clipboard or share sheet is reported as false, never as success.
class TestDhikrSharing : public QObject
{
    Q_OBJECT

private slots:
    void copyPutsTheChosenText_data();
    void copyPutsTheChosenText();
    void shareHandsOverTheFullText_data();
    void shareHandsOverTheFullText();
    void unknownItemDoesNothing();
    void refusalsAreReported();
};

namespace {

struct FakeClipboard final : ClipboardService
{
    FakeClipboard(QStringList *log, bool accept) : log(log), accept(accept) {}
    bool setText(const QString &text) override
    {
        log->append(text);
        return accept;
    }
    QStringList *log;
    bool accept;
};

struct FakeShareSheet final : ShareSheet
{
    FakeShareSheet(QStringList *log, bool accept) : log(log), accept(accept) {}
    bool share(const QString &text, const QString &) override
    {
        log->append(text);
        return accept;
    }
    QStringList *log;
    bool accept;
};

struct Rig
{
    std::shared_ptr<BookContent> book = CardBook::make();
    BookHandle handle{book};
    DhikrSharing sharing;
    QStringList copied;
    QStringList shared;

    explicit Rig(bool accept = true)
    {
        sharing.setBook(&handle);
        sharing.setClipboard(std::make_unique<FakeClipboard>(&copied, accept));
        sharing.setShareSheet(std::make_unique<FakeShareSheet>(&shared, accept));
    }
    const DhikrItem &item(qint64 id) const { return *itemById(*book, id); }
};

} // namespace

void TestDhikrSharing::copyPutsTheChosenText_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("withReference");

    QTest::newRow("Arabic text only, Arabic interface") << false << false;
    QTest::newRow("Arabic text only, English interface") << true << false;
    QTest::newRow("with reference, Arabic interface") << false << true;
    QTest::newRow("with reference, English interface") << true << true;
}

void TestDhikrSharing::copyPutsTheChosenText()
{
    QFETCH(bool, english);
    QFETCH(bool, withReference);
    Rig rig;
    rig.sharing.setEnglish(english);

    QVERIFY(rig.sharing.copy(CardBook::kFull, withReference));
    const DhikrItem &item = rig.item(CardBook::kFull);
    const QString expected = withReference
            ? copyText(item, english ? UiLanguage::En : UiLanguage::Ar, *rig.book)
            : arabicOnlyText(item);
    QCOMPARE(rig.copied, QStringList{expected});
    QVERIFY(rig.copied.first().startsWith(QStringLiteral("— الأول —")));
    QVERIFY(rig.shared.isEmpty());
}

void TestDhikrSharing::shareHandsOverTheFullText_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Arabic") << false;
    QTest::newRow("English") << true;
}

void TestDhikrSharing::shareHandsOverTheFullText()
{
    QFETCH(bool, english);
    Rig rig;
    rig.sharing.setEnglish(english);

    QVERIFY(rig.sharing.share(CardBook::kFull, QRectF(10, 20, 300, 400)));
    QCOMPARE(rig.shared, QStringList{copyText(rig.item(CardBook::kFull),
                                              english ? UiLanguage::En : UiLanguage::Ar, *rig.book)});
    QVERIFY(rig.copied.isEmpty());
}

void TestDhikrSharing::unknownItemDoesNothing()
{
    Rig rig;
    QVERIFY(!rig.sharing.copy(9999, true));
    QVERIFY(!rig.sharing.copy(9999, false));
    QVERIFY(!rig.sharing.share(9999));
    QVERIFY(rig.copied.isEmpty());
    QVERIFY(rig.shared.isEmpty());
    QCOMPARE(rig.sharing.fullText(9999), QString());

    DhikrSharing bookless;
    QVERIFY(!bookless.copy(CardBook::kFull, false));
}

void TestDhikrSharing::refusalsAreReported()
{
    Rig rig(false);
    QVERIFY(!rig.sharing.copy(CardBook::kPlain, false));
    QVERIFY(!rig.sharing.share(CardBook::kPlain));
    QCOMPARE(rig.copied.size(), 1);
    QCOMPARE(rig.shared.size(), 1);
}

QTEST_GUILESS_MAIN(TestDhikrSharing)
#include "tst_dhikrsharing.moc"
