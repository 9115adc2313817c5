// SPDX-License-Identifier: GPL-3.0-or-later
// The frozen desktop's arithmetic: which monitor holds a pixel, what each
// monitor's window shows of the snapshot, the pixel read, the nudges and the
// cross-hair.
#include "platform/frozen_desktop.h"
#include "test_rows.h"

#include <gtest/gtest.h>

#include <Qt>
#include <vector>

using platform::Monitor;
namespace coords = platform::coords;
namespace frozen = platform::frozen;

namespace {

using test_rows::operator<<;
using test_rows::rowName;

// ---- Finding a window in the snapshot ----

TEST(FindPicture, FindsTheWindowWhereTheSnapshotShowsItAFewPixelsMayDiffer)
{
    QImage shot(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            shot.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 3) % 256, (x ^ y) % 256));
    // A window of 40 x 30 with its corners see-through, taken from (123, 77).
    QImage window = shot.copy(123, 77, 40, 30).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const QPoint corner : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 29), QPoint(39, 29)})
        window.setPixel(corner, 0);
    // On the screen its corners show something else.
    shot.setPixel(123, 77, qRgb(1, 2, 3));
    EXPECT_EQ(frozen::findPicture(shot, window), QPoint(123, 77));
    // A button lit since: some pixels differ.
    for (int y = 5; y < 15; ++y)
        for (int x = 10; x < 30; ++x)
            window.setPixel(x, y, qRgb(0, 0, 0));
    EXPECT_EQ(frozen::findPicture(shot, window), QPoint(123, 77));
    // Too many differ: not there.
    for (int y = 2; y < 28; ++y)
        for (int x = 4; x < 36; ++x)
            window.setPixel(x, y, qRgb(0, 0, 0));
    EXPECT_EQ(frozen::findPicture(shot, window), std::nullopt);
    // Nothing opaque, a picture larger than the snapshot, no snapshot.
    QImage clear(10, 10, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    EXPECT_EQ(frozen::findPicture(shot, clear), std::nullopt);
    EXPECT_EQ(frozen::findPicture(shot.copy(0, 0, 20, 20), window), std::nullopt);
    EXPECT_EQ(frozen::findPicture(QImage(), window), std::nullopt);
}

// ---- Which monitor holds a pixel ----

// A the primary, B right of it and lower, C left of and above A (negative
// offsets), leaving gaps between them; all unscaled.
const std::vector<Monitor> kGaps = {
    Monitor::scaled(QRect(0, 0, 1280, 1024), 1.0),
    Monitor::scaled(QRect(1280, 128, 1024, 768), 1.0),
    Monitor::scaled(QRect(-800, -600, 800, 600), 1.0),
};
// The primary monitor, one left of it (negative offsets) and a smaller one to
// its right, lower down, scaled by 2 (800 x 600 device pixels).
const std::vector<Monitor> kScaled = {
    Monitor::scaled(QRect(0, 0, 1280, 1024), 1.0),
    Monitor::scaled(QRect(-1024, 0, 1024, 768), 1.0),
    Monitor::scaled(QRect(1280, 256, 400, 300), 2.0),
};
// Two side by side, the left one scaled by 2: Qt keeps each monitor's corner
// where the window system has it, so the left one's logical rectangle is half
// its device one and a logical gap lies between them.
const std::vector<Monitor> kSideBySide = {
    Monitor::scaled(QRect(0, 0, 960, 540), 2.0),
    Monitor::scaled(QRect(1920, 0, 1920, 1080), 1.0),
};
const std::vector<Monitor> kNone;

struct HoldingCase {
    const char* name;
    const std::vector<Monitor>* monitors;
    QPoint p;
    std::size_t monitor;
    QRect Monitor::*space = &Monitor::device;
};

class Holding : public ::testing::TestWithParam<HoldingCase> {};

