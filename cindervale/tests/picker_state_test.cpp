// SPDX-License-Identifier: GPL-3.0-or-later
#include "picker_state.h"
#include "test_rows.h"

#include <gtest/gtest.h>

using namespace cindervale;

namespace {

// Failures name the row, not its bytes.
using test_rows::operator<<;

// A run of pointer moves and where the labels end up.
struct LabelCase {
    const char* name;
    const char* moves;  // "L" onto a label, "P<x>" over the picker at x twips
    int htmTop;
    int htmcTop;
};

class Labels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(Labels, JumpOutOfThePointersWay)
{
    PickerLabels l;
    std::string m = GetParam().moves;
    for (std::size_t i = 0; i < m.size();) {
        if (m[i] == 'L') {
            l.onLabelMove();
            ++i;
        } else if (m[i] == 'P') {
            std::size_t end = i + 1;
            while (end < m.size() && std::isdigit(static_cast<unsigned char>(m[end])))
                ++end;
            l.onPickerMove(std::stoi(m.substr(i + 1, end - i - 1)));
            i = end;
        } else {
            ++i;
        }
    }
    EXPECT_EQ(l.htmTop, GetParam().htmTop);
    EXPECT_EQ(l.htmcTop, GetParam().htmcTop);
}

const LabelCase kLabelCases[] = {
    {"start", "", 0, 240},
    {"onto_labels_jumps_down", "L", 510, 750},
    {"onto_them_below_jumps_back", "LL", 0, 255},
    {"second_jump_from_own_top", "LLL", 510, 765},
    {"right_of_column_back_to_top", "L P1050", 0, 255},
    {"at_column_edge_stays", "L P1035", 510, 750},
    {"inside_column_stays", "L P15", 510, 750},
};

INSTANTIATE_TEST_SUITE_P(Moves, Labels, ::testing::ValuesIn(kLabelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrozenImage, ReadsThePixelUnderThePointer)
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::black);
    img.setPixel(2, 1, qRgb(0x12, 0x34, 0x56));
    img.setPixel(3, 2, qRgb(0xFF, 0x00, 0x80));
    EXPECT_EQ(FrozenPixel(img, {2, 1}), 0x563412u);
    EXPECT_EQ(FrozenPixel(img, {3, 2}), 0x8000FFu);
    EXPECT_EQ(FrozenPixel(img, {0, 0}), 0u);
    EXPECT_EQ(FrozenPixel(img, {4, 0}), 0u);
    EXPECT_EQ(FrozenPixel(img, {-1, 1}), 0u);
    EXPECT_EQ(FrozenPixel(QImage(), {0, 0}), 0u);
}

// Which monitor holds a device pixel: A the primary, B right of it and lower, C
// left of and above A (negative offsets), leaving gaps between them.
struct HoldingCase {
    const char* name;
    QPoint p;
    std::size_t monitor;
};

const QRect kA(0, 0, 1280, 1024);
const QRect kB(1280, 128, 1024, 768);
const QRect kC(-800, -600, 800, 600);
const QRect kMonitors[] = {kA, kB, kC};

class Holding : public ::testing::TestWithParam<HoldingCase> {};

TEST_P(Holding, IsTheMonitorWithThePixelElseTheNearest)
{
    EXPECT_EQ(MonitorHolding(kMonitors, GetParam().p), GetParam().monitor);
}

const HoldingCase kHoldingCases[] = {
    {"primary_corner", {0, 0}, 0},
    {"primary_last_pixel", {1279, 1023}, 0},
    {"right_one_first_pixel", {1280, 128}, 1},
    {"right_one_last_pixel", {2303, 895}, 1},
    {"negative_offset_corner", {-800, -600}, 2},
    {"negative_offset_last_pixel", {-1, -1}, 2},
    {"gap_above_right_one", {1290, 125}, 1},
    {"gap_below_right_one_nearer_primary", {1285, 1000}, 0},
    {"gap_right_of_negative_one", {100, -5}, 0},
    {"off_the_desktop_right", {5000, 500}, 1},
    {"off_the_desktop_left", {-2000, 500}, 2},
    {"off_the_desktop_below", {-100, 1500}, 0},
    {"as_near_to_two_first_listed", {1280, 100}, 0},
};

INSTANTIATE_TEST_SUITE_P(Pixels, Holding, ::testing::ValuesIn(kHoldingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Holding, NoMonitorsIsNone)
{
    EXPECT_EQ(MonitorHolding({}, QPoint(0, 0)), 0u);
}

// A desktop of 6 x 4 pixels, each of its own colour.
QImage desktopImage()
{
    QImage img(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x * 40, y * 60, 0x80));
    return img;
}

TEST(FrozenPart, ShowsTheDesktopFromTheMonitorsCornerSharingItsPixels)
{
    QImage desktop = desktopImage();
    for (double ratio : {1.0, 1.5, 2.0}) {
        const QImage part = FrozenPart(desktop, QPoint(2, 1), ratio);
        ASSERT_EQ(part.size(), QSize(4, 3));
        EXPECT_EQ(part.devicePixelRatio(), ratio);
        EXPECT_EQ(part.format(), QImage::Format_RGB32);
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                ASSERT_EQ(part.pixel(x, y), desktop.pixel(x + 2, y + 1)) << x << "," << y;
        // No copy: its pixels are the desktop's own, and the scale did not detach it.
        EXPECT_EQ(part.constBits(), desktop.constBits() + desktop.bytesPerLine() + 2 * 4);
        EXPECT_EQ(part.constScanLine(1), desktop.constScanLine(2) + 2 * 4);
    }
    EXPECT_EQ(FrozenPart(desktop, QPoint(0, 0), 1.0).constBits(), desktop.constBits());
    EXPECT_EQ(FrozenPart(desktop, QPoint(5, 3), 1.0).size(), QSize(1, 1));
}

TEST(FrozenPart, NullOffTheDesktopOrWithoutOne)
{
    QImage desktop = desktopImage();
    EXPECT_TRUE(FrozenPart(desktop, QPoint(6, 0), 1.0).isNull());
    EXPECT_TRUE(FrozenPart(desktop, QPoint(0, 4), 1.0).isNull());
    EXPECT_TRUE(FrozenPart(desktop, QPoint(-1, 0), 1.0).isNull());
    QImage none;
    EXPECT_TRUE(FrozenPart(none, QPoint(0, 0), 1.0).isNull());
}

}  // namespace
