#pragma once
// IScreen on an X server through XCB, on a connection of its own.
//
// One pixel and small rectangles are read with GetImage; larger grabs and the
// snapshot go through a shared-memory segment (MIT-SHM) when the server offers it
// and the segment can be attached, and fall back to GetImage otherwise. X refuses
// a GetImage rectangle that leaves the root window, so every request is clipped
// to the root first and the rest of the result is painted black.
//
// The clipping and pixel conversion it relies on are in xcb_pixels.h.

#include "platform/screen.h"
#include "xcb_pixels.h"

#include <QRect>
#include <cstdint>
#include <memory>

namespace platform {

class XcbScreen final : public IScreen {
public:
    // Connects to `display` (nullptr: $DISPLAY). Check ok() before use: a screen
    // that is not ok reads black everywhere and grab() returns false.
    explicit XcbScreen(const char* display = nullptr);
    ~XcbScreen() override;
    XcbScreen(const XcbScreen&) = delete;
    XcbScreen& operator=(const XcbScreen&) = delete;

    // The connection is open and the root window's pixel layout can be read.
    bool ok() const;
    // Larger grabs go through shared memory.
    bool usesShm() const;
    // Grabs of at least this many pixels use shared memory when it is there.
    static constexpr int kShmMinPixels = 64 * 64;

    std::uint32_t pixel(QPoint p) override;
    bool grab(const QRect& r, QImage& out) override;
    QImage snapshot() override;
    // The primary screen as Qt sees it (in device pixels) when a QGuiApplication
    // runs; the whole root window otherwise.
    QRect geometry() override;
    QRect workArea() override;
    using IScreen::grab;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform
