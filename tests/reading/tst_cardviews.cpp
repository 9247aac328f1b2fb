/*
 * Creates small pieces of QML on a new harness for each row, finds their parts by object name and
 * compares properties with the book from cardbook.h. create() serves tests that only read
 * properties; showInView() serves those that need focus, keys or the mouse, because these go
 * through the harness window. Settings are changed through the harness, in most tests before the
 * view is created. Object names are the link to the QML, so renaming one there breaks the lookups
 * here.
 */
#include "cardbook.h"

#include "quickharness.h"
#include "reading/copyformats.h"

#include <QtTest>

using TestSupport::QuickHarness;

// The card's views as the program builds them from the module: the blocks a card
// shows in each language and mode, the favourites page's rows and empty state, the
// copy sheet's copy and confirmation, and the flash that never takes a touch. Any
// QML warning fails the test.
class TestCardViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before every row: a failOnWarning pattern lasts for one test function only, and toggled
    // favourites or a refusing clipboard must not carry over.
    void init();
    void cleanup();

    void cardBlocks_data();
    void cardBlocks();
    void cardChipsAndReferences_data();
    void cardChipsAndReferences();
    void referenceSwitchRemovesTheBox();
    void wordingsExpand();

    void favouritesPage();
    void copySheetCopiesAndConfirms_data();
    void copySheetCopiesAndConfirms();
    void copySheetRefusedClipboardConfirmsNothing();

    void flashLetsTouchesThrough();
    void flashForms_data();
    void flashForms();

private:
    std::unique_ptr<QQuickItem> create(const QString &qml);
    QQuickItem *showInView(const QString &qml);

    // The same book the harness shows, kept here so that tests can look up the expected texts.
    std::shared_ptr<BookContent> m_book;
    std::unique_ptr<QuickHarness> m_quick;
};

namespace {

// Every item below `root` in the visual tree, delegates included.
void collect(QQuickItem *root, QList<QQuickItem *> &out)
{
    // Follows visual parents rather than QObject ownership. A parent is listed before its own
    // children, and root itself is not included.
    for (QQuickItem *child : root->childItems()) {
        out << child;
        collect(child, out);
    }
}

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> all;
    collect(root, all);
    QList<QQuickItem *> out;
    for (QQuickItem *item : all) {
        if (item->objectName() == name)
            out << item;
    }
    return out;
}

// Gives the first match in tree order, or null. Hidden items are found too, so being found does
// not mean being shown.
QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    const QList<QQuickItem *> found = itemsNamed(root, name);
    return found.isEmpty() ? nullptr : found.first();
}

// Names of the card's optional blocks that are shown, in a fixed order.
QString shownBlocks(QQuickItem *card)
{
    // This list, not the layout on screen, sets the order of the result; the expected strings in
    // cardBlocks_data must keep to it.
    const QStringList names{"eveningAbove", "pronunciationBlock", "meaningBlock", "noTranslationBlock",
                            "verseMeaningBox", "eveningBelow", "olderPrint", "remark", "virtue", "referenceBox"};
    QStringList shown;
    for (const QString &name : names) {
        // A block shown twice would put its name in the result twice and so fail the comparison.
        for (QQuickItem *item : itemsNamed(card, name)) {
            // isVisible() also takes the parents into account, so a block inside a hidden
            // container does not count.
            if (item->isVisible())
                shown << name;
        }
    }
    return shown.join(u' ');
}

} // namespace

void TestCardViews::initTestCase()
{
    // Done once, before init() creates the first harness.
    QuickHarness::prepare();
}

void TestCardViews::init()
{
    // Any complaint of the QML engine (binding errors, undefined names) fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qml|QML")));
    m_book = CardBook::make();
    m_quick = std::make_unique<QuickHarness>(m_book);
    QVERIFY(m_quick->root());
}

void TestCardViews::cleanup()
{
    // The test function has returned by now and destroyed the items it got from create(), so the
    // engine goes after the objects made with it.
    m_quick.reset();
}

