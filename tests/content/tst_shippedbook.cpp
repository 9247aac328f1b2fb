// The shipped book: rebuilt from its sources it must be byte for byte the committed
// file, and read by the program's own loader it must hold the whole book with sound
// markup, verses that are exactly the corpus's words, and the source's faults mended.
#include "bookbuilder.h"
#include "core/collections.h"
#include "core/contentloader.h"
#include "reading/copyformats.h"
#include "reading/references.h"
#include "qurancorpus.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

// Tests the committed book from two sides. One test builds it again, twice, and compares bytes;
// the others take the book as parseContent read it and hold it against the Quran corpus, the
// source JSON files or values written in the tests. initTestCase has to succeed first, because
// later slots and row builders use m_book and m_corpus without checking that they are filled; Qt
// Test runs none of them when it fails. The item pointers that allItems hands out point into
// m_book, which is kept for the whole run.
const QString projectDir = QStringLiteral(NURALIN_SOURCE_DIR);

// A file that cannot be opened and an empty file both come back as an empty array, so a caller
// sees no difference between them; initTestCase refuses both for the book.
QByteArray readFile(const QString &relative)
{
    QFile file(projectDir + u'/' + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every kept item, book chapters first, then the extra sections.
QList<const DhikrItem *> allItems(const BookContent &book)
{
    // The list holds pointers to the items inside book, not copies, so it may be used only while
    // book lives and its chapters are not changed.
    QList<const DhikrItem *> items;
    for (const Chapter &c : book.chapters)
        for (const DhikrItem &i : c.items)
            items.append(&i);
    for (const Chapter &c : book.extrasById)
        for (const DhikrItem &i : c.items)
            items.append(&i);
    return items;
}

// Moves each ASCII digit by its distance from 0 into the digits that start at U+0660: 25 becomes
// "25" and then ٢٥. The number must not be negative, since a minus sign would be shifted as well.
QString arabicIndic(qint64 n)
{
    QString s = QString::number(n);
    for (QChar &c : s)
        c = QChar(char16_t(u'\u0660' + (c.unicode() - u'0')));
    return s;
}

// What a quotation of a verse must read: the corpus words, without the mushaf's
// rub el hizb sign that opens some verses.
QStringList quotedWords(const QuranCorpus &corpus, qint64 s, qint64 a)
{
    // The verse has to exist, because the pointer is used unchecked; verseSpansAreCorpusText looks
    // the verse up before it calls this.
    QString text = corpus.verse(int(s), int(a))->text;
    // Taking out an opening sign can leave a space at the front. Skipping empty parts keeps that
    // space from becoming an empty first word, which would upset the comparison word by word.
    return text.remove(QChar(u'\u06DE')).split(u' ', Qt::SkipEmptyParts);
}

// The letters alone, so a count can be named without its vowel marks.
QString withoutMarks(const QString &text)
{
    QString out;
    // Vowel signs and tanwin are nonspacing marks and are dropped, while letters and spaces stay:
    // ثَلاثاً comes out as ثلاثا, the form used in the rows about counts.
    for (const QChar c : text)
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    return out;
}

// Looks for run as consecutive entries of words. With mustReachEnd it must also finish on the last
// word: for 7 words and a run of 3 that leaves start 4 alone, as 4 + 3 = 7. A run longer than
// words gives false. An empty run would match, so the caller rules it out first.
bool containsRun(const QStringList &words, const QStringList &run, bool mustReachEnd)
{
    for (qsizetype start = 0; start + run.size() <= words.size(); ++start) {
        if (mustReachEnd && start + run.size() != words.size())
            continue;
        if (words.mid(start, run.size()) == run)
            return true;
    }
    return false;
}

} // namespace

class TstShippedBook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rebuildIsByteForByteTheShippedFile();
    void holdsEveryChapterAndItemApproved();
    void everyCollectionResolves();
    void extraItemsAreDocumented();
    void verseSpansAreCorpusText_data();
    void verseSpansAreCorpusText();
    void markupIsSound_data();
    void markupIsSound();
    void repeatContradictionsStayMended_data();
    void repeatContradictionsStayMended();
    void eveningWordingsMovedWhole();
    void bookFieldsAreTruthfulAndComplete();
    void everyBookItemHasItsReferences();
    void referenceLinesAreTheSourcesOwn();
    void referenceTyposStayMended_data();
    void referenceTyposStayMended();
    void fullCopyEndsWithTheReference_data();
    void fullCopyEndsWithTheReference();

private:
    std::shared_ptr<const BookContent> m_book;
    QuranCorpus m_corpus;
};

