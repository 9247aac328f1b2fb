#pragma once

#include "core/bookcontent.h"

#include <memory>

// A two-chapter book small enough to reason about in a test:
//   chapter 1: ids 1 (once), 2 (3 times), 3 (once, with an English meaning)
//   chapter 2: ids 10 (twice), 11 (once, with a verse meaning only)
inline std::shared_ptr<const BookContent> smallBook()
{
    auto content = std::make_shared<BookContent>();
    auto item = [](qint64 id, qint64 repeat, QString text) {
        DhikrItem d;
        d.id = id;
        d.repeat = repeat;
        d.text = std::move(text);
        return d;
    };
    Chapter one;
    one.num = 1;
    one.title = QStringLiteral("الباب الأول");
    one.titleEn = QStringLiteral("First chapter");
    one.items = {item(1, 1, QStringLiteral("سبحان الله")), item(2, 3, QStringLiteral("الحمد لله")),
                 item(3, 1, QStringLiteral("الله أكبر"))};
    one.items[2].textEn = QStringLiteral("Allah is the greatest");
    Chapter two;
    two.num = 2;
    two.title = QStringLiteral("الباب الثاني");
    two.items = {item(10, 2, QStringLiteral("لا إله إلا الله")), item(11, 1, QStringLiteral("﴿قل هو الله أحد﴾"))};
    two.items[1].quranEn = {VerseTranslation{112, 1, QStringLiteral("Say, \"He is Allah, [who is] One,[1]\""), {}}};
    content->chapters = {one, two};
    linkItems(*content);
    return content;
}
