/*
 * Holds the fixed table of chapter groups and finds one by its key. The table is built on first
 * use and stays constant, so callers share one list and may hold references or pointers into it
 * while the program runs. Each entry carries its text in both languages, and the language is
 * chosen only when a title or subtitle is asked for. The chapter numbers are plain references that
 * nothing here checks against the loaded book.
 */
#include "collections.h"

// Only UiLanguage::En selects the English text; any other value gets the Arabic. Unlike
// chapterTitle(), there is no fallback when the English is empty, so each entry needs both titles
// filled in.
QString Collection::title(UiLanguage language) const
{
    return language == UiLanguage::En ? titleEn : titleAr;
}

// Chooses in the same way as title(), so a tile's two lines are always in the same language.
QString Collection::subtitle(UiLanguage language) const
{
    return language == UiLanguage::En ? subtitleEn : subtitleAr;
}

// Entries are filled by position, in the order of the struct's fields: key, Arabic and English
// title, Arabic and English subtitle, chapter numbers, scene key, then eveningMode and fullWidth.
// Swapping two strings or the two flags still compiles, so check the order when editing. Keys must
// stay unique, or collectionByKey() will never reach the later entry. Chapters may repeat: 27
// serves both "morning" and "evening", which differ in the eveningMode flag, and 23 is in both
// "prayer" and "salawat". Scene keys may repeat too, as "dawn" does.
const QList<Collection> &builtInCollections()
{
    // "names" opens the Names page, so it lists no chapters.
    static const QList<Collection> collections = {
        {QStringLiteral("ummah"),
         QStringLiteral("أدعية للأمة"), QStringLiteral("Ummah"),
         QStringLiteral("دعاء للمسلمين ونصرتهم"), QStringLiteral("Praying for Muslims"),
         {1001},
         QStringLiteral("aqsa"), false, true},
        {QStringLiteral("morning"),
         QStringLiteral("أذكار الصباح"), QStringLiteral("Morning"),
         QStringLiteral("من الفجر إلى طلوع الشمس"), QStringLiteral("From Fajr to sunrise"),
         {27},
         QStringLiteral("morning"), false, true},
        {QStringLiteral("evening"),
         QStringLiteral("أذكار المساء"), QStringLiteral("Evening"),
         QStringLiteral("من العصر إلى الغروب"), QStringLiteral("From Asr to sunset"),
         {27},
         QStringLiteral("evening"), true, true},
        {QStringLiteral("sleep"),
         QStringLiteral("الأذكار قبل النوم"), QStringLiteral("Sleep"),
         QStringLiteral("وعند الفزع والرؤيا"), QStringLiteral("Upon waking or fright"),
         {28, 30, 31},
         QStringLiteral("night"), false, false},
        {QStringLiteral("tahajjud"),
         QStringLiteral("التهجّد وقيام الليل"), QStringLiteral("Tahajjud"),
         QStringLiteral("الاستيقاظ، والقنوت، والوتر"), QStringLiteral("Waking, Qunoot & Witr"),
         {1, 29, 32, 33},
         QStringLiteral("tahajjud"), false, false},
        {QStringLiteral("prayer"),
         QStringLiteral("أذكار الصلاة"), QStringLiteral("Prayer"),
         QStringLiteral("من الأذان إلى التشهّد"), QStringLiteral("From Adhan to Tashahhud"),
         {15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
         QStringLiteral("prayer"), false, false},
        {QStringLiteral("afterPrayer"),
         QStringLiteral("بعد الصلاة"), QStringLiteral("Post-Prayer"),
         QStringLiteral("الأذكار بعد السلام، والاستخارة"), QStringLiteral("Adhkar after salam"),
         {25, 26},
         QStringLiteral("mosque"), false, false},
        {QStringLiteral("quranDuas"),
         QStringLiteral("أدعية قرآنية"), QStringLiteral("Quranic"),
         QStringLiteral("من كتاب الله"), QStringLiteral("From the Book of Allah"),
         {1002},
         QStringLiteral("quran"), false, false},
        {QStringLiteral("sunnahDuas"),
         QStringLiteral("أدعية من السنة"), QStringLiteral("Sunnah"),
         QStringLiteral("من دعاء النبي ﷺ"), QStringLiteral("Duas of the Prophet ﷺ"),
         {1003},
         QStringLiteral("hands"), false, false},
        {QStringLiteral("ruqyah"),
         QStringLiteral("الرقية الشرعية والمرض"), QStringLiteral("Ruqyah"),
         QStringLiteral("الرقية من القرآن والسنة، وعيادة المريض"), QStringLiteral("Ruqyah & visiting sick"),
         {1004, 49, 50, 51, 124, 125, 48, 128},
         QStringLiteral("honey"), false, true},
        {QStringLiteral("hamd"),
         QStringLiteral("حمد الله والثناء عليه"), QStringLiteral("Praise"),
         QStringLiteral("التسبيح، والتحميد، والتهليل"), QStringLiteral("Tasbeeh, Tahmeed & Tahleel"),
         {130, 122, 123, 106},
         QStringLiteral("dawn"), false, false},
        {QStringLiteral("salawat"),
         QStringLiteral("الصلاة على النبي ﷺ"), QStringLiteral("Blessings"),
         QStringLiteral("فضلها، وصيغتها بعد التشهّد"), QStringLiteral("Salawat upon the Prophet ﷺ"),
         {107, 23},
         QStringLiteral("madinah"), false, false},
        {QStringLiteral("istighfar"),
         QStringLiteral("الاستغفار والتوبة"), QStringLiteral("Forgiveness"),
         QStringLiteral("وكفّارة المجلس"), QStringLiteral("Seeking repentance"),
         {129, 44, 85, 86},
         QStringLiteral("garden"), false, false},
        {QStringLiteral("anytime"),
         QStringLiteral("أذكار بكافة الأوقات"), QStringLiteral("Anytime"),
         QStringLiteral("كيف كان النبي ﷺ يسبّح"), QStringLiteral("Daily remembrances"),
         {131, 132, 126, 127, 82, 83, 84},
         QStringLiteral("stars"), false, false},
        {QStringLiteral("food"),
         QStringLiteral("الطعام والصيام"), QStringLiteral("Food"),
         QStringLiteral("قبل الطعام وبعده، والإفطار"), QStringLiteral("Eating & Iftar"),
         {68, 69, 70, 71, 72, 73, 74, 75, 76},
         QStringLiteral("food"), false, false},
        {QStringLiteral("travel"),
         QStringLiteral("السفر"), QStringLiteral("Travel"),
         QStringLiteral("الركوب، والسفر، والرجوع"), QStringLiteral("Mounting and journey"),
         {95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105},
         QStringLiteral("travel"), false, false},
        {QStringLiteral("distress"),
         QStringLiteral("الهم والكرب"), QStringLiteral("Relief"),
         QStringLiteral("الحزن، والكرب، والدَّين، والوسوسة"), QStringLiteral("Grief and distress"),
         {34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 45, 46},
         QStringLiteral("dawn"), false, true},
        {QStringLiteral("purity"),
         QStringLiteral("الوضوء والمسجد"), QStringLiteral("Purity"),
         QStringLiteral("الخلاء، والوضوء، والمسجد"), QStringLiteral("Restroom & ablution"),
         {6, 7, 8, 9, 12, 13, 14},
         QStringLiteral("mosque"), false, false},
        {QStringLiteral("home"),
         QStringLiteral("المنزل واللباس"), QStringLiteral("Home"),
         QStringLiteral("الخروج والدخول، ولبس الثوب"), QStringLiteral("Leaving and entering"),
         {10, 11, 2, 3, 4, 5},
         QStringLiteral("home"), false, false},
        {QStringLiteral("funeral"),
         QStringLiteral("المصيبة والجنائز"), QStringLiteral("Funerals"),
         QStringLiteral("الميت، والتعزية، والقبور"), QStringLiteral("Condolences & graves"),
         {52, 53, 54, 55, 56, 57, 58, 59, 60},
         QStringLiteral("cypress"), false, false},
        {QStringLiteral("nature"),
         QStringLiteral("المطر والريح والهلال"), QStringLiteral("Nature"),
         QStringLiteral("الريح، والرعد، والاستسقاء"), QStringLiteral("Rain and wind"),
         {61, 62, 63, 64, 65, 66, 67},
         QStringLiteral("rain"), false, false},
        // The list shipped is the well-known one of at-Tirmidhi, not the author's own, and
        // the subtitle says so.
        {QStringLiteral("names"),
         QStringLiteral("أسماء الله الحسنى"), QStringLiteral("Allah's Names"),
         QStringLiteral("تسعة وتسعون اسماً على رواية الترمذي"), QStringLiteral("Beautiful names of Allah"),
         {},
         QStringLiteral("names"), false, true},
        {QStringLiteral("hajj"),
         QStringLiteral("الحج والعمرة"), QStringLiteral("Hajj"),
         QStringLiteral("التلبية، والطواف، وعرفة"), QStringLiteral("Talbiyah and Tawaf"),
         {115, 116, 117, 118, 119, 120, 121},
         QStringLiteral("kaaba"), false, true},
        {QStringLiteral("social"),
         QStringLiteral("الآداب والمعاملات"), QStringLiteral("Etiquette"),
         QStringLiteral("السلام، والعطاس، والزواج، والمجلس"), QStringLiteral("Social dealings"),
         {47, 77, 78, 79, 80, 81, 87, 88, 89, 90, 91, 92, 93, 94, 108, 109, 110, 111, 112, 113, 114},
         QStringLiteral("garden"), false, true},
    };
    // Returns a reference to the static list, not a copy. C++ guarantees that the list is
    // initialised once, even if several threads make the first call together.
    return collections;
}

// Scans the list from the start, which is cheap for a table this small. The match is exact and
// case-sensitive: "afterPrayer" is found, "afterprayer" is not. Callers must handle nullptr, for
// instance when a key comes from outside this table.
const Collection *collectionByKey(const QString &key)
{
    // The loop variable must remain a reference: a copy would be destroyed at the end of each
    // pass, and the address returned below would dangle. As it is, the pointer leads into the
    // static list, so the caller must not delete it.
    for (const Collection &collection : builtInCollections()) {
        if (collection.key == key)
            return &collection;
    }
    // An empty key ends up here as well, since no entry has one.
    return nullptr;
}
