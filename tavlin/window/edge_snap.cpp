// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/edge_snap.h"

#include "platform/window_place.h"

#include <cstdlib>

namespace tavlin {

QPoint SnapToEdges(const QRect& work, const QRect& proposed)
{
    int x = proposed.x();
    int y = proposed.y();
    const int width = proposed.width();
    const int height = proposed.height();
    // Exclusive right and bottom, as a Windows RECT has them.
    const int right = work.x() + work.width();
    const int bottom = work.y() + work.height();
    if (std::abs(work.x() - x) <= kSnapDistance)
        x = work.x();
    // Measured from the x left by the test above: in a work area 1000 wide at 0, a window 990 wide
    // at x = 5 first goes to 0, then on to 10.
    if (std::abs((right - width) - x) <= kSnapDistance)
        x = right - width;
    if (std::abs(work.y() - y) <= kSnapDistance)
        y = work.y();
    if (std::abs((bottom - height) - y) <= kSnapDistance)
        y = bottom - height;
    return {x, y};
}

QPoint StartPlace(const QRect& stored, std::span<const QRect> screens, int titleHeight, const QRect& work)
{
    QRect frame = stored;
    // Brought onto a screen first, with its size kept, so that the snap measures its distances
    // from the corrected place and not the stored one.
    frame.moveTopLeft(platform::keepOnScreen(stored, screens, titleHeight));
    return SnapToEdges(work, frame);
}

}  // namespace tavlin
