#include "search.h"

namespace {

// Marks dropped before anything else, so they never split a word: short vowels,
// tanwin, shadda, sukun (U+064B–U+0652), the superscript alif (U+0670), tatweel
// (U+0640) and the Quranic annotation signs (U+06D6–U+06ED). The other combining
// marks of the block (U+0653–U+065F: madda and hamza above, the open tanwin forms of
// Uthmani script) go too: as word breaks they would cut 'شَآءَ' or 'أُوْلَـٰٓئِكَ' in two.
constexpr bool isDroppedMark(char16_t c)
{
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || c == 0x0640
        || (c >= 0x06D6 && c <= 0x06ED);
}

constexpr bool isHaraka(char16_t c)
{
    return (c >= 0x064B && c <= 0x0652) || c == 0x0670;
}

// Alif with hamza above or below, alif madda and alif wasla read as a bare alif;
// alif maqsura as ya; taa marbuta as ha.
constexpr char16_t foldLetter(char16_t c)
{
    switch (c) {
    case 0x0623: case 0x0625: case 0x0622: case 0x0671: return 0x0627;
    case 0x0649: return 0x064A;
    case 0x0629: return 0x0647;
    default: return c;
    }
}

// What survives folding: the Arabic letters U+0621–U+064A, ASCII digits and letters.
// Everything else, including the blank itself, separates words.
constexpr bool isWordChar(char16_t c)
{
    return (c >= 0x0621 && c <= 0x064A) || (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')
        || (c >= u'A' && c <= u'Z');
}

constexpr char16_t lineBreak = u'\n';

bool containsFolded(QStringView haystack, QStringView foldedQuery)
{
    return haystack.contains(foldedQuery, Qt::CaseSensitive);
}

template <typename Visit>
void forEachSection(const BookContent &content, Visit visit)
{
    for (const Chapter &chapter : content.chapters)
        visit(chapter);
    for (const Chapter &section : content.extrasById) // ascending id
        visit(section);
}

QString foldedTitles(const Chapter &chapter)
{
    QString folded = normalizeForSearch(chapter.title);
    if (chapter.titleEn) {
        folded += lineBreak;
        folded += normalizeForSearch(*chapter.titleEn);
    }
    return folded;
}

QString foldedFields(const DhikrItem &item)
{
    QString folded = normalizeForSearch(item.text);
    for (const VerseTranslation &verse : item.quranEn) {
        folded += lineBreak;
        folded += normalizeForSearch(verse.t);
    }
    folded += lineBreak;
    folded += normalizeForSearch(item.textEn);
    folded += lineBreak;
    folded += normalizeForSearch(item.translitEn);
    return folded;
}

// The query folded both ways; `spelled` is empty when it adds nothing. `pronounced` is
// the query folded as a pronunciation, matched against the pronunciations alone.
struct Query
{
    QString folded;
    QString spelled;
    QString pronounced;
};

Query foldQuery(QStringView query)
{
    Query q{normalizeForSearch(query), normalizeSpellingForSearch(query), foldPronunciation(query)};
    if (q.spelled == q.folded)
        q.spelled.clear();
    return q;
}

// The ordinary spelling of an Arabic text when it differs from the folded one.
QString spelledIfDifferent(QStringView text, QStringView folded)
{
    QString spelled = normalizeSpellingForSearch(text);
    return spelled == folded ? QString() : spelled;
}

// A folded text and its ordinary spelling (or nothing) against both forms of the query.
bool arabicMatches(QStringView folded, QStringView spelled, const Query &q)
{
    if (containsFolded(folded, q.folded) || (!spelled.isEmpty() && containsFolded(spelled, q.folded)))
        return true;
    return !q.spelled.isEmpty()
        && (containsFolded(folded, q.spelled) || (!spelled.isEmpty() && containsFolded(spelled, q.spelled)));
}

bool arabicMatches(QStringView text, const Query &q)
{
    const QString folded = normalizeForSearch(text);
    return arabicMatches(folded, spelledIfDifferent(text, folded), q);
}

bool pronunciationMatches(QStringView folded, const Query &q)
{
    return q.pronounced.size() >= minimumSearchLength && folded.contains(q.pronounced);
}

bool itemMatches(const DhikrItem &item, const Query &q)
{
    if (arabicMatches(item.text, q))
        return true;
    for (const VerseTranslation &verse : item.quranEn) {
        if (arabicMatches(normalizeForSearch(verse.t), {}, q))
            return true;
    }
    return arabicMatches(normalizeForSearch(item.textEn), {}, q)
        || arabicMatches(normalizeForSearch(item.translitEn), {}, q)
        || pronunciationMatches(foldPronunciation(item.translitEn), q);
}

} // namespace

// One pass doing the eight folding steps in order: drop the marks; unify the letters;
// turn every other character into a blank; collapse blanks and trim them; lower-case
// ASCII. After the third step only blanks are left as white space and only A–Z have
// a lower case, so the later steps reduce to what is done here.
QString normalizeForSearch(QStringView text)
{
    QString out;
    out.reserve(text.size());
    bool blankPending = false;
    for (const QChar ch : text) {
        char16_t c = ch.unicode();
        if (isDroppedMark(c))
            continue;
        c = foldLetter(c);
        if (!isWordChar(c)) {
            blankPending = !out.isEmpty();
            continue;
        }
        if (blankPending) {
            out += u' ';
            blankPending = false;
        }
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + (u'a' - u'A'));
        out += QChar(c);
    }
    return out;
}

