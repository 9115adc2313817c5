// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic and pixel conversion of the X11 screen backend, no X server needed.
#include "xcb_pixels.h"
#include "test_rows.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using platform::xcbgrab::Clip;
using platform::xcbgrab::clipToScreen;
using platform::xcbgrab::convertRow;
using platform::xcbgrab::PixelLayout;

namespace {

// The fields source, target and whole are the expected answer for one request rectangle laid over
// one screen, all in device pixels.
struct ClipCase {
    const char* name;
    QRect request;
    QRect screen;
    QRect source;  // empty: nothing on the screen
    // Offset inside the requested image where the source part begins, which is source's top-left
    // minus request's: a request at -48 puts screen column 0 at image column 48.
    QPoint target;
    bool whole;
};

const QRect kScreen(0, 0, 1280, 1024);

// BottomRightCorner keeps 1280 - 1270 = 10 columns and 1024 - 1000 = 24 rows. The last two rows
// guard against integer overflow: the width of ExtremeCoordinates does not fit an int, so nothing
// is expected although its corners enclose the screen, and left plus width of FarAwayRightEdge
// would be INT_MAX + 1.
const ClipCase kClipCases[] = {
    {"Inside", QRect(100, 200, 96, 96), kScreen, QRect(100, 200, 96, 96), QPoint(0, 0), true},
    {"WholeScreen", kScreen, kScreen, kScreen, QPoint(0, 0), true},
    {"TopLeftCornerQuarter", QRect(-48, -48, 96, 96), kScreen, QRect(0, 0, 48, 48), QPoint(48, 48), false},
    {"BottomRightCorner", QRect(1270, 1000, 96, 96), kScreen, QRect(1270, 1000, 10, 24), QPoint(0, 0), false},
    {"LeftEdgeOnly", QRect(-1, 10, 3, 3), kScreen, QRect(0, 10, 2, 3), QPoint(1, 0), false},
    {"LargerThanScreen", QRect(-10, -20, 1300, 1100), kScreen, kScreen, QPoint(10, 20), false},
    {"TouchingRightEdgeFromOutside", QRect(1280, 0, 10, 10), kScreen, QRect(), QPoint(), false},
    {"AboveTheScreen", QRect(0, -96, 96, 96), kScreen, QRect(), QPoint(), false},
    {"LastPixel", QRect(1279, 1023, 1, 1), kScreen, QRect(1279, 1023, 1, 1), QPoint(0, 0), true},
    {"EmptyRequest", QRect(10, 10, 0, 5), kScreen, QRect(), QPoint(), false},
    {"ScreenNotAtOrigin", QRect(1900, 0, 40, 40), QRect(1920, 0, 1280, 1024), QRect(1920, 0, 20, 40), QPoint(20, 0),
     false},
    {"ExtremeCoordinates", QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)), kScreen, QRect(), QPoint(),
     false},
    {"FarAwayRightEdge", QRect(QPoint(INT_MAX - 5, 0), QPoint(INT_MAX, 5)), kScreen, QRect(), QPoint(), false},
};

class ClipToScreen : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipToScreen, GivesTheOnScreenPartAndItsPlace)
{
    const ClipCase& c = GetParam();
    const Clip got = clipToScreen(c.request, c.screen);
    // For these rows only emptiness is compared; their target and whole values are placeholders.
    if (c.source.isEmpty()) {
        EXPECT_TRUE(got.empty());
        return;
    }
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.source, c.source);
    EXPECT_EQ(got.target, c.target);
    EXPECT_EQ(got.whole, c.whole);
    // Checked apart from the table, so a row with a wrong source cannot approve a read beyond the
    // screen.
    EXPECT_TRUE(c.screen.contains(got.source));
}

INSTANTIATE_TEST_SUITE_P(Requests, ClipToScreen, ::testing::ValuesIn(kClipCases), test_rows::rowName<ClipCase>);

