// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointer_xcb.h"

#include "xcb_connection.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

XcbPointer::XcbPointer(std::shared_ptr<XcbConnection> connection) : x_(std::move(connection)) {}

XcbPointer::~XcbPointer() = default;

QPoint XcbPointer::position()
{
    if (x_ && x_->ok()) {
        xcb_connection_t* c = x_->get();
        xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c, xcb_query_pointer(c, x_->root()), nullptr);
        if (r) {
            const bool here = r->same_screen;
            const QPoint p(r->root_x, r->root_y);
            std::free(r);
            if (here)
                return p;
        }
    }
    return qt_.position();
}

void XcbPointer::warp(QPoint p)
{
    if (!x_ || !x_->ok()) {
        qt_.warp(p);
        return;
    }
    xcb_connection_t* c = x_->get();
    const auto coord = [](int v) { return std::int16_t(std::clamp(v, -32768, 32767)); };
    xcb_warp_pointer(c, XCB_NONE, x_->root(), 0, 0, 0, 0, coord(p.x()), coord(p.y()));
    xcb_flush(c);
}

}  // namespace platform
