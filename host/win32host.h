#pragma once

// Windows-only pieces of the host; compiled only on Windows.
class QWindow;

namespace Win32Host {
void attachConsole();
struct ComScope {
    ComScope();
    ~ComScope();
};
// Applies the title-bar theme now and again whenever Windows' colour mode changes.
void followColourMode(QWindow *window);
}
