/*
 * Checks how JSON book bytes become a BookContent and how the lookups on it behave. Each test
 * builds or reads a document, passes it through parsed, stops if the result is null, then compares
 * fields, the id index, or what itemById, chapterByNumber and chapterTitle return. Table-driven
 * tests get their rows from a slot with the same name plus _data, joined to the test by column
 * name. The tests share no state, as each parses its own content.
 */
#include "contentfixtures.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace ContentFixtures;

class TestBookContent : public QObject
{
    Q_OBJECT

private slots:
    void mapsEveryField();
    // Qt Test treats a slot ending in _data as the row source of its partner, not as a test, so
    // the two names must stay in step.
    void optionalKeysTakeDefaults_data();
    void optionalKeysTakeDefaults();
    void reviewFilterClosesGaps();
    void laterDuplicateIdWins();
    void extraSectionsGetNumbersAndFallbacks();
    void chapterByNumber_data();
    void chapterByNumber();
    void chapterTitle_data();
    void chapterTitle();
    void englishSourceLines_data();
    void englishSourceLines();
    void quranEnSourceLine_data();
    void quranEnSourceLine();
};

// Compares one full document with literal values, so a change to content-full.json has to be
// matched here.
void TestBookContent::mapsEveryField()
{
    // The macro must expand to a string literal, because it is joined to the path at compile time.
    // The absolute path keeps the test independent of the working directory.
    const auto content = parsed(readFile(NURALIN_SOURCE_DIR "/tests/core/fixtures/content-full.json"));
    // QVERIFY returns from the slot on failure, so the dereference below is reached only with
    // content present.
    QVERIFY(content);
    const BookContent &c = *content;

    QCOMPARE(c.book, u"كتاب"_s);
    QCOMPARE(c.author, u"المؤلف"_s);
    QCOMPARE(c.sources, QStringList({"source one", "source two"}));
    QCOMPARE(c.intro, QStringList({"intro one", "intro two"}));
    QCOMPARE(c.fadl.size(), 1);
    QCOMPARE(c.fadl[0].text, u"fadl text"_s);
    QCOMPARE(c.fadl[0].refs, QStringList{"fadl ref"});

    QCOMPARE(c.chapters.size(), 1);
    const Chapter &ch = c.chapters[0];
    QCOMPARE(ch.num, 1);
    QCOMPARE(ch.title, u"الباب الأول"_s);
    QCOMPARE(ch.titleEn, u"Chapter One"_s);
    QCOMPARE(ch.note, u"ملاحظة"_s);
    QCOMPARE(ch.noteEn, u"A note"_s);
    QCOMPARE(ch.guide, QStringList{"guide one"});

    QCOMPARE(ch.items.size(), 1);
    const DhikrItem &d = ch.items[0];
    QCOMPARE(d.id, 7);
    QCOMPARE(d.repeat, 3);
    QCOMPARE(d.text, u"نص"_s);
    QCOMPARE(d.quranEn.size(), 2);
    QCOMPARE(d.quranEn[0].s, 2);
    QCOMPARE(d.quranEn[0].a, 255);
    QCOMPARE(d.quranEn[0].t, u"Allah - there is no deity"_s);
    QCOMPARE(d.quranEn[0].f, u"footnote"_s);
    QCOMPARE(d.quranEn[1].s, 112);
    // QString() compares equal to an empty string, so this check does not tell null from empty.
    QCOMPARE(d.quranEn[1].f, QString());
    QCOMPARE(d.textEn, u"meaning"_s);
    QCOMPARE(d.translitEn, u"translit"_s);
    QCOMPARE(d.notesEn, QStringList{"note en"});
    QCOMPARE(d.evening, QStringList({u"أمسينا"_s, u"وأمسى"_s}));
    QCOMPARE(d.takhreej, QStringList{"ref ar"});
    QCOMPARE(d.takhreejEn, QStringList{"ref en"});
    QCOMPARE(d.alfaz.size(), 2);
    QCOMPARE(d.alfaz[0].text, u"lafz"_s);
    QCOMPARE(d.alfaz[0].refs, QStringList{"lafz ref"});
    QCOMPARE(d.alfaz[1].refs, QStringList());
    QCOMPARE(d.remarks.size(), 1);
    QCOMPARE(d.remarks[0].text, u"remark"_s);
    QCOMPARE(d.remarks[0].refs, QStringList{"remark ref"});
    QCOMPARE(d.older.size(), 2);
    QCOMPARE(d.older[0].ar, u"old ar"_s);
    QCOMPARE(d.older[0].where, u"old where"_s);
    QCOMPARE(d.older[0].ref, u"old ref"_s);
    QCOMPARE(d.older[1].where, QString());
    QCOMPARE(d.fromBook, 5);
    QCOMPARE(d.fadl, QStringList{"item fadl"});
    QCOMPARE(d.reviewStatus, u"approved"_s);
    QCOMPARE(d.reviewSource, u"review source"_s);
    QCOMPARE(d.reviewUrl, u"https://example.org/7"_s);
    QCOMPARE(d.grade, u"صحيح"_s);
    QCOMPARE(d.gradedBy, u"الألباني"_s);
    QCOMPARE(d.gradeEn, u"Sahih"_s);
    QCOMPARE(d.gradedByEn, u"Al-Albani"_s);
    QCOMPARE(d.sourceEn, u"English source"_s);
    QCOMPARE(d.contentVersion, u"2"_s);
    // The loader works out these two values from where the item sits; they are not keys of the
    // item's JSON.
    QCOMPARE(d.chapterNum, 1);
    QCOMPARE(d.indexInChapter, 0);

    QCOMPARE(c.extrasById.keys(), QList<qint64>{1001});
    // value() returns a copy, which the const reference keeps alive to the end of the slot. Its
    // items therefore have other addresses than the stored ones, so they are compared by id.
    const Chapter &extra = c.extrasById.value(1001);
    QCOMPARE(extra.num, 1001);
    QCOMPARE(extra.titleEn, u"Own title"_s);
    QCOMPARE(extra.noteEn, u"Own note"_s);
    QCOMPARE(extra.note, u"ملاحظة"_s);
    QCOMPARE(extra.guide, QStringList{"extra guide"});
    QCOMPARE(itemIds(extra), QList<qint64>{300});

    // One item from the chapter (7) and one from the extra section (300) share a single index.
    QCOMPARE(c.itemsById.size(), 2);
    // Compares addresses: the index must lead to the item stored in the chapter's own list, not to
    // a copy of it.
    QCOMPARE(itemById(c, 7), &ch.items[0]);
    QCOMPARE(itemById(c, 300)->chapterNum, 1001);
    QCOMPARE(itemById(c, 8), nullptr);

    QCOMPARE(c.names, QStringList({u"الله"_s, u"الرحمن"_s}));
    QCOMPARE(c.namesIntro, u"names intro"_s);
    QCOMPARE(c.namesNote, u"names note"_s);
    QCOMPARE(c.articles.size(), 1);
    QCOMPARE(c.articles[0].title, u"Article"_s);
    QCOMPARE(c.articles[0].subtitle, u"Sub"_s);
    QCOMPARE(c.articles[0].source, u"Src"_s);
    QCOMPARE(c.articles[0].blocks.size(), 2);
    QCOMPARE(c.articles[0].blocks[1].k, u"h"_s);
    QCOMPARE(c.articles[0].blocks[1].t, u"heading"_s);
    QCOMPARE(c.articles[0].notes, QStringList{"article note"});
    QCOMPARE(c.introEn, QStringList{"intro en"});
    QCOMPARE(c.fadlEn.size(), 2);
    QCOMPARE(c.fadlEn[0].refs, QStringList{"fadl en ref"});
    QCOMPARE(c.fadlEn[1].text, u"fadl en two"_s);
    QCOMPARE(c.olderNoteAr, u"older ar"_s);
    QCOMPARE(c.olderNoteEn, u"older en"_s);
    // The source line uses title, publisher and version, while the footnotes line uses the title
    // alone.
    QCOMPARE(c.englishSourceLine, u"Source: \"Fortress\", Publisher, 3rd edition. Copied as printed."_s);
    QCOMPARE(c.englishFootnotesLine, u"Footnotes of the English edition \"Fortress\", copied as printed."_s);
    QCOMPARE(c.quranEnSourceLine,
             u"Source: tanzil.net, Saheeh International translation, "
             u"the Center, version 1.0.8. Copied without any change."_s);
}