void TstShippedBook::initTestCase()
{
    const QByteArray bytes = readFile(QStringLiteral("assets/data/dalmeer.json"));
    QVERIFY2(!bytes.isEmpty(), "assets/data/dalmeer.json is missing");
    const ContentLoadResult result = parseContent(bytes);
    QVERIFY2(result.content, qPrintable(result.error));
    m_book = result.content;
    // The corpus is read from the quran-json package under content/node_modules, so that package
    // has to be installed before this test can run; otherwise it stops here with the corpus's own
    // error.
    QVERIFY2(m_corpus.load(projectDir + QStringLiteral("/content/node_modules/quran-json/dist/quran_en.json")),
             qPrintable(m_corpus.error()));
}

void TstShippedBook::rebuildIsByteForByteTheShippedFile()
{
    BookBuilder builder(BookBuilder::defaultPaths(projectDir));
    QVERIFY2(builder.build(), qPrintable(builder.errors().join(u'\n')));
    QVERIFY2(builder.output() == readFile(QStringLiteral("assets/data/dalmeer.json")),
             "assets/data/dalmeer.json differs from what its sources build: run nuralin_contentbuilder");
    // Deterministic: a second build gives the same bytes.
    BookBuilder again(BookBuilder::defaultPaths(projectDir));
    QVERIFY(again.build());
    QCOMPARE(again.output(), builder.output());
}

void TstShippedBook::holdsEveryChapterAndItemApproved()
{
    QCOMPARE(m_book->chapters.size(), 132);
    QMap<qint64, int> seen;
    for (qsizetype i = 0; i < m_book->chapters.size(); ++i) {
        const Chapter &c = m_book->chapters.at(i);
        // Ties a chapter's number to its place in the list, so a gap, a repeat or a swap fails at
        // the first chapter out of step.
        QCOMPARE(c.num, i + 1);
        QVERIFY2(c.titleEn && !c.titleEn->isEmpty(), qPrintable(QStringLiteral("chapter %1 has no English title").arg(c.num)));
        for (const DhikrItem &item : c.items)
            ++seen[item.id];
    }
    // The loader keeps only approved items, so all 267 being here means all are approved.
    QCOMPARE(seen.size(), 267);
    // 267 different ids, with 1 the smallest and 267 the largest, leave no room for a gap, so the
    // whole range is present. The loop below then catches an id that sits in the book twice, which
    // the number of keys would not show.
    QCOMPARE(seen.firstKey(), 1);
    QCOMPARE(seen.lastKey(), 267);
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(QStringLiteral("item %1 appears %2 times").arg(it.key()).arg(it.value())));

    QCOMPARE(m_book->extrasById.keys(), (QList<qint64>{1001, 1002, 1003, 1004}));
    const QList<const DhikrItem *> items = allItems(*m_book);
    QSet<qint64> ids;
    for (const DhikrItem *item : items) {
        QVERIFY2(!ids.contains(item->id), qPrintable(QStringLiteral("id %1 used twice").arg(item->id)));
        ids.insert(item->id);
        QCOMPARE(item->reviewStatus, QStringLiteral("approved"));
        QVERIFY2(!item->reviewSource.isEmpty() && !item->contentVersion.isEmpty(),
                 qPrintable(QStringLiteral("item %1 lacks its source line or content version").arg(item->id)));
        // No English meanings of our own for the supplications; a pronunciation is no meaning.
        QVERIFY(item->textEn.isEmpty() && item->notesEn.isEmpty());
    }

    // Every remembrance is said in Latin letters, but those listed, with why, as actions.
    QFile overlay(QStringLiteral(NURALIN_SOURCE_DIR "/content/overlays/pronunciation.json"));
    QVERIFY(overlay.open(QIODevice::ReadOnly));
    QSet<qint64> listed;
    for (const QJsonValue &v : QJsonDocument::fromJson(overlay.readAll()).object().value(u"none").toArray()) {
        QVERIFY(!v.toObject().value(u"why").toString().isEmpty());
        listed.insert(v.toObject().value(u"id").toInt());
    }
    int said = 0;
    for (const DhikrItem *item : items) {
        // A copied item is looked up under the book item it came from, so the list does not have
        // to name the copy's own id too.
        const qint64 book = item->fromBook ? *item->fromBook : item->id;
        // The comparison works both ways: an item without a pronunciation must be listed, and a
        // listed item must not have one.
        QVERIFY2(item->translitEn.isEmpty() == listed.contains(book),
                 qPrintable(QStringLiteral("item %1: pronunciation and list disagree").arg(item->id)));
        said += item->id <= 267 && !item->translitEn.isEmpty();
    }
    // Sets a floor for the book's own items: at most 17 of the 267 may go without a pronunciation,
    // so the check above cannot be met simply by listing more and more exceptions.
    QVERIFY2(said >= 250, qPrintable(QString::number(said)));
}

