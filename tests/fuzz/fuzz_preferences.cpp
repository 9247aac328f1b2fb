// The preferences file over arbitrary bytes, read the way start-up reads it: the
// store's parse, then the settings and progress loads with their kind and range rules.
#include "core/progressstore.h"
#include "core/settingsstore.h"
#include "platform/preferencesstore.h"

#include <QDate>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    auto values = PreferencesStore::parse(bytes);
    if (!values)
        return 0; // moved aside on load; the unit tests cover that path
    for (const QJsonValue &value : *values)
        PreferencesStore::integerOf(value);

    PreferencesStore prefs(std::move(*values));
    SettingsStore settings;
    settings.loadSettings(&prefs);
    const Settings &s = settings.values();
    if (s.textScale < 0.8 || s.textScale > 2.6 || s.lineHeight < 1.6 || s.lineHeight > 2.8)
        __builtin_trap(); // loaded values are always within their ranges
    ProgressStore progress([] { return QDate(2025, 3, 7); });
    progress.loadProgress(&prefs);
    for (qint64 id : progress.favourites())
        progress.countOf(id);
    return 0;
}
