// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/edits.h"
#include "test_rows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace tavlin {
namespace {

using test_rows::operator<<;

// ---------------------------------------------------------------- key filter

struct KeyCase {
    const char* name;
    char32_t ch;
    const char16_t* text;
    int caret;
    bool passes;
};
// In "1,23" the comma is at p = 2 and 4 - 2 = 2 characters follow it, so a digit is dropped from
// caret 2 onwards and accepted at 0 or 1. In "1,2" just one character follows, so the caret does
// not matter. Digits of other scripts fail because the filter compares code points with 0..9 and
// does not ask whether a character is a digit.
const KeyCase kKeyCases[] = {
    {"DigitIntoEmpty", U'3', u"", 0, true},
    {"DigitAfterDigits", U'0', u"30", 2, true},
    {"NineAtStart", U'9', u"12", 0, true},
    {"Backspace", 8, u"12", 2, true},
    {"BackspaceBehindCappedComma", 8, u"1,23", 4, true},
    {"Letter", U'a', u"1", 1, false},
    {"Minus", U'-', u"", 0, false},
    {"Comma", U',', u"1", 1, false},
    {"Space", U' ', u"1", 1, false},
    {"Tab", 9, u"", 0, false},
    {"Return", 13, u"12", 2, false},
    {"CtrlV", 22, u"", 0, false},
    {"Delete", 127, u"12", 0, false},
    {"ArabicIndicThree", U'\u0663', u"", 0, false},
    {"FullwidthFive", U'\uFF15', u"", 0, false},
    // First comma at 1-based p; the digit is dropped when more than one character
    // follows it and the caret is at or after p.
    {"CommaTwoAfter_CaretBehindComma", U'5', u"1,23", 2, false},
    {"CommaTwoAfter_CaretAtEnd", U'5', u"1,23", 4, false},
    {"CommaTwoAfter_CaretBeforeComma", U'5', u"1,23", 1, true},
    {"CommaTwoAfter_CaretAtStart", U'5', u"1,23", 0, true},
    {"CommaOneAfter_CaretAtEnd", U'5', u"1,2", 3, true},
    {"CommaLast", U'5', u"12,", 3, true},
    {"LeadingComma_CaretAtStart", U'5', u",12", 0, true},
    {"LeadingComma_CaretAtP", U'5', u",12", 1, false},
    {"TwoCommas_FirstDecides", U'5', u"1,2,3", 2, false},
    {"TwoCommas_CaretBeforeFirst", U'5', u"1,2,3", 1, true},
    {"LaterComma_CaretAtP", U'5', u"12,34", 3, false},
    {"LaterComma_CaretBeforeP", U'5', u"12,34", 2, true},
};

class KeyFilterTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyFilterTest, Decides)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(KeyFilterPasses(c.ch, c.text, c.caret), c.passes);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyFilterTest, ::testing::ValuesIn(kKeyCases), test_rows::rowName<KeyCase>);

// ------------------------------------------------------- component edits

enum class Edit { WebSafe, Lighter, Darker };

