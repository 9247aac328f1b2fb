#include "systemappearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {
const auto portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const auto portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const auto portalInterface = QStringLiteral("org.freedesktop.portal.Settings");
const auto appearanceNs = QStringLiteral("org.freedesktop.appearance");
const auto gnomeNs = QStringLiteral("org.gnome.desktop.interface");

// The portal wraps values in one or two layers of variants depending on its version.
QVariant unwrap(QVariant v)
{
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    return v;
}
}

SystemAppearance::SystemAppearance(QObject *parent)
    : QObject(parent)
{
}

void SystemAppearance::start()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(portalService, portalPath, portalInterface, QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString,QString,QDBusVariant)));
    read(appearanceNs, QStringLiteral("color-scheme"));
    read(gnomeNs, QStringLiteral("enable-animations"));
    read(gnomeNs, QStringLiteral("text-scaling-factor"));
}

void SystemAppearance::read(const QString &ns, const QString &key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface,
                                                       QStringLiteral("Read"));
    call << ns << key;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, ns, key](QDBusPendingCallWatcher *w) {
        QDBusPendingReply<QVariant> reply = *w;
        if (!reply.isError())
            applySetting(ns, key, reply.value());
        w->deleteLater();
    });
}

void SystemAppearance::onSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value)
{
    applySetting(ns, key, value.variant());
}

void SystemAppearance::applySetting(const QString &ns, const QString &key, const QVariant &raw)
{
    const QVariant value = unwrap(raw);
    bool changedAny = false;
    if (ns == appearanceNs && key == QLatin1String("color-scheme")) {
        // 1 = prefer dark; 0 (no preference) and 2 (prefer light) read as light.
        const bool dark = value.toUInt() == 1;
        changedAny = dark != m_dark;
        m_dark = dark;
    } else if (ns == gnomeNs && key == QLatin1String("enable-animations")) {
        const bool on = value.toBool();
        changedAny = on != m_animations;
        m_animations = on;
    } else if (ns == gnomeNs && key == QLatin1String("text-scaling-factor")) {
        bool ok = false;
        const double scale = value.toDouble(&ok);
        if (ok && scale > 0 && scale != m_textScale) {
            m_textScale = scale;
            changedAny = true;
        }
    }
    if (changedAny)
        emit changed();
}
