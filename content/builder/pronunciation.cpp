/*
 * Turns vowelled Arabic text into a Latin transliteration as it would be read aloud, with pauses
 * and joined words taken into account. Reader::run first cuts the text into word and pause tokens;
 * parseWord then gathers each word's letters and marks into cells, renderWord settles prefixes,
 * article and opening alif, and renderFrom spells out the rest. The finished words wait in a
 * phrase until a pause, when they are linked by their endings and opening vowels. The first
 * failure records a message and a position in the input and ends the run before the result's text
 * is set. Two free functions work on raw text: one extracts quoted passages, the other removes
 * certain parenthesised notes.
 */
#include "pronunciation.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace Pronunciation {

namespace {

constexpr char16_t hamza = 0x0621, alifMadda = 0x0622, alifHamza = 0x0623, wawHamza = 0x0624,
                   alifHamzaBelow = 0x0625, yaHamza = 0x0626, alif = 0x0627, baa = 0x0628, taMarbuta = 0x0629,
                   lam = 0x0644, nun = 0x0646, waw = 0x0648, alifMaqsura = 0x0649, ya = 0x064A, faa = 0x0641,
                   kaf = 0x0643, alifWasla = 0x0671, tatweel = 0x0640;

const QString ayn = QStringLiteral("\u02BF");
const QString hamzaSign = QStringLiteral("\u02BE");

// Gives an empty string for plain alif, alif madda, alif maqsura and alif wasla, which have no
// consonant of their own. renderFrom deals with those before it calls this and treats an empty
// answer as an error.
QString latinOf(char16_t c)
{
    switch (c) {
    case 0x0628: return QStringLiteral("b");
    case 0x062A: case 0x0629: return QStringLiteral("t");
    case 0x062B: return QStringLiteral("th");
    case 0x062C: return QStringLiteral("j");
    case 0x062D: return QStringLiteral("\u1E25"); // ḥ
    case 0x062E: return QStringLiteral("kh");
    case 0x062F: return QStringLiteral("d");
    case 0x0630: return QStringLiteral("dh");
    case 0x0631: return QStringLiteral("r");
    case 0x0632: return QStringLiteral("z");
    case 0x0633: return QStringLiteral("s");
    case 0x0634: return QStringLiteral("sh");
    case 0x0635: return QStringLiteral("\u1E63"); // ṣ
    case 0x0636: return QStringLiteral("\u1E0D"); // ḍ
    case 0x0637: return QStringLiteral("\u1E6D"); // ṭ
    case 0x0638: return QStringLiteral("\u1E93"); // ẓ
    case 0x0639: return ayn;
    case 0x063A: return QStringLiteral("gh");
    case 0x0641: return QStringLiteral("f");
    case 0x0642: return QStringLiteral("q");
    case 0x0643: return QStringLiteral("k");
    case 0x0644: return QStringLiteral("l");
    case 0x0645: return QStringLiteral("m");
    case 0x0646: return QStringLiteral("n");
    case 0x0647: return QStringLiteral("h");
    case 0x0648: return QStringLiteral("w");
    case 0x064A: return QStringLiteral("y");
    // renderFrom lets a tatweel through to this table only when it seats a hamza, so the hamza
    // sign is its right value.
    case hamza: case alifHamza: case wawHamza: case alifHamzaBelow: case yaHamza: case tatweel:
        return hamzaSign;
    default: return {};
    }
}

// Tatweel counts as a letter because it can seat a hamza or a dagger alif, and those marks need a
// cell to attach to.
bool isLetter(char16_t c)
{
    return (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A) || c == alifWasla || c == tatweel;
}

// Before these letters the lam of the article takes their sound, so renderWord writes the letter
// itself in place of l.
bool isSunLetter(char16_t c)
{
    static const QStringView sun = u"تثدذرزسشصضطظلن";
    return sun.contains(QChar(c));
}

// One written letter with the marks that follow it. A zero vowel or tanwin means none was written;
// pos is the index in the input, kept for error messages.
struct Cell
{
    char16_t base = 0;
    qsizetype pos = 0;
    char16_t vowel = 0;  // 'a' 'i' 'u'
    char16_t tanwin = 0; // 'a' 'i' 'u'
    bool shadda = false;
    bool sukun = false;
    bool silent = false; // the Uthmani round zero: the letter is not said
    bool dagger = false;
    bool hamzaAbove = false;
    bool smallWaw = false;
    bool smallYa = false;
    bool smallMeem = false;
    bool maddah = false;

