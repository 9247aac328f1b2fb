/*
 * Tests the text folding behind the search and the hits it returns. One-pass folding is held
 * against a slow step-by-step twin, and the two ways to search, searchBook() over the book and a
 * prepared SearchIndex, must agree in hits and order. The small fixture has hand-written expected
 * lists; the broad comparisons use the shipped book when it loads and fall back to the fixture.
 * initTestCase() loads both books, and Qt Test runs it before the other slots and their _data
 * functions, which rely on that.
 */
#include "searchfixture.h"

#include "search/search.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace SearchFixture;

namespace {

// The folding written out as its eight separate replacements, to hold the one-pass
// implementation to.
QString foldStepByStep(QString s)
{
    // The range includes the tatweel U+0640, which lies among the letters kept further down and
    // would survive if it were not removed here.
    static const QRegularExpression marks(
        QStringLiteral("[\\x{064B}-\\x{065F}\\x{0670}\\x{0640}\\x{06D6}-\\x{06ED}]"));
    static const QRegularExpression alifs(QStringLiteral("[\\x{0623}\\x{0625}\\x{0622}\\x{0671}]"));
    static const QRegularExpression others(QStringLiteral("[^\\x{0621}-\\x{064A}0-9 a-zA-Z]"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // Marks go first and leave no gap. If the later step met them it would turn them into blanks
    // and split a word such as بِسۡمِ in the middle.
    s.remove(marks);
    // This must come before the step that blanks other characters: the alif with wasla, U+0671,
    // lies outside the kept letters and would become a blank.
    s.replace(alifs, QStringLiteral("\u0627"));
    s.replace(QChar(0x0649), QChar(0x064A));
    s.replace(QChar(0x0629), QChar(0x0647));
    // Tabs, line breaks and no-break spaces become ordinary blanks here too, so the next step can
    // collapse mixed runs into one blank.
    s.replace(others, QStringLiteral(" "));
    s.replace(spaces, QStringLiteral(" "));
    s = s.trimmed();
    return s.toLower();
}

// Every text the search reads, and the titles shown with stripHarakat.
QStringList searchedTexts(const BookContent &content)
{
    QStringList texts;
    // A section without an English title adds an empty string, which does no harm: it folds to an
    // empty string both ways.
    auto addSection = [&](const Chapter &c) {
        texts << c.title << c.titleEn.value_or(QString());
        for (const DhikrItem &it : c.items) {
            texts << it.text << it.textEn << it.translitEn;
            for (const VerseTranslation &v : it.quranEn)
                texts << v.t;
        }
    };
    for (const Chapter &c : content.chapters)
        addSection(c);
    for (const Chapter &c : content.extrasById)
        addSection(c);
    return texts;
}

// Realistic queries plus words and fragments taken from the book itself, so most of
// them hit something and many hit several sections.
QStringList fixedQueries()
{
    // Some of these are meant to find nothing: zzqx has no match, ؟؟ folds to nothing, and "a " is
    // a single letter once trimmed. Both search paths must agree on such queries too.
    return {
        QStringLiteral("سبحان"), QStringLiteral("سُبْحَانَ"), QStringLiteral("سُبْحَانَ اللَّهِ"),
        QStringLiteral("الله"), QStringLiteral("اللهم"), QStringLiteral("الى"), QStringLiteral("إلى"),
        QStringLiteral("رحمة"), QStringLiteral("رحمه"), QStringLiteral("على"), QStringLiteral("علي"),
        QStringLiteral("أعوذ"), QStringLiteral("اعوذ بكلمات"), QStringLiteral("النوم"),
        QStringLiteral("الكرب"), QStringLiteral("السفر"), QStringLiteral("الصباح"), QStringLiteral("ٱلْحَمْدُ"),
        QStringLiteral("sleep"), QStringLiteral("SLEEP"), QStringLiteral("allah"), QStringLiteral("Lord"),
        QStringLiteral("morning"), QStringLiteral("subhan"), QStringLiteral("in"), QStringLiteral("a "),
        QStringLiteral("س"), QStringLiteral(" ب "), QStringLiteral("؟؟"), QStringLiteral("٣٣"),
        QStringLiteral("33"), QStringLiteral("zzqx"), QStringLiteral("ثثثثث"), QStringLiteral("ه"),
        QStringLiteral("لا"), QStringLiteral("ا ا"),
    };
}

// Folded words and word pairs of titles and texts: each must at least find its source.
QStringList bookQueries(const BookContent &content)
{
    QStringList queries;
    // Takes the words at 0, step, 2 * step and so on, alone and paired with the next word. With
    // step 3, "Duas for the Ummah" gives "duas", "duas for" and "ummah". The step must be above
    // zero or the loop does not end.
    auto addWords = [&](const QString &text, int step) {
        const QStringList words = normalizeForSearch(text).split(u' ', Qt::SkipEmptyParts);
        for (int i = 0; i < words.size(); i += step) {
            // A single letter is too short to be searched, and the queries from here are required
            // to hit something.
            if (words.at(i).size() >= 2)
                queries << words.at(i);
            // The last word has no neighbour. A pair is joined by one blank because folding leaves
            // one blank between words, so it is found in its source as it stands.
            if (i + 1 < words.size())
                queries << words.at(i) + u' ' + words.at(i + 1);
        }
    };
    auto addSection = [&](const Chapter &c) {
        addWords(c.title, 3);
        addWords(c.titleEn.value_or(QString()), 3);
        // Every fourth item and, within it, every fifteenth word keep the number of rows bearable
        // on a full book. Pronunciations are not sampled here.
        for (qsizetype i = 0; i < c.items.size(); i += 4) {
            addWords(c.items.at(i).text, 15);
            addWords(c.items.at(i).textEn, 15);
            for (const VerseTranslation &v : c.items.at(i).quranEn)
                addWords(v.t, 15);
        }
    };
    for (const Chapter &c : content.chapters)
        addSection(c);
    for (const Chapter &c : content.extrasById)
        addSection(c);
    // Common words come up in many sections; one row for each distinct query is enough.
    queries.removeDuplicates();
    return queries;
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The fixture is needed even when the shipped book loads, because the hand-written
        // expected lists refer to it.
        m_fixture = book();
        m_shipped = shippedBook();
        if (!m_shipped)
            qWarning("no shipped book at assets/data/dalmeer.json: comparing on the small fixture only");
    }

    void normalize_data();
    void normalize();
    void normalizeMatchesStepByStep();
    void stripHarakat_data();
    void stripHarakat();
    void searchBookOrder_data();
    void searchBookOrder();
    void hitsPointIntoTheBook();
    void emptyBookAndEmptyIndex();
    void indexMatchesPlainSearch_data();
    void indexMatchesPlainSearch();
    void ordinarySpelling_data();
    void ordinarySpelling();
    void spellingsFindEachOther_data();
    void spellingsFindEachOther();
    void plainFoldingHitsAreKept();
    void pronunciationFolding_data();
    void pronunciationFolding();

private:
    // Use it after initTestCase() has run, since it dereferences one of the two pointers. The
    // reference stays good as long as this test object holds the books.
    const BookContent &comparisonBook() const { return m_shipped ? *m_shipped : *m_fixture; }

    std::shared_ptr<BookContent> m_fixture;
    std::shared_ptr<const BookContent> m_shipped;
};

void TestSearch::normalize_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("folded");

    QTest::newRow("short vowels") << QStringLiteral("سُبْحَانَ") << QStringLiteral("سبحان");
    QTest::newRow("shadda and tanwin kasr") << QStringLiteral("مُحَمَّدٍ") << QStringLiteral("محمد");
    QTest::newRow("tanwin fath on taa marbuta") << QStringLiteral("حَسَنَةً") << QStringLiteral("حسنه");
    // This folding drops the superscript alif. Writing it out as a full letter is the work of
    // normalizeSpellingForSearch, tested further down.
    QTest::newRow("superscript alif") << QStringLiteral("الرَّحْمَٰنِ") << QStringLiteral("الرحمن");
    QTest::newRow("tatweel") << QStringLiteral("سبـــحان") << QStringLiteral("سبحان");
    QTest::newRow("alif with hamza, madda, wasla")
        << QStringLiteral("أ إ آ ٱ") << QStringLiteral("ا ا ا ا");
    QTest::newRow("ila") << QStringLiteral("إِلَى") << QStringLiteral("الي");
    QTest::newRow("alif maqsura") << QStringLiteral("على") << QStringLiteral("علي");
    QTest::newRow("taa marbuta") << QStringLiteral("رحمة") << QStringLiteral("رحمه");
    // The hamza letters on waw, on ya and on the line are kept as they are; the folding of hamza
    // is for the alif forms.
    QTest::newRow("hamza on waw, ya and the line stays")
        << QStringLiteral("مُؤْمِنٌ سُئِلَ شَيْءٍ") << QStringLiteral("مؤمن سئل شيء");
    QTest::newRow("small sukun and wasla of Uthmani script")
        << QStringLiteral("فِي ٱلدُّنۡيَا") << QStringLiteral("في الدنيا");
    QTest::newRow("pause mark dropped, blanks collapse")
        << QStringLiteral("ٱلۡكِتَٰبُ ۖ فِيهِ") << QStringLiteral("الكتب فيه");
    // The verse sign is removed as a mark and the Arabic-Indic number becomes a blank, which
    // trimming then takes off the end.
    QTest::newRow("end of verse sign and its number")
        << QStringLiteral("ٱلۡعَٰلَمِينَ ۝٢") << QStringLiteral("العلمين");
    QTest::newRow("madda above inside a word") << QStringLiteral("مَا شَآءَ") << QStringLiteral("ما شاء");
    QTest::newRow("madda above after tatweel and superscript alif")
        << QStringLiteral("أُوْلَـٰٓئِكَ") << QStringLiteral("اولئك");
    // The tatweel and the hamza above it are both dropped, so the letters on either side close up.
    QTest::newRow("hamza above on tatweel") << QStringLiteral("فَـَٔامِنُواْ") << QStringLiteral("فامنوا");
    QTest::newRow("open tanwin forms") << QStringLiteral("قِيَٰمٗا مَتَٰعٞ عَٰمِلٖ")
                                       << QStringLiteral("قيما متع عمل");
    QTest::newRow("mark between letters joins them") << QStringLiteral("بِسۡمِ") << QStringLiteral("بسم");
    QTest::newRow("punctuation and guillemets")
        << QStringLiteral("قال: «سبحان الله»، ثم؛") << QStringLiteral("قال سبحان الله ثم");
    QTest::newRow("ornate brackets") << QStringLiteral("﴿قُلْ هُوَ﴾") << QStringLiteral("قل هو");
    QTest::newRow("line breaks and tabs") << QStringLiteral("a\n\tb\r\nc") << QStringLiteral("a b c");
    QTest::newRow("Arabic-Indic digits become blanks")
        << QStringLiteral("٣٣ مرة") << QStringLiteral("مره");
    QTest::newRow("ASCII digits stay") << QStringLiteral("33 times") << QStringLiteral("33 times");
    QTest::newRow("honorific sign") << QStringLiteral("النبي ﷺ قال") << QStringLiteral("النبي قال");
    // The first and last letters lie outside the kept Arabic range and become blanks, which are
    // trimmed away; the three in between remain.
    QTest::newRow("Persian letters") << QStringLiteral("پارسی") << QStringLiteral("ارس");
    QTest::newRow("upper case") << QStringLiteral("Glory Be To ALLAH") << QStringLiteral("glory be to allah");
    // Letters with marks are blanked, not reduced to their base letter: ḥ and ā become two blanks
    // that collapse into one. Pronunciations therefore have a folding of their own,
    // foldPronunciation.
    QTest::newRow("Latin letters with marks")
        << QStringLiteral("Subḥān") << QStringLiteral("sub n");
    QTest::newRow("outside the basic plane") << QStringLiteral("a😀b") << QStringLiteral("a b");
    QTest::newRow("trimmed") << QStringLiteral("  سبحان   الله \n") << QStringLiteral("سبحان الله");
    // Input that is empty or folds to nothing gives an empty string, not a blank.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("question marks only") << QStringLiteral("؟؟") << QString();
    QTest::newRow("no-break space") << QStringLiteral("سبحان\u00A0الله") << QStringLiteral("سبحان الله");
}

void TestSearch::normalize()
{
    QFETCH(QString, input);
    QFETCH(QString, folded);
    QCOMPARE(normalizeForSearch(input), folded);
}

void TestSearch::normalizeMatchesStepByStep()
{
    QStringList inputs = searchedTexts(comparisonBook());
    QString everyArabicCodePoint;
    // Puts a ب after each of the 256 code points from U+0600 to U+06FF. Without it neighbouring
    // blanks would collapse, and a character wrongly removed instead of blanked, or the reverse,
    // could go unseen.
    for (char16_t c = 0x0600; c <= 0x06FF; ++c)
        everyArabicCodePoint += QChar(c) + QStringLiteral("ب");
    inputs << everyArabicCodePoint << QStringLiteral("  Mixed ٱلۡحَمۡدُ\u00A0لِلَّهِ, 12 ABC\tdef  ");
    for (const QString &text : std::as_const(inputs))
        QCOMPARE(normalizeForSearch(text), foldStepByStep(text));
}

void TestSearch::stripHarakat_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("stripped");

