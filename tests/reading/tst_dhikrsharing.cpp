/*
 * Exercises copying and sharing an item, with a recording clipboard and share sheet in place of
 * the real services. Rig wires a test book, the two fakes and a DhikrSharing together; tests then
 * look at the returned outcome and at the texts the fakes logged. A refused share goes on to the
 * clipboard, so several tests check both logs. The mail share sheet is tested separately with a
 * fake URL launcher.
 */
#include "cardbook.h"

#include "recordingfakes.h"
#include "reading/copyformats.h"
#include "reading/dhikrsharing.h"
#include "platform/qt/mailsharesheet.h"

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
    void shareFallsBackToCopying();
    void mailShareNeedsAMailProgram_data();
    void mailShareNeedsAMailProgram();
    void unknownItemDoesNothing();
    void refusalsAreReported();
};

namespace {

// Members are built in declaration order: the logs come before the fakes that hold their
// addresses, and the fakes before the sharing object that points to them. Because of these
// internal pointers a Rig must stay in place.
struct Rig
{
    std::shared_ptr<BookContent> book = CardBook::make();
    BookHandle handle{book};
    QStringList copied;
    QStringList shared;
    RecordingClipboard clipboard;
    RecordingShareSheet sheet;
    DhikrSharing sharing{&clipboard, &sheet};

    // With accept false both fakes refuse, yet they still log the text they were offered.
    explicit Rig(bool accept = true)
        : clipboard(&copied, accept)
        , sheet(&shared, accept)
    {
        sharing.setBook(&handle);
    }
    // Dereferences the lookup directly, so the id has to be one the book contains.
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
    // The expected text comes from the same formatting functions, so this checks which text is
    // chosen and not its wording. The Arabic-only text takes no language, so the interface
    // language must not affect it.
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

    QCOMPARE(rig.sharing.share(CardBook::kFull, QRectF(10, 20, 300, 400)), DhikrSharing::Shared);
    QCOMPARE(rig.shared, QStringList{copyText(rig.item(CardBook::kFull),
                                              english ? UiLanguage::En : UiLanguage::Ar, *rig.book)});
    // A share that succeeds leaves the clipboard alone.
    QVERIFY(rig.copied.isEmpty());
}

void TestDhikrSharing::unknownItemDoesNothing()
{
    Rig rig;
    QVERIFY(!rig.sharing.copy(9999, true));
    QVERIFY(!rig.sharing.copy(9999, false));
    // The outcome is read as a bool here, so the value returned for a failed share must be zero.
    QVERIFY(!rig.sharing.share(9999));
    QVERIFY(rig.copied.isEmpty());
    QVERIFY(rig.shared.isEmpty());
    QCOMPARE(rig.sharing.fullText(9999), QString());

    // Both services work here, but no book was set, so there is nothing to look the item up in.
    DhikrSharing bookless(&rig.clipboard, &rig.sheet);
    QVERIFY(!bookless.copy(CardBook::kFull, false));
    // Without services nothing is reported as done.
    DhikrSharing serviceless(nullptr, nullptr);
    serviceless.setBook(&rig.handle);
    QVERIFY(!serviceless.copy(CardBook::kPlain, false));
    QVERIFY(!serviceless.share(CardBook::kPlain));
}

void TestDhikrSharing::refusalsAreReported()
{
    Rig rig(false);
    QVERIFY(!rig.sharing.copy(CardBook::kPlain, false));
    // The sheet refuses first, then the clipboard. The logs therefore hold one shared text and two
    // copied ones, the first of those from the plain copy above.
    QCOMPARE(rig.sharing.share(CardBook::kPlain), DhikrSharing::NotShared);
    QCOMPARE(rig.copied.size(), 2); // the share fell back to the clipboard, which refused too
    QCOMPARE(rig.shared.size(), 1);
}

// Without a mail program the share sheet refuses; the full text is copied instead and
// the outcome says so, for the confirmation.
void TestDhikrSharing::shareFallsBackToCopying()
{
    Rig rig;
    // Just the sheet refuses; the clipboard still accepts, so the outcome is Copied and both logs
    // hold the same full text. The language was not set, and Arabic is expected.
    rig.sheet.accept = false;
    QCOMPARE(rig.sharing.share(CardBook::kFull), DhikrSharing::Copied);
    const QString full = copyText(rig.item(CardBook::kFull), UiLanguage::Ar, *rig.book);
    QCOMPARE(rig.shared, QStringList{full});
    QCOMPARE(rig.copied, QStringList{full});
}

// The mail share asks whether anything handles mailto: before opening it.
void TestDhikrSharing::mailShareNeedsAMailProgram_data()
{
    QTest::addColumn<bool>("handled");
    QTest::newRow("a mail program") << true;
    QTest::newRow("none") << false;
}

void TestDhikrSharing::mailShareNeedsAMailProgram()
{
    QFETCH(bool, handled);
    // open() succeeds whenever it is called, so the result of the share depends on what canOpen()
    // answers for mailto.
    struct Launcher final : UrlLauncher
    {
        bool handled = false;
        QList<QUrl> opened;
        bool open(const QUrl &url) override { opened.append(url); return true; }
        bool canOpen(const QUrl &url) override { return url.scheme() == u"mailto" && handled; }
    };
    Launcher launcher;
    launcher.handled = handled;
    MailShareSheet sheet(&launcher);
    QCOMPARE(sheet.share(QStringLiteral("سبحان الله")), handled);
    // The count shows that the sheet asked first: with no handler nothing may be opened, not even
    // in a failed attempt.
    QCOMPARE(launcher.opened.size(), handled ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestDhikrSharing)
#include "tst_dhikrsharing.moc"
