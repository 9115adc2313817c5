// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/ruler_paint.h"
#include "ruler/ruler_scale.h"
#include "test_rows.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <ostream>
#include <string>

namespace {

using test_rows::operator<<;

using namespace tavlin::ruler;

// Test rows print as their names.
// A colour the ruler never paints, not even in the edges of its text.
constexpr QRgb kUnpainted = 0xFFFF00FF;

QImage paintRuler(QSize window, int screenWidth)
{
    QImage img(window, QImage::Format_RGB32);
    img.fill(kUnpainted);
    QPainter p(&img);
    Paint(p, window, screenWidth);
    return img;
}

bool isTick(const QImage& img, int x, int y)
{
    return img.pixel(x, y) == kTickColour;
}

// The ticks of a scale at position p, read from the pixels: the outer tick's
// length from the window's edge, the inner one's from the scale's inner edge.
// Row (column) 0 is the border line, so counting starts at 1; a tick of length L
// fills 1 .. L - 1.
int outerLength(const QImage& img, Scale s, int p)
{
    int n = 1;
    while (n < kThickness && isTick(img, s == Scale::Top ? p : n, s == Scale::Top ? n : p))
        ++n;
    return n == 1 ? 0 : n;
}

int innerLength(const QImage& img, Scale s, int p)
{
    int n = 0;
    while (n < kThickness &&
           isTick(img, s == Scale::Top ? p : kThickness - 1 - n, s == Scale::Top ? kThickness - 1 - n : p))
        ++n;
    return n;
}

struct PixelCase {
    const char* name;
    int position;
    int outer;  // 0: none
    int inner;
};

const PixelCase kPixelCases[] = {
    {"Position1None", 1, 0, 0},
    {"Position2None", 2, 0, 0},
    {"Position8None", 8, 0, 0},
    {"Position9None", 9, 0, 0},
    {"Position10", 10, 8, 0},
    {"Position20LongNoInner", 20, 10, 0},
    {"Position60LongBoth", 60, 10, 10},
    {"Position61None", 61, 0, 0},
    {"Position70EightBoth", 70, 8, 8},
    {"Position72SixBoth", 72, 6, 6},
    {"Position1020LongBoth", 1020, 10, 10},
    {"Position1024LastSix", 1024, 6, 6},
    {"Position1026BeyondTheScreen", 1026, 0, 0},
};

class TickPixels : public ::testing::TestWithParam<PixelCase> {
protected:
    // A ruler larger than its 1024-wide screen, so both scales end at the screen
    // width inside the window.
    static const QImage& image()
    {
        static const QImage img = paintRuler(QSize(1100, 1100), 1024);
        return img;
    }
};

TEST_P(TickPixels, BothScales)
{
    const PixelCase& c = GetParam();
    for (const Scale s : {Scale::Top, Scale::Left}) {
        SCOPED_TRACE(s == Scale::Top ? "top scale" : "left scale");
        EXPECT_EQ(outerLength(image(), s, c.position), c.outer);
        // Positions inside the corner square lie on the other scale's band.
        if (c.position >= kThickness) {
            EXPECT_EQ(innerLength(image(), s, c.position), c.inner);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screen1024, TickPixels, ::testing::ValuesIn(kPixelCases), test_rows::rowName<PixelCase>);

// Only the L is painted; the cut-out keeps whatever was there.
TEST(RulerPaint, LeavesTheCutOutAlone)
{
    const QImage img = paintRuler(QSize(300, 250), 1024);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const bool body = x < kThickness || y < kThickness;
            ASSERT_EQ(img.pixel(x, y) != kUnpainted, body) << x << "," << y;
        }
}

// The border runs along the window's outer edges only: top, left, the right end of
// the top scale and the bottom end of the left scale.
TEST(RulerPaint, BorderAlongTheOuterEdges)
{
    for (const QSize window : {QSize(300, 250), QSize(413, 1001)}) {
        SCOPED_TRACE(std::to_string(window.width()) + "x" + std::to_string(window.height()));
        const QImage img = paintRuler(window, 1024);
        const int w = window.width();
        const int h = window.height();
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(img.pixel(x, 0), kBorderColour) << "top, x " << x;
        for (int y = 0; y < h; ++y)
            EXPECT_EQ(img.pixel(0, y), kBorderColour) << "left, y " << y;
        for (int y = 0; y < kThickness; ++y)
            EXPECT_EQ(img.pixel(w - 1, y), kBorderColour) << "right end, y " << y;
        for (int x = 0; x < kThickness; ++x)
            EXPECT_EQ(img.pixel(x, h - 1), kBorderColour) << "bottom end, x " << x;
        // No line along the inner edge of the top scale (x 101 has no tick).
        EXPECT_EQ(img.pixel(101, 59), kBackgroundColour);
    }
}

// On a screen lower than wide the left scale stops at the screen width: the lower
// part of a tall ruler has neither ticks nor labels.
TEST(RulerPaint, TallRulerHasNothingBelowTheScreenWidth)
{
    const QImage img = paintRuler(QSize(200, 1000), 600);
    EXPECT_EQ(outerLength(img, Scale::Left, 600), 10);
    EXPECT_EQ(innerLength(img, Scale::Left, 600), 10);
    const QRect handle = HandleRect(Handle::Height, img.size());
    // Beyond the last label (600: rows 596 .. 612) only the background, the left
    // border and the height handle.
    for (int y = 613; y < img.height() - 1; ++y)
        for (int x = 1; x < kThickness; ++x)
            if (!handle.contains(x, y)) {
                ASSERT_EQ(img.pixel(x, y), kBackgroundColour) << x << "," << y;
            }
}

// Each handle is drawn on top: its frame and face, also where a label lies under it.
TEST(RulerPaint, HandlesOnTopOfTheLabels)
{
    const QSize window(1030, 300);  // the width handle covers the label of 1020
    const QImage img = paintRuler(window, 1024);
    for (const Handle h : {Handle::Width, Handle::Height}) {
        const QRect r = HandleRect(h, window);
        EXPECT_EQ(img.pixel(r.topLeft()), kHandleFrameColour);
        EXPECT_EQ(img.pixel(r.bottomRight()), kHandleFrameColour);
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x = r.left() + 1; x < r.right(); ++x)
                ASSERT_EQ(img.pixel(x, y), kHandleColour) << x << "," << y;
    }
}

// Some ink of the given colour (antialiased against the white background) inside r.
bool hasInk(const QImage& img, const QRect& r, QRgb colour)
{
    const QColor want = QColor::fromRgb(colour);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            const bool dark = c.red() < 160;
            const bool hue = (c.blue() - c.red() > 40) == (want.blue() - want.red() > 40);
            if (dark && hue)
                return true;
        }
    return false;
}

