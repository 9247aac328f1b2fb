<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>ChapterGuideBox</name>
    <message>
        <source>Ruqyah guidance as mentioned by the Sheikh</source>
        <translation>طريقة الرقية كما ذكرها الشيخ</translation>
    </message>
</context>
<context>
    <name>ChapterHeader</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Start Reading</source>
        <translation>ابدأ القراءة</translation>
    </message>
    <message>
        <source>Reset Count</source>
        <translation>تصفير العدّ</translation>
    </message>
</context>
<context>
    <name>ChapterItemRow</name>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>ChapterStatus</name>
    <message>
        <source>Repeat %1</source>
        <translation>التكرار %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تمّ</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>مفضّل</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>لم تبدأ بعد</translation>
    </message>
    <message>
        <source>Completed %1</source>
        <translation>أتممت %1</translation>
    </message>
</context>
<context>
    <name>CopyFormats</name>
    <message>
        <source>In the evening: %1</source>
        <translation>وإذا أمسى قال: %1</translation>
    </message>
    <message>
        <source>— from the Nuralin app</source>
        <translation>— من تطبيق «نورالين»</translation>
    </message>
    <message>
        <source>— Dalmeer (%1) • from the Nuralin app</source>
        <translation>— دالمير (%1) • من تطبيق «نورالين»</translation>
    </message>
</context>
<context>
    <name>CopySheet</name>
    <message>
        <source>No mail program to share with: copied with its reference</source>
        <translation>لا يوجد برنامج بريد للمشاركة، فنُسخ الذكر مع مرجعه</translation>
    </message>
    <message>
        <source>Copied with its reference</source>
        <translation>نُسخ الذكر مع مرجعه</translation>
    </message>
    <message>
        <source>Arabic text copied</source>
        <translation>نُسخ النص العربي</translation>
    </message>
    <message>
        <source>Arabic text only</source>
        <translation>النص العربي فقط</translation>
    </message>
    <message>
        <source>With translation and reference</source>
        <translation>النص مع مرجعه</translation>
    </message>
</context>
<context>
    <name>CounterStep</name>
    <message>
        <source>Done ✓</source>
        <translation>تمّ ✓</translation>
    </message>
    <message>
        <source>%1 done ✓</source>
        <translation>اكتملت %1 ✓</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>من %1</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>اضغط</translation>
    </message>
    <message>
        <source>Done, tap to go on</source>
        <translation>اكتمل العدد، اضغط للانتقال</translation>
    </message>
    <message>
        <source>Counter %1 of %2. Tap to count, long-press to reset</source>
        <translation>العدّاد %1 من %2، اضغط للعدّ، اضغط مطوّلاً للتصفير</translation>
    </message>
</context>
<context>
    <name>DhikrCard</name>
    <message>
        <source>In the evening say</source>
        <comment>the evening wording above the text</comment>
        <translation>في المساء يقول</translation>
    </message>
    <message>
        <source>Dhikr text</source>
        <translation>نص الذكر</translation>
    </message>
    <message>
        <source>In the evening say</source>
        <comment>the evening wording below the text</comment>
        <translation>وإذا أمسى قال</translation>
    </message>
    <message>
        <source>In an older print of the book</source>
        <translation>في طبعة أقدم من الكتاب</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>فائدة</translation>
    </message>
    <message>
        <source>Virtue</source>
        <translation>الفضل</translation>
    </message>
    <message>
        <source>From Sheikh Belmaro’s note on this dhikr (Arabic); its source is below</source>
        <translation>من حاشية الشيخ بلمارو على هذا الذكر، ومصدره في التوثيق أدناه</translation>
    </message>
</context>
<context>
    <name>DhikrCardBlocks</name>
    <message>
        <source>Once</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>Repeat %1</source>
        <translation>يُكرَّر %1</translation>
    </message>
    <message>
        <source>No. %1 in the book</source>
        <translation>رقم %1 في الكتاب</translation>
    </message>
    <message>
        <source>No. %1 in Dalmeer</source>
        <translation>رقم %1 في دالمير</translation>
    </message>
    <message>
        <source>Not from Dalmeer</source>
        <translation>من خارج دالمير</translation>
    </message>
    <message>
        <source>An addition (Arabic only):</source>
        <translation>زيادة %1:</translation>
    </message>
</context>
<context>
    <name>FavouriteRow</name>
    <message>
        <source>Remove from favorites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
</context>
<context>
    <name>FavouritesPage</name>
    <message>
        <source>Favorite</source>
        <translation>مفضل</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>No favorites added yet</source>
        <translation>ليس لديك أذكار مفضلة بعد</translation>
    </message>
    <message>
        <source>Tap the heart icon on any dhikr to save it here</source>
        <translation>اضغط على رمز القلب في أي ذكر لحفظه هنا</translation>
    </message>
</context>
<context>
    <name>ReaderBar</name>
    <message>
        <source>Saved</source>
        <translation>في المفضلة</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>ReaderHeader</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
</context>
<context>
    <name>ReferenceBox</name>
    <message>
        <source>expanded</source>
        <translation>مفتوح</translation>
    </message>
    <message>
        <source>collapsed</source>
        <translation>مطوي</translation>
    </message>
</context>
<context>
    <name>References</name>
    <message>
        <source>From authenticated sources</source>
        <translation>منقول من مصادر موثّقة</translation>
    </message>
    <message>
        <source>From &quot;Dalmeer&quot; by Sheikh Belmaro, No. %1</source>
        <translation>منقول من كتاب «دالمير» للشيخ بلمارو رحمه الله، رقم %1</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>التوثيق: %1</translation>
    </message>
    <message>
        <source>Source and review</source>
        <translation>المصدر والمراجعة</translation>
    </message>
    <message>
        <source>Quran references (surah:verse): %1</source>
        <translation>مرجع الآيات (السورة:الآية): %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>المصدر: %1</translation>
    </message>
    <message>
        <source>Hadith grade: %1</source>
        <translation>درجة الحديث: %1</translation>
    </message>
    <message>
        <source>Review status: approved</source>
        <translation>حالة المراجعة: معتمد</translation>
    </message>
    <message>
        <source>content version %1</source>
        <translation>إصدار المحتوى %1</translation>
    </message>
    <message>
        <source>Reference (Arabic)</source>
        <translation>التوثيق</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>التوثيق</translation>
    </message>
    <message>
        <source>Hadith wordings in the Sunnah books (%1, Arabic)</source>
        <translation>ألفاظ الحديث في كتب السنة (%1)</translation>
    </message>
    <message>
        <source>From the author’s references in «Riruzo vu-Ziveva»</source>
        <translation>من تخريج المؤلف في كتابه «rizad ariruzu»</translation>
    </message>
</context>
<context>
    <name>Shaping</name>
    <message>
        <source>(verse %1)</source>
        <translation>(الآية %1)</translation>
    </message>
</context>
</TS>