    QTest::newRow("vowels, shadda, sukun")
        << QStringLiteral("أَذْكَارُ الصَّبَاحِ") << QStringLiteral("أذكار الصباح");
    QTest::newRow("tanwin") << QStringLiteral("شَيْءٍ حَسَنَةً") << QStringLiteral("شيء حسنة");
    QTest::newRow("superscript alif") << QStringLiteral("الرَّحْمَٰنِ") << QStringLiteral("الرحمن");
    // Fewer signs go than in the search folding: the small sukun, the pause mark, the tatweel and
    // the letter forms stay, because this text is for showing and not for comparing.
    QTest::newRow("letters, tatweel, signs and punctuation kept")
        << QStringLiteral("ٱلۡكِتَٰبُ ۖ سبــحان، «آمين» ى ة")
        << QStringLiteral("ٱلۡكتب ۖ سبــحان، «آمين» ى ة");
    QTest::newRow("English untouched") << QStringLiteral("Morning (Ṣabāḥ)") << QStringLiteral("Morning (Ṣabāḥ)");
}

void TestSearch::stripHarakat()
{
    QFETCH(QString, input);
    QFETCH(QString, stripped);
    // The leading :: is needed. Inside this class the plain name means the test slot, which takes
    // no argument and hides the function under test.
    QCOMPARE(::stripHarakat(input), stripped);
}

