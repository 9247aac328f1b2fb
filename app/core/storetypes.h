#pragma once

// The two stores live in the pure-logic library, which knows nothing of QML. These
// declarations make them known to QML, and to qmllint, as types the screens read
// through AppRoot but never create.
#include "core/progressstore.h"
#include "core/settingsstore.h"

#include <QtQml/qqmlregistration.h>

struct SettingsStoreForeign
{
    Q_GADGET
    QML_FOREIGN(SettingsStore)
    QML_NAMED_ELEMENT(SettingsStore)
    QML_UNCREATABLE("made by the entry point; reached as AppRoot.settings")
};

struct ProgressStoreForeign
{
    Q_GADGET
    QML_FOREIGN(ProgressStore)
    QML_NAMED_ELEMENT(ProgressStore)
    QML_UNCREATABLE("made by the entry point; reached as AppRoot.progress")
};
