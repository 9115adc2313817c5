#pragma once
// IScreen on an X server through XCB, on a connection of its own.
//
// One pixel and small rectangles are read with GetImage; larger grabs and the
// snapshot go through a shared-memory segment (MIT-SHM) when the server offers it
// and the segment can be attached, and fall back to GetImage otherwise. X refuses
// a GetImage rectangle that leaves the root window, so every request is clipped
// to the root first and the rest of the result is painted black.
//
// The two helpers below are plain arithmetic and pixel conversion, usable and
// testable without an X server.

#include "screen.h"

#include <QRect>
#include <cstdint>
#include <memory>

namespace platform {

namespace xcbgrab {

// The part of a request that lies on the screen, and where it lands in the
// request's own image (0,0 being the request's top-left corner). An empty
// `source` means nothing of the request is on the screen. Works for any int
// coordinates, extremes included (no overflow).
struct Clip {
    QRect source;   // in screen coordinates, inside `screen`
    QPoint target;  // top-left of `source` in the request's image
    bool empty() const { return source.isEmpty(); }
    bool whole = false;  // the request lies entirely on the screen
};
Clip clipToScreen(const QRect& request, const QRect& screen);

// How the server lays out ZPixmap pixels.
struct PixelLayout {
    int bitsPerPixel = 32;       // 16, 24 or 32
    bool msbFirst = false;       // image byte order
    std::uint32_t redMask = 0x00FF0000u;
    std::uint32_t greenMask = 0x0000FF00u;
    std::uint32_t blueMask = 0x000000FFu;
};
// Whether convertRow can read this layout.
bool supported(const PixelLayout& layout);
// Converts `count` pixels of one ZPixmap row to 0xFFRRGGBB (QImage::Format_RGB32).
// Bits outside the three masks (the unused top byte of a 24-bit depth at 32 bits
// per pixel) are dropped; channels narrower than 8 bits are widened so that the
// largest value becomes 255.
void convertRow(const PixelLayout& layout, const std::uint8_t* src, std::uint32_t* dst, int count);

} // namespace xcbgrab

#ifdef PLATFORM_HAVE_XCB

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

#endif

} // namespace platform
