// SPDX-License-Identifier: GPL-3.0-or-later
#include "xcb_pixels.h"

#include <QtGlobal>
#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace platform {

namespace xcbgrab {

// Clips a requested rectangle to the screen and, separately, turns rows of server pixels into
// 0xFFRRGGBB values. Where nothing overlaps, the default, empty Clip comes back. A layout has to
// pass supported() before convertRow is given it: convertRow checks nothing itself, and its shifts
// and divisions rely on non-zero, contiguous masks. The common little-endian 32-bit layout is
// copied whole; others are assembled byte by byte and widened per channel.
Clip clipToScreen(const QRect& request, const QRect& screen)
{
    Clip c;
    if (request.isEmpty() || screen.isEmpty())
        return c;
    // QRect keeps its edges; work on them in 64 bits so no sum overflows.
    const qint64 l = std::max<qint64>(request.left(), screen.left());
    const qint64 t = std::max<qint64>(request.top(), screen.top());
    const qint64 r = std::min<qint64>(request.right(), screen.right());
    const qint64 b = std::min<qint64>(request.bottom(), screen.bottom());
    if (l > r || t > b)
        return c;
    // Offset of the visible part within the request: a request starting at -10 on a screen
    // starting at 0 gives 10.
    const qint64 tx = l - request.left();
    const qint64 ty = t - request.top();
    constexpr qint64 kMax = std::numeric_limits<int>::max();
    if (tx > kMax || ty > kMax)
        return c;  // no image of that size could exist
    c.source = QRect(QPoint(int(l), int(t)), QPoint(int(r), int(b)));
    c.target = QPoint(int(tx), int(ty));
    c.whole = l == request.left() && t == request.top() && r == request.right() && b == request.bottom();
    return c;
}

namespace {

struct Channel {
    int shift = 0;
    int bits = 0;
};

bool contiguous(std::uint32_t mask)
{
    if (mask == 0)
        return false;
    // With its trailing zeros shifted off, a contiguous mask is one less than a power of two:
    // 0xF800 becomes 0x1F, and 0x1F & 0x20 is 0. Zero is turned away above because a shift by 32
    // is undefined.
    const std::uint32_t m = mask >> std::countr_zero(mask);
    return (m & (m + 1)) == 0;
}

Channel channel(std::uint32_t mask)
{
    Channel c;
    c.shift = std::countr_zero(mask);
    c.bits = std::popcount(mask);
    return c;
}

inline std::uint32_t widen(std::uint32_t v, Channel c)
{
    v >>= c.shift;
    v &= (c.bits >= 32) ? 0xFFFFFFFFu : ((1u << c.bits) - 1u);
    if (c.bits >= 8)
        return v >> (c.bits - 8);
    // Scales to the full range, rounding down: a 5-bit 31 gives 255, and 16 gives 4080 / 31 = 131.
    return v * 255u / ((1u << c.bits) - 1u);
}

bool standard32(const PixelLayout& l)
{
    return l.bitsPerPixel == 32 && !l.msbFirst && l.redMask == 0x00FF0000u && l.greenMask == 0x0000FF00u &&
           l.blueMask == 0x000000FFu && Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
}

}  // namespace

bool supported(const PixelLayout& l)
{
    if (l.bitsPerPixel != 16 && l.bitsPerPixel != 24 && l.bitsPerPixel != 32)
        return false;
    // Computed in 64 bits because shifting a 32-bit one by 32 is undefined.
    const std::uint64_t room = (std::uint64_t(1) << l.bitsPerPixel) - 1;
    for (std::uint32_t m : {l.redMask, l.greenMask, l.blueMask})
        if (!contiguous(m) || m > room)
            return false;
    return (l.redMask & l.greenMask) == 0 && (l.redMask & l.blueMask) == 0 && (l.greenMask & l.blueMask) == 0;
}

void convertRow(const PixelLayout& l, const std::uint8_t* src, std::uint32_t* dst, int count)
{
    if (standard32(l)) {
        std::memcpy(dst, src, std::size_t(count) * 4);
        for (int i = 0; i < count; ++i)
            dst[i] |= 0xFF000000u;
        return;
    }
    const Channel r = channel(l.redMask), g = channel(l.greenMask), b = channel(l.blueMask);
    const int bytes = l.bitsPerPixel / 8;
    for (int i = 0; i < count; ++i, src += bytes) {
        std::uint32_t v = 0;
        if (l.msbFirst)
            for (int k = 0; k < bytes; ++k)
                v = (v << 8) | src[k];
        else
            for (int k = bytes - 1; k >= 0; --k)
                v = (v << 8) | src[k];
        dst[i] =
            0xFF000000u | (widen(v & l.redMask, r) << 16) | (widen(v & l.greenMask, g) << 8) | widen(v & l.blueMask, b);
    }
}

}  // namespace xcbgrab

}  // namespace platform
