#pragma once

#include "core/bookcontent.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

// The loaded book as QML sees it: one shared, read-only model. Views and models take
// it as their `book` property (AppRoot.book) instead of reaching for a global.
class BookHandle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The book is loaded at start-up")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString author READ author CONSTANT)
    Q_PROPERTY(int chapterCount READ chapterCount CONSTANT)

public:
    explicit BookHandle(std::shared_ptr<const BookContent> content, QObject *parent = nullptr);

    const BookContent *content() const { return m_content.get(); }
    QString title() const;
    QString author() const;
    int chapterCount() const;

    // Item ids of a chapter or extra section, in order; empty for an unknown number.
    Q_INVOKABLE QVariantList itemIds(qint64 chapterNumber) const;
    // The number of the chapter holding an item; 0 when unknown.
    Q_INVOKABLE qint64 chapterOfItem(qint64 itemId) const;
    Q_INVOKABLE bool hasChapter(qint64 chapterNumber) const;

private:
    std::shared_ptr<const BookContent> m_content;
};