    bool hasVowel() const { return vowel || tanwin || dagger; }
    // Leaves hamzaAbove, maddah and the small letters out of account, which is why parseWord tests
    // the first two separately before it drops a tatweel.
    bool bare() const { return !vowel && !tanwin && !shadda && !sukun && !silent && !dagger; }
};

// Words of ordinary spelling that leave out an alif that is said (the Uthmani text
// writes it as a dagger alif) or write a waw that is not: cell index in the word as it
// stands after any joined "and" or preposition and after the article.
struct Hidden
{
    // Both indices use -1 for "none".
    int longAt = -1;  // this letter's vowel is long ā
    int silentAt = -1;
};

// The keys are bare letters as skeletonOf gives them, so one entry serves a word however fully it
// is vowelled.
const QHash<QString, Hidden> &hiddenAlifs()
{
    static const QHash<QString, Hidden> words = [] {
        QHash<QString, Hidden> h;
        for (const char16_t *w : {u"إله", u"إلهي", u"إلهنا", u"إلهكم", u"إلهك", u"إلهه", u"إلها"})
            h.insert(QString::fromUtf16(w), {1, -1});
        for (const char16_t *w : {u"هذا", u"هذه", u"هذان", u"هذين", u"هؤلاء", u"ذلك", u"ذلكم", u"ذلكما", u"لكن",
                                  u"لكنه", u"لكنهم", u"لكني", u"لكنا"})
            h.insert(QString::fromUtf16(w), {0, -1});
        h.insert(QStringLiteral("رحمن"), {2, -1});
        h.insert(QStringLiteral("سموات"), {1, -1});
        // Cell 2 is the lam and cell 1 the unsaid waw: أُولَئِكَ comes out as ulāʾika, not with a
        // long u at the start.
        h.insert(QStringLiteral("أولئك"), {2, 1});
        for (const char16_t *w : {u"أولو", u"أولي", u"أولات"})
            h.insert(QString::fromUtf16(w), {-1, 1});
        return h;
    }();
    return words;
}

// Writes alif wasla as plain alif and drops tatweel, so the same word in Uthmani and in ordinary
// spelling compares equal. Starting at a later cell leaves out prefixes.
QString skeletonOf(const QList<Cell> &cells, qsizetype from = 0)
{
    QString s;
    for (qsizetype i = from; i < cells.size(); ++i)
        if (cells.at(i).base != tatweel)
            s += QChar(cells.at(i).base == alifWasla ? alif : cells.at(i).base);
    return s;
}

// The sound a word ends in, which decides how flush links it to a following alif of connection.
enum class Ending { Vowel, Long, Tanwin, Closed };

struct Word
{
    QString text;
    Ending ending = Ending::Closed;
    bool wasl = false;          // begins with an alif of connection
    QString initialVowel;       // said only when the word opens a phrase
    bool joinsNext = false;     // a lone "and": the next word hangs on it
    // This is an index into text, so whatever is put in front of the text must be added to it. It
    // is -1 when nothing may change.
    qsizetype assimilable = -1; // where a closing n (or unmarked letter) may take the next letter's sound
    QString skeleton;
};

// Serves one reading: m_result gathers the outcome and is not reset. The text view and the options
// are not owned and must outlive the call to run.
class Reader
{
public:
    Reader(QStringView text, const Options &options)
        : m_text(text), m_options(options)
    {
    }

    Result run();

private:
    bool parseWord(qsizetype start, qsizetype end, bool verse, QList<Cell> *cells);
    bool renderWord(const QList<Cell> &cells, bool verse, bool pausal, Word *word);
    bool renderFrom(QList<Cell> cells, qsizetype from, bool verse, bool pausal, bool doubleFirst,
                    char16_t stateBefore, Word *word, QString *out);
    void fail(qsizetype pos, const QString &what)
    {
        // Keeps the first failure; a later one would be less close to the cause.
        if (m_result.error.isEmpty()) {
            m_result.error = what;
            m_result.position = pos;
        }
    }