void TstShippedBook::everyCollectionResolves()
{
    for (const Collection &collection : builtInCollections()) {
        if (collection.key == QLatin1String("names"))
            continue; // opens the Names page, whatever its list holds
        // An empty list would pass through the loop below with nothing checked, so it is refused
        // beforehand.
        QVERIFY2(!collection.chapterNumbers.isEmpty(), qPrintable(collection.key));
        for (const qint64 n : collection.chapterNumbers) {
            const Chapter *chapter = chapterByNumber(*m_book, n);
            QVERIFY2(chapter && chapter->num == n && !chapter->items.isEmpty(),
                     qPrintable(QStringLiteral("%1: chapter %2").arg(collection.key).arg(n)));
        }
    }
}

void TstShippedBook::extraItemsAreDocumented()
{
    for (const Chapter &section : m_book->extrasById) {
        QVERIFY(section.titleEn && !section.titleEn->isEmpty());
        // Our own note, so the built-in fallback (which names another book) never shows.
        QVERIFY(section.noteEn && !section.noteEn->isEmpty());
        for (const DhikrItem &item : section.items) {
            QVERIFY2(item.id > 267, qPrintable(QString::number(item.id)));
            // An extra item is one of two kinds. With fromBook it repeats a book item, whose text
            // and count it must still share, and the limit of 267 keeps it from pointing at
            // another extra. Without fromBook it must be verses: it has translation entries, and
            // its text opens and closes with the verse brackets.
            if (item.fromBook) {
                const DhikrItem *original = itemById(*m_book, *item.fromBook);
                QVERIFY2(original && original->id <= 267, qPrintable(QString::number(item.id)));
                QCOMPARE(item.text, original->text);
                QCOMPARE(item.repeat, original->repeat);
            } else {
                QVERIFY2(!item.quranEn.isEmpty() && item.text.startsWith(u'\uFD3F') && item.text.endsWith(u'\uFD3E'),
                         qPrintable(QStringLiteral("item %1 is neither a book item nor verses").arg(item.id)));
                QVERIFY(item.reviewSource.startsWith(QStringLiteral("القرآن الكريم، سورة ")));
            }
        }
    }
}

void TstShippedBook::verseSpansAreCorpusText_data()
{
    QTest::addColumn<qint64>("id");
    // Either sign of a verse earns a row. An item with quranEn entries but no opening bracket is
    // therefore included, and fails in the test when no span is found.
    for (const DhikrItem *item : allItems(*m_book))
        if (item->text.contains(u'\uFD3F') || !item->quranEn.isEmpty())
            QTest::addRow("item %lld", item->id) << item->id;
}

