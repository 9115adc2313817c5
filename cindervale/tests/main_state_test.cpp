// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_state.h"
#include "test_rows.h"

#include <gtest/gtest.h>

using namespace cindervale;

namespace {

// Failures name the row, not its bytes.
using test_rows::operator<<;

// One refresh from given box texts and bar positions.
struct RefreshCase {
    const char* name;
    std::array<std::string, 3> boxes;
    // Positions before the refresh; whether a bar has to move decides if its box text is
    // rewritten.
    std::array<int, 3> bars;
    std::array<std::string, 3> boxesAfter;
    std::array<int, 3> barsAfter;
    const char* code;
    // "yes" when the colour is web-safe, tested on the clamped but unrounded numbers: 102.4 gives
    // "no" although its code is "#660000".
    const char* dith;
    // Packed with red in the low byte, so pure red is 0x0000FF.
    std::uint32_t swatch;
    const char* colourName;
};

class Refresh : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(Refresh, DerivesEveryView)
{
    const RefreshCase& c = GetParam();
    MainViews v;
    // Box texts and bar positions are the inputs; the other views are derived from them.
    v.boxes = c.boxes;
    v.bars = c.bars;
    DeriveViews(v);
    EXPECT_EQ(v.boxes, c.boxesAfter);
    EXPECT_EQ(v.bars, c.barsAfter);
    EXPECT_EQ(v.code, c.code);
    EXPECT_EQ(v.dith, c.dith);
    EXPECT_EQ(v.swatch, c.swatch);
    EXPECT_EQ(v.name, c.colourName);
}

// The boxes lead and the bars follow. A box is rewritten when its number is out of range or its
// bar has to move: "007" with the bar at 0 becomes "7", but with the bar already at 7 it stays, so
// typing is not disturbed. An emptied box counts as 0 in the same way.
const RefreshCase kRefreshCases[] = {
    {"initial_black", {"0", "0", "0"}, {0, 0, 0}, {"0", "0", "0"}, {0, 0, 0}, "#000000", "yes", 0, "Black"},
    {"typed_300_clamps",
     {"300", "0", "0"},
     {30, 0, 0},
     {"255", "0", "0"},
     {255, 0, 0},
     "#FF0000",
     "yes",
     0x0000FF,
     "Red"},
    {"emptied_box_at_zero_stays_empty",
     {"", "0", "0"},
     {0, 0, 0},
     {"", "0", "0"},
     {0, 0, 0},
     "#000000",
     "yes",
     0,
     "Black"},
    {"emptied_box_refilled_by_moving_bar",
     {"", "51", "0"},
     {20, 51, 0},
     {"0", "51", "0"},
     {0, 51, 0},
     "#003300",
     "yes",
     0x003300,
     "None"},
    {"leading_zeros_rewritten", {"007", "0", "0"}, {0, 0, 0}, {"7", "0", "0"}, {7, 0, 0}, "#070000", "no", 7, "None"},
    {"leading_zeros_kept_when_bar_still",
     {"007", "0", "0"},
     {7, 0, 0},
     {"007", "0", "0"},
     {7, 0, 0},
     "#070000",
     "no",
     7,
     "None"},
    {"pasted_negative", {" -5", "0", "0"}, {9, 0, 0}, {"0", "0", "0"}, {0, 0, 0}, "#000000", "yes", 0, "Black"},
    {"pasted_exponent", {"1e3", "0", "0"}, {0, 0, 0}, {"255", "0", "0"}, {255, 0, 0}, "#FF0000", "yes", 0xFF, "Red"},
    {"pasted_fraction_rounds_half_even",
     {"12.5", "13.5", "0"},
     {0, 0, 0},
     {"12", "14", "0"},
     {12, 14, 0},
     "#0C0E00",
     "no",
     0x0E0C,
     "None"},
    {"fraction_kept_when_bar_already_there",
     {"102.4", "0", "0"},
     {102, 0, 0},
     {"102.4", "0", "0"},
     {102, 0, 0},
     "#660000",
     "no",
     102,
     "None"},
    {"pasted_letters_read_as_zero",
     {"abc", "0", "0"},
     {40, 0, 0},
     {"0", "0", "0"},
     {0, 0, 0},
     "#000000",
     "yes",
     0,
     "Black"},
    {"all_clamped",
     {"999", "-1", "256"},
     {0, 0, 0},
     {"255", "0", "255"},
     {255, 0, 255},
     "#FF00FF",
     "yes",
     0xFF00FF,
     "Fuchsia/Magenta"},
    {"aqua_named",
     {"0", "255", "255"},
     {0, 255, 255},
     {"0", "255", "255"},
     {0, 255, 255},
     "#00FFFF",
     "yes",
     0xFFFF00,
     "Aqua/Cyan"},
    {"gray_dithers",
     {"128", "128", "128"},
     {128, 128, 128},
     {"128", "128", "128"},
     {128, 128, 128},
     "#808080",
     "no",
     0x808080,
     "Gray"},
};

INSTANTIATE_TEST_SUITE_P(States, Refresh, ::testing::ValuesIn(kRefreshCases), test_rows::rowName<RefreshCase>);

TEST(Refresh, WritesInItsOrder)
{
    MainViews v;
    // Two boxes out of range and one in range whose bar stands elsewhere, so both clamping and a
    // plain bar move appear in the writes.
    v.boxes = {"300", "-4", "0"};
    v.bars = {0, 0, 7};
    using T = ViewWrite::Target;
    const std::vector<ViewWrite> w = DeriveViews(v);
    std::vector<std::pair<T, int>> order;
    // Keeps target and index only; the written texts and numbers are checked separately below.
    for (const ViewWrite& x : w)
        order.emplace_back(x.target, x.index);
    // Clamped boxes come first, as the later views use their corrected numbers. The third box is
    // in range and has no Box entry, though its bar moves.
    const std::vector<std::pair<T, int>> expected = {
        {T::Box, 0}, {T::Box, 1}, {T::Dith, 0}, {T::Code, 0}, {T::Swatch, 0},
        {T::Bar, 0}, {T::Bar, 1}, {T::Bar, 2},  {T::Name, 0},
    };
    EXPECT_EQ(order, expected);
    // Positions follow the order above: 0 and 1 are the clamped boxes, 3 is the code, 7 is the
    // third bar, which goes from 7 back to 0.
    EXPECT_EQ(w[0].text, "255");
    EXPECT_EQ(w[1].text, "0");
    EXPECT_EQ(w[3].text, "#FF0000");
    EXPECT_EQ(w[7].number, 0);
}

// Shared by the code box and the component boxes, whose caret rules differ.
struct CaretCase {
    const char* name;
    const char* oldText;
    int oldCaret;
    const char* newText;
    int caret;
};

class CodeCaret : public ::testing::TestWithParam<CaretCase> {};

TEST_P(CodeCaret, StaysWhereTheUserTyped)
{
    const CaretCase& c = GetParam();
    EXPECT_EQ(CodeCaretAfterRewrite(c.oldText, c.oldCaret, c.newText), c.caret);
}

// The caret stays between just after the hash and the end of the new text: 0 in "#12" becomes 1,
// and 11 becomes 7. When the rewrite puts a hash in front, the caret moves along with the text, so
// "3" with caret 1 gives "#030000" with caret 2.
const CaretCase kCodeCaretCases[] = {
    {"typing_over_code", "#3000000", 2, "#300000", 2},
    {"first_digit_without_hash", "3", 1, "#030000", 2},
    {"hash_already_there", "#", 1, "#000000", 1},
    {"selection_removed", "", 0, "#000000", 1},
    {"digit_after_the_padded_hash", "#f000000", 2, "#F00000", 2},
    {"held_to_new_length", "#0000001234", 11, "#000000", 7},
    {"caret_before_the_hash", "#12", 0, "#120000", 1},
    {"negative_caret", "x", -1, "#000000", 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, CodeCaret, ::testing::ValuesIn(kCodeCaretCases), test_rows::rowName<CaretCase>);

class ComponentCaret : public ::testing::TestWithParam<CaretCase> {};

TEST_P(ComponentCaret, StaysWhereTheUserTyped)
{
    const CaretCase& c = GetParam();
    EXPECT_EQ(ComponentCaretAfterRewrite(c.oldText, c.oldCaret, c.newText), c.caret);
}

// The caret moves back by the leading zeros dropped before it: "007" with caret 3 becomes "7" with
// caret 1. An emptied box gets "0" with the caret behind it, so typing 5 makes "05", which the
// next row turns into "5". Otherwise the caret keeps its place, held between 0 and the new length.
const CaretCase kComponentCaretCases[] = {
    {"emptied_box_gets_its_zero", "", 0, "0", 1},    {"digit_after_the_zero", "05", 2, "5", 1},
    {"digit_before_the_zero", "50", 1, "50", 1},     {"leading_zeros_dropped", "007", 3, "7", 1},
    {"zero_typed_before_digits", "012", 1, "12", 0}, {"clamped_at_the_end", "300", 3, "255", 3},
    {"clamped_from_the_middle", "300", 1, "255", 1}, {"pasted_letters", "abc", 3, "0", 1},
    {"negative_caret", "12", -1, "12", 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, ComponentCaret, ::testing::ValuesIn(kComponentCaretCases),
                         test_rows::rowName<CaretCase>);

TEST(ComponentKeys, OnlyDigitsAndBackspace)
{
    // Code 8 is backspace. Minus, point, blank and letters are refused as keys, so the odd texts
    // in the refresh table have to come from pasting.
    for (char32_t ch = 0; ch < 256; ++ch)
        EXPECT_EQ(AcceptsComponentKey(ch), ch == 8 || (ch >= '0' && ch <= '9')) << static_cast<int>(ch);
    // Guards against a test by Unicode digit class, which would accept this character.
    EXPECT_FALSE(AcceptsComponentKey(U'\u0661'));  // a digit of another script
}

}  // namespace
