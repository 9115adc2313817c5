#pragma once
// A screen whose pixels come from a QImage the test paints; pixels off the image
// are black. Counts reads so tests can tell whether work was done.

#include "platform/screen.h"

namespace platform {

class FakeScreen final : public IScreen {
public:
    explicit FakeScreen(QSize size = QSize(1280, 1024));

    QImage image;          // Format_RGB32; position (0, 0) is the screen's top-left
    QRect work;            // work area; the whole screen unless a test sets it
    // The monitors behind toDevice/toLogical: one unscaled monitor the size of the
    // image unless a test sets a ratio or several monitors.
    std::vector<Monitor> monitorList;
    int pixelReads = 0;
    int grabs = 0;
    int snapshots = 0;

    // Fills a rectangle of the screen with a colour given as 0x00BBGGRR.
    void fill(const QRect& r, std::uint32_t colour);

    std::uint32_t pixel(QPoint p) override;
    bool grab(const QRect& r, QImage& out) override;
    QImage snapshot() override;
    QRect geometry() override { return image.rect(); }
    QRect workArea() override { return work; }
    std::vector<Monitor> monitors() override { return monitorList; }
    using IScreen::grab;
};

} // namespace platform
