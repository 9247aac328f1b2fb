#pragma once

#include <QObject>
#include <QVariantList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The reminder rows' texts for views. The language is an argument, so a binding that
// passes AppRoot.english re-evaluates when the language changes.
class ReminderRowText : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ReminderTexts)
    QML_SINGLETON

public:
    using QObject::QObject;

    // Slot 0, 1, 2: morning, evening, sleep.
    Q_INVOKABLE QString name(int slot, bool english) const;
    // `minutes` after midnight.
    Q_INVOKABLE QString time(int minutes, bool english) const;
    Q_INVOKABLE QString subtitle(bool on, int minutes, bool english) const;
    // The periodic reminder's period: "10 minutes", "1 hour", "2 hours"; in Arabic
    // "١٠ دقائق", "١٥ دقيقة", "ساعة", "ساعتين" (as "كل" takes them).
    Q_INVOKABLE QString period(int minutes, bool english) const;
    // The periods the settings offer, in minutes. A variant list: a QList<int> would
    // register its converters as unique symbols, which the module cannot keep to itself.
    Q_INVOKABLE QVariantList periods() const;
};
