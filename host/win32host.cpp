#include "win32host.h"
#include "hostwindow.h"

#include <QWindow>
#include <cstdio>
#include <io.h>
#include <windows.h>
#include <dwmapi.h>
#include <objbase.h>

namespace Win32Host {

void attachConsole()
{
    // Diagnostics go to the console of a parent command prompt, or to a new one under a debugger.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) {
        if (AllocConsole()) {
            FILE *unused = nullptr;
            if (freopen_s(&unused, "CONOUT$", "w", stdout))
                _dup2(_fileno(stdout), 1);
            if (freopen_s(&unused, "CONOUT$", "w", stderr))
                _dup2(_fileno(stdout), 2);
            std::ios::sync_with_stdio();
        }
    }
}

ComScope::ComScope()
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

ComScope::~ComScope()
{
    CoUninitialize();
}

void applyTitleBarTheme(QWindow *window)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER,
                                        L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                                        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
    const auto dark = HostWindow::darkTitleBarFrom(status == ERROR_SUCCESS ? std::optional<quint32>(value)
                                                                           : std::nullopt);
    if (!dark)
        return;
    const BOOL on = *dark ? TRUE : FALSE;
    constexpr DWORD immersiveDarkMode = 20;
    DwmSetWindowAttribute(reinterpret_cast<HWND>(window->winId()), immersiveDarkMode, &on, sizeof(on));
}

}
