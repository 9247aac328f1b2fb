#pragma once

#include "core/bookhandle.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The state of one open reader: which remembrance is shown, its count today, and
// what a tap on the counter does. The page owns it, so a pending page turn dies
// with the page. Views bind to its properties and turn pages when asked through
// pageRequested().
class ReaderController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProgressStore *progress READ progress WRITE setProgress NOTIFY inputsChanged)
    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY inputsChanged)
    Q_PROPERTY(BookHandle *book READ book WRITE setBook NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList itemIds READ itemIds WRITE setItemIds NOTIFY inputsChanged)
    Q_PROPERTY(bool eveningMode READ eveningMode WRITE setEveningMode NOTIFY inputsChanged)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY inputsChanged)
    Q_PROPERTY(int current READ current WRITE setCurrent NOTIFY currentChanged)

    Q_PROPERTY(int pageCount READ pageCount NOTIFY stateChanged)
    // Declared to QML as a plain number: Qt 6.4's QML tooling has no qint64, and the value is small.
    Q_PROPERTY(int currentId READ currentId NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    Q_PROPERTY(int target READ target NOTIFY stateChanged)
    Q_PROPERTY(bool done READ done NOTIFY stateChanged)
    Q_PROPERTY(bool favourite READ favourite NOTIFY stateChanged)
    Q_PROPERTY(bool lastPage READ lastPage NOTIFY stateChanged)
    Q_PROPERTY(double progressValue READ progressValue NOTIFY stateChanged)
    Q_PROPERTY(QString pillText READ pillText NOTIFY stateChanged)

public:
    explicit ReaderController(QObject *parent = nullptr);

    ProgressStore *progress() const { return m_progress; }
    void setProgress(ProgressStore *progress);
    SettingsStore *settings() const { return m_settings; }
    void setSettings(SettingsStore *settings);
    BookHandle *book() const { return m_book; }
    void setBook(BookHandle *book);
    QVariantList itemIds() const;
    void setItemIds(const QVariantList &ids);
    bool eveningMode() const { return m_eveningMode; }
    void setEveningMode(bool evening);
    bool english() const { return m_english; }
    void setEnglish(bool english);
    int current() const { return m_current; }
    // The page the pager has settled on; pages past the list are ignored.
    void setCurrent(int index);

    int pageCount() const { return int(m_ids.size()); }
    qint64 currentId() const;
    int count() const;
    int target() const;
    bool done() const { return count() >= target(); }
    bool favourite() const;
    bool lastPage() const { return m_current >= pageCount() - 1; }
    double progressValue() const;
    QString pillText() const;

    // One tap on the counter: counts, or turns the page of a complete item.
    Q_INVOKABLE void countTap();
    // The long press: today's count of the shown item back to 0.
    Q_INVOKABLE void resetCount();
    Q_INVOKABLE void toggleFavourite();
    // Stores the shown item's place in its own chapter as the last position.
    Q_INVOKABLE void recordPosition();

    // `from` is the page being shown or, during a turn, the page being turned to.
    Q_INVOKABLE int pageForKey(int key, int from, bool rightToLeft) const;
    Q_INVOKABLE int wheelStep(double dx, double dy, bool rightToLeft) const;

    // Drops the page turn a completing tap scheduled; any page change does this, so a
    // turn by hand meanwhile is never followed by a second one.
    Q_INVOKABLE void cancelPendingAdvance();
    bool advancePending() const { return m_advance.isActive(); }

signals:
    void inputsChanged();
    void currentChanged();
    void stateChanged();
    // A repetition was counted; `completed` when it reached the target.
    void counted(bool completed);
    // The completing tap: the text for the completion flash.
    void completed(const QString &message);
    // Turn to this page (animated as the view does it).
    void pageRequested(int index);

private:
    const DhikrItem *currentItem() const;
    bool autoAdvance() const;
    void advanceFromCurrent();

    QPointer<ProgressStore> m_progress;
    QPointer<SettingsStore> m_settings;
    QPointer<BookHandle> m_book;
    QList<qint64> m_ids;
    bool m_eveningMode = false;
    bool m_english = false;
    int m_current = 0;
    QTimer m_advance;
};
