<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>ChapterRow</name>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>ContentErrorScreen</name>
    <message>
        <source>The book file is missing:
%1</source>
        <translation>ملف الكتاب مفقود:
%1</translation>
    </message>
    <message>
        <source>The book file cannot be read:
%1</source>
        <translation>تعذّرت قراءة ملف الكتاب:
%1</translation>
    </message>
</context>
<context>
    <name>ContinueCard</name>
    <message>
        <source>Continue where you left off, %1</source>
        <translation>أكمل من حيث توقفت، %1</translation>
    </message>
    <message>
        <source>Continue where you left off</source>
        <translation>أكمل من حيث توقفت</translation>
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
    <name>HomeHeaderRow</name>
    <message>
        <source>DALMEER</source>
        <translation>دَالْمِير</translation>
    </message>
    <message>
        <source>From Quran &amp; Sunnah</source>
        <translation>من أذكار الكتاب والسنة • نُورَالِين</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Daily Adhkar</source>
        <translation>أذكار اليوم</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>الأبواب</translation>
    </message>
</context>
<context>
    <name>HomeRows</name>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>IndexPage</name>
    <message>
        <source>Index of Chapters</source>
        <translation>فهرس الأبواب</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>الفهرس</translation>
    </message>
    <message>
        <source>Tasbeeh</source>
        <translation>المسبحة</translation>
    </message>
    <message>
        <source>Articles</source>
        <translation>مقالات</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
</context>
<context>
    <name>NumberBadge</name>
    <message>
        <source>Completed</source>
        <translation>مكتمل</translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>The program&apos;s main module is missing.</source>
        <translation>الوحدة الرئيسية للبرنامج مفقودة.</translation>
    </message>
    <message>
        <source>The program&apos;s main module is damaged or incomplete.</source>
        <translation>الوحدة الرئيسية للبرنامج تالفة أو ناقصة.</translation>
    </message>
    <message>
        <source>The program&apos;s main module cannot be loaded.</source>
        <translation>تعذّر تحميل الوحدة الرئيسية للبرنامج.</translation>
    </message>
    <message>
        <source>Nuralin cannot start</source>
        <translation>تعذّر تشغيل نورالين</translation>
    </message>
    <message>
        <source>Looked in: %1</source>
        <translation>مكان البحث: %1</translation>
    </message>
    <message>
        <source>Install Nuralin again from its official source: %1</source>
        <translation>أعد تثبيت «نورالين» من مصدره الرسمي: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>UndoSnackBar</name>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
</context>
</TS>
