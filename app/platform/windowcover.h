#pragma once

#include <QObject>

class QWindow;

// Tells when a window is wholly covered by other windows, so that views which animate
// can stop drawing frames nobody sees. Only some desktops report it (X11 without a
// compositor); where none does, the service is absent and windows count as seen while
// they are exposed.
class WindowCover : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts reporting on a window that has been shown.
    virtual void watch(QWindow *window) = 0;

signals:
    void coveredChanged(QWindow *window, bool covered);
};
