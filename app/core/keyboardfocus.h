#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// Keyboard focus across scrolling views. A list builds only the rows near its
// viewport, so the window's own Tab chain stops at the last row built and, once the
// list has scrolled, no longer runs in row order; and a control focused off screen
// leaves a keyboard user guessing. Following a window, this walks Tab and Shift+Tab
// through a list as header, every row in order, footer; a paged view (one page at a
// time) offers only the page on show. Every control focused from the keyboard is
// scrolled into view in each view that holds it.
//
//   Component.onCompleted: KeyboardFocus.follow(window)   // once, for the program's window
class KeyboardFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void follow(QQuickWindow *window);

    // Scrolls each flickable around `item`, innermost first, so that the item is
    // shown whole with `margin` pixels to spare, or from its start edge when it is
    // larger than the view. A paged view is left on its page. Returns whether
    // anything moved.
    Q_INVOKABLE static bool reveal(QQuickItem *item, qreal margin = 12);

    // The control Tab (forward) or Shift+Tab reaches from `from`, lists walked as
    // above; null when the window's own chain has nowhere to go.
    static QQuickItem *nextInTabOrder(QQuickItem *from, bool forward);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusChanged();

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_connection;
};
