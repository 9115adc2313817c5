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
// o + (p - o) * k. A point on no monitor is mapped by the nearest one.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <span>
#include <vector>

namespace platform {

struct Monitor {
    QRect logical;      // as QScreen::geometry() gives it
    double ratio = 1.0; // device pixels per logical pixel (QScreen::devicePixelRatio())
    QRect device;       // the same monitor in device pixels

    // A monitor known by its logical rectangle alone. Qt rounds a scaled size to
    // whole logical pixels, so the device size computed back can be a pixel off
    // where the window system would say better.
    static Monitor scaled(const QRect& logical, double ratio);
};

namespace coords {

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

// The monitors of the running QGuiApplication (none without one).
std::vector<Monitor> liveMonitors();

} // namespace coords

} // namespace platform