// Two rows reach the same defaults by different routes: the keys are left out, or they are present
// with an explicit null. The loader has to treat both alike.
void TestBookContent::optionalKeysTakeDefaults_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QStringList itemKeys = {"repeat", "quranEn", "textEn", "translitEn", "notesEn",
                                  "evening", "eveningEn", "takhreej", "takhreejEn", "fadl",
                                  "fadlEn", "alfaz", "remarks", "older", "fromBook"};
    const QStringList chapterKeys = {"titleEn", "note", "noteEn", "guide", "guideEn"};
    const QStringList rootKeys = {"extras", "names", "articles", "englishSource", "introEn",
                                  "fadlEn", "olderSource", "quranEnSource"};
    auto nulls = [](const QStringList &keys) {
        QJsonObject o;
        for (const QString &key : keys)
            o.insert(key, QJsonValue::Null);
        return o;
    };

    QTest::newRow("absent") << bytesOf(minimalRoot());
    // Nulls are set from the inside out, because each QJsonObject is copied into its parent: the
    // item must be complete before it goes into the chapter, and the chapter before the root.
    QJsonObject item = patched(minimalItem(), nulls(itemKeys));
    // The status stays "approved" while the other review keys become null. Without it the review
    // filter would drop the item and the size check in the test would fail.
    item.insert("rv", patched(approved(), nulls({"src", "url", "grade", "by", "gradeEn", "byEn", "en", "v"})));
    QTest::newRow("null") << bytesOf(patched(minimalRoot({patched(minimalChapter({item}), nulls(chapterKeys))}),
                                             nulls(rootKeys)));
}

