/*
 * Maps desktop settings from the portal onto the dark, animations and textScale values. start()
 * subscribes to changes and sends three asynchronous reads, so the values arrive later, through
 * the event loop. Replies and change signals both end in apply(), which edits a copy of values();
 * the copy goes to setValues() only when apply() accepted the key and its value. A failed read or
 * an unusable value therefore leaves the current appearance as it was.
 */
#include "platform/linux/portalappearance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <cmath>

namespace {
const auto portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const auto portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const auto portalInterface = QStringLiteral("org.freedesktop.portal.Settings");
const auto appearanceNs = QStringLiteral("org.freedesktop.appearance");
const auto gnomeNs = QStringLiteral("org.gnome.desktop.interface");

// The portal wraps values in one or two layers of variants depending on its version.
QVariant unwrap(QVariant v)
{
    // Loops so that a bare value, one layer or several all end as the plain value.
    while (v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    return v;
}
}

PortalAppearance::PortalAppearance(const QDBusConnection &bus, QObject *parent)
    : SystemAppearance(parent)
    , m_bus(bus)
{
}

void PortalAppearance::start()
{
    if (!m_bus.isConnected())
        return;
    // The slot's QDBusVariant parameter only matches the signal's "v" once the type is known.
    qRegisterMetaType<QDBusVariant>();
    // Subscribed before the reads go out, so a change made while they are in flight is still
    // reported.
    m_following = m_bus.connect(portalService, portalPath, portalInterface, QStringLiteral("SettingChanged"),
                                this, SLOT(onSettingChanged(QString,QString,QDBusVariant)));
    read(appearanceNs, QStringLiteral("color-scheme"));
    read(gnomeNs, QStringLiteral("enable-animations"));
    read(gnomeNs, QStringLiteral("text-scaling-factor"));
}

void PortalAppearance::read(const QString &ns, const QString &key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface,
                                                       QStringLiteral("Read"));
    call << ns << key;
    // Owned by this object: if it is destroyed before the reply, the watcher goes too and the
    // handler never runs.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, ns, key](QDBusPendingCallWatcher *w) {
        QDBusPendingReply<QVariant> reply = *w;
        // Copied when the reply arrives, not when the read was sent; otherwise a later reply would
        // undo what an earlier one had set.
        Values next = values();
        if (!reply.isError() && apply(next, ns, key, reply.value()))
            setValues(next);
        w->deleteLater();
    });
}

void PortalAppearance::onSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value)
{
    Values next = values();
    if (apply(next, ns, key, value.variant()))
        setValues(next);
}

bool PortalAppearance::apply(Values &values, const QString &ns, const QString &key, const QVariant &raw)
{
    const QVariant value = unwrap(raw);
    if (ns == appearanceNs && key == QLatin1String("color-scheme")) {
        bool ok = false;
        const uint scheme = value.toUInt(&ok);
        if (!ok)
            return false;
        // 1 = prefer dark; 0 (no preference) and 2 (prefer light) read as light.
        values.dark = scheme == 1;
        return true;
    }
    if (ns == gnomeNs && key == QLatin1String("enable-animations")) {
        // Checked by type because toBool() would also convert numbers and strings.
        if (value.userType() != QMetaType::Bool)
            return false;
        values.animations = value.toBool();
        return true;
    }
    if (ns == gnomeNs && key == QLatin1String("text-scaling-factor")) {
        bool ok = false;
        const double scale = value.toDouble(&ok);
        // Written as !(scale > 0) so that NaN, for which every comparison is false, is refused
        // along with zero and negatives.
        if (!ok || !(scale > 0) || !std::isfinite(scale))
            return false;
        values.textScale = scale;
        return true;
    }
    return false;
}
