// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_routines.h"

#include "fake_screen.h"
#include "rgb.h"
#include "test_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace dovetint;

namespace {

using test_rows::operator<<;
using test_rows::rowName;

using dovetint::testing::rgb;

// ---- Writing a colour in each notation ----

struct ShowCase {
    const char* name;
    // Red is in the low byte, then green, then blue. A top byte of FF marks a system colour with
    // its index in the low byte: 0xFF00000F is index 15.
    std::uint32_t value;
    ColorMode mode;
    const char* text;
};

class Notation : public ::testing::TestWithParam<ShowCase> {};

TEST_P(Notation, ShowsTheColour)
{
    EXPECT_EQ(COLOR_TO_MODETEXT(GetParam().mode, GetParam().value), GetParam().text);
}

// The same value is written in two byte orders. rgb(18, 52, 86) is 0x563412: SYS prints it as it
// stands, padded to eight digits, while WEB and HEX put red first. WEB and WEBSHORTSUPPORT resolve
// a system colour first, so 0xFF00000F becomes #D4D0C8, but SYS keeps the index. For clNone and
// clDefault, WEB adds the top byte after the six digits with its two digits swapped: $20000000
// becomes #00000002. HEX stops at six digits.
const ShowCase kShowCases[] = {
    {"web_123456", rgb(18, 52, 86), ColorMode::WEB, "#123456"},
    {"webshort_123456_has_no_short_form", rgb(18, 52, 86), ColorMode::WEBSHORTSUPPORT, "#123456"},
    {"hex_123456_red_first", rgb(18, 52, 86), ColorMode::HEX, "0x123456"},
    {"sys_123456_blue_first", rgb(18, 52, 86), ColorMode::SYS, "$00563412"},
    {"sysident_123456_has_no_identifier", rgb(18, 52, 86), ColorMode::SYSIDENTSUPPORT, "$00563412"},
    {"web_ffaa00", rgb(255, 170, 0), ColorMode::WEB, "#FFAA00"},
    {"webshort_ffaa00", rgb(255, 170, 0), ColorMode::WEBSHORTSUPPORT, "#FA0"},
    {"hex_ffaa00", rgb(255, 170, 0), ColorMode::HEX, "0xFFAA00"},
    {"sys_ffaa00", rgb(255, 170, 0), ColorMode::SYS, "$0000AAFF"},
    {"sysident_ffaa00", rgb(255, 170, 0), ColorMode::SYSIDENTSUPPORT, "$0000AAFF"},
    {"web_red", rgb(255, 0, 0), ColorMode::WEB, "#FF0000"},
    {"webshort_red", rgb(255, 0, 0), ColorMode::WEBSHORTSUPPORT, "#F00"},
    {"hex_red", rgb(255, 0, 0), ColorMode::HEX, "0xFF0000"},
    {"sys_red", rgb(255, 0, 0), ColorMode::SYS, "$000000FF"},
    {"sysident_red", rgb(255, 0, 0), ColorMode::SYSIDENTSUPPORT, "clRed"},
    {"web_white", 0xFFFFFF, ColorMode::WEB, "#FFFFFF"},
    {"webshort_white", 0xFFFFFF, ColorMode::WEBSHORTSUPPORT, "#FFF"},
    {"webshort_black", 0, ColorMode::WEBSHORTSUPPORT, "#000"},
    {"sysident_white", 0xFFFFFF, ColorMode::SYSIDENTSUPPORT, "clWhite"},
    {"sysident_money_green", 0xC0DCC0, ColorMode::SYSIDENTSUPPORT, "clMoneyGreen"},
    {"sysident_one_off_money_green", 0xC0DCC1, ColorMode::SYSIDENTSUPPORT, "$00C0DCC1"},
    {"sysident_none", clNone, ColorMode::SYSIDENTSUPPORT, "clNone"},
    {"sysident_system_colour", 0xFF00000F, ColorMode::SYSIDENTSUPPORT, "clBtnFace"},
    {"sys_system_colour_as_it_stands", 0xFF00000F, ColorMode::SYS, "$FF00000F"},
    {"sys_default", clDefault, ColorMode::SYS, "$20000000"},
    {"web_system_colour_resolved", 0xFF00000F, ColorMode::WEB, "#D4D0C8"},
    {"webshort_system_window_resolved", 0xFF000005, ColorMode::WEBSHORTSUPPORT, "#FFF"},
    {"web_system_index_without_colour", 0xFF000019, ColorMode::WEB, "#000000"},
    {"web_none_has_more_digits", clNone, ColorMode::WEB, "#FFFFFFF1"},
    {"webshort_none_cut_to_three", clNone, ColorMode::WEBSHORTSUPPORT, "#FFF"},
    {"web_default_has_more_digits", clDefault, ColorMode::WEB, "#00000002"},
    {"hex_none_six_digits", clNone, ColorMode::HEX, "0xFFFFFF"},
};

INSTANTIATE_TEST_SUITE_P(Colours, Notation, ::testing::ValuesIn(kShowCases), rowName<ShowCase>);

TEST(WebText, ShortFormExactlyForDoubledDigits)
{
    // The step is 65793 / 3 + 7 = 21938, which gives 765 sample colours. Only one colour in 4096
    // has all three components doubled, so this loop mostly tests the long form; the next one
    // supplies the short form.
    for (std::uint32_t v = 0; v < 0x1000000; v += 0x010101 / 3 + 7) {
        // A component shortens when its two hex digits are equal. 0x00AAFF qualifies in all three
        // and is written #FA0; one unequal pair keeps all six digits.
        const bool doubled = (v & 0xF) == ((v >> 4) & 0xF) && ((v >> 8) & 0xF) == ((v >> 12) & 0xF) &&
                             ((v >> 16) & 0xF) == ((v >> 20) & 0xF);
        // The sizes include the hash: 1 + 3 or 1 + 6 characters.
        EXPECT_EQ(COLOR_TO_WEBTEXT(v, true).size(), doubled ? 4u : 7u) << std::hex << v;
    }
    for (int r = 0; r < 16; ++r)
        for (int b = 0; b < 16; ++b) {
            // Multiplying a digit by 17 repeats it in hex: 10 * 17 = 170 = 0xAA. All 256 colours
            // here therefore have a short form.
            const std::uint32_t v = rgb(r * 17, 0x88, b * 17);
            EXPECT_EQ(COLOR_TO_WEBTEXT(v, true).size(), 4u) << std::hex << v;
        }
}

// Every plain colour reads back as itself in every notation.
TEST(Notations, PlainColoursRoundTrip)
{
    const ColorMode modes[] = {ColorMode::WEB, ColorMode::WEBSHORTSUPPORT, ColorMode::HEX, ColorMode::SYS,
                               ColorMode::SYSIDENTSUPPORT};
    // The steps 3, 5 and 17 all divide 255, so each component reaches both 0 and 255. That makes
    // 86 * 52 * 16 = 71552 colours in five notations. Blue is doubled throughout, and 384 of the
    // colours have red and green doubled too, so the short form is read back as well.
    for (int r = 0; r < 256; r += 3)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 17)
                for (ColorMode m : modes) {
                    const std::uint32_t v = rgb(r, g, b);
                    const auto back = MODETEXT_TO_COLOR(m, COLOR_TO_MODETEXT(m, v));
                    // This has to stop the test before the next line dereferences the optional.
                    ASSERT_TRUE(back.has_value());
                    ASSERT_EQ(*back, v) << ColorModeName(m) << ' ' << COLOR_TO_MODETEXT(m, v);
                }
}

