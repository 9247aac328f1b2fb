/*
 * Builds the book's JSON from the source text, the reference lines, the overlays of corrections
 * and the Quran corpus. Chapters are built first, item by item: corrections, verses replaced by
 * the corpus wording, references, pronunciation and a review stamp; the extra sections then copy
 * from those items or take verses directly. Faults are mostly collected in a shared error list
 * rather than ending the work at once, and output is produced only when that list is empty.
 */
#include "bookbuilder.h"

#include "arabicfold.h"
#include "pronunciation.h"
#include "textmarkup.h"
#include "versespan.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSet>

namespace {

// Below this the source passage and the named verses are too far apart to be the
// same words in another spelling: the reference is wrong.
constexpr double minimumSimilarity = 0.8;
// Book ids run from 1 to this number, and the items of the extra sections must lie above it.
constexpr int bookItemCount = 267;
constexpr int chapterCount = 132;

// The unvowelled basmala as the source has to spell it. markVerses compares it character by
// character, so a changed spelling or a doubled space would no longer be found.
QString plainBasmala()
{
    return QStringLiteral("بسم الله الرحمن الرحيم");
}

} // namespace

// The values are positional: source, references, overlays, corpus. Their order has to follow the
// fields of Paths.
BookBuilder::Paths BookBuilder::defaultPaths(const QString &projectDir)
{
    const QDir root(projectDir);
    return {root.filePath(QStringLiteral("content/source/book-ar.json")),
            root.filePath(QStringLiteral("content/source/refs.json")),
            root.filePath(QStringLiteral("content/overlays")),
            root.filePath(QStringLiteral("content/node_modules/quran-json/dist/quran_en.json"))};
}

BookBuilder::BookBuilder(Paths paths)
    : m_paths(std::move(paths))
{
}

// Returns true only when m_output holds the finished JSON; on false the reasons are in the error
// list and the output stays empty.
bool BookBuilder::build()
{
    // Cleared first, so that a second build does not inherit errors, report lines or items from
    // the one before.
    m_errors.clear();
    m_report.clear();
    m_output.clear();
    m_bookItems.clear();

    if (!m_corpus.load(m_paths.corpus)) {
        fail(m_corpus.error());
        return false;
    }
    // The references are read only once the overlays have loaded. Either failure ends the build
    // here, because every later step draws on both.
    if (!m_overlays.load(m_paths.overlays, &m_errors) || !loadReferences())
        return false;

    QFile sourceFile(m_paths.source);
    if (!sourceFile.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("%1: cannot read").arg(m_paths.source));
        return false;
    }
    // Broken JSON yields an empty object here, hence no chapters, and the chapter count check in
    // buildChapters then reports it.
    const QJsonObject source = QJsonDocument::fromJson(sourceFile.readAll()).object();

    // The overlay's book object is the base; the inserts below replace any keys of the same name
    // in it.
    QJsonObject root = m_overlays.book;
    // Has to come before buildExtras, which copies from the m_bookItems filled here.
    root.insert(u"chapters", buildChapters(source.value(u"chapters").toArray()));
    root.insert(u"extras", buildExtras());
    root.insert(u"names", m_overlays.names);
    root.insert(u"quranEnSource",
                QJsonObject{{QStringLiteral("description"), m_overlays.quranEnDescription},
                            {QStringLiteral("version"), QStringLiteral("quran-json ") + m_corpus.packageVersion()}});

    // Total and distinct count are both checked: 99 entries with one repeated give only 98
    // distinct and fail.
    const QJsonArray nameList = m_overlays.names.value(u"names").toArray();
    QSet<QString> distinct;
    for (const QJsonValue &n : nameList)
        distinct.insert(n.toString());
    if (nameList.size() != 99 || distinct.size() != 99)
        fail(QStringLiteral("names.json: expected 99 distinct names, found %1 (%2 distinct)")
                 .arg(nameList.size()).arg(distinct.size()));

    // The faults recorded along the way take effect here, so one run can report many of them
    // together.
    if (!m_errors.isEmpty())
        return false;
    m_output = QJsonDocument(root).toJson(QJsonDocument::Indented);
    return true;
}

