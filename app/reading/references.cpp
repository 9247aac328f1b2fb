/*
 * Builds the texts that name a remembrance's origin from the fields of a DhikrItem and the
 * interface language. referenceLine tries the book number first and falls back to the references
 * stored with the item, in Arabic by matching the wording of the first one. sourceReviewRows turns
 * filled fields into rows in a fixed order and skips empty ones, apart from the closing review
 * status. Nothing is kept between calls except one compiled pattern.
 */
#include "reading/references.h"

#include "core/numerals.h"
#include "core/uitext.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The same context stands in each QT_TRANSLATE_NOOP below: the macro only marks a text for
// extraction, and the lookup happens when ui is called.
constexpr UiTexts ui {"References"};

constexpr quint32 kIconVerses = 0xF1C2;
constexpr quint32 kIconSource = 0xF3B7;
constexpr quint32 kIconLink = 0xF85A;
constexpr quint32 kIconGrade = 0xF7AD;
constexpr quint32 kIconReview = 0xF47C;

QString isolated(const QString &token)
{
    return QChar(leftToRightIsolate) + token + QChar(popDirectionalIsolate);
}

// The book number the sentence names: the item's own, or for outside texts the book
// number of the same text; none for other outside texts.
std::optional<qint64> bookNumber(const DhikrItem &item)
{
    // The limit itself is included: item 267 gives 267, while item 268 gives its fromBook, which
    // may hold nothing.
    if (item.id <= lastBookItemId)
        return item.id;
    return item.fromBook;
}

