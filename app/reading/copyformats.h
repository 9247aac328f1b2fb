#pragma once

#include "core/bookcontent.h"

#include <QString>

// The plain-text forms of a remembrance put on the clipboard or handed to the share sheet.

// The stored Arabic text with each ⟨heading⟩ written as "— heading —".
QString arabicOnlyText(const DhikrItem &item);

// The Arabic text followed by the helps of the language, the evening wording, the
// reference and a footer naming the book, the chapter and the program (only the program
// for a text from outside the book).
QString copyText(const DhikrItem &item, UiLanguage language, const BookContent &content);
