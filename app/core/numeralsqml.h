#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Numerals and count phrases for views. The language is an argument, so a binding
// that passes AppRoot.english re-evaluates when the language changes.
class NumeralsQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Numerals)
    QML_SINGLETON

public:
    enum NounSet { Remembrances, Times, Titles };
    Q_ENUM(NounSet)

    using QObject::QObject;

    Q_INVOKABLE QString uiDigits(qint64 n, bool english) const;
    Q_INVOKABLE QString countPhrase(qint64 n, NounSet set, bool english) const;
    Q_INVOKABLE QString repeatPhrase(qint64 n, bool english) const;
    Q_INVOKABLE QString dhikrCountPhrase(qint64 n, bool english) const;
};