TEST_P(Holding, IsTheMonitorWithThePixelElseTheNearest)
{
    const HoldingCase& c = GetParam();
    EXPECT_EQ(coords::monitorHolding(*c.monitors, c.p, c.space), c.monitor);
}

const HoldingCase kHoldingCases[] = {
    {"primary_corner", &kGaps, {0, 0}, 0},
    {"primary_last_pixel", &kGaps, {1279, 1023}, 0},
    {"right_one_first_pixel", &kGaps, {1280, 128}, 1},
    {"right_one_last_pixel", &kGaps, {2303, 895}, 1},
    {"negative_offset_corner", &kGaps, {-800, -600}, 2},
    {"negative_offset_last_pixel", &kGaps, {-1, -1}, 2},
    {"gap_above_right_one", &kGaps, {1290, 125}, 1},
    {"gap_below_right_one_nearer_primary", &kGaps, {1285, 1000}, 0},
    {"gap_right_of_negative_one", &kGaps, {100, -5}, 0},
    {"off_the_desktop_right", &kGaps, {5000, 500}, 1},
    {"off_the_desktop_left", &kGaps, {-2000, 500}, 2},
    {"off_the_desktop_below", &kGaps, {-100, 1500}, 0},
    {"near_two_the_nearer", &kGaps, {1280, 100}, 0},
    {"as_near_to_two_first_listed", &kGaps, {1281, 126}, 0},
    {"scaled_primary", &kScaled, {640, 512}, 0},
    {"scaled_primary_last_pixel", &kScaled, {1279, 1023}, 0},
    {"scaled_left_at_negative_offset", &kScaled, {-1, 767}, 1},
    {"scaled_left_top_left_corner", &kScaled, {-1024, 0}, 1},
    {"scaled_right_first_pixel", &kScaled, {1280, 256}, 2},
    {"scaled_right_by_its_device_pixels", &kScaled, {2079, 855}, 2},
    {"scaled_gap_below_the_left_one_is_nearest_to_it", &kScaled, {-600, 900}, 1},
    {"scaled_gap_above_the_right_one_is_nearest_to_it", &kScaled, {1900, 10}, 2},
    {"scaled_off_the_desktop_to_the_right", &kScaled, {5000, 300}, 2},
    // The first pixel past a monitor's edge is the next one's, not the edge's.
    {"device_pixel_past_the_edge", &kSideBySide, {1920, 10}, 1},
    {"logical_pixel_past_the_edge", &kSideBySide, {1920, 10}, 1, &Monitor::logical},
    {"logical_last_pixel_of_the_scaled_one", &kSideBySide, {959, 539}, 0, &Monitor::logical},
    {"logical_gap_nearer_the_right_one", &kSideBySide, {1500, 10}, 1, &Monitor::logical},
    {"no_monitors_is_none", &kNone, {5, 5}, 0},
};
INSTANTIATE_TEST_SUITE_P(Pixels, Holding, ::testing::ValuesIn(kHoldingCases), rowName<HoldingCase>);

TEST(Holding, ConvertingKeepsToThePixelsMonitor)
{
    // Device pixel 1920 is the right monitor's first: its logical position is
    // that monitor's corner, not one past the scaled monitor's edge (960).
    EXPECT_EQ(coords::toLogical(QPoint(1920, 0), kSideBySide), QPointF(1920, 0));
    EXPECT_EQ(coords::toLogical(QPoint(1918, 4), kSideBySide), QPointF(959, 2));
    EXPECT_EQ(coords::toDevice(QPointF(959.5, 0.5), kSideBySide), QPoint(1919, 1));
    EXPECT_EQ(coords::toDevice(QPointF(1920.5, 0.5), kSideBySide), QPoint(1920, 0));
}

// ---- The pixel read ----

