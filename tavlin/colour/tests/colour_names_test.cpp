// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/colour_names.h"
#include "colour/notations.h"
#include "test_rows.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

namespace tavlin {
namespace {

using test_rows::operator<<;

// The keyword table as Qt publishes it (the SVG colour keywords), in our spelling:
// fuchsia spelled "fuschia", the "grey" spellings and "transparent" left out.
std::set<std::string> PublishedNamesInOurSpelling()
{
    std::set<std::string> out;
    for (const QString& name : QColor::colorNames()) {
        // Qt lists both gray and grey spellings, and a transparent entry. Either would show up as
        // an extra name in the set comparison.
        if (name.contains(QLatin1String("grey")) || name == QLatin1String("transparent"))
            continue;
        out.insert(name == QLatin1String("fuchsia") ? std::string("fuschia") : name.toStdString());
    }
    return out;
}

TEST(ColourNames, TableHolds140NamesInAlphabeticalOrder)
{
    ASSERT_EQ(ColorNames.size(), 140u);
    EXPECT_EQ(ColorNames.front(), "aliceblue");
    EXPECT_EQ(ColorNames.back(), "yellowgreen");
    EXPECT_EQ(ColorNames[45], "fuschia");
    EXPECT_TRUE(std::is_sorted(ColorNames.begin(), ColorNames.end()));
    // is_sorted accepts equal neighbours, so this check rules out duplicates; together the two
    // require strictly ascending names.
    EXPECT_EQ(std::adjacent_find(ColorNames.begin(), ColorNames.end()), ColorNames.end());
    for (std::string_view name : ColorNames) {
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << name;
        EXPECT_EQ(name.find("grey"), std::string_view::npos) << name;
    }
}

TEST(ColourNames, NamesAreThePublishedKeywordsWithOurTwoDifferences)
{
    // A set drops order and repeats, which the table test above checks on the array itself.
    // Comparing whole sets catches a missing name as well as an added one.
    const std::set<std::string> ours(ColorNames.begin(), ColorNames.end());
    EXPECT_EQ(ours, PublishedNamesInOurSpelling());
}

TEST(ColourNames, EveryValueIsThePublishedColourOfItsName)
{
    for (int i = 0; i < kColorNameCount; ++i) {
        const std::string name(ColorNames[i]);
        // The table's spelling is mapped back, because Qt knows the colour only as fuchsia.
        const QColor published = QColor::fromString(name == "fuschia" ? "fuchsia" : name);
        // Ends the test here, so the components of an invalid colour are never compared.
        ASSERT_TRUE(published.isValid()) << name;
        EXPECT_EQ(ColorValues[i], MakeColour(published.red(), published.green(), published.blue())) << name;
        EXPECT_EQ(ColorValues[i] >> 24, 0u) << name;
    }
}

// Ties a name, its position and its colour together, so a shift in one of the two parallel tables
// fails a row.
struct NamedCase {
    const char* name;
    int index;
    const char* html;  // the "HTML" code of the entry's colour
};
// Includes both ends of the table and the two pairs that share a colour under different indices:
// aqua with cyan, and fuschia with magenta.
const NamedCase kNamedCases[] = {
    {"aliceblue", 0, "#F0F8FF"}, {"aqua", 2, "#00FFFF"},          {"black", 7, "#000000"},
    {"cyan", 20, "#00FFFF"},     {"darkseagreen", 33, "#8FBC8F"}, {"dodgerblue", 41, "#1E90FF"},
    {"fuschia", 45, "#FF00FF"},  {"gray", 50, "#808080"},         {"magenta", 79, "#FF00FF"},
    {"white", 136, "#FFFFFF"},   {"yellowgreen", 139, "#9ACD32"},
};

class NamedColourTest : public ::testing::TestWithParam<NamedCase> {};

TEST_P(NamedColourTest, NameAndCodeOfTheEntry)
{
    const NamedCase& c = GetParam();
    EXPECT_EQ(ColorNameAt(c.index), c.name);
    // Must hold before the optional is dereferenced below.
    ASSERT_TRUE(ColorValueAt(c.index));
    EXPECT_EQ(NotationText(0, *ColorValueAt(c.index)), c.html);
}

INSTANTIATE_TEST_SUITE_P(ColourNames, NamedColourTest, ::testing::ValuesIn(kNamedCases), test_rows::rowName<NamedCase>);

TEST(ColourNames, StoredWithRedInTheLowByte)
{
    // The literals read blue, green, red from the left: #F0F8FF has red F0, which lands in the low
    // byte, and blue FF in the third.
    EXPECT_EQ(ColorValues[0], 0x00FFF8F0u);  // aliceblue #F0F8FF
    EXPECT_EQ(ColorValues[41], 0x00FF901Eu);  // dodgerblue #1E90FF
    EXPECT_EQ(NotationText(1, ColorValues[41]), "$00FF901E");
    // Black has no hue of its own; CalcHLS reports 160 for greys, with saturation 0.
    EXPECT_EQ(NotationText(7, ColorValues[7]), "160,0,0");  // black in "HLS (dec)"
}

TEST(ColourNames, LookupsOutsideTheTableGiveNothing)
{
    // -1 and 140 are the nearest indices on each side of the valid range 0..139, so an off-by-one
    // bound would show here.
    EXPECT_EQ(ColorNameAt(-1), "");
    EXPECT_EQ(ColorNameAt(140), "");
    EXPECT_FALSE(ColorValueAt(-1));
    EXPECT_FALSE(ColorValueAt(140));
}

}  // namespace
}  // namespace tavlin
