#include "reading/dhikrcardblocks.h"

#include "core/numerals.h"
#include "reading/references.h"

namespace {

constexpr quint32 kIconRepeat = 0xF00F7;
constexpr quint32 kIconBookNumber = 0xF0216;
constexpr quint32 kIconOutsideBook = 0xF1C2;

} // namespace

QList<CardBlock> dhikrCardBlocks(const DhikrItem &item, const CardOptions &options)
{
    const bool english = options.language == UiLanguage::En;
    const bool evening = !item.evening.isEmpty();
    QList<CardBlock> blocks;

    if (options.eveningMode && evening)
        blocks << CardBlock::EveningAbove;
    blocks << CardBlock::ArabicText;
    if (english) {
        if (!item.translitEn.isEmpty())
            blocks << CardBlock::Pronunciation;
        if (!item.textEn.isEmpty())
            blocks << CardBlock::Meaning;
        else if (item.quranEn.isEmpty())
            blocks << CardBlock::NoTranslation;
        if (!item.quranEn.isEmpty())
            blocks << CardBlock::VerseMeanings;
    }
    blocks << CardBlock::Chips;
    if (!options.eveningMode && evening)
        blocks << CardBlock::EveningBelow;
    for (qsizetype i = 0; i < item.older.size(); ++i)
        blocks << CardBlock::OlderPrint;
    for (qsizetype i = 0; i < item.remarks.size(); ++i)
        blocks << CardBlock::Remark;
    if (!item.fadl.isEmpty())
        blocks << CardBlock::Virtue;
    blocks << CardBlock::ReferenceRow << CardBlock::SourceReview;
    if (options.takhreej && !item.takhreej.isEmpty())
        blocks << CardBlock::ReferenceBox;
    return blocks;
}

InfoChipContent repetitionChip(qint64 repeat, UiLanguage language)
{
    const bool english = language == UiLanguage::En;
    if (repeat < 2)
        return {kIconRepeat, english ? QStringLiteral("Once") : QStringLiteral("مرة واحدة")};
    return {kIconRepeat, (english ? QStringLiteral("Repeat ") : QStringLiteral("يُكرَّر "))
                                 + repeatPhrase(repeat, language)};
}

InfoChipContent bookNumberChip(const DhikrItem &item, UiLanguage language)
{
    const bool english = language == UiLanguage::En;
    if (item.id <= lastBookItemId) {
        return {kIconBookNumber, english ? QStringLiteral("No. %1 in the book").arg(item.id)
                                         : QStringLiteral("رقم %1 في الكتاب").arg(uiDigits(item.id, language))};
    }
    if (item.fromBook) {
        const qint64 n = *item.fromBook;
        return {kIconBookNumber, english ? QStringLiteral("No. %1 in Dalmeer").arg(n)
                                         : QStringLiteral("رقم %1 في دالمير").arg(uiDigits(n, language))};
    }
    return {kIconOutsideBook, english ? QStringLiteral("Not from Dalmeer") : QStringLiteral("من خارج دالمير")};
}

QString translationSource(const DhikrItem &item, const BookContent &content)
{
    return item.sourceEn.isEmpty() ? content.englishSourceLine : item.sourceEn;
}

QString olderAdditionLine(const OlderSourceRef &entry, UiLanguage language)
{
    if (entry.where.isEmpty())
        return {};
    // The English interface never shows the Arabic place name.
    return language == UiLanguage::En ? QStringLiteral("An addition (Arabic only):")
                                      : QStringLiteral("زيادة ") + entry.where + u':';
}
