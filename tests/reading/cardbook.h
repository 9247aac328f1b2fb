/*
 * Builds a one-chapter book in memory whose four items differ in which fields are filled, so a
 * test can tell from an item's id which parts of a card to expect. The constants are the ids to
 * ask for, and the texts are fixed because tests compare against them. Changing a field here
 * changes the expected blocks, chips and counts in those tests.
 */
#pragma once

#include "core/bookcontent.h"

#include <memory>

// A small hand-made book for the card, favourites and copy tests: items of every
// shape the card distinguishes.
namespace CardBook {

inline constexpr qint64 kFull = 1;        // every field: English helps, evening, older, remark, virtue, references
inline constexpr qint64 kPlain = 2;       // Arabic text only
inline constexpr qint64 kVersesOnly = 3;  // English verse meanings, no meaning translation
inline constexpr qint64 kOutside = 300;   // from outside the book, the same text as book item 12

// Each call returns a new, modifiable book, so a change made by one test does not reach another.
inline std::shared_ptr<BookContent> make()
{
    auto book = std::make_shared<BookContent>();
    book->englishSourceLine = QStringLiteral("Translation source line");
    book->quranEnSourceLine = QStringLiteral("Verse source line");
    book->englishFootnotesLine = QStringLiteral("Footnotes line");
    book->olderNoteAr = QStringLiteral("ملاحظة الطبعة الأقدم");
    book->olderNoteEn = QStringLiteral("Older print note");

    DhikrItem full;
    full.id = kFull;
    full.repeat = 3;
    // The first line is a heading in angle brackets; the remembrance itself starts after the line
    // break.
    full.text = QStringLiteral("⟨الأول⟩\nأَصْبَحْنَا وَأَصْبَحَ الْمُلْكُ لِلَّهِ");
    full.translitEn = QStringLiteral("asbahna wa asbahal-mulku lillah");
    full.textEn = QStringLiteral("We have reached the morning");
    full.notesEn = {QStringLiteral("A note on the meaning")};
    full.quranEn = {VerseTranslation{2, 255, QStringLiteral("Allah - there is no deity except Him"), QStringLiteral("a footnote")}};
    full.evening = {QStringLiteral("أَمْسَيْنَا"), QStringLiteral("وَأَمْسَى الْمُلْكُ لِلَّهِ")};
    full.older = {OlderSourceRef{QStringLiteral("زيادة في الدعاء"), QStringLiteral("في آخره"), QStringLiteral("طبعة ١٤٠٠")}};
    full.remarks = {AnnotatedText{QStringLiteral("فائدة في الذكر"), {}}};
    full.fadl = {QStringLiteral("من قالها حين يصبح")};
    full.takhreej = {QStringLiteral("رواه البخاري في الأذان، باب ما يقول"), QStringLiteral("وانظر مسلم")};
    full.takhreejEn = {QStringLiteral("Narrated by al-Bukhari")};
    // Two wordings, one with a source and one without; the card's header shows their count.
    full.alfaz = {AnnotatedText{QStringLiteral("لفظ آخر للحديث"), {QStringLiteral("رواه أحمد")}},
                  AnnotatedText{QStringLiteral("لفظ ثالث"), {}}};
    full.reviewSource = QStringLiteral("صحيح البخاري");
    full.reviewUrl = QStringLiteral("https://example.org/hadith/1");
    full.grade = QStringLiteral("صحيح");
    full.contentVersion = QStringLiteral("1.2");

    DhikrItem plain;
    plain.id = kPlain;
    // No other field is set, so this item shows how the defaults of DhikrItem are displayed, the
    // repeat count included.
    plain.text = QStringLiteral("سُبْحَانَ اللَّهِ");

    DhikrItem verses;
    verses.id = kVersesOnly;
    verses.repeat = 2;
    verses.text = QStringLiteral("﴿قُلْ هُوَ اللَّهُ أَحَدٌ﴾");
    verses.quranEn = {VerseTranslation{112, 1, QStringLiteral("Say, He is Allah, [who is] One"), {}}};

    DhikrItem outside;
    outside.id = kOutside;
    outside.text = QStringLiteral("اللَّهُمَّ صَلِّ عَلَى مُحَمَّدٍ");
    // The number shown for this item is 12, not its id 300. No item 12 exists in this small book.
    outside.fromBook = 12;

    Chapter chapter;
    chapter.num = 1;
    chapter.title = QStringLiteral("أذكار الصباح");
    chapter.titleEn = QStringLiteral("Morning remembrances");
    chapter.items = {full, plain, verses, outside};
    book->chapters = {chapter};
    // Runs last because the chapter holds copies of the items: it has to work on those inside the
    // book, not on the local variables above.
    linkItems(*book);
    return book;
}

} // namespace CardBook
