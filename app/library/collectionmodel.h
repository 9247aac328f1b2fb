#pragma once

#include "core/bookhandle.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

struct Collection;

// The chapters of one built-in collection in its own order, for the collection page.
// A chapter the book lacks is left out, and the rows' positions count what is listed.
class CollectionModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BookHandle *book READ book WRITE setBook NOTIFY bookChanged)
    Q_PROPERTY(QString collectionKey READ collectionKey WRITE setCollectionKey NOTIFY collectionKeyChanged)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY englishChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY collectionKeyChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY textsChanged)
    Q_PROPERTY(QString sceneKey READ sceneKey NOTIFY collectionKeyChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        PositionRole = Qt::UserRole + 1, // 1, 2, 3 … in list order
        ChapterNumberRole,
        TitleRole,    // the chapter's title in the interface language
        SubtitleRole, // how many remembrances it holds
    };
    Q_ENUM(Role)

    explicit CollectionModel(QObject *parent = nullptr);

    BookHandle *book() const { return m_book; }
    void setBook(BookHandle *book);
    QString collectionKey() const { return m_key; }
    void setCollectionKey(const QString &key);
    bool english() const { return m_english; }
    void setEnglish(bool english);

    bool valid() const { return m_collection != nullptr; }
    QString title() const;
    QString subtitle() const;
    QString sceneKey() const;
    int count() const { return int(m_chapters.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void bookChanged();
    void collectionKeyChanged();
    void englishChanged();
    void textsChanged();
    void countChanged();

private:
    void rebuild();
    UiLanguage language() const { return uiLanguage(m_english); }

    QPointer<BookHandle> m_book;
    QString m_key;
    const Collection *m_collection = nullptr;
    QList<const Chapter *> m_chapters;
    bool m_english = false;
};
