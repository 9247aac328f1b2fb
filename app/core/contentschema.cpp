/*
 * Turns the parsed top-level JSON object into a BookContent, checking the type of each value it
 * reads on the way. bookContentFromJson is the entry: it walks the root key by key, and the record
 * readers call the small typed readers, which check one value each. A Path travels down beside the
 * JSON, so that a failed check can name the spot. Any failure throws SchemaError, which the entry
 * turns into a null result and a message, so callers get a complete model or none. Some keys are
 * checked and then dropped on purpose.
 */
#include "contentschema.h"

#include "contentloader.h"

#include <QJsonArray>
#include <QJsonValue>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// Extra sections are numbered from here by position: extras[0] becomes 1001 and extras[2] becomes
// 1003. Chapters count up from 1, so the two ranges stay apart for a book of up to 1000 chapters.
constexpr qint64 firstExtraNumber = 1001;

// Where a value sits in the file. Lives on the stack and is only turned into text
// when something is wrong, so a valid file pays nothing for it.
struct Path
{
    // Points at the caller's Path without owning it, so a parent must outlive its children. Naming
    // a Path as a local before deriving others from it keeps that true; a Path stored beyond the
    // call would dangle.
    const Path *parent = nullptr;
    QLatin1StringView key;
    // -1 marks a step by key. A Path with neither key nor index is the root and adds no text.
    qsizetype index = -1;

    Path operator/(QLatin1StringView k) const { return {this, k, -1}; }
    Path operator[](qsizetype i) const { return {this, {}, i}; }

    // Recurses to the root first, then appends its own step on the way back. An index follows
    // directly and a key gets a dot unless it comes first: the steps "chapters", 3, "items", 2,
    // "text" give "chapters[3].items[2].text".
    QString toString() const
    {
        QString s = parent ? parent->toString() : QString();
        if (index >= 0)
            return s + u'[' + QString::number(index) + u']';
        if (!key.isEmpty())
            return s.isEmpty() ? QString(key) : s + u'.' + QString(key);
        return s;
    }
};

// Thrown by fail() and caught in bookContentFromJson. It has no standard exception base, so a
// handler for std::exception would not catch it.
struct SchemaError
{
    QString message;
};

// Being noreturn, it lets a reader such as versionText end on a call to it without returning a
// value.
[[noreturn]] void fail(const Path &path, const QString &what)
{
    const QString where = path.toString();
    throw SchemaError{(where.isEmpty() ? u"top level"_s : where) + u": "_s + what};
}

// QJsonObject::value() answers Undefined for a missing key, so this covers both a key left out and
// one written as null.
bool absent(const QJsonValue &v)
{
    return v.isUndefined() || v.isNull();
}

// --- values ---

QString asString(const QJsonValue &v, const Path &p)
{
    if (!v.isString())
        fail(p, u"expected a string"_s);
    return v.toString();
}

qint64 asInteger(const QJsonValue &v, const Path &p)
{
    // toInteger() answers its default for fractions and out-of-range numbers.
    const qint64 n = v.toInteger(0);
    // Asking with two different defaults tells a real 0 from a refusal: 0 answers 0 both times,
    // while 2.5 answers 0 and then 1 and so fails. A whole number written as 3.0 passes. Sign and
    // range are not checked here.
    if (!v.isDouble() || n != v.toInteger(1))
        fail(p, u"expected an integer"_s);
    return n;
}

QJsonObject asObject(const QJsonValue &v, const Path &p)
{
    if (!v.isObject())
        fail(p, u"expected an object"_s);
    return v.toObject();
}

QJsonArray asArray(const QJsonValue &v, const Path &p)
{
    if (!v.isArray())
        fail(p, u"expected an array"_s);
    return v.toArray();
}

// Each element is checked under its own index, so a bad third entry of "notes" is reported at
// notes[2]. An empty array passes, but a null element fails because it is not a string.
QStringList asStrings(const QJsonValue &v, const Path &p)
{
    const QJsonArray array = asArray(v, p);
    QStringList list;
    list.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i)
        list.append(asString(array.at(i), p[i]));
    return list;
}

// --- object members: required ones must be present and not null, optional ones may
// be absent or null and then take their default ---