TEST(PixelAt, ReadsTheImagePixelAndBlackOffIt)
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::black);
    img.setPixel(2, 1, qRgb(0x12, 0x34, 0x56));
    img.setPixel(3, 2, qRgb(0xFF, 0x00, 0x80));
    EXPECT_EQ(frozen::pixelAt(img, {2, 1}), 0x563412u);
    EXPECT_EQ(frozen::pixelAt(img, {3, 2}), 0x8000FFu);
    EXPECT_EQ(frozen::pixelAt(img, {0, 0}), 0u);
    EXPECT_EQ(frozen::pixelAt(img, {1, 1}), 0u);
    EXPECT_EQ(frozen::pixelAt(img, {4, 0}), 0u);
    EXPECT_EQ(frozen::pixelAt(img, {4, 1}), 0u);
    EXPECT_EQ(frozen::pixelAt(img, {-1, 1}), 0u);
    EXPECT_EQ(frozen::pixelAt(img, {-1, 0}), 0u);
    EXPECT_EQ(frozen::pixelAt(QImage(), {0, 0}), 0u);
    img.setPixel(3, 2, qRgb(0xFF, 0x00, 0xFF));
    EXPECT_EQ(frozen::pixelAt(img, QPoint(3, 2)), 0xFF00FFu);
    // The device pixel ratio of a scaled screen's snapshot changes nothing.
    img.setDevicePixelRatio(2.0);
    EXPECT_EQ(frozen::pixelAt(img, QPoint(2, 1)), 0x563412u);
}

// ---- A monitor's part of the snapshot ----

// A desktop of 6 x 4 pixels, each of its own colour.
QImage smallDesktop()
{
    QImage img(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x * 40, y * 60, 0x80));
    return img;
}

TEST(MonitorPart, ShowsTheDesktopFromTheMonitorsCornerSharingItsPixels)
{
    QImage desktop = smallDesktop();
    for (double ratio : {1.0, 1.5, 2.0}) {
        const Monitor m{QRectF(QPointF(2, 1), QSizeF(4, 3) / ratio).toAlignedRect(), ratio, QRect(2, 1, 4, 3)};
        const QImage part = frozen::monitorPart(desktop, QPoint(0, 0), m);
        ASSERT_EQ(part.size(), QSize(4, 3));
        EXPECT_EQ(part.devicePixelRatio(), ratio);
        EXPECT_EQ(part.format(), QImage::Format_RGB32);
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                ASSERT_EQ(part.pixel(x, y), desktop.pixel(x + 2, y + 1)) << x << "," << y;
        // No copy: its pixels are the desktop's own, and the scale did not detach it.
        EXPECT_EQ(part.constBits(), desktop.constBits() + desktop.bytesPerLine() + 2 * 4);
        EXPECT_EQ(part.constScanLine(1), desktop.constScanLine(2) + 2 * 4);
    }
    const auto at = [&desktop](QRect device) {
        return frozen::monitorPart(desktop, QPoint(0, 0), Monitor::scaled(device, 1.0));
    };
    EXPECT_EQ(at(QRect(0, 0, 6, 4)).constBits(), desktop.constBits());
    EXPECT_EQ(at(QRect(5, 3, 4, 4)).size(), QSize(1, 1));
}

TEST(MonitorPart, NullOffTheDesktopOrWithoutOne)
{
    QImage desktop = smallDesktop();
    const auto at = [&desktop](QRect device) {
        return frozen::monitorPart(desktop, QPoint(0, 0), Monitor::scaled(device, 1.0));
    };
    EXPECT_TRUE(at(QRect(6, 0, 2, 2)).isNull());
    EXPECT_TRUE(at(QRect(0, 4, 2, 2)).isNull());
    EXPECT_TRUE(at(QRect(-1, 0, 1, 4)).isNull());
    QImage none;
    EXPECT_TRUE(frozen::monitorPart(none, QPoint(0, 0), Monitor::scaled(QRect(0, 0, 50, 50), 1.0)).isNull());
    QImage snapshot(100, 100, QImage::Format_RGB32);
    EXPECT_TRUE(frozen::monitorPart(snapshot, QPoint(0, 0), Monitor::scaled(QRect(200, 0, 50, 50), 1.0)).isNull());
}

