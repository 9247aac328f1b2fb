/*
 * Builds the About page as a flat list of titled blocks, and the text of the licence dialog.
 * aboutSections() appends the blocks in reading order, filling them from the book's fields and
 * from the fixed paragraphs below. Those paragraphs are only marked for translation here; their
 * wording is looked up at call time, under the same "AboutSections" context. The licence functions
 * work as a pair: licenceDialogText() picks its captions by position, so it needs the texts in the
 * order licenceAssets() lists them.
 */
#include "library/aboutsections.h"

#include "core/uitext.h"

using namespace Qt::StringLiterals;

namespace {

using Kind = AboutSection::Kind;

// The name comes from نور (light); the verse words are the corpus text of An-Nur 24:35.
const QString kNameQuote =
        u"من النور أُخذ الاسم، قال الله تعالى: ﴿ٱللَّهُ نُورُ ٱلسَّمَٰوَٰتِ وَٱلۡأَرۡضِۚ﴾ [النور: ٣٥]"_s;

// The page's own paragraphs, in the interface language.
const char *const kChecking = QT_TRANSLATE_NOOP(
        "AboutSections",
        "The text of every dhikr is taken as it stands from the edition named above, and every marked verse "
        "is compared letter by letter with the Mushaf text named above each time the book is built. No word "
        "of the book was changed; only obvious slips were corrected, and each correction is recorded in the "
        "project's files.");
const char *const kRights = QT_TRANSLATE_NOOP(
        "AboutSections",
        "The book was written by Sheikh Belmaro (may Allah have mercy on him), who allowed every Muslim to "
        "print and spread it without change. This app is completely free, with no ads, as an ongoing charity.");
// Not a paragraph of its own: it is joined with a space to the English source line, to form the
// note under the English virtue block.
const char *const kVerseTranslationSentence =
        QT_TRANSLATE_NOOP("AboutSections", "The verses are quoted in the Saheeh International translation.");
// The wording leans on the page's layout: "named below" points at the source line shown as this
// block's note, and "the next section" at the verse translation block appended right after it.
// Moving either block means rewording this.
const char *const kEnglishEdition = QT_TRANSLATE_NOOP(
        "AboutSections",
        "The pronunciation in Latin letters is computed by the app from the vowelled Arabic text by "
        "fixed, written rules. The English meaning and the footnotes of each remembrance are copied as "
        "printed from the 2025 English edition of the book, whose title and publisher are named below. "
        "The app wrote no translation of its own: each remembrance was paired with the English text by "
        "its number in the book, and a few misprints (four words and two footnotes) were corrected from "
        "the Arabic edition. The verses inside the remembrances are translated only by the verse "
        "translation described in the next section. A translation explains the meaning; the Arabic text "
        "remains the reference.");
// "Details below" refers to the package's source line, which the block carries as its note.
const char *const kQuranTranslation = QT_TRANSLATE_NOOP(
        "AboutSections",
        "The English meanings of the verses are the Saheeh International translation, copied exactly as "
        "published, without any change, from the text that tanzil.net distributes, as collected in the "
        "quran-json package by Risan Bagja Pradana (details below). A translation explains the meaning; "
        "it is not the Quran. The Quran is the Arabic text. The verse texts and their English meanings "
        "from that package are licensed under Creative Commons Attribution-ShareAlike 4.0 International "
        "(CC BY-SA 4.0, https://creativecommons.org/licenses/by-sa/4.0/).");
const char *const kFonts = QT_TRANSLATE_NOOP(
        "AboutSections",
        "Fonts: Scheherazade New, Amiri, Amiri Quran and IBM Plex Sans Arabic, licensed under the SIL Open "
        "Font License.");

// Leaves `entries` empty, so the virtue blocks set theirs on the returned value. The lists and
// strings are taken by value and moved in, which lets callers pass temporaries without a copy.
AboutSection section(Kind kind, const QString &heading, QStringList paragraphs = {}, QString note = {})
{
    AboutSection s;
    s.kind = kind;
    s.heading = heading;
    s.paragraphs = std::move(paragraphs);
    s.note = std::move(note);
    return s;
}

} // namespace