void TestSearch::searchBookOrder_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<HitKey>>("expected");

    // Hits follow the book: a section's title comes before its items, and chapter 1 is finished
    // before chapter 3 begins. That puts item 2 ahead of the title of chapter 3.
    const QList<HitKey> subhan{{1, 2}, {3, 0}, {3, 6}};
    QTest::newRow("earlier item before a later chapter's title") << QStringLiteral("سبحان") << subhan;
    QTest::newRow("with vowel marks") << QStringLiteral("سُبْحَانَ") << subhan;
    QTest::newRow("with tatweel") << QStringLiteral("سبـحان") << subhan;
    // Items 1 and 8 are absent because they hold لله, which lacks the leading alif of the query.
    // Text is matched as a run of letters, not by meaning.
    QTest::newRow("Allah, Arabic")
        << QStringLiteral("الله")
        << QList<HitKey>{{1, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 0}, {3, 6}, {3, 7}, {1001, 300}, {1002, 401}};
    QTest::newRow("madda inside a Quranic word") << QStringLiteral("ما شاء الله") << QList<HitKey>{{1002, 401}};
    QTest::newRow("'ila' without hamza finds it with hamza") << QStringLiteral("الى") << QList<HitKey>{{2, 5}};
    QTest::newRow("'ila' with hamza") << QStringLiteral("إلى") << QList<HitKey>{{2, 5}};
    // The query folds to رحمه and finds item 300. Item 5 has رحمتك with an open ta, which folding
    // leaves alone, so it is no hit.
    QTest::newRow("taa marbuta finds ha") << QStringLiteral("رحمة") << QList<HitKey>{{1001, 300}};
    QTest::newRow("ha finds itself") << QStringLiteral("رحمه") << QList<HitKey>{{1001, 300}};
    QTest::newRow("alif maqsura finds ya") << QStringLiteral("على") << QList<HitKey>{{3, 7}, {1001, 301}};
    QTest::newRow("ya finds alif maqsura") << QStringLiteral("علي") << QList<HitKey>{{3, 7}, {1001, 301}};
    QTest::newRow("wasla in the book, plain alif typed")
        << QStringLiteral("الدنيا") << QList<HitKey>{{1002, 400}};
    // Item 2 has the word in both its translation and its pronunciation but is listed once.
    QTest::newRow("English lower case, several fields of one item listed once")
        << QStringLiteral("allah") << QList<HitKey>{{1, 1}, {1, 2}, {2, 4}, {2, 5}};
    QTest::newRow("English upper case") << QStringLiteral("ALLAH") << QList<HitKey>{{1, 1}, {1, 2}, {2, 4}, {2, 5}};
    QTest::newRow("English title before its own item")
        << QStringLiteral("Morning") << QList<HitKey>{{1, 0}, {1, 1}};
    QTest::newRow("verse meaning") << QStringLiteral("disposer") << QList<HitKey>{{2, 4}};
    QTest::newRow("pronunciation") << QStringLiteral("bihamdihi") << QList<HitKey>{{1, 2}};
    // The fixture adds 1002 before 1001, so this order can come from sorting by number and not
    // from the order of adding.
    QTest::newRow("extra sections after the chapters, by id")
        << QStringLiteral("duas") << QList<HitKey>{{1001, 0}, {1002, 0}};
    // The colon in the title of chapter 3 folds to a blank, so the two words stand side by side.
    QTest::newRow("words across punctuation") << QStringLiteral("التسبيح سبحان") << QList<HitKey>{{3, 0}};
    QTest::newRow("heading, line break and verse number fold away")
        << QStringLiteral("عنوان الحمد لله") << QList<HitKey>{{3, 8}};
    // One letter would match nearly the whole book, so it gives nothing. The length counts after
    // folding: the next two rows also come down to one letter.
    QTest::newRow("one letter") << QStringLiteral("س") << QList<HitKey>{};
    QTest::newRow("one letter between blanks") << QStringLiteral("  س  ") << QList<HitKey>{};
    QTest::newRow("one letter with its vowel") << QStringLiteral("سُ") << QList<HitKey>{};
    QTest::newRow("punctuation only") << QStringLiteral("؟؟") << QList<HitKey>{};
    QTest::newRow("Arabic-Indic digits only") << QStringLiteral("٣٣") << QList<HitKey>{};
    QTest::newRow("no hits") << QStringLiteral("zzqx") << QList<HitKey>{};
    QTest::newRow("Arabic reference lines are not searched") << QStringLiteral("البخاري") << QList<HitKey>{};
    QTest::newRow("English reference lines are not searched") << QStringLiteral("bukhari") << QList<HitKey>{};
    QTest::newRow("a virtue is not searched") << QStringLiteral("قالها") << QList<HitKey>{};
    // The translation of item 2 ends in "Him" and its pronunciation begins with "Subhan". Joining
    // the fields with a plain blank would make a false hit here.
    QTest::newRow("no match across two fields") << QStringLiteral("him subhan") << QList<HitKey>{};
}