    QStringView m_text;
    const Options &m_options;
    Result m_result;
};

// Works in two passes: marks are attached to the letter before them, then misplaced marks and idle
// tatweels are tidied so that renderFrom meets fewer spellings. The verse flag changes the meaning
// of U+0652 alone. On false the cells are incomplete and must not be used.
bool Reader::parseWord(qsizetype start, qsizetype end, bool verse, QList<Cell> *cells)
{
    for (qsizetype i = start; i < end; ++i) {
        const char16_t c = m_text.at(i).unicode();
        if (isLetter(c)) {
            Cell cell;
            cell.base = c;
            cell.pos = i;
            cells->append(cell);
            continue;
        }
        if (cells->isEmpty()) {
            fail(i, QStringLiteral("a mark with no letter"));
            return false;
        }
        Cell &cell = cells->last();
        auto setVowel = [&](char16_t v) {
            // The same vowel written twice is accepted; a different one stops the word, since
            // neither could be preferred.
            if (cell.vowel && cell.vowel != v) {
                fail(i, QStringLiteral("two different vowels on one letter"));
                return false;
            }
            cell.vowel = v;
            return true;
        };
        auto setTanwin = [&](char16_t v) {
            if ((cell.tanwin && cell.tanwin != v) || cell.vowel) {
                fail(i, QStringLiteral("tanwin beside another vowel"));
                return false;
            }
            cell.tanwin = v;
            return true;
        };
        bool ok = true;
        switch (c) {
        case 0x064E: ok = setVowel('a'); break;
        case 0x064F: ok = setVowel('u'); break;
        case 0x0650: ok = setVowel('i'); break;
        case 0x064B: case 0x0657: ok = setTanwin('a'); break; // U+0657: the open tanwin of the Uthmani text
        case 0x064C: case 0x065E: ok = setTanwin('u'); break;
        case 0x064D: case 0x0656: ok = setTanwin('i'); break;
        case 0x0651: cell.shadda = true; break;
        // Inside a verse this sign marks a letter that is not said, and sukun is written with
        // U+06E1; outside a verse it is the ordinary sukun.
        case 0x0652: (verse ? cell.silent : cell.sukun) = true; break; // the Uthmani text's round zero
        case 0x06E1: cell.sukun = true; break;
        case 0x0670: cell.dagger = true; break;
        case 0x0653: cell.maddah = true; break;
        case 0x0654: cell.hamzaAbove = true; break;
        case 0x06E5: cell.smallWaw = true; break;
        case 0x06E6: cell.smallYa = true; break;
        case 0x06E2: cell.smallMeem = true; break;
        case 0x06D6: case 0x06D7: case 0x06DA: break; // pause signs where pausing is allowed, not required
        default:
            fail(i, QStringLiteral("cannot place U+%1").arg(c, 4, 16, QChar(u'0')));
            return false;
        }
        if (!ok)
            return false;
    }
    // A bare tatweel only stretches the line.
    cells->removeIf([](const Cell &c) { return c.base == tatweel && c.bare() && !c.hamzaAbove && !c.maddah; });
    // Dropping tatweels can leave nothing, and the callers read the first cell without checking,
    // so an empty word has to stop here.
    if (cells->isEmpty()) {
        fail(start, QStringLiteral("a word of tatweel alone"));
        return false;
    }
    // Marks written on a middle alif belong to the letter before it ('لاَ', 'إِلاَّ', 'نُوراً').
    for (qsizetype k = 1; k < cells->size(); ++k) {
        Cell &a = (*cells)[k];
        // The loop starts at the second cell, so an opening alif keeps its own marks; they can
        // give the word its first vowel.
        if (a.base != alif || (!a.vowel && !a.tanwin && !a.shadda))
            continue;
        Cell &prev = (*cells)[k - 1];
        // An alif can only stretch a fatha. A kasra or damma on it fails, and so does a fatha that
        // contradicts the vowel of the letter before.
        if ((a.vowel && prev.vowel && prev.vowel != a.vowel) || (a.vowel && a.vowel != 'a')) {
            fail(a.pos, QStringLiteral("a vowel on an alif that does not follow from the letter before"));
            return false;
        }
        // In لاَ the fatha moves to the lam and the alif is left bare, so renderFrom writes la and
        // then lengthens it to lā.
        if (a.vowel && !prev.vowel && !prev.tanwin)
            prev.vowel = a.vowel;
        if (a.tanwin && !prev.tanwin && (!prev.vowel || prev.vowel == a.tanwin)) {
            prev.vowel = 0; // 'مَقَامَاً': the fatha and the tanwin written both
            prev.tanwin = a.tanwin;
        }
        // In إِلاَّ the doubling passes to the lam, giving illā.
        prev.shadda = prev.shadda || a.shadda;
        a.vowel = a.tanwin = 0;
        a.shadda = false;
    }
    return true;
}

// Renders cells[from..] into *out. `stateBefore` is what was said just before: 'S' nothing
// in this word, 'a' 'i' 'u' a short vowel.
bool Reader::renderFrom(QList<Cell> cells, qsizetype from, bool verse, bool pausal, bool doubleFirst,
                        char16_t stateBefore, Word *word, QString *out)
{
    // Codes besides those passed in: 'A' 'I' 'U' a long vowel, 'D' a diphthong, 'N' a tanwin, 'C'
    // a consonant with no vowel after it. The next letter's reading depends on this, so each
    // branch that writes sound must update it.
    char16_t state = stateBefore;
    // Where the last short vowel or tanwin begins in *out, so that a pause can cut it off. It has
    // meaning only together with a tail of 'v', 'n', 'm' or 'w'.
    qsizetype tailStart = -1;
    char16_t tail = 0; // 'v' short vowel, 'n' tanwin a, 'm' tanwin u/i, 'w' small waw or ya, 'l' long
    // Where a ta marbuta was written, as long as no other sound has followed it; the pause turns
    // it into h.
    qsizetype taPos = -1;
    // Index in *out of a closing n or m, or of an unmarked last letter. renderWord later shifts it
    // by what it puts in front.
    qsizetype assim = -1;
    const qsizetype n = cells.size();

    // Swaps a short vowel at the end of the output for its long form, as ka before an alif becomes
    // kā. If the output ends otherwise it changes nothing and returns false, so callers can use it
    // as a test and try the next reading.
    auto lengthen = [&](char16_t shortVowel, const QString &longVowel, char16_t longState) {
        if (out->isEmpty() || out->back() != QChar(shortVowel))
            return false;
        out->chop(1);
        *out += longVowel;
        state = longState;
        tail = 'l';
        taPos = -1;
        return true;
    };

    for (qsizetype k = from; k < n; ++k) {
        const Cell &c = cells.at(k);
        const bool first = k == from;
        const Cell *next = k + 1 < n ? &cells.at(k + 1) : nullptr;
        const char16_t b = c.base;

        // Skipped before any state changes, so the following letter is read as if it came straight
        // after the one before this.
        if (c.silent)
            continue;
        if (b == alif && !first) {
            if (c.sukun)
                continue;
            if (state == 'N' && tail == 'n')
                continue; // carries the tanwin
            if (lengthen('a', QStringLiteral("\u0101"), 'A'))
                continue;
            if ((state == 'U' || state == 'D') && k == n - 1)
                continue; // the alif after the plural waw
            if (state == 'i' && next && next->base == yaHamza)
                continue; // 'مِائَة'
            fail(c.pos, QStringLiteral("an alif after no fatha"));
            return false;
        }
        // The same sign can stand for a final ya without dots, so after a kasra it lengthens to ī:
        // فِى gives fī.
        if (b == alifMaqsura) {
            if (state == 'N' && tail == 'n')
                continue;
            if (lengthen('a', QStringLiteral("\u0101"), 'A') || lengthen('i', QStringLiteral("\u012B"), 'I'))
                continue;
            fail(c.pos, QStringLiteral("an alif maqsura after no fatha"));
            return false;
        }
        if (b == tatweel && !c.hamzaAbove) {
            // The tatweel is merely the seat of the dagger alif: a short a before it becomes long,
            // and one already long is left alone.
            if (c.dagger && (state == 'a' || state == 'A')) {
                if (state == 'a')
                    lengthen('a', QStringLiteral("\u0101"), 'A');
                continue;
            }
            if (!c.hasVowel() && !c.shadda)
                continue;
            fail(c.pos, QStringLiteral("a mark on a tatweel"));
            return false;
        }
        // A bare waw or ya before an inner alif is a consonant: ثَواب gives thawāb. The last
        // condition leaves out an alif that ends the word, since that may be the silent one after
        // a plural waw, as in قَالُوا.
        const bool beforeAlif = next && next->base == alif && !next->silent && !next->sukun && k + 2 < n;
        if ((b == waw || b == ya) && !first && !c.vowel && !c.tanwin && !c.shadda && !beforeAlif
            && (state == 'a' || state == 'i' || state == 'u' || c.dagger)) {
            // A waw under a dagger alif is not said itself; it holds the long a, so صَلَوٰة has
            // ṣalā before its last letter.
            if (b == waw && c.dagger) {
                if (lengthen('a', QStringLiteral("\u0101"), 'A'))
                    continue;
            } else if (state == 'a' && !c.dagger) {
                *out += latinOf(b); // a diphthong
                state = 'D';
                // A diphthong has no ending to drop in pause, so لَوْ stays law.
                tail = 0;
                taPos = -1;
                continue;
            } else if (b == waw && lengthen('u', QStringLiteral("\u016B"), 'U')) {
                continue;
            } else if (b == ya && !c.dagger && lengthen('i', QStringLiteral("\u012B"), 'I')) {
                continue;
            }
            fail(c.pos, QStringLiteral("a %1 with no vowel after no matching vowel").arg(b == waw ? u"waw" : u"ya"));
            return false;
        }
        if (b == alifHamza && c.maddah && !c.hasVowel()) {
            *out += first ? QStringLiteral("\u0101") : hamzaSign + QStringLiteral("\u0101"); // 'ٱلۡأٓخِرَةِ'
            state = 'A';
            tail = 'l';
            taPos = -1;
            continue;
        }
        if (b == alifMadda) {
            *out += first ? QStringLiteral("\u0101") : hamzaSign + QStringLiteral("\u0101");
            state = 'A';
            tail = 'l';
            taPos = -1;
            continue;
        }
        // renderWord starts past an opening alif of connection, so one that arrives here has no
        // vowel to lengthen. A plain alif that opens the word before a vowelled letter also ends
        // here, because waslAt did not accept it.
        if (b == alif || b == alifWasla) {
            fail(c.pos, QStringLiteral("an alif of connection inside a word"));
            return false;
        }

        // A consonant.
        QString lat = latinOf(b);
        if (lat.isEmpty()) {
            fail(c.pos, QStringLiteral("cannot place the letter U+%1").arg(b, 4, 16, QChar(u'0')));
            return false;
        }
        // The opening is counted from where rendering began, so the sign is also left out after a
        // prefix or the article: الأَرْض gives l-arḍ after its vowel.
        if (first && lat == hamzaSign && !doubleFirst)
            lat.clear(); // no sign for the hamza that opens a word
        // The small meem shows that the n is said as m before the next sound, so مِنۢ is written
        // mim.
        if (c.smallMeem && b == nun)
            lat = QStringLiteral("m");
        // A closed letter needs a vowel before it. The first letter is exempt because its vowel
        // may come from the word before, through an alif of connection.
        if (c.sukun && (state == 'S' || state == 'C') && !first) {
            fail(c.pos, QStringLiteral("two letters without a vowel"));
            return false;
        }
        const qsizetype consonantStart = out->size();
        // A shadda on the first letter normally records a merger already written in the article or
        // in the word before, so it is not doubled again: الشَّمْس has sh- in front and then a
        // single sh. doubleFirst is set where no such letter stands in front, as in الَّذِي.
        const bool doubled = c.shadda && (!first || doubleFirst);
        *out += doubled ? lat + lat : lat;
        taPos = b == taMarbuta ? consonantStart : -1;
        assim = -1;

        if (c.tanwin) {
            tailStart = out->size();
            *out += QChar(c.tanwin);
            *out += c.smallMeem ? u'm' : u'n';
            state = 'N';
            // The kinds are kept apart because in pause a tanwin with a becomes ā, while the other
            // two vanish.
            tail = c.tanwin == 'a' ? 'n' : 'm';
            assim = out->size() - 1;
        } else if (c.dagger) {
            if (c.vowel && c.vowel != 'a') {
                fail(c.pos, QStringLiteral("a dagger alif on a letter with kasra or damma"));
                return false;
            }
            *out += QStringLiteral("\u0101");
            state = 'A';
            tail = 'l';
        } else if (c.vowel) {
            tailStart = out->size();
            // The small letter lengthens the vowel only while reading on: لَهُۥ is lahū within a
            // phrase and lah before a pause, so this tail is cut like a short vowel.
            if (c.smallWaw && c.vowel == 'u') {
                *out += QStringLiteral("\u016B");
                state = 'U';
                tail = 'w';
            } else if (c.smallYa && c.vowel == 'i') {
                *out += QStringLiteral("\u012B");
                state = 'I';
                tail = 'w';
            } else {
                *out += QChar(c.vowel);
                state = c.vowel;
                tail = 'v';
            }
        } else if (c.sukun) {
            state = 'C';
            tail = 0;
        } else {
            // No mark: the letter after it decides, where the spelling leaves one reading.
            const bool nextBare = next && !next->vowel && !next->tanwin && !next->shadda && !next->silent;
            // The vowel is written as though it were marked, and the next turn of the loop
            // lengthens it: an unmarked قال gives qa at this step and qāl at the end. The same
            // holds for the waw and ya cases below.
            if (next && (next->base == alif || next->base == alifMaqsura) && !next->sukun && !next->silent) {
                *out += u'a';
                state = 'a';
                tail = 'v';
                tailStart = out->size() - 1;
            } else if (next && next->base == waw && nextBare && !next->dagger) {
                *out += u'u';
                state = 'u';
                tail = 'v';
                tailStart = out->size() - 1;
            } else if (next && next->base == ya && nextBare && !next->dagger) {
                *out += u'i';
                state = 'i';
                tail = 'v';
                tailStart = out->size() - 1;
            } else if (b == alifHamzaBelow) {
                *out += u'i'; // the hamza below is said with kasra
                state = 'i';
                tail = 'v';
                tailStart = out->size() - 1;
            } else if (verse && next && next->shadda) {
                // In عَبَدتُّمۡ the d is taken back and the doubled t follows, giving ʿabattum.
                // The state is left as it was before the dropped letter.
                out->chop(lat.size()); // merged into the doubled letter after it
                taPos = -1;
            } else if (!next && (verse || pausal)) {
                state = 'C';
                tail = 0;
                // Only the Uthmani spelling shows such a merger by leaving the letter unmarked, so
                // elsewhere the letter stays as written.
                assim = verse ? consonantStart : -1;
            } else if ((state == 'a' || state == 'i' || state == 'u' || state == 'A' || state == 'I'
                        || state == 'U') && !first) {
                // Accepted only after a vowel, where the letter can close the syllable; after
                // another closed letter the missing mark could be a vowel, and the word fails.
                state = 'C'; // the usual omission of sukun
                tail = 0;
            } else {
                fail(c.pos, QStringLiteral("no vowel on this letter"));
                return false;
            }
        }
    }

    // The forms said before a stop. Ta marbuta comes first because it wins over its own vowel or
    // tanwin: raḥmatun becomes raḥmah, while kitāban becomes kitābā and kitābun becomes kitāb. A
    // long vowel or diphthong stays whole.
    if (pausal) {
        if (taPos >= 0) {
            out->truncate(taPos);
            *out += u'h';
        } else if (tail == 'n') {
            out->truncate(tailStart);
            *out += QStringLiteral("\u0101");
        } else if (tail == 'm') {
            out->truncate(tailStart);
        } else if (tail == 'v' || tail == 'w') {
            out->truncate(tailStart);
        }
        state = 'C';
    }
    switch (state) {
    case 'a': case 'i': case 'u': word->ending = Ending::Vowel; break;
    case 'A': case 'I': case 'U': word->ending = Ending::Long; break;
    case 'N': word->ending = Ending::Tanwin; break;
    default: word->ending = Ending::Closed; break;
    }
    word->assimilable = pausal ? -1 : assim;
    return true;
}

// Peels the word from the front, with s as the first cell not yet explained: "and", then a
// preposition, then the article or alif of connection. What opens the word goes into lead and
// initial, renderFrom spells the cells from `from` on, and the parts are put together last. It
// works on a copy because hidden alifs and assumed sukuns are written into the cells.
bool Reader::renderWord(const QList<Cell> &input, bool verse, bool pausal, Word *word)
{
    QList<Cell> cells = input;
    const qsizetype n = cells.size();
    word->skeleton = skeletonOf(cells);
    QStringList proclitics;
    qsizetype s = 0;
    bool articleWithoutAlif = false;

    // A lone "and" written apart from its word.
    if (n == 1 && (cells.at(0).base == waw || cells.at(0).base == faa) && cells.at(0).vowel == 'a') {
        // The ending keeps its default here; flush looks at joinsNext before it looks at the
        // ending.
        word->text = cells.at(0).base == waw ? QStringLiteral("wa") : QStringLiteral("fa");
        word->joinsNext = true;
        return true;
    }

    // An alif of connection: the letter after it has no vowel of its own, or is doubled.
    auto waslAt = [&](qsizetype k) {
        // An alif in the last cell has no letter after it to connect to.
        if (k + 1 >= n)
            return false;
        const Cell &x = cells.at(k + 1);
        return cells.at(k).base == alifWasla
            || (cells.at(k).base == alif && (x.shadda || (!x.vowel && !x.tanwin && !x.dagger)));
    };

    // A sukun on the second letter or a plain long alif after the first shows that the waw or fa
    // belongs to the word: وَقْت and وَاحِد stay whole, while وَالْقَمَر is split. Words that look
    // divisible but are not can be listed, by their full skeleton, in rootInitial.
    if (n >= 3 && (cells.at(0).base == waw || cells.at(0).base == faa) && cells.at(0).vowel == 'a'
        && !cells.at(0).shadda && !cells.at(0).dagger && !cells.at(1).sukun && (cells.at(1).base != alif || waslAt(1))
        && !m_options.rootInitial.contains(word->skeleton)) {
        proclitics << (cells.at(0).base == waw ? QStringLiteral("wa") : QStringLiteral("fa"));
        s = 1;
    }
    if (n - s >= 2) {
        const Cell &p = cells.at(s);
        const Cell &q = cells.at(s + 1);
        const bool prep = (p.base == baa && (p.vowel == 'i' || !p.vowel)) || (p.base == lam && (p.vowel == 'i' || !p.vowel))
            || (p.base == kaf && (p.vowel == 'a' || !p.vowel));
        // The letter is split off only where the spelling after it shows a new word: an alif of
        // connection, the double lam of li with the article, or an alif with hamza or madda.
        // بِكِتَابٍ has none of these and is spelled as one word.
        const bool before = waslAt(s + 1) || (p.base == lam && q.base == lam)
            || ((q.base == alifHamza || q.base == alifHamzaBelow || q.base == alifMadda) && p.vowel);
        // On the first letter of the written word a shadda may come from a merger with the word
        // before, so it rules out a preposition only after an "and".
        if (prep && before && (!p.shadda || s == 0) && !p.sukun && !p.tanwin) {
            proclitics << (p.base == baa ? QStringLiteral("bi") : p.base == lam ? QStringLiteral("li") : QStringLiteral("ka"));
            // After li the article loses its alif, so from here s stands on the article's lam
            // itself and not on an alif. The later index arithmetic depends on this.
            articleWithoutAlif = p.base == lam && q.base == lam;
            ++s;
        }
    }

    const QString stem = skeletonOf(cells, s);
    QString body;
    bool wasl = false;
    QString initial;
    qsizetype from = s;
    bool doubleFirst = false;
    char16_t stateBefore = 'S';
    QString lead;

    auto applyHidden = [&](qsizetype at) {
        bool dagger = false;
        // One written dagger alif shows that the word already marks its long vowels, so nothing is
        // added.
        for (const Cell &c : std::as_const(cells))
            dagger = dagger || c.dagger;
        auto it = hiddenAlifs().constFind(skeletonOf(cells, at));
        if (it == hiddenAlifs().constEnd() && at + 1 < n
            && (cells.at(at).base == baa || cells.at(at).base == lam || cells.at(at).base == kaf)) {
            ++at; // 'بِذَلِكَ', 'لِهَذَا'
            it = hiddenAlifs().constFind(skeletonOf(cells, at));
        }
        if (dagger || it == hiddenAlifs().constEnd())
            return;
        // For هَذَا this puts a dagger alif on the first letter, and the result is hādhā.
        if (it->longAt >= 0 && at + it->longAt < n && !cells[at + it->longAt].sukun)
            cells[at + it->longAt].dagger = true;
        if (it->silentAt >= 0 && at + it->silentAt < n)
            cells[at + it->silentAt].silent = true;
    };

    const bool waslAlif = waslAt(s);
    // With its alif the name has three cells before the h, alif and two lams; after li the stem
    // starts at the second lam, so only one is skipped. Both then continue from llā, giving Allāhu
    // when the phrase opens with it and li-llāhi after the preposition.
    const bool divine = (waslAlif && (stem == u"الله" || stem == u"اللهم"))
        || (articleWithoutAlif && (stem == u"له" || stem == u"لهم"));
    const bool calledDivine = cells.at(s).base == alifHamza && (stem == u"ألله" || stem == u"أللهم");
    if (calledDivine) {
        // 'يَا أَللَّهُ', 'أَللَّهُمَّ': the name called with its hamza said
        initial = QStringLiteral("A");
        wasl = true;
        proclitics.clear();
        from = s + 3;
        lead = QStringLiteral("ll\u0101");
        stateBefore = 'A';
    } else if (divine) {
        wasl = true;
        initial = QStringLiteral("A");
        from = articleWithoutAlif ? s + 1 : s + 3;
        lead = QStringLiteral("ll\u0101");
        stateBefore = 'A';
        // Within a phrase the last vowel is said and cannot be worked out from the letters. In
        // pause it would be dropped anyway, so there its absence is accepted.
        if (cells.at(from).vowel == 0 && !cells.at(from).tanwin && !pausal && from == n - 1) {
            fail(cells.at(from).pos, QStringLiteral("no vowel on the divine name"));
            return false;
        }
    } else if (articleWithoutAlif || (waslAlif && n - s >= 3)) {
        wasl = true;
        const qsizetype l = articleWithoutAlif ? s : s + 1; // the lam of the article, or the letter after the alif
        const Cell &lc = cells.at(l);
        // In these words the doubled lam is part of the word and is said double after the vowel,
        // with no hyphen. They are listed from the lam on because the comparison starts there.
        static const QStringList relatives = {QStringLiteral("لذي"), QStringLiteral("لتي"), QStringLiteral("لذين"),
                                              QStringLiteral("لذان"), QStringLiteral("لتان"), QStringLiteral("لذين"),
                                              QStringLiteral("لتين"), QStringLiteral("لائي"), QStringLiteral("لاتي"),
                                              QStringLiteral("لواتي")};
        if (lc.shadda && !lc.sukun && lc.base == lam && !relatives.contains(skeletonOf(cells, l))) {
            // 'ٱلَّيۡلِ': the Uthmani text writes the article's lam once, doubled
            initial = QStringLiteral("a");
            // The lam is written once for both the article and the word, so the article's l- is
            // supplied here and the cell is then rendered as the word's own: al-layl.
            lead = QStringLiteral("l-");
            from = l;
            stateBefore = 'i';
        } else if (lc.shadda && !lc.sukun) {
            // 'الَّذِي', 'لِلَّذِينَ', 'ٱتَّقَوۡاْ': the alif before a doubled letter
            initial = lc.base == lam ? QStringLiteral("a") : QStringLiteral("i");
            // Rendering starts at the doubled letter itself, which gives lladhī and ttaqaw; the
            // opening vowel makes them alladhī and ittaqaw.
            from = l;
            doubleFirst = true;
            stateBefore = 'i';
        } else if (lc.base == lam && !lc.vowel && !lc.tanwin && l + 1 < n
                   && (articleWithoutAlif || cells.at(s).vowel == 0 || cells.at(s).vowel == 'a')) {
            // Reached when the alif has no vowel or a fatha. A written kasra shows a verb instead,
            // so اِلْتَقَى goes on to the later branch and gives iltaqā.
            initial = QStringLiteral("a");
            const Cell &x = cells.at(l + 1);
            from = l + 1;
            // The table's indices start after the article, so it is consulted from here: in
            // الرَّحْمَن the meem gets its long a, for ar-raḥmān.
            applyHidden(from);
            if (x.base == alif && l + 2 < n && !cells.at(l + 2).hasVowel()) {
                // 'الِاسْتِعَاذَة': a second alif of connection after the article, said i
                lead = QStringLiteral("l-i");
                from = l + 2;
                cells[from].sukun = true;
                stateBefore = 'i';
            } else if (isSunLetter(x.base) && (x.shadda || !cells.at(l).sukun)) {
                // The article's lam is replaced by the sound of the next letter, whose own shadda
                // renderFrom then ignores as the first letter.
                lead = latinOf(x.base) + u'-';
            } else if (isSunLetter(x.base) && cells.at(l).sukun && !x.shadda) {
                lead = QStringLiteral("l-"); // the lam is written with sukun: said as written
            } else {
                if (x.shadda) {
                    fail(x.pos, QStringLiteral("a doubled moon letter after the article"));
                    return false;
                }
                lead = QStringLiteral("l-");
            }
        } else if (!articleWithoutAlif) {
            // The alif of a verb or noun of connection: said i, or u before a damma.
            const Cell &a = cells.at(s);
            // A vowel written on the alif wins. Otherwise the second letter after it decides:
            // اكْتُبْ has a damma there and opens with u, uktub; اجْلِسْ does not and opens with
            // i, ijlis.
            initial = a.vowel ? QString(QChar(a.vowel))
                              : (s + 2 < n && cells.at(s + 2).vowel == 'u') ? QStringLiteral("u") : QStringLiteral("i");
            from = s + 1;
            // Marks an unmarked letter as closed, so renderFrom does not infer a vowel for it from
            // the letter that follows.
            if (!lc.sukun)
                cells[from].sukun = true;
            stateBefore = 'i';
        } else {
            fail(lc.pos, QStringLiteral("cannot read the article"));
            return false;
        }
    } else if (waslAlif) {
        fail(cells.at(s).pos, QStringLiteral("an alif of connection with no word after it"));
        return false;
    } else {
        applyHidden(s);
    }

    if (!renderFrom(cells, from, verse, pausal, doubleFirst, stateBefore, word, &body))
        return false;
    body.prepend(lead);
    // The index was counted within the body alone; it must move by the length of lead here and of
    // the prefix below, or run would cut prev.text in the wrong place.
    if (word->assimilable >= 0)
        word->assimilable += lead.size();

    // After a prefix the alif is already silent, its place taken by the prefix's vowel as in
    // wa-l-kitāb, so the phrase joins such a word with a plain space.
    word->wasl = wasl && proclitics.isEmpty();
    word->initialVowel = initial;
    if (proclitics.isEmpty()) {
        word->text = body;
        return true;
    }
    const QString prefix = proclitics.join(u'-') + u'-';
    if (word->assimilable >= 0)
        word->assimilable += prefix.size();
    word->text = prefix + body;
    return true;
}

// The order is the order of strength: pauseAt compares the values as numbers, so moving an entry
// changes which mark survives when several meet.
enum class PauseKind { None, Comma, Stop, Question, Exclamation };

// The whole text is cut into tokens before a word is read, because a word's form depends on
// whether a pause follows it. An unknown character anywhere is therefore reported ahead of a
// spelling error in an earlier word.
Result Reader::run()
{
    struct Token
    {
        qsizetype start = 0;
        qsizetype end = 0;
        bool verse = false;
        PauseKind pause = PauseKind::None; // a pause token
    };
    QList<Token> tokens;
    bool verse = false;
    auto isWordChar = [](char16_t c) {
        // U+06DD lies within the range of Quranic marks but ends a verse, so it is left out and
        // handled as a pause. Marks that are let in here may still be refused by parseWord.
        return isLetter(c) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED && c != 0x06DD);
    };
    auto pauseAt = [&](PauseKind k) {
        // Neighbouring pauses become one token that keeps the stronger kind: a comma followed by a
        // line break counts as a stop.
        if (!tokens.isEmpty() && tokens.last().pause != PauseKind::None) {
            if (int(k) > int(tokens.last().pause))
                tokens.last().pause = k;
            return;
        }
        tokens.append({0, 0, false, k});
    };
    for (qsizetype i = 0; i < m_text.size();) {
        const char16_t c = m_text.at(i).unicode();
        if (isWordChar(c)) {
            qsizetype j = i;
            while (j < m_text.size() && isWordChar(m_text.at(j).unicode()))
                ++j;
            tokens.append({i, j, verse, PauseKind::None});
            i = j;
            continue;
        }
        switch (c) {
        // These separate words without a pause, so words on both sides still link to each other.
        case u' ': case 0x00A0: case u'(': case u')':
            break;
        case u'[': case u']': // another narration's wording: its own phrase
            pauseAt(PauseKind::Comma);
            break;
        case 0x060C: case u',': case 0x061B: case u';':
            pauseAt(PauseKind::Comma);
            break;
        case 0x061F: case u'?':
            pauseAt(PauseKind::Question);
            break;
        case u'!':
            pauseAt(PauseKind::Exclamation);
            break;
        case 0xFD3F:
            // Words up to the closing bracket carry this flag and are read by the rules of the
            // Uthmani spelling. The stop keeps them from linking to the words outside.
            verse = true;
            pauseAt(PauseKind::Stop);
            break;
        case 0xFD3E:
            verse = false;
            pauseAt(PauseKind::Stop);
            break;
        case 0x06DD: // the end of a verse and its number
            pauseAt(PauseKind::Stop);
            // Takes in the Arabic digits that follow directly and stays on the last one, since the
            // increment after the switch moves past it. Digits elsewhere are an error.
            while (i + 1 < m_text.size() && m_text.at(i + 1).unicode() >= 0x0660 && m_text.at(i + 1).unicode() <= 0x0669)
                ++i;
            break;
        case u'.': case u':': case 0x00AB: case 0x00BB: case u'\n': case 0x2026: case 0x2013: case u'-':
            pauseAt(PauseKind::Stop);
            break;
        default:
            fail(i, QStringLiteral("cannot place U+%1").arg(c, 4, 16, QChar(u'0')));
            return m_result;
        }
        ++i;
    }

