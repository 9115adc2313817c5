// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for XCB replies and extensions.

#include <cstdlib>
#include <xcb/xcb.h>

namespace platform::xcbutil {

// Owns a reply XCB allocated with malloc and frees it on leaving the scope.
template <typename Reply>
struct Freed {
    Reply* p;
    ~Freed() { std::free(p); }
    Reply* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

inline bool extensionPresent(xcb_connection_t* c, xcb_extension_t* ext)
{
    const xcb_query_extension_reply_t* e = xcb_get_extension_data(c, ext);
    return e && e->present;
}

}  // namespace platform::xcbutil
