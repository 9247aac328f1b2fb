#pragma once

#include "tasbeeh.h"
#include "core/progressstore.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>


// The tasbeeh page's state for its view: everything shown is derived from the
// progress store's four counter fields and the interface language, and every action
// goes to the store. `changed` fires whenever any derived value may differ.
class TasbeehModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProgressStore *progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY changed)
    Q_PROPERTY(QStringList phrases READ phrases CONSTANT)
    // Declared to QML as plain numbers (int, or double where a lifetime count may grow): Qt 6.4's
    // QML tooling has no qint64, so bindings reading one could not be checked or compiled.
    Q_PROPERTY(int phraseIndex READ phraseIndex NOTIFY changed)
    Q_PROPERTY(QString phrase READ phrase NOTIFY changed)
    Q_PROPERTY(qint64 count READ count NOTIFY changed)
    Q_PROPERTY(qint64 target READ target NOTIFY changed)
    Q_PROPERTY(qint64 total READ total NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(bool noLimit READ noLimit NOTIFY changed)
    Q_PROPERTY(bool complete READ complete NOTIFY changed)
    Q_PROPERTY(qint64 rounds READ rounds NOTIFY changed)
    Q_PROPERTY(double shown READ shown NOTIFY changed)
    Q_PROPERTY(QString shownText READ shownText NOTIFY changed)
    Q_PROPERTY(double dialProgress READ dialProgress NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY changed)
    Q_PROPERTY(QVariantList targetChips READ targetChips NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY undoChanged)
    Q_PROPERTY(QString clearedText READ clearedText NOTIFY undoChanged)

public:
    explicit TasbeehModel(QObject *parent = nullptr);

    ProgressStore *progress() const;
    void setProgress(ProgressStore *progress);
    bool english() const { return m_english; }
    void setEnglish(bool english);

    QStringList phrases() const { return tasbeehPhrases(); }
    // The stored index, so a chip is selected only when it equals its own index.
    qint64 phraseIndex() const;
    QString phrase() const;
    qint64 count() const;
    qint64 target() const;
    qint64 total() const;
    QString totalText() const;
    bool noLimit() const { return round().noLimit; }
    bool complete() const { return round().complete; }
    qint64 rounds() const { return round().rounds; }
    qint64 shown() const { return round().shown; }
    QString shownText() const;
    double dialProgress() const { return round().progress; }
    QString statusText() const;
    QString accessibleLabel() const;
    // One map per target choice: value, label, selected.
    QVariantList targetChips() const;

    // Counts one, then reports the tap; returns whether it completed a round.
    Q_INVOKABLE bool tap();
    Q_INVOKABLE void choosePhrase(int index);
    Q_INVOKABLE void chooseTarget(int target);
    Q_INVOKABLE void reset();

    // The last count a chip or Reset cleared can be brought back, with its target and
    // phrase, until the next tap or dismissUndo().
    bool canUndo() const { return m_undo.has_value(); }
    QString clearedText() const;
    Q_INVOKABLE void undo();
    Q_INVOKABLE void dismissUndo();

signals:
    void progressChanged();
    void changed();
    // After every counted tap; flashText is set only when the tap completed a round.
    void tapped(bool roundDone, const QString &flashText);
    void undoChanged();
    // A chip or Reset cleared a count worth keeping: offer the undo.
    void cleared();

private:
    TasbeehRound round() const { return tasbeehRound(count(), target()); }
    UiLanguage language() const { return uiLanguage(m_english); }
    // Runs a change that restarts the count, keeping what it cleared.
    void clearing(const ProgressStore::TasbeehUpdate &change);

    struct Cleared
    {
        qint64 count = 0;
        qint64 target = 0;
        qint64 phrase = 0;
    };
    std::optional<Cleared> m_undo;

    QPointer<ProgressStore> m_progress;
    QMetaObject::Connection m_progressConnection;
    bool m_english = false;
};
