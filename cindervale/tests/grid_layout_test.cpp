// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_codes.h"
#include "grid_layout.h"
#include "main_state.h"
#include "twips.h"
#include "test_rows.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace cindervale;

namespace {

// Failures name the row, not its bytes.
using test_rows::operator<<;

// Checks the swatch table of the colour grid, the placing of the grid window beside the main one,
// and the conversion of twips to pixels. Positions and sizes are in twips, 15 to a pixel. The
// helper here finds a swatch by its exact corner and returns null when there is none; it hands out
// a pointer into the table, so GridSwatches must give a view of storage that outlives the call.
const GridSwatch* at(int left, int top)
{
    for (const GridSwatch& s : GridSwatches())
        if (s.left == left && s.top == top)
            return &s;
    return nullptr;
}

// Six steps for each of three components allow 6 * 6 * 6 = 216 web-safe colours. As many distinct
// colours that all pass IsNonDithering must therefore be the complete set.
TEST(GridTable, HoldsEachWebSafeColourOnce)
{
    const auto swatches = GridSwatches();
    ASSERT_EQ(swatches.size(), 216u);
    std::set<std::uint32_t> colours;
    std::set<std::pair<int, int>> places;
    for (const GridSwatch& s : swatches) {
        for (const int d : {s.r, s.g, s.b}) {
            EXPECT_GE(d, 0);
            EXPECT_LE(d, 5);
        }
        colours.insert(s.colour());
        places.insert({s.left, s.top});
        // Unpacks red from the low byte, then green, then blue.
        const std::uint32_t c = s.colour();
        EXPECT_TRUE(IsNonDithering(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
    EXPECT_EQ(colours.size(), 216u);
    EXPECT_EQ(places.size(), 216u);
}

TEST(GridTable, FigureMatchesItsOutline)
{
    // The minimums start at the largest int and the maximums at 0, so the first swatch replaces
    // them.
    int minLeft = INT32_MAX, maxRight = 0, minTop = INT32_MAX, maxBottom = 0;
    std::vector<const GridSwatch*> at1200;
    for (const GridSwatch& s : GridSwatches()) {
        minLeft = std::min(minLeft, s.left);
        // A right edge is the left plus the 135 twips of a swatch, so the expected 2475 puts the
        // last column at 2340; likewise 3435 puts the last row at 3300.
        maxRight = std::max(maxRight, s.left + kSwatchSize);
        minTop = std::min(minTop, s.top);
        maxBottom = std::max(maxBottom, s.top + kSwatchSize);
        if (s.left == 1200)
            at1200.push_back(&s);
    }
    EXPECT_EQ(minLeft, 60);
    EXPECT_EQ(maxRight, 2475);
    EXPECT_EQ(minTop, 60);
    EXPECT_EQ(maxBottom, 3435);
    // The column at 1200 holds just the white and the black swatch, both listed in the cells
    // below.
    ASSERT_EQ(at1200.size(), 2u);

    struct Expect {
        int left, top;
        const char* code;
    };
    const Expect cells[] = {
        {1140, 60, "#663300"},   {1260, 3300, "#003366"}, {1200, 1440, "#FFFFFF"},
        {1200, 1920, "#000000"}, {60, 1260, "#336600"},   {2340, 1140, "#660033"},
    };
    for (const Expect& e : cells) {
        const GridSwatch* s = at(e.left, e.top);
        // Must stop the test, as the next check dereferences the pointer.
        ASSERT_NE(s, nullptr) << e.left << "," << e.top;
        EXPECT_EQ(ValueToCode(s->colour()), e.code) << e.left << "," << e.top;
    }
    // The single swatches at the top and bottom rows.
    int top60 = 0, top3300 = 0;
    for (const GridSwatch& s : GridSwatches()) {
        // Adds 1 for a match and 0 otherwise.
        top60 += s.top == 60;
        top3300 += s.top == 3300;
    }
    EXPECT_EQ(top60, 1);
    EXPECT_EQ(top3300, 1);
}

TEST(GridTable, NeighboursInARowShareOneBorderPixel)
{
    // 135 twips wide, 120 apart: 9 pixels wide, 8 apart.
    EXPECT_EQ(TwipsToPixels(kSwatchSize), 9);
    EXPECT_EQ(TwipsToPixels(1140) - TwipsToPixels(1020), 8);
    // Lefts are appended in table order, so the sorted check below is about the table itself:
    // within a row it must run from left to right.
    std::map<int, std::vector<int>> rows;
    for (const GridSwatch& s : GridSwatches())
        rows[s.top].push_back(s.left);
    for (auto& [top, lefts] : rows) {
        EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end())) << top;
        // Lefts lie on steps of 60 twips, half the distance between neighbours, which lets rows be
        // shifted by half a swatch: 1140 and 1200 both fit.
        for (const int l : lefts)
            EXPECT_EQ((l - 60) % 60, 0) << top << ":" << l;
    }
}

struct PlaceCase {
    const char* name;
    int mainLeft, mainTop, mainWidth, gridWidth, screenWidth;
    GridPlace expected;
};

class GridPlacing : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(GridPlacing, RightWhenRoomElseLeft)
{
    const PlaceCase& c = GetParam();
    const GridPlace p = GridPlacement(c.mainLeft, c.mainTop, c.mainWidth, c.gridWidth, c.screenWidth);
    EXPECT_EQ(p.left, c.expected.left);
    EXPECT_EQ(p.top, c.expected.top);
}

// The grid goes right if main left + main width + grid width fits the screen: 10000 + 6000 + 3200
// is exactly 19200, so its left is 16000. From 10001 it misses by one twip and goes to 10001 -
// 3200 = 6801. The left side is not clamped, hence 1000 - 2625 = -1625.
const PlaceCase kPlaceCases[] = {
    {"room_on_the_right", 5970, 4515, 6090, 2625, 19200, {12060, 4515}},
    {"exactly_enough_room", 10000, 300, 6000, 3200, 19200, {16000, 300}},
    {"one_twip_short_goes_left", 10001, 300, 6000, 3200, 19200, {6801, 300}},
    {"near_right_edge", 15000, 0, 6000, 2625, 19200, {12375, 0}},
    {"left_even_off_screen", 1000, 45, 6000, 2625, 7500, {-1625, 45}},
};

INSTANTIATE_TEST_SUITE_P(Cases, GridPlacing, ::testing::ValuesIn(kPlaceCases), test_rows::rowName<PlaceCase>);

struct TwipsCase {
    const char* name;
    int twips;
    int pixels;
};

class TwipsPixels : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsPixels, RoundsToNearest)
{
    EXPECT_EQ(TwipsToPixels(GetParam().twips), GetParam().pixels);
}

// 7 / 15 is below one half and 8 / 15 above it. Whole twips never land on an exact half pixel, so
// how ties round does not matter.
const TwipsCase kTwipsCases[] = {
    {"form_left", 5970, 398},
    {"form_top", 4515, 301},
    {"form_width", 6000, 400},
    {"form_height", 3150, 210},
    {"bar_height_rounds_up", 1750, 117},
    {"seven_rounds_down", 7, 0},
    {"eight_rounds_up", 8, 1},
    {"label_jump", 510, 34},
    {"negative", -1625, -108},
};

INSTANTIATE_TEST_SUITE_P(Cases, TwipsPixels, ::testing::ValuesIn(kTwipsCases), test_rows::rowName<TwipsCase>);

}  // namespace
