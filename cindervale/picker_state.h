// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen picker's arithmetic: where its two labels stand, which pixel of the
// frozen screen image is under the pointer, which monitor holds it and what the
// window over each monitor shows. Label positions in twips; pixels are device
// pixels.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <span>

namespace cindervale {

// The code label HTM and the colour label HTMC under it. They sit in the top-left
// corner and jump 510 twips down when the pointer reaches them there, back up
// when it reaches them below, and back to the top once the pointer is to the right
// of their column.
struct PickerLabels {
    static constexpr int kWidth = 1035;  // both labels
    static constexpr int kHeight = 255;  // HTM's height
    static constexpr int kJump = 510;

    int htmTop = 0;
    int htmcTop = 240;

    // The pointer moved over the picker at `xTwips` (not over a label).
    void onPickerMove(int xTwips);
    // The pointer moved onto either label.
    void onLabelMove();
};

// The colour value (0x00BBGGRR) of the frozen screen image at device pixel `p`;
// black off the image or for a null image.
std::uint32_t FrozenPixel(const QImage& image, QPoint p);

// Which of the monitors (their device rectangles, in the screen's order) holds
// device pixel `p`: the first that contains it, else the nearest one (for a
// pixel in a gap between monitors or off the desktop), the first of equally
// near ones; monitors.size() when there are none.
std::size_t MonitorHolding(std::span<const QRect> monitors, QPoint p);

// The part of the frozen desktop `image` from its pixel `at` on, to its right and
// bottom edges, drawn at `ratio` device pixels per logical pixel: what the
// picker's window over a monitor whose top-left pixel is `at` shows, one image
// pixel to one device pixel. It shares the image's pixels, no copy (an `image`
// that shares its own is detached first), so it must go before `image` does. A
// null image when `at` lies off the image or the image is null.
QImage FrozenPart(QImage& image, QPoint at, double ratio);

}  // namespace cindervale