    QStringList out;
    QList<Word> phrase;
    auto flush = [&](PauseKind pause) {
        // A pause at the start of the text, or one with no words before it, leaves no output and
        // no stray punctuation.
        if (phrase.isEmpty())
            return;
        // Join the words: an alif of connection falls silent after a spoken vowel.
        QString text;
        for (qsizetype k = 0; k < phrase.size(); ++k) {
            const Word &w = phrase.at(k);
            if (k == 0) {
                // Only the first word of a phrase says its connecting vowel: al-kitāb here, but
                // l-kitāb after another word.
                text = w.wasl ? w.initialVowel + w.text : w.text;
                continue;
            }
            const Word &prev = phrase.at(k - 1);
            if (prev.joinsNext) {
                text += u'-' + w.text;
                continue;
            }
            if (!w.wasl) {
                text += u' ' + w.text;
                continue;
            }
            switch (prev.ending) {
            case Ending::Vowel: break;
            case Ending::Long: {
                // A long vowel is shortened before the alif of connection: fī and l-kitāb become
                // fi-l-kitāb.
                const QChar last = text.back();
                text.chop(1);
                text += last == QChar(0x0101) ? u'a' : last == QChar(0x012B) ? u'i' : u'u';
                break;
            }
            case Ending::Tanwin: text += u'i'; break;
            case Ending::Closed:
                // Two consonants may not meet, so a helping vowel is put between them: a after
                // min, u after the pronoun endings in -um, and i otherwise, as for the n of a
                // tanwin above.
                if (prev.skeleton == u"من" && text.endsWith(u"min"))
                    text += u'a';
                else if (text.endsWith(u"um") && (prev.skeleton.endsWith(u"هم") || prev.skeleton.endsWith(u"كم") || prev.skeleton.endsWith(u"تم")))
                    text += u'u';
                else
                    text += u'i';
                break;
            }
            text += u'-' + w.text;
        }
        out << text;
        switch (pause) {
        case PauseKind::Comma: out.last() += u','; break;
        case PauseKind::Question: out.last() += u'?'; break;
        case PauseKind::Exclamation: out.last() += u'!'; break;
        case PauseKind::Stop: out.last() += u'.'; break;
        case PauseKind::None: break;
        }
        phrase.clear();
    };