QJsonArray BookBuilder::buildChapters(const QJsonArray &sourceChapters)
{
    QJsonArray chapters;
    // Runs on across chapters, since item ids are numbered through the whole book and do not
    // restart.
    int expectedId = 1;
    for (qsizetype i = 0; i < sourceChapters.size(); ++i) {
        const QJsonObject src = sourceChapters.at(i).toObject();
        const int num = src.value(u"num").toInt();
        // A missing number reads as 0 and is caught here too, because positions count from 1.
        if (num != i + 1)
            fail(QStringLiteral("source chapter at position %1 has number %2").arg(i + 1).arg(num));

        QString title = src.value(u"title").toString();
        // A correction names the title it expects to replace. On a mismatch the error is recorded
        // and the new title still used, so the checks below go on with it.
        for (const TitleFix &fix : m_overlays.titleFixes) {
            if (fix.num != num)
                continue;
            if (title != fix.from)
                fail(QStringLiteral("chapter %1: title is \"%2\", the correction expects \"%3\"").arg(num).arg(title, fix.from));
            title = fix.to;
        }
        for (const QString &fault : TextMarkup::markupFaults(title))
            fail(QStringLiteral("chapter %1 title: %2").arg(num).arg(fault));
        // A chapter without an entry gives an empty string, which the check below turns into an
        // error.
        const QString titleEn = m_overlays.titlesEn.value(num);
        if (titleEn.isEmpty())
            fail(QStringLiteral("chapter %1 has no English title").arg(num));

        QJsonArray items;
        for (const QJsonValue &v : src.value(u"items").toArray()) {
            const QJsonObject item = buildItem(v.toObject(), num);
            const int id = item.value(u"id").toInt();
            if (id != expectedId)
                fail(QStringLiteral("chapter %1: item %2 where %3 was expected").arg(num).arg(id).arg(expectedId));
            // Continues from the id actually found, so one gap gives one error: with ids 5, 7, 8
            // only 7 is reported.
            expectedId = id + 1;
            // Kept with its chapter number, for the extra sections and for the checks on missing
            // items below.
            m_bookItems.insert(id, {item, num});
            items.append(item);
        }
        chapters.append(QJsonObject{{QStringLiteral("num"), num}, {QStringLiteral("title"), title}, {QStringLiteral("titleEn"), titleEn}, {QStringLiteral("items"), items}});
    }
    // After a complete book expectedId is 268, one past the last item, hence the + 1.
    if (sourceChapters.size() != chapterCount || expectedId != bookItemCount + 1)
        fail(QStringLiteral("source has %1 chapters and items up to %2").arg(sourceChapters.size()).arg(expectedId - 1));
    // A correction whose number matches nothing is never reached by the loop that applies it, so
    // it would be ignored silently without this check.
    for (const TitleFix &fix : m_overlays.titleFixes)
        if (fix.num < 1 || fix.num > sourceChapters.size())
            fail(QStringLiteral("title correction for missing chapter %1").arg(fix.num));
    for (const RepeatFix &fix : m_overlays.repeatFixes)
        if (!m_bookItems.contains(fix.id))
            fail(QStringLiteral("repeat correction for missing item %1").arg(fix.id));
    for (auto it = m_overlays.passages.cbegin(); it != m_overlays.passages.cend(); ++it)
        if (!m_bookItems.contains(it.key()))
            fail(QStringLiteral("verses for missing item %1").arg(it.key()));
    for (const ReferenceMend &mend : m_overlays.referenceMends)
        if (!m_bookItems.contains(mend.id))
            fail(QStringLiteral("reference mend for missing item %1").arg(mend.id));
    for (const ReferenceMove &move : m_overlays.referenceMoves)
        if (!m_bookItems.contains(move.id))
            fail(QStringLiteral("reference line entry for missing item %1").arg(move.id));
    // At this point m_bookItems holds book items only, so an entry that names an id from an extra
    // section is reported as well.
    for (auto it = m_overlays.noPronunciation.cbegin(); it != m_overlays.noPronunciation.cend(); ++it)
        if (!m_bookItems.contains(it.key()))
            fail(QStringLiteral("pronunciation entry for missing item %1").arg(it.key()));
    for (const ReadingMend &mend : m_overlays.readingMends)
        if (!m_bookItems.contains(mend.id))
            fail(QStringLiteral("pronunciation reading for missing item %1").arg(mend.id));
    for (int id : std::as_const(m_overlays.quotedOnly))
        if (!m_bookItems.contains(id))
            fail(QStringLiteral("quoted-only pronunciation for missing item %1").arg(id));
    return chapters;
}

