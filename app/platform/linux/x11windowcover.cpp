#include "platform/linux/x11windowcover.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <stdexcept>

X11WindowCover::X11WindowCover()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        throw std::runtime_error("not on an X display");
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        throw std::runtime_error("cannot connect to the X display");
    }
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11WindowCover::readEvents);
}

X11WindowCover::~X11WindowCover()
{
    delete m_notifier;
    if (m_connection)
        xcb_disconnect(m_connection);
}

void X11WindowCover::watch(QWindow *window)
{
    if (!window || !m_connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    m_windows.insert(id, window);
    const uint32_t mask = XCB_EVENT_MASK_VISIBILITY_CHANGE;
    // Waited for: the server orders requests only within one connection, and what
    // covers the window next comes on Qt's. Once this returns, no change is missed.
    const xcb_void_cookie_t cookie = xcb_change_window_attributes_checked(m_connection, id, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_request_check(m_connection, cookie));
}

void X11WindowCover::readEvents()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        if ((event->response_type & 0x7f) == XCB_VISIBILITY_NOTIFY) {
            const auto *visibility = reinterpret_cast<xcb_visibility_notify_event_t *>(event);
            if (QWindow *window = m_windows.value(visibility->window))
                emit coveredChanged(window, visibility->state == XCB_VISIBILITY_FULLY_OBSCURED);
        }
        std::free(event);
    }
    // A lost display: nothing more will come, and a readable socket would spin.
    if (xcb_connection_has_error(m_connection))
        m_notifier->setEnabled(false);
}
