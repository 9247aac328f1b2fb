/*
 * Checks the strings, row order and font sizes that the reference functions return for a DhikrItem
 * in Arabic and English. QtTest pairs a slot with the table slot of the same name plus "_data" and
 * calls it once per table row, so the column names and types declared in one must match those
 * fetched in the other. The tests for the sentence and the rows build a new item per table row, so
 * no state passes between rows. Box rows are first flattened to strings, so that one list
 * comparison covers kind, direction, icon, text and order.
 */
#include "reading/references.h"

#include <QtTest>

// The reference sentence in both languages, the rows of the source-and-review box and
// the labels of the full reference box.
class TestReferences : public QObject
{
    Q_OBJECT

private slots:
    void referenceLine_data();
    void referenceLine();
    void sourceReviewRows_data();
    void sourceReviewRows();
    void referenceBoxLabels();
    void referenceBoxSizes_data();
    void referenceBoxSizes();
};

namespace {

// Both marks are invisible in an editor, so the expected texts add them by name instead of holding
// them inside a literal.
const QString kLri = QString(QChar(leftToRightIsolate));
const QString kPdi = QString(QChar(popDirectionalIsolate));
// The whole Arabic sentence expected when the Muslim rule applies; nothing from the reference
// line, such as its chapter, is carried into it.
const QString kMuslim = u"منقول من صحيح مسلم، كما نقله الشيخ بلمارو في «rizad ariruzu»"_qs;

// Flattens a row to "kind|direction|icon|text", the form used in the expected lists.
QString describe(const SourceReviewRow &row)
{
    // The enum values index these arrays, so the names must follow the order of the enumerators,
    // counted from 0. A new enumerator needs a name here too.
    static const char *const kinds[] = {"verses", "source", "link", "grade", "status"};
    static const char *const directions[] = {"page", "rtl", "ltr"};
    // Base 16 gives lower-case digits without a prefix, hence "f47c" in the tables.
    return QString::fromLatin1(kinds[int(row.kind)]) + u'|' + QString::fromLatin1(directions[int(row.direction)])
           + u'|' + QString::number(row.icon, 16) + u'|' + row.text;
}

} // namespace

