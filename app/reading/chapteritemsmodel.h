#pragma once

#include "core/bookhandle.h"
#include "core/progressstore.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The remembrances of one chapter with today's progress, for the chapter page's
// list and header. Rows update in place whenever the progress store changes.
class ChapterItemsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BookHandle *book READ book WRITE setBook NOTIFY itemsChanged)
    Q_PROPERTY(ProgressStore *progress READ progress WRITE setProgress NOTIFY progressChanged)
    // Declared to QML as a plain number: Qt 6.4's QML tooling has no qint64, and the value is small.
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY itemsChanged)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY itemsChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemsChanged)
    Q_PROPERTY(QVariantList itemIds READ itemIds NOTIFY itemsChanged)
    // Items whose count today has reached their repetitions.
    Q_PROPERTY(int completedCount READ completedCount NOTIFY progressChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY progressChanged)

public:
    enum Role {
        ItemIdRole = Qt::UserRole + 1,
        NumberRole,    // 1-based position in the chapter
        PreviewRole,   // one plain line of the Arabic text
        MeaningRole,   // English only: the meaning line, may be empty
        CountRole,
        TargetRole,
        DoneRole,
        FavouriteRole,
        ChipsRole,     // list of {icon, text, highlighted}
    };

    explicit ChapterItemsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    BookHandle *book() const { return m_book; }
    void setBook(BookHandle *book);
    ProgressStore *progress() const { return m_progress; }
    void setProgress(ProgressStore *progress);
    qint64 number() const { return m_number; }
    void setNumber(qint64 number);
    bool english() const { return m_english; }
    void setEnglish(bool english);

    int itemCount() const { return int(m_rows.size()); }
    QVariantList itemIds() const;
    int completedCount() const;
    QString subtitle() const;

    // "Reset Count": today's counts of every item of this chapter, in one change.
    Q_INVOKABLE void resetCounts();

signals:
    void itemsChanged();
    void progressChanged();

private:
    struct Row {
        qint64 id = 0;
        int target = 1;
        QString preview;
        QString meaning;
        int count = 0;
        bool favourite = false;
    };

    void rebuild();
    void refreshProgress();
    void refreshItem(qint64 id);
    // Whether row i's count or favourite changed (dataChanged is then emitted).
    bool refreshRow(int i);

    QPointer<BookHandle> m_book;
    QPointer<ProgressStore> m_progress;
    qint64 m_number = 0;
    bool m_english = false;
    QList<Row> m_rows;
};
