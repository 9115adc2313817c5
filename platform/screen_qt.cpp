#include "screen_qt.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace platform {

namespace {

QScreen* primary()
{
    return QGuiApplication::primaryScreen();
}

} // namespace

QRect QtScreen::geometry()
{
    QScreen* s = primary();
    if (!s)
        return {};
    return toDevice(s->geometry());
}

QRect QtScreen::workArea()
{
    QScreen* s = primary();
    if (!s)
        return {};
    return toDevice(s->availableGeometry());
}

bool QtScreen::grab(const QRect& r, QImage& out)
{
    if (out.size() != r.size() || out.format() != QImage::Format_RGB32)
        out = QImage(r.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QScreen* s = primary();
    const QRect inside = r.intersected(geometry());
    if (!s || inside.isEmpty())
        return s != nullptr;
    // grabWindow takes logical coordinates and returns device pixels: ask for the
    // logical pixels that hold the request and cut the request out of them.
    const QRect logical = toLogical(inside);
    const QPixmap pm = s->grabWindow(0, logical.x(), logical.y(), logical.width(), logical.height());
    if (pm.isNull())
        return false;
    const QPoint at = toDevice(QPointF(logical.topLeft()));
    QPainter p(&out);
    p.drawImage(inside.topLeft() - r.topLeft(), pm.toImage(), QRect(inside.topLeft() - at, inside.size()));
    return true;
}

std::uint32_t QtScreen::pixel(QPoint p)
{
    QImage img;
    if (!grab(QRect(p, QSize(1, 1)), img))
        return 0;
    return fromQRgb(img.pixel(0, 0)) & 0x00FFFFFFu;
}

QImage QtScreen::snapshot()
{
    QImage img;
    if (!grab(geometry(), img))
        return {};
    return img;
}

} // namespace platform