void TestSearch::searchBookOrder()
{
    QFETCH(QString, query);
    // The HitKey alias also keeps the comma of the pair type out of the macro, which would read it
    // as the start of another argument.
    QFETCH(QList<HitKey>, expected);
    QCOMPARE(keys(searchBook(*m_fixture, query)), expected);
    // A new index per row is cheap on the small book. The temporary lives until the comparison is
    // finished, so keys() can read its hits.
    QCOMPARE(keys(SearchIndex(*m_fixture).search(query)), expected);
}

void TestSearch::hitsPointIntoTheBook()
{
    const QList<SearchHit> hits = searchBook(*m_fixture, QStringLiteral("الله"));
    // Without this check an empty result would skip the loop and pass with nothing tested.
    QVERIFY(!hits.isEmpty());
    for (const SearchHit &hit : hits) {
        // Compares addresses: a hit must refer to the section held by the book, not to a copy of
        // it. This covers the extra sections too, as the query also hits 1001 and 1002.
        QCOMPARE(hit.chapter, chapterByNumber(*m_fixture, hit.chapter->num));
        if (hit.isChapterHit())
            continue;
        QCOMPARE(hit.item->chapterNum, hit.chapter->num);
        // The item's stored position must lead back to the same object in its chapter's list.
        QCOMPARE(&hit.chapter->items.at(hit.item->indexInChapter), hit.item);
    }
}