    for (qsizetype t = 0; t < tokens.size(); ++t) {
        const Token &tok = tokens.at(t);
        if (tok.pause != PauseKind::None) {
            flush(tok.pause);
            continue;
        }
        // True for the last word before a pause or the end of the text. Such a word also closes
        // its phrase, so its ending links to nothing.
        const bool pausal = t + 1 == tokens.size() || tokens.at(t + 1).pause != PauseKind::None;
        QList<Cell> cells;
        if (!parseWord(tok.start, tok.end, tok.verse, &cells))
            return m_result;
        Word word;
        if (!renderWord(cells, tok.verse, pausal, &word))
            return m_result;
        // A closing n or unmarked letter takes the sound of a doubled letter that opens the next word.
        if (!phrase.isEmpty() && !word.wasl && cells.first().shadda && phrase.last().assimilable >= 0) {
            // The text from the recorded index on gives way to the new sound: مِن before
            // رَّبِّهِمۡ has index 2, keeps mi and gains r, giving mir rabbihim. This has to
            // happen before the phrase is flushed, as flush copies the text.
            Word &prev = phrase.last();
            const QString lat = latinOf(cells.first().base);
            prev.text = prev.text.left(prev.assimilable) + lat;
        }
        phrase.append(word);
    }
    flush(PauseKind::None);
    QString text = out.join(u' ');
    // Closing stops and commas are dropped, while a question or exclamation mark stays.
    while (text.endsWith(u'.') || text.endsWith(u','))
        text.chop(1);
    m_result.text = text;
    return m_result;
}

} // namespace

