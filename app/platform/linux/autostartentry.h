#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The XDG autostart entry that starts the reminder agent at login
// (~/.config/autostart/nuralin-reminders.desktop).
namespace AutostartEntry {

QString defaultFolder(); // $XDG_CONFIG_HOME/autostart
QString filePath(const QString &folder);

// The Exec value that runs `argv` as it is: each argument quoted as the desktop entry
// format asks, so no character in a path can split it or be expanded. Nothing when an
// argument holds a control character, which the format cannot carry.
std::optional<QString> execValue(const QStringList &argv);

// The whole entry for the agent run as `argv`.
std::optional<QByteArray> contents(const QStringList &argv);

// The user switched the entry off in the session's settings (Hidden=true or
// X-GNOME-Autostart-enabled=false): it is theirs and stays as it is.
bool disabledByUser(const QByteArray &entry);

} // namespace AutostartEntry
