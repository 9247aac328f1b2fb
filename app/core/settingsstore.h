#pragma once

#include "core/settingstypes.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <functional>

class PreferencesStore;

// A reminder time, always a valid time of day.
struct TimeOfDay {
    int hour = 0;   // 0..23
    int minute = 0; // 0..59

    int minutes() const { return hour * 60 + minute; }
    // Stored minutes after midnight to a time of day: the hour is the quotient
    // truncated towards zero and clamped to 0..23, the minute the non-negative
    // remainder. 1439 gives 23:59, 1500 gives 23:00, -30 gives 00:30.
    static TimeOfDay fromMinutes(qint64 minutes);
    friend bool operator==(const TimeOfDay &, const TimeOfDay &) = default;
};

// Every user preference, with its default: one field for each line of
// core/settingslist.h, named as QML names it.
struct Settings {
// moc includes a file only once, and must see the list where the properties are.
#ifndef Q_MOC_RUN
#define SETTING(name, setter, key, Type, Qml, fallback) Type name = fallback;
#include "core/settingslist.h"
#undef SETTING
#endif
    static constexpr int periodicIntervals[] = {10, 15, 30, 60, 120};

    // Pulls every field into its allowed range (out-of-range numbers to the
    // nearest end, unknown texts and non-finite reals to the default).
    void clamp();
    friend bool operator==(const Settings &, const Settings &) = default;
};

// How a field's type appears to QML: as itself, an enum as its index (an index out
// of range takes the nearest end), a time as minutes after midnight.
template <typename T>
struct SettingValue {
    static T toQml(const T &value) { return value; }
    static T fromQml(const T &value) { return value; }
};

template <typename Enum, Enum last>
struct SettingEnumValue {
    static int toQml(Enum value) { return static_cast<int>(value); }
    static Enum fromQml(qint64 index) { return static_cast<Enum>(std::clamp<qint64>(index, 0, static_cast<qint64>(last))); }
};
template <>
struct SettingValue<ReadingTheme> : SettingEnumValue<ReadingTheme, ReadingTheme::Contrast> {};
template <>
struct SettingValue<Accent> : SettingEnumValue<Accent, Accent::Rose> {};

template <>
struct SettingValue<TimeOfDay> {
    static int toQml(TimeOfDay value) { return value.minutes(); }
    static TimeOfDay fromQml(qint64 minutes) { return TimeOfDay::fromMinutes(minutes); }
};

// Holds the settings in memory, loads them once and writes them all back after
// every change. Listeners of changed() run before any key is written.
//
// QML reads and writes the settings by name (AppRoot.settings.colourBlindSafe = on).
// Each write is an update: the same value again notifies and saves too, so choosing
// the selected choice retries a save that failed.
class SettingsStore : public QObject
{
    Q_OBJECT
    // The reminder times split for time pickers.
    Q_PROPERTY(int morningHour READ morningHour NOTIFY changed)
    Q_PROPERTY(int morningMinute READ morningMinute NOTIFY changed)
    Q_PROPERTY(int eveningHour READ eveningHour NOTIFY changed)
    Q_PROPERTY(int eveningMinute READ eveningMinute NOTIFY changed)
    Q_PROPERTY(int sleepHour READ sleepHour NOTIFY changed)
    Q_PROPERTY(int sleepMinute READ sleepMinute NOTIFY changed)

public:
    explicit SettingsStore(QObject *parent = nullptr);

    // Fills every field from the store (absent or wrong-kind keys give the
    // default), remembers it for later saves and emits changed() once.
    void loadSettings(PreferencesStore *prefs);

    const Settings &values() const { return m_values; }

    // Runs the change, clamps, notifies every listener, then writes every key.
    void update(const std::function<void(Settings &)> &change);

    // One setting by its stored key, for tools and tests. The value must be of the
    // key's stored kind (theme and accent as index, tM/tE/tS/pFrom/pTo as minutes after
    // midnight); returns false and changes nothing otherwise.
    bool set(const QString &key, const QVariant &value);

    // Each setting's property, getter and setter. moc reads the list as the compiler
    // does (it expands macros and follows the include); tst_settingsstore checks
    // that every line became a writable property.
#define SETTING(name, setter, key, Type, Qml, fallback)                                \
    Q_PROPERTY(Qml name READ name WRITE setter NOTIFY changed)                         \
    Qml name() const { return SettingValue<Type>::toQml(m_values.name); }              \
    void setter(Qml value) { write(&Settings::name, SettingValue<Type>::fromQml(value)); }
#include "core/settingslist.h"
#undef SETTING

    int morningHour() const { return m_values.morningTime.hour; }
    int morningMinute() const { return m_values.morningTime.minute; }
    int eveningHour() const { return m_values.eveningTime.hour; }
    int eveningMinute() const { return m_values.eveningTime.minute; }
    int sleepHour() const { return m_values.sleepTime.hour; }
    int sleepMinute() const { return m_values.sleepTime.minute; }

signals:
    void changed();

private:
    template <typename T>
    void write(T Settings::*field, T value)
    {
        update([&](Settings &s) { s.*field = std::move(value); });
    }
    void saveAll();

    Settings m_values;
    QPointer<PreferencesStore> m_prefs;
};
