/*
 * Accepts every haptic request and does nothing with it.
 */
#include "platform/qt/desktophaptics.h"

void DesktopHaptics::pulse(HapticKind)
{
}
