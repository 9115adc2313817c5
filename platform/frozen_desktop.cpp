// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frozen_desktop.h"

#include "platform/screen.h"

#include <Qt>
#include <algorithm>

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
