/*
 * Builds the text of the reminder agent's login entry and reads an existing entry to see whether
 * it was switched off. contents() puts the command quoted by execValue() into a fixed template and
 * yields nothing when the command cannot be written. No file is touched here; callers read and
 * write the entry at filePath().
 */
#include "platform/linux/autostartentry.h"

#include <QStandardPaths>

namespace AutostartEntry {

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QString filePath(const QString &folder)
{
    return folder + QStringLiteral("/nuralin-reminders.desktop");
}

std::optional<QString> execValue(const QStringList &argv)
{
    QStringList quoted;
    for (const QString &arg : argv) {
        QString q;
        for (QChar c : arg) {
            // A line break would end the Exec line and begin another key, so one control character
            // rejects the whole command.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return std::nullopt;
            // Inside quotes these four take a backslash; the value is then a desktop
            // string, where every backslash is written twice.
            if (c == u'"' || c == u'`' || c == u'$')
                q += QStringLiteral("\\\\");
            else if (c == u'\\')
                q += QStringLiteral("\\\\\\");
            if (c == u'%')
                q += u'%'; // a literal percent is written twice, not a field code
            q += c;
        }
        // Quoting each argument keeps blanks inside it. For example, a$b is written as "a\\$b" and
        // 50% as "50%%".
        quoted.append(u'"' + q + u'"');
    }
    return quoted.join(u' ');
}

std::optional<QByteArray> contents(const QStringList &argv)
{
    const std::optional<QString> exec = execValue(argv);
    if (!exec)
        return std::nullopt;
    const QString text = QStringLiteral(
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Nuralin reminders\n"
            "Name[ar]=تذكيرات نورالين\n"
            "Comment=Shows the daily reminders set in Nuralin\n"
            "Comment[ar]=يعرض التذكيرات اليومية المضبوطة في نورالين\n"
            "Exec=%1\n"
            "Terminal=false\n"
            "NoDisplay=true\n"
            "X-GNOME-Autostart-enabled=true\n").arg(*exec);
    return text.toUtf8();
}

bool disabledByUser(const QByteArray &entry)
{
    bool inMainGroup = false;
    for (const QByteArray &raw : entry.split('\n')) {
        // Trimming also drops a carriage return, so files with Windows line ends match.
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            // Keys count only under the main group; the same key in another group is ignored.
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        const int eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq).trimmed();
        const QByteArray value = line.mid(eq + 1).trimmed();
        if (key == "Hidden" && value == "true")
            return true;
        if (key == "X-GNOME-Autostart-enabled" && value == "false")
            return true;
    }
    return false;
}

} // namespace AutostartEntry
