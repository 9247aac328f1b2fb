/*
 * Connects the program to Windows: its console, COM, a title bar that follows the light or dark
 * setting, and toast activations. For a toast, COM asks the class factory for a callback object,
 * which turns the launch text into page arguments. Until a handler is set, these wait in a state
 * shared with the ToastActivator, where awaitActivation finds them; once serve has set one, they
 * reach it through the event loop. COM must be initialised before the class is registered, and the
 * registering thread must keep handling messages for activations to arrive.
 */
#include "win32host.h"
#include "hostwindow.h"
#include "platform/pagelaunch.h"

#include <QAbstractNativeEventFilter>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <atomic>
#include <cstdio>
#include <io.h>
#include <ios>
#include <optional>
#include <string>
#include <windows.h>
#include <dwmapi.h>
#include <objbase.h>

#if __has_include(<NotificationActivationCallback.h>)
#include <NotificationActivationCallback.h>
#else
// As the Windows SDK declares it (NotificationActivationCallback.h), which MinGW-w64 lacks.
struct NOTIFICATION_USER_INPUT_DATA {
    LPCWSTR Key;
    LPCWSTR Value;
};
struct INotificationActivationCallback : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Activate(LPCWSTR appUserModelId, LPCWSTR invokedArgs,
                                               const NOTIFICATION_USER_INPUT_DATA *data, ULONG count) = 0;
};
#endif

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
    // A single-threaded apartment receives calls to its objects through this thread's message
    // queue, which awaitActivation and later the event loop empty.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

// main declares this scope before the ToastActivator, so the class is revoked while COM is still
// up.
ComScope::~ComScope()
{
    CoUninitialize();
}

namespace {

void applyTitleBarTheme(QWindow *window)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    // RRF_RT_REG_DWORD makes the call fail for a value of any other type, so such a value counts
    // as absent.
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
        // The QPointer becomes null when the window is destroyed, so a filter that outlives it
        // only passes messages on.
        if (eventType != "windows_generic_MSG" || !m_window)
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        // Windows broadcasts the setting change to top-level windows; only the message sent to
        // this one is acted on.
        if (msg->hwnd != reinterpret_cast<HWND>(m_window->winId()))
            return false;
        // lParam can be null in a WM_SETTINGCHANGE, so it is tested before it is read as text.
        const bool colourSet = msg->message == WM_SETTINGCHANGE && msg->lParam &&
                HostWindow::isColourModeChange(QString::fromWCharArray(reinterpret_cast<const wchar_t *>(msg->lParam)));
        // The message does not carry the new mode; it is read from the registry again.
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

// --- toast activation ------------------------------------------------------------------

struct ToastState {
    std::function<void(const QStringList &)> opened; // set once the copy serves for good
    std::optional<QStringList> awaited;             // the activation a COM start waits for
};

namespace {

// The argument COM's start of the activator's server carries (COM adds "-Embedding").
const wchar_t toastActivatedFlag[] = L"-ToastActivated";

// IID_INotificationActivationCallback.
const IID activationCallbackIid = {0x53e31837, 0x6600, 0x4a81, {0x93, 0x95, 0x75, 0xcf, 0xfe, 0x74, 0x6f, 0x94}};

// IUnknown for a COM object of one interface, `iid`, reference counted and deleted
// at the last Release.
template <typename Interface>
class ComObject : public Interface
{
public:
    explicit ComObject(const IID &iid) : m_iid(iid) {}
    virtual ~ComObject() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (!object)
            return E_POINTER;
        // Any interface but these two is refused with a null pointer, so the cast below is right
        // for both.
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, m_iid)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<Interface *>(this);
        // The pointer handed out counts as a reference of its own, which the caller must release.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because the members are gone after the delete.
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

private:
    const IID m_iid;
    // Starts at 1 for whoever creates the object, who must call Release after handing it on.
    std::atomic<ULONG> m_references {1};
};

class ActivationCallback final : public ComObject<INotificationActivationCallback>
{
public:
    explicit ActivationCallback(std::shared_ptr<ToastState> state)
        : ComObject(activationCallbackIid), m_state(std::move(state)) {}

