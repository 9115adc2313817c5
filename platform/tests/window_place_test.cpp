// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_place.h"
#include "qt_printers.h"
#include "test_rows.h"

#include <gtest/gtest.h>
#include <vector>

using platform::keepOnScreen;

namespace {

using test_rows::operator<<;

const QRect kPrimary(0, 0, 1280, 1024);
const QRect kRightWide(1280, 0, 1920, 1200);  // taller than the primary
const QRect kLeftOfPrimary(-1920, 0, 1920, 1080);

// A 400 x 250 frame with a 20-pixel title bar unless the row says otherwise.
struct PlaceCase {
    const char* name;
    std::vector<QRect> screens;
    QRect frame;
    int titleHeight;
    QPoint expected;
};

class KeepOnScreen : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(KeepOnScreen, BringsTheTitleBarBackOnlyWhenItIsOff)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(keepOnScreen(c.frame, c.screens, c.titleHeight), c.expected);
}

const PlaceCase kCases[] = {
    // A title bar on a screen: exactly as stored.
    {"on_screen_unchanged", {kPrimary}, {100, 100, 400, 250}, 20, {100, 100}},
    {"touching_the_corner_unchanged", {kPrimary}, {0, 0, 400, 250}, 20, {0, 0}},
    {"body_below_the_screen_unchanged", {kPrimary}, {100, 1004, 400, 250}, 20, {100, 1004}},
    {"across_two_monitors_unchanged", {kPrimary, kRightWide}, {1000, 100, 400, 250}, 20, {1000, 100}},
    {"on_a_negative_monitor_unchanged", {kPrimary, kLeftOfPrimary}, {-1500, 200, 400, 250}, 20, {-1500, 200}},

    // Off every screen: the least move to the nearest one.
    {"far_above_left", {kPrimary}, {-3000, -3000, 400, 250}, 20, {0, 0}},
    {"right_of_all_screens", {kPrimary}, {5000, 300, 400, 250}, 20, {880, 300}},
    {"below_the_screen", {kPrimary}, {100, 2000, 400, 250}, 20, {100, 1004}},
    {"title_bar_half_off_the_left", {kPrimary}, {-50, 100, 400, 250}, 20, {0, 100}},
    {"title_bar_above_the_top", {kPrimary}, {100, -5, 400, 250}, 20, {100, 0}},
    {"monitor_unplugged", {kPrimary}, {2000, 500, 400, 250}, 20, {880, 500}},
    {"nearest_of_two_is_the_negative_one", {kPrimary, kLeftOfPrimary}, {-3000, -3000, 400, 250}, 20, {-1920, 0}},
    {"into_the_gap_below_the_shorter_monitor", {kPrimary, kRightWide}, {1100, 1100, 400, 250}, 20, {1280, 1100}},
    {"wider_than_the_screen_aligns_left", {kPrimary}, {-200, 3000, 1500, 250}, 20, {0, 1004}},

    // Nothing to keep in sight, or nowhere to keep it.
    {"no_screens", {}, {-3000, -3000, 400, 250}, 20, {-3000, -3000}},
    {"empty_screens_skipped", {QRect(), kPrimary}, {-3000, 100, 400, 250}, 20, {0, 100}},
    {"no_title_bar", {kPrimary}, {-3000, -3000, 400, 250}, 0, {-3000, -3000}},
    {"empty_frame", {kPrimary}, {-3000, -3000, 0, 0}, 20, {-3000, -3000}},
};

INSTANTIATE_TEST_SUITE_P(Places, KeepOnScreen, ::testing::ValuesIn(kCases), test_rows::rowName<PlaceCase>);

TEST(KeepOnScreen, TieGoesToTheScreenListedFirst)
{
    // Equally far from two screens left and right of it.
    const std::vector<QRect> screens{QRect(0, 0, 1000, 800), QRect(2000, 0, 1000, 800)};
    EXPECT_EQ(keepOnScreen(QRect(1300, 100, 400, 250), screens, 20), QPoint(600, 100));
}

}  // namespace