// ---- Reading texts back ----

struct ReadCase {
    const char* name;
    ColorMode mode;
    const char* text;
    // A failed conversion is not the same as clNone or black, which are values and must be written
    // as such in a row.
    std::optional<std::uint32_t> value;  // nothing: the conversion fails
};

class Reading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reading, GivesTheValue)
{
    EXPECT_EQ(MODETEXT_TO_COLOR(GetParam().mode, GetParam().text), GetParam().value);
}

constexpr auto WEB = ColorMode::WEB;
constexpr auto HEX = ColorMode::HEX;
constexpr auto SYS = ColorMode::SYS;
constexpr auto SYSIDENT = ColorMode::SYSIDENTSUPPORT;

// Each notation treats bad text in its own way. WEB gives clNone without a leading hash and black
// for a wrong length or bad digits. HEX skips two characters unseen, so "123456" leaves "3456",
// four digits, and gives black. SYS and SYSIDENT fail with nothing; their decimals must fit a
// signed 32-bit number, while hex may use all 32 bits. The rows with H follow from the byte order:
// "#1H2233" rearranged blue first is "33221H", and dropping the final H leaves 0x33221. "#1122H3"
// becomes "H32211", where the H is not last, so it is black.
const ReadCase kReadCases[] = {
    {"web_lower_case", WEB, "#ff8800", rgb(255, 136, 0)},
    {"web_upper_case", WEB, "#FF8800", rgb(255, 136, 0)},
    {"web_short", WEB, "#F80", rgb(255, 136, 0)},
    {"web_short_lower", ColorMode::WEBSHORTSUPPORT, "#f80", rgb(255, 136, 0)},
    {"web_empty_is_none", WEB, "", clNone},
    {"web_word_is_none", WEB, "red", clNone},
    {"web_without_hash_is_none", WEB, "123456", clNone},
    {"web_hash_alone_black", WEB, "#", 0},
    {"web_five_digits_black", WEB, "#12345", 0},
    {"web_eight_digits_black", WEB, "#1234567", 0},
    {"web_bad_digits_black", WEB, "#GGGGGG", 0},
    {"web_space_black", WEB, "#12 456", 0},
    {"web_final_h_of_digit_text_dropped", WEB, "#1H2233", 0x033221},
    {"web_final_lower_h_dropped", WEB, "#1h2233", 0x033221},
    {"web_h_elsewhere_black", WEB, "#1122H3", 0},
    {"web_short_h_black", WEB, "#H23", 0},
    {"web_hash_inside_black", WEB, "#12#456", 0},
    {"hex_short", HEX, "0x123", rgb(0x11, 0x22, 0x33)},
    {"hex_six_digits", HEX, "0xFFAA00", rgb(255, 170, 0)},
    {"hex_prefix_not_checked", HEX, "zz123456", rgb(0x12, 0x34, 0x56)},
    {"hex_without_prefix_read_from_third", HEX, "123456", 0},
    {"hex_more_digits_cut_to_six", HEX, "0x12345678", rgb(0x12, 0x34, 0x56)},
    {"hex_prefix_alone_black", HEX, "0x", 0},
    {"hex_empty_black", HEX, "", 0},
    {"hex_one_character_black", HEX, "0", 0},
    {"sys_identifier_upper", SYS, "CLBLUE", 0xFF0000},
    {"sys_identifier_mixed", SYSIDENT, "ClBlUe", 0xFF0000},
    {"sys_dollar", SYS, "$00FF0000", 0xFF0000},
    {"sys_0x", SYS, "0x00FF0000", 0xFF0000},
    {"sys_0X", SYS, "0X00ff0000", 0xFF0000},
    {"sys_x", SYS, "xFF0000", 0xFF0000},
    {"sys_X", SYS, "XFF0000", 0xFF0000},
    {"sys_decimal", SYS, "16711680", 0xFF0000},
    {"sys_decimal_after_spaces", SYS, "   16711680", 0xFF0000},
    {"sys_plus", SYS, "+16711680", 0xFF0000},
    {"sys_leading_zeros", SYS, "00012", 12},
    {"sys_minus_one", SYS, "-1", 0xFFFFFFFF},
    {"sys_minus_hex", SYS, "-$1", 0xFFFFFFFF},
    {"sys_space_then_sign_then_hex", SYS, " -0x10", 0xFFFFFFF0},
    {"sys_largest", SYS, "2147483647", 0x7FFFFFFF},
    {"sys_smallest", SYS, "-2147483648", 0x80000000},
    {"sys_past_largest", SYS, "2147483648", std::nullopt},
    {"sys_past_smallest", SYS, "-2147483649", std::nullopt},
    {"sys_far_past", SYS, "99999999999999999999999", std::nullopt},
    {"sys_eight_hex_digits", SYS, "$FFFFFFFF", 0xFFFFFFFF},
    {"sys_leading_zeros_not_significant", SYS, "$000000000001", 1},
    {"sys_nine_hex_digits", SYS, "$100000000", std::nullopt},
    {"sys_none_identifier", SYS, "clNone", clNone},
    {"sys_system_identifier", SYSIDENT, "clbtnface", 0xFF00000F},
    {"sys_digit_identifier", SYSIDENT, "CL3DLIGHT", 0xFF000016},
    {"sys_trailing_letter", SYS, "12z", std::nullopt},
    {"sys_empty", SYS, "", std::nullopt},
    {"sys_spaces", SYS, "   ", std::nullopt},
    {"sys_sign_alone", SYS, "-", std::nullopt},
    {"sys_dollar_alone", SYS, "$", std::nullopt},
    {"sys_0x_alone", SYS, "0x", std::nullopt},
    {"sys_trailing_space", SYS, "16711680 ", std::nullopt},
    {"sys_tab_not_skipped", SYS, "\t5", std::nullopt},
    {"sys_space_after_sign", SYS, "- 5", std::nullopt},
    {"sys_two_signs", SYS, "--5", std::nullopt},
    {"sys_identifier_with_space", SYS, "clRed ", std::nullopt},
    {"sys_web_code", SYSIDENT, "#FF0000", std::nullopt},
    {"sys_hex_bad_digit", SYS, "$12G4", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Texts, Reading, ::testing::ValuesIn(kReadCases), rowName<ReadCase>);

TEST(Reading, FailureNamesTheText)
{
    EXPECT_EQ(InvalidIntegerText("12z"), "'12z' is not a valid integer value");
    EXPECT_EQ(InvalidIntegerText(""), "'' is not a valid integer value");
    // The text is put in literally: a percent sign in it must not be taken as a format.
    EXPECT_EQ(InvalidIntegerText("%s"), "'%s' is not a valid integer value");
}

struct HexCase {
    const char* name;
    const char* text;
    std::uint32_t value;
};

class HexText : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexText, Reads)
{
    // Bad text gives 0, the same as a real zero, so a caller cannot tell the two apart from the
    // result.
    EXPECT_EQ(HEXTEXT_TO_INT(GetParam().text), GetParam().value);
}

