// SPDX-License-Identifier: GPL-3.0-or-later
#include "picker_layout.h"
#include "test_rows.h"

#include <gtest/gtest.h>

#include <Qt>
#include <vector>

using namespace dovetint;

namespace {

using test_rows::operator<<;
using test_rows::rowName;

// A label 328 x 22, as the caption sets it, shown on `monitor`.
PickerLayout shownOn(const QRect& monitor)
{
    PickerLayout l;
    l.scan.setSize(QSize(328, 22));
    PickerFormShow(l, monitor);
    return l;
}

TEST(PickerLayout, CreationPutsTheSwatchBesideTheDesignedLabel)
{
    PickerLayout l;  // the label at 16, 36, 323 x 22
    PickerFormCreate(l);
    EXPECT_EQ(l.shower, QRect(323 - 16, 36, 22, 22));
}

TEST(PickerLayout, ShowingPutsTheLabelInTheCornerAndTheSwatchBelowItsRightEnd)
{
    PickerLayout l;
    PickerFormCreate(l);
    l.scan.setSize(QSize(328, 22));
    PickerFormShow(l, QRect(0, 0, 1024, 768));
    EXPECT_EQ(l.scanOnPicker(), QRect(0, 0, 328, 22));
    EXPECT_EQ(l.showerOnPicker(), QRect(328 - 22, 22, 22, 22));
}

TEST(PickerLayout, AfterAMoveTheSwatchStandsRightOfTheLabelAsHighAsIt)
{
    PickerLayout l = shownOn(QRect(0, 0, 1024, 768));
    l.scan.setSize(QSize(420, 22));  // a longer caption
    PlaceShower(l);
    EXPECT_EQ(l.showerOnPicker(), QRect(420, 0, 22, 22));
}

// The label steps down the top tenth of its monitor, then jumps back.
struct StepCase {
    const char* name;
    int monitorHeight;
    std::vector<int> tops;  // after each touch
};

class LabelSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(LabelSteps, EachTouchMovesTheLabel)
{
    const StepCase& c = GetParam();
    PickerLayout l = shownOn(QRect(0, 0, 1024, c.monitorHeight));
    for (std::size_t i = 0; i < c.tops.size(); ++i) {
        ScanMouseEnter(l);
        EXPECT_EQ(l.scan.top(), c.tops[i]) << "touch " << i + 1;
        EXPECT_EQ(l.shower, QRect(328, c.tops[i], 22, 22)) << "touch " << i + 1;
    }
}

const StepCase kSteps[] = {
    {"monitor_768_high", 768, {22, 44, 66, 88, 0, 22}},
    {"monitor_1024_high", 1024, {22, 44, 66, 88, 110, 0}},
    {"monitor_220_high_tenth_is_22", 220, {22, 0}},
    {"monitor_230_high_tenth_is_23", 230, {22, 44, 0}},
};
INSTANTIATE_TEST_SUITE_P(Monitors, LabelSteps, ::testing::ValuesIn(kSteps), rowName<StepCase>);

TEST(PickerLayout, OnAnotherMonitorTheLabelGoesToItsCornerAndStepsByItsHeight)
{
    PickerLayout l = shownOn(QRect(0, 0, 1280, 1024));
    ScanMouseEnter(l);
    ScanMouseEnter(l);
    ASSERT_EQ(l.scan.top(), 44);
    MoveToMonitor(l, QRect(0, 0, 1024, 768));
    EXPECT_EQ(l.scanOnPicker(), QRect(0, 0, 328, 22));
    EXPECT_EQ(l.showerOnPicker(), QRect(328, 0, 22, 22));
    // Its stepping is that monitor's: a tenth of 768.
    for (int top : {22, 44, 66, 88, 0}) {
        ScanMouseEnter(l);
        EXPECT_EQ(l.scan.top(), top);
    }
}

// ---- The monitor under the pointer ----

struct MonitorCase {
    const char* name;
    QPoint device;
    std::size_t expected;
};

class PointerMonitor : public ::testing::TestWithParam<MonitorCase> {};

TEST_P(PointerMonitor, IsTheOneHoldingThePointerOrTheNearest)
{
    // The primary monitor, one left of it (negative offsets) and a smaller one
    // to its right, lower down, scaled.
    const std::vector<platform::Monitor> monitors = {
        platform::Monitor::scaled(QRect(0, 0, 1280, 1024), 1.0),
        platform::Monitor::scaled(QRect(-1024, 0, 1024, 768), 1.0),
        platform::Monitor::scaled(QRect(1280, 256, 400, 300), 2.0),  // 800 x 600 device pixels
    };
    EXPECT_EQ(MonitorHolding(monitors, GetParam().device), GetParam().expected);
}

const MonitorCase kMonitors[] = {
    {"primary", {640, 512}, 0},
    {"primary_last_pixel", {1279, 1023}, 0},
    {"left_at_negative_offset", {-1, 767}, 1},
    {"left_top_left_corner", {-1024, 0}, 1},
    {"right_first_pixel", {1280, 256}, 2},
    {"right_by_its_device_pixels", {2079, 855}, 2},
    {"gap_below_the_left_one_is_nearest_to_it", {-600, 900}, 1},
    {"gap_above_the_right_one_is_nearest_to_it", {1900, 10}, 2},
    {"off_the_desktop_to_the_right", {5000, 300}, 2},
};
INSTANTIATE_TEST_SUITE_P(Desktop, PointerMonitor, ::testing::ValuesIn(kMonitors), rowName<MonitorCase>);

TEST(PointerMonitor, NoMonitorsNoIndex)
{
    EXPECT_EQ(MonitorHolding({}, QPoint(5, 5)), 0u);
}

// ---- A monitor's part of the snapshot ----

struct PartCase {
    const char* name;
    platform::Monitor monitor;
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
    const QImage part = SnapshotPart(snapshot, QPoint(-1024, 0), c.monitor);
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
    {"primary", platform::Monitor::scaled(QRect(0, 0, 1280, 1024), 1.0), {1024, 0}, {1280, 1024}, 1.0},
    {"left_at_negative_offset",
     platform::Monitor::scaled(QRect(-1024, 256, 1024, 768), 1.0),
     {0, 256},
     {1024, 768},
     1.0},
    {"scaled_by_1_5",
     platform::Monitor{QRect(0, 0, 853, 682), 1.5, QRect(0, 0, 1280, 1024)},
     {1024, 0},
     {1280, 1024},
     1.5},
    {"beyond_the_snapshot_is_cut",
     platform::Monitor::scaled(QRect(1000, 900, 500, 500), 1.0),
     {2024, 900},
     {280, 124},
     1.0},
};
INSTANTIATE_TEST_SUITE_P(Monitors, Part, ::testing::ValuesIn(kParts), rowName<PartCase>);

TEST(Part, NothingForAMonitorOffTheSnapshotOrNoSnapshot)
{
    QImage snapshot(100, 100, QImage::Format_RGB32);
    EXPECT_TRUE(SnapshotPart(snapshot, QPoint(0, 0), platform::Monitor::scaled(QRect(200, 0, 50, 50), 1.0)).isNull());
    QImage none;
    EXPECT_TRUE(SnapshotPart(none, QPoint(0, 0), platform::Monitor::scaled(QRect(0, 0, 50, 50), 1.0)).isNull());
}

// ---- The frozen pixel ----

TEST(SnapshotPixel, ReadsTheImagePixelAndBlackOffIt)
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::black);
    img.setPixel(2, 1, qRgb(0x12, 0x34, 0x56));
    img.setPixel(3, 2, qRgb(0xFF, 0x00, 0xFF));
    EXPECT_EQ(SnapshotPixel(img, QPoint(2, 1)), 0x563412u);
    EXPECT_EQ(SnapshotPixel(img, QPoint(3, 2)), 0xFF00FFu);
    EXPECT_EQ(SnapshotPixel(img, QPoint(1, 1)), 0u);
    EXPECT_EQ(SnapshotPixel(img, QPoint(4, 1)), 0u);
    EXPECT_EQ(SnapshotPixel(img, QPoint(-1, 0)), 0u);
    EXPECT_EQ(SnapshotPixel(QImage(), QPoint(0, 0)), 0u);
    // The device pixel ratio of a scaled screen's snapshot changes nothing.
    img.setDevicePixelRatio(2.0);
    EXPECT_EQ(SnapshotPixel(img, QPoint(2, 1)), 0x563412u);
}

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
    EXPECT_EQ(NudgeOffset(GetParam().key, GetParam().shift), GetParam().offset);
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

}  // namespace
