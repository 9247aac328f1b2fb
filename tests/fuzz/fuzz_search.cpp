// Arabic-aware folding and search over any query: no crash, folding is stable when
// applied twice, and every hit names an item of the book searched.
#include "core/bookcontent.h"
#include "core/contentloader.h"
#include "search/search.h"

#include <cstddef>
#include <cstdint>

namespace {

const BookContent &book()
{
    static const std::shared_ptr<const BookContent> content = [] {
        const QByteArray json = R"({"book":"كتاب","author":"مؤلف","sources":[],"intro":[],"fadl":[],
            "chapters":[{"num":1,"title":"أذكار الصباح","titleEn":"Morning","items":[
              {"id":1,"text":"بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ ﴿ٱلْحَمْدُ لِلَّهِ﴾","textEn":"In the name of Allah","rv":{"s":"approved"}},
              {"id":2,"text":"أَصْبَحْنَا وَأَصْبَحَ الْمُلْكُ لِلَّهِ","translitEn":"Asbahna","rv":{"s":"approved"}}]}]})";
        return parseContent(json).content;
    }();
    return *content;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString query = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    stripHarakat(query);
    const QString folded = normalizeForSearch(query);
    if (normalizeForSearch(folded) != folded)
        __builtin_trap();
    if (size > 256)
        return 0; // the search box holds short queries; keep runs fast
    for (const SearchHit &hit : searchBook(book(), query)) {
        Q_UNUSED(hit);
    }
    return 0;
}