QList<AboutSection> aboutSections(const BookContent &book, UiLanguage language)
{
    const bool en = language == UiLanguage::En;
    // The key has to be a literal marked with QT_TRANSLATE_NOOP in this same context, or the
    // translation tools never collect it and the lookup has nothing to match.
    const auto text = [language](const char *source) { return uiText(language, "AboutSections", source); };

    QList<AboutSection> page;
    // The quotation goes in directly instead of through text(), so it stays Arabic in both
    // languages; only its heading is translated.
    page << section(Kind::NameQuote, text(QT_TRANSLATE_NOOP("AboutSections", "Why \"Nuralin\"?")), {kNameQuote});
    page << section(Kind::Author, text(QT_TRANSLATE_NOOP("AboutSections", "The author")), {book.author});

    // The English introduction needs both the English interface and a book that has one. An Arabic
    // reader gets the Arabic text alone.
    if (en && !book.introEn.isEmpty())
        page << section(Kind::IntroEnglish, text(QT_TRANSLATE_NOOP("AboutSections", "The author's introduction")),
                        book.introEn);
    // The Arabic text under an English one is headed by its language alone; in Arabic
    // the heading needs no mention of the language.
    const char *introHeading = QT_TRANSLATE_NOOP("AboutSections", "The author's introduction (Arabic)");
    // Same condition as the English block above, and the two must stay equal: "In Arabic" makes
    // sense only right beneath that block. With the English interface and an empty introEn, the
    // longer heading stands, since nothing above it says what the text is.
    if (en && !book.introEn.isEmpty())
        introHeading = QT_TRANSLATE_NOOP("AboutSections", "In Arabic");
    // A heading over nothing tells the reader nothing: a book without these texts drops them.
    if (!book.intro.isEmpty())
        page << section(Kind::IntroArabic, text(introHeading), book.intro);

    if (en && !book.fadlEn.isEmpty()) {
        // The text of this block sits in `entries` and not in `paragraphs`, because each piece
        // brings its own reference lines.
        AboutSection virtue =
                section(Kind::VirtueEnglish, text(QT_TRANSLATE_NOOP("AboutSections", "The virtue of remembering Allāh")));
        virtue.entries = book.fadlEn;
        // Without a source line the note stays empty, and the sentence about the verse translation
        // is left out along with it.
        if (!book.englishSourceLine.isEmpty())
            virtue.note = book.englishSourceLine + u' ' + text(kVerseTranslationSentence);
        page << virtue;
    }
    const char *virtueHeading = QT_TRANSLATE_NOOP("AboutSections", "The virtue of dhikr (Arabic)");
    // Mirrors the introduction: the short heading is used only when the English virtue block was
    // appended just before.
    if (en && !book.fadlEn.isEmpty())
        virtueHeading = QT_TRANSLATE_NOOP("AboutSections", "In Arabic");
    // Built in any case but appended only when the book has Arabic entries, so an empty list
    // leaves no bare heading on the page.
    AboutSection virtue = section(Kind::VirtueArabic, text(virtueHeading));
    virtue.entries = book.fadl;
    if (!book.fadl.isEmpty())
        page << virtue;

    // Appended even when the book lists no sources, since the checking statement in the note is
    // worth showing by itself.
    page << section(Kind::Sources,
                    text(QT_TRANSLATE_NOOP("AboutSections", "Sources of the Arabic text and how it was checked")),
                    book.sources, text(kChecking));
    page << section(Kind::Rights, text(QT_TRANSLATE_NOOP("AboutSections", "Rights of the book")), {text(kRights)});

    // Decided by the book alone, not by the language: a reader of the Arabic interface also sees
    // where the English text comes from, as long as the book names its source.
    if (!book.englishSourceLine.isEmpty()) {
        page << section(Kind::EnglishTranslation,
                        text(QT_TRANSLATE_NOOP("AboutSections", "Where the English translation comes from")),
                        {text(kEnglishEdition)}, book.englishSourceLine);
    }
    // Again independent of the language, and of the English edition above: either source line can
    // be present without the other.
    if (!book.quranEnSourceLine.isEmpty()) {
        page << section(Kind::QuranTranslation,
                        text(QT_TRANSLATE_NOOP("AboutSections", "Translation of the meanings of the Quran verses")),
                        {text(kQuranTranslation)}, book.quranEnSourceLine);
    }
    page << section(Kind::Fonts, text(QT_TRANSLATE_NOOP("AboutSections", "Fonts")), {text(kFonts)});
    return page;
}

QString fontLicenceButtonLabel()
{
    return u"نص رخصة الخطوط"_s;
}

QStringList licenceAssets()
{
    // The order is a contract with the captions in licenceDialogText(): places 0 to 2 are font
    // licences and have no caption, 3 and 4 are the reference notices. A font licence added before
    // the notices needs one more empty caption there, or each notice gets the wrong introduction.
    return {u"fonts/OFL-scheherazadenew.txt"_s, u"fonts/OFL-amiri.txt"_s, u"fonts/OFL-ibmplexsansarabic.txt"_s,
            u"licences/LICENSE-references-1.txt"_s, u"licences/LICENSE-references-2.txt"_s};
}

// Each text must keep its place in the list, even one that is empty: leaving out the text at 1
// would move the notice at 3 to 2, where it loses its caption, and give the notice at 4 the
// caption meant for 3.
QString licenceDialogText(const QStringList &licences)
{
    // By position in licenceAssets(): the MIT notices must go with the data they cover,
    // so each says which data that is.
    static const QStringList captions{
        {}, {}, {},
        u"The Arabic reference lines of every remembrance are taken from a public edition of the book's "
        u"footnotes, published under this licence:"_s,
        u"The English reference lines of the morning and evening remembrances are taken from a second public "
        u"edition, published under this licence; the Arabic reference lines of that chapter were checked "
        u"against it:"_s,
    };
    QStringList parts;
    for (qsizetype i = 0; i < licences.size(); ++i) {
        // A copy, because the trimming below changes it while the caller's list is const.
        QString text = licences.at(i);
        // Files end with their own newlines; trim them so the gap is exactly one blank line.
        while (text.endsWith(u'\n') || text.endsWith(u'\r'))
            text.chop(1);
        // value() gives an empty string past the end of the list, so surplus texts are shown
        // without a caption. As an example, "A\n" at 0 becomes "A", while "B\n\n" at 3 becomes its
        // caption, a blank line and "B".
        const QString caption = captions.value(i);
        parts << (caption.isEmpty() ? text : caption + u"\n\n"_s + text);
    }
    return parts.join(u"\n\n"_s);
}