void TestBookContent::optionalKeysTakeDefaults()
{
    QFETCH(QByteArray, bytes);
    const auto content = parsed(bytes);
    QVERIFY(content);
    // value(0) yields a default Chapter if the list is empty, so a missing chapter shows up as a
    // failed item count rather than an out-of-range access.
    const Chapter &ch = content->chapters.value(0);
    // These three must test false, meaning no value at all, whereas the item texts below only have
    // to be empty.
    QVERIFY(!ch.titleEn && !ch.note && !ch.noteEn);
    QVERIFY(ch.guide.isEmpty());
    QCOMPARE(ch.items.size(), 1);
    const DhikrItem &d = ch.items[0];
    // A missing repeat means once, not zero.
    QCOMPARE(d.repeat, 1);
    QVERIFY(!d.fromBook);
    QVERIFY(d.quranEn.isEmpty() && d.alfaz.isEmpty() && d.remarks.isEmpty() && d.older.isEmpty());
    QVERIFY(d.textEn.isEmpty() && d.translitEn.isEmpty() && d.reviewSource.isEmpty()
            && d.reviewUrl.isEmpty() && d.grade.isEmpty() && d.gradedBy.isEmpty()
            && d.gradeEn.isEmpty() && d.gradedByEn.isEmpty() && d.sourceEn.isEmpty()
            && d.contentVersion.isEmpty());
    QVERIFY(d.notesEn.isEmpty() && d.evening.isEmpty() && d.takhreej.isEmpty()
            && d.takhreejEn.isEmpty() && d.fadl.isEmpty());
    QVERIFY(content->extrasById.isEmpty());
    QVERIFY(content->names.isEmpty() && content->namesIntro.isEmpty() && content->namesNote.isEmpty());
    QVERIFY(content->articles.isEmpty() && content->introEn.isEmpty() && content->fadlEn.isEmpty());
    QVERIFY(content->englishSourceLine.isEmpty() && content->englishFootnotesLine.isEmpty());
    QVERIFY(content->quranEnSourceLine.isEmpty());
    QVERIFY(content->olderNoteAr.isEmpty() && content->olderNoteEn.isEmpty());
}

// Only the exact status "approved" passes. Pending, missing, null and differently cased statuses
// are all dropped, and positions are counted after the filter: id 6 is sixth in the input but gets
// index 1.
void TestBookContent::reviewFilterClosesGaps()
{
    QJsonObject pending = minimalItem(2);
    pending.insert("rv", QJsonObject{{"s", "pending"}});
    QJsonObject unreviewed = minimalItem(3);
    // An item with no review object at all is dropped without making the whole document fail.
    unreviewed.remove("rv");
    QJsonObject nullReview = minimalItem(4);
    nullReview.insert("rv", QJsonValue::Null);
    QJsonObject caseDiffers = minimalItem(5);
    // Differs from the accepted status only in its capital letter, which shows that the comparison
    // is case-sensitive.
    caseDiffers.insert("rv", QJsonObject{{"s", "Approved"}});
    const QJsonArray items = {minimalItem(1), pending, unreviewed, nullReview, caseDiffers, minimalItem(6)};

    const auto content = parsed(bytesOf(minimalRoot({minimalChapter(items)})));
    QVERIFY(content);
    const Chapter &ch = content->chapters[0];
    QCOMPARE(itemIds(ch), QList<qint64>({1, 6}));
    QCOMPARE(ch.items[0].indexInChapter, 0);
    QCOMPARE(ch.items[1].indexInChapter, 1);
    QCOMPARE(itemById(*content, 6), &ch.items[1]);
    // Dropped items must vanish from the id index too, not just from the chapter's list.
    for (qint64 dropped : {2, 3, 4, 5})
        QCOMPARE(itemById(*content, dropped), nullptr);
    QCOMPARE(content->itemsById.size(), 2);
}

