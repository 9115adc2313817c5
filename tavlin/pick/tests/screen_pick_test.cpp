// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen pick of Tavlin (the magnifier's and the eyedropper's drags, a
// release after a press on a palette picture) on fake desktops of scaled
// monitors and monitors at negative offsets: the colour is the device pixel
// under the pointer, and the magnifier shows every monitor and black off them.
#include "palette/palette_panel.h"
#include "pick/magnifier.h"
#include "pick/magnifier_geometry.h"
#include "pick/screen_pick.h"
#include "widgets/shape_outline.h"

#include "fake_services.h"
#include "test_rows.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using tavlin::Magnifier;
using tavlin::PalettePanel;

namespace {

using test_rows::operator<<;

using platform::Monitor;
using tavlin::Colour;

// A colour of its own for every device pixel of a desktop up to 4096 pixels
// each way from (-2048, -2048).
Colour colourAt(QPoint p)
{
    const int x = p.x() + 2048, y = p.y() + 2048;
    return tavlin::MakeColour(x & 0xFF, y & 0xFF, ((x >> 8) & 15) * 16 + ((y >> 8) & 15));
}

struct Desktop {
    const char* name;
    std::vector<Monitor> monitors;
    QPoint pointer;  // a device pixel on one of them
};

// Qt keeps a monitor's corner where the window system has it and scales the
// rest, so a scaled monitor left of or above the primary one has its logical
// corner at its device corner too.
const Desktop kDesktops[] = {
    {"Scale1", {Monitor::scaled(QRect(0, 0, 1280, 1024), 1.0)}, {641, 513}},
    {"Scale1_5", {Monitor::scaled(QRect(0, 0, 1280, 1024), 1.5)}, {1001, 767}},
    {"Scale2", {Monitor::scaled(QRect(0, 0, 1280, 1024), 2.0)}, {1001, 767}},
    {"SecondMonitorLeftAndAbove",
     {Monitor::scaled(QRect(0, 0, 1280, 1024), 1.0), Monitor::scaled(QRect(-1024, -300, 1024, 768), 1.0)},
     {-2, -299}},
    {"SecondMonitorLeftAboveScaled1_5",
     {Monitor::scaled(QRect(0, 0, 1280, 1024), 1.0), Monitor::scaled(QRect(-1200, -900, 800, 600), 1.5)},
     {-7, -1}},
    {"PrimaryScaled2RightOfAnother",
     {Monitor::scaled(QRect(0, 0, 640, 512), 2.0), Monitor::scaled(QRect(-1024, 0, 1024, 768), 1.0)},
     {-1023, 767}},
};

class Picks : public ::testing::TestWithParam<Desktop> {
protected:
    platform::FakeServices fakes;
    platform::Services services = fakes.services();
    QWidget form;
    QToolButton* zoomButton = new QToolButton(&form);
    QToolButton* pickButton = new QToolButton(&form);
    std::vector<Colour> picked;
    std::unique_ptr<Magnifier> mag;
    PalettePanel* palette = nullptr;
    QWidget* Shape8 = nullptr;  // the palette's frame, which takes its clicks

