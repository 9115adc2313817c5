// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_outputs.h"

#include "mapped_image.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::wayland {

// Places a compositor's outputs in device pixels, matches them with Qt's monitors and paints
// captured pixels into one desktop image. placeDevices() has to run before desktop() and
// monitorsOf(), which read the device rectangles it sets. From there pixels take one of two paths:
// compose() copies a separate buffer for each output, undoing its transform, while
// fromLayoutShot() samples a single picture of the whole layout using the monitors' logical and
// device rectangles. Both write opaque 32-bit words.
void placeDevices(std::span<Output> outputs)
{
    for (Output& o : outputs)
        o.device = QRect(o.logical.topLeft(), o.buffer);
    bool overlap = false;
    // Two outputs of logical width 960 and buffer width 1920, at x 0 and 960, collide here: the
    // first one's device rectangle reaches x 1919.
    for (std::size_t i = 0; i < outputs.size() && !overlap; ++i)
        for (std::size_t j = i + 1; j < outputs.size() && !overlap; ++j)
            overlap = outputs[i].device.intersects(outputs[j].device);
    if (!overlap)
        return;
    // Starting at 1 keeps corners from being drawn together when every buffer is smaller than its
    // logical size. In the example of two outputs at scale 2, the second corner moves from 960 to
    // 1920, just right of the first.
    double scale = 1.0;
    for (const Output& o : outputs)
        if (o.logical.width() > 0)
            scale = std::max(scale, double(o.buffer.width()) / o.logical.width());
    for (Output& o : outputs)
        o.device =
            QRect(QPoint(int(std::lround(o.logical.x() * scale)), int(std::lround(o.logical.y() * scale))), o.buffer);
}

QRect desktop(std::span<const Output> outputs)
{
    QRect r;
    // Uniting with the initial null rectangle gives the other one unchanged, so the point (0, 0)
    // is not pulled into the bounds.
    for (const Output& o : outputs)
        r = r.united(o.device);
    return r;
}

std::vector<Monitor> monitorsOf(std::span<const Monitor> qt, std::span<const Output> outputs)
{
    std::vector<Monitor> out;
    const auto monitorOf = [](const QRect& logical, const Output& o) {
        const double ratio = o.logical.width() > 0 ? double(o.buffer.width()) / o.logical.width() : 1.0;
        return Monitor{logical, ratio, o.device};
    };
    if (qt.empty()) {
        for (const Output& o : outputs)
            if (!o.logical.isEmpty() && !o.buffer.isEmpty())
                out.push_back(monitorOf(o.logical, o));
        return out;
    }
    // An output is given to one monitor at most, so two monitors at the same corner take different
    // outputs.
    std::vector<bool> used(outputs.size(), false);
    for (const Monitor& m : qt) {
        std::size_t best = outputs.size();
        for (std::size_t i = 0; i < outputs.size(); ++i) {
            const Output& o = outputs[i];
            if (used[i] || o.buffer.isEmpty() || o.logical.isEmpty() || o.logical.topLeft() != m.logical.topLeft())
                continue;
            // The first output at the corner is taken, then replaced only by one whose logical
            // size matches when the current choice's does not. Among equals the earlier one stays.
            if (best == outputs.size() ||
                (o.logical.size() == m.logical.size() && outputs[best].logical.size() != m.logical.size()))
                best = i;
        }
        if (best < outputs.size()) {
            used[best] = true;
            // The logical rectangle stays Qt's; only the ratio and device rectangle come from the
            // output. The result has one entry per Qt monitor, in the same order.
            out.push_back(monitorOf(m.logical, outputs[best]));
        } else {
            out.push_back(m);
        }
    }
    return out;
}

