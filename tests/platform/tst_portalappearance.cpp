// The desktop's appearance from the freedesktop settings portal: what each portal
// value means, the values read at start, and every change followed live into an open
// window. The portal here is a small fake serving on a private session bus.
#include "platform/linux/portalappearance.h"
#include "quickharness.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>

#include <cmath>
#include <limits>

using TestSupport::QuickHarness;
using Values = SystemAppearance::Values;

namespace {

const QString appearanceNs = QStringLiteral("org.freedesktop.appearance");
const QString gnomeNs = QStringLiteral("org.gnome.desktop.interface");

// org.freedesktop.portal.Settings as xdg-desktop-portal serves it: Read answers a
// variant inside a variant, SettingChanged carries one variant.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Values are held bare, keyed by namespace and key; Read adds the variant wrapping. A pair
    // missing here is answered with an error, not with an empty value.
    QMap<QPair<QString, QString>, QVariant> values;

    // Plays the user changing a desktop setting. The value is stored before the signal goes out,
    // so a Read made in answer to the signal already finds the new one.
    void change(const QString &ns, const QString &key, const QVariant &value)
    {
        values.insert({ns, key}, value);
        emit SettingChanged(ns, key, QDBusVariant(value));
    }

public slots:
    QDBusVariant Read(const QString &ns, const QString &key)
    {
        const auto it = values.constFind({ns, key});
        if (it == values.constEnd()) {
            // Once an error reply is sent, Qt D-Bus ignores what the slot returns, so the empty
            // variant below never reaches the caller.
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such setting"));
            return {};
        }
        // For a stored 1u the reply is a variant holding a variant holding 1u, so the reader has
        // to unwrap twice.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(*it)));
    }

signals:
    void SettingChanged(const QString &ns, const QString &key, const QDBusVariant &value);
};

} // namespace

class TestPortalAppearance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void mapping_data();
    void mapping();
    void readsAtStart();
    void withoutPortalDefaultsStand();
    void withoutBusNothingHappens();
    void changesReachAnOpenWindow_data();
    void changesReachAnOpenWindow();

private:
    // Called just by the tests that want a portal on the bus; without it the portal's name has no
    // owner.
    bool offerPortal();

    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<FakePortal> m_portal;
    // Goes into both connection names. Qt hands back the existing connection when a name is used
    // again, so a fresh number is what makes a fresh connection.
    int m_connections = 0;
    // Portal and application sit on two connections, so calls and signals between them cross the
    // daemon as they would between two processes.
    QString m_portalConnection;
    QString m_appConnection;
};

void TestPortalAppearance::initTestCase()
{
    QuickHarness::prepare();
    // A session bus of our own, so the desktop's real portal never answers.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QVERIFY2(m_daemon.waitForStarted(5000), "dbus-daemon does not start");
    // A started process has not yet printed its address. canReadLine() turns true at the line's
    // end, so half an address is never read. --nofork keeps the daemon our child, and
    // --print-address=1 sends the address to the standard output read here.
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 10000);
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
}

void TestPortalAppearance::cleanupTestCase()
{
    // Wait for the daemon to end, since a QProcess destroyed while its process still runs kills it
    // with a warning.
    m_daemon.terminate();
    m_daemon.waitForFinished(5000);
}

void TestPortalAppearance::init()
{
    // Fresh connections for every case: the portal's name and objects go with them.
    ++m_connections;
    m_portalConnection = QStringLiteral("portal%1").arg(m_connections);
    m_appConnection = QStringLiteral("app%1").arg(m_connections);
    // The returned object is a temporary, but the connection stays registered under its name;
    // QDBusConnection(name) finds it again later.
    QVERIFY(QDBusConnection::connectToBus(m_address, m_portalConnection).isConnected());
    QVERIFY(QDBusConnection::connectToBus(m_address, m_appConnection).isConnected());
    m_portal = std::make_unique<FakePortal>();
}

void TestPortalAppearance::cleanup()
{
    m_portal.reset();
    // This gives up the name; the connection itself closes when the last QDBusConnection copy is
    // gone. The appearance objects that hold copies are locals of the tests, destroyed before
    // cleanup() runs.
    QDBusConnection::disconnectFromBus(m_portalConnection);
    QDBusConnection::disconnectFromBus(m_appConnection);
}

