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

double distanceSquared(const QRect& r, double x, double y)
{
    const double dx = x < r.left() ? r.left() - x : x > r.right() + 1 ? x - (r.right() + 1) : 0;
    const double dy = y < r.top() ? r.top() - y : y > r.bottom() + 1 ? y - (r.bottom() + 1) : 0;
    return dx * dx + dy * dy;
}

// The monitor holding (x, y) in logical (device == false) or device pixels, or the
// nearest one; nullptr when there is none.
const Monitor* monitorAt(std::span<const Monitor> monitors, double x, double y, bool device)
{
    const Monitor* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const Monitor& m : monitors) {
        const double d = distanceSquared(device ? m.device : m.logical, x, y);
        if (d < bestDistance) {
            bestDistance = d;
            best = &m;
        }
    }
    return best;
}

} // namespace

Monitor Monitor::scaled(const QRect& logical, double ratio)
{
    return Monitor{logical, ratio,
                   QRect(logical.topLeft(), QSize(int(std::lround(logical.width() * ratio)),
                                                  int(std::lround(logical.height() * ratio))))};
}

namespace coords {

QPoint toDevice(QPointF logical, std::span<const Monitor> monitors)
{
    const Monitor* m = monitorAt(monitors, logical.x(), logical.y(), false);
    if (!m || m->ratio == 1.0)
        return QPoint(floorToInt(logical.x()), floorToInt(logical.y()));
    const QPoint o = m->logical.topLeft();
    return QPoint(o.x() + floorToInt((logical.x() - o.x()) * m->ratio),
                  o.y() + floorToInt((logical.y() - o.y()) * m->ratio));
}

QPointF toLogical(QPoint device, std::span<const Monitor> monitors)
{
    const Monitor* m = monitorAt(monitors, device.x(), device.y(), true);
    if (!m || m->ratio == 1.0)
        return QPointF(device);
    const QPoint o = m->logical.topLeft();
    return QPointF(o.x() + (device.x() - o.x()) / m->ratio, o.y() + (device.y() - o.y()) / m->ratio);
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

std::vector<Monitor> liveMonitors()
{
    std::vector<Monitor> out;
    if (!qGuiApp)
        return out;
    for (QScreen* s : QGuiApplication::screens())
        out.push_back(Monitor::scaled(s->geometry(), s->devicePixelRatio()));
    return out;
}

} // namespace coords

} // namespace platform
