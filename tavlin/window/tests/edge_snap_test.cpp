// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/edge_snap.h"
#include "test_rows.h"

#include <gtest/gtest.h>

#include <vector>

using tavlin::SnapToEdges;
using tavlin::StartPlace;

namespace {

using test_rows::operator<<;

// One row: a work area, a proposed frame as x, y, width and height, and the expected top-left
// corner. The answer is a point because snapping moves the frame without resizing it.
struct SnapCase {
    const char* name;
    QRect work;
    QRect proposed;
    QPoint expected;
};

class EdgeSnap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(EdgeSnap, Snaps)
{
    EXPECT_EQ(SnapToEdges(GetParam().work, GetParam().proposed), GetParam().expected);
}

const QRect kScreen(0, 0, 1280, 994);  // panel of 30 pixels below a 1024-high screen

// The rows at 20 and 21 pin the reach: a gap of 20 pixels closes, one of 21 stays. At x 850 a
// frame 410 wide ends at 1260, 20 short of 1280, so it moves to 1280 - 410 = 870. Where both sides
// are in reach, the right or bottom one wins: in the area 425 wide the gaps are 5 and 10, and the
// frame goes to 425 - 410 = 15.
const SnapCase kCases[] = {
    {"left_gap_20_snaps", kScreen, {20, 300, 410, 600}, {0, 300}},
    {"left_gap_21_stays", kScreen, {21, 300, 410, 600}, {21, 300}},
    {"left_overhang_20_snaps", kScreen, {-20, 300, 410, 600}, {0, 300}},
    {"right_gap_20_snaps", kScreen, {850, 300, 410, 600}, {870, 300}},
    {"right_gap_21_stays", kScreen, {849, 300, 410, 600}, {849, 300}},
    {"top_snaps", kScreen, {500, 12, 410, 600}, {500, 0}},
    {"bottom_onto_panel_edge", kScreen, {500, 380, 410, 600}, {500, 394}},
    {"narrow_area_ends_flush_right", {0, 0, 425, 994}, {5, 300, 410, 600}, {15, 300}},
    {"low_area_ends_flush_bottom", {0, 0, 1280, 610}, {500, 3, 410, 600}, {500, 10}},
    {"offset_work_area", {100, 50, 1000, 900}, {110, 60, 410, 600}, {100, 50}},
    {"middle_untouched", kScreen, {400, 200, 410, 600}, {400, 200}},
};

INSTANTIATE_TEST_SUITE_P(Cases, EdgeSnap, ::testing::ValuesIn(kCases), test_rows::rowName<SnapCase>);

// The start-up place: a frame stored off every screen comes back with its title bar
// on the nearest one; one on a screen stays exactly as stored (snapping aside).
struct StartCase {
    const char* name;
    std::vector<QRect> screens;
    QRect stored;  // the frame at its stored place
    QPoint expected;
};

class StartPlaceTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartPlaceTest, BringsTheTitleBarBack)
{
    const StartCase& c = GetParam();
    // The work area is the first screen less a 30-pixel panel. Calling front() on an empty vector
    // is undefined, so the row without screens gets a fixed area.
    const QRect work = c.screens.empty() ? QRect(0, 0, 1280, 994) : c.screens.front().adjusted(0, 0, 0, -30);
    EXPECT_EQ(StartPlace(c.stored, c.screens, 21, work), c.expected);
}

const QRect kLeft(0, 0, 1280, 1024);
const QRect kRight(1280, 0, 1920, 1080);
const QSize kFrame(412, 619);  // 410 x 597 with a title bar of 21 and borders of 1

// The whole title bar has to fit on the full screen, not the work area: far down right gives x
// 1280 - 412 = 868 and y 1024 - 21 = 1003, below the work area's end at 994. Snapping comes last:
// (-3000, 15) first becomes (0, 15), then the top edge 15 pixels away pulls it to (0, 0).
const StartCase kStartCases[] = {
    {"on_the_screen_stays", {kLeft}, {QPoint(300, 150), kFrame}, {300, 150}},
    {"far_up_left_comes_to_the_corner", {kLeft}, {QPoint(-3000, -3000), kFrame}, {0, 0}},
    {"far_down_right_comes_to_the_bottom_right", {kLeft}, {QPoint(5000, 4000), kFrame}, {1280 - 412, 1024 - 21}},
    {"unplugged_right_monitor_comes_left", {kLeft}, {QPoint(1700, 300), kFrame}, {1280 - 412, 300}},
    {"on_the_second_monitor_stays", {kLeft, kRight}, {QPoint(1700, 300), kFrame}, {1700, 300}},
    {"across_both_monitors_stays", {kLeft, kRight}, {QPoint(1100, 300), kFrame}, {1100, 300}},
    {"title_above_the_top_comes_down", {kLeft}, {QPoint(500, -10), kFrame}, {500, 0}},
    {"body_below_the_bottom_but_title_on_stays", {kLeft}, {QPoint(500, 900), kFrame}, {500, 900}},
    {"title_half_off_the_left_comes_in", {kLeft}, {QPoint(-100, 300), kFrame}, {0, 300}},
    {"near_an_edge_snaps_after", {kLeft}, {QPoint(-3000, 15), kFrame}, {0, 0}},
    {"no_screens_known_stays", {}, {QPoint(-3000, -3000), kFrame}, {-3000, -3000}},
};

INSTANTIATE_TEST_SUITE_P(Cases, StartPlaceTest, ::testing::ValuesIn(kStartCases), test_rows::rowName<StartCase>);

}  // namespace
