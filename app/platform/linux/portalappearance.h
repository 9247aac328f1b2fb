#pragma once

#include "platform/systemappearance.h"

#include <QDBusConnection>
#include <QDBusVariant>

// The appearance from the freedesktop settings portal: "color-scheme" of
// org.freedesktop.appearance and GNOME's "enable-animations" and
// "text-scaling-factor", read at start and followed through SettingChanged.
// Without a portal on the bus the defaults stand.
class PortalAppearance final : public SystemAppearance
{
    Q_OBJECT
public:
    explicit PortalAppearance(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                              QObject *parent = nullptr);

    void start() override;
    // False when the change signal could not be subscribed (no bus): only the first read counts.
    bool following() const { return m_following; }

    // One portal value applied to `values`; false when the key is not ours or the
    // value is unusable. Public so the mapping is testable without a bus.
    static bool apply(Values &values, const QString &ns, const QString &key, const QVariant &value);

private slots:
    void onSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value);

private:
    void read(const QString &ns, const QString &key);

    QDBusConnection m_bus;
    bool m_following = false;
};
