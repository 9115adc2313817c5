// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the X server lays out the pixels of an image, and the clipping X needs:
// plain arithmetic and pixel conversion, usable and testable without an X server.

#include <QPoint>
#include <QRect>
#include <cstdint>

namespace platform {

namespace xcbgrab {

// The part of a request that lies on the screen, and where it lands in the
// request's own image (0,0 being the request's top-left corner). An empty
// `source` means nothing of the request is on the screen. Works for any int
// coordinates, extremes included (no overflow).
struct Clip {
    QRect source;  // in screen coordinates, inside `screen`
    QPoint target;  // top-left of `source` in the request's image
    bool empty() const { return source.isEmpty(); }
    bool whole = false;  // the request lies entirely on the screen
};
Clip clipToScreen(const QRect& request, const QRect& screen);

// How the server lays out ZPixmap pixels.
struct PixelLayout {
    int bitsPerPixel = 32;  // 16, 24 or 32
    bool msbFirst = false;  // image byte order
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

}  // namespace xcbgrab

}  // namespace platform
