// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the pixels of the screen, other programs' windows included.
//
// Coordinates are the screen's device pixels, the same space as
// IPointer::position(): on X11 the root window's pixels; on Wayland each output's
// own pixels (its buffer), the output's rectangle starting at its top-left corner
// in the compositor's layout (see monitors()). Colours are 0x00BBGGRR: red in the
// low byte, green in the second, blue in the third, top byte 0.
//
// The screen is the desktop: every monitor. Pixels on no monitor (beside the
// desktop, or in a gap between monitors of different sizes) read black.

#include "platform/coordinates.h"

#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// What IScreen::mayHaveChanged remembers of one caller's last look at a
// rectangle. Each caller keeps its own (a default one has seen nothing yet) and
// uses it with one screen only.
struct ScreenMark {
    QRect rect;
    std::uint64_t serial = 0;  // the screen's count of changes at the last look
    bool set = false;
};

// What a screen can read of other programs' windows.
enum class ScreenAccess {
    // pixel(), grab() and snapshot() read the screen as it is now (X11).
    Live,
    // Only snapshot() reads the screen (Wayland: the compositor copies whole
    // outputs on request); pixel() gives 0 and grab() an all-black image and
    // false. A picker freezes the screen and picks from the snapshot.
    Snapshots,
    // Nothing can be read (a Wayland compositor offering neither screen copies
    // nor a screenshot portal): pixel() 0, grab() black and false, snapshot() a
    // null image. Picking buttons say so.
    None,
};

class IScreen {
public:
    virtual ~IScreen() = default;

    // What this screen can read; Live unless a backend says otherwise. Fixed
    // for the screen's life.
    virtual ScreenAccess access() const { return ScreenAccess::Live; }
    bool readsLive() const { return access() == ScreenAccess::Live; }
    bool canRead() const { return access() != ScreenAccess::None; }

    // Colour of one pixel. A point off the desktop, or a read that fails, gives 0 (black).
    virtual std::uint32_t pixel(QPoint p) = 0;

    // Copies `r` into `out`, which is made Format_RGB32 of r.size() when it is not so
    // already (an image of the right size and format is reused, so a caller that
    // keeps one allocates nothing per call). Parts of `r` off the desktop come back
    // black; a failed read gives an all-black image. Returns false only when nothing
    // could be read at all.
    virtual bool grab(const QRect& r, QImage& out) = 0;

    // The whole desktop, every monitor, Format_RGB32 of desktop().size(): image
    // pixel (0, 0) is desktop().topLeft(), so the device pixel p is image pixel
    // p - desktop().topLeft(). A null image when the screen cannot be read.
    // Nothing of the read stays behind: the memory it took is given back when the
    // last copy of the image goes.
    virtual QImage snapshot() = 0;

    // The primary monitor's rectangle, and its work area (without panels and task
    // bars), in device pixels. The work area is the whole monitor where the window
    // system does not say; both are empty when the screen cannot be read (no
    // connection, no monitor). By default: the first of monitors().
    virtual QRect geometry()
    {
        const std::vector<Monitor> m = monitors();
        return m.empty() ? QRect() : m.front().device;
    }
    virtual QRect workArea() { return coords::primaryWorkArea(monitors()); }

    // The desktop's rectangle: the smallest one holding every monitor, negative
    // offsets included (a monitor left of or above the primary one). The bounds
    // of monitors() by default, geometry() without monitors.
    virtual QRect desktop()
    {
        const QRect d = coords::desktop(monitors());
        return d.isEmpty() ? geometry() : d;
    }

    // Whether the screen inside `r` may have changed since this caller last
    // looked at `r` (the previous call with `mark`, which the caller followed by a
    // grab of `r` when it answered true). Call it right before the grab and skip
    // the grab when it answers false; it updates `mark` to now either way.
    // Answers true on the first call with a mark, when `r` is not the rectangle
    // of the previous call, and always where the screen cannot watch for changes
    // (then a caller that wants to skip repeated work compares its grabs). It
    // misses no change: one made after a call shows at the next call. Cheap: no
    // round trip to the window system.
    virtual bool mayHaveChanged(const QRect& r, ScreenMark& mark)
    {
        mark = ScreenMark{r, 0, true};
        return true;
    }

    // For a caller that stops looking while the screen is still (a magnifier
    // held still): while `wake` is set, it is called from the event loop of the
    // thread that set it soon after the screen may have changed, and the caller
    // then asks mayHaveChanged() about its own rectangle. Every change under a
    // rectangle that mayHaveChanged() answered true for, made after that call
    // and not seen by a later one when the wake was set, gets a call, so a
    // caller that sets it right after its own look misses none. Changes
    // elsewhere may call too, or not (a screen may report a place nobody looks
    // at once only). Calls are merged (one may stand for many changes) and one
    // can come when nothing changed under the caller's rectangle. The screen
    // keeps one wake: setting another replaces it, an empty one ends the calls
    // (a caller that looks on its own again ends them, as they cost a little for
    // every change). Returns whether calls will come: false where the screen
    // cannot watch for changes (the default), and then the caller has to keep
    // looking itself. Waiting costs nothing while the screen is still: no timer,
    // no round trip.
    virtual bool setChangeWake(std::function<void()> wake) { return false; }

    // The monitors as Qt lays them out, primary first, for converting between Qt's
    // logical coordinates (windows, widgets, mouse events) and this screen's device
    // pixels: those of the running application unless a test gives its own. A
    // backend that can ask the window system gives each its exact device
    // rectangle (coords::withDeviceRects); the default computes it from Qt's
    // rounded logical size, which can be a pixel off. On Wayland each monitor
    // has the compositor's device rectangle and its ratio is the compositor's
    // scale (buffer width / logical width), which is not Qt's devicePixelRatio
    // under XWayland (Qt's is 1 there) or at fractional scales (Qt rounds up).
    virtual std::vector<Monitor> monitors() { return coords::liveMonitors(); }
    // The device pixel under a logical position, a mouse event's included.
    QPoint toDevice(QPointF logical) { return coords::toDevice(logical, monitors()); }
    QRect toDevice(const QRect& logical) { return coords::toDevice(logical, monitors()); }
    // Where a device pixel, or a device rectangle, lies in logical coordinates.
    QPointF toLogical(QPoint device) { return coords::toLogical(device, monitors()); }
    QRect toLogical(const QRect& device) { return coords::toLogical(device, monitors()); }

    // Convenience: the grab as a new image.
    QImage grab(const QRect& r)
    {
        QImage img;
        grab(r, img);
        return img;
    }
};

// 0x00BBGGRR from a QRgb (0xAARRGGBB) and back.
constexpr std::uint32_t fromQRgb(unsigned rgb)
{
    return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
}
constexpr unsigned toQRgb(std::uint32_t c)
{
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

}  // namespace platform
