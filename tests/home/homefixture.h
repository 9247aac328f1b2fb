#pragma once

#include "smallbook.h"

namespace HomeFixture {

// A small book: chapters 1–3 (chapter 2 without items, chapter 3 with an English
// title) and one extra section 1001.
inline std::shared_ptr<BookContent> smallBook()
{
    const QString text = QStringLiteral("نص");
    return SmallBook()
            .chapter(1, QStringLiteral("الباب الأول"))
            .item(1, text).item(2, text).item(3, text).item(4, text)
            .chapter(2, QStringLiteral("باب فارغ"))
            .chapter(3, QStringLiteral("الباب الثالث"), QStringLiteral("Chapter three"))
            .item(5, text)
            .extra(1001, QStringLiteral("أدعية للأمة"))
            .item(300, text).item(301, text)
            .build();
}

} // namespace HomeFixture
