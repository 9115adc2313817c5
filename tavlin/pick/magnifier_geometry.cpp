// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/magnifier_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tavlin {

// Works out which screen rectangle the magnifier copies for a pointer and zoom factor, and
// enlarges the copy into the view's picture. CaptureRect gets its half sizes from HalfSize, which
// clamps the zoom through ClampZoom, while MarkerSide and ZoomLabel take the zoom as given.
// StretchNearest reaches the columns and rows of StretchSource's formula by running sums. No state
// is kept between calls.
int ClampZoom(int z)
{
    return std::clamp(z, kZoomMin, kZoomMax);
}

int HalfSize(int side, int z)
{
    if (side < 1)
        return 0;
    const double half = double(side) / (2.0 * ClampZoom(z));
    return int(std::nearbyint(half));  // the default rounding mode: ties to even
}

QRect CaptureRect(QPoint cursor, QSize view, int z)
{
    const int dx = HalfSize(view.width(), z);
    const int dy = HalfSize(view.height(), z);
    // Sides are even, so the cursor's pixel sits just past the middle: 191 at zoom 2 gives dx 48,
    // with 48 columns before it and 47 after.
    return QRect(cursor.x() - dx, cursor.y() - dy, 2 * dx, 2 * dy);
}

int MarkerSide(int z)
{
    return z + 1;
}

std::string ZoomLabel(int z)
{
    return std::to_string(z) + "x";
}

int StretchSource(int dest, int destSize, int sourceSize)
{
    if (destSize <= 0)
        return 0;
    // Widened to 64 bits because the product can overflow int before the division.
    return int(std::int64_t(dest) * sourceSize / destSize);
}

void StretchNearest(const QImage& source, QImage& dest)
{
    if (source.isNull() || dest.isNull() || source.format() != QImage::Format_RGB32 ||
        dest.format() != QImage::Format_RGB32)
        return;
    const int sw = source.width(), sh = source.height();
    const int dw = dest.width(), dh = dest.height();
    const int stride = int(dest.bytesPerLine() / 4);
    auto* out = reinterpret_cast<std::uint32_t*>(dest.bits());
    int sy = 0, accY = 0;
    const std::uint32_t* prevSrc = nullptr;
    const std::uint32_t* prevOut = nullptr;
    for (int y = 0; y < dh; ++y, out += stride) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(source.constScanLine(sy));
        if (row == prevSrc) {
            std::copy(prevOut, prevOut + dw, out);  // the same source row again
        } else {
            // Stepping exactly floor(x * sw / dw) without a division per pixel.
            int sx = 0, acc = 0;
            for (int x = 0; x < dw; ++x) {
                out[x] = row[sx];
                acc += sw;
                // A loop, since shrinking (sw > dw) can skip several source columns at once. With
                // sw 96 and dw 191, acc goes 96, 192, so column 2 is the first to show source
                // column 1.
                while (acc >= dw) {
                    acc -= dw;
                    ++sx;
                }
            }
            prevSrc = row;
        }
        prevOut = out;
        accY += sh;
        while (accY >= dh) {
            accY -= dh;
            ++sy;
        }
    }
}

}  // namespace tavlin