// One final H is dropped before the digits are checked, so "FFHH" still holds an H and gives 0.
// Nine digits are no error: the value keeps its low 32 bits and the leading 1 is lost.
const HexCase kHexCases[] = {
    {"empty", "", 0},
    {"h_alone", "H", 0},
    {"lower", "ff", 255},
    {"final_h_dropped", "FFh", 255},
    {"only_one_h_dropped", "FFHH", 0},
    {"h_inside", "1H2", 0},
    {"nine_digits_wrap", "123456789", 0x23456789},
    {"bad_digit", "12-4", 0},
};

INSTANTIATE_TEST_SUITE_P(Texts, HexText, ::testing::ValuesIn(kHexCases), rowName<HexCase>);

// Texts of any length and any bytes: readers give values of the stated kinds and
// writers' texts come back as themselves.
TEST(Reading, AnyTextGivesAValue)
{
    // The fixed seed produces the same texts on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    // Prefixes, digits, signs and letters of identifiers are favoured so that some texts come
    // close to valid ones; purely random bytes would nearly all be refused at once.
    const std::string alphabet = "#$xX0123456789abcdefABCDEFhHgG+- clRedNone\t\xff";
    for (int i = 0; i < 20000; ++i) {
        // Lengths run from 0 to 13, enough for the empty text and for more than eight hex digits
        // after a prefix. About a quarter of the characters are then drawn from all 256 byte
        // values, zero included.
        std::string t(rng() % 14, ' ');
        for (char& c : t)
            c = (rng() % 4 == 0) ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
        const std::uint32_t web = WEBTEXT_TO_COLOR(t);
        EXPECT_TRUE(web <= 0xFFFFFF || web == clNone) << t;
        // HEX answers bad text with black, not with nothing, so the optional is dereferenced
        // without a check.
        EXPECT_LE(*MODETEXT_TO_COLOR(ColorMode::HEX, t), 0xFFFFFFu) << t;
        // Values are compared, not texts, because several texts share a value: "00012" and "12"
        // both read as 12 but are written back in one form.
        if (const auto sys = SYSTEXT_TO_COLOR(t)) {
            EXPECT_EQ(SYSTEXT_TO_COLOR(COLOR_TO_SYSTEXT(*sys, true)), sys) << t;
        }
    }
    const std::string huge(1 << 20, '9');
    EXPECT_EQ(SYSTEXT_TO_COLOR(huge), std::nullopt);
    EXPECT_EQ(WEBTEXT_TO_COLOR('#' + huge), 0u);
    // Each hex digit takes four bits, so only the last eight of the million nines remain in 32
    // bits: 0x99999999.
    EXPECT_EQ(HEXTEXT_TO_INT(huge), HEXTEXT_TO_INT(std::string(8, '9')));
}

