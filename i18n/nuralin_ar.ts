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
</TS>
