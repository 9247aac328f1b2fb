#pragma once

#include <QObject>

// Enums shared by the settings store, the palette and the views. Their integer
// values are the indexes stored in the preferences file, so the order is fixed.
namespace SettingsTypes {
Q_NAMESPACE

enum class ReadingTheme { System, Day, Night, Black, Paper, Contrast };
Q_ENUM_NS(ReadingTheme)

enum class Accent { Emerald, Sapphire, Gold, Rose };
Q_ENUM_NS(Accent)
}

using SettingsTypes::Accent;
using SettingsTypes::ReadingTheme;
