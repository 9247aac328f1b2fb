<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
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
    <name>PeriodicReminder</name>
    <message>
        <source>Remembrance of Allah</source>
        <translation>ذكر الله</translation>
    </message>
</context>
<context>
    <name>PeriodicReminderRows</name>
    <message>
        <source>Remembrance through the day</source>
        <translation>الذكر خلال اليوم</translation>
    </message>
    <message>
        <source>Every %1, from %2 to %3</source>
        <translation>كل %1، من %2 إلى %3</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>مطفأ</translation>
    </message>
    <message>
        <source>Every %1</source>
        <translation>كل %1</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>الساعات</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>من %1</translation>
    </message>
    <message>
        <source>Change when the reminders begin, %1</source>
        <translation>تغيير بداية التذكير، %1</translation>
    </message>
    <message>
        <source>To %1</source>
        <translation>إلى %1</translation>
    </message>
    <message>
        <source>Change when the reminders end, %1</source>
        <translation>تغيير نهاية التذكير، %1</translation>
    </message>
</context>
</TS>