void TestSearch::emptyBookAndEmptyIndex()
{
    const BookContent empty;
    QVERIFY(searchBook(empty, QStringLiteral("سبحان")).isEmpty());
    QVERIFY(SearchIndex(empty).search(QStringLiteral("سبحان")).isEmpty());
    // An index made without a book must answer with no hits, just like one built from an empty
    // book.
    QVERIFY(SearchIndex().search(QStringLiteral("سبحان")).isEmpty());
}

void TestSearch::indexMatchesPlainSearch_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("fromTheBook");
    // The query is passed through "%s" because addRow() takes a printf format, and a percent sign
    // in a name would be read as one.
    for (const QString &q : fixedQueries())
        QTest::addRow("%s", qPrintable(q)) << q << false;
    // The prefix tells these rows from the fixed ones when the same word is in both lists.
    for (const QString &q : bookQueries(comparisonBook()))
        QTest::addRow("book: %s", qPrintable(q)) << q << true;
}

void TestSearch::indexMatchesPlainSearch()
{
    // Qt Test calls this function anew for each row, so the index is static and built once, on the
    // first row, when the book is already loaded.
    static const SearchIndex index(comparisonBook());
    QFETCH(QString, query);
    QFETCH(bool, fromTheBook);
    const QList<SearchHit> plain = searchBook(comparisonBook(), query);
    const QList<SearchHit> cached = index.search(query);
    QCOMPARE(keys(cached), keys(plain));
    QVERIFY(cached == plain); // the very same chapters and items, not equal copies
    // A word taken from the book must find at least its source. Without this, both searches could
    // return nothing and still agree. The fixed queries may rightly miss.
    if (fromTheBook)
        QVERIFY(!plain.isEmpty());
}