void TstShippedBook::verseSpansAreCorpusText()
{
    QFETCH(qint64, id);
    const DhikrItem *item = itemById(*m_book, id);
    QVERIFY(item);
    const QString basmala = QStringLiteral("\uFD3F") + m_corpus.verse(1, 1)->text + QStringLiteral("\uFD3E");
    // Captures what stands between an opening verse bracket and the next closing one. The group
    // cannot run over a closing bracket, so two quotations in one item give two spans.
    static const QRegularExpression span(QStringLiteral("\uFD3F([^\uFD3E]*)\uFD3E"));
    // A complete verse ends in a no-break space, the end-of-verse sign and its number in
    // Arabic-Indic digits. The digits are captured to be compared with the verse number of the
    // translation entry.
    static const QRegularExpression verseEnd(QStringLiteral("\u00A0\u06DD([\u0660-\u0669]+)"));

    // Walk the spans in order, taking the item's quranEn entries one verse at a time.
    qsizetype next = 0;
    QRegularExpressionMatchIterator spans = span.globalMatch(item->text);
    QVERIFY(spans.hasNext());
    while (spans.hasNext()) {
        const QRegularExpressionMatch m = spans.next();
        // The whole bracketed text must be equal, so verse 1:1 quoted with its number is not taken
        // for a heading and goes through the ordinary check below.
        if (m.captured(0) == basmala) {
            // The basmala before a surah: a line of its own, no verse number, no quranEn entry.
            const bool lineStart = m.capturedStart() == 0 || item->text.at(m.capturedStart() - 1) == u'\n';
            const bool lineEnd = m.capturedEnd() == item->text.size() || item->text.at(m.capturedEnd()) == u'\n';
            QVERIFY2(lineStart && lineEnd, "the basmala is not on a line of its own");
            continue;
        }
        QString inner = m.captured(1);
        QVERIFY2(!inner.contains(QStringLiteral("بسم الله")), "a plain basmala inside a verse");
        qsizetype at = 0;
        QRegularExpressionMatchIterator ends = verseEnd.globalMatch(inner);
        // For a span holding verse A with number ١, verse B with number ٢ and then some words C,
        // the loop below gives (A, ١) and (B, ٢), moving at past each number, and the rest is
        // added as (C, ""). A span that ends on a number leaves nothing after at, so no empty
        // segment is added.
        QList<QPair<QString, QString>> segments; // words, number ("" when the quotation stops mid-verse)
        while (ends.hasNext()) {
            const QRegularExpressionMatch e = ends.next();
            segments.append({inner.mid(at, e.capturedStart() - at).trimmed(), e.captured(1)});
            at = e.capturedEnd();
        }
        if (!inner.mid(at).trimmed().isEmpty())
            segments.append({inner.mid(at).trimmed(), QString()});
        for (qsizetype k = 0; k < segments.size(); ++k) {
            QVERIFY2(next < item->quranEn.size(), "a verse without its quranEn entry");
            // next is not reset between the spans of an item, so the translation entries must
            // stand in the order in which the text quotes the verses.
            const VerseTranslation &v = item->quranEn.at(next++);
            QVERIFY2(m_corpus.verse(int(v.s), int(v.a)), qPrintable(QStringLiteral("no verse %1:%2").arg(v.s).arg(v.a)));
            const QStringList words = segments.at(k).first.split(u' ', Qt::SkipEmptyParts);
            const QStringList corpusWords = quotedWords(m_corpus, v.s, v.a);
            const bool numbered = !segments.at(k).second.isEmpty();
            if (numbered)
                QCOMPARE(segments.at(k).second, arabicIndic(v.a));
            else
                QVERIFY2(k == segments.size() - 1, "an unnumbered part of a verse before another verse");
            // A numbered part may begin in the middle of its verse but must reach the last word,
            // because the number marks the verse's end. A part without a number may lie anywhere
            // in the verse, as long as its words are consecutive.
            QVERIFY2(!words.isEmpty() && containsRun(corpusWords, words, numbered),
                     qPrintable(QStringLiteral("the words named %1:%2 are not the corpus text").arg(v.s).arg(v.a)));
            QCOMPARE(v.t, m_corpus.verse(int(v.s), int(v.a))->translation);
        }
    }
    QCOMPARE(next, item->quranEn.size()); // no entry for a verse the text does not contain
}

