// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// IScreen through the desktop portal's screenshot
// (org.freedesktop.portal.Screenshot, non-interactive), for a Wayland
// compositor without screen copies.
//
// Only snapshots (ScreenAccess::Snapshots): pixel() gives 0 and grab() black and
// false. snapshot() asks the portal for a screenshot and waits for its answer
// (the Request's Response signal) for kTimeoutMs at most in a local event loop
// that leaves the user's input queued (timers and paints still run meanwhile;
// a snapshot asked from them gets a null image), reads the
// picture at the answer's uri and removes the file when it lies in a temporary
// folder and is ours (removesAfterReading: wlroots' portal writes /tmp/out.png
// each time; a file elsewhere, as a desktop's Pictures folder, is left alone).
//
// The portal's picture is the whole layout: its logical bounding box scaled by
// one factor (on wlroots, grim's: the largest output scale; an output at a lower
// scale is enlarged in it). It is resampled onto the device pixels of the
// monitors (wayland::fromLayoutShot): an output at the picture's scale gets its
// pixels one for one, one at a lower scale every pixel sampled at its centre.

#include "platform/screen.h"

#include <functional>

namespace platform {

class PortalScreen final : public IScreen {
public:
    // `monitors` gives the monitors with their device rectangles (the Wayland
    // connection's); Qt's own without one.
    explicit PortalScreen(std::function<std::vector<Monitor>()> monitors = {});

    // Whether the session bus has a desktop portal, running or to be started.
    static bool available();
    // Whether the portal's picture at `path` is removed once read: a file of
    // ours right in a temporary folder (/tmp, /var/tmp, Qt's temporary folder,
    // $XDG_RUNTIME_DIR), as the wlroots portal's /tmp/out.png; one in any
    // other folder, as a desktop's Pictures, is the user's.
    static bool removesAfterReading(const QString& path);

    ScreenAccess access() const override { return ScreenAccess::Snapshots; }
    std::uint32_t pixel(QPoint p) override;
    bool grab(const QRect& r, QImage& out) override;
    // A null image when the portal refused, failed or did not answer in time.
    QImage snapshot() override;
    std::vector<Monitor> monitors() override;
    using IScreen::grab;

    // The longest wait for the portal (the first request may start it).
    static constexpr int kTimeoutMs = 5000;

private:
    std::function<std::vector<Monitor>()> monitors_;
    bool waiting_ = false;  // for the portal's answer
};

}  // namespace platform