// Builds an item without putting it in a window. The caller owns it and must check for null, which
// is returned with the errors logged when the QML does not compile.
std::unique_ptr<QQuickItem> TestCardViews::create(const QString &qml)
{
    QQmlComponent component(&m_quick->engine());
    // The two imports are put in front of the text, so the snippets in the tests name the module's
    // types directly.
    component.setData(("import QtQuick\nimport Nuralin\n" + qml).toUtf8(), QUrl(QStringLiteral("qrc:/tests/Probe.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning().noquote() << component.errorString();
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem *>(object.release()));
}

QQuickItem *TestCardViews::showInView(const QString &qml)
{
    // The window content is 600 by 800; the click in flashLetsTouchesThrough relies on this size.
    QQuickItem *item = m_quick->show(qml.toUtf8(), QSizeF(600, 800));
    // Key events go to the item with active focus, so without this a test's key presses might not
    // reach the view.
    if (item)
        item->forceActiveFocus();
    return item;
}

void TestCardViews::cardBlocks_data()
{
    QTest::addColumn<qint64>("itemId");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("eveningMode");
    QTest::addColumn<QString>("expected");

    QTest::newRow("full item, Arabic") << CardBook::kFull << "ar" << false
                                       << "eveningBelow olderPrint remark virtue referenceBox";
    // Compared with the row above, the evening wording moves from below the text to above it; the
    // other blocks stay.
    QTest::newRow("full item, Arabic, evening") << CardBook::kFull << "ar" << true
                                                << "eveningAbove olderPrint remark virtue referenceBox";
    // English adds the pronunciation, the meaning and the verse meanings; the blocks shown in
    // Arabic remain.
    QTest::newRow("full item, English")
            << CardBook::kFull << "en" << false
            << "pronunciationBlock meaningBlock verseMeaningBox eveningBelow olderPrint remark virtue referenceBox";
    // An empty string means that none of the optional blocks is shown.
    QTest::newRow("plain item, Arabic") << CardBook::kPlain << "ar" << false << "";
    QTest::newRow("plain item, English: no translation") << CardBook::kPlain << "en" << false << "noTranslationBlock";
    // The verse meaning counts as a translation, so the notice about a missing one must not appear
    // beside it.
    QTest::newRow("verses only, English") << CardBook::kVersesOnly << "en" << false << "verseMeaningBox";
    QTest::newRow("verses only, Arabic") << CardBook::kVersesOnly << "ar" << false << "";
}

void TestCardViews::cardBlocks()
{
    QFETCH(qint64, itemId);
    QFETCH(QString, lang);
    QFETCH(bool, eveningMode);
    QFETCH(QString, expected);

    QVERIFY(m_quick->settings().set(QStringLiteral("lang"), lang));
    auto card = create(QStringLiteral("DhikrCard { width: 600; height: 800; itemId: %1; eveningMode: %2 }")
                               .arg(itemId).arg(eveningMode ? "true" : "false"));
    QVERIFY(card);
    QCOMPARE(shownBlocks(card.get()), expected);
    QQuickItem *text = itemNamed(card.get(), QStringLiteral("dhikrText"));
    QVERIFY(text);
    // The text must be the book's own, unchanged, in both languages and both modes.
    QCOMPARE(text->property("text").toString(), itemById(*m_book, itemId)->text);
    // Every card ends with the reference line and the source-and-review box.
    QVERIFY(itemNamed(card.get(), QStringLiteral("referenceLine"))->isVisible());
    QVERIFY(itemNamed(card.get(), QStringLiteral("sourceReviewBox"))->isVisible());
}

void TestCardViews::cardChipsAndReferences_data()
{
    QTest::addColumn<qint64>("itemId");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("repeatChip");
    QTest::addColumn<QString>("bookChip");
    QTest::addColumn<QString>("referenceLine");

    QTest::newRow("book item, Arabic") << CardBook::kFull << "ar" << "يُكرَّر ٣ مرات" << "رقم ١ في الكتاب"
                                       << "منقول من كتاب «دالمير» للشيخ بلمارو رحمه الله، رقم ١";
    QTest::newRow("book item, English") << CardBook::kFull << "en" << "Repeat 3 times" << "No. 1 in the book"
                                        << "From \"Dalmeer\" by Sheikh Belmaro, No. 1";
    // The outside item has id 300 but must show 12, the number of its twin in the book. It sets no
    // repeat count, so the chip reads "once".
    QTest::newRow("outside item, Arabic") << CardBook::kOutside << "ar" << "مرة واحدة" << "رقم ١٢ في دالمير"
                                          << "منقول من كتاب «دالمير» للشيخ بلمارو رحمه الله، رقم ١٢";
    QTest::newRow("outside item, English") << CardBook::kOutside << "en" << "Once" << "No. 12 in Dalmeer"
                                           << "From \"Dalmeer\" by Sheikh Belmaro, No. 12";
}

void TestCardViews::cardChipsAndReferences()
{
    QFETCH(qint64, itemId);
    QFETCH(QString, lang);
    QFETCH(QString, repeatChip);
    QFETCH(QString, bookChip);
    QFETCH(QString, referenceLine);

    // Set before the card is created, so these rows check the card as first built and not a switch
    // of language.
    QVERIFY(m_quick->settings().set(QStringLiteral("lang"), lang));
    auto card = create(QStringLiteral("DhikrCard { width: 600; height: 800; itemId: %1 }").arg(itemId));
    QVERIFY(card);
    QCOMPARE(itemNamed(card.get(), QStringLiteral("repeatChip"))->property("text").toString(), repeatChip);
    QCOMPARE(itemNamed(card.get(), QStringLiteral("bookNumberChip"))->property("text").toString(), bookChip);
    QCOMPARE(itemNamed(card.get(), QStringLiteral("referenceLine"))->property("text").toString(), referenceLine);
}

void TestCardViews::referenceSwitchRemovesTheBox()
{
    auto card = create(QStringLiteral("DhikrCard { width: 600; height: 800; itemId: %1 }").arg(CardBook::kFull));
    QVERIFY(card);
    // Shows that the box is there at first; without it the check after the switch would prove
    // nothing.
    QVERIFY(itemNamed(card.get(), QStringLiteral("referenceBox")));
    QVERIFY(m_quick->settings().set(QStringLiteral("takhreej"), false));
    // Since itemNamed also finds hidden items, a null here means that the box has left the tree
    // and is not merely invisible.
    QVERIFY(!itemNamed(card.get(), QStringLiteral("referenceBox")));
    QVERIFY(itemNamed(card.get(), QStringLiteral("referenceLine"))->isVisible());
    QVERIFY(itemNamed(card.get(), QStringLiteral("sourceReviewBox"))->isVisible());
}

void TestCardViews::wordingsExpand()
{
    QQuickItem *card = showInView(QStringLiteral("DhikrCard { itemId: %1 }").arg(CardBook::kFull));
    QVERIFY(card);
    QQuickItem *header = itemNamed(card, QStringLiteral("alfazHeader"));
    QVERIFY(header);
    // The number in brackets is the count of wordings in the item, two in this book, written in
    // Arabic digits.
    QCOMPARE(header->property("text").toString(), QStringLiteral("ألفاظ الحديث في كتب السنة (٢)"));
    QQuickItem *list = itemNamed(card, QStringLiteral("alfazList"));
    QVERIFY(!list->isVisible()); // collapsed at first

    // Keyboard: focus the header and press Space.
    header->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(m_quick->window(), Qt::Key_Space);
    QTRY_VERIFY(list->isVisible());
    // Visibility alone could hold for an empty list, so the height is waited for as well.
    QTRY_VERIFY(list->height() > 0);
    // Return closes what Space opened, so both keys are covered by one round trip.
    QTest::keyClick(m_quick->window(), Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
}

void TestCardViews::favouritesPage()
{
    // 4242 is no item of the book and is placed between two that are, so skipping it must not lose
    // the one after it.
    for (qint64 id : {CardBook::kPlain, qint64(4242), CardBook::kFull})
        m_quick->progress().toggleFavourite(id);
    auto page = create(QStringLiteral("FavouritesPage { width: 600; height: 800 }"));
    QVERIFY(page);
    QQuickItem *list = itemNamed(page.get(), QStringLiteral("favouritesList"));
    QQuickItem *empty = itemNamed(page.get(), QStringLiteral("favouritesEmpty"));
    QVERIFY(list && empty);
    QVERIFY(list->isVisible());
    QVERIFY(!empty->isVisible());
    QCOMPARE(list->property("count").toInt(), 2); // the missing id gives no row

    // Toggling an id a second time removes it. The page stays open, so its list has to follow the
    // change at once, without waiting.
    m_quick->progress().toggleFavourite(CardBook::kPlain);
    QCOMPARE(list->property("count").toInt(), 1);
    m_quick->progress().toggleFavourite(CardBook::kFull);
    // With the last known favourite gone the list gives way to the empty state, although the
    // unknown id 4242 is still marked.
    QVERIFY(!list->isVisible());
    QVERIFY(empty->isVisible());
}

void TestCardViews::copySheetCopiesAndConfirms_data()
{
    QTest::addColumn<QString>("lang");
    // Holds the object name of the row to choose, which also decides the expected text in the
    // test.
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("confirmation");

    QTest::newRow("Arabic only, Arabic") << "ar" << "copyArabicOnly" << "نُسخ النص العربي";
    QTest::newRow("with reference, Arabic") << "ar" << "copyWithReference" << "نُسخ الذكر مع مرجعه";
    QTest::newRow("Arabic only, English") << "en" << "copyArabicOnly" << "Arabic text copied";
    QTest::newRow("with reference, English") << "en" << "copyWithReference" << "Copied with its reference";
}

void TestCardViews::copySheetCopiesAndConfirms()
{
    QFETCH(QString, lang);
    QFETCH(QString, row);
    QFETCH(QString, confirmation);

    QVERIFY(m_quick->settings().set(QStringLiteral("lang"), lang));
    // The sheet sits in a plain Item whose function passes the id on, so C++ can call it on the
    // root object it holds.
    QQuickItem *root = showInView(QStringLiteral("Item { CopySheet { id: sheet } function openFor(id) { sheet.openFor(id) } }"));
    QVERIFY(root);
    // An untyped QML function parameter is a QVariant to the meta-object system, so the id must be
    // wrapped or the call would not be found.
    QMetaObject::invokeMethod(root, "openFor", Q_ARG(QVariant, QVariant(CardBook::kFull)));
    QQuickItem *sheet = itemNamed(root, QStringLiteral("copySheet"));
    QTRY_VERIFY(sheet->property("opened").toBool());

    // The first row has the keyboard focus; the chosen row is pressed like a button.
    QQuickItem *arabicRow = itemNamed(m_quick->window()->contentItem(), QStringLiteral("copyArabicOnly"));
    // The search starts at the window's content item instead of root, so a row placed outside
    // root's subtree is found too.
    QVERIFY(arabicRow);
    // The key press below acts on the focused row, so the test waits for the focus instead of
    // assuming it.
    QTRY_VERIFY(arabicRow->hasActiveFocus());
    if (row == u"copyWithReference")
        QTest::keyClick(m_quick->window(), Qt::Key_Tab);
    QTest::keyClick(m_quick->window(), Qt::Key_Space);

    const DhikrItem &item = *itemById(*m_book, CardBook::kFull);
    // The expected text comes from the same functions the program offers for copying, so this
    // checks which form is chosen, not how it is worded.
    const QString expected = row == u"copyArabicOnly"
            ? arabicOnlyText(item)
            : copyText(item, lang == u"en" ? UiLanguage::En : UiLanguage::Ar, *m_book);
    // The whole list is compared, so one key press must lead to exactly one copy.
    QCOMPARE(m_quick->copied, QStringList{expected});
    QTRY_VERIFY(!sheet->property("opened").toBool());
    QQuickItem *toast = itemNamed(root, QStringLiteral("copyConfirmation"));
    QCOMPARE(toast->property("message").toString(), confirmation);
    QVERIFY(toast->isVisible());
    // It goes away by itself after two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), 4000);
}

void TestCardViews::copySheetRefusedClipboardConfirmsNothing()
{
    QQuickItem *sheet = showInView(QStringLiteral("CopySheet {}"));
    QVERIFY(sheet);
    // Set after the sheet is shown and before anything is chosen, so the copy itself is what
    // fails.
    m_quick->clipboard().accept = false;
    QMetaObject::invokeMethod(sheet, "openFor", Q_ARG(QVariant, QVariant(CardBook::kPlain)));
    QTRY_VERIFY(sheet->property("opened").toBool());
    // Calls the sheet's function directly, since focus and keys are covered by the test before
    // this one.
    QMetaObject::invokeMethod(sheet, "choose", Q_ARG(QVariant, QVariant(false)));
    // The sheet closes in spite of the refusal; only the confirmation is missing.
    QTRY_VERIFY(!sheet->property("opened").toBool());
    QVERIFY(!itemNamed(sheet, QStringLiteral("copyConfirmation"))->isVisible());
}

void TestCardViews::flashLetsTouchesThrough()
{
    // The flash is declared after the MouseArea and so lies above it, where it would catch the
    // click if it accepted any.
    QQuickItem *root = showInView(QStringLiteral(
            "Item { property int taps: 0\n"
            "  MouseArea { anchors.fill: parent; onClicked: parent.taps++ }\n"
            "  CompletionFlash { id: flash }\n"
            "  function show() { flash.flash('3 done ✓') } }"));
    QVERIFY(root);
    QMetaObject::invokeMethod(root, "show");
    QQuickItem *flash = itemNamed(root, QStringLiteral("completionFlash"));
    // The click proves something only while the flash is on screen, so it has to be visible first.
    QTRY_VERIFY(flash->isVisible());
    // The middle of the 600 by 800 view.
    QTest::mouseClick(m_quick->window(), Qt::LeftButton, {}, QPoint(300, 400));
    QCOMPARE(root->property("taps").toInt(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!flash->isVisible(), 3000); // gone once its animation ends
}

void TestCardViews::flashForms_data()
{
    QTest::addColumn<bool>("reduceMotion");
    QTest::newRow("animated") << false;
    QTest::newRow("reduced") << true;
}

void TestCardViews::flashForms()
{
    QFETCH(bool, reduceMotion);
    // Set before the flash is created, so that its first run already uses the chosen form.
    QVERIFY(m_quick->settings().set(QStringLiteral("reduceMotion"), reduceMotion));
    QQuickItem *flash = showInView(QStringLiteral("CompletionFlash {}"));
    QVERIFY(flash);

    QMetaObject::invokeMethod(flash, "flash", Q_ARG(QVariant, QVariant(QStringLiteral("Done ✓"))));
    QCOMPARE(flash->property("message").toString(), QStringLiteral("Done ✓"));
    // Read straight after the call with no event loop in between, so the animation has not yet
    // moved the value checked next.
    QCOMPARE(flash->property("reduced").toBool(), reduceMotion);
    // The reduced form starts at 70 % strength; the animated one rises from nothing.
    QCOMPARE(flash->property("value").toReal(), reduceMotion ? 0.7 : 0.0);

    // A second flash while one runs restarts it with the new text.
    QTRY_VERIFY(reduceMotion ? flash->property("value").toReal() < 0.65 : flash->property("value").toReal() > 0.1);
    // The wait above lets the value leave its start, falling below 0.65 or rising above 0.1.
    // Finding 0.7 or 0.0 again afterwards therefore shows a real restart.
    QMetaObject::invokeMethod(flash, "flash", Q_ARG(QVariant, QVariant(QStringLiteral("اكتملت ٣ ✓"))));
    QCOMPARE(flash->property("message").toString(), QStringLiteral("اكتملت ٣ ✓"));
    QCOMPARE(flash->property("value").toReal(), reduceMotion ? 0.7 : 0.0);
}

QTEST_MAIN(TestCardViews)
#include "tst_cardviews.moc"
