// SPDX-License-Identifier: GPL-3.0-or-later
#include "xcb_connection.h"

namespace platform {

// Opens the connection, then walks the server's screen list to the one the display string selects
// and caches its root window and pixel size; a failure on the way leaves screen_ null, which ok()
// reports as false.
XcbConnection::XcbConnection(const char* display)
{
    int screenNumber = 0;
    conn_ = xcb_connect(display, &screenNumber);
    if (!conn_ || xcb_connection_has_error(conn_))
        return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn_));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    // rem is 0 when the list ends before the requested screen number.
    if (!it.rem)
        return;
    screen_ = it.data;
    root_ = screen_->root;
    rootRect_ = QRect(0, 0, screen_->width_in_pixels, screen_->height_in_pixels);
}

XcbConnection::~XcbConnection()
{
    // xcb_connect always returns a connection object, a failed one included.
    if (conn_)
        xcb_disconnect(conn_);
}

bool XcbConnection::ok() const
{
    return conn_ && screen_ && !xcb_connection_has_error(conn_);
}

}  // namespace platform
