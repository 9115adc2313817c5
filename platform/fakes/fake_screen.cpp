#include "fake_screen.h"

#include <QPainter>

namespace platform {

FakeScreen::FakeScreen(QSize size)
    : image(size, QImage::Format_RGB32), work(QPoint(0, 0), size), monitorList{Monitor::scaled(QRect(QPoint(0, 0), size), 1.0)}
{
    image.fill(Qt::black);
}

void FakeScreen::fill(const QRect& r, std::uint32_t colour)
{
    QPainter p(&image);
    p.fillRect(r, QColor::fromRgb(toQRgb(colour)));
}

std::uint32_t FakeScreen::pixel(QPoint p)
{
    ++pixelReads;
    if (!image.rect().contains(p))
        return 0;
    return fromQRgb(image.pixel(p)) & 0x00FFFFFFu;
}

bool FakeScreen::grab(const QRect& r, QImage& out)
{
    ++grabs;
    if (out.size() != r.size() || out.format() != QImage::Format_RGB32)
        out = QImage(r.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    const QRect inside = r.intersected(image.rect());
    if (!inside.isEmpty()) {
        QPainter p(&out);
        p.drawImage(inside.topLeft() - r.topLeft(), image, inside);
    }
    return true;
}

QImage FakeScreen::snapshot()
{
    ++snapshots;
    return image.copy();
}

} // namespace platform