QJsonValue required(const QJsonObject &o, QLatin1StringView key, const Path &p)
{
    const QJsonValue v = o.value(key);
    // Only a missing key fails here. A null goes on to the type check of the caller, which refuses
    // it with a message such as "expected a string".
    if (v.isUndefined())
        fail(p / key, u"required key is missing"_s);
    return v;
}

QString reqString(const QJsonObject &o, QLatin1StringView key, const Path &p)
{
    return asString(required(o, key, p), p / key);
}

qint64 reqInteger(const QJsonObject &o, QLatin1StringView key, const Path &p)
{
    return asInteger(required(o, key, p), p / key);
}

QJsonArray reqArray(const QJsonObject &o, QLatin1StringView key, const Path &p)
{
    return asArray(required(o, key, p), p / key);
}

QStringList reqStrings(const QJsonObject &o, QLatin1StringView key, const Path &p)
{
    return asStrings(required(o, key, p), p / key);
}

// Optional covers absence only: a value of the wrong type still fails. An empty string comes back
// as a present value, a difference extraSection relies on.
std::optional<QString> optString(const QJsonObject &o, QLatin1StringView key, const Path &p)
{
    const QJsonValue v = o.value(key);
    if (absent(v))
        return std::nullopt;
    return asString(v, p / key);
}

// For fields where a missing text and an empty one mean the same to the model.
QString string(const QJsonObject &o, QLatin1StringView key, const Path &p)
{
    return optString(o, key, p).value_or(QString());
}

std::optional<qint64> optInteger(const QJsonObject &o, QLatin1StringView key, const Path &p)
{
    const QJsonValue v = o.value(key);
    if (absent(v))
        return std::nullopt;
    return asInteger(v, p / key);
}

// A missing list becomes an empty one, so callers can loop over the result without a test of their
// own.
QJsonArray array(const QJsonObject &o, QLatin1StringView key, const Path &p)
{
    const QJsonValue v = o.value(key);
    return absent(v) ? QJsonArray() : asArray(v, p / key);
}

QStringList strings(const QJsonObject &o, QLatin1StringView key, const Path &p)
{
    const QJsonValue v = o.value(key);
    return absent(v) ? QStringList() : asStrings(v, p / key);
}

std::optional<QJsonObject> optObject(const QJsonObject &o, QLatin1StringView key, const Path &p)
{
    const QJsonValue v = o.value(key);
    if (absent(v))
        return std::nullopt;
    return asObject(v, p / key);
}

// A "version" is printed as given; files carry it as text or as a number.
QString versionText(const QJsonObject &o, const Path &p)
{
    constexpr QLatin1StringView key("version");
    const QJsonValue v = o.value(key);
    if (absent(v))
        return {};
    if (v.isString())
        return v.toString();
    // The number is printed from its value, not from its spelling in the file: 1.10 comes out as
    // "1.1". A version that needs its last zero has to be text.
    if (v.isDouble())
        return v.toVariant().toString();
    fail(p / key, u"expected a string or a number"_s);
}

// Runs read(object, path) on each element and keeps the order of the file. An element that is not
// an object, null included, fails the whole list; none is skipped.
template <typename T, typename Read>
QList<T> objects(const QJsonArray &array, const Path &p, Read read)
{
    QList<T> list;
    list.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        // Named rather than passed as a temporary expression twice, so both the object check and
        // the reader's own child paths hang from the same step.
        const Path at = p[i];
        list.append(read(asObject(array.at(i), at), at));
    }
    return list;
}

// --- records ---

AnnotatedText annotated(const QJsonObject &o, const Path &p, QLatin1StringView refsKey,
                        bool refsRequired)
{
    AnnotatedText t;
    t.text = reqString(o, "text"_L1, p);
    // The key of the references varies: the top-level "fadl" list needs them under "takhreej",
    // while the other lists may leave out "refs" and then get an empty list.
    t.refs = refsRequired ? reqStrings(o, refsKey, p) : strings(o, refsKey, p);
    return t;
}

QList<AnnotatedText> annotatedList(const QJsonArray &array, const Path &p,
                                   QLatin1StringView refsKey, bool refsRequired)
{
    return objects<AnnotatedText>(array, p, [&](const QJsonObject &o, const Path &at) {
        return annotated(o, at, refsKey, refsRequired);
    });
}