namespace {

// Words whose ordinary spelling keeps the Uthmani short form: the superscript alif of
// 'ٱلرَّحۡمَٰنِ', 'هَٰذَا', 'ذَٰلِكَ', 'إِلَٰهَ', 'لَٰكِنِ' or 'أُوْلَـٰٓئِكَ' is not written as an alif. Matched on
// the plainly folded word, after one of the proclitics و ف ب ل ك.
bool keepsShortSpelling(QStringView word)
{
    static const QStringView stems[] = {u"الرحمن", u"رحمن", u"هذ", u"هؤ", u"ذلك", u"لكن", u"اله", u"اولئك"};
    auto startsWithStem = [](QStringView w) {
        for (QStringView stem : stems) {
            if (w.startsWith(stem))
                return true;
        }
        return false;
    };
    if (startsWithStem(word))
        return true;
    static const QStringView proclitics = u"وفبلك";
    return word.size() > 1 && proclitics.contains(word.front()) && startsWithStem(word.sliced(1));
}

} // namespace

// Builds each word twice, plainly folded and in ordinary spelling, and keeps the ordinary
// form unless the word is one that ordinary spelling also writes short.
QString normalizeSpellingForSearch(QStringView text)
{
    QString out;
    out.reserve(text.size() + 8);
    QString plain;    // the current word as normalizeForSearch folds it
    QString ordinary; // the same word in ordinary spelling
    bool longened = false;      // a superscript alif became a letter in this word
    bool vowelSinceLetter = false;
    bool lastWasMaqsura = false;
    bool maqsuraOpen = false;   // 'ىٰ' just written: an alif if the word goes on
    auto endWord = [&] {
        if (plain.isEmpty())
            return;
        if (!out.isEmpty())
            out += u' ';
        if (ordinary.endsWith(u' '))
            ordinary.chop(1);
        QString word = (longened && keepsShortSpelling(plain)) ? plain : ordinary;
        // The classical 'السَّمَوَاتِ' of the hadith texts is the same word.
        word.replace(QStringLiteral("سموات"), QStringLiteral("سماوات"));
        out += word;
        plain.clear();
        ordinary.clear();
        longened = false;
        maqsuraOpen = false;
        lastWasMaqsura = false;
    };
    for (const QChar ch : text) {
        const char16_t raw = ch.unicode();
        if (raw == 0x0670) {
            if (ordinary.isEmpty())
                continue;
            longened = true;
            if (lastWasMaqsura) {
                maqsuraOpen = true; // 'عَلَىٰ' ends as 'على', 'مَوۡلَىٰنَا' goes on as 'مولانا'
            } else if (ordinary.back() == u'\u0648' && !vowelSinceLetter) {
                ordinary.back() = u'\u0627'; // 'ٱلصَّلَوٰةَ': 'الصلاة'
            } else if (ordinary.size() == 1 && ordinary.front() == u'\u064A') {
                ordinary += QStringView(u"\u0627 "); // the vocative 'يَٰقَوۡمِ', 'يَـٰٓأَيُّهَا': 'يا قوم', 'يا أيها'
            } else {
                ordinary += u'\u0627';
            }
            continue;
        }
        if (isDroppedMark(raw)) {
            vowelSinceLetter = vowelSinceLetter || (raw >= 0x064B && raw <= 0x0652);
            continue;
        }
        char16_t c = foldLetter(raw);
        if (!isWordChar(c)) {
            endWord();
            continue;
        }
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + (u'a' - u'A'));
        if (maqsuraOpen) {
            ordinary.back() = u'\u0627';
            maqsuraOpen = false;
        }
        plain += QChar(c);
        // 'ءَا' is how Uthmani script writes 'آ'.
        if (c == u'\u0627' && !ordinary.isEmpty() && ordinary.back() == u'\u0621')
            ordinary.back() = c;
        else
            ordinary += QChar(c);
        vowelSinceLetter = false;
        lastWasMaqsura = raw == 0x0649;
    }
    endWord();
    return out;
}

