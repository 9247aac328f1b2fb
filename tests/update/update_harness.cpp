// A small program that is the application as far as an update goes: it checks, finds
// the update the test server publishes, downloads and verifies it, starts it with the
// desktop launcher and ends with the exit code the launcher gives it.
// Arguments: the test authority's certificate, the signing key (hex), the temporary folder.
#include "platform/qt/networkhttpclient.h"
#include "platform/qt/desktopprocesslauncher.h"
#include "update/updatecontroller.h"

#include <QCoreApplication>
#include <QSslCertificate>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;

    HttpClientSettings settings;
    settings.caCertificates = QSslCertificate::fromPath(args.at(1));
    DesktopProcessLauncher launcher;
    UpdateController::Services services;
    services.newHttpClient = [settings] { return std::make_unique<NetworkHttpClient>(settings); };
    services.launcher = &launcher;
    services.nowMs = [] { return qint64(0); };
    services.tempDir = args.at(3);

    UpdateConfig config;
    config.context = QStringLiteral("sample update t01");
    config.signingKeys = {QByteArray::fromHex(args.at(2).toLatin1())};
    config.siteHost = config.serviceHost = config.downloadHost = QStringLiteral("localhost");
    config.currentVersion = QStringLiteral("1.0.0");
    config.platform = UpdatePlatform::Linux;

    UpdateController controller(config, services);
    QObject::connect(&controller, &UpdateController::stateChanged, &app, [&] {
        if (controller.state() == UpdateState::available)
            controller.startUpdate();
        else if (controller.state() == UpdateState::failed || controller.state() == UpdateState::upToDate)
            QCoreApplication::exit(3);
    });
    controller.checkForUpdate(false);
    QTimer::singleShot(15000, &app, [] { QCoreApplication::exit(4); });
    return app.exec();
}
