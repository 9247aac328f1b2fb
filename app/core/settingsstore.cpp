#include "settingsstore.h"

#include "platform/preferencesstore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

template <typename Enum>
Enum enumAt(qint64 index, Enum last)
{
    return static_cast<Enum>(std::clamp<qint64>(index, 0, static_cast<qint64>(last)));
}

double clampReal(double value, double low, double high, double fallback)
{
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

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
        return static_cast<qint64>(std::min<qulonglong>(u, std::numeric_limits<qint64>::max()));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // Numbers from QML arrive as doubles; only whole ones are integers.
        const double d = value.toDouble();
        if (!std::isfinite(d) || d != std::trunc(d))
            return std::nullopt;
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
    if (const auto i = variantInteger(value))
        return static_cast<double>(*i);
    return std::nullopt;
}

} // namespace

TimeOfDay TimeOfDay::fromMinutes(qint64 minutes)
{
    const qint64 hour = minutes / 60; // truncates towards zero
    const qint64 minute = ((minutes % 60) + 60) % 60;
    return {static_cast<int>(std::clamp<qint64>(hour, 0, 23)), static_cast<int>(minute)};
}

void Settings::clamp()
{
    theme = enumAt(static_cast<qint64>(theme), ReadingTheme::Contrast);
    accent = enumAt(static_cast<qint64>(accent), Accent::Rose);
    if (lang != QLatin1String("en"))
        lang = QStringLiteral("ar");
    textScale = clampReal(textScale, 0.8, 2.6, 1.0);
    lineHeight = clampReal(lineHeight, 1.6, 2.8, 2.0);
    if (font != QLatin1String("amiri"))
        font = QStringLiteral("sch");
    // A period the settings do not offer takes the default.
    if (std::find(std::begin(periodicIntervals), std::end(periodicIntervals), pEvery) == std::end(periodicIntervals))
        pEvery = 30;
    for (TimeOfDay *t : {&tM, &tE, &tS, &pFrom, &pTo}) {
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
    Settings s;
    if (prefs) {
        s.theme = enumAt(prefs->getInt(QStringLiteral("theme")).value_or(0), ReadingTheme::Contrast);
        s.accent = enumAt(prefs->getInt(QStringLiteral("accent")).value_or(0), Accent::Rose);
        s.lang = prefs->getText(QStringLiteral("lang")).value_or(s.lang);
        s.textScale = prefs->getReal(QStringLiteral("textScale")).value_or(s.textScale);
        s.lineHeight = prefs->getReal(QStringLiteral("lineHeight")).value_or(s.lineHeight);
        s.font = prefs->getText(QStringLiteral("font")).value_or(s.font);

        const auto readBool = [prefs](const char *key, bool &field) {
            field = prefs->getBool(QLatin1String(key)).value_or(field);
        };
        readBool("cb", s.cb);
        readBool("reduceMotion", s.reduceMotion);
        readBool("ripples", s.ripples);
        readBool("haptics", s.haptics);
        readBool("cSound", s.cSound);
        readBool("autoAdvance", s.autoAdvance);
        readBool("takhreej", s.takhreej);
        readBool("rM", s.rM);
        readBool("rE", s.rE);
        readBool("rS", s.rS);

        const auto readTime = [prefs](const char *key, TimeOfDay &field) {
            if (const auto v = prefs->getInt(QLatin1String(key)))
                field = TimeOfDay::fromMinutes(*v);
        };
        readTime("tM", s.tM);
        readTime("tE", s.tE);
        readTime("tS", s.tS);

        // The periodic reminder.
        readBool("rP", s.rP);
        s.pEvery = static_cast<int>(std::clamp<qint64>(prefs->getInt(QStringLiteral("pEvery")).value_or(s.pEvery), 0, 24 * 60));
        readTime("pFrom", s.pFrom);
        readTime("pTo", s.pTo);
    }
    s.clamp();
    m_values = s;
    emit changed();
}

void SettingsStore::update(const std::function<void(Settings &)> &change)
{
    change(m_values);
    m_values.clamp();
    emit changed();
    saveAll();
}

void SettingsStore::saveAll()
{
    if (!m_prefs)
        return;
    PreferencesStore &p = *m_prefs;
    const Settings &s = m_values;
    p.setInt(QStringLiteral("theme"), static_cast<int>(s.theme));
    p.setInt(QStringLiteral("accent"), static_cast<int>(s.accent));
    p.setText(QStringLiteral("lang"), s.lang);
    p.setReal(QStringLiteral("textScale"), s.textScale);
    p.setReal(QStringLiteral("lineHeight"), s.lineHeight);
    p.setText(QStringLiteral("font"), s.font);
    p.setBool(QStringLiteral("cb"), s.cb);
    p.setBool(QStringLiteral("reduceMotion"), s.reduceMotion);
    p.setBool(QStringLiteral("ripples"), s.ripples);
    p.setBool(QStringLiteral("haptics"), s.haptics);
    p.setBool(QStringLiteral("cSound"), s.cSound);
    p.setBool(QStringLiteral("autoAdvance"), s.autoAdvance);
    p.setBool(QStringLiteral("takhreej"), s.takhreej);
    p.setBool(QStringLiteral("rM"), s.rM);
    p.setBool(QStringLiteral("rE"), s.rE);
    p.setBool(QStringLiteral("rS"), s.rS);
    p.setInt(QStringLiteral("tM"), s.tM.minutes());
    p.setInt(QStringLiteral("tE"), s.tE.minutes());
    p.setInt(QStringLiteral("tS"), s.tS.minutes());
    // The periodic reminder.
    p.setBool(QStringLiteral("rP"), s.rP);
    p.setInt(QStringLiteral("pEvery"), s.pEvery);
    p.setInt(QStringLiteral("pFrom"), s.pFrom.minutes());
    p.setInt(QStringLiteral("pTo"), s.pTo.minutes());
}

bool SettingsStore::set(const QString &key, const QVariant &value)
{
    std::function<void(Settings &)> change;

    if (key == QLatin1String("theme") || key == QLatin1String("accent")) {
        const auto i = variantInteger(value);
        if (!i)
            return false;
        const qint64 index = std::clamp<qint64>(*i, -1, 1000); // clamp() takes it from here
        if (key == QLatin1String("theme"))
            change = [index](Settings &s) { s.theme = static_cast<ReadingTheme>(index); };
        else
            change = [index](Settings &s) { s.accent = static_cast<Accent>(index); };
    } else if (key == QLatin1String("lang") || key == QLatin1String("font")) {
        if (value.typeId() != QMetaType::QString)
            return false;
        const QString text = value.toString();
        if (key == QLatin1String("lang"))
            change = [text](Settings &s) { s.lang = text; };
        else
            change = [text](Settings &s) { s.font = text; };
    } else if (key == QLatin1String("textScale") || key == QLatin1String("lineHeight")) {
        const auto r = variantReal(value);
        if (!r)
            return false;
        const double v = *r;
        if (key == QLatin1String("textScale"))
            change = [v](Settings &s) { s.textScale = v; };
        else
            change = [v](Settings &s) { s.lineHeight = v; };
    } else if (key == QLatin1String("pEvery")) {
        const auto i = variantInteger(value);
        if (!i)
            return false;
        const int every = static_cast<int>(std::clamp<qint64>(*i, 0, 24 * 60)); // clamp() takes it from here
        change = [every](Settings &s) { s.pEvery = every; };
    } else if (key == QLatin1String("tM") || key == QLatin1String("tE") || key == QLatin1String("tS")
               || key == QLatin1String("pFrom") || key == QLatin1String("pTo")) {
        const auto i = variantInteger(value);
        if (!i)
            return false;
        const TimeOfDay t = TimeOfDay::fromMinutes(*i);
        TimeOfDay Settings::*field = key == QLatin1String("tM") ? &Settings::tM
                : key == QLatin1String("tE")                    ? &Settings::tE
                : key == QLatin1String("tS")                    ? &Settings::tS
                : key == QLatin1String("pFrom")                 ? &Settings::pFrom
                                                                : &Settings::pTo;
        change = [t, field](Settings &s) { s.*field = t; };
    } else {
        static const std::pair<const char *, bool Settings::*> flags[] = {
            {"cb", &Settings::cb},
            {"reduceMotion", &Settings::reduceMotion},
            {"ripples", &Settings::ripples},
            {"haptics", &Settings::haptics},
            {"cSound", &Settings::cSound},
            {"autoAdvance", &Settings::autoAdvance},
            {"takhreej", &Settings::takhreej},
            {"rM", &Settings::rM},
            {"rE", &Settings::rE},
            {"rS", &Settings::rS},
            {"rP", &Settings::rP},
        };
        const auto found = std::find_if(std::begin(flags), std::end(flags),
                                        [&key](const auto &f) { return key == QLatin1String(f.first); });
        if (found == std::end(flags) || value.typeId() != QMetaType::Bool)
            return false;
        const bool on = value.toBool();
        bool Settings::*field = found->second;
        change = [on, field](Settings &s) { s.*field = on; };
    }

    update(change);
    return true;
}
