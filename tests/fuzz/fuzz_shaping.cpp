// Text shaping is total over any string: no crash, and every run names a range
// inside its source text.
#include "reading/shaping.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first byte picks the options; the rest is UTF-16 text, as the book's is.
    if (size < 1)
        return 0;
    ShapingOptions options;
    options.font = (data[0] & 1) ? QStringLiteral("amiri") : QStringLiteral("sch");
    options.emphasiseQuotes = data[0] & 2;
    const Qt::Alignment alignment = (data[0] & 4) ? Qt::AlignCenter : Qt::AlignJustify;
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(data + 1), qsizetype((size - 1) / 2));

    for (const ShapedParagraph &paragraph : shapeParagraphs(text, alignment, options)) {
        if (paragraph.start < 0 || paragraph.start + paragraph.length > text.size())
            __builtin_trap();
        for (const ShapedRun &run : paragraph.runs) {
            if (run.start < 0 || run.length < 0 || run.start + run.length > text.size())
                __builtin_trap();
        }
    }
    previewText(text);
    joinPauseMarks(text);
    pinPauseMarks(text);
    return 0;
}
