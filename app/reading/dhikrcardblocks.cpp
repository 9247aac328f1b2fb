/*
 * Decides which blocks a remembrance card shows and words its chips and source lines.
 * dhikrCardBlocks() builds the ordered list from the item's filled fields and the card options;
 * the text functions stand apart from it and work from their arguments alone. The order of the
 * appends is the display order.
 */
#include "reading/dhikrcardblocks.h"

#include "core/numerals.h"
#include "core/uitext.h"
#include "reading/references.h"

namespace {

constexpr UiTexts ui {"DhikrCardBlocks"};

constexpr quint32 kIconRepeat = 0xF00F7;
constexpr quint32 kIconBookNumber = 0xF0216;
constexpr quint32 kIconOutsideBook = 0xF1C2;

} // namespace

QList<CardBlock> dhikrCardBlocks(const DhikrItem &item, const CardOptions &options)
{
    const bool english = options.language == UiLanguage::En;
    const bool evening = !item.evening.isEmpty();
    QList<CardBlock> blocks;

    // The evening wording shows at most once: here in evening mode, otherwise after the chips, and
    // nowhere when the item has none.
    if (options.eveningMode && evening)
        blocks << CardBlock::EveningAbove;
    blocks << CardBlock::ArabicText;
    if (english) {
        if (!item.translitEn.isEmpty())
            blocks << CardBlock::Pronunciation;
        // The notice needs both fields empty. An item with only verse meanings skips it and gets
        // VerseMeanings below.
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
    // One block per entry, so the nth OlderPrint stands for the nth entry of `older`; remarks work
    // the same way.
    for (qsizetype i = 0; i < item.older.size(); ++i)
        blocks << CardBlock::OlderPrint;
    for (qsizetype i = 0; i < item.remarks.size(); ++i)
        blocks << CardBlock::Remark;
    if (!item.fadl.isEmpty())
        blocks << CardBlock::Virtue;
    blocks << CardBlock::ReferenceRow << CardBlock::SourceReview;
    // The Arabic `takhreej` field decides this in either language.
    if (options.takhreej && !item.takhreej.isEmpty())
        blocks << CardBlock::ReferenceBox;
    return blocks;
}

InfoChipContent repetitionChip(qint64 repeat, UiLanguage language)
{
    // A repeat of 0 or 1 reads "Once", so repeatPhrase() is only asked for 2 and up.
    if (repeat < 2)
        return {kIconRepeat, ui(language, QT_TRANSLATE_NOOP("DhikrCardBlocks", "Once"))};
    return {kIconRepeat, ui(language, QT_TRANSLATE_NOOP("DhikrCardBlocks", "Repeat %1"))
                                 .arg(repeatPhrase(repeat, language))};
}

InfoChipContent bookNumberChip(const DhikrItem &item, UiLanguage language)
{
    // The order of the cases matters: up to lastBookItemId the id itself is the number shown, and
    // `fromBook` is looked at only for later ids.
    if (item.id <= lastBookItemId) {
        return {kIconBookNumber, ui(language, QT_TRANSLATE_NOOP("DhikrCardBlocks", "No. %1 in the book"))
                                         .arg(uiDigits(item.id, language))};
    }
    // Tested before it is dereferenced, because an outside text may carry no number.
    if (item.fromBook) {
        return {kIconBookNumber, ui(language, QT_TRANSLATE_NOOP("DhikrCardBlocks", "No. %1 in Dalmeer"))
                                         .arg(uiDigits(*item.fromBook, language))};
    }
    return {kIconOutsideBook, ui(language, QT_TRANSLATE_NOOP("DhikrCardBlocks", "Not from Dalmeer"))};
}

QString translationSource(const DhikrItem &item, const BookContent &content)
{
    return item.sourceEn.isEmpty() ? content.englishSourceLine : item.sourceEn;
}

QString olderAdditionLine(const OlderSourceRef &entry, UiLanguage language)
{
    if (entry.where.isEmpty())
        return {};
    // The place is named in Arabic; a translation names it (%1) only where the
    // reader reads Arabic. The English interface never shows it.
    const QString line = ui(language, QT_TRANSLATE_NOOP("DhikrCardBlocks", "An addition (Arabic only):"));
    // arg() on a text without a place marker changes nothing but logs a warning, hence the test.
    return line.contains(u"%1") ? line.arg(entry.where) : line;
}
