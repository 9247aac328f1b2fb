/*
 * Supplies the search tests with two books and a short form for hits. book() builds a small one in
 * memory, shippedBook() reads the real one from the source tree and may give null, and keys()
 * turns a hit list into number pairs that can be written out as expected values. The functions are
 * inline so that several source files can include the header. The expected lists in tst_search.cpp
 * rest on the texts and numbers in book(), so the two must change together.
 */
#pragma once

#include "smallbook.h"
#include "core/bookcontent.h"
#include "core/contentloader.h"
#include "search/search.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPair>

#include <memory>

namespace SearchFixture {

// Reference lines and a virtue are not searched: words found only there give no hit.
inline void withReferences(DhikrItem &it)
{
    it.takhreej = {QStringLiteral("البخاري مع الفتح 11/ 113 ومسلم 4/ 2083")};
    it.takhreejEn = {QStringLiteral("Al-Bukhari (#6312) and Muslim (#2711)")};
    it.fadl = {QStringLiteral("من قالها حين يصبح")};
}

// Three chapters and two extra sections, small enough to know every hit by heart.
// The extra sections are added out of order: the search must still visit 1001 first.
inline std::shared_ptr<BookContent> book()
{
    const QString approved = QStringLiteral("approved");
    // The calls after item() fill in the item opened last, so their place in the chain decides
    // which item gets a translation or a verse meaning. Item ids run on across sections instead of
    // starting again, which lets a test name an item by its id alone.
    return SmallBook()
            .chapter(1, QStringLiteral("أذكار الصباح"), QStringLiteral("Morning"))
            .item(1, QStringLiteral("أَصْبَحْنَا وَأَصْبَحَ الْمُلْكُ لِلَّهِ")).reviewed(approved)
            .textEn(QStringLiteral("We have reached the morning and so has the dominion of Allah"))
            .translitEn(QStringLiteral("Asbahna wa asbahal-mulku lillah"))
            .item(2, QStringLiteral("سُبْحَانَ اللَّهِ وَبِحَمْدِهِ (مائة مرة)")).reviewed(approved)
            .textEn(QStringLiteral("Glory is to Allah and praise is to Him"))
            .translitEn(QStringLiteral("Subhan Allahi wa bihamdihi"))
            .chapter(2, QStringLiteral("دعاء الكرب"), QStringLiteral("Distress"))
            .item(3, QStringLiteral("لاَ إِلَهَ إِلاَّ اللَّهُ الْعَظِيمُ الْحَلِيمُ")).reviewed(approved)
            .edit(withReferences)
            .item(4, QStringLiteral("﴿حَسْبُنَا اللَّهُ وَنِعْمَ الْوَكِيلُ﴾")).reviewed(approved)
            .verseMeaning(3, 173, QStringLiteral("Sufficient for us is Allah, and [He is] the best Disposer of affairs."))
            .item(5, QStringLiteral("اللَّهُمَّ رَحْمَتَكَ أَرْجُو فَلاَ تَكِلْنِي إِلَى نَفْسِي")).reviewed(approved)
            .textEn(QStringLiteral("O Allah, it is Your mercy that I hope for"))
            .chapter(3, QStringLiteral("التَّسْبِيح: سُبْحَانَ اللَّهِ"))
            .item(6, QStringLiteral("سُبْحَانَ اللَّهِ الْعَظِيمِ")).reviewed(approved)
            .item(7, QStringLiteral("وَصَلَّى اللَّهُ عَلَى نَبِيِّنَا مُحَمَّدٍ")).reviewed(approved)
            .item(8, QStringLiteral("⟨عنوان⟩\n﴿الْحَمْدُ لِلَّهِ ۝١﴾")).reviewed(approved)
            .extra(1002, QStringLiteral("أدعية قرآنية"), QStringLiteral("Quranic Duas"))
            .item(400, QStringLiteral("﴿رَبَّنَآ ءَاتِنَا فِي ٱلدُّنۡيَا حَسَنَةٗ﴾")).reviewed(approved)
            .verseMeaning(3, 173, QStringLiteral("Our Lord, give us in this world [that which is] good"))
            .item(401, QStringLiteral("﴿مَا شَآءَ ٱللَّهُ لَا قُوَّةَ إِلَّا بِٱللَّهِ﴾")).reviewed(approved)
            .extra(1001, QStringLiteral("أدعية للأمة"), QStringLiteral("Duas for the Ummah"))
            .item(300, QStringLiteral("رَحِمَهُ اللَّهُ وَغَفَرَ لَهُ")).reviewed(approved)
            .item(301, QStringLiteral("يَا عَلِيُّ يَا عَظِيمُ")).reviewed(approved)
            .build();
}

// A hit as (section number, item id), item id 0 for a chapter hit.
using HitKey = QPair<qint64, qint64>;

// Keeps the order of the hits, so comparing two results also compares their order. The chapter
// pointer must be set; a null item marks a hit on the section's title and becomes id 0, which no
// real item may use.
inline QList<HitKey> keys(const QList<SearchHit> &hits)
{
    QList<HitKey> out;
    for (const SearchHit &hit : hits)
        out.append({hit.chapter->num, hit.item ? hit.item->id : 0});
    return out;
}

// The shipped book, or null when it is not there.
inline std::shared_ptr<const BookContent> shippedBook()
{
    // NURALIN_SOURCE_DIR must be defined by the build as a string literal, since it is joined to
    // the path at compile time.
    QFile file(QStringLiteral(NURALIN_SOURCE_DIR "/assets/data/dalmeer.json"));
    // A file that cannot be opened gives null without a message; the caller decides whether to
    // warn or skip.
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const ContentLoadResult result = parseContent(file.readAll());
    // A file that is there but cannot be parsed also ends in null, so the reason is printed here,
    // before it is lost.
    if (!result.content)
        qWarning("the shipped book does not load: %s", qPrintable(result.error));
    return result.content;
}

} // namespace SearchFixture