// The length of expected sets how many pixels are converted, so bytes must hold at least that many
// at the layout's bits per pixel.
struct RowCase {
    const char* name;
    PixelLayout layout;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint32_t> expected;  // 0xFFRRGGBB
};

// Layouts list bits per pixel, most significant byte first or not, then the red, green and blue
// masks. In Rgb565 the bytes 0x00, 0x04 form 0x0400, whose green field is 32; 32 * 255 / 63 is
// 129.5, cut to 129 or 0x81.
const RowCase kRowCases[] = {
    // Depth 24 at 32 bits per pixel: the top byte is whatever the server left there.
    {"Depth24In32LsbDropsTopByte",
     {32, false, 0xFF0000, 0xFF00, 0xFF},
     {0x56, 0x34, 0x12, 0xAB, 0xFF, 0xFF, 0xFF, 0x00},
     {0xFF123456u, 0xFFFFFFFFu}},
    {"Depth32MsbFirst", {32, true, 0xFF0000, 0xFF00, 0xFF}, {0x7F, 0x12, 0x34, 0x56}, {0xFF123456u}},
    {"Packed24Lsb",
     {24, false, 0xFF0000, 0xFF00, 0xFF},
     {0x56, 0x34, 0x12, 0x03, 0x02, 0x01},
     {0xFF123456u, 0xFF010203u}},
    {"SwappedMasksBgr", {32, false, 0xFF, 0xFF00, 0xFF0000}, {0x12, 0x34, 0x56, 0x00}, {0xFF123456u}},
    // 5-6-5: full channels become 255, green 32 of 63 becomes 129.
    {"Rgb565",
     {16, false, 0xF800, 0x07E0, 0x001F},
     {0xFF, 0xFF, 0x00, 0x04, 0x1F, 0x00},
     {0xFFFFFFFFu, 0xFF008100u, 0xFF0000FFu}},
    {"Rgb30TakesTopEightBits",
     {32, false, 0x3FF00000, 0x000FFC00, 0x000003FF},
     {0xFF, 0xFF, 0xFF, 0xFF},
     {0xFFFFFFFFu}},
};

class ConvertRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(ConvertRow, GivesOpaqueRgb32)
{
    const RowCase& c = GetParam();
    ASSERT_TRUE(platform::xcbgrab::supported(c.layout));
    // No row expects this filler, so a pixel that convertRow leaves unwritten fails the
    // comparison.
    std::vector<std::uint32_t> out(c.expected.size(), 0xDEADBEEFu);
    convertRow(c.layout, c.bytes.data(), out.data(), int(out.size()));
    for (std::size_t i = 0; i < out.size(); ++i)
        EXPECT_EQ(out[i], c.expected[i]) << "pixel " << i << std::hex << " got 0x" << out[i];
}

INSTANTIATE_TEST_SUITE_P(Layouts, ConvertRow, ::testing::ValuesIn(kRowCases), test_rows::rowName<RowCase>);

TEST(PixelLayoutSupport, RefusesWhatConvertRowCannotRead)
{
    EXPECT_FALSE(platform::xcbgrab::supported({8, false, 0xE0, 0x1C, 0x03}));  // palette depths
    EXPECT_FALSE(platform::xcbgrab::supported({32, false, 0, 0xFF00, 0xFF}));  // no red
    // Red and green share bits 12 to 15.
    EXPECT_FALSE(platform::xcbgrab::supported({32, false, 0xF0F000, 0xFF00, 0xFF}));  // overlapping
    EXPECT_FALSE(platform::xcbgrab::supported({16, false, 0xFF0000, 0xFF00, 0xFF}));  // mask beyond 16 bits
    // Green fills the gap in red, so the masks do not overlap and only the hole can cause the
    // refusal.
    EXPECT_FALSE(platform::xcbgrab::supported({32, false, 0xFF0F00, 0x00F000, 0xFF}));  // holes in a mask
}

}  // namespace