// The expected order of choice is a book number first, then the first reference line, then a
// general phrase. English takes its own line before the Arabic one; Arabic tries the line against
// the Quran, Muslim and narration rules.
void TestReferences::referenceLine_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<qint64>("fromBook"); // 0: none
    QTest::addColumn<QStringList>("takhreej");
    QTest::addColumn<QStringList>("takhreejEn");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("arabic");

    // The item number is appended to these, in Western digits for English and Arabic-Indic digits
    // for Arabic.
    const QString bookEn = u"From \"Dalmeer\" by Sheikh Belmaro, No. "_qs;
    const QString bookAr = u"منقول من كتاب «دالمير» للشيخ بلمارو رحمه الله، رقم "_qs;
    const QString bukhari = u"رواه البخاري في الأذان، باب ما يقول"_qs;

    QTest::newRow("book item") << qint64(5) << qint64(0) << QStringList{} << QStringList{}
                               << bookEn + u"5"_qs << bookAr + u"٥"_qs;
    // Id 267 still counts as a book item: its own id is printed and both reference lists are
    // passed over.
    QTest::newRow("last book item ignores its references")
        << qint64(267) << qint64(0) << QStringList{bukhari} << QStringList{u"Bukhari"_qs}
        << bookEn + u"267"_qs << bookAr + u"٢٦٧"_qs;
    // The number printed is fromBook, 12, and not the id 268. It also wins over the reference
    // line.
    QTest::newRow("outside text with a book number")
        << qint64(268) << qint64(12) << QStringList{bukhari} << QStringList{}
        << bookEn + u"12"_qs << bookAr + u"١٢"_qs;
    // The Arabic sentence takes the collection between "رواه" and "في" and the chapter up to the
    // comma, and gives this collection its full title. English repeats the line whole.
    QTest::newRow("Bukhari narration")
        << qint64(300) << qint64(0) << QStringList{bukhari} << QStringList{}
        << u"Reference: "_qs + bukhari << u"منقول من صحيح البخاري، الأذان"_qs;
    // The name changes its form after the title, from "أبو" to "أبي", so putting a word in front
    // of the matched name would not be enough.
    QTest::newRow("Abu Dawud, two-word collection")
        << qint64(300) << qint64(0) << QStringList{u"رواه أبو داود في الصلاة"_qs} << QStringList{}
        << u"Reference: رواه أبو داود في الصلاة"_qs << u"منقول من سنن أبي داود، الصلاة"_qs;
    QTest::newRow("other collection unchanged")
        << qint64(300) << qint64(0) << QStringList{u"رواه الترمذي في الدعوات"_qs} << QStringList{}
        << u"Reference: رواه الترمذي في الدعوات"_qs << u"منقول من الترمذي، الدعوات"_qs;
    // The chapter ends at the comma, so "رقم ٣" is lost in Arabic but kept in English.
    QTest::newRow("other two-word collection")
        << qint64(300) << qint64(0) << QStringList{u"رواه ابن ماجه في الدعاء، رقم ٣"_qs} << QStringList{}
        << u"Reference: رواه ابن ماجه في الدعاء، رقم ٣"_qs << u"منقول من ابن ماجه، الدعاء"_qs;
    // Without "في" and a chapter the narration pattern does not match. The line also shows that
    // the bare name "مسلم" does not set off the Muslim rule.
    QTest::newRow("narration without a book name")
        << qint64(300) << qint64(0) << QStringList{u"رواه البخاري ومسلم"_qs} << QStringList{}
        << u"Reference: رواه البخاري ومسلم"_qs << u"منقول من مصادر موثّقة"_qs;
    QTest::newRow("narration pattern only at the start")
        << qint64(300) << qint64(0) << QStringList{u"وقد رواه البخاري في الأذان"_qs} << QStringList{}
        << u"Reference: وقد رواه البخاري في الأذان"_qs << u"منقول من مصادر موثّقة"_qs;
    // Commas are kept here, unlike in a narration; the cut comes at the full stop, which is
    // dropped with what follows it.
    QTest::newRow("Quran reference up to the first full stop")
        << qint64(300) << qint64(0) << QStringList{u"سورة البقرة، الآية ٢٥٥. وانظر …"_qs} << QStringList{}
        << u"Reference: سورة البقرة، الآية ٢٥٥. وانظر …"_qs
        << u"منقول من القرآن الكريم، سورة البقرة، الآية ٢٥٥"_qs;
    QTest::newRow("Quran reference without a full stop")
        << qint64(300) << qint64(0) << QStringList{u"سورة الإخلاص، الآيات ١-٤"_qs} << QStringList{}
        << u"Reference: سورة الإخلاص، الآيات ١-٤"_qs << u"منقول من القرآن الكريم، سورة الإخلاص، الآيات ١-٤"_qs;
    // The line also holds "مسلم، كتاب", as the two Muslim rows below do, so the result depends on
    // which rule is tried first.
    QTest::newRow("Quran rule comes before the Muslim rule")
        << qint64(300) << qint64(0) << QStringList{u"سورة الفاتحة، وانظر مسلم، كتاب الصلاة"_qs} << QStringList{}
        << u"Reference: سورة الفاتحة، وانظر مسلم، كتاب الصلاة"_qs
        << u"منقول من القرآن الكريم، سورة الفاتحة، وانظر مسلم، كتاب الصلاة"_qs;
    QTest::newRow("Muslim anywhere in the line")
        << qint64(300) << qint64(0) << QStringList{u"أخرجه مسلم، كتاب الذكر"_qs} << QStringList{}
        << u"Reference: أخرجه مسلم، كتاب الذكر"_qs << kMuslim;
    // Taken as a narration, this line would give a collection and the chapter "الذكر"; the Muslim
    // sentence must come out instead.
    QTest::newRow("Muslim rule wins over the narration pattern")
        << qint64(300) << qint64(0) << QStringList{u"رواه مسلم في الذكر، انظر مسلم، كتاب الذكر"_qs}
        << QStringList{} << u"Reference: رواه مسلم في الذكر، انظر مسلم، كتاب الذكر"_qs << kMuslim;
    // The second line would match the narration pattern, but a first line that matches nothing
    // leads straight to the general phrase.
    QTest::newRow("only the first line counts")
        << qint64(300) << qint64(0) << QStringList{u"انظر الأصل"_qs, bukhari} << QStringList{}
        << u"Reference: انظر الأصل"_qs << u"منقول من مصادر موثّقة"_qs;
    QTest::newRow("English reference line preferred in English")
        << qint64(300) << qint64(0) << QStringList{bukhari} << QStringList{u"Al-Bukhari 6306"_qs, u"x"_qs}
        << u"Reference: Al-Bukhari 6306"_qs << u"منقول من صحيح البخاري، الأذان"_qs;
    // The fallback works one way: English may show an Arabic line, but Arabic does not show an
    // English one.
    QTest::newRow("English line alone does not serve Arabic")
        << qint64(300) << qint64(0) << QStringList{} << QStringList{u"Al-Bukhari 6306"_qs}
        << u"Reference: Al-Bukhari 6306"_qs << u"منقول من مصادر موثّقة"_qs;
    QTest::newRow("no references at all")
        << qint64(300) << qint64(0) << QStringList{} << QStringList{}
        << u"From authenticated sources"_qs << u"منقول من مصادر موثّقة"_qs;
    // A list holding one empty string is not an empty list. Testing the list alone would give
    // "Reference: " with nothing after it.
    QTest::newRow("empty first lines")
        << qint64(300) << qint64(0) << QStringList{QString()} << QStringList{QString()}
        << u"From authenticated sources"_qs << u"منقول من مصادر موثّقة"_qs;
}