void TestSearch::ordinarySpelling_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Here the superscript alif becomes a full letter: السماوات, where the plain folding would
    // give السموت.
    QTest::newRow("superscript alif written out") << QStringLiteral("ٱلسَّمَٰوَٰتِ") << QStringLiteral("السماوات");
    // Ordinary spelling writes hamza and alif as one letter, alif with madda, which folds to a
    // bare alif. The pair therefore becomes a single ا.
    QTest::newRow("hamza and alif as alif madda") << QStringLiteral("رَبَّنَآ ءَاتِنَا") << QStringLiteral("ربنا اتنا");
    QTest::newRow("hamza and alif inside a word") << QStringLiteral("ٱلۡقُرۡءَانِ") << QStringLiteral("القران");
    // A waw carrying a superscript alif is read as an alif, so waw and sign together become one
    // letter.
    QTest::newRow("waw of salat") << QStringLiteral("ٱلصَّلَوٰةَ") << QStringLiteral("الصلاه");
    // Position decides: at the end of a word the letter folds to ya as elsewhere, while inside a
    // word, as in the next row, it becomes an alif.
    QTest::newRow("alif maqsura at the end stays") << QStringLiteral("عَلَىٰ") << QStringLiteral("علي");
    QTest::newRow("alif maqsura inside a word") << QStringLiteral("مَوۡلَىٰنَا") << QStringLiteral("مولانا");
    // Uthmani script joins the vocative to its word. A blank is put between them, as a reader
    // would type it.
    QTest::newRow("the vocative apart") << QStringLiteral("يَـٰٓأَيُّهَا") << QStringLiteral("يا ايها");
    // Exceptions to the rule of writing the alif out: ordinary spelling leaves it out in these
    // words, also behind a prefix or before an ending, as in والهكم.
    QTest::newRow("words ordinary spelling writes short")
        << QStringLiteral("ٱلرَّحۡمَٰنِ هَٰذَا ذَٰلِكَ وَإِلَٰهُكُمۡ لَٰكِنِ أُوْلَـٰٓئِكَ")
        << QStringLiteral("الرحمن هذا ذلك والهكم لكن اولئك");
    QTest::newRow("other words keep their long alif")
        << QStringLiteral("سُبۡحَٰنَكَ ٱلۡكِتَٰبِ جَنَّـٰتٖ") << QStringLiteral("سبحانك الكتاب جنات");
    QTest::newRow("ordinary text unchanged") << QStringLiteral("سُبْحَانَ اللَّهِ، وَالْحَمْدُ لِلَّهِ")
                                              << QStringLiteral("سبحان الله والحمد لله");
    QTest::newRow("English unchanged") << QStringLiteral("Our Lord, GIVE us") << QStringLiteral("our lord give us");
    QTest::newRow("empty") << QString() << QString();
}

