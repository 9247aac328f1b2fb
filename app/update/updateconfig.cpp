/*
 * Composes the manifest's https address from the configured site host, and fills the update
 * settings from constants fixed when the program is built.
 */
#include "updateconfig.h"

#include "buildconfig.h"

QUrl UpdateConfig::manifestUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(siteHost);
    url.setPath(QStringLiteral("/nuralin/latest.json"));
    return url;
}

UpdateConfig UpdateConfig::builtIn()
{
    UpdateConfig config;
    config.context = QString::fromLatin1(BuildConfig::updateContext);
    // An unset key stays empty and never verifies: such a build refuses every update.
    config.signingKeys = {QByteArray::fromHex(BuildConfig::updateKey1Hex),
                          QByteArray::fromHex(BuildConfig::updateKey2Hex)};
    config.siteHost = QString::fromLatin1(BuildConfig::updateSiteHost);
    config.serviceHost = QString::fromLatin1(BuildConfig::updateServiceHost);
    config.downloadHost = QString::fromLatin1(BuildConfig::downloadHost);
    config.currentVersion = QString::fromLatin1(BuildConfig::version);
#ifdef Q_OS_WIN
    // The platform is settled at compile time and decides which manifest entry is read; every
    // build that is not for Windows reads the Linux one.
    config.platform = UpdatePlatform::Windows;
#else
    config.platform = UpdatePlatform::Linux;
#endif
    return config;
}