void TestReferences::referenceLine()
{
    QFETCH(qint64, id);
    QFETCH(qint64, fromBook);
    QFETCH(QStringList, takhreej);
    QFETCH(QStringList, takhreejEn);
    QFETCH(QString, english);
    QFETCH(QString, arabic);

    DhikrItem item;
    item.id = id;
    // With 0 in the table the field keeps its default, so the function sees an item without a book
    // number and not one numbered 0.
    if (fromBook > 0)
        item.fromBook = fromBook;
    item.takhreej = takhreej;
    item.takhreejEn = takhreejEn;
    // The leading "::" is needed because the test slot has the same name and would hide the free
    // function.
    QCOMPARE(::referenceLine(item, UiLanguage::En), english);
    QCOMPARE(::referenceLine(item, UiLanguage::Ar), arabic);
}

void TestReferences::sourceReviewRows_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("verses"); // "s:a"
    QTest::addColumn<QStringList>("fields"); // source, url, grade, by, gradeEn, byEn, version
    QTest::addColumn<QStringList>("rows");   // "kind|direction|icon|text"

    // Seven empty strings, since the test reads indexes 0 to 6 from this list for each row.
    const QStringList none{{}, {}, {}, {}, {}, {}, {}};
    QTest::newRow("Arabic, bare item: the review status alone")
        << false << QStringList{} << none << QStringList{u"status|page|f47c|حالة المراجعة: معتمد"_qs};
    QTest::newRow("English, bare item")
        << true << QStringList{} << none << QStringList{u"status|page|f47c|Review status: approved"_qs};
    // Each reference has its own pair of isolates, with the separator outside them, so that
    // "٢:٢٥٥" keeps surah before verse within right-to-left text.
    QTest::newRow("Arabic verse references isolated, Arabic-Indic digits")
        << false << QStringList{u"2:255"_qs, u"112:1"_qs} << none
        << QStringList{u"verses|rtl|f1c2|مرجع الآيات (السورة:الآية): "_qs + kLri + u"٢:٢٥٥"_qs + kPdi
                           + u"، "_qs + kLri + u"١١٢:١"_qs + kPdi,
                       u"status|page|f47c|حالة المراجعة: معتمد"_qs};
    QTest::newRow("English verse references, plain digits")
        << true << QStringList{u"2:255"_qs, u"112:1"_qs} << none
        << QStringList{u"verses|page|f1c2|Quran references (surah:verse): 2:255, 112:1"_qs,
                       u"status|page|f47c|Review status: approved"_qs};
    // The source has no English form among the fields, so the English table shows this Arabic name
    // as well.
    const QStringList full{u"الأذكار للنووي"_qs, u"https://example.org/a"_qs, u"صحيح"_qs, u"الألباني"_qs,
                           u"Sahih"_qs, u"Al-Albani"_qs, u"1.0.0"_qs};
    QTest::newRow("Arabic, every row in order")
        << false << QStringList{u"1:1"_qs} << full
        << QStringList{u"verses|rtl|f1c2|مرجع الآيات (السورة:الآية): "_qs + kLri + u"١:١"_qs + kPdi,
                       u"source|rtl|f3b7|المصدر: الأذكار للنووي"_qs,
                       u"link|ltr|f85a|https://example.org/a"_qs,
                       u"grade|rtl|f7ad|درجة الحديث: صحيح — الألباني"_qs,
                       u"status|page|f47c|حالة المراجعة: معتمد • إصدار المحتوى "_qs + kLri + u"1.0.0"_qs + kPdi};
    // The source row loses its label in English and stays right to left, as its text is Arabic.
    // The version keeps its isolates in both languages.
    QTest::newRow("English, every row in order")
        << true << QStringList{u"1:1"_qs} << full
        << QStringList{u"verses|page|f1c2|Quran references (surah:verse): 1:1"_qs,
                       u"source|rtl|f3b7|الأذكار للنووي"_qs,
                       u"link|ltr|f85a|https://example.org/a"_qs,
                       u"grade|page|f7ad|Hadith grade: Sahih — Al-Albani"_qs,
                       u"status|page|f47c|Review status: approved • content version "_qs + kLri + u"1.0.0"_qs + kPdi};
    // Without an English grade the whole row turns Arabic, label and grader included, although an
    // English grader name is given. The row thus does not mix languages.
    QTest::newRow("English grade without an English form falls back to Arabic, right to left")
        << true << QStringList{} << QStringList{{}, {}, u"حسن"_qs, u"الألباني"_qs, {}, u"Al-Albani"_qs, {}}
        << QStringList{u"grade|rtl|f7ad|درجة الحديث: حسن — الألباني"_qs,
                       u"status|page|f47c|Review status: approved"_qs};
    // The dash belongs to the grader and goes when there is none.
    QTest::newRow("grade without a grader")
        << true << QStringList{} << QStringList{{}, {}, u"حسن"_qs, {}, u"Hasan"_qs, {}, {}}
        << QStringList{u"grade|page|f7ad|Hadith grade: Hasan"_qs, u"status|page|f47c|Review status: approved"_qs};
    // The Arabic grade decides whether the row exists; the English fields only change its wording.
    QTest::newRow("English grade alone shows no grade row")
        << true << QStringList{} << QStringList{{}, {}, {}, {}, u"Sahih"_qs, u"Al-Albani"_qs, {}}
        << QStringList{u"status|page|f47c|Review status: approved"_qs};
}

