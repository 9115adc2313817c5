// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/palette_pictures.h"

#include "platform/screen.h"
#include "test_rows.h"

#include <QColor>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

using test_rows::operator<<;

using namespace tavlin;

// Checks the pictures without any window, by reading pixels back and comparing them with the
// drawing rules. The web-safe picture is probed at chosen points, then cell by cell with its
// surrounding lines, then by counting pixels of each colour, so a stray pixel that the first two
// miss still shows. The main picture is judged by its strongest and weakest channels and by its
// hue, with tolerances for rounding to whole channel values. The extra picture is compared with
// its own first row and column.
constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kSilver = 0xFFC0C0C0u;

struct Probe {
    const char* name;
    int x, y;
    QRgb expected;
};

// Most points sit on an edge, where an error of one pixel shows: (175, 184) is the last pixel
// before the right and bottom lines, and (177, 5) the first past the end of the top line.
// Row0Col1, Row1Col0 and Row0Col6 each raise a single channel by one step, so swapped channels or
// swapped axes fail.
const Probe kWebSafeProbes[] = {
    {"TopLeftCellIsBlack", 14, 6, 0xFF000000u},
    {"TopLeftCellFarCorner", 22, 19, 0xFF000000u},
    {"Row5Col5IsFuchsia", 24 + 9 * 4, 5 + 15 * 5 + 1, 0xFFFF00FFu},
    {"Row6Col6IsGreen", 24 + 9 * 5, 5 + 15 * 6 + 1, 0xFF00CC00u},
    {"BottomRightCellIsWhite", 175, 184, 0xFFFFFFFFu},
    {"Row0Col1", 24, 6, 0xFF000033u},
    {"Row1Col0", 14, 21, 0xFF330000u},
    {"Row0Col6", 24 + 9 * 5, 6, 0xFF003300u},
    {"SilverMarginTopLeft", 0, 0, kSilver},
    {"SilverMarginRight", 180, 100, kSilver},
    {"SilverMarginBottom", 100, 189, kSilver},
    {"SilverJustPastLineEnd", 177, 5, kSilver},
    {"SilverAboveGrid", 13, 4, kSilver},
    {"SilverLeftOfGrid", 12, 5, kSilver},
    {"LeftGridLine", 13, 100, kBlack},
    {"FirstInnerLine", 23, 100, kBlack},
    {"RightGridLine", 176, 100, kBlack},
    {"TopGridLine", 100, 5, kBlack},
    {"BottomGridLineEnd", 176, 185, kBlack},
    {"MiddleHorizontalLine", 60, 95, kBlack},
};

class WebSafeProbe : public ::testing::TestWithParam<Probe> {};

TEST_P(WebSafeProbe, Pixel)
{
    // Static, so the picture is drawn once and shared by all the probes.
    static const QImage img = WebSafePicture();
    const Probe& p = GetParam();
    EXPECT_EQ(img.pixel(p.x, p.y), p.expected) << std::hex << img.pixel(p.x, p.y);
}

INSTANTIATE_TEST_SUITE_P(Points, WebSafeProbe, ::testing::ValuesIn(kWebSafeProbes), test_rows::rowName<Probe>);

TEST(WebSafePicture, CellsAreUniformSizedAndHoldEachWebColourOnce)
{
    const QImage img = WebSafePicture();
    ASSERT_EQ(img.size(), QSize(190, 190));
    std::set<Colour> seen;
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 18; ++j) {
            const QRect cell = WebSafeCellRect(i, j);
            EXPECT_EQ(cell.height(), 14);
            EXPECT_EQ(cell.width(), j == 0 ? 9 : 8) << "column " << j;
            const Colour c = WebSafeCellColour(i, j);
            // Goes one pixel beyond the cell on each side, so the four lines round it are checked
            // too, corners included.
            for (int y = cell.top() - 1; y <= cell.bottom() + 1; ++y)
                for (int x = cell.left() - 1; x <= cell.right() + 1; ++x) {
                    const bool inside = cell.contains(x, y);
                    const QRgb want = inside ? platform::toQRgb(c) : kBlack;  // a frame of grid lines
                    if (img.pixel(x, y) != want) {
                        ADD_FAILURE() << "cell " << i << "," << j << " at " << x << "," << y;
                        // Stops at the first wrong pixel; a shifted grid would otherwise report
                        // thousands.
                        return;
                    }
                }
            // Remainders of channel values cannot be negative, so a zero sum means that each of
            // the three is a multiple of 0x33.
            EXPECT_EQ(Red(c) % 0x33 + Green(c) % 0x33 + Blue(c) % 0x33, 0);
            seen.insert(c);
        }
    }
    // Multiples of 0x33 up to 255 give six levels a channel, and 6 * 6 * 6 = 216 = 12 * 18, so
    // with no repeats the cells hold the whole set.
    EXPECT_EQ(seen.size(), 216u);
}

TEST(WebSafePicture, HoldsOnlyCellsLinesAndSilver)
{
    const QImage img = WebSafePicture();
    std::map<QRgb, int> count;
    for (int y = 0; y < 190; ++y)
        for (int x = 0; x < 190; ++x)
            ++count[img.pixel(x, y)];
    // 13 lines of 164 and 19 of 181 pixels crossing at 247 points; 216 cells of
    // 14 x 9 or 14 x 8 pixels; the rest silver.
    const int black = 13 * 164 + 19 * 181 - 13 * 19;
    const int cells = 12 * 14 * (9 + 17 * 8);
    // The lines take 2132 + 3439 - 247 = 5324 pixels. The one black cell is in column 0, hence 14
    // x 9, and brings the count to 5450.
    EXPECT_EQ(count[kBlack], black + 14 * 9 /* the black cell */);
    // Leaves 36100 - 5324 - 24360 = 6416 pixels. No cell adds to them, because 192 is not a
    // multiple of 0x33.
    EXPECT_EQ(count[kSilver], 190 * 190 - black - cells);
}