void TstShippedBook::markupIsSound_data()
{
    QTest::addColumn<QString>("text");
    // Titles, item texts, evening wordings and names go through the same check as rows of their
    // own, so a failure names the piece of text concerned.
    for (const Chapter &c : m_book->chapters)
        QTest::addRow("title %lld", c.num) << c.title;
    for (const DhikrItem *item : allItems(*m_book)) {
        QTest::addRow("item %lld", item->id) << item->text;
        for (qsizetype k = 0; k < item->evening.size(); ++k)
            QTest::addRow("item %lld evening %lld", item->id, k + 1) << item->evening.at(k);
    }
    for (const QString &name : m_book->names)
        QTest::addRow("name %s", qPrintable(name)) << name;
}

void TstShippedBook::markupIsSound()
{
    QFETCH(QString, text);
    const QList<QPair<QChar, QChar>> pairs{{u'\u00AB', u'\u00BB'}, {u'\uFD3F', u'\uFD3E'}, {u'\u27E8', u'\u27E9'}};
    for (const auto &[open, close] : pairs) {
        int depth = 0;
        for (const QChar c : text) {
            if (c == open) {
                ++depth;
                // Guillemets may be nested, the other two pairs may not. "«a «b» c»" goes through
                // depths 1, 2, 1 and 0 and passes, while a second verse bracket opened before the
                // first is closed reaches depth 2 and fails.
                QVERIFY2(depth == 1 || open == u'\u00AB', "nested verse or heading bracket");
            } else if (c == close) {
                QVERIFY2(--depth >= 0, qPrintable(QStringLiteral("%1 before its %2").arg(close, open)));
            }
        }
        QVERIFY2(depth == 0, qPrintable(QStringLiteral("%1 left open").arg(open)));
    }
    QVERIFY2(!text.contains(QStringLiteral("((")) && !text.contains(QStringLiteral("))")), "source quotation marks left");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Both verse brackets lie inside the first range, U+FB50 to U+FDFF, yet belong in the
        // text, so they are let through by name.
        const bool presentationForm = ((u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF))
            && u != u'\uFD3E' && u != u'\uFD3F';
        QVERIFY2(!presentationForm, qPrintable(QStringLiteral("presentation form U+%1").arg(u, 4, 16)));
        // Format characters include invisible ones such as direction marks and joiners, which this
        // refuses. Unicode puts the end-of-verse sign in the same category, so it needs its
        // exemption, as the line break does among the control characters.
        const bool control = (c.category() == QChar::Other_Control && u != u'\n')
            || (c.category() == QChar::Other_Format && u != u'\u06DD');
        QVERIFY2(!control, qPrintable(QStringLiteral("control character U+%1").arg(u, 4, 16)));
    }
    QCOMPARE(text, text.trimmed());
}

void TstShippedBook::repeatContradictionsStayMended_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<qint64>("repeat");
    QTest::addColumn<QString>("countInText"); // without vowel marks
    QTest::newRow("66 thrice") << qint64(66) << qint64(3) << QStringLiteral("ثلاثا");
    QTest::newRow("83 seven times") << qint64(83) << qint64(7) << QStringLiteral("سبع مرات");
    // The parts 33 + 33 + 34 make the 100 expected in repeat; the words looked for in the text
    // name the last part, thirty-four.
    QTest::newRow("106 33+33+34") << qint64(106) << qint64(100) << QStringLiteral("أربعا وثلاثين");
    QTest::newRow("114 thrice") << qint64(114) << qint64(3) << QStringLiteral("ثلاثا");
    QTest::newRow("119 three times") << qint64(119) << qint64(3) << QStringLiteral("ثلاث مرات");
    QTest::newRow("130 three times") << qint64(130) << qint64(3) << QStringLiteral("ثلاث مرات");
    QTest::newRow("138 thrice") << qint64(138) << qint64(3) << QStringLiteral("ثلاثا");
    QTest::newRow("148 seven times") << qint64(148) << qint64(7) << QStringLiteral("سبع مرات");
}

