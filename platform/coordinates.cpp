// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/coordinates.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Device and logical positions are built as origin + offset * ratio; a position
// that came from a device pixel through the inverse can land a rounding error
// below it (31 / 1.5 * 1.5 = 30.999...), which must still read as that pixel.
constexpr double kSlack = 1e-6;

int floorToInt(double v)
{
    return int(std::floor(v + kSlack));
}

// The monitor holding (x, y) in logical (device == false) or device pixels, or the
// nearest one; nullptr when there is none. A position inside a pixel is that pixel's.
const Monitor* monitorAt(std::span<const Monitor> monitors, double x, double y, bool device)
{
    const std::size_t i = coords::monitorHolding(monitors, QPoint(floorToInt(x), floorToInt(y)),
                                                 device ? &Monitor::device : &Monitor::logical);
    return i < monitors.size() ? &monitors[i] : nullptr;
}

// Whether `device` can be the window system's rectangle of a monitor that Qt has
// as `m`: its size is the logical size times the ratio, give or take the one
// logical pixel that Qt's rounding can lose or add.
bool sizeAgrees(const Monitor& m, const QRect& device)
{
    const double slack = m.ratio + kSlack;
    return std::abs(device.width() - m.logical.width() * m.ratio) <= slack &&
           std::abs(device.height() - m.logical.height() * m.ratio) <= slack;
}

}  // namespace

Monitor Monitor::scaled(const QRect& logical, double ratio)
{
    return Monitor{logical, ratio,
                   QRect(logical.topLeft(),
                         QSize(int(std::lround(logical.width() * ratio)), int(std::lround(logical.height() * ratio))))};
}

namespace coords {

std::size_t monitorHolding(std::span<const Monitor> monitors, QPoint p, QRect Monitor::*space)
{
    std::size_t best = monitors.size();
    long long bestDistance = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < monitors.size() && bestDistance > 0; ++i) {
        const QRect& r = monitors[i].*space;
        if (r.isEmpty())
            continue;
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

QPoint toDevice(QPointF logical, std::span<const Monitor> monitors)
{
    const Monitor* m = monitorAt(monitors, logical.x(), logical.y(), false);
    if (!m || (m->ratio == 1.0 && m->device.topLeft() == m->logical.topLeft()))
        return QPoint(floorToInt(logical.x()), floorToInt(logical.y()));
    const QPoint o = m->logical.topLeft();
    const QPoint d = m->device.topLeft();
    return QPoint(d.x() + floorToInt((logical.x() - o.x()) * m->ratio),
                  d.y() + floorToInt((logical.y() - o.y()) * m->ratio));
}

QPointF toLogical(QPoint device, std::span<const Monitor> monitors)
{
    const Monitor* m = monitorAt(monitors, device.x(), device.y(), true);
    if (!m || (m->ratio == 1.0 && m->device.topLeft() == m->logical.topLeft()))
        return QPointF(device);
    const QPoint o = m->logical.topLeft();
    const QPoint d = m->device.topLeft();
    return QPointF(o.x() + (device.x() - d.x()) / m->ratio, o.y() + (device.y() - d.y()) / m->ratio);
}

QRect toLogical(const QRect& device, std::span<const Monitor> monitors)
{
    if (device.isEmpty())
        return {};
    const QPointF a = toLogical(device.topLeft(), monitors);
    const QPointF b = toLogical(device.bottomRight() + QPoint(1, 1), monitors);
    const QPoint tl(floorToInt(a.x()), floorToInt(a.y()));
    const QPoint br(int(std::ceil(b.x() - kSlack)), int(std::ceil(b.y() - kSlack)));
    return QRect(tl, br - QPoint(1, 1));
}

QRect toDevice(const QRect& logical, std::span<const Monitor> monitors)
{
    if (logical.isEmpty())
        return {};
    const QPoint tl = toDevice(QPointF(logical.topLeft()), monitors);
    // The far edge is the first device pixel past the rectangle.
    const QPoint end = toDevice(QPointF(logical.bottomRight() + QPoint(1, 1)), monitors);
    return QRect(tl, end - QPoint(1, 1));
}

QRect toDeviceWithin(const QRect& logical, const Monitor& m)
{
    QRect d = toDevice(logical, std::span<const Monitor>(&m, 1));
    if (d.isEmpty())
        return d;
    if (logical.left() == m.logical.left())
        d.setLeft(m.device.left());
    if (logical.top() == m.logical.top())
        d.setTop(m.device.top());
    if (logical.right() == m.logical.right())
        d.setRight(m.device.right());
    if (logical.bottom() == m.logical.bottom())
        d.setBottom(m.device.bottom());
    return d;
}

QRect primaryWorkArea(std::span<const Monitor> monitors)
{
    if (monitors.empty())
        return {};
    QScreen* s = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return s ? toDeviceWithin(s->availableGeometry(), monitors.front()) : monitors.front().device;
}

std::vector<Monitor> liveMonitors()
{
    std::vector<Monitor> out;
    if (!qGuiApp)
        return out;
    for (QScreen* s : QGuiApplication::screens())
        out.push_back(Monitor::scaled(s->geometry(), s->devicePixelRatio()));
    return out;
}

std::vector<Monitor> withDeviceRects(std::span<const Monitor> qt, std::span<const QRect> device)
{
    std::vector<Monitor> out;
    if (qt.empty()) {
        for (const QRect& d : device)
            if (!d.isEmpty())
                out.push_back(Monitor{d, 1.0, d});
        return out;
    }
    std::vector<bool> used(device.size(), false);
    for (const Monitor& m : qt) {
        // Of several rectangles at the monitor's corner (overlapping heads can
        // share one), the one nearest in size.
        std::size_t best = device.size();
        double bestOff = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < device.size(); ++i) {
            const QRect& d = device[i];
            if (used[i] || d.topLeft() != m.logical.topLeft() || !sizeAgrees(m, d))
                continue;
            const double off =
                std::abs(d.width() - m.logical.width() * m.ratio) + std::abs(d.height() - m.logical.height() * m.ratio);
            if (off < bestOff) {
                bestOff = off;
                best = i;
            }
        }
        Monitor exact = m;
        if (best < device.size()) {
            used[best] = true;
            exact.device = device[best];
        }
        out.push_back(exact);
    }
    return out;
}

QRect desktop(std::span<const Monitor> monitors)
{
    QRect r;
    for (const Monitor& m : monitors)
        r = r.united(m.device);
    return r;
}

}  // namespace coords

}  // namespace platform