VerseTranslation verse(const QJsonObject &o, const Path &p)
{
    VerseTranslation v;
    v.s = reqInteger(o, "s"_L1, p);
    v.a = reqInteger(o, "a"_L1, p);
    v.t = reqString(o, "t"_L1, p);
    v.f = string(o, "f"_L1, p);
    return v;
}

OlderSourceRef olderRef(const QJsonObject &o, const Path &p)
{
    OlderSourceRef r;
    r.ar = reqString(o, "ar"_L1, p);
    r.where = string(o, "where"_L1, p);
    r.ref = string(o, "ref"_L1, p);
    // Called for its check alone: a "page" written as text fails the file, but the number is not
    // kept in the model.
    optInteger(o, "page"_L1, p);
    return r;
}

DhikrItem item(const QJsonObject &o, const Path &p)
{
    DhikrItem d;
    d.id = reqInteger(o, "id"_L1, p);
    // An item without a count is said once. A 0 in the file is kept as 0, since the default
    // applies only to an absent value.
    d.repeat = optInteger(o, "repeat"_L1, p).value_or(1);
    d.text = reqString(o, "text"_L1, p);
    d.quranEn = objects<VerseTranslation>(array(o, "quranEn"_L1, p), p / "quranEn"_L1, verse);
    d.textEn = string(o, "textEn"_L1, p);
    d.translitEn = string(o, "translitEn"_L1, p);
    d.notesEn = strings(o, "notesEn"_L1, p);
    d.evening = strings(o, "evening"_L1, p);
    d.takhreej = strings(o, "takhreej"_L1, p);
    d.takhreejEn = strings(o, "takhreejEn"_L1, p);
    d.fadl = strings(o, "fadl"_L1, p);
    // These two lists are checked like the others and then dropped, so a malformed one still
    // refuses the file.
    strings(o, "eveningEn"_L1, p);
    strings(o, "fadlEn"_L1, p);
    d.alfaz = annotatedList(array(o, "alfaz"_L1, p), p / "alfaz"_L1, "refs"_L1, false);
    d.remarks = annotatedList(array(o, "remarks"_L1, p), p / "remarks"_L1, "refs"_L1, false);
    d.older = objects<OlderSourceRef>(array(o, "older"_L1, p), p / "older"_L1, olderRef);
    // Stays an empty optional when absent; DhikrView later shows that as 0.
    d.fromBook = optInteger(o, "fromBook"_L1, p);
    // The review block fills the status that chapterBody filters on. A block without "s" yields an
    // empty status, so the item is read in full and then left out of its chapter.
    if (const auto rv = optObject(o, "rv"_L1, p)) {
        const Path rp = p / "rv"_L1;
        d.reviewStatus = string(*rv, "s"_L1, rp);
        d.reviewSource = string(*rv, "src"_L1, rp);
        d.reviewUrl = string(*rv, "url"_L1, rp);
        d.grade = string(*rv, "grade"_L1, rp);
        d.gradedBy = string(*rv, "by"_L1, rp);
        d.gradeEn = string(*rv, "gradeEn"_L1, rp);
        d.gradedByEn = string(*rv, "byEn"_L1, rp);
        d.sourceEn = string(*rv, "en"_L1, rp);
        d.contentVersion = string(*rv, "v"_L1, rp);
    }
    return d;
}

// Book chapters and extra sections share this shape; only reviewed items are kept.
Chapter chapterBody(const QJsonObject &o, const Path &p)
{
    // The number is left to the caller: readChapters takes it from the file, extraSection gets it
    // from the position.
    Chapter c;
    c.title = reqString(o, "title"_L1, p);
    // Kept as optionals instead of empty strings, so extraSection can tell a title that is missing
    // from one that is given but empty.
    c.titleEn = optString(o, "titleEn"_L1, p);
    c.note = optString(o, "note"_L1, p);
    c.noteEn = optString(o, "noteEn"_L1, p);
    c.guide = strings(o, "guide"_L1, p);
    strings(o, "guideEn"_L1, p);
    const QJsonArray items = reqArray(o, "items"_L1, p);
    const Path ip = p / "items"_L1;
    c.items.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Path at = ip[i];
        // Each item is read in full before its status is looked at, so a fault in an unapproved
        // item still refuses the whole file. Paths count places in the file, not in c.items: if
        // items[1] is dropped, a fault in the next one is still reported at items[2].
        DhikrItem d = item(asObject(items.at(i), at), at);
        if (d.reviewStatus == "approved"_L1)
            c.items.append(std::move(d));
    }
    return c;
}

