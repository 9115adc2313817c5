// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history.h"
#include "test_rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tavlin {
namespace {

using test_rows::operator<<;

// ---------------------------------------------------------------- text to colour

struct TextCase {
    const char* name;
    // Held as std::string because the NulByte row has a zero byte inside; the explicit length 7
    // keeps the three characters after it. That literal is split after \0, since an octal escape
    // would otherwise swallow the 0 that follows.
    std::string text;
    // What ColourIntegerText must give; an empty string here skips that check for the row.
    const char* integerText;
    // std::nullopt marks text that TextToColour has to turn down.
    std::optional<Colour> colour;
};
// The expected integer text is "$00", then characters 5-6, 3-4 and 1-2 of the text without its
// hashes. "#1E90FF" splits into 1E, 90, FF and gives "$00FF901E". Short text leaves the later
// pairs short, not padded: "#1E90F" splits into 1E, 90, F and gives "$00F901E", so blue reads
// 0x0F. In "#FFF;" the semicolon lands in the second pair, giving "$00F;FF", which is no number.
const TextCase kTextCases[] = {
    {"HtmlCode", "#1E90FF", "$00FF901E", 0x00FF901E},
    {"LowerCaseDigits", "#1e90ff", "$00ff901e", 0x00FF901E},
    {"WithoutHash", "1E90FF", "$00FF901E", 0x00FF901E},
    {"EveryHashRemoved", "#1E#90#FF", "$00FF901E", 0x00FF901E},
    {"RedOnly", "#FF0000", "$000000FF", 0x000000FF},
    {"BlueOnly", "#0000FF", "$00FF0000", 0x00FF0000},
    {"AfterTheSixthIgnored", "#1E90FFzz;", "$00FF901E", 0x00FF901E},
    {"SixHexThenSemicolon", "123456;", "$00563412", 0x00563412},
    {"FiveDigitsShiftTheBlue", "#1E90F", "$00F901E", 0x000F901E},
    {"ThreeDigits", "#1E9", "$0091E", 0x0000091E},
    {"OneDigit", "#A", "$00A", 0x0000000A},
    {"OnlyHash", "#", "$00", 0},
    {"Empty", "", "$00", 0},
    {"ShortLineWithItsSemicolon", "#FFF;", "$00F;FF", std::nullopt},
    {"NotHexDigits", "#GG0000", "$000000GG", std::nullopt},
    {"SemicolonInTheMiddle", "abc;#FF", "$00FFc;ab", std::nullopt},
    {"BlankInside", "#1E 0FF", "$00FF 01E", std::nullopt},
    {"SignInside", "#+1E0FF", "$00FFE0+1", std::nullopt},
    {"NulByte",
     std::string("#1E\0"
                 "0FF",
                 7),
     "", std::nullopt},
    {"HighByte", "#1E90F\xC3", "", std::nullopt},
};

class TextToColourTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextToColourTest, ReadsTheDigitsInBlueGreenRedOrder)
{
    const TextCase& c = GetParam();
    if (*c.integerText) {
        EXPECT_EQ(ColourIntegerText(c.text), c.integerText);
    }
    EXPECT_EQ(TextToColour(c.text), c.colour);
}

INSTANTIATE_TEST_SUITE_P(History, TextToColourTest, ::testing::ValuesIn(kTextCases), test_rows::rowName<TextCase>);

// ---------------------------------------------------------------- the table

std::vector<std::string> TextsOf(const History& h)
{
    // Collected index by index through HistoryTexts, so that comparing it with texts() checks one
    // way of reading against another.
    std::vector<std::string> out;
    for (int i = 0; i < h.HistoryCount(); ++i)
        out.push_back(h.HistoryTexts(i));
    return out;
}
std::vector<Colour> ColoursOf(const History& h)
{
    std::vector<Colour> out;
    for (int i = 0; i < h.HistoryCount(); ++i)
        out.push_back(h.HistoryColors(i));
    return out;
}

// Four entries with distinct colours and matching texts, so that after a removal both columns show
// which entry went.
History Abcd()
{
    History h;
    h.add(0x0000000A, "#0A0000");
    h.add(0x0000000B, "#0B0000");
    h.add(0x0000000C, "#0C0000");
    h.add(0x0000000D, "#0D0000");
    return h;
}

TEST(History, AddAppendsUnselectedEqualEntriesToo)
{
    History h;
    EXPECT_TRUE(h.add(0x00FF901E, "#1E90FF"));
    EXPECT_TRUE(h.add(0x00FF901E, "#1E90FF"));
    EXPECT_TRUE(h.add(0x000000FF, "#FF0000"));
    EXPECT_EQ(TextsOf(h), (std::vector<std::string>{"#1E90FF", "#1E90FF", "#FF0000"}));
    EXPECT_EQ(ColoursOf(h), (std::vector<Colour>{0x00FF901E, 0x00FF901E, 0x000000FF}));
    EXPECT_EQ(h.texts(), TextsOf(h));
}

TEST(History, ButtonAddsUpTo1001Entries)
{
    History h;
    for (int i = 0; i < History::kCapacity; ++i)
        ASSERT_TRUE(h.add(static_cast<Colour>(i), "#" + std::to_string(i))) << i;
    // With kCapacity entries present both ways of adding must refuse, and the count below pins
    // that capacity at 1001.
    EXPECT_FALSE(h.add(0x00123456, "#563412"));
    EXPECT_FALSE(h.addFromMenu(0x00123456, "#563412"));
    EXPECT_EQ(h.HistoryCount(), 1001);
    // The last accepted entry is still in place, so the refused calls did not overwrite it.
    EXPECT_EQ(h.HistoryTexts(1000), "#1000");
    EXPECT_EQ(h.HistoryColors(1000), 1000u);
}

