// Every setting, once. Define SETTING, include this file, undefine SETTING; the
// settings store generates its fields, properties, load, save and writes from it.
//
//   SETTING(name, setter, key, Type, Qml, fallback)
//
//   name      the field of Settings and the property QML reads and writes
//   setter    the property's WRITE
//   key       the key in the preferences file: never change one, stored files must
//             stay readable
//   Type      the field's type: bool, int, double, QString, ReadingTheme, Accent, TimeOfDay
//   Qml       the type QML sees: an enum as its index, a time as minutes after midnight
//   fallback  the value of a fresh installation and of an absent or unreadable key
//
// The order is the order in which every key is written after a change. Ranges and
// allowed texts are Settings::clamp's.
//
// No include guard: this file is meant to be included more than once.

SETTING(theme,           setTheme,           "theme",        ReadingTheme, int,     ReadingTheme::System)
SETTING(accent,          setAccent,          "accent",       Accent,       int,     Accent::Emerald)
SETTING(lang,            setLang,            "lang",         QString,      QString, QStringLiteral("ar"))
SETTING(textScale,       setTextScale,       "textScale",    double,       double,  1.0)
SETTING(lineHeight,      setLineHeight,      "lineHeight",   double,       double,  2.0)
SETTING(font,            setFont,            "font",         QString,      QString, QStringLiteral("sch"))
SETTING(colourBlindSafe, setColourBlindSafe, "cb",           bool,         bool,    false)
SETTING(reduceMotion,    setReduceMotion,    "reduceMotion", bool,         bool,    false)
SETTING(ripples,         setRipples,         "ripples",      bool,         bool,    true)
SETTING(haptics,         setHaptics,         "haptics",      bool,         bool,    true)
SETTING(counterSound,    setCounterSound,    "cSound",       bool,         bool,    false)
SETTING(autoAdvance,     setAutoAdvance,     "autoAdvance",  bool,         bool,    true)
SETTING(showReferences,  setShowReferences,  "takhreej",     bool,         bool,    true)
SETTING(morningReminder, setMorningReminder, "rM",           bool,         bool,    false)
SETTING(eveningReminder, setEveningReminder, "rE",           bool,         bool,    false)
SETTING(sleepReminder,   setSleepReminder,   "rS",           bool,         bool,    false)
SETTING(morningTime,     setMorningTime,     "tM",           TimeOfDay,    int,     (TimeOfDay{6, 30}))
SETTING(eveningTime,     setEveningTime,     "tE",           TimeOfDay,    int,     (TimeOfDay{17, 0}))
SETTING(sleepTime,       setSleepTime,       "tS",           TimeOfDay,    int,     (TimeOfDay{22, 30}))
// The periodic reminder: on/off, its period in minutes (one of
// Settings::periodicIntervals) and its hours, from `periodicFrom` up to
// `periodicTo`, across midnight when `periodicTo` is earlier.
SETTING(periodicReminder, setPeriodicReminder, "rP",          bool,         bool,    false)
SETTING(periodicEvery,   setPeriodicEvery,   "pEvery",       int,          int,     30)
SETTING(periodicFrom,    setPeriodicFrom,    "pFrom",        TimeOfDay,    int,     (TimeOfDay{8, 0}))
SETTING(periodicTo,      setPeriodicTo,      "pTo",          TimeOfDay,    int,     (TimeOfDay{22, 0}))
