#pragma once

#include "core/settingstypes.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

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

// Every user preference, with its default. Field names are the preference keys.
struct Settings {
    ReadingTheme theme = ReadingTheme::System;
    Accent accent = Accent::Emerald;
    QString lang = QStringLiteral("ar");   // "ar" or "en"
    double textScale = 1.0;                // 0.8..2.6
    double lineHeight = 2.0;               // 1.6..2.8
    QString font = QStringLiteral("sch");  // "sch" or "amiri"
    bool cb = false;
    bool reduceMotion = false;
    bool ripples = true;
    bool haptics = true;
    bool cSound = false;
    bool autoAdvance = true;
    bool takhreej = true;
    bool rM = false;
    bool rE = false;
    bool rS = false;
    TimeOfDay tM {6, 30};
    TimeOfDay tE {17, 0};
    TimeOfDay tS {22, 30};

    // --- The periodic reminder (one block, to port into the declared settings list) ---
    // On/off, its period in minutes (one of periodicIntervals) and its hours, from
    // `pFrom` up to `pTo`, across midnight when `pTo` is earlier.
    bool rP = false;
    int pEvery = 30;
    TimeOfDay pFrom {8, 0};
    TimeOfDay pTo {22, 0};
    static constexpr int periodicIntervals[] = {10, 15, 30, 60, 120};
    // --- end of the periodic reminder ---

    // Pulls every field into its allowed range (out-of-range numbers to the
    // nearest end, unknown texts and non-finite reals to the default).
    void clamp();
    friend bool operator==(const Settings &, const Settings &) = default;
};

// Holds the settings in memory, loads them once and writes them all back after
// every change. Listeners of changed() run before any key is written.
class SettingsStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int theme READ theme NOTIFY changed)
    Q_PROPERTY(int accent READ accent NOTIFY changed)
    Q_PROPERTY(QString lang READ lang NOTIFY changed)
    Q_PROPERTY(double textScale READ textScale NOTIFY changed)
    Q_PROPERTY(double lineHeight READ lineHeight NOTIFY changed)
    Q_PROPERTY(QString font READ font NOTIFY changed)
    Q_PROPERTY(bool cb READ cb NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed)
    Q_PROPERTY(bool ripples READ ripples NOTIFY changed)
    Q_PROPERTY(bool haptics READ haptics NOTIFY changed)
    Q_PROPERTY(bool cSound READ cSound NOTIFY changed)
    Q_PROPERTY(bool autoAdvance READ autoAdvance NOTIFY changed)
    Q_PROPERTY(bool takhreej READ takhreej NOTIFY changed)
    Q_PROPERTY(bool rM READ rM NOTIFY changed)
    Q_PROPERTY(bool rE READ rE NOTIFY changed)
    Q_PROPERTY(bool rS READ rS NOTIFY changed)
    // Reminder times in minutes after midnight, and split for time pickers.
    Q_PROPERTY(int tM READ tM NOTIFY changed)
    Q_PROPERTY(int tE READ tE NOTIFY changed)
    Q_PROPERTY(int tS READ tS NOTIFY changed)
    Q_PROPERTY(int tMHour READ tMHour NOTIFY changed)
    Q_PROPERTY(int tMMinute READ tMMinute NOTIFY changed)
    Q_PROPERTY(int tEHour READ tEHour NOTIFY changed)
    Q_PROPERTY(int tEMinute READ tEMinute NOTIFY changed)
    Q_PROPERTY(int tSHour READ tSHour NOTIFY changed)
    Q_PROPERTY(int tSMinute READ tSMinute NOTIFY changed)
    // The periodic reminder (keys "rP", "pEvery", "pFrom", "pTo").
    Q_PROPERTY(bool rP READ rP NOTIFY changed)
    Q_PROPERTY(int pEvery READ pEvery NOTIFY changed)
    Q_PROPERTY(int pFrom READ pFrom NOTIFY changed)
    Q_PROPERTY(int pTo READ pTo NOTIFY changed)

public:
    explicit SettingsStore(QObject *parent = nullptr);

    // Fills every field from the store (absent or wrong-kind keys give the
    // default), remembers it for later saves and emits changed() once.
    void loadSettings(PreferencesStore *prefs);

    const Settings &values() const { return m_values; }

    // Runs the change, clamps, notifies every listener, then writes every key.
    void update(const std::function<void(Settings &)> &change);

    // The interface's way to change one setting, by preference key. The value
    // must be of the key's kind (theme and accent as index, tM/tE/tS/pFrom/pTo as
    // minutes after midnight, pEvery as minutes); returns false and changes nothing otherwise.
    Q_INVOKABLE bool set(const QString &key, const QVariant &value);

    int theme() const { return static_cast<int>(m_values.theme); }
    int accent() const { return static_cast<int>(m_values.accent); }
    QString lang() const { return m_values.lang; }
    double textScale() const { return m_values.textScale; }
    double lineHeight() const { return m_values.lineHeight; }
    QString font() const { return m_values.font; }
    bool cb() const { return m_values.cb; }
    bool reduceMotion() const { return m_values.reduceMotion; }
    bool ripples() const { return m_values.ripples; }
    bool haptics() const { return m_values.haptics; }
    bool cSound() const { return m_values.cSound; }
    bool autoAdvance() const { return m_values.autoAdvance; }
    bool takhreej() const { return m_values.takhreej; }
    bool rM() const { return m_values.rM; }
    bool rE() const { return m_values.rE; }
    bool rS() const { return m_values.rS; }
    int tM() const { return m_values.tM.minutes(); }
    int tE() const { return m_values.tE.minutes(); }
    int tS() const { return m_values.tS.minutes(); }
    int tMHour() const { return m_values.tM.hour; }
    int tMMinute() const { return m_values.tM.minute; }
    int tEHour() const { return m_values.tE.hour; }
    int tEMinute() const { return m_values.tE.minute; }
    int tSHour() const { return m_values.tS.hour; }
    int tSMinute() const { return m_values.tS.minute; }
    bool rP() const { return m_values.rP; }
    int pEvery() const { return m_values.pEvery; }
    int pFrom() const { return m_values.pFrom.minutes(); }
    int pTo() const { return m_values.pTo.minutes(); }

signals:
    void changed();

private:
    void saveAll();

    Settings m_values;
    QPointer<PreferencesStore> m_prefs;
};
