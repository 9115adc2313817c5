// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of a frozen desktop (the window part is frozen_desktop_view.h):
// what the window over each monitor shows of the one snapshot, the colour at a
// pixel of it, and the nudges of the arrow keys. No windows here.
//
// The snapshot is the whole desktop as IScreen::snapshot() gives it: device
// pixels, image pixel (0, 0) at the desktop's top-left device pixel (`origin`).
// Which monitor holds a pixel is coords::monitorHolding (coordinates.h).

#include "platform/coordinates.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <optional>

namespace platform::frozen {

// The part of `snapshot` that monitor `m` shows: the snapshot's pixels under the
// monitor's device rectangle (cut where it leaves the snapshot), no copy of
// them, at the monitor's device pixel ratio (1 for a ratio of 0 or less), so
// that a window on that monitor draws one image pixel to one device pixel. A
// snapshot that shares its pixels with another image is detached first. The
// part lives on the snapshot's pixels: drop it before the snapshot goes. A null
// image for a monitor off the snapshot, or a null snapshot.
QImage monitorPart(QImage& snapshot, QPoint origin, const Monitor& m);

// The colour (0x00BBGGRR) of image pixel `p` of `snapshot` (device pixel
// `origin + p`); black off the image or for a null image. The image's device
// pixel ratio plays no part.
std::uint32_t pixelAt(const QImage& snapshot, QPoint p);

// How far an arrow key nudges, in device pixels: one pixel that way, ten with
// Shift. (0, 0) for every other key.
QPoint nudgeStep(int key, bool shift);

// Where a nudge by `step` from device pixel `from` lands: kept on `desktop`
// (an empty desktop keeps nothing).
QPoint nudged(QPoint from, QPoint step, const QRect& desktop);

// Where `picture` (a window as it paints, in any format Qt converts; its
// pixels that are not fully opaque match anything) stands in `snapshot`: the
// image pixel of its top-left corner, for a window whose place the window
// system does not tell (a Wayland toplevel) but which the snapshot shows. One
// row of opaque pixels (the first opaque over three quarters of the width, a
// caption) matches exactly; of the others up to a quarter may differ (a
// blinking caret, a button lit since); the rest match exactly. The first match in reading order; nothing where no place
// matches, or for a picture without opaque pixels. About linear in the
// snapshot's size for windows of varied pixels.
std::optional<QPoint> findPicture(const QImage& snapshot, const QImage& picture);

// The cross-hair drawn at device pixel `p` where the pointer cannot be moved:
// four arms, in device pixels, that leave the pixel itself and a ring round it
// free, so its colour stays visible.
struct CrossHair {
    static constexpr int kGap = 3;  // free pixels between the pixel and each arm
    static constexpr int kLength = 12;  // of each arm
    static constexpr int kWidth = 3;  // of each arm: a dark line inside a light one
    std::array<QRect, 4> arms;  // left, right, up, down
    QRect bounds;  // everything it paints
};
CrossHair crossHairAt(QPoint p);

}  // namespace platform::frozen
