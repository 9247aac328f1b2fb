// The content parser over arbitrary bytes: strict UTF-8, JSON, the schema walk and
// the model build must fail cleanly or build a model whose lookups hold.
#include "core/bookcontent.h"
#include "core/contentloader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const ContentLoadResult result = parseContent(bytes);
    if (!result.content) {
        if (result.error.isEmpty())
            __builtin_trap(); // a failure always says why
        return 0;
    }
    const BookContent &book = *result.content;
    for (const Chapter &chapter : book.chapters) {
        for (const DhikrItem &item : chapter.items) {
            if (!itemById(book, item.id))
                __builtin_trap(); // every kept item is indexed
        }
        chapterTitle(chapter, UiLanguage::En);
    }
    return 0;
}