QString foldPronunciation(QStringView text)
{
    // Decomposed, a Latin letter with a dot or macron is the plain letter and a mark.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        const char16_t c = ch.unicode();
        if (c >= u'A' && c <= u'Z')
            out += QChar(char16_t(c + (u'a' - u'A')));
        else if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            out += ch;
    }
    return out;
}

QString stripHarakat(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (!isHaraka(ch.unicode()))
            out += ch;
    }
    return out;
}

QList<SearchHit> searchBook(const BookContent &content, QStringView query)
{
    const Query q = foldQuery(query);
    QList<SearchHit> hits;
    if (q.folded.size() < minimumSearchLength)
        return hits;
    forEachSection(content, [&](const Chapter &section) {
        if (arabicMatches(section.title, q)
            || (section.titleEn && arabicMatches(normalizeForSearch(*section.titleEn), {}, q))) {
            hits.append({&section, nullptr});
        }
        for (const DhikrItem &item : section.items) {
            if (itemMatches(item, q))
                hits.append({&section, &item});
        }
    });
    return hits;
}

SearchIndex::SearchIndex(const BookContent &content)
{
    m_sections.reserve(content.chapters.size() + content.extrasById.size());
    forEachSection(content, [&](const Chapter &chapter) {
        Section section{&chapter, foldedTitles(chapter),
                        spelledIfDifferent(chapter.title, normalizeForSearch(chapter.title)), {}};
        section.items.reserve(chapter.items.size());
        for (const DhikrItem &item : chapter.items) {
            section.items.append({&item, foldedFields(item),
                                  spelledIfDifferent(item.text, normalizeForSearch(item.text)),
                                  foldPronunciation(item.translitEn)});
        }
        m_sections.append(std::move(section));
    });
}

QList<SearchHit> SearchIndex::search(QStringView query) const
{
    const Query q = foldQuery(query);
    QList<SearchHit> hits;
    if (q.folded.size() < minimumSearchLength)
        return hits;
    for (const Section &section : m_sections) {
        if (arabicMatches(section.foldedTitles, section.spelledTitle, q))
            hits.append({section.chapter, nullptr});
        for (const Entry &entry : section.items) {
            if (arabicMatches(entry.folded, entry.spelled, q) || pronunciationMatches(entry.pronunciation, q))
                hits.append({section.chapter, entry.item});
        }
    }
    return hits;
}
