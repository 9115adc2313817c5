// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window goes: snapping to the edges of the work area while it
// moves, and its place at start-up. Window-free; rectangles are outer frames.

#include <QRect>
#include <span>

namespace tavlin {

// Gap in pixels at which a window edge jumps onto a work-area edge (inclusive).
constexpr int kSnapDistance = 20;

// The position for a window about to be placed at `proposed` (outer rectangle)
// inside `work`: left, then right (tested with the x the left test left), then
// top, then bottom likewise. When the work area is at most 20 pixels wider
// (higher) than the window, a window snapped left (top) ends flush right (bottom).
QPoint SnapToEdges(const QRect& work, const QRect& proposed);

// The frame position for a window whose stored frame is `stored`: where its title
// bar (the top `titleHeight` pixels) lies off the `screens`, the least move that
// brings it wholly onto the nearest one; then snapped to the edges of `work` as
// every move is. A title bar on the screens stays where it is stored, and so does a
// window when there are no screens to go by.
QPoint StartPlace(const QRect& stored, std::span<const QRect> screens, int titleHeight, const QRect& work);

}  // namespace tavlin
