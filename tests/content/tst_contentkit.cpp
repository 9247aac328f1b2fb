// The rewrite rules the content builder applies to the source's Arabic, one table each.
#include "arabicfold.h"
#include "qurancorpus.h"
#include "textmarkup.h"
#include "versespan.h"

#include <QTest>

// Qt Test pairs each test slot with the _data slot of the same name and runs it once per row,
// after initTestCase. A new test therefore needs both slots declared here, with column names that
// match its QFETCH lines.
class TstContentKit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void quotesFromDoubleParens_data();
    void quotesFromDoubleParens();
    void extractEvening_data();
    void extractEvening();
    void verseBracketFaults_data();
    void verseBracketFaults();
    void markupFaults_data();
    void markupFaults();
    void renderedSpans_data();
    void renderedSpans();
    void skeletonsMeetAcrossSpellings_data();
    void skeletonsMeetAcrossSpellings();

private:
    // Loaded once in initTestCase, then used by renderedSpans and its table, which takes the
    // expected text from it.
    QuranCorpus m_corpus;
};

void TstContentKit::initTestCase()
{
    // Needs the content folder's node packages to be installed. A failure here makes Qt Test skip
    // the other tests.
    QVERIFY2(m_corpus.load(QStringLiteral(NURALIN_SOURCE_DIR "/content/node_modules/quran-json/dist/quran_en.json")),
             qPrintable(m_corpus.error()));
}

void TstContentKit::quotesFromDoubleParens_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("marked");
    QTest::newRow("plain quotation") << "قال: ((سبحان الله)) ثم" << "قال: «سبحان الله» ثم";
    QTest::newRow("single parentheses stay") << "(بسم الله)." << "(بسم الله).";
    // Of the three closing parentheses in a row, the first ends the note and the last two end the
    // quotation. Replacing the first "))" found would put the » inside the note.
    QTest::newRow("note closing inside") << "((أعوذ بالله (ثلاثاً)))." << "«أعوذ بالله (ثلاثاً)».";
    QTest::newRow("two notes inside") << "((سبحان الله (ثلاثاً وثلاثين) والله أكبر (أربعاً)))"
                                      << "«سبحان الله (ثلاثاً وثلاثين) والله أكبر (أربعاً)»";
    QTest::newRow("two quotations") << "((أ)) و((ب))" << "«أ» و«ب»";
}

void TstContentKit::quotesFromDoubleParens()
{
    QFETCH(QString, source);
    QFETCH(QString, marked);
    QCOMPARE(TextMarkup::quotesFromDoubleParens(source), marked);
}

void TstContentKit::extractEvening_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("evening");
    QTest::newRow("none") << "«أصبحنا»." << "«أصبحنا»." << QStringList();
    // The bracket leaves the text, its opening phrase is dropped, and what follows goes into the
    // evening list with the dots of the abbreviation kept.
    QTest::newRow("one, abbreviated") << "«أصبحت» (أربع مرات).[ وإذا أمسى قال: اللَّهم إني أمسيت...]"
                                      << "«أصبحت» (أربع مرات)." << QStringList{QStringLiteral("اللَّهم إني أمسيت...")};
    // The space before the first bracket must not remain at the end of the text, and the two
    // variants keep their order.
    QTest::newRow("two, in order") << "«أصبحنا». [ وإذا أمسى قال: أمسينا] [وإذا أمسى قال: رب أسألك.]"
                                   << "«أصبحنا»." << QStringList{QStringLiteral("أمسينا"), QStringLiteral("رب أسألك.")};
    // Only a bracket that opens with the evening phrase is taken out; this one stays where it is.
    QTest::newRow("other brackets stay") << "«[بسم الله] اللهم»" << "«[بسم الله] اللهم»" << QStringList();
}

void TstContentKit::extractEvening()
{
    QFETCH(QString, source);
    QFETCH(QString, text);
    QFETCH(QStringList, evening);
    const TextMarkup::EveningSplit split = TextMarkup::extractEvening(source);
    QCOMPARE(split.text, text);
    QCOMPARE(split.evening, evening);
}

// In these texts U+FD3F opens a verse and U+FD3E closes it. Rows that expect a fault carry 0 pairs
// merely to fill the column.
void TstContentKit::verseBracketFaults_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<bool>("fault");
    QTest::newRow("two pairs") << "أ \uFD3Fب\uFD3E ج \uFD3Fد\uFD3E" << 2 << false;
    QTest::newRow("opened, never closed") << "«سجد وجهي \uFD3Fفتبارك الله»" << 0 << true;
    QTest::newRow("closed, never opened") << "أ\uFD3E" << 0 << true;
    QTest::newRow("nested") << "\uFD3Fأ \uFD3Fب\uFD3E\uFD3E" << 0 << true;
}

void TstContentKit::verseBracketFaults()
{
    QFETCH(QString, text);
    QFETCH(int, pairs);
    QFETCH(bool, fault);
    QString error;
    const QList<TextMarkup::Bracket> found = TextMarkup::verseBrackets(text, &error);
    // The pairs are counted only when no fault is expected, so what the function returns next to
    // an error is left open.
    QCOMPARE(!error.isEmpty(), fault);
    if (!fault)
        QCOMPARE(found.size(), pairs);
}

