#pragma once

#include "core/uilanguage.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// What the time picker dialog shows and how each key and touch changes it: hours
// first, then minutes, on a 12-hour dial with AM/PM or a 24-hour dial with an inner
// ring, as the interface language's time format counts. The dialog only draws it.
//
//   TimePickerState { id: pick; english: AppRoot.english; minutes: 390 }
//   Keys.onUpPressed: pick.step(1)      // the hand one hour (or minute) on
//   Keys.onPressed: e => pick.typeDigit(Number(e.text))
class TimePickerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Minutes after midnight, 0…1439.
    Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY changed)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY changed)
    Q_PROPERTY(bool use24Hour READ use24Hour NOTIFY changed)
    // The dial sets minutes (else hours).
    Q_PROPERTY(bool choosingMinutes READ choosingMinutes WRITE setChoosingMinutes NOTIFY changed)
    Q_PROPERTY(bool pm READ pm WRITE setPm NOTIFY changed)
    Q_PROPERTY(QString hourText READ hourText NOTIFY changed)
    Q_PROPERTY(QString minuteText READ minuteText NOTIFY changed)
    Q_PROPERTY(QString amText READ amText NOTIFY changed)
    Q_PROPERTY(QString pmText READ pmText NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    // The hand: its position 0…11 (hours) or 0…59 (minutes) clockwise from the top, and
    // whether it points at the inner ring (24-hour hours 00 and 13…23).
    Q_PROPERTY(int handPosition READ handPosition NOTIFY changed)
    Q_PROPERTY(int handSteps READ handSteps NOTIFY changed)
    Q_PROPERTY(bool handInner READ handInner NOTIFY changed)
    // The twelve labels of the dial from the top, clockwise; the inner ring's are empty
    // unless hours are counted to 24.
    Q_PROPERTY(QStringList outerLabels READ outerLabels NOTIFY changed)
    Q_PROPERTY(QStringList innerLabels READ innerLabels NOTIFY changed)
    // What a screen reader says for the dial: "Hour 6 AM", "Minute 30".
    Q_PROPERTY(QString dialValueText READ dialValueText NOTIFY changed)

public:
    explicit TimePickerState(QObject *parent = nullptr);

    int minutes() const { return m_hour * 60 + m_minute; }
    void setMinutes(int minutes);
    bool english() const { return m_language == UiLanguage::En; }
    void setEnglish(bool english);
    bool use24Hour() const;
    bool choosingMinutes() const { return m_choosingMinutes; }
    void setChoosingMinutes(bool minutes);
    bool pm() const { return m_hour >= 12; }
    void setPm(bool pm);

    QString hourText() const;
    QString minuteText() const;
    QString amText() const;
    QString pmText() const;
    QString timeText() const;
    int handPosition() const;
    int handSteps() const { return m_choosingMinutes ? 60 : 12; }
    bool handInner() const;
    QStringList outerLabels() const;
    QStringList innerLabels() const;
    QString dialValueText() const;

    // Moves the hand by `delta` hours or minutes, round the dial; the hours keep AM/PM.
    Q_INVOKABLE void step(int delta);
    // A typed digit: hours take one or two digits, then minutes take theirs. Returns
    // false for a digit that cannot start or continue the field (it is ignored).
    Q_INVOKABLE bool typeDigit(int digit);
    // A touch of the dial at `degrees` clockwise from the top, on the inner ring or not.
    // `release` ends a touch: on hours it moves on to minutes.
    Q_INVOKABLE void pickAt(qreal degrees, bool inner, bool release);

signals:
    void changed();

private:
    void setHour(int hour24);
    QString number(int n, int width) const;

    UiLanguage m_language = UiLanguage::Ar;
    int m_hour = 0;
    int m_minute = 0;
    bool m_choosingMinutes = false;
    int m_pendingDigit = -1; // first digit of a two-digit entry
};