// Tries known shapes of the reference in turn. The first that fits decides, and an empty or
// unknown line ends in the general sentence.
QString arabicSourceSentence(const QString &firstLine)
{
    if (firstLine.startsWith(u"سورة")) {
        const qsizetype stop = firstLine.indexOf(u'.');
        // Only the part before the first full stop is kept; without one, indexOf gives -1 and the
        // whole line is used.
        return QStringLiteral("منقول من القرآن الكريم، ") + (stop < 0 ? firstLine : firstLine.left(stop));
    }
    if (firstLine.contains(u"مسلم، كتاب"))
        return QStringLiteral("منقول من صحيح مسلم، كما نقله الشيخ بلمارو في «rizad ariruzu»");

    // Captures one or two words after the verb, then everything up to the Arabic comma. A line
    // starting "رواه أبو داود في الصلاة،" yields "أبو داود" and "الصلاة", and the sentence then
    // names "سنن أبي داود، الصلاة".
    static const QRegularExpression narration(QStringLiteral("^رواه (\\S+(?: \\S+)?) في ([^،]+)"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = narration.match(firstLine);
    if (m.hasMatch()) {
        QString collection = m.captured(1);
        // These two names are replaced by the title of the collection; other names are shown as
        // they stand.
        if (collection == u"البخاري")
            collection = QStringLiteral("صحيح البخاري");
        else if (collection == u"أبو داود")
            collection = QStringLiteral("سنن أبي داود");
        return QStringLiteral("منقول من ") + collection + QStringLiteral("، ") + m.captured(2);
    }
    return ui(UiLanguage::Ar, QT_TRANSLATE_NOOP("References", "From authenticated sources"));
}

} // namespace

QString referenceLine(const DhikrItem &item, UiLanguage language)
{
    // A number wins in both languages, so the stored references are read only for items without
    // one.
    const std::optional<qint64> number = bookNumber(item);
    if (number) {
        return ui(language, QT_TRANSLATE_NOOP("References", "From \"Dalmeer\" by Sheikh Belmaro, No. %1"))
                .arg(uiDigits(*number, language));
    }
    if (language == UiLanguage::En) {
        // An item without an English reference still names its source in Arabic; only when both
        // lists are empty does the general sentence appear.
        const QString first = !item.takhreejEn.isEmpty() ? item.takhreejEn.first()
                              : !item.takhreej.isEmpty() ? item.takhreej.first()
                                                         : QString();
        return first.isEmpty() ? ui(language, QT_TRANSLATE_NOOP("References", "From authenticated sources"))
                               : ui(language, QT_TRANSLATE_NOOP("References", "Reference: %1")).arg(first);
    }
    // The Arabic sentence is drawn from the book's own Arabic reference.
    return arabicSourceSentence(item.takhreej.isEmpty() ? QString() : item.takhreej.first());
}

QString sourceReviewTitle(UiLanguage language)
{
    return ui(language, QT_TRANSLATE_NOOP("References", "Source and review"));
}

QList<SourceReviewRow> sourceReviewRows(const DhikrItem &item, UiLanguage language)
{
    using Kind = SourceReviewRow::Kind;
    const bool en = language == UiLanguage::En;
    QList<SourceReviewRow> rows;

    if (!item.quranEn.isEmpty()) {
        QStringList refs;
        for (const VerseTranslation &v : item.quranEn) {
            // Surah 2, verse 255 gives "2:255" in English, otherwise the same pair in Arabic
            // digits between isolates.
            const QString plain = QString::number(v.s) + u':' + QString::number(v.a);
            refs.append(en ? plain : isolated(uiDigits(v.s, UiLanguage::Ar) + u':'
                                              + uiDigits(v.a, UiLanguage::Ar)));
        }
        rows.append({Kind::VerseReferences, kIconVerses,
                     ui(language, QT_TRANSLATE_NOOP("References", "Quran references (surah:verse): %1"))
                             .arg(refs.join(ui(language, QT_TRANSLATE_NOOP("References", ", ")))),
                     en ? RowDirection::Page : RowDirection::RightToLeft});
    }
    if (!item.reviewSource.isEmpty()) {
        // The source is the book's Arabic: the English interface shows it bare.
        rows.append({Kind::Source, kIconSource,
                     en ? item.reviewSource
                        : ui(language, QT_TRANSLATE_NOOP("References", "Source: %1")).arg(item.reviewSource),
                     RowDirection::RightToLeft});
    }
    if (!item.reviewUrl.isEmpty())
        rows.append({Kind::Link, kIconLink, item.reviewUrl, RowDirection::LeftToRight});
    if (!item.grade.isEmpty()) {
        // Without an English grade the row is the book's Arabic, label and all.
        const bool inEnglish = en && !item.gradeEn.isEmpty();
        const UiLanguage gradeLanguage = uiLanguage(inEnglish);
        QString text = ui(gradeLanguage, QT_TRANSLATE_NOOP("References", "Hadith grade: %1"))
                               .arg(inEnglish ? item.gradeEn : item.grade);
        // Label, grade and grader switch language together: an English grade without an English
        // grader gets no dash and no name, instead of mixing in the Arabic one.
        const QString &by = inEnglish ? item.gradedByEn : item.gradedBy;
        if (!by.isEmpty())
            text += QStringLiteral(" — ") + by;
        rows.append({Kind::Grade, kIconGrade, text, inEnglish ? RowDirection::Page : RowDirection::RightToLeft});
    }
    QString status = ui(language, QT_TRANSLATE_NOOP("References", "Review status: approved"));
    if (!item.contentVersion.isEmpty()) {
        status += QStringLiteral(" • ")
                  + ui(language, QT_TRANSLATE_NOOP("References", "content version %1"))
                            .arg(isolated(item.contentVersion));
    }
    // Added whatever the item holds; only the version part depends on a field.
    rows.append({Kind::ReviewStatus, kIconReview, status, RowDirection::Page});
    return rows;
}

QString referenceBoxTitle(const DhikrItem &item, UiLanguage language)
{
    // The choice follows the item and not the interface: without English references the title says
    // that the text is Arabic.
    return ui(language, item.takhreejEn.isEmpty() ? QT_TRANSLATE_NOOP("References", "Reference (Arabic)")
                                                      : QT_TRANSLATE_NOOP("References", "Reference"));
}

QString alfazHeader(qsizetype count, UiLanguage language)
{
    return ui(language, QT_TRANSLATE_NOOP("References", "Hadith wordings in the Sunnah books (%1, Arabic)"))
            .arg(uiDigits(count, language));
}

QString referenceBoxCaption(UiLanguage language)
{
    return ui(language, QT_TRANSLATE_NOOP("References", "From the author’s references in «Riruzo vu-Ziveva»"));
}

double referenceBodySize(double cardSize)
{
    // A card size of 30 gives 18.6; 20 would give 12.4 and is raised to 13, 50 would give 31 and
    // is held at 26.
    return std::clamp(cardSize * 0.62, 13.0, 26.0);
}

double referenceEnglishSize(double cardSize)
{
    // Never larger than the body size: 30 gives 18, and the cap of 24 is reached at a card size of
    // 40.
    return std::clamp(cardSize * 0.6, 13.0, 24.0);
}
