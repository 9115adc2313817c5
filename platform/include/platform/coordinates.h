// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's logical coordinates and the screen's device pixels.
//
// Widgets, windows and mouse events speak logical pixels; the screen and the
// pointer services speak device pixels (what X calls the root window's pixels).
// They differ wherever Qt scales the user interface (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS, a high Xft.dpi), by a factor of its own per monitor,
// fractional ones included. This is the one place that converts between them.
//
// Qt keeps each monitor's top-left corner where the window system has it and
// scales the rest: a monitor whose device rectangle is (ox, oy, w, h) at ratio k
// is (ox, oy, w / k, h / k) in logical pixels, and a point p maps to
// o + (p - o) * k. A point on no monitor is mapped by the nearest one. Where a
// monitor's device corner d is not its logical corner o (a Wayland layout whose
// scaled outputs would overlap in device pixels, session_outputs.h), p maps to
// d + (p - o) * k.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <cstddef>
#include <span>
#include <vector>

namespace platform {

struct Monitor {
    QRect logical;  // as QScreen::geometry() gives it
    double ratio = 1.0;  // device pixels per logical pixel (QScreen::devicePixelRatio())
    QRect device;  // the same monitor in device pixels

    // A monitor known by its logical rectangle alone. Qt rounds a scaled size to
    // whole logical pixels, so the device size computed back can be a pixel off
    // where the window system would say better.
    static Monitor scaled(const QRect& logical, double ratio);

    bool operator==(const Monitor&) const = default;
};

namespace coords {

// Which of `monitors` holds pixel `p`, in the space `space` names (&Monitor::device
// for device pixels, &Monitor::logical for logical ones): the first that contains
// it, else the nearest one (by the distance to its nearest pixel: a pixel in a gap
// between monitors of different sizes, or off the desktop), the first of equally
// near ones. monitors.size() when there are none.
std::size_t monitorHolding(std::span<const Monitor> monitors, QPoint p, QRect Monitor::*space = &Monitor::device);

// The device pixel under a logical position. A position from a mouse event is a
// fraction wherever Qt scales (device pixel 21 at ratio 2 is 10.5): the pixel is
// the one that holds it, so fractions are not rounded to the nearest logical pixel.
// An empty `monitors` means no scaling.
QPoint toDevice(QPointF logical, std::span<const Monitor> monitors);
// The logical position of a device pixel's top-left corner.
QPointF toLogical(QPoint device, std::span<const Monitor> monitors);
// A device rectangle in logical pixels (for covering it with a window): the
// smallest logical rectangle of whole pixels that holds it.
QRect toLogical(const QRect& device, std::span<const Monitor> monitors);
// A logical rectangle's device pixels.
QRect toDevice(const QRect& logical, std::span<const Monitor> monitors);
// A logical rectangle on monitor `m` (its work area, a window on it) in device
// pixels: the edges it shares with the monitor are the monitor's device edges
// (exact where Qt's logical size of the monitor is rounded), the others convert
// as toDevice does.
QRect toDeviceWithin(const QRect& logical, const Monitor& m);

// The monitors of the running QGuiApplication (none without one).
std::vector<Monitor> liveMonitors();

// Qt's monitors with the device rectangles the window system reports for them
// (`device`, exact where Qt's own sizes are rounded), in Qt's order. A Qt monitor
// takes the device rectangle that starts at its own top-left corner (Qt keeps
// the corners where the window system has them) and whose size is the logical
// size times the ratio to within one logical pixel (Qt's rounding); a monitor
// with no such rectangle keeps the one computed from its logical size. Each
// device rectangle serves one monitor at most. Without Qt monitors: the device
// rectangles themselves, unscaled.
std::vector<Monitor> withDeviceRects(std::span<const Monitor> qt, std::span<const QRect> device);

// The desktop: the smallest device rectangle holding every monitor (negative
// offsets included); empty without monitors.
QRect desktop(std::span<const Monitor> monitors);

// The work area of the first of `monitors` (the primary one) in device pixels:
// the running application's primary screen's available geometry within it, the
// whole monitor without a QGuiApplication, empty without monitors.
QRect primaryWorkArea(std::span<const Monitor> monitors);

}  // namespace coords

}  // namespace platform
