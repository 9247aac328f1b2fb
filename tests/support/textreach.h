#pragma once

// Whether every text a page shows can be read whole: where it stands in the window or
// by scrolling to it. A text a clipping parent cuts, one that runs past the window, or
// one elided to fit is a text the user cannot read. A preview held to a few lines (its
// whole text one tap away) may end in an ellipsis.
//
//   for (QQuickItem *text : TestSupport::shownTexts(page))
//       QVERIFY2(TestSupport::unreachable(text).isEmpty(), ...);

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace TestSupport {

// An item that draws a text of its own: Text, TextEdit, TextInput and the painted texts
// (the reading text, the glowing titles). A control with a `text` draws through these.
inline bool isTextItem(const QQuickItem *item)
{
    return item->flags().testFlag(QQuickItem::ItemHasContents)
            && item->metaObject()->indexOfProperty("text") >= 0;
}

// The texts under `root` a user sees: visible, not faded out, with something to read.
inline QList<QQuickItem *> shownTexts(QQuickItem *root)
{
    QList<QQuickItem *> texts;
    QList<QQuickItem *> queue{root};
    while (!queue.isEmpty()) {
        QQuickItem *item = queue.takeFirst();
        if (!item->isVisible() || item->opacity() == 0)
            continue;
        if (isTextItem(item) && !item->property("text").toString().trimmed().isEmpty())
            texts.append(item);
        queue += item->childItems();
    }
    return texts;
}

// Why a shown text cannot be read whole, or an empty text when it can.
inline QString unreachable(QQuickItem *text)
{
    const int lines = text->property("maximumLineCount").toInt();
    const bool preview = lines > 1 && lines < std::numeric_limits<int>::max();
    if (text->property("truncated").toBool() && !preview)
        return QStringLiteral("elided");
    // The ink, not the line box: a text wider than its item spills past it.
    QRectF box = text->boundingRect();
    if (text->clip() && !QRectF(0, 0, text->width(), text->height()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
        return QStringLiteral("clipped by its own box");
    QQuickItem *at = text;
    for (QQuickItem *parent = text->parentItem(); parent; at = parent, parent = parent->parentItem()) {
        box = at->mapRectToItem(parent, box);
        if (parent->inherits("QQuickFlickable") && parent->property("interactive").toBool()) {
            // Inside a scroll, the text is reachable when it lies within the scrolled
            // content; the scroll's viewport must then be reachable in its turn.
            auto *content = parent->property("contentItem").value<QQuickItem *>();
            const QRectF scrolled = at == content ? box.translated(-parent->mapFromItem(content, QPointF()))
                                                  : box;
            // Right to left, a horizontal list's content starts left of 0: its origin.
            const QRectF range(parent->property("originX").toReal(), parent->property("originY").toReal(),
                               std::max(parent->property("contentWidth").toReal(), parent->width()),
                               std::max(parent->property("contentHeight").toReal(), parent->height()));
            if (!range.adjusted(-0.5, -0.5, 0.5, 0.5).contains(scrolled))
                return QStringLiteral("outside its scroll's content");
            box = QRectF(0, 0, parent->width(), parent->height());
        } else if (parent->clip()
                   && !QRectF(0, 0, parent->width(), parent->height()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(box)) {
            return QStringLiteral("clipped by %1 \"%2\"")
                    .arg(QString::fromLatin1(parent->metaObject()->className()), parent->objectName());
        }
    }
    const QRectF window(QPointF(), text->window()->size());
    if (!window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
        return QStringLiteral("at %1,%2 %3×%4, outside the window")
                .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
    return {};
}

// Every failure under `root`, one line each: the text and why it cannot be read.
inline QStringList unreachableTexts(QQuickItem *root)
{
    QStringList found;
    for (QQuickItem *text : shownTexts(root)) {
        const QString why = unreachable(text);
        if (!why.isEmpty())
            found << QStringLiteral("\"%1\" %2").arg(text->property("text").toString().left(60), why);
    }
    return found;
}

} // namespace TestSupport
