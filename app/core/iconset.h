#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The icon table for views. A code that is not in the table is taken as a glyph code
// point of the Round font itself, so icons chosen by name can be used directly.
class IconSet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString glyph(quint32 code) const;
    Q_INVOKABLE bool outlined(quint32 code) const;
    Q_INVOKABLE bool mirrored(quint32 code) const;
};
