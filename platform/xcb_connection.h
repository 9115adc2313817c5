// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A connection of our own to the X server, shared by the native screen and
// pointer (screen_xcb.h, pointer_xcb.h): a magnifier tick asks one connection for
// the pointer and the pixels round it, and Qt's connection and event thread are
// left alone. Nothing watches this connection for input: what the server sends
// on it waits until one of its users reads it.

#include <QRect>
#include <xcb/xcb.h>

namespace platform {

class XcbConnection {
public:
    // Connects to `display` (nullptr: $DISPLAY). Check ok() before use.
    explicit XcbConnection(const char* display = nullptr);
    ~XcbConnection();
    XcbConnection(const XcbConnection&) = delete;
    XcbConnection& operator=(const XcbConnection&) = delete;

    // Connected, the screen found, and the connection not broken since.
    bool ok() const;

    // Valid while ok(); the screen's root window and its description.
    xcb_connection_t* get() const { return conn_; }
    xcb_window_t root() const { return root_; }
    const xcb_screen_t* screen() const { return screen_; }
    // The root window at connection time, in device pixels.
    QRect rootRect() const { return rootRect_; }

private:
    xcb_connection_t* conn_ = nullptr;
    const xcb_screen_t* screen_ = nullptr;
    xcb_window_t root_ = 0;
    QRect rootRect_;
};

}  // namespace platform
