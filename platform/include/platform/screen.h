#pragma once
// Reading the pixels of the screen, other programs' windows included.
//
// Coordinates are the X screen's device pixels, the same space as
// IPointer::position(). Colours are 0x00BBGGRR: red in the low byte, green in
// the second, blue in the third, top byte 0.

#include "platform/coordinates.h"

#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

namespace platform {

class IScreen {
public:
    virtual ~IScreen() = default;

    // Colour of one pixel. A point off the screen, or a read that fails, gives 0 (black).
    virtual std::uint32_t pixel(QPoint p) = 0;

    // Copies `r` into `out`, which is made Format_RGB32 of r.size() when it is not so
    // already (an image of the right size and format is reused, so a caller that
    // keeps one allocates nothing per call). Parts of `r` off the screen come back
    // black; a failed read gives an all-black image. Returns false only when nothing
    // could be read at all.
    virtual bool grab(const QRect& r, QImage& out) = 0;

    // The whole primary screen at its pixel size, Format_RGB32. A null image when the
    // screen cannot be read.
    virtual QImage snapshot() = 0;

    // The primary screen's rectangle, and its work area (without panels and task bars).
    virtual QRect geometry() = 0;
    virtual QRect workArea() = 0;

    // The monitors as Qt lays them out, for converting between Qt's logical
    // coordinates (windows, widgets, mouse events) and this screen's device pixels:
    // those of the running application unless a test gives its own.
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

} // namespace platform
