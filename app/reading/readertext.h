#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Texts and derived looks of the reader's controls for views. Every input is an
// argument, so bindings re-evaluate when any of them changes.
class ReaderText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString counterLabel(int count, int target, bool english) const;
    Q_INVOKABLE QString counterCaption(int count, int target, bool english) const;
    Q_INVOKABLE double ringValue(int count, int target) const;
    Q_INVOKABLE QString completionMessage(int target, bool english) const;
    // Shaped text as a screen reader should read it (see spokenText).
    Q_INVOKABLE QString spokenText(const QString &shown, bool english) const;
    Q_INVOKABLE QColor pillTextColour(const QColor &gradientStart, const QColor &gradientEnd) const;
};
