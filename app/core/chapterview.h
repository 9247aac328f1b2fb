#pragma once

#include "core/bookhandle.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One chapter or extra section of the book, for a page to bind to.
class ChapterView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BookHandle *book READ book WRITE setBook NOTIFY changed)
    // Declared to QML as a plain number: Qt 6.4's QML tooling has no qint64, and the value is small.
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY changed)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY changed)
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)          // in the chosen language
    Q_PROPERTY(QString arabicTitle READ arabicTitle NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)            // in the chosen language, empty when none
    Q_PROPERTY(QStringList guide READ guide NOTIFY changed)
    Q_PROPERTY(QVariantList itemIds READ itemIds NOTIFY changed)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY changed)

public:
    explicit ChapterView(QObject *parent = nullptr);

    BookHandle *book() const { return m_book; }
    void setBook(BookHandle *book);
    qint64 number() const { return m_number; }
    void setNumber(qint64 number);
    bool english() const { return m_english; }
    void setEnglish(bool english);

    const Chapter *chapter() const;
    bool valid() const { return chapter() != nullptr; }
    QString title() const;
    QString arabicTitle() const;
    QString note() const;
    QStringList guide() const;
    QVariantList itemIds() const;
    int itemCount() const;

signals:
    void changed();

private:
    QPointer<BookHandle> m_book;
    qint64 m_number = 0;
    bool m_english = false;
};
