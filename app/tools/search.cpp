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

bool itemMatches(const DhikrItem &item, QStringView q)
{
    if (containsFolded(normalizeForSearch(item.text), q))
        return true;
    for (const VerseTranslation &verse : item.quranEn) {
        if (containsFolded(normalizeForSearch(verse.t), q))
            return true;
    }
    return containsFolded(normalizeForSearch(item.textEn), q)
        || containsFolded(normalizeForSearch(item.translitEn), q);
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
    const QString q = normalizeForSearch(query);
    QList<SearchHit> hits;
    if (q.size() < minimumSearchLength)
        return hits;
    forEachSection(content, [&](const Chapter &section) {
        if (containsFolded(normalizeForSearch(section.title), q)
            || (section.titleEn && containsFolded(normalizeForSearch(*section.titleEn), q))) {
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
        Section section{&chapter, foldedTitles(chapter), {}};
        section.items.reserve(chapter.items.size());
        for (const DhikrItem &item : chapter.items)
            section.items.append({&item, foldedFields(item)});
        m_sections.append(std::move(section));
    });
}

QList<SearchHit> SearchIndex::search(QStringView query) const
{
    const QString q = normalizeForSearch(query);
    QList<SearchHit> hits;
    if (q.size() < minimumSearchLength)
        return hits;
    for (const Section &section : m_sections) {
        if (containsFolded(section.foldedTitles, q))
            hits.append({section.chapter, nullptr});
        for (const Entry &entry : section.items) {
            if (containsFolded(entry.folded, q))
                hits.append({section.chapter, entry.item});
        }
    }
    return hits;
}
