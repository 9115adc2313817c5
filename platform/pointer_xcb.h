// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// IPointer on the X server, on the connection the native screen reads pixels on
// (xcb_connection.h): QueryPointer and WarpPointer on the root window, in the
// root's own device pixels, exact whatever Qt's scaling. Hiding is Qt's override
// cursor, as QtPointer does it.

#include "platform/pointer.h"
#include "pointer_qt.h"

#include <memory>

namespace platform {

class XcbConnection;

class XcbPointer final : public IPointer {
public:
    explicit XcbPointer(std::shared_ptr<XcbConnection> connection);
    ~XcbPointer() override;

    // The root window's pixel under the hot spot. Where the server cannot tell
    // (a broken connection, the pointer on another X screen), Qt's reading.
    QPoint position() override;
    // WarpPointer to `p` on the root window; the next position() reads `p`.
    void warp(QPoint p) override;
    void hide() override { qt_.hide(); }
    void show() override { qt_.show(); }
    bool hidden() const override { return qt_.hidden(); }

private:
    std::shared_ptr<XcbConnection> x_;
    QtPointer qt_;
};

}  // namespace platform
