#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The one message the user gets when preferences cannot be written: shown the first
// time a save fails, in the interface language, with the system's reason. Later
// failures change nothing (the store keeps retrying with every change), and the
// message stays until the user dismisses it. It never blocks anything.
class SaveNotice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The program has one, on AppRoot")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString dismissText READ dismissText NOTIFY changed)

public:
    explicit SaveNotice(QObject *parent = nullptr);

    bool shown() const { return m_shown; }
    QString text() const { return textFor(m_reason, m_english); }
    QString dismissText() const;
    QString reason() const { return m_reason; }

    void setEnglish(bool english);

    // "Your changes cannot be saved: <reason>" / its Arabic.
    static QString textFor(const QString &reason, bool english);

public slots:
    void report(const QString &reason);
    // The reminder schedule could not be written: to the user, changes not saved like
    // any other.
    void reportScheduleFailure(const QString &reason);
    void dismiss();

signals:
    void changed();

private:
    bool m_reported = false;
    bool m_shown = false;
    bool m_english = false;
    QString m_reason;
};
