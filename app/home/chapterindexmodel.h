#pragma once

#include "core/bookhandle.h"
#include "core/bookcontent.h"

#include <QIdentityProxyModel>
#include <QtQml/qqmlregistration.h>

class ChapterListModel;

// The index's rows: the book's chapters in order (ChapterListModel's roles number,
// title, arabicTitle, itemCount) plus countLine, the line under each title.
class ChapterIndexModel : public QIdentityProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BookHandle *book READ book WRITE setBook NOTIFY bookChanged)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY englishChanged)

public:
    enum Role { CountLineRole = Qt::UserRole + 100 };

    explicit ChapterIndexModel(QObject *parent = nullptr);

    BookHandle *book() const;
    void setBook(BookHandle *book);
    bool english() const;
    void setEnglish(bool english);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // "1 Dhikr", "12 Adhkar" in English (Western digits), the Arabic count phrase
    // otherwise.
    static QString countLine(qint64 itemCount, UiLanguage language);

signals:
    void bookChanged();
    void englishChanged();

private:
    ChapterListModel *m_chapters;
};
