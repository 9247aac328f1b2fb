#pragma once

#include "core/bookcontent.h"

#include <QList>
#include <QString>

// What a remembrance card shows, decided from the item, the reader's evening flag, the
// interface language and the reference switch. Views only lay the blocks out.

enum class CardBlock {
    EveningAbove,   // the evening wording over the text, when the reader is in evening mode
    ArabicText,
    Pronunciation,  // English only
    Meaning,        // English only
    NoTranslation,  // English only: neither a meaning nor verse meanings exist
    VerseMeanings,  // English only
    Chips,
    EveningBelow,   // the evening wording under the chips otherwise
    OlderPrint,     // once per older-print entry
    Remark,         // once per remark
    Virtue,
    ReferenceRow,
    SourceReview,
    ReferenceBox,   // only with the reference switch on
};

struct CardOptions
{
    bool eveningMode = false;
    UiLanguage language = UiLanguage::Ar;
    bool takhreej = true; // the reference switch
};

// The blocks in display order; per-entry blocks appear once per entry.
QList<CardBlock> dhikrCardBlocks(const DhikrItem &item, const CardOptions &options);

struct InfoChipContent
{
    quint32 icon = 0; // code point in the program's icon numbering
    QString text;

    bool operator==(const InfoChipContent &) const = default;
};

// "Once", "Repeat 3 times", "يُكرَّر ٣ مرات", …
InfoChipContent repetitionChip(qint64 repeat, UiLanguage language);
// The item's number in the book, the book number of an outside text, or "not from the book".
InfoChipContent bookNumberChip(const DhikrItem &item, UiLanguage language);

// The line naming where the English meaning comes from: the item's own, else the book's;
// empty when neither exists.
QString translationSource(const DhikrItem &item, const BookContent &content);

// The label over an older-print wording; empty when the entry names no place.
QString olderAdditionLine(const OlderSourceRef &entry, UiLanguage language);