void TestReferences::sourceReviewRows()
{
    QFETCH(bool, english);
    QFETCH(QStringList, verses);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, rows);

    DhikrItem item;
    item.id = 300;
    for (const QString &v : verses) {
        // "2:255" becomes surah 2 and verse 255. The translation text "t" is a filler that must
        // not turn up in the rows.
        const QStringList sa = v.split(u':');
        item.quranEn.append(VerseTranslation{sa.at(0).toLongLong(), sa.at(1).toLongLong(), u"t"_qs, {}});
    }
    // The indexes follow the order given beside the "fields" column; changing one means changing
    // the other.
    item.reviewSource = fields.at(0);
    item.reviewUrl = fields.at(1);
    item.grade = fields.at(2);
    item.gradedBy = fields.at(3);
    item.gradeEn = fields.at(4);
    item.gradedByEn = fields.at(5);
    item.contentVersion = fields.at(6);

    QStringList actual;
    for (const SourceReviewRow &row : ::sourceReviewRows(item, english ? UiLanguage::En : UiLanguage::Ar))
        actual.append(describe(row));
    QCOMPARE(actual, rows);
}

void TestReferences::referenceBoxLabels()
{
    DhikrItem item;
    item.takhreej = QStringList{u"رواه البخاري"_qs};
    QCOMPARE(sourceReviewTitle(UiLanguage::Ar), u"المصدر والمراجعة"_qs);
    QCOMPARE(sourceReviewTitle(UiLanguage::En), u"Source and review"_qs);
    QCOMPARE(referenceBoxTitle(item, UiLanguage::Ar), u"التوثيق"_qs);
    QCOMPARE(referenceBoxTitle(item, UiLanguage::En), u"Reference (Arabic)"_qs);
    // The same item is changed halfway through. The checks above need it without an English line,
    // when the English title must say that the text is Arabic.
    item.takhreejEn = QStringList{u"Bukhari"_qs};
    QCOMPARE(referenceBoxTitle(item, UiLanguage::En), u"Reference"_qs);
    QCOMPARE(referenceBoxTitle(item, UiLanguage::Ar), u"التوثيق"_qs);

    // The count follows the language: Arabic-Indic digits in Arabic, Western digits in English.
    QCOMPARE(alfazHeader(3, UiLanguage::Ar), u"ألفاظ الحديث في كتب السنة (٣)"_qs);
    QCOMPARE(alfazHeader(12, UiLanguage::En), u"Hadith wordings in the Sunnah books (12, Arabic)"_qs);
    QCOMPARE(referenceBoxCaption(UiLanguage::Ar), u"من تخريج المؤلف في كتابه «rizad ariruzu»"_qs);
    QCOMPARE(referenceBoxCaption(UiLanguage::En), u"From the author’s references in «Riruzo vu-Ziveva»"_qs);
}

