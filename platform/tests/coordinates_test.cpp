// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/coordinates.h"
#include "test_rows.h"

#include <gtest/gtest.h>
#include <vector>

using platform::Monitor;
namespace coords = platform::coords;

namespace {

// One monitor of 1280x1024 device pixels at each ratio, and a desktop of two
// where an unscaled second monitor sits left of and above a first scaled 2.
const std::vector<Monitor> kPlain = {Monitor::scaled(QRect(0, 0, 1280, 1024), 1.0)};
const std::vector<Monitor> kOneAndHalf = {{QRect(0, 0, 853, 683), 1.5, QRect(0, 0, 1280, 1024)}};
const std::vector<Monitor> kDouble = {Monitor::scaled(QRect(0, 0, 640, 512), 2.0)};
const std::vector<Monitor> kTwo = {Monitor::scaled(QRect(0, 0, 640, 512), 2.0),
                                   Monitor::scaled(QRect(-1920, -200, 1920, 1080), 1.0)};
const std::vector<Monitor> kNone;

struct PointCase {
    const char* name;
    const std::vector<Monitor>* monitors;
    QPointF logical;
    QPoint device;
};

void PrintTo(const PointCase& c, std::ostream* os)
{
    *os << c.name;
}

class DevicePixel : public ::testing::TestWithParam<PointCase> {};

TEST_P(DevicePixel, IsThePixelUnderTheLogicalPosition)
{
    const PointCase& c = GetParam();
    EXPECT_EQ(coords::toDevice(c.logical, *c.monitors), c.device);
}

TEST_P(DevicePixel, ComesBackFromItsLogicalCorner)
{
    // Every device pixel's logical corner maps back to that same pixel, however
    // the ratio rounds: the pick reads the pixel under the pointer, not a neighbour.
    const PointCase& c = GetParam();
    EXPECT_EQ(coords::toDevice(coords::toLogical(c.device, *c.monitors), *c.monitors), c.device);
}

const PointCase kPoints[] = {
    {"unscaled", &kPlain, {100, 200}, {100, 200}},
    {"unscaled_fraction_is_the_holding_pixel", &kPlain, {100.75, 200.5}, {100, 200}},
    {"no_monitors_means_unscaled", &kNone, {7, 9}, {7, 9}},
    {"double_whole", &kDouble, {10, 10}, {20, 20}},
    {"double_half_is_the_odd_pixel", &kDouble, {10.5, 10.5}, {21, 21}},
    {"one_and_half_whole", &kOneAndHalf, {20, 20}, {30, 30}},
    // 31 / 1.5 is 20.666..., whose product with 1.5 falls just short of 31.
    {"one_and_half_thirds", &kOneAndHalf, {31.0 / 1.5, 31.0 / 1.5}, {31, 31}},
    {"second_monitor_left_unscaled", &kTwo, {-1000, -100}, {-1000, -100}},
    {"second_monitor_corner", &kTwo, {-1920, -200}, {-1920, -200}},
    {"first_monitor_scaled_beside_it", &kTwo, {320.5, 100}, {641, 200}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DevicePixel, ::testing::ValuesIn(kPoints), test_rows::rowName<PointCase>);

TEST(Coordinates, ScreenRectanglesConvertBothWays)
{
    EXPECT_EQ(coords::toDevice(QRect(0, 0, 640, 512), kDouble), QRect(0, 0, 1280, 1024));
    EXPECT_EQ(coords::toLogical(QRect(0, 0, 1280, 1024), kDouble), QRect(0, 0, 640, 512));
    EXPECT_EQ(coords::toLogical(QRect(0, 0, 1280, 1024), kOneAndHalf), QRect(0, 0, 854, 683));
    EXPECT_EQ(coords::toDevice(QRect(-1920, -200, 1920, 1080), kTwo), QRect(-1920, -200, 1920, 1080));
    // A device rectangle that starts inside a logical pixel takes the whole pixel.
    EXPECT_EQ(coords::toLogical(QRect(21, 21, 2, 2), kDouble), QRect(10, 10, 2, 2));
    EXPECT_TRUE(coords::toLogical(QRect(), kDouble).isEmpty());
}

TEST(Coordinates, ScaledMonitorKeepsItsCornerAndScalesItsSize)
{
    EXPECT_EQ(Monitor::scaled(QRect(1280, -40, 640, 512), 2.0).device, QRect(1280, -40, 1280, 1024));
}

TEST(Coordinates, WorkAreaKeepsTheMonitorsExactEdges)
{
    // At 1.5 Qt has the 1280x1024 monitor as 853x683: converted on its own the
    // far edges would land a pixel short (1279 wide).
    const Monitor& m = kOneAndHalf.front();
    EXPECT_EQ(coords::toDeviceWithin(m.logical, m), m.device);
    // A panel 30 logical pixels high at the bottom, one 30 wide on the left.
    EXPECT_EQ(coords::toDeviceWithin(QRect(0, 0, 853, 653), m), QRect(0, 0, 1280, 979));
    EXPECT_EQ(coords::toDeviceWithin(QRect(30, 0, 823, 683), m), QRect(QPoint(45, 0), QPoint(1279, 1023)));
    EXPECT_TRUE(coords::toDeviceWithin(QRect(), m).isEmpty());
}

TEST(Coordinates, DesktopHoldsEveryMonitorNegativeOffsetsIncluded)
{
    EXPECT_EQ(coords::desktop(kTwo), QRect(QPoint(-1920, -200), QPoint(1279, 1023)));
    EXPECT_EQ(coords::desktop(kPlain), QRect(0, 0, 1280, 1024));
    EXPECT_TRUE(coords::desktop(kNone).isEmpty());
}

TEST(Coordinates, PointsOffEveryMonitorUseTheNearest)
{
    // Right of the scaled monitor: scaled by it, not left alone.
    EXPECT_EQ(coords::toDevice(QPointF(700, 10), kTwo), QPoint(1400, 20));
    EXPECT_EQ(coords::toDevice(QPointF(-3000, 0), kTwo), QPoint(-3000, 0));
}

// Qt's monitors given the window system's device rectangles.
struct MatchCase {
    const char* name;
    std::vector<Monitor> qt;
    std::vector<QRect> device;
    std::vector<Monitor> expected;
};

void PrintTo(const MatchCase& c, std::ostream* os)
{
    *os << c.name;
}

}  // namespace

namespace platform {
void PrintTo(const Monitor& m, std::ostream* os)
{
    const auto rect = [os](const QRect& r) { *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height(); };
    *os << "{logical ";
    rect(m.logical);
    *os << " ratio " << m.ratio << " device ";
    rect(m.device);
    *os << "}";
}
}  // namespace platform

namespace {

class MonitorMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MonitorMatch, TakesTheWindowSystemsRectangles)
{
    const MatchCase& c = GetParam();
    EXPECT_EQ(coords::withDeviceRects(c.qt, c.device), c.expected);
}

const QRect kLeft(0, 0, 1280, 1024);
const QRect kRight(1280, 128, 1024, 768);

const MatchCase kMatches[] = {
    {"unscaled_alike", {Monitor::scaled(kLeft, 1.0)}, {kLeft}, {Monitor::scaled(kLeft, 1.0)}},
    // 1024 / 1.5 = 682.67 is 683 in Qt, which computes back to 1025 rows.
    {"one_and_half_rounded_size_is_corrected",
     {Monitor::scaled(QRect(0, 0, 853, 683), 1.5)},
     {kLeft},
     {{QRect(0, 0, 853, 683), 1.5, kLeft}}},
    {"in_qts_order_whatever_the_servers",
     {Monitor::scaled(kRight, 1.0), Monitor::scaled(kLeft, 1.0)},
     {kLeft, kRight},
     {Monitor::scaled(kRight, 1.0), Monitor::scaled(kLeft, 1.0)}},
    {"each_monitor_its_own_ratio",
     {Monitor::scaled(QRect(0, 0, 640, 512), 2.0), Monitor::scaled(QRect(1280, 128, 683, 512), 1.5)},
     {kRight, kLeft},
     {{QRect(0, 0, 640, 512), 2.0, kLeft}, {QRect(1280, 128, 683, 512), 1.5, kRight}}},
    {"overlapping_heads_at_one_corner_nearest_size",
     {Monitor::scaled(kLeft, 1.0)},
     {QRect(0, 0, 800, 600), kLeft},
     {Monitor::scaled(kLeft, 1.0)}},
    {"a_size_that_disagrees_is_not_taken",
     {Monitor::scaled(QRect(0, 0, 640, 512), 2.0)},
     {QRect(0, 0, 1920, 1080)},
     {Monitor::scaled(QRect(0, 0, 640, 512), 2.0)}},
    {"another_corner_is_not_taken",
     {Monitor::scaled(QRect(0, 0, 853, 683), 1.5)},
     {QRect(1, 0, 1280, 1024)},
     {Monitor::scaled(QRect(0, 0, 853, 683), 1.5)}},
    {"a_monitor_the_server_lacks_keeps_its_own",
     {Monitor::scaled(kLeft, 1.0), Monitor::scaled(QRect(1280, 128, 512, 384), 2.0)},
     {kLeft},
     {Monitor::scaled(kLeft, 1.0), Monitor::scaled(QRect(1280, 128, 512, 384), 2.0)}},
    {"one_rectangle_serves_one_monitor",
     {Monitor::scaled(QRect(0, 0, 853, 683), 1.5), Monitor::scaled(QRect(0, 0, 853, 683), 1.5)},
     {kLeft},
     {{QRect(0, 0, 853, 683), 1.5, kLeft}, Monitor::scaled(QRect(0, 0, 853, 683), 1.5)}},
    {"without_qt_the_servers_unscaled",
     {},
     {kLeft, QRect(), kRight},
     {Monitor::scaled(kLeft, 1.0), Monitor::scaled(kRight, 1.0)}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MonitorMatch, ::testing::ValuesIn(kMatches), test_rows::rowName<MatchCase>);

}  // namespace
