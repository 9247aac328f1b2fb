#pragma once

#include <functional>
#include <memory>

// One preloaded copy of the tick sound. It plays from the beginning on each play().
class TickVoice
{
public:
    virtual ~TickVoice() = default;
    virtual void stop() = 0;
    virtual void play() = 0;
};

// Makes one voice; returns nullptr when the sound cannot be loaded.
using TickVoiceFactory = std::function<std::unique_ptr<TickVoice>()>;
