// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixer/mixer.h"
#include "test_rows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tavlin {

// Readable failures: colours in hexadecimal.
void PrintTo(const MixerState& s, std::ostream* os)
{
    // Six ints of at most 11 characters, four colours of 8 hex digits and 40 fixed characters make
    // 138, so the text and its terminator fit.
    char buf[160];
    std::snprintf(buf, sizeof buf, "{start %08X end %08X mix %08X text %08X sliders %d,%d,%d / %d,%d,%d}", s.start,
                  s.end, s.mix, s.text, s.startSliders[0], s.startSliders[1], s.startSliders[2], s.endSliders[0],
                  s.endSliders[1], s.endSliders[2]);
    *os << buf;
}

}  // namespace tavlin

namespace {

using test_rows::operator<<;

using namespace tavlin;

// Red is the low byte and blue the third, so the literals read 0x00BBGGRR, the reverse of HTML
// order.
constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kRed = 0x000000FF;
constexpr Colour kBlue = 0x00FF0000;
constexpr Colour kText = 0x00123456;

// ---- AverageColor ------------------------------------------------------------------

struct AverageCase {
    const char* name;
    std::vector<Colour> colours;
    Colour expected;
};

// The mean is taken per channel with integer division: (0 + 255) / 2 = 127, or 7F, and 255 / 3 =
// 85, or 55. In HalfTruncatedPerChannel each channel drops its half, with no carry into the next
// byte. The 100000 whites sum to 25500000 a channel, too much for 16 bits.
const AverageCase kAverages[] = {
    {"BlackAndWhiteTruncateTo7F", {0, kWhite}, 0x007F7F7F},
    {"OneColourIsItself", {0x00FF901E}, 0x00FF901E},
    {"ThreePrimaries", {kRed, 0x0000FF00, kBlue}, 0x00555555},
    {"HalfTruncatedPerChannel", {0x00030201, 0x00040302}, 0x00030201},
    {"TopBytesIgnored", {0xFF0000FF, 0x7F0000FF}, kRed},
    {"ManyColoursDoNotOverflow", std::vector<Colour>(100000, kWhite), kWhite},
    {"EmptyListIsBlack", {}, 0},
};

class Average : public ::testing::TestWithParam<AverageCase> {};

TEST_P(Average, PerChannelMean)
{
    EXPECT_EQ(AverageColor(GetParam().colours), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, Average, ::testing::ValuesIn(kAverages), test_rows::rowName<AverageCase>);

// ---- Sliders -----------------------------------------------------------------------

// The state before start-up, with a text colour that no mixer change may touch.
MixerState Base()
{
    // A fresh MixerState is white in start, end and mix, with all six sliders at 255. The rows
    // below rely on it: a field left out of their initialisers takes that default.
    MixerState s;
    s.text = kText;
    return s;
}

struct SliderCase {
    const char* name;
    MixerSide side;
    int channel;
    int position;
    bool guard;
    std::optional<Colour> current;  // handed to CurrentColor
    MixerState after;
};

// An unguarded move rebuilds its side's colour from three sliders, then the mix. In EndGreenMidway
// green 100 is 0x64, and mixed with white it gives (100 + 255) / 2 = 177, or 0xB1. A position of
// 300 is held to 255, where the slider already stands, so it counts as no move and no colour is
// handed on.
const SliderCase kSliders[] = {
    {"StartRedRebuildsStartAndMix",
     MixerSide::Start,
     0,
     0,
     false,
     0x00FFFF00,
     {.start = 0x00FFFF00, .mix = 0x00FFFF7F, .text = kText, .startSliders = {0, 255, 255}}},
    {"EndBlueRebuildsEndAndMix",
     MixerSide::End,
     2,
     0,
     false,
     0x0000FFFF,
     {.end = 0x0000FFFF, .mix = 0x007FFFFF, .text = kText, .endSliders = {255, 255, 0}}},
    {"EndGreenMidway",
     MixerSide::End,
     1,
     100,
     false,
     0x00FF64FF,
     {.end = 0x00FF64FF, .mix = 0x00FFB1FF, .text = kText, .endSliders = {255, 100, 255}}},
    {"SamePositionIsNoChange", MixerSide::Start, 1, 255, false, std::nullopt, Base()},
    {"GuardMovesTheSliderOnly",
     MixerSide::Start,
     0,
     0,
     true,
     std::nullopt,
     {.text = kText, .startSliders = {0, 255, 255}}},
    {"AboveRangeHeldTo255IsNoChange", MixerSide::Start, 0, 300, false, std::nullopt, Base()},
    {"BelowRangeHeldTo0",
     MixerSide::Start,
     0,
     -4,
     false,
     0x00FFFF00,
     {.start = 0x00FFFF00, .mix = 0x00FFFF7F, .text = kText, .startSliders = {0, 255, 255}}},
    {"ChannelOutOfRangeIgnored", MixerSide::End, 3, 0, false, std::nullopt, Base()},
};

class SliderMove : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderMove, State)
{
    const SliderCase& c = GetParam();
    MixerState s = Base();
    EXPECT_EQ(MoveMixerSlider(s, c.side, c.channel, c.position, c.guard), c.current);
    EXPECT_EQ(s, c.after);
}

INSTANTIATE_TEST_SUITE_P(Moves, SliderMove, ::testing::ValuesIn(kSliders), test_rows::rowName<SliderCase>);

// The guarded move leaves the red slider at 0 while start stays white. The next move rebuilds
// start from all three sliders, not just the one moved: red 0, green 0, blue 255 is kBlue.
TEST(MoveMixerSlider, AGuardedMoveIsPickedUpByTheNextOne)
{
    MixerState s = Base();
    EXPECT_EQ(MoveMixerSlider(s, MixerSide::Start, 0, 0, true), std::nullopt);
    EXPECT_EQ(s.start, kWhite);
    EXPECT_EQ(MoveMixerSlider(s, MixerSide::Start, 1, 0, false), std::optional<Colour>(kBlue));
    EXPECT_EQ(s.start, kBlue);
    EXPECT_EQ(s.mix, 0x00FF7F7Fu);
}

// ---- A chosen colour -----------------------------------------------------------------

struct ChooseCase {
    const char* name;
    MixerSide side;
    Colour colour;
    bool guard;
    // Black is a colour here: 0 differs from nullopt, which means that none is handed on.
    std::optional<Colour> current;
    MixerState after;
};

// The colour is stored first, then the sliders go to its channels; one that really moves rebuilds
// the colour without its top byte. So 0x020000FF becomes kRed as green and blue drop to 0, while
// 0x01FFFFFF finds its sliders at 255 and stays whole. Under the guard the mix still follows: red
// 0x99 with white gives (153 + 255) / 2 = 204, or 0xCC.
const ChooseCase kChoices[] = {
    {"BlackStartMixesWithWhiteTo7F",
     MixerSide::Start,
     0,
     false,
     0,
     {.start = 0, .mix = 0x007F7F7F, .text = kText, .startSliders = {0, 0, 0}}},
    {"EndRedLosesItsTopByteWhenSlidersMove",
     MixerSide::End,
     0x020000FF,
     false,
     kRed,
     {.end = kRed, .mix = 0x007F7FFF, .text = kText, .endSliders = {255, 0, 0}}},
    {"ColourAlreadyOnTheSlidersKeepsItsTopByte",
     MixerSide::Start,
     0x01FFFFFF,
     false,
     std::nullopt,
     {.start = 0x01FFFFFF, .text = kText}},
    {"GuardedSlidersLeaveTheChosenColour",
     MixerSide::Start,
     0x00336699,
     true,
     std::nullopt,
     {.start = 0x00336699, .mix = 0x0099B2CC, .text = kText, .startSliders = {0x99, 0x66, 0x33}}},
};

class ChooseColour : public ::testing::TestWithParam<ChooseCase> {};

TEST_P(ChooseColour, State)
{
    const ChooseCase& c = GetParam();
    MixerState s = Base();
    EXPECT_EQ(SetMixerColour(s, c.side, c.colour, c.guard), c.current);
    EXPECT_EQ(s, c.after);
}

INSTANTIATE_TEST_SUITE_P(Choices, ChooseColour, ::testing::ValuesIn(kChoices), test_rows::rowName<ChooseCase>);

// ---- Start-up and close ------------------------------------------------------------

struct LoadCase {
    const char* name;
    MixerSettings stored;
    std::optional<Colour> current;
    MixerState after;
};

// Sliders start at 255, and a side whose sliders move takes its colour from them instead of the
// stored one: the default start positions are 0, so a stored red start turns black. With all six
// at 255 nothing moves, and the mix keeps its initial white even between red and blue. Positions
// 300, -5, 128 are held to 255, 0, 128, which pack to 0x008000FF.
const LoadCase kLoads[] = {
    {"FactoryFileMixesTo7F",
     {},
     0,
     {.start = 0, .end = kWhite, .mix = 0x007F7F7F, .text = 0, .startSliders = {0, 0, 0}}},
    {"StoredStartGivesWayToItsSliders",
     {.first = kRed},
     0,
     {.start = 0, .end = kWhite, .mix = 0x007F7F7F, .text = 0, .startSliders = {0, 0, 0}}},
    {"SlidersAt255KeepStoredColoursAndTheMix",
     {.first = kRed, .second = kBlue, .colorFont = kText, .sliders = {255, 255, 255, 255, 255, 255}},
     std::nullopt,
     {.start = kRed, .end = kBlue, .mix = kWhite, .text = kText}},
    {"OutOfRangeSlidersHeld",
     {.sliders = {300, -5, 128, 255, 255, 255}},
     0x008000FF,
     {.start = 0x008000FF, .end = kWhite, .mix = 0x00BF7FFF, .text = 0, .startSliders = {255, 0, 128}}},
    {"EndSlidersRebuildTheEnd",
     {.first = 0, .second = 0, .sliders = {255, 255, 255, 10, 20, 30}},
     0x001E140A,
     {.start = 0, .end = 0x001E140A, .mix = 0x000F0A05, .text = 0, .endSliders = {10, 20, 30}}},
};

class Load : public ::testing::TestWithParam<LoadCase> {};

TEST_P(Load, InStartUpOrder)
{
    const LoadCase& c = GetParam();
    MixerState s;
    EXPECT_EQ(LoadMixer(s, c.stored, false), c.current);
    EXPECT_EQ(s, c.after);
}

INSTANTIATE_TEST_SUITE_P(Files, Load, ::testing::ValuesIn(kLoads), test_rows::rowName<LoadCase>);

TEST(Mixer, WhatCloseSavesStartUpRestores)
{
    MixerState s;
    SetMixerColour(s, MixerSide::Start, 0x00336699, false);
    SetMixerColour(s, MixerSide::End, 0x00102030, false);
    s.text = 0x00ABCDEF;
    const MixerSettings saved = SavedMixer(s);
    EXPECT_EQ(saved.first, 0x00336699u);
    EXPECT_EQ(saved.second, 0x00102030u);
    EXPECT_EQ(saved.colorFont, 0x00ABCDEFu);
    // The start's channels come first, then the end's, each in the order red, green, blue.
    EXPECT_EQ(saved.sliders, (std::array<int, 6>{0x99, 0x66, 0x33, 0x30, 0x20, 0x10}));

    MixerState restored;
    LoadMixer(restored, saved, false);
    // Comparing whole states covers the mix as well. Both colours have a zero top byte, since one
    // rebuilt from sliders could not bring back any other.
    EXPECT_EQ(restored, s);
}

}  // namespace
