// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_screen.h"

#include <QPainter>

namespace platform {

// Keeps a desktop in memory as an image and answers pixel, grab and snapshot reads from it,
// counting them even when `readable` refuses the content. Callers use device coordinates, and
// subtracting `origin` gives the image position. Changes go through markChanged, which records
// them and may queue a wake call.
FakeScreen::FakeScreen(QSize size)
    : image(size, QImage::Format_RGB32),
      work(QPoint(0, 0), size), monitorList{Monitor::scaled(QRect(QPoint(0, 0), size), 1.0)}
{
    image.fill(Qt::black);
}

void FakeScreen::setMonitors(std::vector<Monitor> monitors)
{
    monitorList = std::move(monitors);
    // With a second monitor at (-1024, 0), `origin` is (-1024, 0) and device pixel (0, 0) is image
    // pixel (1024, 0). An empty list leaves a null image.
    const QRect d = coords::desktop(monitorList);
    origin = d.topLeft();
    image = QImage(d.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    work = monitorList.empty() ? QRect() : monitorList.front().device;
    markChanged(d);
}

void FakeScreen::markChanged(const QRect& r)
{
    changes_.record(r);
    if (!wake_ || wakePosted_)
        return;
    wakePosted_ = true;
    QMetaObject::invokeMethod(
        wakeContext_.get(),
        [this] {
            // Cleared before the call, so that a change made inside the wake queues another one.
            wakePosted_ = false;
            const std::function<void()> wake = wake_;  // the call may set another wake or none
            if (wake) {
                ++wakeCalls;
                wake();
            }
        },
        Qt::QueuedConnection);
}

bool FakeScreen::setChangeWake(std::function<void()> wake)
{
    if (!watchesChanges)
        wake = {};
    wake_ = std::move(wake);
    return bool(wake_);
}

void FakeScreen::fill(const QRect& r, std::uint32_t colour)
{
    QPainter p(&image);
    p.fillRect(r.translated(-origin), QColor::fromRgb(toQRgb(colour)));
    // Records the whole rectangle, even where painting was clipped at the image's edge.
    markChanged(r);
}

std::uint32_t FakeScreen::pixel(QPoint p)
{
    ++pixelReads;
    if (readable != ScreenAccess::Live || !desktop().contains(p))
        return 0;
    return fromQRgb(image.pixel(p - origin)) & 0x00FFFFFFu;
}

bool FakeScreen::grab(const QRect& r, QImage& out)
{
    ++grabs;
    if (out.size() != r.size() || out.format() != QImage::Format_RGB32)
        out = QImage(r.size(), QImage::Format_RGB32);
    // Comes before the access check, so a refused grab also leaves black and no old pixels.
    out.fill(Qt::black);
    if (readable != ScreenAccess::Live)
        return false;
    const QRect inside = r.intersected(desktop());
    if (!inside.isEmpty()) {
        QPainter p(&out);
        // For `r` at (-10, 0) and a desktop starting at (0, 0), drawing starts at x = 10 and the
        // ten columns before it stay black.
        p.drawImage(inside.topLeft() - r.topLeft(), image, inside.translated(-origin));
    }
    return true;
}

QImage FakeScreen::snapshot()
{
    ++snapshots;
    if (readable == ScreenAccess::None)
        return {};
    return image.copy();
}

QRect FakeScreen::geometry()
{
    return monitorList.empty() ? desktop() : monitorList.front().device;
}

bool FakeScreen::mayHaveChanged(const QRect& r, ScreenMark& mark)
{
    ++changeQueries;
    if (!watchesChanges)
        return IScreen::mayHaveChanged(r, mark);
    return changes_.mayHaveChanged(r, mark);
}

}  // namespace platform