TEST(MonitorPart, AShareOfAnotherImageIsDetachedFirstNotWrittenThrough)
{
    QImage desktop = smallDesktop();
    QImage copy = desktop;  // shares the pixels
    const QImage part = frozen::monitorPart(copy, QPoint(0, 0), Monitor::scaled(QRect(0, 0, 6, 4), 1.0));
    EXPECT_EQ(part.constBits(), copy.constBits());
    EXPECT_NE(copy.constBits(), desktop.constBits());
}

struct PartCase {
    const char* name;
    Monitor monitor;
    QPoint firstPixel;  // of the snapshot
    QSize size;  // in image pixels
    double ratio;
};

class Part : public ::testing::TestWithParam<PartCase> {};

TEST_P(Part, SharesTheSnapshotsPixelsAtTheMonitorsScale)
{
    // A 2304 x 1024 desktop from device pixel (-1024, 0); each pixel its own colour.
    QImage snapshot(2304, 1024, QImage::Format_RGB32);
    for (int y = 0; y < snapshot.height(); ++y)
        for (int x = 0; x < snapshot.width(); ++x)
            snapshot.setPixel(x, y, qRgb(x & 0xFF, (x >> 8) | ((y & 0xF) << 4), y >> 4));
    const uchar* bits = snapshot.constBits();
    const PartCase& c = GetParam();
    const QImage part = frozen::monitorPart(snapshot, QPoint(-1024, 0), c.monitor);
    ASSERT_FALSE(part.isNull());
    EXPECT_EQ(part.size(), c.size);
    EXPECT_EQ(part.devicePixelRatio(), c.ratio);
    EXPECT_EQ(part.pixel(0, 0), snapshot.pixel(c.firstPixel));
    EXPECT_EQ(part.pixel(c.size.width() - 1, c.size.height() - 1),
              snapshot.pixel(c.firstPixel + QPoint(c.size.width() - 1, c.size.height() - 1)));
    // No copy: the part lies on the snapshot's own pixels.
    EXPECT_EQ(snapshot.constBits(), bits);
    EXPECT_EQ(part.constBits(), bits + c.firstPixel.y() * snapshot.bytesPerLine() + c.firstPixel.x() * 4);
}

const PartCase kParts[] = {
    {"primary", Monitor::scaled(QRect(0, 0, 1280, 1024), 1.0), {1024, 0}, {1280, 1024}, 1.0},
    {"left_at_negative_offset", Monitor::scaled(QRect(-1024, 256, 1024, 768), 1.0), {0, 256}, {1024, 768}, 1.0},
    {"scaled_by_1_5", Monitor{QRect(0, 0, 853, 682), 1.5, QRect(0, 0, 1280, 1024)}, {1024, 0}, {1280, 1024}, 1.5},
    {"no_ratio_is_1", Monitor{QRect(0, 0, 1280, 1024), 0.0, QRect(0, 0, 1280, 1024)}, {1024, 0}, {1280, 1024}, 1.0},
    {"beyond_the_snapshot_is_cut", Monitor::scaled(QRect(1000, 900, 500, 500), 1.0), {2024, 900}, {280, 124}, 1.0},
};
INSTANTIATE_TEST_SUITE_P(Monitors, Part, ::testing::ValuesIn(kParts), rowName<PartCase>);

// ---- The arrow keys ----

struct NudgeCase {
    const char* name;
    int key;
    bool shift;
    QPoint offset;
};

class Nudge : public ::testing::TestWithParam<NudgeCase> {};

TEST_P(Nudge, ArrowsStepOnePixelShiftTen)
{
    EXPECT_EQ(frozen::nudgeStep(GetParam().key, GetParam().shift), GetParam().offset);
}

