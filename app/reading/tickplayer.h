#pragma once

#include "platform/tickvoice.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

// The count tick: a small pool of voices prepared on the first tick and reused, so a
// new tick starts on a fresh voice while the previous one may still sound. Nothing
// here reports an error: a voice that cannot be made ends the preparation, and with
// no voices every tick is silent.
class TickPlayer
{
public:
    // Returns nullptr when a voice cannot be made.
    using VoiceFactory = TickVoiceFactory;

    static constexpr int kPoolSize = 3;

    explicit TickPlayer(VoiceFactory factory);

    void playTick();

    bool prepared() const { return m_prepared; }
    int voiceCount() const { return int(m_pool.size()); }
    qint64 ticksRequested() const { return m_next; }

private:
    void prepare();

    VoiceFactory m_factory;
    std::vector<std::unique_ptr<TickVoice>> m_pool;
    qint64 m_next = 0;
    bool m_prepared = false;
};
