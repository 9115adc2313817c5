// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window's frame may stand on the desktop. Window-free: rectangles in one
// coordinate space (Qt's logical pixels wherever the callers use it).

#include <QPoint>
#include <QRect>
#include <span>

namespace platform {

// The top-left corner for a window frame `frame` whose title bar is the strip of
// `titleHeight` pixels along its top edge, on a desktop of `screens`:
// - when every pixel of the title bar lies on one screen or another (the strip may
//   run across neighbouring screens), `frame.topLeft()` unchanged;
// - otherwise the corner that moves the frame the least distance (straight-line)
//   so that its title bar lies wholly on one screen, the nearest such screen;
//   a frame wider than that screen gets its left edge on the screen's left edge.
//   On a tie the screen listed first wins.
// No screens, an empty frame or a titleHeight below 1 (no title bar to keep in
// sight) leave the corner unchanged; empty screens are skipped.
QPoint keepOnScreen(const QRect& frame, std::span<const QRect> screens, int titleHeight);

}  // namespace platform