    void SetUp() override
    {
        fakes.screen.setMonitors(GetParam().monitors);
        paintMonitors();
        form.resize(420, 300);
        zoomButton->setGeometry(220, 250, 40, 30);
        pickButton->setGeometry(270, 250, 40, 30);
        const auto pick = [this](Colour c) { picked.push_back(c); };
        mag = std::make_unique<Magnifier>(&form, services, zoomButton, pickButton, pick);
        palette = new PalettePanel(&form, services, pick);
        Shape8 = palette->findChild<QWidget*>(QStringLiteral("Shape8"));
        ASSERT_NE(Shape8, nullptr);
        form.show();
    }
    void TearDown() override
    {
        mag.reset();
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    // The pattern on every monitor; the rest of the desktop stays black.
    void paintMonitors()
    {
        for (const Monitor& m : fakes.screen.monitorList)
            for (int y = m.device.top(); y <= m.device.bottom(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(fakes.screen.image.scanLine(y - fakes.screen.origin.y()));
                for (int x = m.device.left(); x <= m.device.right(); ++x)
                    row[x - fakes.screen.origin.x()] = platform::toQRgb(colourAt(QPoint(x, y)));
            }
    }
    // A mouse event as Qt gives it, at the logical point the device pixel lies in.
    QPoint eventPoint(QWidget* w, QPoint device) { return w->mapFromGlobal(fakes.screen.toLogical(device).toPoint()); }
};

TEST_P(Picks, EveryToolTakesTheDevicePixelUnderThePointer)
{
    const QPoint at = GetParam().pointer;
    const Colour want = colourAt(at);
    ASSERT_NE(want, colourAt(at + QPoint(1, 0)));
    fakes.pointer.pos = at;
    EXPECT_EQ(tavlin::PickScreenPixel(services), want);

    for (QToolButton* b : {zoomButton, pickButton}) {
        picked.clear();
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(b, eventPoint(b, at));
        // The magnifier's colour follows at its next look.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !picked.empty(); }, 1000));
        ASSERT_EQ(picked.size(), 1u) << (b == zoomButton ? "magnifier" : "eyedropper");
        EXPECT_EQ(picked.back(), want) << (b == zoomButton ? "magnifier" : "eyedropper");
        // An arrow key away and back: the neighbour, then the pixel again.
        QTest::keyClick(&form, Qt::Key_Right);
        EXPECT_EQ(fakes.pointer.pos, at + QPoint(1, 0));
        EXPECT_EQ(picked.back(), colourAt(at + QPoint(1, 0)));
        QTest::keyClick(&form, Qt::Key_Left);
        EXPECT_EQ(picked.back(), want);
        if (b == zoomButton) {
            const QImage& view = mag->viewPicture();
            EXPECT_EQ(platform::fromQRgb(view.pixel((view.width() + 1) / 2, (view.height() + 1) / 2)) & 0xFFFFFFu, want)
                << "the view's middle";
        }
        QTest::mouseRelease(b, Qt::LeftButton, {}, eventPoint(b, at));
    }

    picked.clear();
    QTest::mousePress(Shape8, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(Shape8, Qt::LeftButton, {}, eventPoint(Shape8, at));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked.back(), want) << "palette release";
}

INSTANTIATE_TEST_SUITE_P(Desktops, Picks, ::testing::ValuesIn(kDesktops), test_rows::rowName<Desktop>);

// The magnifier at the inner corner of two monitors of different heights: the
// square takes in both and the gap below the shorter one, which shows black.
TEST(MagnifierOnTwoMonitors, TheViewShowsBothAndBlackInTheGap)
{
    platform::FakeServices fakes;
    platform::Services services = fakes.services();
    // The second monitor left of the primary, 300 pixels higher: below it, left
    // of the primary, lies a gap of the desktop on no monitor.
    fakes.screen.setMonitors(
        {Monitor::scaled(QRect(0, 0, 1280, 1024), 1.0), Monitor::scaled(QRect(-1024, -300, 1024, 768), 1.0)});
    for (const Monitor& m : fakes.screen.monitorList)
        for (int y = m.device.top(); y <= m.device.bottom(); ++y)
            for (int x = m.device.left(); x <= m.device.right(); ++x)
                fakes.screen.image.setPixel(QPoint(x, y) - fakes.screen.origin,
                                            platform::toQRgb(colourAt(QPoint(x, y))));
    QWidget form;
    form.resize(420, 300);
    auto* zoomButton = new QToolButton(&form);
    Magnifier mag(&form, services, zoomButton, nullptr, [](Colour) {});
    form.show();
    mag.setZoom(4);  // 48 x 48 pixels, 24 each way
    fakes.pointer.pos = QPoint(-3, 460);
    QTest::mousePress(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
    mag.Timer1Timer();
    const QImage& view = mag.viewPicture();
    ASSERT_EQ(view.size(), QSize(191, 191));
    const QRect source = tavlin::CaptureRect(fakes.pointer.pos, QSize(191, 191), 4);
    int gap = 0, shown = 0;
    for (int y = 0; y < 191; ++y) {
        for (int x = 0; x < 191; ++x) {
            const QPoint p =
                source.topLeft() + QPoint(tavlin::StretchSource(x, 191, 48), tavlin::StretchSource(y, 191, 48));
            const bool onMonitor = p.x() >= 0 || p.y() <= 467;
            const Colour want = onMonitor ? colourAt(p) : 0u;
            ASSERT_EQ(platform::fromQRgb(view.pixel(x, y)) & 0xFFFFFFu, want) << x << "," << y;
            ++(onMonitor ? shown : gap);
        }
    }
    EXPECT_GT(gap, 0);
    EXPECT_GT(shown, gap);
    QTest::mouseRelease(zoomButton, Qt::LeftButton, {}, QPoint(5, 5));
}

}  // namespace