void TestSearch::ordinarySpelling()
{
    QFETCH(QString, text);
    // QTEST compares with the column of that name in the current row, so "expected" needs no
    // QFETCH.
    QTEST(normalizeSpellingForSearch(text), "expected");
}

void TestSearch::spellingsFindEachOther_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<qint64>>("ids"); // remembrances that must be among the hits

    // In the shipped book: 75, 4 and 235 quote verses in Uthmani script ('ٱلسَّمَٰوَٰتِ', 'ءَاتِنَا'),
    // 29 a hadith in the classical spelling 'السَّمَوَاتِ', 70 and 76 hold 'ٱلرَّحۡمَٰنِ'.
    QTest::newRow("ordinary heavens") << QStringLiteral("السماوات") << QList<qint64>{29, 75};
    // The three spellings of the word have the same expected ids: typing one must find the texts
    // written in the others.
    QTest::newRow("classical heavens") << QStringLiteral("السموات") << QList<qint64>{29, 75};
    QTest::newRow("Uthmani heavens") << QStringLiteral("ٱلسَّمَٰوَٰتِ") << QList<qint64>{29, 75};
    QTest::newRow("our Lord, give us") << QStringLiteral("ربنا آتنا") << QList<qint64>{235};
    QTest::newRow("the same with vowels") << QStringLiteral("رَبَّنَا آتِنَا") << QList<qint64>{235};
    QTest::newRow("and give us") << QStringLiteral("وآتنا ما وعدتنا") << QList<qint64>{4};
    QTest::newRow("Uthmani typed") << QStringLiteral("ءَاتِنَا") << QList<qint64>{4, 235};
    // Guards the words written short: turning their superscript alif into a letter must not lose
    // the usual الرحمن.
    QTest::newRow("the Most Merciful, short as ever") << QStringLiteral("الرحمن") << QList<qint64>{70, 76};
    // The pronunciations, typed as English readers type them.
    QTest::newRow("subhanallah") << QStringLiteral("subhanallah") << QList<qint64>{2, 91};
    QTest::newRow("Astaghfirullah, capitalised") << QStringLiteral("Astaghfirullah") << QList<qint64>{96};
    QTest::newRow("hasbunallah") << QStringLiteral("hasbunallah") << QList<qint64>{128};
    // The marks and the hyphen fold away on the query's side as well, leaving hasbiyallah.
    QTest::newRow("typed with its marks") << QStringLiteral("ḥasbiya-llāh") << QList<qint64>{83};
    // Blanks are dropped in pronunciations, so where the reader divides the words does not matter:
    // this compares as lailahaillallah.
    QTest::newRow("words apart") << QStringLiteral("la ilaha illallah") << QList<qint64>{2, 13};
}

void TestSearch::pronunciationFolding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("dots and macrons") << QStringLiteral("subḥāna-llāh") << QStringLiteral("subhanallah");
    // The signs for ayn and hamza, the hyphen, the comma and the blank vanish without leaving a
    // gap.
    QTest::newRow("ayn and hamza signs") << QStringLiteral("aʿūdhu bi-kalimāti, shayʾin") << QStringLiteral("audhubikalimatishayin");
    QTest::newRow("case and blanks") << QStringLiteral("Allāhumma Anta") << QStringLiteral("allahummaanta");
    QTest::newRow("apostrophes typed for them") << QStringLiteral("a'udhu bi'llah") << QStringLiteral("audhubillah");
    // An empty result means there is no pronunciation to look for. It must not be used as a search
    // text, because contains() is true for an empty string.
    QTest::newRow("Arabic letters are no pronunciation") << QStringLiteral("سبحان") << QString();
}

