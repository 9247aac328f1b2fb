#pragma once

#include "platform/preferencesstore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the user is told about the preferences file, in the interface language. One
// bar at a time shows, and it never blocks anything:
// - a save that fails: shown at the first failure of a run of failures, hidden again
//   once a save succeeds, and shown anew by a failure after that; dismissed, it stays
//   away until then (the store keeps retrying meanwhile);
// - a damaged file found at start-up: once, naming where the file was kept.
// The save problem is named in words of the interface language; the system's own
// text, which is English, appears only in the English sentence.
//
// At the window's close, mayClose() makes the last attempt; when that fails too the
// window asks before the unsaved changes are lost.
class SaveNotice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The program has one, on AppRoot")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString dismissText READ dismissText NOTIFY changed)
    Q_PROPERTY(QString closingText READ closingText NOTIFY changed)
    Q_PROPERTY(QString retryText READ retryText NOTIFY changed)
    Q_PROPERTY(QString closeAnywayText READ closeAnywayText NOTIFY changed)

public:
    using SaveProblem = PreferencesStore::SaveProblem;

    explicit SaveNotice(QObject *parent = nullptr);

    // Follows the store's saves, and tells of a damaged file its load moved aside.
    void watch(PreferencesStore *prefs);

    bool shown() const { return m_saveShown || m_damagedShown; }
    QString text() const;
    QString dismissText() const;
    QString reason() const { return m_reason; }
    bool damagedShown() const { return m_damagedShown; }

    QString closingText() const;
    QString retryText() const;
    QString closeAnywayText() const;

    void setEnglish(bool english);

    // "Your changes cannot be saved: <problem>" / its Arabic; the system's reason
    // stands for the problem only in English and only when no plainer words fit.
    static QString textFor(SaveProblem problem, const QString &reason, bool english);
    // The stored preferences could not be read, were kept aside at keptAs (empty
    // when they could not be moved), and the defaults are in use.
    static QString damagedTextFor(const QString &keptAs, bool english);

    // The last save before the window closes. True when everything is on disk, the
    // user agreed to lose it (closeAnyway) or there is no store.
    Q_INVOKABLE bool mayClose();
    Q_INVOKABLE void closeAnyway() { m_closeAnyway = true; }

public slots:
    void report(const QString &reason,
                PreferencesStore::SaveProblem problem = PreferencesStore::SaveProblem::Other);
    void saved();
    void damaged(const QString &keptAs);
    // The reminder schedule could not be written: to the user, changes not saved like
    // any other.
    void reportScheduleFailure(const QString &reason);
    void dismiss();

signals:
    void changed();

private:
    QPointer<PreferencesStore> m_prefs;
    bool m_failing = false;
    bool m_saveShown = false;
    bool m_damagedShown = false;
    bool m_english = false;
    bool m_closeAnyway = false;
    QString m_reason;
    SaveProblem m_problem = SaveProblem::Other;
    QString m_damagedPath;
};
