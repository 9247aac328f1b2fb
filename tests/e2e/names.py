"""Every accessible name and label the flows look for, in one table: the names a
screen reader announces, so a renamed control fails here and nowhere else."""

TABS = {
    "ar": ["الرئيسية", "الفهرس", "المسبحة", "مقالات", "المفضلة"],
    "en": ["Home", "Index", "Tasbeeh", "Articles", "Favorites"],
}

# The 24 built-in collections in home-screen order, as English titles and subtitles.
ENGLISH_COLLECTIONS = [
    ("Ummah", "Praying for Muslims"), ("Morning", "From Fajr to sunrise"), ("Evening", "From Asr to sunset"),
    ("Sleep", "Upon waking or fright"), ("Tahajjud", "Waking, Qunoot & Witr"),
    ("Prayer", "From Adhan to Tashahhud"), ("Post-Prayer", "Adhkar after salam"),
    ("Quranic", "From the Book of Allah"), ("Sunnah", "Duas of the Prophet ﷺ"),
    ("Ruqyah", "Ruqyah & visiting sick"), ("Praise", "Tasbeeh, Tahmeed & Tahleel"),
    ("Blessings", "Salawat upon the Prophet ﷺ"), ("Forgiveness", "Seeking repentance"),
    ("Anytime", "Daily remembrances"), ("Food", "Eating & Iftar"), ("Travel", "Mounting and journey"),
    ("Relief", "Grief and distress"), ("Purity", "Restroom & ablution"), ("Home", "Leaving and entering"),
    ("Funerals", "Condolences & graves"), ("Nature", "Rain and wind"),
    ("Allah's Names", "Beautiful names of Allah"), ("Hajj", "Talbiyah and Tawaf"), ("Etiquette", "Social dealings"),
]

# Home header buttons in the English interface.
HOME_HEADER_EN = ["Settings", "Search"]
# An index row: "<title>, <count> Adhkar" ("1 Dhikr" for one).
INDEX_ROW_EN_COUNT = r"\d+ (Dhikr|Adhkar)$"

CONTENT_ERROR_TITLE = "هذه النسخة معدّلة"

MORNING_TILE = "أذكار الصباح، من الفجر إلى طلوع الشمس"
MORNING_TITLE = "أذكار الصباح والمساء"
START_READING = "ابدأ القراءة"
BACK = "رجوع"
CONTINUE_CARD_PREFIX = "أكمل من حيث توقفت"


def reader_position(page, of):
    """The reader's page pill, in the Arabic interface's digits."""
    return f"{page} / {of}"


def counter(count, target):
    return f"العدّاد {count} من {target}، اضغط للعدّ، اضغط مطوّلاً للتصفير"


FAVOURITE_BUTTON = "المفضلة"
IN_FAVOURITES = "في المفضلة"
COPY_BUTTON = "نسخ"
COPY_ARABIC_ONLY = "النص العربي فقط"
COPIED_ARABIC = "نُسخ النص العربي"

SEARCH_FIELD_PREFIX = "ابحث عن ذكر"
SEARCH_HINT = "اكتب حرفين أو أكثر، مثل: الكرب، السفر، النوم"
SEARCH_RESULTS = "النتائج"


TASBEEH_AREA_PREFIX = "Tasbeeh: "


def tasbeeh_area(count, target=33):
    return f"Tasbeeh: {count} of {target}. Tap anywhere to count"


TASBEEH_FRESH_STATUS = "of 33"
TASBEEH_ROUND_DONE = "Round 1 complete"
TASBEEH_DIAL_DONE = "Complete"
TASBEEH_TOTAL = "Total 33"
TASBEEH_NEXT_ROUND = "of 33 • round 2"
TASBEEH_RESET = "Reset"
UNDO = "Undo"

SETTINGS = {"ar": "الإعدادات", "en": "Settings"}
LANGUAGE_SWITCH = {"ar": "لغة التطبيق / App Language", "en": "App Language / لغة التطبيق"}
REFERENCES_HEADING = "التوثيق"
COPY_WITH_REFERENCE = "النص مع مرجعه"
COPIED_WITH_REFERENCE = "نُسخ الذكر مع مرجعه"

UPDATES_ROW_EN = "Updates, Current version 1.0.0 • checked automatically once a day"
UPDATES_CHECK_EN = "Check"

PRODUCT_NAME = "نورالين"  # the sender of the reminders

MORNING_REMINDER = {"ar": "أذكار الصباح", "en": "Morning Adhkar"}
MORNING_TIME_BUTTON = {"ar": "تغيير وقت أذكار الصباح", "en": "Change the time of Morning Adhkar"}
DIAL_SIX_AM_EN = "Hour 6 AM"
DIAL_SEVEN_AM_AR = "الساعة ٧ ص"

# A chapter row reads "<number>، <text>…", with "تمّ" once it is done.
ROW_SEPARATOR = "، "
ROW_DONE = "تمّ"
CARD_TEXT = "نص الذكر"
ONCE = "مرة واحدة"
EVENING_WORDING_TITLE = "وإذا أمسى قال"
NEXT = "التالي"
EMPTY_FAVOURITES = ("ليس لديك أذكار مفضلة بعد", "اضغط على رمز القلب في أي ذكر لحفظه هنا")


def book_number(digits):
    return f"رقم {digits} في الكتاب"


def book_number_en(number):
    return f"No. {number} in the book"


# The first and the last tasbeeh phrase, and the target chips.
TASBEEH_PHRASE_CHIPS = ["سُبْحَانَ اللَّهِ", "اللَّهُمَّ صَلِّ وَسَلِّمْ عَلَى نَبِيِّنَا مُحَمَّدٍ"]
TASBEEH_TARGET_CHIPS = ["٣٣", "١٠٠", "١٠٠٠", "بلا حدّ"]

FONT_CHIPS = ["واضح (الافتراضي)", "أميري الكلاسيكي"]
THEME_CHIPS = ["تلقائي حسب الجهاز", "نهاري", "ليلي", "أسود (يوفّر البطارية)", "ورقي دافئ", "تباين عالٍ"]
ACCENT_SWATCHES = ["اللون زمردي", "اللون ياقوتي", "اللون ذهبي", "اللون وردي"]
FONT_SIZE_SLIDER = "حجم الخط"
LINE_SPACING_SLIDER = "تباعد الأسطر"
REDUCE_MOTION_SWITCH = "تقليل الحركة"
RIPPLES_SWITCH = "موجة الماء عند اللمس"

# The alert that changes cannot be saved, and its button.
SAVE_PROBLEM_PREFIX = "لا يمكن حفظ تغييراتك: "
SAVE_PROBLEM_DISMISS = "إغلاق"
