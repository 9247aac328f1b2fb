#pragma once

#include <memory>

class NotificationService;
class ShareSheet;
class SystemAppearance;
class UrlLauncher;
class WindowCover;

// The services whose implementation differs by system, defined once in
// platform/linux and once in platform/windows. Only registerDesktopServices calls them.
namespace SystemServices {
std::unique_ptr<NotificationService> makeNotifications();
std::unique_ptr<SystemAppearance> makeAppearance();
std::unique_ptr<ShareSheet> makeShareSheet(UrlLauncher *launcher);
// Null where the desktop never reports a window as covered.
std::unique_ptr<WindowCover> makeWindowCover();
}
