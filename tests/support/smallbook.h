#pragma once

// Small hand-made books for tests, chapter by chapter and item by item:
//
//   auto book = SmallBook()
//       .chapter(1, "الباب الأول", "First chapter")
//           .item(1, "سبحان الله")
//           .item(2, "الحمد لله").repeat(3)
//       .extra(1001, "أدعية للأمة")
//           .item(300, "نص")
//       .build();
//
// Item setters apply to the item added last; chapter setters to the section added last.

#include "core/bookcontent.h"

#include <QMap>

#include <functional>
#include <memory>
#include <optional>

class SmallBook
{
public:
    SmallBook &chapter(qint64 num, const QString &title, std::optional<QString> titleEn = std::nullopt)
    {
        m_sections.append({false, section(num, title, std::move(titleEn))});
        return *this;
    }

    // An extra section (numbers from 1001), kept apart from the book's chapters.
    SmallBook &extra(qint64 num, const QString &title, std::optional<QString> titleEn = std::nullopt)
    {
        m_sections.append({true, section(num, title, std::move(titleEn))});
        return *this;
    }

    SmallBook &item(qint64 id, const QString &text)
    {
        DhikrItem d;
        d.id = id;
        d.text = text;
        current().items.append(d);
        return *this;
    }

    SmallBook &repeat(qint64 times) { return edit([times](DhikrItem &d) { d.repeat = times; }); }
    SmallBook &textEn(const QString &text) { return edit([text](DhikrItem &d) { d.textEn = text; }); }
    SmallBook &translitEn(const QString &text) { return edit([text](DhikrItem &d) { d.translitEn = text; }); }
    SmallBook &reviewed(const QString &status) { return edit([status](DhikrItem &d) { d.reviewStatus = status; }); }
    SmallBook &verseMeaning(int surah, int ayah, const QString &meaning, const QString &footnote = {})
    {
        return edit([=](DhikrItem &d) { d.quranEn.append(VerseTranslation{surah, ayah, meaning, footnote}); });
    }
    // Anything else about the last item.
    SmallBook &edit(const std::function<void(DhikrItem &)> &change)
    {
        change(current().items.last());
        return *this;
    }
    // Anything else about the last section.
    SmallBook &editChapter(const std::function<void(Chapter &)> &change)
    {
        change(current());
        return *this;
    }

    std::shared_ptr<BookContent> build() const
    {
        auto book = std::make_shared<BookContent>();
        for (const auto &[isExtra, chapter] : m_sections) {
            if (isExtra)
                book->extrasById.insert(chapter.num, chapter);
            else
                book->chapters.append(chapter);
        }
        linkItems(*book);
        return book;
    }

private:
    static Chapter section(qint64 num, const QString &title, std::optional<QString> titleEn)
    {
        Chapter c;
        c.num = num;
        c.title = title;
        c.titleEn = std::move(titleEn);
        return c;
    }

    Chapter &current()
    {
        if (m_sections.isEmpty())
            qFatal("SmallBook: add a chapter before its items");
        return m_sections.last().second;
    }

    QList<QPair<bool, Chapter>> m_sections;
};
