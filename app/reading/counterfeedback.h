#pragma once

#include "core/settingsstore.h"
#include "platform/haptics.h"
#include "reading/feedbackplan.h"
#include "reading/tickplayer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

// The tick and the haptic pulses that confirm a count, as the "cSound" and "haptics"
// settings allow. The completion flash belongs to the page that counts. The entry
// point makes the program's one instance from the platform's haptics and tick voices.
//
//   ReaderController { onCounted: completed => AppRoot.feedback.counted(completed) }
class CounterFeedback : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the entry point; reached as AppRoot.feedback")

public:
    // Read on every event, so a settings change applies to the next count.
    using SettingsSource = std::function<Settings()>;

    // `haptics` is not owned and may be null (no pulses); without `ticks` every tick is silent.
    CounterFeedback(SettingsSource settings, Haptics *haptics,
                    std::unique_ptr<TickPlayer> ticks, QObject *parent = nullptr);
    ~CounterFeedback() override;

    // A remembrance count; `completed` when it reached the item's target.
    Q_INVOKABLE void counted(bool completed);
    // A tasbeeh count; `roundDone` when it completed a round.
    Q_INVOKABLE void tasbeehCounted(bool roundDone);
    // The sample tick when the user turns the counter sound on.
    Q_INVOKABLE void soundSwitchedOn();
    // One tick, whatever the settings.
    Q_INVOKABLE void playTick();

private:
    void give(CountEvent event);

    SettingsSource m_settings;
    Haptics *m_haptics;
    std::unique_ptr<TickPlayer> m_ticks;
};
