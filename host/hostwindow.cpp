/*
 * Turns a DPI into a window rectangle and raw Windows settings into decisions, without calling
 * Windows; at 144 DPI the 1100 width becomes 1650.
 */
#include "hostwindow.h"

namespace HostWindow {

QRect scaledRect(int dpi)
{
    const double scale = dpi / 96.0;
    return QRect(int(originX * scale), int(originY * scale), int(width * scale), int(height * scale));
}

std::optional<bool> darkTitleBarFrom(std::optional<quint32> appsUseLightTheme)
{
    if (!appsUseLightTheme)
        return std::nullopt;
    return *appsUseLightTheme == 0;
}

bool isColourModeChange(const QString &settingArea)
{
    return settingArea == QLatin1String("ImmersiveColorSet");
}

}
