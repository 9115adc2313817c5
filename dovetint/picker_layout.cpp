// SPDX-License-Identifier: GPL-3.0-or-later
#include "picker_layout.h"

#include <Qt>
#include <limits>

namespace dovetint {

void PickerFormCreate(PickerLayout& l)
{
    l.shower = QRect(l.scan.width() - l.scan.left(), l.scan.top(), l.scan.height(), l.scan.height());
}

void PickerFormShow(PickerLayout& l, const QRect& monitor)
{
    l.monitor = monitor;
    l.scan.moveTopLeft(QPoint(0, 0));
    l.shower.moveTopLeft(QPoint(l.scan.width() - l.shower.width(), l.scan.top() + l.scan.height()));
}

void PlaceShower(PickerLayout& l)
{
    l.shower = QRect(l.scan.width() - l.scan.left(), l.scan.top(), l.scan.height(), l.scan.height());
}

void ScanMouseEnter(PickerLayout& l)
{
    if (l.scan.top() < l.monitor.height() / 10)
        l.scan.moveTop(l.scan.top() + l.scan.height());
    else
        l.scan.moveTop(0);
    PlaceShower(l);
}

void MoveToMonitor(PickerLayout& l, const QRect& monitor)
{
    l.monitor = monitor;
    l.scan.moveTopLeft(QPoint(0, 0));
    PlaceShower(l);
}

std::size_t MonitorHolding(std::span<const platform::Monitor> monitors, QPoint device)
{
    std::size_t best = monitors.size();
    long long bestDistance = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const QRect& r = monitors[i].device;
        const long long dx = device.x() < r.left()    ? r.left() - device.x()
                             : device.x() > r.right() ? device.x() - r.right()
                                                      : 0;
        const long long dy = device.y() < r.top()      ? r.top() - device.y()
                             : device.y() > r.bottom() ? device.y() - r.bottom()
                                                       : 0;
        const long long d = dx * dx + dy * dy;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

QImage SnapshotPart(QImage& snapshot, QPoint origin, const platform::Monitor& m)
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

std::uint32_t SnapshotPixel(const QImage& snapshot, QPoint p)
{
    if (snapshot.isNull() || !snapshot.rect().contains(p))
        return 0;
    const QRgb c = snapshot.pixel(p);
    return (qRed(c) & 0xFFu) | (static_cast<std::uint32_t>(qGreen(c)) << 8) |
           (static_cast<std::uint32_t>(qBlue(c)) << 16);
}

QPoint NudgeOffset(int key, bool shift)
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

}  // namespace dovetint