    // Called on the thread that registered the class (a single-threaded apartment),
    // from its message loop. The page opens from the event loop, after this call.
    HRESULT STDMETHODCALLTYPE Activate(LPCWSTR, LPCWSTR invokedArgs, const NOTIFICATION_USER_INPUT_DATA *,
                                       ULONG) override
    {
        const QStringList arguments =
                pageArgumentsFromLaunch(invokedArgs ? QString::fromWCharArray(invokedArgs) : QString());
        // With a handler set, every activation is queued for it. Before that, only the first is
        // kept, and later ones are dropped.
        if (m_state->opened) {
            // The handler and the arguments are copied into the queued call, which therefore does
            // not depend on this object still existing.
            QMetaObject::invokeMethod(qApp, [opened = m_state->opened, arguments] { opened(arguments); },
                                      Qt::QueuedConnection);
        } else if (!m_state->awaited) {
            m_state->awaited = arguments;
        }
        return S_OK;
    }

private:
    // Ownership is shared because COM may hold this object after the ToastActivator is gone.
    std::shared_ptr<ToastState> m_state;
};

class ActivatorFactory final : public ComObject<IClassFactory>
{
public:
    explicit ActivatorFactory(std::shared_ptr<ToastState> state)
        : ComObject(IID_IClassFactory), m_state(std::move(state)) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown *outer, REFIID iid, void **object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        // The new callback holds one reference. If QueryInterface succeeds the count goes to 2,
        // and Release leaves the caller's 1; if it fails, Release takes the count to 0 and deletes
        // the callback.
        auto *callback = new ActivationCallback(m_state);
        const HRESULT result = callback->QueryInterface(iid, object);
        callback->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

private:
    std::shared_ptr<ToastState> m_state;
};

// HKCU\Software\Classes\CLSID\{clsid}\LocalServer32: this executable, so that COM can
// start it for an activation while no copy runs. Written on every run, so a moved or
// updated program is found again.
void recordServer(const QString &clsid)
{
    const std::wstring key = L"Software\\Classes\\CLSID\\{" + clsid.toStdWString() + L"}\\LocalServer32";
    // The quotes keep a path with spaces in one piece, and the flag is what startedForToast looks
    // for in the process COM starts.
    const std::wstring command = L"\"" + QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdWString()
            + L"\" " + toastActivatedFlag;
    HKEY handle = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle, nullptr)
        != ERROR_SUCCESS)
        return;
    // The null name writes the key's default value, where COM looks for the command. The size is
    // in bytes and includes the ending null: 10 characters give 22.
    RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE *>(command.c_str()),
                   DWORD((command.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
}

} // namespace

ToastActivator::ToastActivator(const QString &clsid)
    : m_state(std::make_shared<ToastState>())
    , m_clsid(clsid)
{
}

ToastActivator::~ToastActivator()
{
    // The cookie means something only after a successful registration.
    if (m_registered)
        CoRevokeClassObject(m_cookie);
}

bool ToastActivator::startedForToast(const QStringList &arguments)
{
    return arguments.contains(QString::fromWCharArray(toastActivatedFlag));
}

bool ToastActivator::registerClass()
{
    // Both awaitActivation and serve come here. A success is remembered, so the class is
    // registered once; after a failure the next call tries again.
    if (m_registered)
        return true;
    CLSID clsid;
    // CLSIDFromString needs the braces, which m_clsid is expected not to have.
    const std::wstring braced = L"{" + m_clsid.toStdWString() + L"}";
    if (FAILED(CLSIDFromString(braced.c_str(), &clsid)))
        return false;
    auto *factory = new ActivatorFactory(m_state);
    DWORD cookie = 0;
    // REGCLS_MULTIPLEUSE lets one registration answer repeated activations, so serve can go on
    // with the one awaitActivation made.
    const HRESULT result = CoRegisterClassObject(clsid, factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie);
    factory->Release(); // COM holds it while it is registered
    if (FAILED(result))
        return false;
    m_cookie = cookie;
    m_registered = true;
    return true;
}

QStringList ToastActivator::awaitActivation(int waitMs)
{
    if (!registerClass())
        return {};
    // The end is fixed before the loop, so unrelated messages cannot stretch the wait: woken after
    // 3000 of 10000 ms, it waits at most 7000 more.
    const ULONGLONG end = GetTickCount64() + ULONGLONG(waitMs);
    while (!m_state->awaited) {
        const ULONGLONG now = GetTickCount64();
        if (now >= end)
            break;
        // No handles are waited on, only messages or the timeout. MWMO_INPUTAVAILABLE also returns
        // for messages already seen but still queued, which would otherwise be slept through.
        MsgWaitForMultipleObjectsEx(0, nullptr, DWORD(end - now), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        MSG message;
        // Dispatching is what lets COM deliver Activate on this thread; that call fills awaited
        // and so ends the outer loop.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // A timeout gives an empty list, and so does an activation without page arguments, though that
    // one ends the wait at once.
    return m_state->awaited.value_or(QStringList());
}

void ToastActivator::serve(std::function<void(const QStringList &arguments)> opened)
{
    // Set before the class is registered, so an activation that arrives straight after finds the
    // handler.
    m_state->opened = std::move(opened);
    if (registerClass())
        recordServer(m_clsid);
}

}