// Also returns false when m_errors already held something on entry, since the final test looks at
// the whole shared list.
bool BookBuilder::loadReferences()
{
    QFile file(m_paths.references);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("%1: cannot read").arg(m_paths.references));
        return false;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject()) {
        fail(QStringLiteral("%1: %2").arg(m_paths.references, error.errorString()));
        return false;
    }
    m_references = doc.object();
    for (auto it = m_references.constBegin(); it != m_references.constEnd(); ++it) {
        bool number = false;
        const int id = it.key().toInt(&number);
        // The round trip refuses keys such as "007": it reads as 7, but addReferences looks
        // entries up under "7" and would never find it.
        if (!number || id < 1 || id > bookItemCount || QString::number(id) != it.key())
            fail(QStringLiteral("refs.json: \"%1\" is not a book item id").arg(it.key()));
        if (!it.value().isObject())
            fail(QStringLiteral("refs.json: item %1 is not an object").arg(it.key()));
    }
    return m_errors.isEmpty();
}

QStringList BookBuilder::referenceLines(int id, const QJsonObject &entry, QStringView language)
{
    const QJsonValue value = entry.value(language);
    // A language that is absent is allowed and gives no lines; one that is present but not a list
    // is an error.
    if (value.isUndefined())
        return {};
    if (!value.isArray()) {
        fail(QStringLiteral("refs.json: item %1: \"%2\" is not a list").arg(id).arg(language));
        return {};
    }
    QStringList lines;
    for (const QJsonValue &v : value.toArray()) {
        const QString line = v.toString().trimmed();
        // A value that is not text converts to an empty string, so it is reported here and left
        // out of the result below.
        if (!v.isString() || line.isEmpty())
            fail(QStringLiteral("refs.json: item %1: an empty or non-text \"%2\" line").arg(id).arg(language));
        for (const QString &fault : TextMarkup::markupFaults(line))
            fail(QStringLiteral("refs.json: item %1 \"%2\" line: %3").arg(id).arg(language).arg(fault));
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

// The book's footnote lines as the source writes them, bar the recorded mends and the
// lines that are no citation at all.
void BookBuilder::addReferences(int id, QJsonObject *item)
{
    // An item without an entry gives an empty object, and so ends at the missing Arabic line error
    // below.
    const QJsonObject entry = m_references.value(QString::number(id)).toObject();
    QStringList arabic = referenceLines(id, entry, u"ar");
    const QStringList english = referenceLines(id, entry, u"en");
    QStringList virtue;

    for (const ReferenceMend &mend : m_overlays.referenceMends) {
        if (mend.id != id)
            continue;
        // Occurrences are counted over all Arabic lines together. None means the source no longer
        // has the wording, and two would leave open which one is meant.
        qsizetype found = 0;
        for (const QString &line : std::as_const(arabic))
            found += line.count(mend.find);
        if (found != 1) {
            fail(QStringLiteral("item %1: reference mend \"%2\" found %3 times").arg(id).arg(mend.find).arg(found));
            continue;
        }
        // Replacing in every line is fine here, as the count has shown that only one of them
        // contains the text.
        for (QString &line : arabic)
            line.replace(mend.find, mend.replace);
    }
    // Moves come after the mends, so move.line has to be the mended wording, and it must equal a
    // whole trimmed line rather than a part of one.
    for (const ReferenceMove &move : m_overlays.referenceMoves) {
        if (move.id != id)
            continue;
        if (arabic.count(move.line) != 1) {
            fail(QStringLiteral("item %1: reference line \"%2\" found %3 times").arg(id).arg(move.line).arg(arabic.count(move.line)));
            continue;
        }
        arabic.removeOne(move.line);
        // With any other target the line is simply dropped from the references and kept nowhere.
        if (move.to == ReferenceMove::To::Virtue)
            virtue.append(move.line);
    }

    // Tested after the moves, because they may have taken the last line away. Arabic lines are
    // compulsory, English ones optional.
    if (arabic.isEmpty()) {
        fail(QStringLiteral("item %1 has no Arabic reference line").arg(id));
        return;
    }
    item->insert(u"takhreej", QJsonArray::fromStringList(arabic));
    if (!english.isEmpty())
        item->insert(u"takhreejEn", QJsonArray::fromStringList(english));
    if (!virtue.isEmpty())
        item->insert(u"fadl", QJsonArray::fromStringList(virtue));
}

// The order of steps matters: corrections see the raw source text, verse marking sees the
// corrected text, and the pronunciation is read from the finished one.
QJsonObject BookBuilder::buildItem(const QJsonObject &source, int chapterNum)
{
    const int id = source.value(u"id").toInt();
    QString text = source.value(u"text").toString();
    // An item that does not state a repeat is said once.
    int repeat = source.value(u"repeat").toInt(1);

    for (const TextFix &fix : m_overlays.textFixes) {
        if (fix.id != id)
            continue;
        // The text must occur exactly once; otherwise the correction is skipped with an error
        // rather than applied to a doubtful place.
        if (text.count(fix.find) != 1) {
            fail(QStringLiteral("item %1: correction text \"%2\" found %3 times").arg(id).arg(fix.find).arg(text.count(fix.find)));
            continue;
        }
        text.replace(fix.find, fix.replace);
    }
    for (const RepeatFix &fix : m_overlays.repeatFixes) {
        if (fix.id != id)
            continue;
        if (repeat != fix.from)
            fail(QStringLiteral("item %1: repeat is %2, the correction expects %3").arg(id).arg(repeat).arg(fix.from));
        repeat = fix.to;
    }

    // Evening wordings are taken out first, so the brackets counted in markVerses are those of the
    // remaining text only.
    const TextMarkup::EveningSplit split = TextMarkup::extractEvening(text);
    QJsonArray quranEn;
    text = markVerses(id, split.text, &quranEn);
    text = TextMarkup::quotesFromDoubleParens(text).trimmed();
    for (const QString &fault : TextMarkup::markupFaults(text))
        fail(QStringLiteral("item %1: %2").arg(id).arg(fault));
    // Finding the lead words after the extraction means that a wording was not recognised and
    // would stand in the middle of the text.
    if (text.contains(TextMarkup::eveningLead()))
        fail(QStringLiteral("item %1: an evening wording was left in the text").arg(id));

    QJsonObject item{{QStringLiteral("id"), id}, {QStringLiteral("repeat"), repeat}, {QStringLiteral("text"), text}};
    if (!quranEn.isEmpty())
        item.insert(u"quranEn", quranEn);
    if (!split.evening.isEmpty())
        item.insert(u"evening", QJsonArray::fromStringList(split.evening));
    // Both calls add their keys to the item directly. addPronunciation reads the item's text,
    // which therefore has to be in place already.
    addReferences(id, &item);
    addPronunciation(id, &item);
    item.insert(u"rv", reviewFor(m_overlays.reviewSourceTemplate.arg(VerseSpan::arabicIndic(chapterNum))));
    return item;
}

// Swaps each bracketed passage for the corpus wording and appends the translations to quranEn. On
// an error before the replacing starts, it returns the text unchanged and leaves quranEn alone.
QString BookBuilder::markVerses(int id, const QString &text, QJsonArray *quranEn)
{
    QString error;
    const QList<TextMarkup::Bracket> brackets = TextMarkup::verseBrackets(text, &error);
    if (!error.isEmpty()) {
        fail(QStringLiteral("item %1: %2").arg(id).arg(error));
        return text;
    }
    const QList<PassageRef> passages = m_overlays.passages.value(id);
    // Brackets and references are paired purely by position, so a differing count would attach
    // verses to the wrong passage.
    if (brackets.size() != passages.size()) {
        fail(QStringLiteral("item %1: %2 bracketed passages, %3 verse references")
                 .arg(id).arg(brackets.size()).arg(passages.size()));
        return text;
    }

    // All references are resolved before the text is touched, so a bad one cannot leave it half
    // replaced.
    QList<QList<VerseSegment>> segmentsOf;
    for (const PassageRef &p : passages) {
        segmentsOf.append(VerseSpan::segmentsFor(m_corpus, p.ref, p.fromWord, p.toWord, &error));
        if (!error.isEmpty()) {
            fail(QStringLiteral("item %1: %2").arg(id).arg(error));
            return text;
        }
    }

    // Replace from the last passage back, so earlier positions stay valid.
    QString out = text;
    for (qsizetype k = brackets.size() - 1; k >= 0; --k) {
        const TextMarkup::Bracket &b = brackets.at(k);
        const QList<VerseSegment> &segments = segmentsOf.at(k);
        // The words between the brackets, without them: with open at 4 and close at 9 this takes
        // the four characters 5 to 8.
        const QString inner = text.mid(b.open + 1, b.close - b.open - 1);
        const double sim = ArabicFold::similarity(inner, VerseSpan::plainWords(m_corpus, segments));
        m_report.append(QStringLiteral("item %1 passage %2: %3 similarity %4")
                            .arg(id).arg(k + 1).arg(passages.at(k).ref).arg(sim, 0, 'f', 3));
        // Only recorded, so the report still lists the similarity of each later passage. A score
        // of 0.79 fails and 0.80 passes.
        if (sim < minimumSimilarity)
            fail(QStringLiteral("item %1 passage %2: the source does not read like %3 (similarity %4)")
                     .arg(id).arg(k + 1).arg(passages.at(k).ref).arg(sim, 0, 'f', 3));

        qsizetype start = b.open;
        QString replacement = VerseSpan::render(m_corpus, segments);
        // The basmala stands outside the brackets in the source. The replaced range is widened
        // backwards to take it in, so that the corpus wording can stand in its place.
        if (passages.at(k).basmala) {
            qsizetype p = start;
            while (p > 0 && text.at(p - 1).isSpace())
                --p;
            // With the bracket at 30 and one space before it, p is 29; the basmala has 22
            // characters, so it must start at 7. A negative result means there is no room for it.
            const qsizetype basmalaStart = p - plainBasmala().size();
            if (basmalaStart < 0 || text.mid(basmalaStart, plainBasmala().size()) != plainBasmala()) {
                fail(QStringLiteral("item %1 passage %2: no basmala before it").arg(id).arg(k + 1));
            } else {
                start = basmalaStart;
                // Takes in the white space before the basmala as well, so the line break added
                // below is the only separator.
                while (start > 0 && text.at(start - 1).isSpace())
                    --start;
                // The leading line break is left out when nothing precedes the basmala, which
                // keeps the text from starting with an empty line.
                replacement = (start > 0 ? QStringLiteral("\n") : QString()) + VerseSpan::basmala(m_corpus)
                    + u'\n' + replacement;
            }
        } else if (text.left(b.open).endsWith(plainBasmala())
                   || text.left(b.open).trimmed().endsWith(plainBasmala())) {
            // Left unmarked, the basmala would stay in the source's spelling in front of a verse
            // in the corpus wording, so the overlay has to mark it.
            fail(QStringLiteral("item %1 passage %2: a basmala stands before it but is not marked").arg(id).arg(k + 1));
        }
        // The length covers everything from start through the closing bracket: start 7 and close
        // 60 replace 54 characters.
        out.replace(start, b.close + 1 - start, replacement);
    }

    // Runs forwards, unlike the replacing above, so the translations follow the order in which the
    // verses are read.
    for (const QList<VerseSegment> &segments : segmentsOf)
        for (const VerseSegment &seg : segments)
            quranEn->append(QJsonObject{{QStringLiteral("s"), seg.surah},
                                        {QStringLiteral("a"), seg.ayah},
                                        {QStringLiteral("t"), m_corpus.verse(seg.surah, seg.ayah)->translation}});
    return out;
}

QJsonArray BookBuilder::buildExtras()
{
    QJsonArray sections;
    // Shared by all sections, so an id may not be used twice even in different sections.
    QSet<int> ids;
    for (const ExtraSection &section : m_overlays.extras) {
        if (section.key.isEmpty() || section.title.isEmpty() || section.titleEn.isEmpty() || section.noteEn.isEmpty())
            fail(QStringLiteral("extra section \"%1\": key, title, titleEn and noteEn are required").arg(section.key));
        QJsonArray items;
        for (const ExtraItem &extra : section.items) {
            // The lowest id allowed is 268, just after the book's own numbering.
            if (extra.id <= bookItemCount || ids.contains(extra.id))
                fail(QStringLiteral("extra item id %1 is taken or inside the book's numbering").arg(extra.id));
            ids.insert(extra.id);
            QJsonObject item;
            // A positive fromBook copies a finished book item; anything else is built from the
            // verses the entry names.
            if (extra.fromBook > 0) {
                if (!m_bookItems.contains(extra.fromBook)) {
                    fail(QStringLiteral("extra item %1: no book item %2").arg(extra.id).arg(extra.fromBook));
                    continue;
                }
                // A copy, so the book's own item keeps its evening wordings. References,
                // pronunciation and review source come along unchanged, and the id is overwritten
                // below.
                item = m_bookItems.value(extra.fromBook).json;
                item.remove(u"evening");
                item.insert(u"fromBook", extra.fromBook);
            } else {
                item = quranItem(extra);
            }
            item.insert(u"id", extra.id);
            items.append(item);
        }
        QJsonObject o{{QStringLiteral("key"), section.key}, {QStringLiteral("title"), section.title}, {QStringLiteral("titleEn"), section.titleEn},
                      {QStringLiteral("noteEn"), section.noteEn}, {QStringLiteral("items"), items}};
        if (!section.note.isEmpty())
            o.insert(u"note", section.note);
        sections.append(o);
    }
    return sections;
}

// Returns an empty object when the verses cannot be resolved. The caller still lists it, but the
// recorded error keeps it out of any output.
QJsonObject BookBuilder::quranItem(const ExtraItem &extra)
{
    QString error;
    const QList<VerseSegment> segments =
        VerseSpan::segmentsFor(m_corpus, extra.verses.ref, extra.verses.fromWord, extra.verses.toWord, &error);
    if (!error.isEmpty()) {
        fail(QStringLiteral("extra item %1: %2").arg(extra.id).arg(error));
        return {};
    }
    // The reviewer wrote down how the chosen words begin; a wrong word range shows here.
    const QStringList begins = ArabicFold::skeletonWords(extra.begins);
    // Only as many words are compared as the reviewer wrote: three words are held against the
    // first three of the passage.
    const QStringList words = VerseSpan::plainWords(m_corpus, segments).split(u' ');
    const double sim = ArabicFold::similarity(extra.begins, words.mid(0, begins.size()).join(u' '));
    m_report.append(QStringLiteral("extra item %1: %2 begins-similarity %3").arg(extra.id).arg(extra.verses.ref).arg(sim, 0, 'f', 3));
    // The empty test is needed because two empty texts count as fully similar, so a beginning
    // without any letters would pass with 1.0.
    if (begins.isEmpty() || sim < minimumSimilarity)
        fail(QStringLiteral("extra item %1: %2 does not begin with \"%3\"").arg(extra.id).arg(extra.verses.ref, extra.begins));

    QJsonArray quranEn;
    for (const VerseSegment &seg : segments)
        quranEn.append(QJsonObject{{QStringLiteral("s"), seg.surah}, {QStringLiteral("a"), seg.ayah},
                                   {QStringLiteral("t"), m_corpus.verse(seg.surah, seg.ayah)->translation}});
    const QString text = VerseSpan::render(m_corpus, segments);
    for (const QString &fault : TextMarkup::markupFaults(text))
        fail(QStringLiteral("extra item %1: %2").arg(extra.id).arg(fault));
    // The review source names the verses themselves here, where book items name their chapter.
    QJsonObject item{{QStringLiteral("repeat"), 1}, {QStringLiteral("text"), text}, {QStringLiteral("quranEn"), quranEn},
                     {QStringLiteral("rv"), reviewFor(QStringLiteral("القرآن الكريم، ") + VerseSpan::arabicReference(m_corpus, segments))}};
    addPronunciation(extra.id, &item);
    return item;
}

// The text as it is said, in Latin letters, unless the item tells of an action rather
// than words to say. A letter the reading cannot place stops the build.
void BookBuilder::addPronunciation(int id, QJsonObject *item)
{
    // Such an item simply has no translitEn key.
    if (m_overlays.noPronunciation.contains(id))
        return;
    // A working copy: the mends below change how the words are read, never the text that is
    // stored.
    QString reading = item->value(u"text").toString();
    for (const ReadingMend &mend : m_overlays.readingMends) {
        if (mend.id != id)
            continue;
        // Here the overlay states how often the wording occurs, and all occurrences are replaced,
        // unlike text corrections, which demand exactly one.
        if (reading.count(mend.find) != mend.times) {
            fail(QStringLiteral("item %1: pronunciation reading \"%2\" found %3 times, expected %4")
                     .arg(id).arg(mend.find).arg(reading.count(mend.find)).arg(mend.times));
            continue;
        }
        reading.replace(mend.find, mend.replace);
    }
    // Cut down only after the mends, so their counts refer to the whole text and not just to the
    // quoted parts.
    if (m_overlays.quotedOnly.contains(id))
        reading = Pronunciation::quotedPassages(reading);
    reading = Pronunciation::withoutNotes(reading);
    const Pronunciation::Result said = Pronunciation::read(reading, {m_overlays.rootInitial});
    // The position refers to the reading as changed above, not to the stored text. The message
    // shows up to 12 characters before it, the character itself and up to 8 after; at position 5
    // only the 5 existing ones come first.
    if (!said.error.isEmpty()) {
        fail(QStringLiteral("item %1: pronunciation: %2 at position %3: …%4⟦%5⟧%6…")
                 .arg(id).arg(said.error).arg(said.position)
                 .arg(reading.mid(std::max<qsizetype>(0, said.position - 12), std::min<qsizetype>(12, said.position)),
                      reading.mid(said.position, 1), reading.mid(said.position + 1, 8)));
        return;
    }
    // An empty reading is an error of its own, so an item without words to say has to be listed in
    // the overlay on purpose.
    if (said.text.isEmpty())
        fail(QStringLiteral("item %1: nothing to pronounce; list it among the items without one").arg(id));
    item->insert(u"translitEn", said.text);
}

// The status is fixed, so each item built here carries the same one, together with the content
// version of the overlays.
QJsonObject BookBuilder::reviewFor(const QString &source) const
{
    return QJsonObject{{QStringLiteral("s"), QStringLiteral("approved")}, {QStringLiteral("src"), source}, {QStringLiteral("v"), m_overlays.contentVersion}};
}
