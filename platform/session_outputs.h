// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device pixels of a Wayland session, and putting the compositor's pixels
// into them. Window-free: the backends (screen_wlr.h, screen_portal.h) feed it
// what the compositor said.
//
// Device space: the compositor lays its outputs out in logical pixels; each
// output shows its own buffer of physical pixels (logical size times its scale).
// An output's device rectangle has its buffer's size and starts at its logical
// top-left corner: at scale 1 the device pixels are the logical ones, at scale 2
// an output at logical (1920, 0) of 960 x 540 is the device rectangle (1920, 0)
// of 1920 x 1080. Within an output this is coords' rule (o + (p - o) * ratio,
// coordinates.h) with the ratio the compositor's scale, exact also where Qt's
// own ratio is not (XWayland, where Qt sees every output at ratio 1; fractional
// scales, which Qt rounds up). A layout where those rectangles would overlap (a
// scaled output left of or above another one within its buffer's reach, as a
// laptop at scale 2 left of a monitor at scale 1, or two outputs at scale 2 side
// by side) has every device rectangle start at its logical corner times the
// layout's largest scale instead (the layout's own picture at that scale, as
// grim and the portal take it), an output at a lower scale leaving black beside
// it; coords then map a point p of the output at logical corner o and device
// corner d to d + (p - o) * ratio.

#include "platform/coordinates.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::wayland {

// What the compositor says of one output.
struct Output {
    QString name;  // "HEADLESS-1", "eDP-1"...
    QRect logical;  // position and size in the layout (xdg-output)
    QSize buffer;  // its pixels as shown: the mode's size, turned with the output
    int transform = 0;  // wl_output's transform of the buffer (0: none)
    QRect device;  // where it lies in device pixels (placeDevices)

    bool operator==(const Output&) const = default;
};

// Sets every output's device rectangle, by the rule above.
void placeDevices(std::span<Output> outputs);

// The bounds of every output's device rectangle.
QRect desktop(std::span<const Output> outputs);

// Qt's monitors (coords::liveMonitors(), in Qt's order) with each output's
// device rectangle and the compositor's ratio (buffer width / logical width). A
// monitor takes the output whose logical top-left is the monitor's own (Qt keeps
// the compositor's corners, natively and under XWayland; of several outputs
// there, the one of the same logical size first); a monitor matching no output
// keeps its own. Without Qt monitors: the outputs themselves.
std::vector<Monitor> monitorsOf(std::span<const Monitor> qt, std::span<const Output> outputs);

// The pixel layouts the compositor copies into our buffers (wl_shm formats:
// little-endian 32-bit words).
enum class PixelFormat { Xrgb8888, Argb8888, Xbgr8888, Abgr8888 };

// One output's captured pixels.
struct Pixels {
    QRect device;  // where they go (the output's device rectangle)
    const uchar* bits = nullptr;  // the buffer's first row
    qsizetype stride = 0;  // bytes from one row to the next
    QSize size;  // the buffer's width and height (device's size turned back when transform is 90 or 270)
    PixelFormat format = PixelFormat::Xrgb8888;
    bool yInvert = false;  // the buffer's first row is the output's bottom row
    int transform = 0;  // the output's wl_output transform
};

// Paints every output's pixels onto `desktop` (Format_RGB32, its pixel (0, 0) at
// device pixel `origin`) at the output's device rectangle, turned back to the
// way the layout shows it; clipped to the image. Pixels no output covers are
// left as they are (a caller starts from black). Alpha is dropped.
void compose(QImage& desktop, QPoint origin, std::span<const Pixels> outputs);

// A screenshot of the whole layout (the portal's: the logical layout's bounding
// box scaled by one factor, that of the largest scale on wlroots) onto the
// desktop image in device pixels (Format_RGB32 of coords::desktop(monitors),
// pixel (0, 0) its top-left), each monitor's device pixels sampled from the
// screenshot where their centres fall: where the screenshot's factor is the
// monitor's ratio, its pixels one for one. Black where no monitor is. A null
// image for a null screenshot or no monitors.
QImage fromLayoutShot(const QImage& shot, std::span<const Monitor> monitors);

}  // namespace platform::wayland
