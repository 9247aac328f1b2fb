#include "reading/tickplayer.h"

TickPlayer::TickPlayer(VoiceFactory factory)
    : m_factory(std::move(factory))
{
}

void TickPlayer::prepare()
{
    // Once per run, even when it fails part-way: a broken audio setup is not retried
    // on every tap.
    if (m_prepared)
        return;
    m_prepared = true;
    if (!m_factory)
        return;
    for (int i = 0; i < kPoolSize; ++i) {
        std::unique_ptr<TickVoice> voice = m_factory();
        if (!voice)
            return;
        m_pool.push_back(std::move(voice));
    }
}

void TickPlayer::playTick()
{
    prepare();
    const qint64 i = m_next++;
    if (m_pool.empty())
        return;
    TickVoice &voice = *m_pool[size_t(i % qint64(m_pool.size()))];
    voice.stop();
    voice.play();
}