// The same id may occur more than once in a document. Each copy stays in its own section's list,
// while the index keeps the one read last: first chapter 2, then, once an extra section holds id 9
// as well, section 1001.
void TestBookContent::laterDuplicateIdWins()
{
    QJsonObject first = minimalItem(9);
    first.insert("text", "first");
    QJsonObject second = minimalItem(9);
    second.insert("text", "second");
    QJsonObject third = minimalItem(9);
    third.insert("text", "in an extra section");
    QJsonObject chapter2 = minimalChapter({second});
    chapter2.insert("num", 2);
    // Has no "num" key: extra sections are numbered by the loader.
    const QJsonObject extra{{"title", "extra"}, {"items", QJsonArray{third}}};

    QJsonObject root = minimalRoot({minimalChapter({first}), chapter2});
    auto content = parsed(bytesOf(root));
    QVERIFY(content);
    // Losing the index entry does not remove the first copy from its chapter.
    QCOMPARE(content->chapters[0].items.size(), 1);
    QCOMPARE(content->chapters[1].items.size(), 1);
    QCOMPARE(itemById(*content, 9), &content->chapters[1].items[0]);
    QCOMPARE(itemById(*content, 9)->chapterNum, 2);

    // Extra sections come after the chapters, so they win over them.
    root.insert("extras", QJsonArray{extra});
    // Reassigning releases the earlier content, so pointers taken from it must not be used past
    // this point.
    content = parsed(bytesOf(root));
    QVERIFY(content);
    QCOMPARE(itemById(*content, 9)->text, u"in an extra section"_s);
    QCOMPARE(itemById(*content, 9)->chapterNum, 1001);
}

// Extra sections are numbered from 1001 in array order, whether or not their key is known. A known
// key supplies English texts the section lacks, one field at a time, and the section's own text
// takes precedence.
void TestBookContent::extraSectionsGetNumbersAndFallbacks()
{
    const QJsonArray noItems;
    // Row by row: a known key with no English text, an unknown key, a known key with its own
    // title, no key, and a known key with its own note. They become 1001 to 1005.
    const QJsonArray extras = {
        QJsonObject{{"key", "ruqyah"}, {"title", "الرقية"}, {"items", QJsonArray{minimalItem(400)}}},
        QJsonObject{{"key", "notInTable"}, {"title", "أخرى"}, {"items", noItems}},
        QJsonObject{{"key", "ummah"}, {"title", "الأمة"}, {"titleEn", "Own"}, {"items", noItems}},
        QJsonObject{{"title", "بلا مفتاح"}, {"items", noItems}},
        QJsonObject{{"key", "sunnahDuas"}, {"title", "السنة"}, {"noteEn", "Own note"}, {"items", noItems}},
    };
    const auto content = parsed(withRoot({{"extras", extras}}));
    QVERIFY(content);
    const auto &x = content->extrasById;
    QCOMPARE(x.keys(), QList<qint64>({1001, 1002, 1003, 1004, 1005}));
    // The number stored in a section must agree with the key it is filed under.
    for (auto it = x.cbegin(); it != x.cend(); ++it)
        QCOMPARE(it->num, it.key());

    QCOMPARE(x[1001].title, u"الرقية"_s);
    QCOMPARE(x[1001].titleEn, u"Ruqyah"_s);
    QCOMPARE(x[1001].noteEn,
             u"Taken from the book \"Ru-\u2018Ruzi dor-Iziz aro di-Veduv or oz-Azevad\" by Sheikh Belmaro "
             u"(may Allah have mercy on him)."_s);
    QCOMPARE(itemById(*content, 400)->chapterNum, 1001);
    // An unknown key is no error; the section just has no English title or note.
    QVERIFY(!x[1002].titleEn);
    QVERIFY(!x[1002].noteEn);
    // Own title kept, note filled in from the table: having one field does not switch off the
    // fallback for the other.
    QCOMPARE(x[1003].titleEn, u"Own"_s);
    QCOMPARE(x[1003].noteEn,
             u"This section is from outside the book \"Dalmeer\"; every dua in it is documented from its source."_s);
    QVERIFY(!x[1004].titleEn);
    QCOMPARE(x[1005].titleEn, u"Duas from the Sunnah"_s);
    QCOMPARE(x[1005].noteEn, u"Own note"_s);
}