bool TestPortalAppearance::offerPortal()
{
    QDBusConnection bus(m_portalConnection);
    // The object comes before the name, so whoever sees the portal's name appear can already call
    // it. If the object can't be registered, the name is not claimed. ExportAllSignals is what
    // carries change() onto the bus.
    return bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), m_portal.get(),
                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
            && bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

void TestPortalAppearance::mapping_data()
{
    QTest::addColumn<QString>("ns");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    // The result expected from apply(). The three columns after it are the complete values
    // afterwards, starting from the defaults: not dark, animations on, scale 1.0. Refused rows
    // therefore repeat the defaults.
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("animations");
    QTest::addColumn<double>("textScale");

    const QString scheme = QStringLiteral("color-scheme");
    const QString animations = QStringLiteral("enable-animations");
    const QString scaling = QStringLiteral("text-scaling-factor");
    QTest::newRow("prefers dark") << appearanceNs << scheme << QVariant(1u) << true << true << true << 1.0;
    QTest::newRow("no preference") << appearanceNs << scheme << QVariant(0u) << true << false << true << 1.0;
    QTest::newRow("prefers light") << appearanceNs << scheme << QVariant(2u) << true << false << true << 1.0;
    // The same nesting that Read answers with; apply() must reach the 1u inside both wrappers.
    QTest::newRow("scheme wrapped twice")
            << appearanceNs << scheme << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(1u))))
            << true << true << true << 1.0;
    QTest::newRow("scheme not a number") << appearanceNs << scheme << QVariant(QStringLiteral("dark")) << false << false << true << 1.0;
    QTest::newRow("animations off") << gnomeNs << animations << QVariant(false) << true << false << false << 1.0;
    QTest::newRow("animations on") << gnomeNs << animations << QVariant(true) << true << false << true << 1.0;
    QTest::newRow("animations not a flag") << gnomeNs << animations << QVariant(QStringLiteral("no")) << false << false << true << 1.0;
    QTest::newRow("larger text") << gnomeNs << scaling << QVariant(1.25) << true << false << true << 1.25;
    // A scale must be finite and above zero. This row and the next two are refused, and the scale
    // stays 1.0.
    QTest::newRow("zero scale") << gnomeNs << scaling << QVariant(0.0) << false << false << true << 1.0;
    QTest::newRow("negative scale") << gnomeNs << scaling << QVariant(-2.0) << false << false << true << 1.0;
    QTest::newRow("infinite scale") << gnomeNs << scaling << QVariant(std::numeric_limits<double>::infinity()) << false << false << true << 1.0;
    // color-scheme is taken under the freedesktop namespace and refused here, so the key alone
    // must not decide.
    QTest::newRow("another namespace's key") << gnomeNs << scheme << QVariant(1u) << false << false << true << 1.0;
    QTest::newRow("unknown key") << appearanceNs << QStringLiteral("accent-color") << QVariant(1u) << false << false << true << 1.0;
}

void TestPortalAppearance::mapping()
{
    QFETCH(QString, ns);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(bool, taken);
    QFETCH(bool, dark);
    QFETCH(bool, animations);
    QFETCH(double, textScale);
    Values values;
    // The result tells whether the value was understood, not whether anything changed: "no
    // preference" returns true although the values still equal the defaults.
    QCOMPARE(PortalAppearance::apply(values, ns, key, value), taken);
    QCOMPARE(values.dark, dark);
    QCOMPARE(values.animations, animations);
    QCOMPARE(values.textScale, textScale);
}

void TestPortalAppearance::readsAtStart()
{
    // Each value differs from its default, so a read that failed or was dropped would show in the
    // comparison below.
    m_portal->values = {{{appearanceNs, QStringLiteral("color-scheme")}, 1u},
                        {{gnomeNs, QStringLiteral("enable-animations")}, false},
                        {{gnomeNs, QStringLiteral("text-scaling-factor")}, 1.5}};
    QVERIFY(offerPortal());
    PortalAppearance appearance{QDBusConnection(m_appConnection)};
    QSignalSpy changed(&appearance, &SystemAppearance::changed);
    appearance.start();
    // True as soon as start() returns, while the answers to the reads may still be on their way;
    // hence the retrying comparison on the next line.
    QVERIFY(appearance.following());
    QTRY_COMPARE(appearance.values(), (Values{true, false, 1.5}));
    // The three answers may be reported together or one by one, so just the lower bound is fixed.
    QVERIFY(changed.size() >= 1);
}

