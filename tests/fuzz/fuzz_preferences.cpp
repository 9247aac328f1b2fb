// The preferences file over arbitrary bytes, read the way start-up reads it: the
// store's parse, then the settings and progress loads with their kind and range rules.
#include "core/progressstore.h"
#include "core/settingsstore.h"
#include "platform/preferencesstore.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {

QString scratchFile()
{
    static const QString path = [] {
        const QString dir = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        return dir + QStringLiteral("/nuralin-fuzz-preferences-%1.json").arg(QCoreApplication::applicationPid());
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto values = PreferencesStore::parse(bytes);
    if (values) {
        for (const QJsonValue &value : *values)
            PreferencesStore::integerOf(value);
    }

    const QString path = scratchFile();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }
    PreferencesStore prefs(path);
    const bool usable = prefs.load();
    if (usable != values.has_value())
        __builtin_trap(); // the file and the parser must agree
    SettingsStore settings;
    settings.loadSettings(&prefs);
    ProgressStore progress([] { return QDate(2025, 3, 7); });
    progress.loadProgress(&prefs);
    progress.countOf(12);
    for (const QString &copy : prefs.damagedCopies())
        QFile::remove(copy);
    QFile::remove(path);
    return 0;
}
