// SPDX-License-Identifier: GPL-3.0-or-later
#include "picker_layout.h"
#include "test_rows.h"

#include <gtest/gtest.h>

#include <vector>

using namespace dovetint;

namespace {

using test_rows::operator<<;
using test_rows::rowName;

// A label 328 x 22, as the caption sets it, shown on `monitor`.
PickerLayout shownOn(const QRect& monitor)
{
    PickerLayout l;
    // The size is set before showing, because the swatch is placed from the label's width and
    // height.
    l.scan.setSize(QSize(328, 22));
    PickerFormShow(l, monitor);
    return l;
}

TEST(PickerLayout, CreationPutsTheSwatchBesideTheDesignedLabel)
{
    PickerLayout l;  // the label at 16, 36, 323 x 22
    PickerFormCreate(l);
    // The left edge is the label's width less its left, 323 - 16 = 307. Top and height are the
    // label's, and the swatch is square.
    EXPECT_EQ(l.shower, QRect(323 - 16, 36, 22, 22));
}

TEST(PickerLayout, ShowingPutsTheLabelInTheCornerAndTheSwatchBelowItsRightEnd)
{
    PickerLayout l;
    PickerFormCreate(l);
    l.scan.setSize(QSize(328, 22));
    PickerFormShow(l, QRect(0, 0, 1024, 768));
    EXPECT_EQ(l.scanOnPicker(), QRect(0, 0, 328, 22));
    // On showing, the right ends of label and swatch meet at 328, so the swatch starts at 306, one
    // label height down.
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
        // The swatch must follow each touch, at the label's right end and on its new top.
        EXPECT_EQ(l.shower, QRect(328, c.tops[i], 22, 22)) << "touch " << i + 1;
    }
}

// The label steps by its height while its top is less than a tenth of the monitor's height, and
// otherwise returns to 0. On 768 the limit is 76.8: 66 still steps to 88, and 88 goes back. On 220
// the top 22 already equals the limit.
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
    // Unlike the first showing, a change of monitor puts the swatch beside the label, not below
    // it.
    EXPECT_EQ(l.showerOnPicker(), QRect(328, 0, 22, 22));
    // Its stepping is that monitor's: a tenth of 768.
    for (int top : {22, 44, 66, 88, 0}) {
        ScanMouseEnter(l);
        EXPECT_EQ(l.scan.top(), top);
    }
}

}  // namespace
