/*
 * Accepts a pulse of whatever kind and does nothing.
 */
#include "platform/haptics.h"

void DesktopHaptics::pulse(HapticKind)
{
}
