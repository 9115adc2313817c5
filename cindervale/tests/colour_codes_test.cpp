// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_codes.h"
#include "test_rows.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace cindervale;

namespace {

// Failures name the row, not its bytes.
using test_rows::operator<<;
using test_rows::rowName;

// Pins the conversions between typed text, component numbers, packed colour values and "#RRGGBB"
// codes. Most checks are tables of rows run through a parameterized test, and sweeps over many
// values cover what a few rows could miss. Codes are written red first, whereas a packed value
// keeps red in its lowest byte, so the two look reversed in hexadecimal.
struct ValueCase {
    const char* name;
    const char* text;
    double value;
};

class ComponentValueRead : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ComponentValueRead, ReadsLeadingNumber)
{
    // Exact comparison of doubles is fine here, as the expected values are whole numbers or have
    // exact binary fractions such as 2.5.
    EXPECT_EQ(ComponentValue(GetParam().text), GetParam().value);
}

// Leading blanks and tabs are skipped, then the longest prefix that forms a number counts. "3e+x"
// gives 3 because an exponent without digits is dropped, and "- 5" gives 0 because the blank parts
// the sign from its digits.
const ValueCase kValueCases[] = {
    {"digits", "128", 128},
    {"leading_zeros", "007", 7},
    {"blank_minus", " -5", -5},
    {"plus", "+12", 12},
    {"tab_blank", "\t 9", 9},
    {"exponent", "1e3", 1000},
    {"exponent_upper_signed", "25E-1", 2.5},
    {"fraction", "12.5", 12.5},
    {"point_first", ".5", 0.5},
    {"point_last", "5.", 5},
    {"trailing_text", "12abc", 12},
    {"incomplete_exponent", "3e", 3},
    {"incomplete_signed_exponent", "3e+x", 3},
    {"letters", "abc", 0},
    {"empty", "", 0},
    {"sign_alone", "-", 0},
    {"point_alone", ".", 0},
    {"blank_between_sign_and_digits", "- 5", 0},
    {"underflow", "1e-400", 0},
    {"negative_zero", "-0", 0},
};

INSTANTIATE_TEST_SUITE_P(Texts, ComponentValueRead, ::testing::ValuesIn(kValueCases), rowName<ValueCase>);

// Overflow keeps its sign and becomes infinity, which callers can still clamp. A zero mantissa
// stays zero however large its exponent is.
TEST(ComponentValueRead, HugeMagnitudesAreInfinite)
{
    EXPECT_EQ(ComponentValue("1e400"), HUGE_VAL);
    EXPECT_EQ(ComponentValue("-1e400"), -HUGE_VAL);
    // Overflows by digit count alone, without an exponent: the number is close to 1e400, and a
    // double ends near 1.8e308.
    EXPECT_EQ(ComponentValue(std::string(400, '9')), HUGE_VAL);
    EXPECT_EQ(ComponentValue("0.0000e999"), 0.0);
}

struct RoundCase {
    const char* name;
    double in;
    double out;
};

class HalfEven : public ::testing::TestWithParam<RoundCase> {};

TEST_P(HalfEven, Rounds)
{
    EXPECT_EQ(RoundHalfEven(GetParam().in), GetParam().out);
}

// The .5 inputs are exact in binary and so are true ties, which go to the even neighbour: 12.5 to
// 12, 13.5 to 14, -3.5 to -4. Rounding halves away from zero would give 13 for the first.
const RoundCase kRoundCases[] = {
    {"half_down_to_even", 12.5, 12}, {"half_up_to_even", 13.5, 14},
    {"zero_half", 0.5, 0},           {"one_half", 1.5, 2},
    {"below_half", 2.49, 2},         {"above_half", 2.51, 3},
    {"top_half", 254.5, 254},        {"negative_half", -2.5, -2},
    {"negative_odd_half", -3.5, -4},
};

INSTANTIATE_TEST_SUITE_P(Values, HalfEven, ::testing::ValuesIn(kRoundCases), rowName<RoundCase>);

struct HtmlCase {
    const char* name;
    double r, g, b;
    const char* code;
};

class HtmlCodeOf : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(HtmlCodeOf, WritesPairs)
{
    EXPECT_EQ(HtmlCode(GetParam().r, GetParam().g, GetParam().b), GetParam().code);
}

// Components are rounded half to even before they become hex pairs: 12.5, 13.5 and 0.5 turn into
// 12, 14 and 0, hence "#0C0E00". Without padding, 10, 1, 15 would shrink to "#A1F".
const HtmlCase kHtmlCases[] = {
    {"black", 0, 0, 0, "#000000"},
    {"white", 255, 255, 255, "#FFFFFF"},
    {"one_digit_padded", 10, 1, 15, "#0A010F"},
    {"mixed", 51, 102, 255, "#3366FF"},
    {"fraction_half_even", 12.5, 13.5, 0.5, "#0C0E00"},
};

