#include "reading/references.h"

#include "core/numerals.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr quint32 kIconVerses = 0xF1C2;
constexpr quint32 kIconSource = 0xF3B7;
constexpr quint32 kIconLink = 0xF85A;
constexpr quint32 kIconGrade = 0xF7AD;
constexpr quint32 kIconReview = 0xF47C;

bool english(UiLanguage language) { return language == UiLanguage::En; }

QString isolated(const QString &token)
{
    return QChar(leftToRightIsolate) + token + QChar(popDirectionalIsolate);
}

// The book number the sentence names: the item's own, or for outside texts the book
// number of the same text; none for other outside texts.
std::optional<qint64> bookNumber(const DhikrItem &item)
{
    if (item.id <= lastBookItemId)
        return item.id;
    return item.fromBook;
}

QString arabicSourceSentence(const QString &firstLine)
{
    if (firstLine.startsWith(u"سورة")) {
        const qsizetype stop = firstLine.indexOf(u'.');
        return QStringLiteral("منقول من القرآن الكريم، ") + (stop < 0 ? firstLine : firstLine.left(stop));
    }
    if (firstLine.contains(u"مسلم، كتاب"))
        return QStringLiteral("منقول من صحيح مسلم، كما نقله الشيخ بلمارو في «rizad ariruzu»");

    static const QRegularExpression narration(QStringLiteral("^رواه (\\S+(?: \\S+)?) في ([^،]+)"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = narration.match(firstLine);
    if (m.hasMatch()) {
        QString collection = m.captured(1);
        if (collection == u"البخاري")
            collection = QStringLiteral("صحيح البخاري");
        else if (collection == u"أبو داود")
            collection = QStringLiteral("سنن أبي داود");
        return QStringLiteral("منقول من ") + collection + QStringLiteral("، ") + m.captured(2);
    }
    return QStringLiteral("منقول من مصادر موثّقة");
}

} // namespace

QString referenceLine(const DhikrItem &item, UiLanguage language)
{
    const std::optional<qint64> number = bookNumber(item);
    if (english(language)) {
        if (number)
            return QStringLiteral("From \"Dalmeer\" by Sheikh Belmaro, No. ") + QString::number(*number);
        const QString first = !item.takhreejEn.isEmpty() ? item.takhreejEn.first()
                              : !item.takhreej.isEmpty() ? item.takhreej.first()
                                                         : QString();
        return first.isEmpty() ? QStringLiteral("From authenticated sources")
                               : QStringLiteral("Reference: ") + first;
    }
    if (number)
        return QStringLiteral("منقول من كتاب «دالمير» للشيخ بلمارو رحمه الله، رقم ")
               + uiDigits(*number, UiLanguage::Ar);
    return arabicSourceSentence(item.takhreej.isEmpty() ? QString() : item.takhreej.first());
}

QString sourceReviewTitle(UiLanguage language)
{
    return english(language) ? QStringLiteral("Source and review") : QStringLiteral("المصدر والمراجعة");
}

QList<SourceReviewRow> sourceReviewRows(const DhikrItem &item, UiLanguage language)
{
    using Kind = SourceReviewRow::Kind;
    const bool en = english(language);
    QList<SourceReviewRow> rows;

    if (!item.quranEn.isEmpty()) {
        QStringList refs;
        for (const VerseTranslation &v : item.quranEn) {
            const QString plain = QString::number(v.s) + u':' + QString::number(v.a);
            refs.append(en ? plain : isolated(uiDigits(v.s, UiLanguage::Ar) + u':'
                                              + uiDigits(v.a, UiLanguage::Ar)));
        }
        rows.append({Kind::VerseReferences, kIconVerses,
                     en ? QStringLiteral("Quran references (surah:verse): ") + refs.join(u", ")
                        : QStringLiteral("مرجع الآيات (السورة:الآية): ") + refs.join(u"، "),
                     en ? RowDirection::Page : RowDirection::RightToLeft});
    }
    if (!item.reviewSource.isEmpty()) {
        rows.append({Kind::Source, kIconSource,
                     en ? item.reviewSource : QStringLiteral("المصدر: ") + item.reviewSource,
                     RowDirection::RightToLeft});
    }
    if (!item.reviewUrl.isEmpty())
        rows.append({Kind::Link, kIconLink, item.reviewUrl, RowDirection::LeftToRight});
    if (!item.grade.isEmpty()) {
        if (en && !item.gradeEn.isEmpty()) {
            QString text = QStringLiteral("Hadith grade: ") + item.gradeEn;
            if (!item.gradedByEn.isEmpty())
                text += QStringLiteral(" — ") + item.gradedByEn;
            rows.append({Kind::Grade, kIconGrade, text, RowDirection::Page});
        } else {
            QString text = QStringLiteral("درجة الحديث: ") + item.grade;
            if (!item.gradedBy.isEmpty())
                text += QStringLiteral(" — ") + item.gradedBy;
            rows.append({Kind::Grade, kIconGrade, text, RowDirection::RightToLeft});
        }
    }
    QString status = en ? QStringLiteral("Review status: approved") : QStringLiteral("حالة المراجعة: معتمد");
    if (!item.contentVersion.isEmpty()) {
        status += QStringLiteral(" • ")
                  + (en ? QStringLiteral("content version") : QStringLiteral("إصدار المحتوى"))
                  + u' ' + isolated(item.contentVersion);
    }
    rows.append({Kind::ReviewStatus, kIconReview, status, RowDirection::Page});
    return rows;
}

QString referenceBoxTitle(const DhikrItem &item, UiLanguage language)
{
    if (!english(language))
        return QStringLiteral("التوثيق");
    return item.takhreejEn.isEmpty() ? QStringLiteral("Reference (Arabic)") : QStringLiteral("Reference");
}

QString alfazHeader(qsizetype count, UiLanguage language)
{
    if (english(language))
        return QStringLiteral("Hadith wordings in the Sunnah books (") + QString::number(count)
               + QStringLiteral(", Arabic)");
    return QStringLiteral("ألفاظ الحديث في كتب السنة (") + uiDigits(count, language) + u')';
}

QString referenceBoxCaption(UiLanguage language)
{
    return english(language) ? QStringLiteral("From the author’s references in «Riruzo vu-Ziveva»")
                             : QStringLiteral("من تخريج المؤلف في كتابه «rizad ariruzu»");
}

double referenceBodySize(double cardSize)
{
    return std::clamp(cardSize * 0.62, 13.0, 26.0);
}

double referenceEnglishSize(double cardSize)
{
    return std::clamp(cardSize * 0.6, 13.0, 24.0);
}