TEST(History, MenuItemAddsWhileAtMost100EntriesAndTheButtonStillAdds)
{
    History h;
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(h.addFromMenu(0, "#000000"));
    EXPECT_TRUE(h.addFromMenu(0x000000FF, "#FF0000"));  // the 101st
    EXPECT_EQ(h.HistoryCount(), 101);
    // The menu's limit looks at the count before adding: 100 entries still let one more in, 101 do
    // not. The plain add below is not held to that limit.
    EXPECT_FALSE(h.addFromMenu(0x0000FF00, "#00FF00"));
    EXPECT_EQ(h.HistoryCount(), 101);
    EXPECT_TRUE(h.add(0x00FF0000, "#0000FF"));
    EXPECT_EQ(h.HistoryCount(), 102);
    EXPECT_EQ(h.HistoryTexts(101), "#0000FF");
}

TEST(History, RemovingEntry1OfFourMovesTheLaterOnesUp)
{
    History h = Abcd();
    EXPECT_TRUE(h.remove(1));
    EXPECT_EQ(TextsOf(h), (std::vector<std::string>{"#0A0000", "#0C0000", "#0D0000"}));
    EXPECT_EQ(ColoursOf(h), (std::vector<Colour>{0x0A, 0x0C, 0x0D}));
    // Indexes count in the shortened list: A, C, D are left, so 2 now means D. Removing 0
    // afterwards takes A and leaves C alone.
    EXPECT_TRUE(h.remove(2));
    EXPECT_EQ(TextsOf(h), (std::vector<std::string>{"#0A0000", "#0C0000"}));
    EXPECT_TRUE(h.remove(0));
    EXPECT_EQ(ColoursOf(h), (std::vector<Colour>{0x0C}));
}

TEST(History, RemoveWithoutAnEntryChangesNothing)
{
    History h = Abcd();
    EXPECT_FALSE(h.remove(-1));
    // One past the last index, as the four entries are 0 to 3.
    EXPECT_FALSE(h.remove(4));
    EXPECT_EQ(h, Abcd());
    History empty;
    EXPECT_FALSE(empty.remove(0));
    EXPECT_FALSE(empty.remove(-1));
    EXPECT_EQ(empty.HistoryCount(), 0);
}

TEST(History, ClearThenAddGivesOneEntryAtIndex0)
{
    History h = Abcd();
    h.clear();
    EXPECT_EQ(h.HistoryCount(), 0);
    // Reading an index without an entry is allowed and gives an empty text and colour 0.
    EXPECT_EQ(h.HistoryTexts(0), "");
    EXPECT_EQ(h.HistoryColors(0), 0u);
    EXPECT_TRUE(h.add(0x00FF901E, "#1E90FF"));
    EXPECT_EQ(TextsOf(h), std::vector<std::string>{"#1E90FF"});
    EXPECT_EQ(h.HistoryColors(0), 0x00FF901Eu);
}

// ---------------------------------------------------------------- selection

struct SelectionCase {
    const char* name;
    // One signature for the three rules, so a single table can drive them; the arguments are the
    // selected index and the entry count.
    int (*move)(int, int);
    // An index of -1 means that no entry is selected. In the SelectionAfterRemove rows, selected
    // is the index just removed and count is what remains: removing 3 of four entries leaves 3,
    // and index 2 becomes selected.
    int selected, count, expected;
};
// SelectionUp does not need the count, so this adapter drops it to fit the table's signature.
int Up(int selected, int)
{
    return SelectionUp(selected);
}

const SelectionCase kSelectionCases[] = {
    {"UpFromTheMiddle", Up, 2, 4, 1},
    {"UpFromTheSecond", Up, 1, 4, 0},
    {"UpOnTheFirstDoesNothing", Up, 0, 4, 0},
    {"UpWithNoneSelectedDoesNothing", Up, -1, 4, -1},
    {"DownFromTheMiddle", SelectionDown, 1, 4, 2},
    {"DownWithNoneSelectedSelectsTheFirst", SelectionDown, -1, 4, 0},
    {"DownOnTheLastLeavesNoneSelected", SelectionDown, 3, 4, -1},
    {"DownInAnEmptyHistory", SelectionDown, -1, 0, -1},
    {"AfterRemoveTheNextTakesThePlace", SelectionAfterRemove, 1, 3, 1},
    {"AfterRemovingTheLastThePreviousIsSelected", SelectionAfterRemove, 3, 3, 2},
    {"AfterRemovingTheOnlyEntryNone", SelectionAfterRemove, 0, 0, -1},
    {"AfterNothingRemovedNone", SelectionAfterRemove, -1, 4, -1},
};

class SelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionTest, MovesAsTheToolBarDoes)
{
    const SelectionCase& c = GetParam();
    EXPECT_EQ(c.move(c.selected, c.count), c.expected);
}

INSTANTIATE_TEST_SUITE_P(History, SelectionTest, ::testing::ValuesIn(kSelectionCases),
                         test_rows::rowName<SelectionCase>);

TEST(History, DisplayTextShowsBytesThatAreNotUtf8AsReplacementCharacters)
{
    EXPECT_EQ(DisplayText("#1e90ff"), QStringLiteral("#1e90ff"));
    // The bytes D0 B6 are one valid UTF-8 sequence and become a single character.
    EXPECT_EQ(DisplayText("\xD0\xB6#"), QStringLiteral("ж#"));
    // FF cannot occur in UTF-8, so that byte alone turns into U+FFFD while the text before it
    // stays readable.
    EXPECT_EQ(DisplayText("#1E90FF\xFF"), QStringLiteral("#1E90FF") + QChar(0xFFFD));
}

}  // namespace
}  // namespace tavlin