// ---- The tables ----

TEST(ColorIdents, FiftyTwoUniqueIdentifiersAndValues)
{
    // A set swallows repeats, so a size of 52 below means that many different entries.
    std::set<std::string> idents;
    std::set<std::uint32_t> values;
    int system = 0;
    for (const ColorIdent& c : COLOR_IDENTS) {
        // Identifiers are read without regard to case, so two that differed only in case would
        // clash. They are compared in lower case for that reason.
        std::string lower = c.ident;
        // std::tolower is undefined for negative values other than EOF, hence the cast through
        // unsigned char.
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        idents.insert(lower);
        values.insert(c.value);
        if ((c.value & 0xFF000000u) == 0xFF000000u) {
            ++system;
            EXPECT_LE(c.value & 0xFF, 30u) << c.ident;
            // Index 25 has no entry in SYS_COLORS, so an identifier for it would resolve to black.
            EXPECT_NE(c.value & 0xFF, 25u) << c.ident;
        } else if (c.value != clNone && c.value != clDefault) {
            EXPECT_EQ(c.value & 0xFF000000u, 0u) << c.ident;
        }
    }
    EXPECT_EQ(idents.size(), 52u);
    EXPECT_EQ(values.size(), 52u);
    // Indices 0 to 30 without 25 make 30.
    EXPECT_EQ(system, 30);
}