void TstShippedBook::repeatContradictionsStayMended()
{
    QFETCH(qint64, id);
    QFETCH(qint64, repeat);
    QFETCH(QString, countInText);
    const DhikrItem *item = itemById(*m_book, id);
    QVERIFY(item);
    // Looks for the count in the text before comparing repeat, so a row whose text has changed
    // says so instead of vouching for a number the text no longer gives.
    QVERIFY2(withoutMarks(item->text).contains(countInText), "the count this row relies on is no longer in the text");
    QCOMPARE(item->repeat, repeat);
}

void TstShippedBook::eveningWordingsMovedWhole()
{
    const QJsonObject source = QJsonDocument::fromJson(readFile(QStringLiteral("content/source/book-ar.json"))).object();
    // Captures the wording that follows the evening lead-in inside square brackets. The group
    // takes as little as it can and the spaces before the closing bracket are matched outside it,
    // so the wording has no blanks at its ends.
    static const QRegularExpression evening(QStringLiteral("\\[\\s*وإذا أمسى قال:\\s*([^\\]]*?)\\s*\\]"));
    int moved = 0;
    for (const QJsonValue &c : source.value(u"chapters").toArray()) {
        for (const QJsonValue &v : c.toObject().value(u"items").toArray()) {
            const QJsonObject src = v.toObject();
            const DhikrItem *item = itemById(*m_book, src.value(u"id").toInteger());
            QVERIFY(item);
            QStringList wordings;
            QRegularExpressionMatchIterator it = evening.globalMatch(src.value(u"text").toString());
            while (it.hasNext())
                wordings.append(it.next().captured(1));
            // Items without an evening wording compare two empty lists, so a wording that the
            // source does not have fails here too.
            QCOMPARE(item->evening, wordings);
            QVERIFY2(!item->text.contains(QStringLiteral("أمسى قال")), qPrintable(QString::number(item->id)));
            moved += int(wordings.size());
        }
    }
    // Keeps the test from passing on nothing: if the pattern stopped matching the source, the
    // comparisons above could hold with empty lists on both sides.
    QVERIFY(moved >= 7); // items 77 (two), 78, 80, 81, 89, 90
}

void TstShippedBook::bookFieldsAreTruthfulAndComplete()
{
    QCOMPARE(m_book->book, QStringLiteral("دالمير"));
    QVERIFY(!m_book->author.isEmpty());
    QVERIFY(!m_book->sources.isEmpty());
    // We have none of the author's introduction or virtue texts, so none are shown as his.
    QVERIFY(m_book->intro.isEmpty());
    QVERIFY(m_book->fadl.isEmpty());
    QVERIFY(m_book->articles.isEmpty());
    QCOMPARE(m_book->names.size(), 99);
    // A set drops repeats, so a size of 99 here means that the 99 names are all different.
    QCOMPARE(QSet<QString>(m_book->names.cbegin(), m_book->names.cend()).size(), 99);
    QVERIFY(!m_book->namesNote.isEmpty());
    // The version comes from the corpus just loaded, so changing the package without renewing the
    // book's source line fails here.
    QVERIFY(m_book->quranEnSourceLine.contains(QStringLiteral("quran-json ") + m_corpus.packageVersion()));

    const QList<QPair<qint64, QString>> mendedTitles{
        {2, QStringLiteral("دعاء لبْس الثوب")},
        {46, QStringLiteral("الدعاء حينما يقع ما لا يرضاه أو غُلب على أمره")},
        {47, QStringLiteral("تهنئة المولود له وجوابه")},
        {84, QStringLiteral("ما يقال في المجلس")},
        {85, QStringLiteral("كفارة المجلس")},
        {104, QStringLiteral("الدعاء إذا نزل منزلا في سفر أو غيره")}};
    for (const auto &[num, title] : mendedTitles)
        QCOMPARE(chapterByNumber(*m_book, num)->title, title);
}

