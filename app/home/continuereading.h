#pragma once

#include "core/bookhandle.h"
#include "core/progressstore.h"
#include "home/continueposition.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The home screen's "Continue where you left off": the stored reading position
// resolved against the book. It re-reads the store whenever the store notifies and
// on refresh(); the reader records positions without a notification, so the home
// screen calls refresh() when it comes back into view.
class ContinueReading : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BookHandle *book READ book WRITE setBook NOTIFY inputsChanged)
    Q_PROPERTY(ProgressStore *progress READ progress WRITE setProgress NOTIFY inputsChanged)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY inputsChanged)
    Q_PROPERTY(bool available READ available NOTIFY positionChanged)
    Q_PROPERTY(qint64 chapterNumber READ chapterNumber NOTIFY positionChanged)
    Q_PROPERTY(int index READ index NOTIFY positionChanged) // clamped into the chapter
    Q_PROPERTY(int count READ count NOTIFY positionChanged)
    Q_PROPERTY(QString title READ title NOTIFY positionChanged)
    Q_PROPERTY(QVariantList itemIds READ itemIds NOTIFY positionChanged)
    Q_PROPERTY(bool evening READ evening NOTIFY positionChanged)

public:
    explicit ContinueReading(QObject *parent = nullptr);

    BookHandle *book() const { return m_book; }
    void setBook(BookHandle *book);
    ProgressStore *progress() const { return m_progress; }
    void setProgress(ProgressStore *progress);
    bool english() const { return m_english; }
    void setEnglish(bool english);

    bool available() const { return m_position.has_value(); }
    qint64 chapterNumber() const { return m_position ? m_position->chapter : 0; }
    int index() const { return m_position ? m_position->index : 0; }
    int count() const { return m_position ? m_position->count : 0; }
    QString title() const { return m_position ? m_position->title : QString(); }
    QVariantList itemIds() const;
    bool evening() const { return m_position && m_position->evening; }

public slots:
    void refresh();

signals:
    void inputsChanged();
    void positionChanged();

private:
    QPointer<BookHandle> m_book;
    QPointer<ProgressStore> m_progress;
    QMetaObject::Connection m_progressConnection;
    bool m_english = false;
    std::optional<ContinuePosition> m_position;
};