namespace {

inline std::uint32_t opaque(std::uint32_t word, bool bgr)
{
    // Red and blue trade places and green stays: 0x00112233 becomes 0xFF332211 once the alpha is
    // set.
    if (bgr)
        word = (word & 0x0000FF00u) | ((word & 0xFFu) << 16) | ((word >> 16) & 0xFFu);
    return word | 0xFF000000u;
}

inline std::uint32_t wordAt(const uchar* row, int x)
{
    return qFromLittleEndian<std::uint32_t>(row + std::size_t(x) * 4);
}

// The buffer pixel shown at (x, y) of an output `w` x `h` as the layout shows it:
// the compositor turned the layout's picture by the transform (counter-clockwise,
// a flipped one mirrored left to right first) into the buffer.
inline QPoint bufferPoint(int transform, int x, int y, int w, int h)
{
    // With w 3 and h 2, transform 1 reads a buffer 2 wide and 3 high: (0, 0) comes from (0, 2) and
    // (2, 1) from (1, 0).
    switch (transform & 7) {
    case 1: return {y, w - 1 - x};
    case 2: return {w - 1 - x, h - 1 - y};
    case 3: return {h - 1 - y, x};
    case 4: return {w - 1 - x, y};
    case 5: return {y, x};
    case 6: return {x, h - 1 - y};
    case 7: return {h - 1 - y, w - 1 - x};
    default: return {x, y};
    }
}

void composeOne(QImage& desktop, QPoint origin, const Pixels& p)
{
    // Everything below stays within this clipped rectangle, which keeps the writes inside the
    // image.
    const QRect target = p.device.intersected(QRect(origin, desktop.size()));
    if (target.isEmpty() || !p.bits || p.size.isEmpty())
        return;
    const bool bgr = p.format == PixelFormat::Xbgr8888 || p.format == PixelFormat::Abgr8888;
    const int w = p.device.width();
    const int h = p.device.height();
    // Rows are counted from the top of the picture; for an inverted buffer 1080 rows high, row 0
    // is the stored row 1079.
    const auto bufferRow = [&](int by) { return p.bits + (p.yInvert ? p.size.height() - 1 - by : by) * p.stride; };
    const bool turned = (p.transform & 1) != 0;
    // Odd transforms are the quarter turns, flipped or not, and swap width and height.
    // bufferPoint() computes from the device size, so its results lie inside the buffer only when
    // the sizes agree.
    const QSize expected = turned ? QSize(h, w) : QSize(w, h);
    if (p.size != expected)
        return;  // a buffer of another size than the output's: not ours to guess
    for (int y = target.top(); y <= target.bottom(); ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(desktop.scanLine(y - origin.y())) + (target.left() - origin.x());
        const int dy = y - p.device.top();
        // Not zero when the image starts inside the output: an output at x 1920 and an origin at x
        // 2000 give 80.
        const int dx0 = target.left() - p.device.left();
        const int n = target.width();
        if ((p.transform & 7) == 0) {
            const uchar* row = bufferRow(dy);
            // The words already have the layout of Format_RGB32 here, so setting the alpha is
            // enough.
            if (QSysInfo::ByteOrder == QSysInfo::LittleEndian && !bgr) {
                const auto* in = reinterpret_cast<const std::uint32_t*>(row) + dx0;
                for (int i = 0; i < n; ++i)
                    out[i] = in[i] | 0xFF000000u;
            } else {
                for (int i = 0; i < n; ++i)
                    out[i] = opaque(wordAt(row, dx0 + i), bgr);
            }
            continue;
        }
        // Under a transform, neighbouring pixels may come from different buffer rows, so the row
        // is looked up for each pixel.
        for (int i = 0; i < n; ++i) {
            const QPoint b = bufferPoint(p.transform, dx0 + i, dy, w, h);
            out[i] = opaque(wordAt(bufferRow(b.y()), b.x()), bgr);
        }
    }
}

// The source index of every destination pixel of one monitor along one axis:
// device pixel d (0-based within the monitor) has its centre at logical
// l0 + (d + 0.5) / ratio, which is shot pixel floor((centre - b0) * k).
std::vector<int> sourceIndices(int deviceCount, double l0, double ratio, double b0, double k, int limit)
{
    std::vector<int> at(std::size_t(std::max(deviceCount, 0)));
    for (int d = 0; d < deviceCount; ++d) {
        // With l0 and b0 at 0 and ratio 2, pixel 3 has its centre at 1.75: a factor k of 2 gives
        // index 3, a factor of 1 gives index 1. When k equals the ratio, the half pixel keeps the
        // product away from whole numbers, where a rounding error would change the floor.
        const double centre = l0 + (d + 0.5) / ratio;
        const int s = int(std::floor((centre - b0) * k));
        // Needs a limit of at least 1, which the caller ensures by rejecting a null screenshot.
        at[std::size_t(d)] = std::clamp(s, 0, limit - 1);
    }
    return at;
}

}  // namespace

void compose(QImage& desktop, QPoint origin, std::span<const Pixels> outputs)
{
    // composeOne() writes the rows as 32-bit words, which relies on this format.
    if (desktop.isNull() || desktop.format() != QImage::Format_RGB32)
        return;
    for (const Pixels& p : outputs)
        composeOne(desktop, origin, p);
}

QImage fromLayoutShot(const QImage& shot, std::span<const Monitor> monitors)
{
    const QRect device = coords::desktop(monitors);
    if (shot.isNull() || device.isEmpty())
        return {};
    QRect layout;
    for (const Monitor& m : monitors)
        layout = layout.united(m.logical);
    if (layout.isEmpty())
        return {};
    // Both accepted formats hold colour in the same bits of a 32-bit word; any alpha is
    // overwritten during the copy.
    const QImage src = shot.format() == QImage::Format_RGB32 || shot.format() == QImage::Format_ARGB32
                           ? shot
                           : shot.convertToFormat(QImage::Format_RGB32);
    QImage out = mappedImage(device.size());
    if (out.isNull())
        return {};
    out.fill(Qt::black);
    // The factor is worked out per axis from the picture received: 3840 pixels for a layout 1920
    // wide give 2.
    const double kx = double(src.width()) / layout.width();
    const double ky = double(src.height()) / layout.height();
    for (const Monitor& m : monitors) {
        if (m.device.isEmpty() || m.logical.isEmpty())
            continue;
        const double rx = double(m.device.width()) / m.logical.width();
        const double ry = double(m.device.height()) / m.logical.height();
        const std::vector<int> xs =
            sourceIndices(m.device.width(), m.logical.left(), rx, layout.left(), kx, src.width());
        const std::vector<int> ys =
            sourceIndices(m.device.height(), m.logical.top(), ry, layout.top(), ky, src.height());
        // Where the columns follow one another one for one, rows are copied whole.
        const bool straight = m.device.width() > 0 && xs.back() - xs.front() == m.device.width() - 1;
        for (int dy = 0; dy < m.device.height(); ++dy) {
            // Several device rows may read the same source row, when the screenshot is coarser
            // than the monitor.
            const auto* in = reinterpret_cast<const std::uint32_t*>(src.constScanLine(ys[std::size_t(dy)]));
            auto* row = reinterpret_cast<std::uint32_t*>(out.scanLine(m.device.top() - device.top() + dy)) +
                        (m.device.left() - device.left());
            if (straight) {
                const std::uint32_t* first = in + xs.front();
                for (int dx = 0; dx < m.device.width(); ++dx)
                    row[dx] = first[dx] | 0xFF000000u;
            } else {
                for (int dx = 0; dx < m.device.width(); ++dx)
                    row[dx] = in[xs[std::size_t(dx)]] | 0xFF000000u;
            }
        }
    }
    return out;
}

}  // namespace platform::wayland
