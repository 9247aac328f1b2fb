// Windows only: the system's scheduled toasts (C++/WinRT). Each toast is tagged with
// its id so it can be found again to cancel.
#include "toastnotificationservice.h"

#include "platform/linux/periodicdelivery.h"
#include "platform/pagelaunch.h"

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

const wchar_t periodicGroup[] = L"periodic";

// The generic template: the title on the first line, the body on the second. The texts
// go in as text nodes, never as markup. `launch` is the page's launch text: activating
// the toast (foreground, the default) hands it to the activator the program serves
// (the host's ToastActivator), which opens that page.
XmlDocument toastXml(const QString &title, const QString &body, const QString &launch)
{
    XmlDocument xml = ToastNotificationManager::GetTemplateContent(ToastTemplateType::ToastText02);
    auto texts = xml.GetElementsByTagName(L"text");
    texts.Item(0).AppendChild(xml.CreateTextNode(wide(title)));
    texts.Item(1).AppendChild(xml.CreateTextNode(wide(body)));
    if (!launch.isEmpty()) {
        auto toast = xml.SelectSingleNode(L"/toast").as<winrt::Windows::Data::Xml::Dom::XmlElement>();
        toast.SetAttribute(L"launch", wide(launch));
    }
    return xml;
}

winrt::Windows::Foundation::DateTime systemTime(const QDateTime &instant)
{
    const auto at = std::chrono::system_clock::time_point(std::chrono::milliseconds(instant.toMSecsSinceEpoch()));
    return winrt::clock::from_sys(at);
}

// An unpackaged program names its toasts' sender in the registry: the display name and
// the activator the system calls back with a toast's launch text. The host serves that
// activator and records itself as its server (host/win32host.h).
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

bool ToastNotificationService::schedule(int id, const QString &title, const QString &body, const QDateTime &instant,
                                        int chapter)
{
    try {
        cancel(id);
        m_daily.insert(id, instant);
        ScheduledToastNotification toast(toastXml(title, body, pageLaunchText(chapterPageArguments(chapter))),
                                         systemTime(instant));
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
        m_daily.remove(id);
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

bool ToastNotificationService::setPeriodic(const PeriodicRule &rule)
{
    try {
        const auto notifier = ToastNotificationManager::CreateToastNotifier(m_appId);
        for (const ScheduledToastNotification &toast : notifier.GetScheduledToastNotifications()) {
            if (toast.Group() == periodicGroup)
                notifier.RemoveFromSchedule(toast);
        }
        if (!rule.on())
            return true;
        QList<int> set;
        for (const PeriodicText &t : rule.texts)
            set.append(t.item);
        QList<int> used;
        const QDateTime end = QDateTime::currentDateTimeUtc().addDays(periodicToastDays);
        std::optional<QDateTime> moment =
                nextPeriodicMoment(rule, QDateTime::currentDateTimeUtc(), m_daily.values(), QTimeZone::systemTimeZone());
        for (int n = 0; moment && *moment < end; ++n) {
            const std::optional<QDateTime> next = nextPeriodicMoment(rule, *moment, m_daily.values(), QTimeZone::systemTimeZone());
            const RotationPick pick = pickInRotation(set, used);
            used = pick.used;
            const PeriodicText &text = rule.texts.at(pick.index);
            ScheduledToastNotification toast(toastXml(rule.title, text.body, pageLaunchText(itemPageArguments(text.item))),
                                             systemTime(*moment));
            // One tag for the group: each one replaces the one before on screen.
            toast.Tag(L"periodic");
            toast.Group(periodicGroup);
            if (next)
                toast.ExpirationTime(systemTime(*next));
            notifier.AddToSchedule(toast);
            moment = next;
        }
        return true;
    } catch (const winrt::hresult_error &) {
        return false;
    }
}
