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

// Device pixels per logical pixel of the primary screen.
qreal ratio()
{
    QScreen* s = primary();
    return s ? s->devicePixelRatio() : 1.0;
}

} // namespace

QRect QtScreen::geometry()
{
    QScreen* s = primary();
    if (!s)
        return {};
    const QRect g = s->geometry();
    const qreal k = ratio();
    return QRect(qRound(g.x() * k), qRound(g.y() * k), qRound(g.width() * k), qRound(g.height() * k));
}

QRect QtScreen::workArea()
{
    QScreen* s = primary();
    if (!s)
        return {};
    const QRect g = s->availableGeometry();
    const qreal k = ratio();
    return QRect(qRound(g.x() * k), qRound(g.y() * k), qRound(g.width() * k), qRound(g.height() * k));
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
    const qreal k = ratio();
    // grabWindow takes logical coordinates and returns device pixels.
    const QPixmap pm = s->grabWindow(0, qRound(inside.x() / k), qRound(inside.y() / k),
                                     qRound(inside.width() / k), qRound(inside.height() / k));
    if (pm.isNull())
        return false;
    QPainter p(&out);
    p.drawImage(inside.topLeft() - r.topLeft(), pm.toImage());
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
