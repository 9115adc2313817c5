// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/magnifier_geometry.h"
#include "test_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_rows::operator<<;

using namespace tavlin;

// Checks the arithmetic behind the magnified view: how large a square is captured at each zoom,
// where it lies round the cursor, and which captured pixel each view pixel shows. Rows of constant
// tables drive the parameterized suites, and the zoom table feeds both the size test and the
// marker test, so a changed half size moves the expectations of both. Plain tests cover the zoom
// limits and the enlargement of real images, without a screen or a window.
struct ZoomCase {
    const char* name;
    int z;
    int half;
    const char* label;
};

// The half size for the 191-pixel view and the label, for every zoom factor.
const ZoomCase kZoomCases[] = {
    {"z2", 2, 48, "2x"}, {"z3", 3, 32, "3x"}, {"z4", 4, 24, "4x"}, {"z5", 5, 19, "5x"},    {"z6", 6, 16, "6x"},
    {"z7", 7, 14, "7x"}, {"z8", 8, 12, "8x"}, {"z9", 9, 11, "9x"}, {"z10", 10, 10, "10x"},
};

class ZoomFactor : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomFactor, HalfSizeCaptureLabelAndMarker)
{
    const ZoomCase& c = GetParam();
    EXPECT_EQ(HalfSize(kViewSide, c.z), c.half);
    EXPECT_EQ(ZoomLabel(c.z), c.label);
    EXPECT_EQ(MarkerSide(c.z), c.z + 1);
    const QRect r = CaptureRect(QPoint(640, 512), QSize(kViewSide, kViewSide), c.z);
    // The side is twice the rounded half, so it is even and the cursor sits at column and row
    // `half`: at zoom 4, 191 / 8 = 23.875 rounds to 24, giving x from 616 to 663.
    EXPECT_EQ(r, QRect(640 - c.half, 512 - c.half, 2 * c.half, 2 * c.half));
}

// The cursor pixel (column dx of the capture) fills the marker's interior in the
// view, and the marker's top-left outline lies just outside it.
TEST_P(ZoomFactor, MarkerInteriorShowsOnlyTheCursorPixel)
{
    const ZoomCase& c = GetParam();
    const int source = 2 * c.half;
    const int first = kMarkerTopLeft.x() + 1;
    // The marker's side counts both outline columns, so the interior is z - 1 wide: at zoom 10 the
    // side is 11 and the interior 9.
    const int last = kMarkerTopLeft.x() + MarkerSide(c.z) - 2;
    for (int v = first; v <= last; ++v)
        EXPECT_EQ(StretchSource(v, kViewSide, source), c.half) << "view pixel " << v;
    EXPECT_EQ(StretchSource(kMarkerTopLeft.x(), kViewSide, source), c.half - 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ZoomFactor, ::testing::ValuesIn(kZoomCases), test_rows::rowName<ZoomCase>);

struct RectCase {
    const char* name;
    QPoint cursor;
    QSize view;
    int z;
    QRect expected;
};

// Width and height are halved and rounded separately, and an empty view yields an empty rectangle
// at the cursor.
const RectCase kRectCases[] = {
    // Three quarters off the screen: neither clipped nor shifted.
    {"CursorAtOriginZoom2", {0, 0}, {191, 191}, 2, QRect(-48, -48, 96, 96)},
    {"BottomRightZoom10", {1279, 1023}, {191, 191}, 10, QRect(1269, 1013, 20, 20)},
    {"ZoomBelowRangeIsTwo", {100, 100}, {191, 191}, 1, QRect(52, 52, 96, 96)},
    {"ZoomAboveRangeIsTen", {100, 100}, {191, 191}, 15, QRect(90, 90, 20, 20)},
    // 100 / 8 = 12.5 is a tie: to the even 12; 60 / 8 = 7.5: to 8.
    {"TiesGoToEven", {50, 50}, {100, 60}, 4, QRect(38, 42, 24, 16)},
    {"EmptyView", {50, 50}, {0, 0}, 2, QRect(50, 50, 0, 0)},
};

class Capture : public ::testing::TestWithParam<RectCase> {};

TEST_P(Capture, Rectangle)
{
    const RectCase& c = GetParam();
    EXPECT_EQ(CaptureRect(c.cursor, c.view, c.z), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Capture, ::testing::ValuesIn(kRectCases), test_rows::rowName<RectCase>);

TEST(ClampZoom, HoldsToTheSliderRange)
{
    const std::pair<int, int> cases[] = {{-3, 2}, {1, 2}, {2, 2}, {7, 7}, {10, 10}, {15, 10}, {50, 10}};
    for (auto [in, out] : cases)
        EXPECT_EQ(ClampZoom(in), out) << in;
}

// Every view pixel shows the source pixel floor(x * S / W), floor(y * S / H).
TEST(StretchNearest, RepeatsSourcePixelsWithoutSmoothing)
{
    // The first two are the captures at zoom 2 and 10; 38 x 22 would expose swapped axes, 191 is
    // one to one, and 300 x 250 has to shrink, skipping source pixels.
    const QSize sources[] = {{96, 96}, {20, 20}, {38, 22}, {191, 191}, {300, 250}};
    for (QSize s : sources) {
        QImage src(s, QImage::Format_RGB32);
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                src.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x * 7 + y) & 0xFF));
        QImage view(kViewSide, kViewSide, QImage::Format_RGB32);
        // constBits() does not detach the image, so the pointer can be compared after the call.
        const uchar* bits = view.constBits();
        StretchNearest(src, view);
        EXPECT_EQ(view.constBits(), bits) << "the view keeps its buffer";
        int wrong = 0;
        for (int y = 0; y < kViewSide; ++y)
            for (int x = 0; x < kViewSide; ++x)
                wrong += view.pixel(x, y) != src.pixel(x * s.width() / kViewSide, y * s.height() / kViewSide);
        EXPECT_EQ(wrong, 0) << s.width() << "x" << s.height();
    }
}

TEST(StretchNearest, LeavesTheViewAloneForBadInput)
{
    QImage view(4, 4, QImage::Format_RGB32);
    // Red marks the view as untouched: a null source and one in another format must both leave it.
    view.fill(Qt::red);
    StretchNearest(QImage(), view);
    StretchNearest(QImage(2, 2, QImage::Format_ARGB32), view);
    EXPECT_EQ(view.pixel(1, 1), qRgb(255, 0, 0));
}

}  // namespace
