#pragma once

#include <QRect>
#include <QString>
#include <optional>

// The window constants and the pure parts of the Windows-only host calls, kept here so
// they are tested on every platform.
namespace HostWindow {
inline constexpr char title[] = "نورالين";
inline constexpr int originX = 10;
inline constexpr int originY = 10;
inline constexpr int width = 1100;
inline constexpr int height = 820;

// The window rectangle in device pixels for a monitor's DPI (96 = scale 1); each
// product is truncated toward zero.
QRect scaledRect(int dpi);

// The dark-title-bar decision from the registry's "AppsUseLightTheme" value: no value
// leaves the title bar as the system has it.
std::optional<bool> darkTitleBarFrom(std::optional<quint32> appsUseLightTheme);

// Whether a WM_SETTINGCHANGE names the area of the light/dark apps setting.
bool isColourModeChange(const QString &settingArea);
}
