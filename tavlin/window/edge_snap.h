#pragma once
// Snapping the main window to the edges of the work area while it moves.

#include <QRect>

namespace tavlin {

// Gap in pixels at which a window edge jumps onto a work-area edge (inclusive).
constexpr int kSnapDistance = 20;

// The position for a window about to be placed at `proposed` (outer rectangle)
// inside `work`: left, then right (tested with the x the left test left), then
// top, then bottom likewise. When the work area is at most 20 pixels wider
// (higher) than the window, a window snapped left (top) ends flush right (bottom).
QPoint SnapToEdges(const QRect& work, const QRect& proposed);

} // namespace tavlin
