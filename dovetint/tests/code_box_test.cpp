// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_box.h"
#include "rgb.h"
#include "test_rows.h"

#include <gtest/gtest.h>

#include <optional>

using namespace dovetint;

namespace {

using test_rows::operator<<;
using test_rows::rowName;

using dovetint::testing::rgb;

// ---- The code box's text ----

struct CodeCase {
    const char* name;
    const char* text;
    std::optional<std::uint32_t> colour;  // nothing: the text changes nothing
};

class CodeBoxText : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeBoxText, SevenCharactersFromHashStandForAColour)
{
    // Whole optionals are compared, so black (0) and nothing are different answers: bad digits
    // give the first, a wrong length or a missing hash the second.
    EXPECT_EQ(CodeBoxColour(GetParam().text), GetParam().colour);
}

// Length and leading hash are settled before the digits. "#zz0000" has seven characters and so
// becomes black, while "#f80" has four and gives nothing, although the WEB notation reads that
// short form as a colour.
const CodeCase kCodes[] = {
    {"lower_case_orange", "#ff8800", rgb(255, 136, 0)},
    {"upper_case_orange", "#FF8800", rgb(255, 136, 0)},
    {"mixed_case", "#aBcDeF", rgb(0xAB, 0xCD, 0xEF)},
    {"first_colour", "#494370", rgb(73, 67, 112)},
    {"fuchsia_stays_fuchsia", "#FF00FF", kFuchsia},
    {"bad_digits_are_black", "#zz0000", 0u},
    {"space_inside_is_black", "#12 456", 0u},
    {"short_form_changes_nothing", "#f80", std::nullopt},
    {"six_characters", "#12345", std::nullopt},
    {"eight_characters", "#1234567", std::nullopt},
    {"seven_without_hash", "1234567", std::nullopt},
    {"hash_not_first", " #12345", std::nullopt},
    {"empty", "", std::nullopt},
};
// googletest needs the names that rowName supplies to be unique within the suite and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, CodeBoxText, ::testing::ValuesIn(kCodes), rowName<CodeCase>);

// ---- The three numbers ----

struct NumbersCase {
    const char* name;
    std::uint32_t colour;
    const char* text;
};

class Numbers : public ::testing::TestWithParam<NumbersCase> {};

TEST_P(Numbers, RedGreenBlueJoinedByDashes)
{
    EXPECT_EQ(ThreeNumberText(GetParam().colour), GetParam().text);
}

// Red sits in the low byte: orange is 0x0088FF, whose bytes from the low end are 255, 136 and 0.
// The last row is 0xFF030201, and its top byte must not reach the text.
const NumbersCase kNumbers[] = {
    {"black", 0u, "0 - 0 - 0"},
    {"orange", rgb(255, 136, 0), "255 - 136 - 0"},
    {"first_colour", rgb(73, 67, 112), "73 - 67 - 112"},
    {"white", rgb(255, 255, 255), "255 - 255 - 255"},
    {"top_byte_is_not_a_component", 0xFF000000u | rgb(1, 2, 3), "1 - 2 - 3"},
};
INSTANTIATE_TEST_SUITE_P(Colours, Numbers, ::testing::ValuesIn(kNumbers), rowName<NumbersCase>);

// ---- The swatch after the palette dialog ----

TEST(SwatchAfterPalette, OnlyExactFuchsiaIsReplaced)
{
    EXPECT_EQ(SwatchAfterPalette(kFuchsia), rgb(254, 0, 255));
    EXPECT_EQ(kVisibleFuchsia, rgb(254, 0, 255));
    // The replacement maps to itself, so a second pass changes nothing.
    EXPECT_EQ(SwatchAfterPalette(rgb(254, 0, 255)), rgb(254, 0, 255));
    // One step off in blue instead of red: a near fuchsia must come through untouched.
    EXPECT_EQ(SwatchAfterPalette(rgb(255, 0, 254)), rgb(255, 0, 254));
    EXPECT_EQ(SwatchAfterPalette(rgb(73, 67, 112)), rgb(73, 67, 112));
    EXPECT_EQ(SwatchAfterPalette(0u), 0u);
}

}  // namespace
