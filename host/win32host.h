#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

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

struct ToastState;

// Where a reminder toast's activation arrives. Windows hands the toast's launch text to
// the COM class its sender names as activator (INotificationActivationCallback): in the
// copy that serves the class, or else in a copy it starts for the purpose from the
// command line recorded as the class's server (startedForToast). The launch text becomes
// the page's arguments (platform/pagelaunch.h), which go on as a command line would: to
// the running copy through the single-instance hand-over, or to this copy's start.
class ToastActivator
{
public:
    // The build's activator GUID, without braces.
    explicit ToastActivator(const QString &clsid);
    ~ToastActivator();
    ToastActivator(const ToastActivator &) = delete;
    ToastActivator &operator=(const ToastActivator &) = delete;

    // Whether COM started this copy to serve an activation.
    static bool startedForToast(const QStringList &arguments);

    // Serves the class and waits, dispatching this thread's messages, for the activation
    // COM started this copy for: its page's arguments, empty when it names no page or
    // none came within waitMs.
    QStringList awaitActivation(int waitMs);
    // Serves the class for as long as this object lives, records this executable as its
    // server, and gives each activation's arguments to `opened` from the event loop.
    void serve(std::function<void(const QStringList &arguments)> opened);

private:
    bool registerClass();

    std::shared_ptr<ToastState> m_state;
    QString m_clsid;
    unsigned long m_cookie = 0;
    bool m_registered = false;
};
}