const NudgeCase kNudges[] = {
    {"left", Qt::Key_Left, false, {-1, 0}},
    {"right", Qt::Key_Right, false, {1, 0}},
    {"up", Qt::Key_Up, false, {0, -1}},
    {"down", Qt::Key_Down, false, {0, 1}},
    {"shift_left", Qt::Key_Left, true, {-10, 0}},
    {"shift_right", Qt::Key_Right, true, {10, 0}},
    {"shift_up", Qt::Key_Up, true, {0, -10}},
    {"shift_down", Qt::Key_Down, true, {0, 10}},
    {"page_down_is_no_arrow", Qt::Key_PageDown, false, {0, 0}},
    {"letter_is_no_arrow", Qt::Key_C, true, {0, 0}},
};
INSTANTIATE_TEST_SUITE_P(Keys, Nudge, ::testing::ValuesIn(kNudges), rowName<NudgeCase>);

struct LandingCase {
    const char* name;
    QPoint from;
    QPoint step;
    QPoint to;
};

class Landing : public ::testing::TestWithParam<LandingCase> {};

TEST_P(Landing, StaysOnTheDesktop)
{
    // A desktop from (-1024, -200) to (1279, 1023).
    const QRect desktop(QPoint(-1024, -200), QPoint(1279, 1023));
    EXPECT_EQ(frozen::nudged(GetParam().from, GetParam().step, desktop), GetParam().to);
}

const LandingCase kLandings[] = {
    {"inside", {100, 100}, {10, 0}, {110, 100}},
    {"onto_the_last_pixel", {1278, 1022}, {1, 1}, {1279, 1023}},
    {"past_the_right_edge", {1275, 500}, {10, 0}, {1279, 500}},
    {"past_the_bottom", {0, 1020}, {0, 10}, {0, 1023}},
    {"past_the_negative_left_edge", {-1020, 0}, {-10, 0}, {-1024, 0}},
    {"past_the_negative_top", {0, -195}, {0, -10}, {0, -200}},
    {"from_off_the_desktop_back_onto_it", {2000, 2000}, {-1, 0}, {1279, 1023}},
};
INSTANTIATE_TEST_SUITE_P(Desktop, Landing, ::testing::ValuesIn(kLandings), rowName<LandingCase>);

TEST(Landing, WithoutADesktopNothingHoldsIt)
{
    EXPECT_EQ(frozen::nudged(QPoint(5, 5), QPoint(-10, 0), QRect()), QPoint(-5, 5));
}

// ---- The cross-hair ----

TEST(CrossHair, LeavesThePixelAndARingRoundItFree)
{
    const QPoint p(100, 50);
    const frozen::CrossHair c = frozen::crossHairAt(p);
    const int reach = frozen::CrossHair::kGap + frozen::CrossHair::kLength;
    EXPECT_EQ(c.bounds, QRect(p - QPoint(reach, reach), p + QPoint(reach, reach)));
    const QRect free(p - QPoint(frozen::CrossHair::kGap, frozen::CrossHair::kGap),
                     p + QPoint(frozen::CrossHair::kGap, frozen::CrossHair::kGap));
    for (const QRect& arm : c.arms) {
        EXPECT_FALSE(arm.intersects(free)) << arm.x() << "," << arm.y();
        EXPECT_EQ(std::min(arm.width(), arm.height()), frozen::CrossHair::kWidth);
        EXPECT_EQ(std::max(arm.width(), arm.height()), frozen::CrossHair::kLength);
        // Each arm is centred on the pixel's row or column.
        EXPECT_TRUE(arm.center().x() == p.x() || arm.center().y() == p.y()) << arm.x() << "," << arm.y();
    }
    // Left, right, up, down.
    EXPECT_LT(c.arms[0].right(), p.x());
    EXPECT_GT(c.arms[1].left(), p.x());
    EXPECT_LT(c.arms[2].bottom(), p.y());
    EXPECT_GT(c.arms[3].top(), p.y());
}

}  // namespace
