// Windows only: the system's scheduled toasts (C++/WinRT). Each toast is tagged with
// its id so it can be found again to cancel.
#include "toastnotificationservice.h"

#include <windows.h>
#include <shobjidl.h>
#include <winrt/Windows.Data.Xml.Dom.h>
#include <winrt/Windows.Foundation.Collections.h>
#include <winrt/Windows.UI.Notifications.h>

#include <chrono>
#include <string>

namespace {

using namespace winrt::Windows::UI::Notifications;
using winrt::Windows::Data::Xml::Dom::XmlDocument;

std::wstring wide(const QString &text)
{
    return text.toStdWString();
}

// An unpackaged program names its toasts' sender in the registry: the display name and
// the activator the system calls back (no handler: taps only bring nothing up).
bool registerAppId(const NotificationIdentity &identity)
{
    const std::wstring key = L"Software\\Classes\\AppUserModelId\\" + wide(identity.appUserModelId);
    HKEY handle = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle, nullptr)
        != ERROR_SUCCESS)
        return false;
    const std::wstring name = wide(identity.appName);
    const std::wstring guid = L"{" + wide(identity.activatorGuid) + L"}";
    const bool ok = RegSetValueExW(handle, L"DisplayName", 0, REG_SZ, reinterpret_cast<const BYTE *>(name.c_str()),
                                   DWORD((name.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS
            && RegSetValueExW(handle, L"CustomActivator", 0, REG_SZ, reinterpret_cast<const BYTE *>(guid.c_str()),
                              DWORD((guid.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    RegCloseKey(handle);
    return ok;
}

} // namespace

bool ToastNotificationService::setUp(const NotificationIdentity &identity)
{
    m_appId = wide(identity.appUserModelId);
    SetCurrentProcessExplicitAppUserModelID(m_appId.c_str());
    return registerAppId(identity);
}

bool ToastNotificationService::schedule(int id, const QString &title, const QString &body, const QDateTime &instant)
{
    try {
        cancel(id);
        // The generic template: the title on the first line, the body on the second. The
        // texts go in as text nodes, never as markup.
        XmlDocument xml = ToastNotificationManager::GetTemplateContent(ToastTemplateType::ToastText02);
        auto texts = xml.GetElementsByTagName(L"text");
        texts.Item(0).AppendChild(xml.CreateTextNode(wide(title)));
        texts.Item(1).AppendChild(xml.CreateTextNode(wide(body)));
        const auto at = std::chrono::system_clock::time_point(std::chrono::milliseconds(instant.toMSecsSinceEpoch()));
        ScheduledToastNotification toast(xml, winrt::clock::from_sys(at));
        toast.Tag(std::to_wstring(id));
        ToastNotificationManager::CreateToastNotifier(m_appId).AddToSchedule(toast);
        return true;
    } catch (const winrt::hresult_error &) {
        return false;
    }
}

bool ToastNotificationService::cancel(int id)
{
    try {
        const auto notifier = ToastNotificationManager::CreateToastNotifier(m_appId);
        const winrt::hstring tag{std::to_wstring(id)};
        for (const ScheduledToastNotification &toast : notifier.GetScheduledToastNotifications()) {
            if (toast.Tag() == tag)
                notifier.RemoveFromSchedule(toast);
        }
        return true;
    } catch (const winrt::hresult_error &) {
        return false;
    }
}
