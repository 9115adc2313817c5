// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// IScreen through the wlroots screen-copy protocol (zwlr_screencopy_manager_v1),
// on a Wayland connection of our own (session_wayland.h).
//
// Only snapshots (ScreenAccess::Snapshots): the compositor copies whole outputs
// when asked, so there is no live pixel or grab (pixel() gives 0, grab() black
// and false). A snapshot asks for every output at once, into shared-memory
// buffers made for it, waits for all of them (a second at most), and puts each
// into the desktop image at its device rectangle (session_outputs.h), black
// where no output is; the buffers are unmapped before it returns and the
// image's memory goes back with its last copy. The pointer is left out.

#include "platform/screen.h"

#include <memory>

namespace platform {

class WaylandConnection;

class WlrScreen final : public IScreen {
public:
    explicit WlrScreen(std::shared_ptr<WaylandConnection> connection);
    ~WlrScreen() override;

    // The connection is open and offers shared memory and screen copies.
    bool ok() const;

    // Snapshots while ok(), None otherwise.
    ScreenAccess access() const override;
    std::uint32_t pixel(QPoint p) override;
    bool grab(const QRect& r, QImage& out) override;
    // The bounds of every output's device rectangle. A null image when any
    // output could not be copied.
    QImage snapshot() override;
    QRect desktop() override;
    std::vector<Monitor> monitors() override;
    using IScreen::grab;

    // How long a snapshot waits for the compositor.
    static constexpr int kTimeoutMs = 1000;

private:
    std::shared_ptr<WaylandConnection> wl_;
};

// A screen on a connection of its own, or nullptr where it is not ok() (the
// Wayland module's makeScreenCopyScreen, wayland_module.h).
std::unique_ptr<IScreen> makeWlrScreen();

}  // namespace platform
