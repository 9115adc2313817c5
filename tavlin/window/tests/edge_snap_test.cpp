#include "window/edge_snap.h"

#include <gtest/gtest.h>

using tavlin::SnapToEdges;

namespace {

struct SnapCase {
    const char* name;
    QRect work;
    QRect proposed;
    QPoint expected;
};

void PrintTo(const SnapCase& c, std::ostream* os) { *os << c.name; }

class EdgeSnap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(EdgeSnap, Snaps)
{
    EXPECT_EQ(SnapToEdges(GetParam().work, GetParam().proposed), GetParam().expected);
}

const QRect kScreen(0, 0, 1280, 994);  // panel of 30 pixels below a 1024-high screen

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

INSTANTIATE_TEST_SUITE_P(Cases, EdgeSnap, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