void TstShippedBook::everyBookItemHasItsReferences()
{
    int arabic = 0;
    int english = 0;
    for (const DhikrItem *item : allItems(*m_book)) {
        const QString id = QString::number(item->id);
        // Three cases follow: a book item must have Arabic reference lines, a copy must have the
        // same lines as its original, and an extra item made of verses must have none.
        if (item->id <= 267) {
            QVERIFY2(!item->takhreej.isEmpty(), qPrintable(id + QStringLiteral(" has no reference line")));
            ++arabic;
            english += item->takhreejEn.isEmpty() ? 0 : 1;
        } else if (item->fromBook) {
            const DhikrItem *original = itemById(*m_book, *item->fromBook);
            QVERIFY(original);
            QCOMPARE(item->takhreej, original->takhreej);
            QCOMPARE(item->takhreejEn, original->takhreejEn);
        } else {
            QVERIFY2(item->takhreej.isEmpty() && item->takhreejEn.isEmpty(), qPrintable(id));
        }
        QVERIFY2(item->takhreejEn.isEmpty() || !item->takhreej.isEmpty(),
                 qPrintable(id + QStringLiteral(": English reference lines without Arabic ones")));
        for (const QStringList &lines : {item->takhreej, item->takhreejEn, item->fadl}) {
            for (const QString &line : lines) {
                QVERIFY2(!line.isEmpty() && line == line.trimmed(), qPrintable(id + QStringLiteral(": \"") + line + u'"'));
                QVERIFY2(!line.contains(u'\n'), qPrintable(id));
            }
        }
    }
    QCOMPARE(arabic, 267);
    // English lines are optional for a single item, so their total is pinned instead: an item that
    // loses or gains them moves the count away from 87.
    QCOMPARE(english, 87);
}

// Every reference line is the source's own, bar the mends and the lines that are no
// citation; none is lost, reordered or reworded.
void TstShippedBook::referenceLinesAreTheSourcesOwn()
{
    const QJsonObject source = QJsonDocument::fromJson(readFile(QStringLiteral("content/source/refs.json"))).object();
    QCOMPARE(source.size(), 267);
    // Pairs of wrong and mended text. They are replaced within a line, so whatever stands around
    // the page number is still compared as the source has it.
    const QList<QPair<QString, QString>> mends{{QStringLiteral("البخاري مع الفتح 3/ 144"), QStringLiteral("البخاري مع الفتح 3/ 39")},
                                               {QStringLiteral("البخاري 1/ 199"), QStringLiteral("البخاري 1/ 99")},
                                               {QStringLiteral("أبو داود 4/ 418"), QStringLiteral("أبو داود 4/ 318")},
                                               {QStringLiteral("مسلم 3/ 126"), QStringLiteral("مسلم 3/ 1626")}};
    const QStringList labels{QStringLiteral("عَشرَ مَرَّاتٍ:"), QStringLiteral("أو مرة واحدة عند الكسل")};
    const QString virtue98 = QStringLiteral("من صلى علي حين يُصبح عشرًا، وحين يُمسي عشرًا أدركتهُ شفاعتي يوم القيامة");

    for (qint64 id = 1; id <= 267; ++id) {
        const QJsonObject entry = source.value(QString::number(id)).toObject();
        QStringList arabic;
        for (const QJsonValue &v : entry.value(u"ar").toArray()) {
            QString line = v.toString();
            for (const auto &[wrong, right] : mends)
                line.replace(wrong, right);
            // Lines that cite nothing are dropped by exact comparison, vowel marks included. The
            // virtue line of item 98 is not lost: the last comparison in the loop expects it in
            // fadl, and expects fadl to be empty for the other items.
            if (!labels.contains(line) && line != virtue98)
                arabic.append(line);
        }
        QStringList english;
        for (const QJsonValue &v : entry.value(u"en").toArray())
            english.append(v.toString());

        const DhikrItem *item = itemById(*m_book, id);
        QVERIFY(item);
        QCOMPARE(item->takhreej, arabic);
        QCOMPARE(item->takhreejEn, english);
        QCOMPARE(item->fadl, id == 98 ? QStringList{virtue98} : QStringList());
    }
}

