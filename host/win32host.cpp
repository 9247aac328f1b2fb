#include "win32host.h"
#include "hostwindow.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <cstdio>
#include <io.h>
#include <ios>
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

namespace {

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

// Windows announces a switch between light and dark apps with WM_SETTINGCHANGE naming
// "ImmersiveColorSet"; the accent colour comes with WM_DWMCOLORIZATIONCOLORCHANGED.
class ColourModeFilter : public QAbstractNativeEventFilter
{
public:
    explicit ColourModeFilter(QWindow *window) : m_window(window) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "windows_generic_MSG" || !m_window)
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->hwnd != reinterpret_cast<HWND>(m_window->winId()))
            return false;
        const bool colourSet = msg->message == WM_SETTINGCHANGE && msg->lParam &&
                HostWindow::isColourModeChange(QString::fromWCharArray(reinterpret_cast<const wchar_t *>(msg->lParam)));
        if (colourSet || msg->message == WM_DWMCOLORIZATIONCOLORCHANGED)
            applyTitleBarTheme(m_window);
        return false; // Qt still handles the message
    }

private:
    QPointer<QWindow> m_window;
};

} // namespace

void followColourMode(QWindow *window)
{
    applyTitleBarTheme(window);
    // Lives as long as the application, which the window does not outlive.
    qApp->installNativeEventFilter(new ColourModeFilter(window));
}

}
