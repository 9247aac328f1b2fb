#pragma once

#include "platform/haptics.h"

// Desktops have no vibration motor.
class DesktopHaptics final : public Haptics
{
public:
    void pulse(HapticKind kind) override;
};