void TestPortalAppearance::withoutPortalDefaultsStand()
{
    // Nobody owns the portal's name: the reads fail and the defaults stay.
    PortalAppearance appearance{QDBusConnection(m_appConnection)};
    QSignalSpy changed(&appearance, &SystemAppearance::changed);
    appearance.start();
    // A probe behind the three reads on the same connection: once it answers, so have they.
    QDBusConnection bus(m_appConnection);
    // GetId is answered by the bus daemon itself, so the probe needs no portal.
    QDBusMessage ping = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
    QCOMPARE(bus.call(ping).type(), QDBusMessage::ReplyMessage);
    // The blocking call above does not run this thread's event loop. These 100 ms let the failed
    // reads be delivered to the appearance object before its values are checked.
    QTest::qWait(100);
    QCOMPARE(appearance.values(), Values{});
    QCOMPARE(changed.size(), 0);
}

void TestPortalAppearance::withoutBusNothingHappens()
{
    // No connection was ever made under this name, so Qt returns a disconnected one. start() must
    // cope with it and report that it follows nothing.
    PortalAppearance appearance{QDBusConnection(QStringLiteral("never connected"))};
    appearance.start();
    QVERIFY(!appearance.following());
    QCOMPARE(appearance.values(), Values{});
}

void TestPortalAppearance::changesReachAnOpenWindow_data()
{
    QTest::addColumn<QString>("ns");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    // The name of the probe's QML property, not of the portal key; "shown" is the value it must
    // reach.
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("shown");

    QTest::newRow("dark desktop") << appearanceNs << QStringLiteral("color-scheme") << QVariant(1u)
                                  << QStringLiteral("dark") << QVariant(true);
    // The sense turns round on the way: animations false on the desktop becomes reduced motion
    // true in the window.
    QTest::newRow("animations off") << gnomeNs << QStringLiteral("enable-animations") << QVariant(false)
                                    << QStringLiteral("reduced") << QVariant(true);
    QTest::newRow("larger text") << gnomeNs << QStringLiteral("text-scaling-factor") << QVariant(1.25)
                                 << QStringLiteral("textScale") << QVariant(1.25);
    // The window limits the scale: 2.0 from the desktop shows as 1.6.
    QTest::newRow("text larger than the interface takes") << gnomeNs << QStringLiteral("text-scaling-factor") << QVariant(2.0)
                                 << QStringLiteral("textScale") << QVariant(1.6);
}

void TestPortalAppearance::changesReachAnOpenWindow()
{
    QFETCH(QString, ns);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, property);
    QFETCH(QVariant, shown);

    // These equal the defaults, so the start-up reads emit no change and the one signal counted at
    // the end belongs to change().
    m_portal->values = {{{appearanceNs, QStringLiteral("color-scheme")}, 0u},
                        {{gnomeNs, QStringLiteral("enable-animations")}, true},
                        {{gnomeNs, QStringLiteral("text-scaling-factor")}, 1.0}};
    QVERIFY(offerPortal());
    PortalAppearance appearance{QDBusConnection(m_appConnection)};
    QSignalSpy changed(&appearance, &SystemAppearance::changed);
    appearance.start();
    QVERIFY(appearance.following());

    // The window as the program builds it: the theme follows the desktop ("system").
    QuickHarness quick(nullptr);
    // The harness gets a plain pointer. It is declared after the appearance and so destroyed
    // before it, which keeps the pointer valid for the window's whole life.
    quick.setAppearance(&appearance);
    // The properties are bindings, so a later change must reach them through AppRoot's
    // notifications, without loading the item again.
    QQuickItem *probe = quick.show(R"(Item {
        property bool dark: AppRoot.palette.isDark
        property bool reduced: AppRoot.reduceMotion
        property real textScale: AppRoot.uiTextScale
    })");
    QVERIFY(probe);
    QCOMPARE(probe->property("dark").toBool(), false);
    QCOMPARE(probe->property("reduced").toBool(), false);
    QCOMPARE(probe->property("textScale").toDouble(), 1.0);
    // Let the start-up reads land (they change nothing here) before the desktop changes.
    QTest::qWait(200);
    QCOMPARE(changed.size(), 0);

    m_portal->change(ns, key, value);
    // Runs the event loop until the signal has crossed the bus and the binding has been evaluated
    // again.
    QTRY_COMPARE(probe->property(qPrintable(property)), shown);
    QCOMPARE(changed.size(), 1);
}

// A GUI application is needed here because one test opens a window.
QTEST_MAIN(TestPortalAppearance)
#include "tst_portalappearance.moc"