// The size labels are navy, the scale labels black; a label is drawn inside its own
// rectangle and position 20 and 40 of the top scale have none.
TEST(RulerPaint, LabelsInTheirRectanglesAndColours)
{
    const QImage img = paintRuler(QSize(400, 400), 1024);
    EXPECT_TRUE(hasInk(img, kWidthLabelRect, kSizeLabelColour));
    EXPECT_TRUE(hasInk(img, kCrossLabelRect, kSizeLabelColour));
    EXPECT_TRUE(hasInk(img, kHeightLabelRect, kSizeLabelColour));
    EXPECT_FALSE(hasInk(img, kWidthLabelRect, kLabelColour));
    for (const int p : {60, 200, 380}) {
        EXPECT_TRUE(hasInk(img, LabelRect(Scale::Top, p), kLabelColour)) << "top " << p;
        EXPECT_TRUE(hasInk(img, LabelRect(Scale::Left, p), kLabelColour)) << "left " << p;
    }
    // Between the corner square and the first label the top scale is blank.
    EXPECT_FALSE(hasInk(img, QRect(45, 26, 5, 17), kLabelColour));
    EXPECT_FALSE(hasInk(img, QRect(45, 26, 5, 17), kSizeLabelColour));
}

TEST(RulerPaint, LabelFont)
{
    const QFont f = LabelFont();
    EXPECT_EQ(f.family(), QStringLiteral("Arial"));
    EXPECT_EQ(f.pixelSize(), 8);
    EXPECT_TRUE(f.bold());
}

}  // namespace