Result read(QStringView arabic, const Options &options)
{
    return Reader(arabic, options).run();
}

// Returns the passages between guillemets or ornate brackets with their marks still on, one to a
// line. Reader::run takes a line break as a stop, and the kept brackets let it recognise a verse.
// While one pair is open the other kind is ordinary text, so a verse inside a quotation stays
// within it. An opening with no matching close is left out, and no match gives an empty string.
QString quotedPassages(const QString &text)
{
    QStringList passages;
    qsizetype open = -1;
    QChar closer;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (open < 0 && (c == QChar(0x00AB) || c == QChar(0xFD3F))) {
            open = i;
            closer = c == QChar(0x00AB) ? QChar(0x00BB) : QChar(0xFD3E);
        } else if (open >= 0 && c == closer) {
            passages << text.mid(open, i + 1 - open);
            open = -1;
        }
    }
    return passages.join(u'\n');
}

QString withoutNotes(const QString &text)
{
    // A note names a count or a time of day; nothing a reader says inside parentheses does.
    static const QRegularExpression group(QStringLiteral("\\([^()]*\\)"));
    // Removes the vowel marks, shadda and sukun from the copy being compared, so the unvowelled
    // words in the list match vowelled text. The output takes the original wording.
    static const QRegularExpression marks(QStringLiteral("[\u064B-\u0652]"));
    static const QStringList noteWords = {QStringLiteral("مرة"), QStringLiteral("مرات"), QStringLiteral("ثلاث"),
                                          QStringLiteral("أربع"), QStringLiteral("سبع"), QStringLiteral("عشر"),
                                          QStringLiteral("مائة"), QStringLiteral("إذا أصبح"), QStringLiteral("إذا أمسى")};
    QString out;
    qsizetype at = 0;
    for (auto it = group.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString plain = m.captured();
        plain.remove(marks);
        // A word counts wherever its letters occur within the group, also as part of a longer
        // word. Adding a short entry to the list can therefore remove more groups than intended.
        const bool note = std::any_of(noteWords.cbegin(), noteWords.cend(),
                                      [&](const QString &w) { return plain.contains(w); });
        // The text between groups is copied unchanged, so the spaces on both sides of a removed
        // note remain. A group that is not a note keeps its parentheses, which Reader::run passes
        // over.
        out += text.mid(at, m.capturedStart() - at);
        if (!note)
            out += m.captured();
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

} // namespace Pronunciation