// One row runs the edit named by `edit` on `in`; the three functions share the same int-to-int
// shape, so one table serves them.
struct EditCase {
    const char* name;
    Edit edit;
    int in, out;
};
// The snap rows come in pairs around the midpoints: 127 gives 152 / 51 = 2, so 102, and 128 gives
// 153 / 51 = 3, so 153. The out-of-range rows prove that the clamp comes before the edit: Lighter
// turns -50 into 0 and then 20, where adding first would give -30.
const EditCase kEditCases[] = {
    {"Snap0", Edit::WebSafe, 0, 0},
    {"Snap25", Edit::WebSafe, 25, 0},
    {"Snap26", Edit::WebSafe, 26, 51},
    {"Snap76", Edit::WebSafe, 76, 51},
    {"Snap77", Edit::WebSafe, 77, 102},
    {"Snap127", Edit::WebSafe, 127, 102},
    {"Snap128", Edit::WebSafe, 128, 153},
    {"Snap178", Edit::WebSafe, 178, 153},
    {"Snap179", Edit::WebSafe, 179, 204},
    {"Snap229", Edit::WebSafe, 229, 204},
    {"Snap230", Edit::WebSafe, 230, 255},
    {"Snap255", Edit::WebSafe, 255, 255},
    {"SnapBelowRange", Edit::WebSafe, -40, 0},
    {"SnapAboveRange", Edit::WebSafe, 400, 255},
    {"Lighter0", Edit::Lighter, 0, 20},
    {"Lighter100", Edit::Lighter, 100, 120},
    {"Lighter235", Edit::Lighter, 235, 255},
    {"Lighter236", Edit::Lighter, 236, 255},
    {"Lighter255", Edit::Lighter, 255, 255},
    {"LighterAboveRange", Edit::Lighter, 300, 255},
    {"LighterBelowRange", Edit::Lighter, -50, 20},
    {"Darker255", Edit::Darker, 255, 235},
    {"Darker21", Edit::Darker, 21, 1},
    {"Darker20", Edit::Darker, 20, 0},
    {"Darker19", Edit::Darker, 19, 0},
    {"Darker0", Edit::Darker, 0, 0},
    {"DarkerAboveRange", Edit::Darker, 300, 235},
    {"DarkerBelowRange", Edit::Darker, -5, 0},
};

int Apply(Edit e, int p)
{
    switch (e) {
    case Edit::WebSafe: return WebSafe(p);
    case Edit::Lighter: return Lighter(p);
    case Edit::Darker: return Darker(p);
    }
    // Reached only for a value outside the three enumerators. No row expects -1, so such a value
    // would fail its test.
    return -1;
}

class ComponentEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(ComponentEditTest, MapsComponent)
{
    EXPECT_EQ(Apply(GetParam().edit, GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComponentEditTest, ::testing::ValuesIn(kEditCases), test_rows::rowName<EditCase>);

TEST(WebSafeSweep, IsNearestMultipleOf51ForEveryComponent)
{
    for (int p = 0; p < 256; ++p) {
        const int w = WebSafe(p);
        EXPECT_EQ(w % 51, 0) << p;
        // Multiples of 51 are an odd distance apart, so a component is never halfway between two
        // and its nearest one is at most 25 away. With the divisibility check above, this allows
        // exactly one answer for each component.
        EXPECT_LE(std::abs(w - p), 25) << p;
    }
}

TEST(LighterDarker, DoNotCancelNearTheTop)
{
    // Saturation loses information: 240 rises to 255, not 260, and comes back as 235. Starting
    // from 100 neither limit is reached, so 80 returns to 100.
    EXPECT_EQ(Darker(Lighter(240)), 235);
    EXPECT_EQ(Lighter(Darker(100)), 100);
}

// ------------------------------------------------------------------ invert

struct InvertCase {
    const char* name;
    Colour in, out;
};
// For Dodger, red 30 becomes 225 (E1), green 144 becomes 111 (6F) and blue 255 becomes 0, which is
// stored as 0x00006FE1.
const InvertCase kInvertCases[] = {
    {"WhiteToBlack", 0x00FFFFFF, 0x00000000}, {"BlackToWhite", 0x00000000, 0x00FFFFFF},
    {"Dodger", 0x00FF901E, 0x00006FE1},       {"TopByteDropped", 0x01020304, 0x00FDFCFB},
    {"AllOnes", 0xFFFFFFFF, 0x00000000},
};

class InvertTest : public ::testing::TestWithParam<InvertCase> {};

TEST_P(InvertTest, ComplementsLowThreeBytes)
{
    EXPECT_EQ(Invert(GetParam().in), GetParam().out);
    // Inverting twice restores the low three bytes but not the top one, hence the mask: 0x01020304
    // comes back as 0x00020304.
    EXPECT_EQ(Invert(Invert(GetParam().in)), GetParam().in & 0x00FFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(Cases, InvertTest, ::testing::ValuesIn(kInvertCases), test_rows::rowName<InvertCase>);

}  // namespace
}  // namespace tavlin
