<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>AboutSections</name>
    <message>
        <source>The text of every dhikr is taken as it stands from the edition named above, and every marked verse is compared letter by letter with the Mushaf text named above each time the book is built. No word of the book was changed; only obvious slips were corrected, and each correction is recorded in the project&apos;s files.</source>
        <translation>نُقل نص كل ذكر من النسخة المذكورة أعلاه كما هو، وتُقابَل كل آية معلَّمة حرفاً حرفاً بنص المصحف المذكور أعلاه عند كل بناء للكتاب. لم يُغيَّر لفظ من ألفاظ الكتاب، وإنما صُحّحت أخطاء ظاهرة سُجّل كل تصحيح منها في ملفات المشروع.</translation>
    </message>
    <message>
        <source>The book was written by Sheikh Belmaro (may Allah have mercy on him), who allowed every Muslim to print and spread it without change. This app is completely free, with no ads, as an ongoing charity.</source>
        <translation>الكتاب من تأليف الشيخ بلمارو رحمه الله، وقد أذن بطباعته ونشره لكل مسلم دون تغيير. هذا التطبيق مجاني تماماً، بلا إعلانات، صدقةً جارية.</translation>
    </message>
    <message>
        <source>The verses are quoted in the Saheeh International translation.</source>
        <translation>الآيات منقولة بترجمة «صحيح إنترناشونال».</translation>
    </message>
    <message>
        <source>Fonts: Scheherazade New, Amiri, Amiri Quran and IBM Plex Sans Arabic, licensed under the SIL Open Font License.</source>
        <translation>خط «شهرزاد الجديد» (Scheherazade New) وخط «أميري» وخط «أميري قرآن» وخط «IBM Plex Sans Arabic» — مرخّصة برخصة SIL Open Font License.</translation>
    </message>
    <message>
        <source>The author&apos;s introduction (Arabic)</source>
        <translation>مقدمة المؤلف</translation>
    </message>
    <message>
        <source>In Arabic</source>
        <translation>بالعربية</translation>
    </message>
    <message>
        <source>The virtue of dhikr (Arabic)</source>
        <translation>فضل الذكر</translation>
    </message>
    <message>
        <source>Why &quot;Nuralin&quot;?</source>
        <translation>لماذا «نورالين»؟</translation>
    </message>
    <message>
        <source>The author</source>
        <translation>المؤلف</translation>
    </message>
    <message>
        <source>The author&apos;s introduction</source>
        <translation>مقدمة المؤلف</translation>
    </message>
    <message>
        <source>The virtue of remembering Allāh</source>
        <translation>فضل ذكر الله</translation>
    </message>
    <message>
        <source>Sources of the Arabic text and how it was checked</source>
        <translation>مصادر النص وطريقة التدقيق</translation>
    </message>
    <message>
        <source>Rights of the book</source>
        <translation>حقوق الكتاب</translation>
    </message>
    <message>
        <source>Where the English translation comes from</source>
        <translation>الترجمة الإنجليزية للأذكار</translation>
    </message>
    <message>
        <source>Translation of the meanings of the Quran verses</source>
        <translation>الترجمة الإنجليزية لمعاني الآيات</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>The pronunciation in Latin letters is computed by the app from the vowelled Arabic text by fixed, written rules. The English meaning and the footnotes of each remembrance are copied as printed from the 2025 English edition of the book, whose title and publisher are named below. The app wrote no translation of its own: each remembrance was paired with the English text by its number in the book, and a few misprints (four words and two footnotes) were corrected from the Arabic edition. The verses inside the remembrances are translated only by the verse translation described in the next section. A translation explains the meaning; the Arabic text remains the reference.</source>
        <translation>نطق كل ذكر بالحروف اللاتينية يحسبه التطبيق من النص العربي المشكول بقواعد ثابتة مكتوبة. والمعنى الإنجليزي لكل ذكر وحواشيه منقولة كما طُبعت من الطبعة الإنجليزية للكتاب الصادرة سنة ٢٠٢٥، المذكور عنوانها وناشرها أدناه. لم يكتب التطبيق ترجمة من عنده؛ وإنما قُرن كل ذكر بنصه الإنجليزي برقمه في الكتاب، وصُحّحت أخطاء طباعية قليلة (أربع كلمات وحاشيتان) من الطبعة العربية. أما الآيات داخل الأذكار فلا تُترجم إلا من مصدر ترجمة معاني الآيات المذكور في الفقرة التالية. والترجمة بيان للمعنى، ويبقى النص العربي هو المرجع.</translation>
    </message>
    <message>
        <source>The English meanings of the verses are the Saheeh International translation, copied exactly as published, without any change, from the text that tanzil.net distributes, as collected in the quran-json package by Risan Bagja Pradana (details below). A translation explains the meaning; it is not the Quran. The Quran is the Arabic text. The verse texts and their English meanings from that package are licensed under Creative Commons Attribution-ShareAlike 4.0 International (CC BY-SA 4.0, https://creativecommons.org/licenses/by-sa/4.0/).</source>
        <translation>معاني الآيات بالإنجليزية هي ترجمة «صحيح إنترناشونال»، منقولة كما نُشرت دون أي تغيير، من النص الذي يوزّعه موقع tanzil.net كما جمعته حزمة quran-json لريسان بجا برادانا (التفاصيل أدناه). والترجمة بيان للمعنى، وليست قرآناً؛ فالقرآن هو النص العربي. نصوص الآيات ومعانيها الإنجليزية من هذه الحزمة مرخّصة برخصة المشاع الإبداعي: نسب المصنَّف - الترخيص بالمثل ٤٫٠ (CC BY-SA 4.0).</translation>
    </message>
</context>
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
    <name>ArticleNotes</name>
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
    <name>ArticlePage</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>ArticlesPage</name>
    <message>
        <source>No articles in this edition</source>
        <translation>لا مقالات في هذه النسخة</translation>
    </message>
    <message>
        <source>Articles will appear here when the book includes them.</source>
        <translation>ستظهر المقالات هنا حين يتضمّنها الكتاب.</translation>
    </message>
</context>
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
    <name>ChapterRow</name>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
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
    <name>CollectionPage</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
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
    <name>NamesPage</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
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
    <name>ReminderRow</name>
    <message>
        <source>Change the time of %1, %2</source>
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
    <name>SaveNotice</name>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>writing to the settings folder is not permitted</source>
        <translation>الكتابة في مجلد الإعدادات غير مسموح بها</translation>
    </message>
    <message>
        <source>the settings folder cannot be used</source>
        <translation>تعذّر استخدام مجلد الإعدادات</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>تعذّرت الكتابة على القرص</translation>
    </message>
    <message>
        <source>Your changes cannot be saved: %1</source>
        <translation>لا يمكن حفظ تغييراتك: %1</translation>
    </message>
    <message>
        <source>Your stored preferences could not be read, and the defaults are in use.</source>
        <translation>تعذّرت قراءة تفضيلاتك المحفوظة، وتُستخدم الآن الإعدادات الافتراضية.</translation>
    </message>
    <message>
        <source>Your stored preferences could not be read. They were kept aside as %1, and the defaults are in use.</source>
        <translation>تعذّرت قراءة تفضيلاتك المحفوظة، فحُفظت جانبًا باسم %1، وتُستخدم الآن الإعدادات الافتراضية.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>%1. If you close now, they will be lost.</source>
        <translation>%1. إن أغلقت الآن فستضيع.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>أعد المحاولة</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>أغلق دون حفظ</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>%1. %2</source>
        <comment>a search hit: its number, then its text</comment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>SearchResultsModel</name>
    <message>
        <source>Chapter</source>
        <translation>باب</translation>
    </message>
</context>
<context>
    <name>SearchScreen</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Search a dhikr or chapter…</source>
        <translation>ابحث عن ذكر أو باب… (بلا تشكيل)</translation>
    </message>
    <message>
        <source>Type two letters or more, e.g. distress, travel, sleep</source>
        <translation>اكتب حرفين أو أكثر، مثل: الكرب، السفر، النوم</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>لا نتائج</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>النتائج</translation>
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
    <name>SettingsLinkRow</name>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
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
    <name>Shaping</name>
    <message>
        <source>(verse %1)</source>
        <translation>(الآية %1)</translation>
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
    <name>Tasbeeh</name>
    <message>
        <source>No limit</source>
        <translation>بلا حدّ</translation>
    </message>
    <message>
        <source>Round %1 complete</source>
        <translation>اكتملت الدورة %1</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>من %1</translation>
    </message>
    <message>
        <source>of %1 • round %2</source>
        <translation>من %1 • الدورة %2</translation>
    </message>
    <message>
        <source>Tasbeeh: %1 of %2. Tap anywhere to count</source>
        <translation>المسبحة: %1 من %2. اضغط في أي مكان للعدّ</translation>
    </message>
    <message>
        <source>%1 done ✓</source>
        <translation>اكتملت %1 ✓</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>المجموع %1</translation>
    </message>
    <message>
        <source>Count of %1 cleared</source>
        <translation>مُسح العدّ (%1)</translation>
    </message>
</context>
<context>
    <name>TasbeehCountingArea</name>
    <message>
        <source>Complete</source>
        <translation>اكتملت</translation>
    </message>
    <message>
        <source>Tap anywhere to count</source>
        <translation>اضغط في أي مكان للعدّ</translation>
    </message>
</context>
<context>
    <name>TasbeehPage</name>
    <message>
        <source>Tasbeeh</source>
        <translation>المسبحة</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>الأذكار</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>تصفير</translation>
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
    <name>UndoSnackBar</name>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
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
