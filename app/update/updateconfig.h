#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Which installer entry of the manifest this build reads. A Linux build must never
// fetch or start the Windows installer, so it reads its own entry of the same shape.
enum class UpdatePlatform { Windows, Linux };

// The maker's update infrastructure and signing identity. The program uses builtIn();
// tests build their own (their key pairs, "localhost", a test CA) through the same
// constructor parameters the program uses.
struct UpdateConfig
{
    QString context;               // the signer's context text, prefixed to the manifest
    QList<QByteArray> signingKeys; // Ed25519 public keys, 32 bytes each, tried in order
    QString siteHost;              // serves the manifest
    QString serviceHost;           // a second host of the same site
    QString downloadHost;          // the one host that may serve the installer
    QString currentVersion;
    UpdatePlatform platform = UpdatePlatform::Windows;

    // The three hosts an update request may go to.
    QStringList hostAllowList() const { return {siteHost, serviceHost, downloadHost}; }
    QUrl manifestUrl() const;
    QString installerEntry() const { return platform == UpdatePlatform::Linux ? QStringLiteral("linux") : QStringLiteral("windows"); }

    static UpdateConfig builtIn();
};

inline constexpr char updatePathPrefix[] = "/nuralin/";