struct Channels {
    int r, g, b;
    int lo() const { return std::min({r, g, b}); }
    int hi() const { return std::max({r, g, b}); }
};

Channels at(const QImage& img, int x, int y)
{
    const QRgb p = img.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

TEST(MainPicture, WhiteAboveSaturatedInTheMiddleDarkBelow)
{
    const QImage img = MainPicture();
    ASSERT_EQ(img.size(), QSize(190, 190));
    for (int x = 0; x < 190; ++x) {
        EXPECT_NEAR(at(img, x, 0).lo(), 248, 1) << "column " << x;
        // Blending towards white adds nothing to a channel already at 255, so the strongest one
        // stays full through the upper part.
        EXPECT_EQ(at(img, x, 0).hi(), 255);
        EXPECT_LE(at(img, x, 90).lo(), 1);
        for (int y = 90; y <= 99; ++y) {
            EXPECT_EQ(at(img, x, y).hi(), 255);
            // Exact, without a tolerance: a saturated colour has one channel at zero whatever its
            // hue.
            EXPECT_EQ(at(img, x, y).lo(), 0);
        }
        EXPECT_NEAR(at(img, x, 189).hi(), 7, 1);
        // about 2.75 a row: within a unit of the straight line from its ends
        for (int y = 0; y <= 90; ++y)
            EXPECT_NEAR(at(img, x, y).lo(), 248.0 - 248.0 * y / 90.0, 1.0) << x << "," << y;
        for (int y = 99; y < 190; ++y)
            EXPECT_NEAR(at(img, x, y).hi(), 255.0 - 248.0 * (y - 99) / 90.0, 1.0) << x << "," << y;
    }
}

TEST(MainPicture, HueFallsAcrossFromMagentaRedToOrangeRed)
{
    const QImage img = MainPicture();
    double previous = 360;
    for (int x = 0; x < 190; ++x) {
        // Row 95 lies in the saturated band, where rounding disturbs the hue least.
        const double h = QColor(img.pixel(x, 95)).hueF() * 360.0;
        // The slope is 349 / 189, about 1.847, so 1.85 drifts by some 0.65 degrees at the last
        // column; the tolerance covers that and the rounding.
        EXPECT_NEAR(h, 355.0 - 1.85 * x, 1.5) << "column " << x;
        EXPECT_LT(h, previous + 0.5);
        previous = h;
    }
    EXPECT_NEAR(MainPictureHue(0), 355, 0.5);
    EXPECT_NEAR(MainPictureHue(189), 6, 0.5);
    // The same hue in every row of a column: blending with white or black keeps it.
    for (int y : {10, 60, 120, 170}) {
        const QColor c(img.pixel(100, y));
        // Wider than above because pale and dark rows have less room between their channels. In
        // row 10 they span about 35 levels, so one level is worth some 1.7 degrees of hue.
        EXPECT_NEAR(c.hueF() * 360.0, MainPictureHue(100), 3.0) << "row " << y;
    }
}

TEST(ExtraPicture, RedAndBlueByColumnGreenByRow)
{
    const QImage img = ExtraPicture();
    ASSERT_EQ(img.size(), QSize(190, 190));
    EXPECT_EQ(img.pixel(0, 0), qRgb(252, 3, 3));
    EXPECT_EQ(img.pixel(189, 0), qRgb(4, 3, 251));
    EXPECT_EQ(img.pixel(0, 189), qRgb(252, 251, 3));
    EXPECT_EQ(img.pixel(189, 189), qRgb(4, 251, 251));
    for (int y = 0; y < 190; ++y) {
        for (int x = 0; x < 190; ++x) {
            const Channels c = at(img, x, y);
            // Matching row 0 and column 0 proves that red and blue depend on the column alone and
            // green on the row alone, so the slopes below need checking only along those two
            // edges.
            const Channels top = at(img, x, 0), left = at(img, 0, y);
            ASSERT_EQ(c.r, top.r);
            ASSERT_EQ(c.b, top.b);
            ASSERT_EQ(c.g, left.g);
            // Red falls by a rounded-up amount and blue rises by the same amount rounded down, so
            // the sum is 255 or one less.
            ASSERT_TRUE(c.r + c.b == 254 || c.r + c.b == 255) << x;
        }
        EXPECT_NEAR(at(img, 0, y).g, 3.0 + 248.0 * y / 189.0, 1.0);
    }
    for (int x = 0; x < 190; ++x) {
        EXPECT_NEAR(at(img, x, 0).r, 252.0 - 248.0 * x / 189.0, 1.0);
        EXPECT_NEAR(at(img, x, 0).b, 3.0 + 248.0 * x / 189.0, 1.0);
        if (x > 0) {
            // The tolerance above would let a value step back by one between neighbours; these two
            // checks do not.
            EXPECT_LE(at(img, x, 0).r, at(img, x - 1, 0).r);
            EXPECT_GE(at(img, x, 0).b, at(img, x - 1, 0).b);
        }
    }
}

}  // namespace
