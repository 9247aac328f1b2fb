#pragma once

#include <QKeySequence>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The platform's standard shortcuts a view binds (Shortcut { sequence: StandardKeys.Find }).
// Qt Quick takes a whole number there as a QKeySequence::StandardKey; this names the
// ones in use so qmllint knows them, which it does not for Qt's own StandardKey.
namespace StandardKeys {
Q_NAMESPACE
QML_ELEMENT

enum Key {
    Back = QKeySequence::Back,
    Find = QKeySequence::Find,
    Preferences = QKeySequence::Preferences,
    Undo = QKeySequence::Undo,
};
Q_ENUM_NS(Key)
} // namespace StandardKeys
