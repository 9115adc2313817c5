// SPDX-License-Identifier: GPL-3.0-or-later
#include "picker_state.h"

#include <limits>

namespace cindervale {

void PickerLabels::onPickerMove(int xTwips)
{
    if (xTwips > kWidth) {
        htmTop = 0;
        htmcTop = kHeight;
    }
}

void PickerLabels::onLabelMove()
{
    if (htmTop == kJump) {
        htmTop = 0;
        htmcTop = kHeight;
    } else {
        htmTop = kJump;
        htmcTop += kJump;
    }
}

std::uint32_t FrozenPixel(const QImage& image, QPoint p)
{
    if (image.isNull() || !image.rect().contains(p))
        return 0;
    const QRgb rgb = image.pixel(p);
    return static_cast<std::uint32_t>(qRed(rgb)) | (static_cast<std::uint32_t>(qGreen(rgb)) << 8) |
           (static_cast<std::uint32_t>(qBlue(rgb)) << 16);
}

std::size_t MonitorHolding(std::span<const QRect> monitors, QPoint p)
{
    std::size_t best = monitors.size();
    long long bestDistance = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const QRect& r = monitors[i];
        const long long dx = p.x() < r.left() ? r.left() - p.x() : p.x() > r.right() ? p.x() - r.right() : 0;
        const long long dy = p.y() < r.top() ? r.top() - p.y() : p.y() > r.bottom() ? p.y() - r.bottom() : 0;
        const long long d = dx * dx + dy * dy;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

QImage FrozenPart(QImage& image, QPoint at, double ratio)
{
    if (image.isNull() || !image.rect().contains(at))
        return {};
    const int bytesPerPixel = image.depth() / 8;
    uchar* first = image.bits() + qsizetype(at.y()) * image.bytesPerLine() + qsizetype(at.x()) * bytesPerPixel;
    QImage part(first, image.width() - at.x(), image.height() - at.y(), image.bytesPerLine(), image.format());
    // Of an image over pixels it does not own, not read-only: this does not copy.
    part.setDevicePixelRatio(ratio);
    return part;
}

}  // namespace cindervale