void TstShippedBook::referenceTyposStayMended_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("mended");
    // The space that ends the first three mended texts keeps a longer page number from passing:
    // "3/ 39 " is not found in "3/ 390".
    QTest::newRow("2 Fath 3/39") << qint64(2) << QStringLiteral("3/ 144") << QStringLiteral("البخاري مع الفتح 3/ 39 ");
    QTest::newRow("34 Bukhari 1/99") << qint64(34) << QStringLiteral("1/ 199") << QStringLiteral("البخاري 1/ 99 ");
    QTest::newRow("87 Abu Dawud 4/318") << qint64(87) << QStringLiteral("4/ 418") << QStringLiteral("أبو داود 4/ 318 ");
    QTest::newRow("183 Muslim 3/1626") << qint64(183) << QStringLiteral("3/ 126") << QStringLiteral("مسلم 3/ 1626");
}

void TstShippedBook::referenceTyposStayMended()
{
    QFETCH(qint64, id);
    QFETCH(QString, wrong);
    QFETCH(QString, mended);
    const DhikrItem *item = itemById(*m_book, id);
    QVERIFY(item);
    const QString lines = item->takhreej.join(u'\n');
    QVERIFY2(lines.contains(mended), qPrintable(lines));
    // Steps through the places where the old page still appears and accepts one only when a digit
    // follows it. At the very end of the text there is no character to look at, so end is compared
    // with the size before at(end) is read.
    qsizetype at = lines.indexOf(wrong);
    while (at >= 0) {
        // "3/ 126" inside "3/ 1260" would be another page, not the slip.
        const qsizetype end = at + wrong.size();
        QVERIFY2(end < lines.size() && lines.at(end).isDigit(), qPrintable(lines));
        at = lines.indexOf(wrong, end);
    }
}

void TstShippedBook::fullCopyEndsWithTheReference_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("reference"); // between the brackets
    // The expected references come from m_book itself, so the rows test which line is chosen for
    // the copy, not how it is worded. first() needs a list that is not empty, so the items used
    // with it must have an Arabic reference line.
    const auto lines = [this](qint64 id) { return itemById(*m_book, id)->takhreej; };
    const auto linesEn = [this](qint64 id) { return itemById(*m_book, id)->takhreejEn; };
    QTest::newRow("75 Arabic: the first line") << qint64(75) << false << lines(75).first();
    QTest::newRow("75 English: the English lines") << qint64(75) << true << linesEn(75).join(u'\n');
    QTest::newRow("92 Arabic: first citation, not the label") << qint64(92) << false << lines(92).first();
    QTest::newRow("183 English without English lines: the Arabic one") << qint64(183) << true << lines(183).first();
    QTest::newRow("267 Arabic") << qint64(267) << false << lines(267).first();
}

void TstShippedBook::fullCopyEndsWithTheReference()
{
    QFETCH(qint64, id);
    QFETCH(bool, english);
    QFETCH(QString, reference);
    const DhikrItem *item = itemById(*m_book, id);
    QVERIFY(item && !reference.isEmpty());
    const QString copy = copyText(*item, english ? UiLanguage::En : UiLanguage::Ar, *m_book);
    const QString footer = english ? QStringLiteral("\n\n— Dalmeer (") : QStringLiteral("\n\n— دالمير (");
    // Searches from the end, so the same words earlier in the text are not taken for the footer. A
    // result of -1 means there is no footer and 0 means nothing stands before it; both fail.
    const qsizetype footerAt = copy.lastIndexOf(footer);
    QVERIFY2(footerAt > 0, qPrintable(copy));
    QVERIFY2(copy.left(footerAt).endsWith(QStringLiteral("\n\n[") + reference + u']'), qPrintable(copy));
    // The sentence above the boxes names the book's own number.
    QVERIFY(referenceLine(*item, UiLanguage::En).endsWith(QStringLiteral("No. ") + QString::number(id)));
}

QTEST_GUILESS_MAIN(TstShippedBook)
#include "tst_shippedbook.moc"
