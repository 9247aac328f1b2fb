#pragma once

#include <cstdint>

// A tiny deterministic generator (mulberry32) for the scattered details of the
// scenes: made afresh with a fixed seed on every paint, it replays the same
// sequence, so stars, rain and flowers never jump between repaints.
class SceneRandom
{
public:
    explicit SceneRandom(std::uint32_t seed) : m_state(seed) {}

    // The next uniform number in [0, 1).
    double next()
    {
        std::uint32_t z = (m_state += 0x6D2B79F5u);
        z = (z ^ (z >> 15)) * (z | 1u);
        z ^= z + (z ^ (z >> 7)) * (z | 61u);
        return double(z ^ (z >> 14)) / 4294967296.0;
    }

private:
    std::uint32_t m_state;
};
