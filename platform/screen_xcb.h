// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// IScreen on an X server through XCB, on a connection of its own (shared with
// the native pointer, xcb_connection.h).
//
// One pixel and small rectangles are read with GetImage; larger grabs and the
// snapshot go through a shared-memory segment (MIT-SHM) when the server offers it
// and the segment can be attached, and fall back to GetImage otherwise. One
// small segment is kept and reused (the magnifier's grabs cost no allocation);
// a rectangle larger than it is read in bands of rows through it, or in
// GetImage replies of that size, so no read leaves a large buffer behind. The
// snapshot's image has memory mapped for it alone, given back to the system
// with the image's last copy. X refuses a GetImage rectangle that leaves the
// root window, so every request is clipped to the root first and the rest of
// the result is painted black, as is every part of the root on no monitor.
//
// Monitors come from RandR (its monitors, or its CRTCs before RandR 1.5), or
// Xinerama without RandR, and are matched to Qt's screens (coords::withDeviceRects).
// Screen changes are watched with DAMAGE on the root window once a caller asks
// mayHaveChanged() or sets a change wake; its events are read from this
// connection when asked, and as they come while a wake is set.
//
// The clipping and pixel conversion it relies on are in xcb_pixels.h.
// PLATFORM_XCB_NO_SHM, PLATFORM_XCB_NO_DAMAGE and PLATFORM_XCB_NO_RANDR in the
// environment at construction turn the extension off, for tests and benchmarks.

#include "platform/screen.h"
#include "xcb_pixels.h"

#include <QRect>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class XcbConnection;

class XcbScreen final : public IScreen {
public:
    // Connects to `display` (nullptr: $DISPLAY). Check ok() before use: a screen
    // that is not ok reads black everywhere and grab() returns false.
    explicit XcbScreen(const char* display = nullptr);
    // Reads on `connection`, which the native pointer can share.
    explicit XcbScreen(std::shared_ptr<XcbConnection> connection);
    ~XcbScreen() override;
    XcbScreen(const XcbScreen&) = delete;
    XcbScreen& operator=(const XcbScreen&) = delete;

    // The connection is open and the root window's pixel layout can be read.
    bool ok() const;
    // Larger grabs go through shared memory.
    bool usesShm() const;
    // Changes are watched with DAMAGE (known after the first mayHaveChanged()).
    bool watchesChanges() const;
    // Grabs of at least this many pixels use shared memory when it is there.
    static constexpr int kShmMinPixels = 64 * 64;
    // The kept segment's largest size, and so the largest band a read takes at once.
    static constexpr std::size_t kKeptSegmentBytes = std::size_t(1) << 20;

    std::uint32_t pixel(QPoint p) override;
    bool grab(const QRect& r, QImage& out) override;
    QImage snapshot() override;
    // The primary monitor (exact, from the server) when a QGuiApplication runs;
    // the server's primary monitor otherwise.
    QRect geometry() override;
    QRect workArea() override;
    // The bounds of the server's monitors.
    QRect desktop() override;
    bool mayHaveChanged(const QRect& r, ScreenMark& mark) override;
    // While a wake is set, this connection's socket is watched in the event loop
    // for DAMAGE events (Qt's own connection and thread hear nothing of them),
    // and the loop's last look before it sleeps takes the events that earlier
    // replies brought along. Without DAMAGE: false.
    bool setChangeWake(std::function<void()> wake) override;
    // Qt's screens with the server's device rectangles; the server's monitors,
    // unscaled, without a QGuiApplication.
    std::vector<Monitor> monitors() override;
    using IScreen::grab;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

}  // namespace platform
