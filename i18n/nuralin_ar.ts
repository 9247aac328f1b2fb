<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AccentSwatch</name>
    <message>
        <source>emerald</source>
        <translation>زمردي</translation>
    </message>
    <message>
        <source>sapphire</source>
        <translation>ياقوتي</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>ذهبي</translation>
    </message>
    <message>
        <source>rose</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>اللون %1</translation>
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
    <name>ReminderRow</name>
    <message>
        <source>Change the time of %1، %2</source>
        <translation>تغيير وقت %1، %2</translation>
    </message>
</context>
<context>
    <name>RemindersCard</name>
    <message>
        <source>All reminders are off until you turn them on, and can be disabled at any time.</source>
        <translation>كل التذكيرات مطفأة إلى أن تشغّلها بنفسك، ويمكنك إطفاؤها في أي وقت.</translation>
    </message>
</context>
<context>
    <name>SettingsAccessibilityCard</name>
    <message>
        <source>Color-blind safe colors</source>
        <translation>ألوان مناسبة لعمى الألوان</translation>
    </message>
    <message>
        <source>Blue and orange instead of green, with shapes and states not relying on color alone</source>
        <translation>أزرق وبرتقالي بدل الأخضر، مع علامات وأشكال لا تعتمد على اللون</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>تقليل الحركة</translation>
    </message>
    <message>
        <source>Turns off animations and transitions</source>
        <translation>يوقف المؤثرات والانتقالات المتحركة</translation>
    </message>
    <message>
        <source>Water ripples on touch</source>
        <translation>موجة الماء عند اللمس</translation>
    </message>
    <message>
        <source>Haptic feedback on counter</source>
        <translation>اهتزاز خفيف مع العدّاد</translation>
    </message>
    <message>
        <source>Counter sound</source>
        <translation>صوت العدّاد</translation>
    </message>
    <message>
        <source>Soft bead tick on each count (a finished count flashes the screen)</source>
        <translation>طقطقة ناعمة كحبّات المسبحة مع كل عدّة (واكتمال العدد يظهر بوميض على الشاشة)</translation>
    </message>
    <message>
        <source>Auto-advance on completion</source>
        <translation>الانتقال تلقائياً بعد اكتمال العدد</translation>
    </message>
</context>
<context>
    <name>SettingsAppearanceCard</name>
    <message>
        <source>System Default</source>
        <translation>تلقائي حسب الجهاز</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>نهاري</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>ليلي</translation>
    </message>
    <message>
        <source>Black (Battery Saver)</source>
        <translation>أسود (يوفّر البطارية)</translation>
    </message>
    <message>
        <source>Warm Paper</source>
        <translation>ورقي دافئ</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>تباين عالٍ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
</context>
<context>
    <name>SettingsReadingCard</name>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Clear (default)</source>
        <translation>واضح (الافتراضي)</translation>
    </message>
    <message>
        <source>Classic Amiri</source>
        <translation>أميري الكلاسيكي</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>تباعد الأسطر</translation>
    </message>
    <message>
        <source>Show reference under each dhikr</source>
        <translation>إظهار التوثيق تحت كل ذكر</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>App Language / لغة التطبيق</source>
        <translation>لغة التطبيق / App Language</translation>
    </message>
    <message>
        <source>English</source>
        <comment>the name of the interface&apos;s own language</comment>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>القراءة</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>سهولة الاستخدام</translation>
    </message>
    <message>
        <source>Reminders (Optional)</source>
        <translation>التذكير (اختياري)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>عن التطبيق</translation>
    </message>
    <message>
        <source>About the book, sources and verification</source>
        <translation>عن الكتاب والمصادر والتدقيق</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>الخصوصية</translation>
    </message>
    <message>
        <source>The app works fully offline. It only checks our site for a new version, sending nothing about you. No data collected, no accounts, no ads.</source>
        <translation>التطبيق يعمل كاملًا بلا إنترنت، ولا يتصل إلا للسؤال عن نسخة جديدة من موقعنا دون إرسال أي شيء عنك. لا يجمع أي بيانات، ولا حساب فيه ولا إعلانات.</translation>
    </message>
</context>
<context>
    <name>TimeOfDayText</name>
    <message>
        <source>Off</source>
        <translation>مطفأ</translation>
    </message>
    <message>
        <source>Every day at %1</source>
        <translation>كل يوم الساعة %1</translation>
    </message>
</context>
<context>
    <name>TimePickerDialog</name>
    <message>
        <source>Select minutes</source>
        <translation>اختيار الدقائق</translation>
    </message>
    <message>
        <source>Select hours</source>
        <translation>اختيار الساعات</translation>
    </message>
    <message>
        <source>Hour %1</source>
        <translation>الساعة %1</translation>
    </message>
    <message>
        <source>Minute %1</source>
        <translation>الدقيقة %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>TimePickerState</name>
    <message>
        <source>Minute %1</source>
        <translation>الدقيقة %1</translation>
    </message>
    <message>
        <source>Hour %1</source>
        <extracomment>%1 is the hour as the dial shows it, with AM or PM where the clock counts to 12</extracomment>
        <translation>الساعة %1</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>Could not confirm this update comes from Zelvori, so it was not installed.</source>
        <translation>لم نستطع التأكد من أن التحديث من زيلفوري، فلم يُثبَّت.</translation>
    </message>
    <message>
        <source>The file arrived incomplete or changed, so it was not installed. Please try again.</source>
        <translation>وصل الملف ناقصاً أو مختلفاً، فلم يُثبَّت. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>No update is published right now. You have version %1</source>
        <translation>لا يوجد تحديث منشور الآن. لديك الإصدار %1</translation>
    </message>
    <message>
        <source>Could not connect right now. Please try again later.</source>
        <translation>تعذّر الاتصال الآن. حاول لاحقاً.</translation>
    </message>
    <message>
        <source>New version of Nuralin %1</source>
        <translation>إصدار جديد من «نورالين» %1</translation>
    </message>
    <message>
        <source>Downloading and verifying… %1%</source>
        <extracomment>%1 is the percentage done, followed by the language&apos;s percent sign</extracomment>
        <translation>يُنزَّل ويُتحقَّق منه… %1٪</translation>
    </message>
    <message>
        <source>Ready, opening the installer…</source>
        <translation>جاهز، يفتح المثبّت…</translation>
    </message>
    <message>
        <source>Current version %1 • checked automatically once a day</source>
        <translation>الإصدار الحالي %1 • يُتحقَّق تلقائياً مرة كل يوم</translation>
    </message>
    <message>
        <source>Checking for an update…</source>
        <translation>يبحث عن تحديث…</translation>
    </message>
    <message>
        <source>New version %1 is available</source>
        <translation>يوجد إصدار جديد %1</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>يُنزَّل التحديث…</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>جاهز للتثبيت</translation>
    </message>
    <message>
        <source>You have the latest version %1</source>
        <translation>لديك أحدث إصدار %1</translation>
    </message>
</context>
<context>
    <name>UpdateView</name>
    <message>
        <source>Update now</source>
        <translation>تحديث الآن</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>تحقّق</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>UpdatesTile</name>
    <message>
        <source>%1, %2</source>
        <comment>a title, then its subtitle</comment>
        <translation>%1، %2</translation>
    </message>
</context>
</TS>
