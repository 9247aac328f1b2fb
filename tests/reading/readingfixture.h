#pragma once

#include "smallbook.h"

// A two-chapter book small enough to reason about in a test:
//   chapter 1: ids 1 (once), 2 (3 times), 3 (once, with an English meaning)
//   chapter 2: ids 10 (twice), 11 (once, with a verse meaning only)
inline std::shared_ptr<const BookContent> smallBook()
{
    return SmallBook()
            .chapter(1, QStringLiteral("الباب الأول"), QStringLiteral("First chapter"))
            .item(1, QStringLiteral("سبحان الله"))
            .item(2, QStringLiteral("الحمد لله")).repeat(3)
            .item(3, QStringLiteral("الله أكبر")).textEn(QStringLiteral("Allah is the greatest"))
            .chapter(2, QStringLiteral("الباب الثاني"))
            .item(10, QStringLiteral("لا إله إلا الله")).repeat(2)
            .item(11, QStringLiteral("﴿قل هو الله أحد﴾"))
            .verseMeaning(112, 1, QStringLiteral("Say, \"He is Allah, [who is] One,[1]\""))
            .build();
}
