#pragma once

#include "core/bookcontent.h"

#include <memory>

namespace HomeFixture {

// A small book: chapters 1–3 (chapter 2 without items, chapter 3 with an English
// title) and one extra section 1001.
inline std::shared_ptr<BookContent> smallBook()
{
    auto book = std::make_shared<BookContent>();
    const auto item = [](qint64 id) {
        DhikrItem i;
        i.id = id;
        i.text = QStringLiteral("نص");
        return i;
    };
    Chapter one;
    one.num = 1;
    one.title = QStringLiteral("الباب الأول");
    one.items = {item(1), item(2), item(3), item(4)};
    Chapter two;
    two.num = 2;
    two.title = QStringLiteral("باب فارغ");
    Chapter three;
    three.num = 3;
    three.title = QStringLiteral("الباب الثالث");
    three.titleEn = QStringLiteral("Chapter three");
    three.items = {item(5)};
    book->chapters = {one, two, three};
    Chapter extra;
    extra.num = 1001;
    extra.title = QStringLiteral("أدعية للأمة");
    extra.items = {item(300), item(301)};
    book->extrasById.insert(1001, extra);
    linkItems(*book);
    return book;
}

} // namespace HomeFixture