// Plain pointers to literals keep the table constexpr; QString copies are made only when a
// fallback is used.
struct EnglishFallback
{
    QLatin1StringView key;
    const char16_t *title;
    const char16_t *note;
};

// English titles and notes for the extra sections, for files that carry none.
constexpr EnglishFallback englishFallbacks[] = {
    {"ummah"_L1, u"Duas for the Ummah",
     u"This section is from outside the book \"Dalmeer\"; every dua in it is documented from its source."},
    {"quranDuas"_L1, u"Quranic Duas",
     u"Taken from the book \"Ze-Zo\u2019z azu ri-Rezed uz ir-Erivar\" by Sheikh Belmaro (may Allah have "
     u"mercy on him); the verses follow the text of the Madinah Mushaf."},
    {"sunnahDuas"_L1, u"Duas from the Sunnah",
     u"Taken from the book \"Ze-Zo\u2019z azu ri-Rezed uz ir-Erivar\" by Sheikh Belmaro (may Allah have "
     u"mercy on him), with the wording of each hadith and its sources."},
    {"ruqyah"_L1, u"Ruqyah",
     u"Taken from the book \"Ru-\u2018Ruzi dor-Iziz aro di-Veduv or oz-Azevad\" by Sheikh Belmaro (may "
     u"Allah have mercy on him)."},
};

// Returns a pointer into the static table, valid for the life of the program, or null when the
// section has no key or one the table lacks.
const EnglishFallback *englishFallback(const std::optional<QString> &key)
{
    if (!key)
        return nullptr;
    for (const EnglishFallback &f : englishFallbacks) {
        if (f.key == *key)
            return &f;
    }
    return nullptr;
}

Chapter extraSection(const QJsonObject &o, const Path &p, qint64 num)
{
    Chapter c = chapterBody(o, p);
    c.num = num;
    // Title and note fall back separately, so a file may give one and take the other from the
    // table. An empty string in the file counts as given and is kept.
    if (const EnglishFallback *f = englishFallback(optString(o, "key"_L1, p))) {
        if (!c.titleEn)
            c.titleEn = QString::fromUtf16(f->title);
        if (!c.noteEn)
            c.noteEn = QString::fromUtf16(f->note);
    }
    return c;
}

Article article(const QJsonObject &o, const Path &p)
{
    Article a;
    // The key must be there as a string, though the model does not keep it.
    reqString(o, "key"_L1, p);
    a.title = reqString(o, "title"_L1, p);
    a.subtitle = reqString(o, "subtitle"_L1, p);
    a.source = reqString(o, "source"_L1, p);
    a.blocks = objects<ArticleBlock>(reqArray(o, "blocks"_L1, p), p / "blocks"_L1,
                                     [](const QJsonObject &b, const Path &bp) {
                                         return ArticleBlock{reqString(b, "k"_L1, bp),
                                                             reqString(b, "t"_L1, bp)};
                                     });
    a.notes = reqStrings(o, "notes"_L1, p);
    return a;
}

// The publisher's description reads "Issued by …." in some releases; the line adds its
// own wording around it, so a leading "Issued by " and a final full stop go.
QString trimmedDescription(QString description)
{
    // 10 is the length of "Issued by " with its blank; changing the prefix means changing the
    // count. "Issued by the centre." becomes "the centre". The match is case-sensitive, and just
    // one full stop is taken off.
    if (description.startsWith("Issued by "_L1))
        description.remove(0, 10);
    if (description.endsWith(u'.'))
        description.chop(1);
    return description;
}