TEST(SysColors, EveryIndexButTwentyFiveHasAPlainColour)
{
    std::set<int> indices;
    for (const SysColor& s : SYS_COLORS) {
        indices.insert(s.index);
        EXPECT_EQ(s.value & 0xFF000000u, 0u) << s.index;
        EXPECT_EQ(GetSysColor(s.index), s.value);
    }
    // With 0 as the lowest index, 30 as the highest and 25 absent, a count of 30 leaves no room
    // for another gap.
    EXPECT_EQ(indices.size(), 30u);
    EXPECT_FALSE(indices.count(25));
    EXPECT_EQ(*indices.begin(), 0);
    EXPECT_EQ(*indices.rbegin(), 30);
    // An index without a colour, inside the range or past its end, gives black and no error. This
    // is why the WEB notation shows 0xFF000019 as #000000.
    EXPECT_EQ(GetSysColor(25), 0u);
    EXPECT_EQ(GetSysColor(31), 0u);
    EXPECT_EQ(ColorToRGB(0xFF00000F), GetSysColor(15));
    // clNone is not a system index: its low 24 bits are taken, and they are white.
    EXPECT_EQ(ColorToRGB(clNone), 0xFFFFFFu);
}

// ---- Hue, saturation and lightness ----

struct HslCase {
    const char* name;
    std::uint32_t value;
    // Hue is in degrees, the other two in per cent.
    HSL_RECORD hsl;
};

class Hsl : public ::testing::TestWithParam<HslCase> {};

TEST_P(Hsl, Converts)
{
    const HSL_RECORD h = COLOR_TO_HSL(GetParam().value);
    EXPECT_EQ(h.HUE, GetParam().hsl.HUE);
    EXPECT_EQ(h.SAT, GetParam().hsl.SAT);
    EXPECT_EQ(h.LIG, GetParam().hsl.LIG);
}

// LIG is the largest component over 255, and SAT the spread over the largest. For rgb(18, 52, 86)
// the spread is 68: LIG is 86 / 255 = 34%, SAT 68 / 86 = 79%, and HUE 240 + 60 * (18 - 52) / 68 =
// 210. Hues halfway between integers go to the even one: 60 * 3 / 8 = 22.5 gives 22, 60 * 1 / 8 =
// 7.5 gives 8. The system colour is not resolved here: its low byte 15 counts as red, and 15 / 255
// is 6%.
const HslCase kHslCases[] = {
    {"red", rgb(255, 0, 0), {0, 100, 100}},
    {"yellow", rgb(255, 255, 0), {60, 100, 100}},
    {"blue", rgb(0, 0, 255), {240, 100, 100}},
    {"grey_128", rgb(128, 128, 128), {300, 0, 50}},
    {"black", 0, {300, 0, 0}},
    {"white", 0xFFFFFF, {300, 0, 100}},
    {"steel_123456", rgb(18, 52, 86), {210, 79, 34}},
    {"half_22_5_to_even", rgb(255, 250, 247), {22, 3, 100}},
    {"half_7_5_to_even", rgb(255, 248, 247), {8, 3, 100}},
    {"red_just_below_360", rgb(255, 0, 1), {360, 100, 100}},
    {"sat_24_5_rounds_up", rgb(102, 77, 77), {0, 25, 40}},
    {"sat_73_5_rounds_up", rgb(34, 9, 9), {0, 74, 13}},
    {"c8_third_of_a_sixth", rgb(200, 100, 50), {20, 75, 78}},
    {"none_as_white", clNone, {300, 0, 100}},
    {"system_colour_as_its_index", 0xFF00000F, {0, 100, 6}},
};

INSTANTIATE_TEST_SUITE_P(Colours, Hsl, ::testing::ValuesIn(kHslCases), rowName<HslCase>);

