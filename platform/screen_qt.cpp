// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_qt.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace platform {

bool QtScreen::grab(const QRect& r, QImage& out)
{
    if (out.size() != r.size() || out.format() != QImage::Format_RGB32)
        out = QImage(r.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    const QList<QScreen*> screens = QGuiApplication::screens();
    const std::vector<Monitor> monitors = this->monitors();  // in the order of screens()
    if (screens.isEmpty() || std::size_t(screens.size()) != monitors.size())
        return false;
    bool read = true;
    QPainter p(&out);
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const Monitor& m = monitors[std::size_t(i)];
        const std::span<const Monitor> one(&m, 1);
        const QRect inside = r.intersected(m.device);
        if (inside.isEmpty())
            continue;
        // grabWindow takes logical coordinates from the monitor's corner and
        // returns device pixels: ask for the logical pixels that hold the request
        // and cut the request out of them.
        const QRect logical = coords::toLogical(inside, one);
        const QPoint corner = m.logical.topLeft();
        QImage pixels =
            screens[i]
                ->grabWindow(0, logical.x() - corner.x(), logical.y() - corner.y(), logical.width(), logical.height())
                .toImage();
        if (pixels.isNull()) {
            read = false;
            continue;
        }
        pixels.setDevicePixelRatio(1.0);  // one image pixel to one device pixel
        const QPoint at = coords::toDevice(QPointF(logical.topLeft()), one);
        p.drawImage(inside.topLeft() - r.topLeft(), pixels, QRect(inside.topLeft() - at, inside.size()));
    }
    return read;
}

std::uint32_t QtScreen::pixel(QPoint p)
{
    QImage img;
    // A failed read gives 0, the same value as a black pixel.
    if (!grab(QRect(p, QSize(1, 1)), img))
        return 0;
    return fromQRgb(img.pixel(0, 0)) & 0x00FFFFFFu;
}

QImage QtScreen::snapshot()
{
    QImage img;
    // One unreadable monitor discards the whole picture, where grab() leaves the readable parts in
    // its image.
    if (!grab(desktop(), img))
        return {};
    return img;
}

}  // namespace platform