void readChapters(const QJsonObject &root, const Path &top, BookContent &content)
{
    const QJsonArray chapters = reqArray(root, "chapters"_L1, top);
    const Path cp = top / "chapters"_L1;
    content.chapters.reserve(chapters.size());
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        const Path at = cp[i];
        const QJsonObject o = asObject(chapters.at(i), at);
        // Lookups by number use the position, so the numbers must run 1, 2, 3, ...
        const qint64 num = reqInteger(o, "num"_L1, at);
        // Positions count from 0 and numbers from 1. A num of 3 at chapters[1] fails with
        // "chapters[1].num: expected 2", and this comes before the chapter's other faults, as the
        // body is read afterwards.
        if (num != i + 1)
            fail(at / "num"_L1, u"expected %1 (chapters run from 1 without gaps)"_s.arg(i + 1));
        Chapter c = chapterBody(o, at);
        c.num = num;
        content.chapters.append(std::move(c));
    }

    const QJsonArray extras = array(root, "extras"_L1, top);
    const Path ep = top / "extras"_L1;
    for (qsizetype i = 0; i < extras.size(); ++i) {
        const Path at = ep[i];
        // The number follows from the position alone, so putting a new section in front of others
        // renumbers all that come after it.
        const qint64 num = firstExtraNumber + i;
        content.extrasById.insert(num, extraSection(asObject(extras.at(i), at), at, num));
    }
}

void readEnglishSources(const QJsonObject &root, const Path &top, BookContent &content)
{
    // Without this block both English lines keep their default. Inside it, missing texts are taken
    // as empty and the sentence is built around them.
    if (const auto es = optObject(root, "englishSource"_L1, top)) {
        const Path p = top / "englishSource"_L1;
        const QString title = string(*es, "title"_L1, p);
        content.englishSourceLine = u"Source: \""_s + title + u"\", "_s
                                    + string(*es, "publisher"_L1, p) + u", "_s + versionText(*es, p)
                                    + u". Copied as printed."_s;
        content.englishFootnotesLine =
            u"Footnotes of the English edition \""_s + title + u"\", copied as printed."_s;
    }
    // The description lands in mid-sentence, before ", version ", which is why its own full stop
    // has to go first.
    if (const auto qs = optObject(root, "quranEnSource"_L1, top)) {
        const Path p = top / "quranEnSource"_L1;
        content.quranEnSourceLine =
            u"Source: "_s + QLatin1StringView(quranEnPublisherSite)
            + u", Saheeh International translation, "_s
            + trimmedDescription(string(*qs, "description"_L1, p)) + u", version "_s
            + versionText(*qs, p) + u". Copied without any change."_s;
    }
}

} // namespace

std::shared_ptr<BookContent> bookContentFromJson(const QJsonObject &root, QString *error)
{
    // The root of all paths. It must stay alive for the whole function, because the children point
    // back to it.
    const Path top;
    auto content = std::make_shared<BookContent>();
    // The readers throw from any depth, so nothing here tests for errors between steps. On a throw
    // the half-filled content is released with its shared pointer.
    try {
        content->book = reqString(root, "book"_L1, top);
        content->author = reqString(root, "author"_L1, top);
        content->sources = reqStrings(root, "sources"_L1, top);
        content->intro = reqStrings(root, "intro"_L1, top);
        content->fadl = annotatedList(reqArray(root, "fadl"_L1, top), top / "fadl"_L1,
                                      "takhreej"_L1, true);
        readChapters(root, top, *content);
        content->articles =
            objects<Article>(array(root, "articles"_L1, top), top / "articles"_L1, article);
        content->introEn = strings(root, "introEn"_L1, top);
        content->fadlEn = annotatedList(array(root, "fadlEn"_L1, top), top / "fadlEn"_L1,
                                        "refs"_L1, false);
        // The "url" is checked as a string and not stored.
        if (const auto older = optObject(root, "olderSource"_L1, top)) {
            const Path p = top / "olderSource"_L1;
            content->olderNoteAr = string(*older, "noteAr"_L1, p);
            content->olderNoteEn = string(*older, "noteEn"_L1, p);
            string(*older, "url"_L1, p);
        }
        // The block as a whole may be missing, but once present it must hold its "names" list.
        if (const auto names = optObject(root, "names"_L1, top)) {
            const Path p = top / "names"_L1;
            content->names = reqStrings(*names, "names"_L1, p);
            content->namesIntro = string(*names, "intro"_L1, p);
            content->namesNote = string(*names, "note"_L1, p);
        }
        readEnglishSources(root, top, *content);
    } catch (const SchemaError &e) {
        // The caller may pass null to ignore the reason. On success *error is left untouched.
        if (error)
            *error = e.message;
        return nullptr;
    }
    // Runs after the chapters, extras and articles are in place, so it works on the final lists,
    // from which unapproved items are already gone.
    linkItems(*content);
    return content;
}