// The document holds chapters 1 to 3 and extras 1001 and 1002, so the rows test both ends of each
// range and the gap between them. 1000 is the last number before the extras.
void TestBookContent::chapterByNumber_data()
{
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("title"); // empty: no chapter

    QTest::newRow("first chapter") << qint64(1) << u"one"_s;
    QTest::newRow("last chapter") << qint64(3) << u"three"_s;
    QTest::newRow("first extra") << qint64(1001) << u"extra one"_s;
    QTest::newRow("second extra") << qint64(1002) << u"extra two"_s;
    QTest::newRow("zero") << qint64(0) << QString();
    QTest::newRow("negative") << qint64(-1) << QString();
    QTest::newRow("past the chapters") << qint64(4) << QString();
    QTest::newRow("between chapters and extras") << qint64(1000) << QString();
    QTest::newRow("past the extras") << qint64(1003) << QString();
}

void TestBookContent::chapterByNumber()
{
    QFETCH(qint64, number);
    QFETCH(QString, title);

    QJsonArray chapters;
    // Only the first pair spells out its type; the braced ones after it take that type, so it
    // cannot be shortened to {1, "one"}.
    for (const auto &[num, t] : {std::pair{1, "one"}, {2, "two"}, {3, "three"}})
        chapters.append(QJsonObject{{"num", num}, {"title", t}, {"items", QJsonArray{}}});
    QJsonObject root = minimalRoot(chapters);
    root.insert("extras", QJsonArray{QJsonObject{{"title", "extra one"}, {"items", QJsonArray{}}},
                                     QJsonObject{{"title", "extra two"}, {"items", QJsonArray{}}}});
    const auto content = parsed(bytesOf(root));
    QVERIFY(content);

    // The leading :: is needed because the slot of the same name hides the free function inside
    // this class.
    const Chapter *chapter = ::chapterByNumber(*content, number);
    // An empty title in the row marks a number that must give null, so rows for existing chapters
    // need a title.
    if (title.isEmpty()) {
        QCOMPARE(chapter, nullptr);
    } else {
        QVERIFY(chapter);
        QCOMPARE(chapter->title, title);
        QCOMPARE(chapter->num, number);
    }
}

// The English title is used only when the language is English and the text is not empty. In the
// other cases the Arabic title is returned, so the caller gets a usable heading even from an empty
// "titleEn".
void TestBookContent::chapterTitle_data()
{
    QTest::addColumn<QJsonValue>("titleEn");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en, present") << QJsonValue("Morning") << UiLanguage::En << u"Morning"_s;
    QTest::newRow("en, empty") << QJsonValue("") << UiLanguage::En << u"الصباح"_s;
    QTest::newRow("en, null") << QJsonValue(QJsonValue::Null) << UiLanguage::En << u"الصباح"_s;
    // Undefined is not a JSON value; here it tells the test to leave the key out.
    QTest::newRow("en, absent") << QJsonValue(QJsonValue::Undefined) << UiLanguage::En << u"الصباح"_s;
    QTest::newRow("ar, present") << QJsonValue("Morning") << UiLanguage::Ar << u"الصباح"_s;
}

void TestBookContent::chapterTitle()
{
    QFETCH(QJsonValue, titleEn);
    QFETCH(UiLanguage, language);
    QFETCH(QString, expected);

    QJsonObject chapter = minimalChapter();
    chapter.insert("title", "الصباح");
    // Null goes into the document as a real value, which keeps the null row distinct from the
    // absent one.
    if (!titleEn.isUndefined())
        chapter.insert("titleEn", titleEn);
    const auto content = parsed(bytesOf(minimalRoot({chapter})));
    QVERIFY(content);
    QCOMPARE(::chapterTitle(content->chapters[0], language), expected);
}

