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
    // Read left to right; any character other than L or P is skipped, so the space in "L P1050"
    // only separates moves. Digits must follow P directly: std::stoi throws on the empty text that
    // "P" or "P-15" would leave.
    const char* moves;  // "L" onto a label, "P<x>" over the picker at x twips
    // Compared once, after the last move; tops passed through on the way are not checked.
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
            // The cast matters because std::isdigit is undefined for a negative char.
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

// From the second jump on, the lower label starts from 255, not 240: "L" gives 240 + 510 = 750,
// but "LLL" gives 255 + 510 = 765. The P rows put the column's edge between 1035, where the labels
// stay down, and 1050, where they return.
const LabelCase kLabelCases[] = {
    {"start", "", 0, 240},
    {"onto_labels_jumps_down", "L", 510, 750},
    {"onto_them_below_jumps_back", "LL", 0, 255},
    {"second_jump_from_own_top", "LLL", 510, 765},
    {"right_of_column_back_to_top", "L P1050", 0, 255},
    {"at_column_edge_stays", "L P1035", 510, 750},
    {"inside_column_stays", "L P15", 510, 750},
};

INSTANTIATE_TEST_SUITE_P(Moves, Labels, ::testing::ValuesIn(kLabelCases), test_rows::rowName<LabelCase>);

}  // namespace