void TstContentKit::markupFaults_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("faults");
    // The verse-end sign with its number, the no-break space and the line break are all allowed,
    // so none may be counted.
    QTest::newRow("clean, with a verse end") << "«أ» \uFD3Fب\u00A0\u06DD\u0661\uFD3E\nج" << 0;
    QTest::newRow("» first") << "»أ" << 1;
    QTest::newRow("« left open") << "«أ" << 1;
    QTest::newRow("leftover ((") << "((أ" << 1;
    // Each presentation-form letter counts by itself, hence 2, whereas the doubled parenthesis in
    // the row above is one fault.
    QTest::newRow("presentation form") << "\uFE97\uFEEC" << 2;
    QTest::newRow("format character") << "أ\u200Fب" << 1;
    QTest::newRow("heading unclosed") << "\u27E8عنوان" << 1;
}

void TstContentKit::markupFaults()
{
    QFETCH(QString, text);
    QFETCH(int, faults);
    QCOMPARE(TextMarkup::markupFaults(text).size(), faults);
}

void TstContentKit::renderedSpans_data()
{
    QTest::addColumn<QString>("ref");
    QTest::addColumn<int>("fromWord");
    QTest::addColumn<int>("toWord");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("reference");
    // Expected texts are put together from the corpus, so the rows test how a span is assembled
    // and not the wording of the verses.
    const QString v1121 = m_corpus.verse(112, 1)->text;
    const QString v1122 = m_corpus.verse(112, 2)->text;
    // Zero in both word columns sets no limit: the verses are taken whole, each followed by its
    // number, and the reference uses the dual form for two verses.
    QTest::newRow("two whole verses") << "112:1-2" << 0 << 0
        << QStringLiteral("\uFD3F") + v1121 + QStringLiteral("\u00A0\u06DD\u0661 ") + v1122
               + QStringLiteral("\u00A0\u06DD\u0662\uFD3E")
        << QStringLiteral("سورة الإخلاص، الآيتان ١–٢");
    const QStringList w2314 = m_corpus.words(23, 14);
    // Words count from 1, so starting at word 18 means skipping 17, hence mid(17). A toWord of 0
    // runs to the verse's end, which is why the number 14 follows.
    QTest::newRow("end of a verse keeps its number") << "23:14" << 18 << 0
        << QStringLiteral("\uFD3F") + w2314.mid(17).join(u' ') + QStringLiteral("\u00A0\u06DD\u0661\u0664\uFD3E")
        << QStringLiteral("سورة المؤمنون، من الآية ١٤");
    // 2:158 opens with the rub el hizb sign, which a quotation leaves out.
    QTest::newRow("start of a verse has no number") << "2:158" << 0 << 6
        << QStringLiteral("\uFD3F") + m_corpus.words(2, 158).mid(0, 6).join(u' ').remove(QChar(u'\u06DE')) + QStringLiteral("\uFD3E")
        << QStringLiteral("سورة البقرة، من الآية ١٥٨");
}

void TstContentKit::renderedSpans()
{
    QFETCH(QString, ref);
    QFETCH(int, fromWord);
    QFETCH(int, toWord);
    QFETCH(QString, expected);
    QFETCH(QString, reference);
    QString error;
    const QList<VerseSegment> segments = VerseSpan::segmentsFor(m_corpus, ref, fromWord, toWord, &error);
    // Checked before rendering, so a reference that cannot be resolved shows its own message and
    // not a text mismatch.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(VerseSpan::render(m_corpus, segments), expected);
    // Asked separately because an expected text built from corpus words could contain the sign
    // itself, and the comparison above would then pass.
    QVERIFY(!VerseSpan::render(m_corpus, segments).contains(u'\u06DE'));
    QCOMPARE(VerseSpan::arabicReference(m_corpus, segments), reference);
}

void TstContentKit::skeletonsMeetAcrossSpellings_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("uthmani");
    QTest::addColumn<bool>("same");
    QTest::newRow("السموات") << "السَّمَوَاتِ" << "ٱلسَّمَٰوَٰتِ" << true;
    QTest::newRow("إله") << "إِلَهَ" << "إِلَٰهَ" << true;
    QTest::newRow("ملائكته") << "وَمَلآئِكَتِهِ" << "وَمَلَٰٓئِكَتِهِۦ" << true;
    // The one row that must differ: without it, a skeleton that folded every word to the same text
    // would pass.
    QTest::newRow("different words") << "الصَّمَدُ" << "ٱلۡفَلَقِ" << false;
}

void TstContentKit::skeletonsMeetAcrossSpellings()
{
    QFETCH(QString, book);
    QFETCH(QString, uthmani);
    QFETCH(bool, same);
    // Only the equality of the two skeletons is tested, not their form, so the folding may change
    // as long as these pairs still agree.
    QCOMPARE(ArabicFold::skeleton(book) == ArabicFold::skeleton(uthmani), same);
}

// Runs without a GUI application, so no display is needed. The .moc include that follows is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstContentKit)
#include "tst_contentkit.moc"
