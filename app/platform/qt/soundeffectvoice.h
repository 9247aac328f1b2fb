#pragma once

#include "platform/tickvoice.h"

#include <QSoundEffect>
#include <QUrl>

// A tick voice on QSoundEffect: the sound stays loaded between plays and mixes with
// other audio. Without an audio device it plays nothing and reports nothing.
class SoundEffectVoice final : public TickVoice
{
public:
    explicit SoundEffectVoice(const QUrl &source);
    void stop() override;
    void play() override;

private:
    QSoundEffect m_effect;
};
