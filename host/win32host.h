#pragma once

// Windows-only pieces of the host; compiled only on Windows.
class QWindow;

namespace Win32Host {
void attachConsole();
struct ComScope {
    ComScope();
    ~ComScope();
};
void applyTitleBarTheme(QWindow *window);
}