void TestSearch::pronunciationFolding()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(foldPronunciation(text), folded);
}

void TestSearch::spellingsFindEachOther()
{
    // The ids belong to the shipped book, so falling back to the fixture would fail for the wrong
    // reason. The rows are still listed and then skipped one by one.
    if (!m_shipped)
        QSKIP("needs the shipped book");
    QFETCH(QString, query);
    QFETCH(QList<qint64>, ids);
    const QList<SearchHit> hits = SearchIndex(*m_shipped).search(query);
    // The index must treat the spellings just as the plain search does, including the order of
    // hits.
    QCOMPARE(keys(searchBook(*m_shipped, query)), keys(hits));
    for (qint64 id : ids) {
        // The item is tested before its id is read, because a hit on a title has none. Other hits
        // may be present; the listed ids are a minimum.
        const bool found = std::any_of(hits.cbegin(), hits.cend(),
                                       [id](const SearchHit &hit) { return hit.item && hit.item->id == id; });
        QVERIFY2(found, qPrintable(QStringLiteral("%1 not found among %2 hits").arg(id).arg(hits.size())));
    }
}

// The second spelling only adds hits: whatever the plain folding of both sides finds
// is still found, in the same order.
void TestSearch::plainFoldingHitsAreKept()
{
    const BookContent &book = comparisonBook();
    const SearchIndex index(book);
    QStringList queries = fixedQueries() + bookQueries(book);
    // Words whose Uthmani and ordinary spellings differ, where adding the second spelling is
    // likeliest to disturb what the first one found.
    queries << QStringLiteral("السموات") << QStringLiteral("ءاتنا") << QStringLiteral("علي الله");
    for (const QString &query : queries) {
        const QString q = normalizeForSearch(query);
        // The search gives nothing for a query this short, while the contains() calls below would
        // match widely and report lost hits.
        if (q.size() < minimumSearchLength)
            continue;
        QList<HitKey> plain;
        // A small search written out by hand: title first, then the items, with each field folded
        // and tested by itself so that no match runs across two fields.
        auto visit = [&](const Chapter &c) {
            // The English title is optional and is checked before it is read.
            if (normalizeForSearch(c.title).contains(q) || (c.titleEn && normalizeForSearch(*c.titleEn).contains(q)))
                plain.append({c.num, 0});
            for (const DhikrItem &it : c.items) {
                bool hit = normalizeForSearch(it.text).contains(q) || normalizeForSearch(it.textEn).contains(q)
                        || normalizeForSearch(it.translitEn).contains(q);
                for (const VerseTranslation &v : it.quranEn)
                    hit = hit || normalizeForSearch(v.t).contains(q);
                if (hit)
                    plain.append({c.num, it.id});
            }
        };
        // Chapters before extra sections, the order the index must follow; otherwise the
        // comparison below would fail on order alone.
        for (const Chapter &c : book.chapters)
            visit(c);
        for (const Chapter &c : book.extrasById)
            visit(c);
        const QList<HitKey> now = keys(index.search(query));
        // `plain` is a subsequence of `now`.
        qsizetype at = 0;
        // One pass is enough. With plain {1,2}, {3,6} and now {1,2}, {3,0}, {3,6}, `at` goes to 1,
        // stays there for the added title hit, and reaches 2.
        for (const HitKey &k : now) {
            // The size is tested first, because extra hits can follow after the last plain one has
            // been matched and at() must not run past the end.
            if (at < plain.size() && plain.at(at) == k)
                ++at;
        }
        // Stopping short means that the plain hit at position `at` is missing from the result or
        // stands too early in it.
        QVERIFY2(at == plain.size(), qPrintable(QStringLiteral("lost a hit for %1").arg(query)));
    }
}

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
