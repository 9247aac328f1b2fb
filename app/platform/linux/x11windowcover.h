#pragma once

#include "platform/windowcover.h"

#include <QHash>
#include <QPointer>

class QSocketNotifier;
struct xcb_connection_t;

// Asks the X server for VisibilityNotify on the watched windows, over a connection of
// its own: Qt's connection selects its own events on the same windows, and an X
// client's event mask is per connection, so Qt's stays untouched. A compositing
// manager draws every window off screen and the server then never reports one covered.
class X11WindowCover : public WindowCover
{
    Q_OBJECT
public:
    // Throws std::runtime_error when the program does not run on an X display.
    X11WindowCover();
    ~X11WindowCover() override;

    void watch(QWindow *window) override;

private:
    void readEvents();

    xcb_connection_t *m_connection = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    QHash<quint32, QPointer<QWindow>> m_windows;
};
