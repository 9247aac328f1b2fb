#pragma once

#include "core/bookhandle.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ProgressStore;
Q_MOC_INCLUDE("core/progressstore.h")

// The user's favourites in the order they were saved, one row per id the book still
// holds: an id the content no longer has gives no row (it stays stored).
//
//   FavouritesModel { progress: AppRoot.progress; book: AppRoot.book; english: AppRoot.english }
class FavouritesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProgressStore *progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(BookHandle *book READ book WRITE setBook NOTIFY bookChanged)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY englishChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // The `font` setting, and the role name of the family the previews are set in
    // ("Amiri" or "Scheherazade").
    Q_PROPERTY(QString fontSetting READ fontSetting WRITE setFontSetting NOTIFY fontSettingChanged)
    Q_PROPERTY(QString bodyFamily READ bodyFamily NOTIFY fontSettingChanged)

public:
    enum Role {
        ItemIdRole = Qt::UserRole + 1,
        PreviewRole, // one plain line of the Arabic text
        DetailRole,  // chapter title • "3 times" / "٣ مرات"
    };
    Q_ENUM(Role)

    explicit FavouritesModel(QObject *parent = nullptr);

    ProgressStore *progress() const;
    void setProgress(ProgressStore *progress);
    BookHandle *book() const { return m_book; }
    void setBook(BookHandle *book);
    bool english() const { return m_english; }
    void setEnglish(bool english);
    QString fontSetting() const { return m_fontSetting; }
    void setFontSetting(const QString &font);
    QString bodyFamily() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void progressChanged();
    void bookChanged();
    void englishChanged();
    void countChanged();
    void fontSettingChanged();

private:
    struct Row
    {
        qint64 id = 0;
        QString preview;
        QString detail;
    };
    QList<Row> buildRows() const;
    void refresh();
    void onProgressChanged();

    QPointer<ProgressStore> m_progress;
    QMetaObject::Connection m_progressConnection;
    QPointer<BookHandle> m_book;
    bool m_english = false;
    QString m_fontSetting = QStringLiteral("sch");
    QList<qint64> m_ids; // the favourites the rows were built from
    QList<Row> m_rows;
};
