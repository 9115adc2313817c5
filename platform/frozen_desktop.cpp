// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frozen_desktop.h"

#include "platform/screen.h"

#include <Qt>
#include <algorithm>
#include <utility>

namespace platform::frozen {

QImage monitorPart(QImage& snapshot, QPoint origin, const Monitor& m)
{
    const QRect part = m.device.translated(-origin).intersected(snapshot.rect());
    if (snapshot.isNull() || part.isEmpty())
        return {};
    const int bytesPerPixel = snapshot.depth() / 8;
    uchar* first =
        snapshot.bits() + qsizetype(part.y()) * snapshot.bytesPerLine() + qsizetype(part.x()) * bytesPerPixel;
    QImage shown(first, part.width(), part.height(), snapshot.bytesPerLine(), snapshot.format());
    // Over pixels it does not own and that are not read-only: this copies nothing.
    shown.setDevicePixelRatio(m.ratio > 0 ? m.ratio : 1.0);
    return shown;
}

std::uint32_t pixelAt(const QImage& snapshot, QPoint p)
{
    if (snapshot.isNull() || !snapshot.rect().contains(p))
        return 0;
    return fromQRgb(snapshot.pixel(p));
}

QPoint nudgeStep(int key, bool shift)
{
    const int step = shift ? 10 : 1;
    switch (key) {
    case Qt::Key_Left: return QPoint(-step, 0);
    case Qt::Key_Right: return QPoint(step, 0);
    case Qt::Key_Up: return QPoint(0, -step);
    case Qt::Key_Down: return QPoint(0, step);
    default: return QPoint(0, 0);
    }
}

QPoint nudged(QPoint from, QPoint step, const QRect& desktop)
{
    const QPoint to = from + step;
    if (desktop.isEmpty())
        return to;
    return QPoint(std::clamp(to.x(), desktop.left(), desktop.right()),
                  std::clamp(to.y(), desktop.top(), desktop.bottom()));
}

namespace {

// The longest run of opaque pixels in a row: its start and length.
std::pair<int, int> longestOpaqueRun(const QRgb* line, int width)
{
    int best = 0, bestLength = 0;
    for (int x = 0; x < width;) {
        if (qAlpha(line[x]) != 255) {
            ++x;
            continue;
        }
        int end = x;
        while (end < width && qAlpha(line[end]) == 255)
            ++end;
        if (end - x > bestLength) {
            best = x;
            bestLength = end - x;
        }
        x = end;
    }
    return {best, bestLength};
}

}  // namespace

std::optional<QPoint> findPicture(const QImage& snapshot, const QImage& picture)
{
    if (snapshot.isNull() || picture.isNull() || picture.width() > snapshot.width() ||
        picture.height() > snapshot.height())
        return std::nullopt;
    const QImage shot =
        snapshot.format() == QImage::Format_RGB32 ? snapshot : snapshot.convertToFormat(QImage::Format_RGB32);
    const QImage pic = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = pic.width();
    const int h = pic.height();
    // The rows of the snapshot are searched for an opaque run of one row of
    // the picture: the first from the top that is opaque over three quarters
    // of its width (a window's caption, which changes least), else the row
    // with the longest run.
    int row = -1, runStart = 0, runLength = 0, opaque = 0;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pic.constScanLine(y));
        for (int x = 0; x < w; ++x)
            opaque += qAlpha(line[x]) == 255;
        const auto [start, length] = longestOpaqueRun(line, w);
        if (row < 0 || (runLength * 4 < w * 3 && length > runLength)) {
            row = y;
            runStart = start;
            runLength = length;
        }
    }
    if (runLength == 0)
        return std::nullopt;
    // Some pixels may differ (a blinking caret, a button lit or put out since
    // the snapshot): up to a quarter of the opaque ones.
    const int allowed = opaque / 4;
    const auto matches = [&](int left, int top) {
        int wrong = 0;
        for (int y = 0; y < h; ++y) {
            const auto* p = reinterpret_cast<const QRgb*>(pic.constScanLine(y));
            const auto* s = reinterpret_cast<const QRgb*>(shot.constScanLine(top + y)) + left;
            for (int x = 0; x < w; ++x)
                if (qAlpha(p[x]) == 255 && ((p[x] ^ s[x]) & 0xFFFFFFu) != 0 && ++wrong > allowed)
                    return false;
        }
        return true;
    };
    const auto* ref = reinterpret_cast<const QRgb*>(pic.constScanLine(row)) + runStart;
    const QRgb first = ref[0] & 0xFFFFFFu;
    for (int top = 0; top + h <= shot.height(); ++top) {
        const auto* s = reinterpret_cast<const QRgb*>(shot.constScanLine(top + row)) + runStart;
        for (int left = 0; left + w <= shot.width(); ++left) {
            const QRgb* at = s + left;
            if ((*at & 0xFFFFFFu) != first)
                continue;
            int i = 1;
            while (i < runLength && ((at[i] ^ ref[i]) & 0xFFFFFFu) == 0)
                ++i;
            if (i == runLength && matches(left, top))
                return QPoint(left, top);
        }
    }
    return std::nullopt;
}

CrossHair crossHairAt(QPoint p)
{
    constexpr int g = CrossHair::kGap;
    constexpr int n = CrossHair::kLength;
    constexpr int h = CrossHair::kWidth / 2;  // each side of the pixel's row or column
    CrossHair c;
    c.arms[0] = QRect(p.x() - g - n, p.y() - h, n, CrossHair::kWidth);
    c.arms[1] = QRect(p.x() + 1 + g, p.y() - h, n, CrossHair::kWidth);
    c.arms[2] = QRect(p.x() - h, p.y() - g - n, CrossHair::kWidth, n);
    c.arms[3] = QRect(p.x() - h, p.y() + 1 + g, CrossHair::kWidth, n);
    for (const QRect& a : c.arms)
        c.bounds = c.bounds.united(a);
    return c;
}

}  // namespace platform::frozen
