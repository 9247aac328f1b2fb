#pragma once

// The platform's haptic feedback: one short pulse of a kind per call. Calls never
// fail visibly; a device without a vibration motor simply feels nothing.
enum class HapticKind { SelectionClick, MediumImpact, HeavyImpact };

class Haptics
{
public:
    virtual ~Haptics() = default;
    virtual void pulse(HapticKind kind) = 0;
};