INSTANTIATE_TEST_SUITE_P(Values, HtmlCodeOf, ::testing::ValuesIn(kHtmlCases), rowName<HtmlCase>);

struct DitherCase {
    const char* name;
    double r, g, b;
    bool nonDithering;
};

class NonDithering : public ::testing::TestWithParam<DitherCase> {};

TEST_P(NonDithering, Tells)
{
    EXPECT_EQ(IsNonDithering(GetParam().r, GetParam().g, GetParam().b), GetParam().nonDithering);
}

// A colour passes when all three components are exact multiples of 51 (0x33). Fractions are not
// rounded away first, so 51.5 and even 153.000001 fail.
const DitherCase kDitherCases[] = {
    {"web_336699", 0x33, 0x66, 0x99, true}, {"black", 0, 0, 0, true},
    {"white", 255, 255, 255, true},         {"off_by_one_blue", 0x33, 0x66, 0x98, false},
    {"gray_808080", 128, 128, 128, false},  {"red_fails_first", 1, 0, 0, false},
    {"fraction", 51.5, 0, 0, false},        {"fraction_of_even_multiple", 102, 153.000001, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Values, NonDithering, ::testing::ValuesIn(kDitherCases), rowName<DitherCase>);

TEST(NonDithering, WholeValuesPassExactlyAtMultiplesOf51)
{
    // Green and blue stay 0, which is itself a multiple, so red alone decides. The expected hits
    // are 0, 51, 102, 153, 204 and 255.
    for (int v = 0; v <= 255; ++v)
        EXPECT_EQ(IsNonDithering(v, 0, 0), v % 51 == 0) << v;
}

struct ParseCase {
    const char* name;
    const char* text;
    std::array<int, 3> rgb;
};

class ParseCode : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCode, ReadsPairs)
{
    EXPECT_EQ(ParseHtmlCode(GetParam().text), GetParam().rgb);
}

// One leading hash is dropped and the rest is cut into pairs, each read as far as its hex digits
// go. "#FFF" becomes "FF", "F" and nothing, so 255, 15, 0; "1G" reads as 1, but "G1" as 0. Text
// after the third pair is ignored.
const ParseCase kParseCases[] = {
    {"canonical", "#1E90FF", {0x1E, 0x90, 0xFF}},
    {"short_form_not_expanded", "#FFF", {0xFF, 0x0F, 0x00}},
    {"no_hash_lower_case", "abcdef", {0xAB, 0xCD, 0xEF}},
    {"five_digits", "12345", {0x12, 0x34, 0x05}},
    {"empty", "", {0, 0, 0}},
    {"hash_alone", "#", {0, 0, 0}},
    {"not_hex", "#GG0000", {0, 0, 0}},
    {"pair_begins_with_digit", "#1G2H3I", {1, 2, 3}},
    {"pair_begins_with_letter", "#G1H2I3", {0, 0, 0}},
    {"trailing_ignored", "#123456789", {0x12, 0x34, 0x56}},
    {"typed_after_code", "#000000a", {0, 0, 0}},
    {"hash_later_not_skipped", "1#2345", {1, 0x23, 0x45}},
    {"letters_only", "zzz", {0, 0, 0}},
    {"blank_pair", "#  FF00", {0, 0xFF, 0}},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseCode, ::testing::ValuesIn(kParseCases), rowName<ParseCase>);

struct ValueCodeCase {
    const char* name;
    // Packed with red in the low byte, then green, then blue.
    std::uint32_t value;
    const char* code;
};

class ValueCode : public ::testing::TestWithParam<ValueCodeCase> {};

TEST_P(ValueCode, SixDigitsRedFirst)
{
    EXPECT_EQ(ValueToCode(GetParam().value), GetParam().code);
}

// ColourValue(1, 2, 3) is 0x030201 and must still print as "#010203". Bits above the low 24 are
// dropped, so 0xFF000001 prints like 0x000001.
const ValueCodeCase kValueCodeCases[] = {
    {"black", 0, "#000000"},
    {"red", 0x0000FF, "#FF0000"},
    {"web_6699CC", ColourValue(102, 153, 204), "#6699CC"},
    {"red_10", ColourValue(10, 0, 0), "#0A0000"},
    {"one_two_three", ColourValue(1, 2, 3), "#010203"},
    {"white", 0xFFFFFF, "#FFFFFF"},
    {"top_byte_ignored", 0xFF000001u, "#010000"},
};

INSTANTIATE_TEST_SUITE_P(Values, ValueCode, ::testing::ValuesIn(kValueCodeCases), rowName<ValueCodeCase>);

TEST(ValueCode, ParsesBackToTheSameColour)
{
    // The step changes all three bytes at different rates, so 254 samples spread over the range
    // and swapped components would show.
    for (std::uint32_t v = 0; v <= 0xFFFFFF; v += 0x010305) {
        const auto rgb = ParseHtmlCode(ValueToCode(v));
        EXPECT_EQ(ColourValue(rgb[0], rgb[1], rgb[2]), v);
    }
}

}  // namespace
