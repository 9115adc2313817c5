#include "picker_layout.h"

#include <gtest/gtest.h>

#include <Qt>
#include <vector>

using namespace dovetint;

namespace {

template <class Case>
auto operator<<(std::ostream& os, const Case& c) -> decltype(c.name, os)
{
    return os << c.name;
}

template <class T>
std::string rowName(const ::testing::TestParamInfo<T>& info)
{
    return info.param.name;
}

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

TEST(PickerLayout, StepsCountFromTheTopOfTheLabelsMonitor)
{
    // A monitor below another one: its label starts at its own top.
    PickerLayout l = shownOn(QRect(0, 1024, 1024, 768));
    EXPECT_EQ(l.scanOnPicker().topLeft(), QPoint(0, 1024));
    for (int top : {22, 44, 66, 88, 0}) {
        ScanMouseEnter(l);
        EXPECT_EQ(l.scanOnPicker().top(), 1024 + top);
    }
}

TEST(PickerLayout, OnAnotherMonitorTheLabelGoesToItsCorner)
{
    PickerLayout l = shownOn(QRect(0, 0, 1280, 1024));
    ScanMouseEnter(l);
    ScanMouseEnter(l);
    ASSERT_EQ(l.scan.top(), 44);
    EXPECT_FALSE(FollowMonitor(l, QRect(0, 0, 1280, 1024)));
    EXPECT_EQ(l.scan.top(), 44);

    EXPECT_TRUE(FollowMonitor(l, QRect(1280, 128, 1024, 768)));
    EXPECT_EQ(l.scanOnPicker(), QRect(1280, 128, 328, 22));
    EXPECT_EQ(l.showerOnPicker(), QRect(1280 + 328, 128, 22, 22));
    // Its stepping is that monitor's: a tenth of 768.
    for (int top : {22, 44, 66, 88, 0}) {
        ScanMouseEnter(l);
        EXPECT_EQ(l.scanOnPicker().top(), 128 + top);
    }
    EXPECT_FALSE(FollowMonitor(l, QRect()));
}

// ---- The monitor under the pointer ----

struct MonitorCase {
    const char* name;
    QPoint device;
    QRect expected;  // picker pixels
};

class PointerMonitor : public ::testing::TestWithParam<MonitorCase> {};

TEST_P(PointerMonitor, IsTheOneHoldingThePointerOrTheNearest)
{
    // A monitor left of the primary one (negative offsets) and a smaller one to
    // its right, lower down; the picker starts at the desktop's corner.
    const std::vector<platform::Monitor> monitors = {
        platform::Monitor::scaled(QRect(0, 0, 1280, 1024), 1.0),
        platform::Monitor::scaled(QRect(-1024, 0, 1024, 768), 1.0),
        platform::Monitor::scaled(QRect(1280, 256, 800, 600), 1.0),
    };
    EXPECT_EQ(MonitorOf(monitors, GetParam().device, QPoint(-1024, 0)), GetParam().expected);
}

const MonitorCase kMonitors[] = {
    {"primary", {640, 512}, {1024, 0, 1280, 1024}},
    {"left_at_negative_offset", {-1, 767}, {0, 0, 1024, 768}},
    {"left_top_left_corner", {-1024, 0}, {0, 0, 1024, 768}},
    {"right", {1280, 256}, {2304, 256, 800, 600}},
    {"gap_below_the_left_one_is_nearest_to_it", {-600, 900}, {0, 0, 1024, 768}},
    {"gap_above_the_right_one_is_nearest_to_it", {1900, 10}, {2304, 256, 800, 600}},
};
INSTANTIATE_TEST_SUITE_P(Desktop, PointerMonitor, ::testing::ValuesIn(kMonitors), rowName<MonitorCase>);

TEST(PointerMonitorScaled, GivesTheLogicalRectangleOfTheDevicePixelsMonitor)
{
    // Two monitors at scale 2 side by side: 2560 device pixels each, 1280 logical.
    const std::vector<platform::Monitor> monitors = {
        platform::Monitor::scaled(QRect(0, 0, 1280, 1024), 2.0),
        platform::Monitor::scaled(QRect(2560, 0, 1280, 1024), 2.0),
    };
    EXPECT_EQ(MonitorOf(monitors, QPoint(2559, 100), QPoint(0, 0)), QRect(0, 0, 1280, 1024));
    EXPECT_EQ(MonitorOf(monitors, QPoint(2560, 100), QPoint(0, 0)), QRect(2560, 0, 1280, 1024));
    EXPECT_EQ(MonitorOf({}, QPoint(5, 5), QPoint(0, 0)), QRect());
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

} // namespace
