/*
 * Moves the user's settings between memory, the preferences file and loosely typed callers. The
 * list in core/settingslist.h is expanded three times here, for loading, saving and setting by
 * key, and Stored<Type> picks the conversion for each line. Loading and updating both end in
 * Settings::clamp before changed() goes out, so listeners see values in range. An update then
 * writes the whole list back through the store that loadSettings remembered; until that call,
 * changes live in memory only.
 */
#include "settingsstore.h"

#include "platform/preferencesstore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The finite test comes first because std::clamp would return a NaN unchanged and turn an infinity
// into one of the ends.
double clampReal(double value, double low, double high, double fallback)
{
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

// Bool and text are refused, not converted, so "30" or true never passes for a number.
std::optional<qint64> variantInteger(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return value.toLongLong();
    case QMetaType::ULongLong:
    case QMetaType::ULong: {
        const qulonglong u = value.toULongLong();
        // A value above qint64's maximum stops at that maximum; a plain cast would turn it
        // negative.
        return static_cast<qint64>(std::min<qulonglong>(u, std::numeric_limits<qint64>::max()));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // Numbers from QML arrive as doubles; only whole ones are integers.
        const double d = value.toDouble();
        // 30.0 passes as 30, while 30.5, NaN and the infinities count as absent.
        if (!std::isfinite(d) || d != std::trunc(d))
            return std::nullopt;
        // Casting a double outside qint64's range is undefined, so the value is held just inside
        // it, below about 9.22e18.
        return static_cast<qint64>(std::clamp(d, -9.0e18, 9.0e18));
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> variantReal(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return value.toDouble();
    // Whole kinds are welcome for a real setting: 2 becomes 2.0. Doubles were handled above
    // because variantInteger would refuse 1.5.
    if (const auto i = variantInteger(value))
        return static_cast<double>(*i);
    return std::nullopt;
}


// How each field's type is read from and written to the preferences file, and
// taken from a QVariant of its stored kind. A value of another kind is absent.
template <typename T>
struct Stored;

// The general template has no body, so a list line whose type lacks a specialization here does not
// compile.
template <>
struct Stored<bool> {
    static std::optional<bool> read(const PreferencesStore &p, const QString &key) { return p.getBool(key); }
    static void write(PreferencesStore &p, const QString &key, bool v) { p.setBool(key, v); }
    static std::optional<bool> from(const QVariant &v)
    {
        return v.typeId() == QMetaType::Bool ? std::optional(v.toBool()) : std::nullopt;
    }
};

// Whole numbers beyond int's range are clamped to it; Settings::clamp takes it from there.
template <>
struct Stored<int> {
    static std::optional<int> read(const PreferencesStore &p, const QString &key) { return narrow(p.getInt(key)); }
    static void write(PreferencesStore &p, const QString &key, int v) { p.setInt(key, v); }
    static std::optional<int> from(const QVariant &v) { return narrow(variantInteger(v)); }
    static std::optional<int> narrow(std::optional<qint64> i)
    {
        if (!i)
            return std::nullopt;
        // 3000000000 becomes 2147483647 instead of wrapping to a negative number.
        return static_cast<int>(std::clamp<qint64>(*i, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};

template <>
struct Stored<double> {
    static std::optional<double> read(const PreferencesStore &p, const QString &key) { return p.getReal(key); }
    static void write(PreferencesStore &p, const QString &key, double v) { p.setReal(key, v); }
    static std::optional<double> from(const QVariant &v) { return variantReal(v); }
};

template <>
struct Stored<QString> {
    static std::optional<QString> read(const PreferencesStore &p, const QString &key) { return p.getText(key); }
    static void write(PreferencesStore &p, const QString &key, const QString &v) { p.setText(key, v); }
    static std::optional<QString> from(const QVariant &v)
    {
        return v.typeId() == QMetaType::QString ? std::optional(v.toString()) : std::nullopt;
    }
};

// Enums and times are stored as integers: an enum as its index, a time as minutes
// after midnight. The index is clamped before it becomes an enum.
template <typename T>
struct StoredAsInteger {
    static std::optional<T> read(const PreferencesStore &p, const QString &key)
    {
        const auto i = p.getInt(key);
        return i ? std::optional(SettingValue<T>::fromQml(*i)) : std::nullopt;
    }
    static void write(PreferencesStore &p, const QString &key, T v) { p.setInt(key, SettingValue<T>::toQml(v)); }
    // Only the kind can fail here. A whole number out of range still gives a value, as fromQml
    // pulls it in.
    static std::optional<T> from(const QVariant &v)
    {
        const auto i = variantInteger(v);
        return i ? std::optional(SettingValue<T>::fromQml(*i)) : std::nullopt;
    }
};

template <>
struct Stored<ReadingTheme> : StoredAsInteger<ReadingTheme> {};
template <>
struct Stored<Accent> : StoredAsInteger<Accent> {};
template <>
struct Stored<TimeOfDay> : StoredAsInteger<TimeOfDay> {};

} // namespace

TimeOfDay TimeOfDay::fromMinutes(qint64 minutes)
{
    const qint64 hour = minutes / 60; // truncates towards zero
    // The remainder takes the sign of the dividend, so -90 gives -30, and adding 60 makes it 30.
    // The outer remainder brings a positive case back: 45 + 60 = 105 gives 45.
    const qint64 minute = ((minutes % 60) + 60) % 60;
    // The hour is clamped while still 64 bits wide, so a huge stored number cannot wrap when
    // narrowed to int.
    return {static_cast<int>(std::clamp<qint64>(hour, 0, 23)), static_cast<int>(minute)};
}

// Loading and updating assign fields directly, so this is where the ranges are enforced. Running
// it again on clamped values changes nothing.
void Settings::clamp()
{
    theme = SettingValue<ReadingTheme>::fromQml(static_cast<qint64>(theme));
    accent = SettingValue<Accent>::fromQml(static_cast<qint64>(accent));
    if (lang != QLatin1String("en"))
        lang = QStringLiteral("ar");
    textScale = clampReal(textScale, 0.8, 2.6, 1.0);
    lineHeight = clampReal(lineHeight, 1.6, 2.8, 2.0);
    if (font != QLatin1String("amiri"))
        font = QStringLiteral("sch");
    // A period the settings do not offer takes the default.
    if (std::find(std::begin(periodicIntervals), std::end(periodicIntervals), periodicEvery) == std::end(periodicIntervals))
        periodicEvery = 30;
    // Hour and minute are clamped separately, with no carry: 7:75 becomes 7:59, not 8:15.
    for (TimeOfDay *t : {&morningTime, &eveningTime, &sleepTime, &periodicFrom, &periodicTo}) {
        t->hour = std::clamp(t->hour, 0, 23);
        t->minute = std::clamp(t->minute, 0, 59);
    }
}

SettingsStore::SettingsStore(QObject *parent)
    : QObject(parent)
{
}

void SettingsStore::loadSettings(PreferencesStore *prefs)
{
    m_prefs = prefs;
    // Starting from a fresh Settings makes an absent key fall back to its default, not to the
    // value held before. With a null store every field is a default.
    Settings s;
    if (prefs) {
#define SETTING(name, setter, key, Type, Qml, fallback)                               \
        if (const auto stored = Stored<Type>::read(*prefs, QStringLiteral(key)))     \
            s.name = *stored;
#include "core/settingslist.h"
#undef SETTING
    }
    // Clamped before it reaches m_values; the corrected values are not written to the file until
    // the next update.
    s.clamp();
    m_values = s;
    emit changed();
}

// The change edits m_values in place. A listener may call update again from changed(), and the
// outer save then writes the newer values too; one that does so unconditionally would recurse
// without end, since equal values also notify.
void SettingsStore::update(const std::function<void(Settings &)> &change)
{
    change(m_values);
    m_values.clamp();
    emit changed();
    saveAll();
}

void SettingsStore::saveAll()
{
    // The QPointer becomes null when the store is destroyed, and changes then stay in memory.
    if (!m_prefs)
        return;
    PreferencesStore &p = *m_prefs;
#define SETTING(name, setter, key, Type, Qml, fallback) Stored<Type>::write(p, QStringLiteral(key), m_values.name);
#include "core/settingslist.h"
#undef SETTING
}

// The result tells whether key and kind were accepted, not whether the value was kept as given:
// "pEvery" with 45 returns true and stores 30.
bool SettingsStore::set(const QString &key, const QVariant &value)
{
// The parameter is key_ because a macro parameter called key would also replace the function's own
// key in the comparison.
#define SETTING(name, setter, key_, Type, Qml, fallback)                                  \
    if (key == QLatin1String(key_)) {                                                    \
        const auto v = Stored<Type>::from(value);                                        \
        if (!v)                                                                          \
            return false;                                                                \
        update([&v](Settings &s) { s.name = *v; });                                      \
        return true;                                                                     \
    }
#include "core/settingslist.h"
#undef SETTING
    // Reached only when no line of the list has this key.
    return false;
}