// The lines are fixed wording with the fields filled in. A missing field becomes empty text and
// its separators stay, so title T and version V without a publisher give "T", , V. A numeric
// version is written as its digits.
void TestBookContent::englishSourceLines_data()
{
    QTest::addColumn<QJsonObject>("source");
    QTest::addColumn<QString>("sourceLine");
    QTest::addColumn<QString>("footnotesLine");

    QTest::newRow("complete") << QJsonObject{{"title", "T"}, {"publisher", "P"}, {"version", "V"}}
                              << u"Source: \"T\", P, V. Copied as printed."_s
                              << u"Footnotes of the English edition \"T\", copied as printed."_s;
    QTest::newRow("no publisher") << QJsonObject{{"title", "T"}, {"version", "V"}}
                                  << u"Source: \"T\", , V. Copied as printed."_s
                                  << u"Footnotes of the English edition \"T\", copied as printed."_s;
    QTest::newRow("numeric version") << QJsonObject{{"title", "T"}, {"publisher", "P"}, {"version", 4}}
                                     << u"Source: \"T\", P, 4. Copied as printed."_s
                                     << u"Footnotes of the English edition \"T\", copied as printed."_s;
    // An empty object still produces both sentences, with blanks. Only a missing or null
    // "englishSource" leaves the lines empty, as optionalKeysTakeDefaults checks.
    QTest::newRow("empty object") << QJsonObject{} << u"Source: \"\", , . Copied as printed."_s
                                  << u"Footnotes of the English edition \"\", copied as printed."_s;
}

void TestBookContent::englishSourceLines()
{
    QFETCH(QJsonObject, source);
    QFETCH(QString, sourceLine);
    QFETCH(QString, footnotesLine);

    const auto content = parsed(withRoot({{"englishSource", source}}));
    QVERIFY(content);
    QCOMPARE(content->englishSourceLine, sourceLine);
    QCOMPARE(content->englishFootnotesLine, footnotesLine);
}

// Before the description goes into the line, a leading "Issued by " and one closing full stop are
// cut off: "Issued by the Center." becomes "the Center". The full stop has to go because ",
// version" follows it.
void TestBookContent::quranEnSourceLine_data()
{
    QTest::addColumn<QJsonObject>("source");
    QTest::addColumn<QString>("middle"); // between the fixed wording and the version

    const QString v = u"1.2"_s;
    QTest::newRow("prefix and full stop") << QJsonObject{{"description", "Issued by the Center."}, {"version", v}}
                                          << u"the Center, version 1.2"_s;
    QTest::newRow("neither") << QJsonObject{{"description", "the Center"}, {"version", v}}
                             << u"the Center, version 1.2"_s;
    // The prefix is cut only at the very start, so the same words further on stay.
    QTest::newRow("prefix not at start") << QJsonObject{{"description", "Text Issued by X"}, {"version", v}}
                                         << u"Text Issued by X, version 1.2"_s;
    // One full stop is removed, not the whole run: "Center.." keeps its first.
    QTest::newRow("only the last full stop") << QJsonObject{{"description", "Center.."}, {"version", v}}
                                             << u"Center., version 1.2"_s;
    QTest::newRow("inner full stop kept") << QJsonObject{{"description", "A.B"}, {"version", v}}
                                          << u"A.B, version 1.2"_s;
    // The prefix match is case-sensitive, so a small "i" leaves the text whole.
    QTest::newRow("prefix case differs") << QJsonObject{{"description", "issued by X"}, {"version", v}}
                                         << u"issued by X, version 1.2"_s;
    QTest::newRow("no description") << QJsonObject{{"version", v}} << u", version 1.2"_s;
    QTest::newRow("numeric version") << QJsonObject{{"description", "D"}, {"version", 7}}
                                     << u"D, version 7"_s;
}

void TestBookContent::quranEnSourceLine()
{
    QFETCH(QJsonObject, source);
    QFETCH(QString, middle);

    const auto content = parsed(withRoot({{"quranEnSource", source}}));
    QVERIFY(content);
    // The fixed wording on both sides is added here, so that each row states only the part that
    // varies.
    QCOMPARE(content->quranEnSourceLine,
             u"Source: tanzil.net, Saheeh International translation, "_s
                 + middle + u". Copied without any change."_s);
}

// Runs without a GUI application, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestBookContent)
#include "tst_bookcontent.moc"
