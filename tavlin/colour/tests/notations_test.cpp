// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/notations.h"
#include "test_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>

namespace tavlin {
namespace {

using test_rows::operator<<;

// ---------------------------------------------------------------- code texts

struct TextCase {
    const char* name;
    Colour value;
    int index;
    const char* text;
};
// Red is stored in the low byte, so the literal reads blue, green, red from the left.
constexpr Colour kDodger = 0x00FF901E;  // red 30, green 144, blue 255
constexpr Colour kOrange = 0x000080FF;  // red 255, green 128, blue 0

// The two HLS notations differ in order as well as base: the decimal text is H,L,S and the
// hexadecimal one H,S,L. Dodger is therefore 140,135,240 in one and 8C,F0,87 in the other, where
// 87 is the lightness 135. The VBasic text starts with a fixed &H00, so it shows 00 whatever the
// top byte holds.
const TextCase kTextCases[] = {
    {"Dodger_HTML", kDodger, 0, "#1E90FF"},
    {"Dodger_Delphi", kDodger, 1, "$00FF901E"},
    {"Dodger_Cpp", kDodger, 2, "0xFF901E"},
    {"Dodger_VBasic", kDodger, 3, "&H00FF901E&"},
    {"Dodger_RgbDec", kDodger, 4, "30,144,255"},
    {"Dodger_RgbHex", kDodger, 5, "1E,90,FF"},
    {"Dodger_RgbPercent", kDodger, 6, "12,56,100"},
    {"Dodger_HlsDec", kDodger, 7, "140,135,240"},
    {"Dodger_HlsHex", kDodger, 8, "8C,F0,87"},
    {"Dodger_CmyDec", kDodger, 9, "225,111,0"},
    {"Dodger_CmyHex", kDodger, 10, "E1,6F,00"},
    {"Dodger_YuvDec", kDodger, 11, "122,82,194"},
    {"Dodger_YiqDec", kDodger, 12, "122,-103,10"},

    {"Orange_HTML", kOrange, 0, "#FF8000"},
    {"Orange_Delphi", kOrange, 1, "$000080FF"},
    {"Orange_Cpp", kOrange, 2, "0x0080FF"},
    {"Orange_VBasic", kOrange, 3, "&H000080FF&"},
    {"Orange_RgbDec", kOrange, 4, "255,128,0"},
    {"Orange_RgbHex", kOrange, 5, "FF,80,00"},
    {"Orange_RgbPercent", kOrange, 6, "100,50,0"},
    {"Orange_HlsDec", kOrange, 7, "20,120,240"},
    {"Orange_HlsHex", kOrange, 8, "14,F0,78"},
    {"Orange_CmyDec", kOrange, 9, "0,127,255"},
    {"Orange_CmyHex", kOrange, 10, "00,7F,FF"},
    {"Orange_YuvDec", kOrange, 11, "151,180,53"},
    {"Orange_YiqDec", kOrange, 12, "151,116,-12"},

    {"Black_HTML", 0x000000, 0, "#000000"},
    {"Black_Delphi", 0x000000, 1, "$00000000"},
    {"Black_HlsDec", 0x000000, 7, "160,0,0"},
    {"Black_HlsHex", 0x000000, 8, "A0,00,00"},
    {"Black_CmyDec", 0x000000, 9, "255,255,255"},
    {"Black_YuvDec", 0x000000, 11, "0,128,128"},
    {"Black_YiqDec", 0x000000, 12, "0,0,0"},

    {"White_HlsDec", 0xFFFFFF, 7, "160,240,0"},
    {"White_HlsHex", 0xFFFFFF, 8, "A0,00,F0"},
    {"White_RgbPercent", 0xFFFFFF, 6, "100,100,100"},
    {"White_YuvDec", 0xFFFFFF, 11, "255,128,128"},
    {"White_YiqDec", 0xFFFFFF, 12, "255,0,0"},

    {"Grey128_HlsDec", 0x808080, 7, "160,121,0"},
    {"Grey128_YuvDec", 0x808080, 11, "128,128,128"},
    {"Grey63_YuvDec", 0x3F3F3F, 11, "62,128,128"},
    {"Grey63_YiqDec", 0x3F3F3F, 12, "62,0,0"},

    {"HueTieDown_HlsDec", MakeColour(80, 1, 0), 7, "0,38,240"},
    {"HueTieUp_HlsDec", MakeColour(80, 3, 0), 7, "2,38,240"},
    {"PureRed_HlsDec", MakeColour(255, 0, 0), 7, "0,120,240"},
    {"PureRed_HlsHex", MakeColour(255, 0, 0), 8, "00,F0,78"},
    {"PureGreen_YuvDec", MakeColour(0, 255, 0), 11, "149,54,54"},
    {"SmallPercents", MakeColour(1, 2, 127), 6, "0,1,50"},

    // The top byte reaches only the "Delphi" text.
    {"TopByte_HTML", 0x01020304, 0, "#040302"},
    {"TopByte_Delphi", 0x01020304, 1, "$01020304"},
    {"TopByte_Cpp", 0x01020304, 2, "0x020304"},
    {"TopByte_VBasic", 0x01020304, 3, "&H00020304&"},
    {"TopByte_RgbDec", 0x01020304, 4, "4,3,2"},
    {"TopByte_RgbHex", 0x01020304, 5, "04,03,02"},
    {"TopByte_CmyDec", 0x01020304, 9, "251,252,253"},
    {"AllTop_Delphi", 0xFFFFFFFF, 1, "$FFFFFFFF"},
    {"AllTop_HTML", 0xFFFFFFFF, 0, "#FFFFFF"},

    {"IndexMinusOne", kDodger, -1, ""},
    {"IndexThirteen", kDodger, 13, ""},
};

class NotationTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NotationTextTest, ProducesCodeText)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(NotationText(c.index, c.value), c.text);
    // The overload taking ready conversions must agree with the one that computes them, provided
    // they come from the same red, green and blue.
    const Conversions conv = Convert(Red(c.value), Green(c.value), Blue(c.value));
    EXPECT_EQ(NotationText(c.index, c.value, conv), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, NotationTextTest, ::testing::ValuesIn(kTextCases), test_rows::rowName<TextCase>);

TEST(NotationNameTest, ListsThirteenItemsInOrderAndNothingElse)
{
    // The doubled percent sign is part of the expected item text: NotationName returns it as
    // stored, without passing it through a formatter.
    const char* const expected[] = {
        "HTML",      "Delphi",    "C++",       "VBasic",    "RGB (dec)", "RGB (hex)", "RGB (%%)",
        "HLS (dec)", "HLS (hex)", "CMY (dec)", "CMY (hex)", "YUV (dec)", "YIQ (dec)",
    };
    for (int i = 0; i < kNotationCount; ++i)
        EXPECT_EQ(NotationName(i), expected[i]) << "index " << i;
    EXPECT_EQ(NotationName(-1), "");
    // The count itself is the first index past the end, so this catches a bound written as >
    // instead of >=.
    EXPECT_EQ(NotationName(kNotationCount), "");
    EXPECT_EQ(NotationName(1000), "");
}

// The RGB (%%) figure is 100 c / 255 rounded to nearest, for every component.
TEST(NotationTextTest, PercentIsNearestForEveryComponent)
{
    for (int c = 0; c < 256; ++c) {
        const std::string text = NotationText(6, MakeColour(c, 0, 0));
        // Only red varies, so the figure under test is the text before the first comma.
        const int p = std::stoi(text.substr(0, text.find(',')));
        // This is |100c / 255 - p| < 1/2 multiplied by 510, which keeps the check in integers. For
        // c = 2 the figure is 1 and 2 * |200 - 255| = 110 passes. The strict comparison is right
        // because 40c is even and can never equal an odd multiple of 51, so no component lies
        // exactly halfway.
        EXPECT_LT(2 * std::abs(100 * c - 255 * p), 255) << "component " << c << " gave " << p;
    }
}

// ------------------------------------------------------------ hex helpers

struct HexCase {
    const char* name;
    Colour value;
    const char* text;
};
// Zero and Dodger check the padding to eight digits, and Letters that A to F come out in upper
// case.
const HexCase kHexCases[] = {
    {"Zero", 0x00000000, "$00000000"},    {"Dodger", 0x00FF901E, "$00FF901E"},  {"TopByte", 0x01020304, "$01020304"},
    {"AllOnes", 0xFFFFFFFF, "$FFFFFFFF"}, {"Letters", 0xABCDEF0A, "$ABCDEF0A"},
};

class HexOfColorTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexOfColorTest, PrintsEightUpperCaseDigits)
{
    EXPECT_EQ(HexOfColor(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, HexOfColorTest, ::testing::ValuesIn(kHexCases), test_rows::rowName<HexCase>);

struct ByteCase {
    const char* name;
    int byte;
    const char* text;
};
// The last two rows pass values outside a byte: 0x1A5 keeps its low eight bits, A5, and -1
// converts to all ones, giving FF.
const ByteCase kByteCases[] = {
    {"Zero", 0, "00"},  {"Twelve", 12, "0C"},         {"Hex_F0", 240, "F0"},
    {"Max", 255, "FF"}, {"LowBitsOnly", 0x1A5, "A5"}, {"MinusOne", -1, "FF"},
};

class ByteToHexTest : public ::testing::TestWithParam<ByteCase> {};

TEST_P(ByteToHexTest, PrintsTwoUpperCaseDigits)
{
    EXPECT_EQ(ByteToHex(GetParam().byte), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ByteToHexTest, ::testing::ValuesIn(kByteCases), test_rows::rowName<ByteCase>);

// --------------------------------------------------------------------- HLS

struct HlsCase {
    const char* name;
    int r, g, b;
    HLS hls;
};
// Many rows land exactly on a half, where rounding half up would give another number. Black has
// lightness 255 / 510 = 0.5, which goes to 0, and white has 240.5, which goes to 240. Hue for (80,
// 1, 0) is 40 / 80 = 0.5, so 0, while (80, 3, 0) gives 1.5, so 2. Saturation for (200, 100, 50) is
// 72250 / 500 = 144.5, so 144.
const HlsCase kHlsCases[] = {
    {"Black_LightnessTieToZero", 0, 0, 0, {160, 0, 0}},
    {"White_LightnessTieTo240", 255, 255, 255, {160, 240, 0}},
    {"Grey128", 128, 128, 128, {160, 121, 0}},
    {"PureRed_SaturationTieTo240", 255, 0, 0, {0, 120, 240}},
    {"PureBlue", 0, 0, 255, {160, 120, 240}},
    {"Yellow_RedWinsMaxTie", 255, 255, 0, {40, 120, 240}},
    {"Magenta_NegativeHueWraps", 255, 0, 255, {200, 120, 240}},
    {"Cyan_GreenWinsMaxTie", 0, 255, 255, {120, 120, 240}},
    {"HueTieToEvenZero", 80, 1, 0, {0, 38, 240}},
    {"HueTieToEvenTwo", 80, 3, 0, {2, 38, 240}},
    {"SaturationTieToEven", 200, 100, 50, {13, 118, 144}},
    {"LightAboveHalf", 255, 128, 128, {0, 181, 240}},
    {"Dodger", 30, 144, 255, {140, 135, 240}},
    {"Orange", 255, 128, 0, {20, 120, 240}},
    {"ClampedArguments", 300, -5, 0, {0, 120, 240}},
};

class CalcHLSTest : public ::testing::TestWithParam<HlsCase> {};

TEST_P(CalcHLSTest, MatchesGolden)
{
    const HlsCase& c = GetParam();
    EXPECT_EQ(CalcHLS(c.r, c.g, c.b), c.hls);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalcHLSTest, ::testing::ValuesIn(kHlsCases), test_rows::rowName<HlsCase>);

// The same formulas in double precision, rounded half to even by nearbyint in the
// default rounding mode; they agree with the exact rationals on the whole cube.
HLS HlsInDouble(int R, int G, int B)
{
    const int mx = std::max({R, G, B});
    const int mn = std::min({R, G, B});
    // nearbyint follows the current rounding mode, so this function matches CalcHLS only while the
    // default, ties to even, is in force.
    const int L = static_cast<int>(std::nearbyint((240.0 * (mx + mn) + 255.0) / 510.0));
    if (mx == mn)
        return {160, L, 0};
    // The rounded lightness picks the divisor, as in CalcHLS, so L must be final before the
    // saturation is computed.
    const double d = L <= 120 ? mx + mn : 510 - mx - mn;
    const int S = static_cast<int>(std::nearbyint((240.0 * (mx - mn) + d / 2.0) / d));
    const double a = mx - mn;
    double h;
    // When two components tie for the maximum, either of their branches gives the same hue: yellow
    // is 40 by the red formula and 80 - 40 = 40 by the green one.
    if (R == mx)
        h = 40.0 * (G - B) / a;
    else if (G == mx)
        h = 80.0 + 40.0 * (B - R) / a;
    else
        h = 160.0 + 40.0 * (R - G) / a;
    int H = static_cast<int>(std::nearbyint(h));
    // The red branch goes negative when blue exceeds green: magenta gives -40, which wraps to 200.
    if (H < 0)
        H += 240;
    if (H > 240)
        H -= 240;
    return {H, L, S};
}

TEST(CalcHLSSweep, AgreesWithDoublePrecisionOverWholeCube)
{
    // Mismatches are counted over all 16,777,216 colours, and only the first five are printed, so
    // a broken formula does not flood the log.
    long mismatches = 0;
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; ++g)
            for (int b = 0; b < 256; ++b) {
                const HLS got = CalcHLS(r, g, b);
                const HLS want = HlsInDouble(r, g, b);
                // The ranges are tested as well as equality, because both calculations could agree
                // on a value outside the documented scale.
                if (got != want || got.H < 0 || got.H > 239 || got.L < 0 || got.L > 240 || got.S < 0 || got.S > 240) {
                    if (++mismatches <= 5)
                        ADD_FAILURE() << r << ',' << g << ',' << b << ": got " << got.H << ',' << got.L << ',' << got.S
                                      << " want " << want.H << ',' << want.L << ',' << want.S;
                }
            }
    EXPECT_EQ(mismatches, 0);
}

// --------------------------------------------------------------- CMY, YUV, YIQ

TEST(CalcCMYTest, ComplementsEachComponent)
{
    // Three different components also show that C comes from red, M from green and Y from blue.
    EXPECT_EQ(CalcCMY(30, 144, 255), (CMY{225, 111, 0}));
    EXPECT_EQ(CalcCMY(0, 0, 0), (CMY{255, 255, 255}));
    EXPECT_EQ(CalcCMY(255, 1, 254), (CMY{0, 254, 1}));
}

// Both results sit in one row because YUV and YIQ share the same luma, so their Y values must
// match.
struct LumaCase {
    const char* name;
    int r, g, b;
    YUV yuv;
    YIQ yiq;
};
// The weights add up to exactly 1, yet for grey 63 the rounded products sum to just under 63, and
// truncation yields 62. PureGreen shows the direction of the division: Y is 149 and (0 - 149) / 2
// is -74, so U is 54; rounding down would give -75 and 53.
const LumaCase kLumaCases[] = {
    {"Black", 0, 0, 0, {0, 128, 128}, {0, 0, 0}},
    {"White", 255, 255, 255, {255, 128, 128}, {255, 0, 0}},
    {"Grey1_ExtendedPrecision", 1, 1, 1, {1, 128, 128}, {1, 0, 0}},
    {"Grey63_OneLess", 63, 63, 63, {62, 128, 128}, {62, 0, 0}},
    {"Grey126_OneLess", 126, 126, 126, {125, 128, 128}, {125, 0, 0}},
    {"Grey215_OneLess", 215, 215, 215, {214, 128, 128}, {214, 0, 0}},
    {"Grey229_OneLess", 229, 229, 229, {228, 128, 128}, {228, 0, 0}},
    {"Grey252_OneLess", 252, 252, 252, {251, 128, 128}, {251, 0, 0}},
    {"Grey64", 64, 64, 64, {64, 128, 128}, {64, 0, 0}},
    {"PureRed", 255, 0, 0, {76, 217, 90}, {76, 151, 54}},
    {"PureGreen_QuotientTowardZero", 0, 255, 0, {149, 54, 54}, {149, -69, -133}},
    {"PureBlue", 0, 0, 255, {29, 114, 241}, {29, -82, 79}},
    {"Dodger", 30, 144, 255, {122, 82, 194}, {122, -103, 10}},
    {"Orange", 255, 128, 0, {151, 180, 53}, {151, 116, -12}},
};

class LumaTest : public ::testing::TestWithParam<LumaCase> {};

TEST_P(LumaTest, YuvAndYiqMatchGolden)
{
    const LumaCase& c = GetParam();
    EXPECT_EQ(CalcYUV(c.r, c.g, c.b), c.yuv);
    EXPECT_EQ(CalcYIQ(c.r, c.g, c.b), c.yiq);
}

INSTANTIATE_TEST_SUITE_P(Cases, LumaTest, ::testing::ValuesIn(kLumaCases), test_rows::rowName<LumaCase>);

TEST(LumaGreys, OnlyFiveGreysComeOutOneLess)
{
    // These greys depend on the 64-bit significand that notations.cpp asserts at compile time;
    // another width changes which sums fall short.
    const std::set<int> oneLess = {63, 126, 215, 229, 252};
    for (int g = 0; g < 256; ++g) {
        const int want = oneLess.count(g) ? g - 1 : g;
        // U and V stay at 128 even where Y is one less, because (63 - 62) / 2 truncates to 0.
        EXPECT_EQ(CalcYUV(g, g, g), (YUV{want, 128, 128})) << "grey " << g;
        EXPECT_EQ(CalcYIQ(g, g, g), (YIQ{want, 0, 0})) << "grey " << g;
    }
}

// Away from whole-number sums the truncated value is that of the exact decimal sum
// (numerator over 1000); on a whole number it may fall one step toward zero.
bool TruncatedNear(int got, long exact1000)
{
    const long q = exact1000 / 1000;  // truncates toward zero
    // A sum that is not whole is at least 1/1000 from the nearest integer, far more than the
    // rounding error of a long double, so no tolerance is given.
    if (exact1000 % 1000 != 0)
        return got == q;
    // For an exact 63000 both 63 and 62 are accepted, and for a negative whole sum the value one
    // higher. At zero there is no second choice, since a tiny error on either side still truncates
    // to 0.
    return got == q || (q > 0 && got == q - 1) || (q < 0 && got == q + 1);
}

TEST(LumaSweep, FollowsExactSumsOverWholeCube)
{
    long faults = 0;
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; ++g)
            for (int b = 0; b < 256; ++b) {
                const YUV yuv = CalcYUV(r, g, b);
                const YIQ yiq = CalcYIQ(r, g, b);
                // The weights are scaled by 1000 so that the reference is exact in integers:
                // Dodger gives 8970 + 84528 + 29070 = 122568, and so a luma of 122.
                const bool ok = TruncatedNear(yuv.Y, 299L * r + 587L * g + 114L * b) && yiq.Y == yuv.Y &&
                                TruncatedNear(yiq.I, 596L * r - 274L * g - 322L * b) &&
                                TruncatedNear(yiq.Q, 212L * r - 523L * g + 311L * b);
                // The short circuit means faults grows only for a failing colour; counting goes on
                // after the fifth, when printing stops.
                if (!ok && ++faults <= 5)
                    ADD_FAILURE() << r << ',' << g << ',' << b << ": YUV " << yuv.Y << ',' << yuv.U << ',' << yuv.V
                                  << " YIQ " << yiq.Y << ',' << yiq.I << ',' << yiq.Q;
            }
    EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace tavlin