void TestReferences::referenceBoxSizes_data()
{
    QTest::addColumn<double>("cardSize");
    QTest::addColumn<double>("body");
    QTest::addColumn<double>("english");

    // The body is 0.62 of the card size (24 × 0.62 = 14.88) and the English text 0.6 of it (24 ×
    // 0.6 = 14.4).
    QTest::newRow("default card") << 24.0 << 14.88 << 14.4;
    // 16 would give 9.92 and 9.6, so both sizes are raised to the lower limit of 13.
    QTest::newRow("small card clamps up") << 16.0 << 13.0 << 13.0;
    QTest::newRow("large card clamps down") << 48.0 << 26.0 << 24.0;
    // At 41 the body is 25.42, still under its limit of 26, while the English size of 24.6 is
    // already cut to 24. This shows that the two limits are separate.
    QTest::newRow("between the two upper limits") << 41.0 << 25.42 << 24.0;
}

void TestReferences::referenceBoxSizes()
{
    QFETCH(double, cardSize);
    QFETCH(double, body);
    QFETCH(double, english);
    // QCOMPARE allows for rounding when it compares doubles, so products such as 24 × 0.62 need
    // not match to the last bit.
    QCOMPARE(referenceBodySize(cardSize), body);
    QCOMPARE(referenceEnglishSize(cardSize), english);
}

// Runs without an application object, so the functions tested here must not need one. The moc file
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestReferences)
#include "tst_references.moc"
