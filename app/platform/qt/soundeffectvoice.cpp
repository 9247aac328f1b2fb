/*
 * Plays a sound once per call through a QSoundEffect, whose source is set at construction.
 */
#include "platform/qt/soundeffectvoice.h"

SoundEffectVoice::SoundEffectVoice(const QUrl &source)
{
    m_effect.setLoopCount(1);
    m_effect.setVolume(0.55f);
    m_effect.setSource(source); // loads in the background
}

void SoundEffectVoice::stop()
{
    m_effect.stop();
}

void SoundEffectVoice::play()
{
    m_effect.play();
}
