#pragma once

#include "home/homegrid.h"

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The tiles of one home-screen section as rows: the daily section (one full tile a
// row, the "Now" badge on the collection of the current period) or the grid of the
// other collections. Each row carries its tiles as maps a delegate reads directly:
// key, title, subtitle, sceneKey, eveningMode, accessibleName, badge, target
// ("chapter", "names" or "collection") and chapterNumber (for "chapter").
class HomeRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Section section READ section WRITE setSection NOTIFY sectionChanged)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY englishChanged)
    // The current period's key ("morning", "evening", "sleep" or empty).
    Q_PROPERTY(QString period READ period WRITE setPeriod NOTIFY periodChanged)

public:
    enum Section { Daily, ChapterGrid };
    Q_ENUM(Section)
    enum Role { TilesRole = Qt::UserRole + 1, HeightRole, CompactRole };
    Q_ENUM(Role)

    explicit HomeRows(QObject *parent = nullptr);

    Section section() const { return m_section; }
    void setSection(Section section);
    bool english() const { return m_english; }
    void setEnglish(bool english);
    QString period() const { return m_period; }
    void setPeriod(const QString &period);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // One tile as the delegates see it.
    static QVariantMap tileData(const Collection &collection, bool english, const QString &badge);

signals:
    void sectionChanged();
    void englishChanged();
    void periodChanged();

private:
    void rebuildRows();
    void refreshTiles();

    Section m_section = ChapterGrid;
    bool m_english = false;
    QString m_period;
    QList<HomeGridRow> m_rows;
};
