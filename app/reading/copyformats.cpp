/*
 * Builds the plain-text form of an item for copying and sharing. copyText starts from the Arabic
 * text of arabicOnlyText and appends optional sections, each opening with a blank line and left
 * out when its field is empty, then closes with a footer.
 */
#include "reading/copyformats.h"

#include "reading/references.h"

#include "core/uitext.h"

namespace {

constexpr UiTexts ui {"CopyFormats"};

} // namespace

QString arabicOnlyText(const DhikrItem &item)
{
    const QString &text = item.text;
    QString out;
    // Each rewritten heading adds two characters, so the spare 16 covers eight headings before the
    // string has to grow.
    out.reserve(text.size() + 16);
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'\u27E8') {
            // With brackets at 0 and 4, the three characters between them are copied and the scan
            // resumes at 5. An opening bracket that is never closed is copied as it stands.
            const qsizetype close = text.indexOf(u'\u27E9', i + 1);
            if (close >= 0) {
                out += QStringLiteral("— ");
                out += QStringView(text).sliced(i + 1, close - i - 1);
                out += QStringLiteral(" —");
                i = close + 1;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

QString copyText(const DhikrItem &item, UiLanguage language, const BookContent &content)
{
    const bool en = language == UiLanguage::En;
    QString out = arabicOnlyText(item);

    if (en && !item.translitEn.isEmpty())
        out += QStringLiteral("\n\nPronunciation: ") + item.translitEn;
    if (en && !item.textEn.isEmpty()) {
        out += QStringLiteral("\n\nMeaning translation: ") + item.textEn + QStringLiteral("\n(")
               + content.englishSourceLine + u')';
    }
    if (en && !item.quranEn.isEmpty()) {
        // One heading and one source line enclose all verses, each written as "Quran 2:255"
        // followed by its meaning.
        out += QStringLiteral("\n\nMeaning translation of the verses:");
        for (const VerseTranslation &v : item.quranEn) {
            out += QStringLiteral("\nQuran ") + QString::number(v.s) + u':' + QString::number(v.a)
                   + u' ' + v.t;
        }
        out += QStringLiteral("\n(") + content.quranEnSourceLine + u')';
    }
    if (!item.evening.isEmpty()) {
        out += QStringLiteral("\n\n")
               + ui(language, QT_TRANSLATE_NOOP("CopyFormats", "In the evening: %1")).arg(item.evening.join(u' '));
    }
    // English lists every reference on its own line. Other languages, and English without
    // references of its own, use just the first entry of takhreej.
    if (en && !item.takhreejEn.isEmpty())
        out += QStringLiteral("\n\n[") + item.takhreejEn.join(u'\n') + u']';
    else if (!item.takhreej.isEmpty())
        out += QStringLiteral("\n\n[") + item.takhreej.first() + u']';

    // A text from outside the book names only the program: its card says it is not
    // from the book.
    if (item.id > lastBookItemId && !item.fromBook) {
        // Returns before the chapter lookup, so this footer carries no chapter title.
        out += QStringLiteral("\n\n") + ui(language, QT_TRANSLATE_NOOP("CopyFormats", "— from the Nuralin app"));
        return out;
    }
    const Chapter *chapter = chapterByNumber(content, item.chapterNum);
    const QString title = chapter ? chapterTitle(*chapter, language) : QString();
    out += QStringLiteral("\n\n") + ui(language, QT_TRANSLATE_NOOP("CopyFormats", "— Dalmeer (%1) • from the Nuralin app")).arg(title);
    return out;
}
