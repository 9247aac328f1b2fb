/*
 * Holds the time being picked as a 24-hour hour and a minute, and derives from them what the dial
 * shows. Steps, typed digits and touches all change these two fields, hours through setHour(), and
 * emit changed() only when something shown differs. Choosing an hour by a completed entry or a
 * released touch moves the dial on to minutes. A first typed digit waits in m_pendingDigit until a
 * second digit joins it or another action clears it.
 */
#include "reminders/timepickerstate.h"

#include "core/numerals.h"
#include "core/uitext.h"
#include "reminders/timeofdaytext.h"

#include <cmath>

TimePickerState::TimePickerState(QObject *parent)
    : QObject(parent)
{
}

void TimePickerState::setMinutes(int minutes)
{
    minutes = qBound(0, minutes, 24 * 60 - 1);
    if (minutes == this->minutes())
        return;
    m_hour = minutes / 60;
    m_minute = minutes % 60;
    // A digit typed earlier must not join one typed after the time was replaced.
    m_pendingDigit = -1;
    emit changed();
}

void TimePickerState::setEnglish(bool english)
{
    const UiLanguage language = uiLanguage(english);
    if (language == m_language)
        return;
    m_language = language;
    emit changed();
}

bool TimePickerState::use24Hour() const
{
    return uses24HourClock(m_language);
}

void TimePickerState::setChoosingMinutes(bool minutes)
{
    // Cleared even when the field stays the same, so choosing it again starts a new entry.
    m_pendingDigit = -1;
    if (minutes == m_choosingMinutes)
        return;
    m_choosingMinutes = minutes;
    emit changed();
}

void TimePickerState::setPm(bool pm)
{
    if (pm == this->pm())
        return;
    // The check above means the hour is in the other half of the day, so the result stays within 0
    // to 23.
    setHour(pm ? m_hour + 12 : m_hour - 12);
}

void TimePickerState::setHour(int hour24)
{
    // The remainder of a negative number is negative in C++, hence the added 24: -1 becomes 23,
    // and 24 becomes 0.
    hour24 = ((hour24 % 24) + 24) % 24;
    if (hour24 == m_hour)
        return;
    m_hour = hour24;
    emit changed();
}

QString TimePickerState::number(int n, int width) const
{
    QString text = uiDigits(n, m_language);
    // U+0660 is the Arabic-Indic zero, so the padding matches the other digits.
    const QChar zero = m_language == UiLanguage::En ? u'0' : QChar(0x0660);
    while (text.size() < width)
        text.prepend(zero);
    return text;
}

QString TimePickerState::hourText() const
{
    if (use24Hour())
        return number(m_hour, 2);
    // Hours 0 and 12 both show as 12, and 15 shows as 3.
    return number(m_hour % 12 == 0 ? 12 : m_hour % 12, 1);
}

QString TimePickerState::minuteText() const
{
    return number(m_minute, 2);
}

QString TimePickerState::amText() const
{
    return ::amText(m_language);
}

QString TimePickerState::pmText() const
{
    return ::pmText(m_language);
}

QString TimePickerState::timeText() const
{
    return timeOfDayText({m_hour, m_minute}, m_language);
}

int TimePickerState::handPosition() const
{
    // Hours 3 and 15 share position 3, as 0 and 12 share the top; handInner() tells them apart on
    // the 24-hour dial.
    return m_choosingMinutes ? m_minute : m_hour % 12;
}

bool TimePickerState::handInner() const
{
    return !m_choosingMinutes && use24Hour() && (m_hour == 0 || m_hour > 12);
}

QStringList TimePickerState::outerLabels() const
{
    QStringList labels;
    for (int i = 0; i < 12; ++i)
        labels.append(m_choosingMinutes ? number(i * 5, 2) : number(i == 0 ? 12 : i, 1));
    return labels;
}

QStringList TimePickerState::innerLabels() const
{
    QStringList labels;
    if (m_choosingMinutes || !use24Hour())
        return labels;
    for (int i = 0; i < 12; ++i)
        labels.append(number(i == 0 ? 0 : i + 12, 2));
    return labels;
}