TEST(Hsl, GreysHaveHue300AndEveryColourStaysInRange)
{
    for (int g = 0; g < 256; ++g)
        EXPECT_EQ(COLOR_TO_HSL(rgb(g, g, g)).HUE, 300) << g;
    // 251 is odd, so the low byte passes through all its values as the sample climbs, 66842
    // colours in all.
    for (std::uint32_t v = 0; v < 0x1000000; v += 251) {
        const HSL_RECORD h = COLOR_TO_HSL(v);
        ASSERT_GE(h.HUE, 0);
        // 360 is allowed: rgb(255, 0, 1) has hue 359.76, which rounds up and is not wrapped to 0.
        ASSERT_LE(h.HUE, 360);
        ASSERT_GE(h.SAT, 0);
        ASSERT_LE(h.SAT, 100);
        ASSERT_GE(h.LIG, 0);
        ASSERT_LE(h.LIG, 100);
    }
}

// ---- The red, green and blue boxes ----

struct BoxesCase {
    const char* name;
    const char* r;
    const char* g;
    const char* b;
    std::string_view message;  // empty: read
    std::uint32_t colour;
};

class RgbBoxes : public ::testing::TestWithParam<BoxesCase> {};

TEST_P(RgbBoxes, ReadOrRefuse)
{
    const RgbBoxesRead read = READ_RGB_BOXES(GetParam().r, GetParam().g, GetParam().b);
    EXPECT_EQ(read.message, GetParam().message);
    // On a refusal the colour is left unchecked; the 0 in those rows is a filler.
    if (GetParam().message.empty()) {
        EXPECT_EQ(read.colour, GetParam().colour);
    }
}

// Three checks run in turn, each over all the boxes before the next begins: length of one to three
// characters, digits, then value. In "25a", "", "0" the empty third check never matters, since the
// empty box already fails on length; in "999", "x", "0" the letter is reported before the 999.
// "0255" is refused for its four characters although its value would fit.
const BoxesCase kBoxesCases[] = {
    {"white", "255", "255", "255", "", 0xFFFFFF},
    {"one_digit_each", "1", "2", "3", "", rgb(1, 2, 3)},
    {"leading_zero", "007", "0", "00", "", rgb(7, 0, 0)},
    {"thousand", "1000", "0", "0", kRgbRangeMessage, 0},
    {"four_characters", "0", "0255", "0", kRgbRangeMessage, 0},
    {"empty", "0", "0", "", kRgbRangeMessage, 0},
    {"letter", "25a", "0", "0", kRgbDigitsMessage, 0},
    {"sign", "0", "-1", "0", kRgbDigitsMessage, 0},
    {"space", " 12", "0", "0", kRgbDigitsMessage, 0},
    {"above_255", "0", "0", "256", kRgbRangeMessage, 0},
    {"length_checked_before_digits", "25a", "", "0", kRgbRangeMessage, 0},
    {"digits_checked_before_range", "999", "x", "0", kRgbDigitsMessage, 0},
};

INSTANTIATE_TEST_SUITE_P(Texts, RgbBoxes, ::testing::ValuesIn(kBoxesCases), rowName<BoxesCase>);

TEST(RgbBoxes, MessagesAsWritten)
{
    // The comparison is exact, down to the \r\n line ends, so any rewording must be made here too.
    EXPECT_EQ(kRgbRangeMessage, "Значения RGB должны быть в промежутке 0-255.\r\nПроверьте поля ввода.");
    EXPECT_EQ(kRgbDigitsMessage, "Цвета записываются только цифрами.\r\nЗначения RGB должны быть в "
                                 "промежутке 0-255.\r\nПроверьте поля ввода.");
}

TEST(ScreenSnapshot, CopiesTheScreen)
{
    platform::FakeScreen screen(QSize(640, 480));
    // The patch covers columns 10 to 14 and rows 20 to 24, so the pixel read at (12, 22) is its
    // centre.
    screen.fill(QRect(10, 20, 5, 5), rgb(1, 2, 3));
    const QImage shot = SCREEN_SNAPSHOT(screen);
    ASSERT_EQ(shot.size(), QSize(640, 480));
    // QImage pixels keep red in the high colour byte; fromQRgb brings them to the red-low order
    // that rgb() builds.
    EXPECT_EQ(platform::fromQRgb(shot.pixel(12, 22)), rgb(1, 2, 3));
    EXPECT_EQ(platform::fromQRgb(shot.pixel(0, 0)), 0u);
}

}  // namespace