QString TimePickerState::dialValueText() const
{
    if (m_choosingMinutes)
        return uiText(m_language, "TimePickerState", QT_TRANSLATE_NOOP("TimePickerState", "Minute %1")).arg(number(m_minute, 2));
    QString hour = hourText();
    if (!use24Hour())
        hour += u' ' + (pm() ? pmText() : amText());
    //: %1 is the hour as the dial shows it, with AM or PM where the clock counts to 12
    return uiText(m_language, "TimePickerState", QT_TRANSLATE_NOOP("TimePickerState", "Hour %1")).arg(hour);
}

void TimePickerState::step(int delta)
{
    m_pendingDigit = -1;
    if (m_choosingMinutes) {
        // Minutes wrap without touching the hour: one step on from 59 gives 0.
        const int minute = ((m_minute + delta) % 60 + 60) % 60;
        if (minute != m_minute) {
            m_minute = minute;
            emit changed();
        }
        return;
    }
    if (use24Hour()) {
        setHour(m_hour + delta);
        return;
    }
    const int period = m_hour >= 12 ? 12 : 0;
    // Only the place within the half day wraps: 23 (11 PM) plus 1 gives 0 + 12 = 12, which is 12
    // PM.
    setHour(((m_hour % 12 + delta) % 12 + 12) % 12 + period);
}

bool TimePickerState::typeDigit(int digit)
{
    if (digit < 0 || digit > 9)
        return false;
    if (m_choosingMinutes) {
        if (m_pendingDigit >= 0) {
            const int minute = m_pendingDigit * 10 + digit;
            m_pendingDigit = -1;
            if (minute != m_minute) {
                m_minute = minute;
                emit changed();
            }
            return true;
        }
        if (digit <= 5)
            m_pendingDigit = digit; // a tens digit; "7" alone is 07
        // The first digit shows at once: "4" sets 04, and a following "5" makes it 45.
        if (digit != m_minute) {
            m_minute = digit;
            emit changed();
        }
        return true;
    }

    const bool h24 = use24Hour();
    const int period = m_hour >= 12 ? 12 : 0;
    // Turns a shown hour into a 24-hour one within the current half: 12 gives 0 in the morning and
    // 12 in the afternoon.
    auto hour24Of = [&](int shown) { return h24 ? shown : shown % 12 + period; };
    if (m_pendingDigit >= 0) {
        const int shown = m_pendingDigit * 10 + digit;
        m_pendingDigit = -1;
        // On the 12-hour clock, "1" then "5" makes 15, which is refused; the 5 is then taken alone
        // below and sets 5 o'clock.
        if (h24 ? shown <= 23 : (shown >= 1 && shown <= 12)) {
            setHour(hour24Of(shown));
            setChoosingMinutes(true);
            return true;
        }
        // Not an hour with the digit before it: the digit starts the entry afresh.
    }
    const int lastTens = h24 ? 2 : 1; // the largest first digit of a two-digit hour
    if (digit <= lastTens) {
        m_pendingDigit = digit;
        // A lone 0 is no hour on the 12-hour clock, so the hour stays until the next digit: "0"
        // then "7" sets 7.
        if (digit > 0 || h24)
            setHour(hour24Of(digit));
        return true;
    }
    // No two-digit hour starts with this digit, so the entry is complete.
    setHour(hour24Of(digit));
    setChoosingMinutes(true);
    return true;
}

void TimePickerState::pickAt(qreal degrees, bool inner, bool release)
{
    m_pendingDigit = -1;
    // Brings any angle into one turn from the top: -30 becomes 330.
    const qreal turn = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
    if (m_choosingMinutes) {
        // Each minute covers 6 degrees. 358 degrees rounds to 60, which the remainder turns into
        // 0.
        const int minute = static_cast<int>(std::lround(turn / 6.0)) % 60;
        if (minute != m_minute) {
            m_minute = minute;
            emit changed();
        }
        return;
    }
    const int position = static_cast<int>(std::lround(turn / 30.0)) % 12;
    // With 24 hours the ring decides: position 3 is 15 on the inner and 3 on the outer, and the
    // top is 0 or 12. With 12 hours the current half of the day is kept.
    if (use24Hour())
        setHour(inner ? (position == 0 ? 0 : position + 12) : (position == 0 ? 12 : position));
    else
        setHour(position + (m_hour >= 12 ? 12 : 0));
    // While the finger still drags, the dial must stay on hours.
    if (release)
        setChoosingMinutes(true);
}
