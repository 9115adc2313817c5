// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_codes.h"
#include "colour_names.h"
#include "test_rows.h"

#include <QColor>
#include <QString>
#include <gtest/gtest.h>
#include <set>

using namespace cindervale;

namespace {

// Failures name the row, not its bytes.
using test_rows::operator<<;

// Checks the table of named colours and the two lookups over it, name to components and code to
// name. The first test pins size, order and spelling, and shows that names and codes are unique
// and written in one canonical form, which lookups by exact text depend on. The lookup tables then
// cover matches and near misses, and the last test compares the entries with Qt's own colour
// keywords in both directions.
TEST(NamedColorsTable, HoldsTheListedEntriesInOrder)
{
    const auto table = NamedColors();
    // Asserted, since the fixed indices below need a table of this size.
    ASSERT_EQ(table.size(), 138u);
    EXPECT_STREQ(table.front().name, "Aliceblue");
    EXPECT_STREQ(table[2].name, "Aqua/Cyan");
    EXPECT_STREQ(table[44].name, "Fuchsia/Magenta");
    EXPECT_STREQ(table[67].name, "Lightgrey");
    EXPECT_STREQ(table[79].name, "Mediumauqamarine");
    EXPECT_STREQ(table.back().name, "YellowGreen");

    // Duplicates collapse in a set, so sizes equal to the table's at the end prove that no name
    // and no code occurs twice.
    std::set<std::string> names;
    std::set<std::string> codes;
    for (std::size_t i = 0; i < table.size(); ++i) {
        names.insert(table[i].name);
        codes.insert(table[i].code);
        const std::string code = table[i].code;
        ASSERT_EQ(code.size(), 7u) << table[i].name;
        // Parses the code, packs it and writes it out again; a code in lower case would come back
        // in upper case and differ. The lambda is there to hold the parsed array inside the
        // expression.
        EXPECT_EQ(code, ValueToCode([&] {
                      const auto rgb = ParseHtmlCode(code);
                      return ColourValue(rgb[0], rgb[1], rgb[2]);
                  }()))
            << "not canonical: " << table[i].name;
        if (i > 0) {
            // Alphabetical, comparing without regard to case ("YellowGreen" after "Yellow").
            std::string a = table[i - 1].name, b = table[i].name;
            // Lowers copies, not the table. The cast to unsigned char matters because tolower is
            // undefined for negative char values.
            for (auto* s : {&a, &b})
                for (char& c : *s)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_LT(a, b) << table[i].name;
        }
    }
    EXPECT_EQ(names.size(), 138u);
    EXPECT_EQ(codes.size(), 138u);
}

struct NameCase {
    const char* name;
    const char* text;
    // Empty when the name has no entry, which keeps a failed lookup apart from Black, whose
    // components are all 0.
    std::optional<std::array<int, 3>> rgb;
};

class NameLookup : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameLookup, MatchesExactText)
{
    EXPECT_EQ(NameToRgb(GetParam().text), GetParam().rgb);
}

// The whole stored text must match, including case, blanks and slash, so "Aqua" alone finds
// nothing. "None", which CodeToName gives for an unnamed code, is not a name either and does not
// convert back.
const NameCase kNameCases[] = {
    {"merged_aqua", "Aqua/Cyan", std::array{0, 255, 255}},
    {"merged_fuchsia", "Fuchsia/Magenta", std::array{255, 0, 255}},
    {"yellow_green", "YellowGreen", std::array{0x9A, 0xCD, 0x32}},
    {"misspelt_kept", "Mediumauqamarine", std::array{0x66, 0xCD, 0xAA}},
    {"lightgrey", "Lightgrey", std::array{0xD3, 0xD3, 0xD3}},
    {"black", "Black", std::array{0, 0, 0}},
    {"lower_case_fails", "yellowgreen", std::nullopt},
    {"one_capital_fails", "Yellowgreen", std::nullopt},
    {"correct_spelling_absent", "Mediumaquamarine", std::nullopt},
    {"single_aqua_absent", "Aqua", std::nullopt},
    {"lightgray_absent", "Lightgray", std::nullopt},
    {"grey_absent", "Grey", std::nullopt},
    {"blank_not_trimmed", " Black", std::nullopt},
    {"none_is_no_entry", "None", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Names, NameLookup, ::testing::ValuesIn(kNameCases), test_rows::rowName<NameCase>);

struct CodeCase {
    const char* name;
    const char* code;
    const char* result;
};

class CodeLookup : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeLookup, NamesCode)
{
    EXPECT_EQ(CodeToName(GetParam().code), GetParam().result);
}

// Codes are compared as text: "#00ffff" and "00FFFF" mean the colour of "#00FFFF" but get "None".
// Callers have to pass the canonical form.
const CodeCase kCodeCases[] = {
    {"aqua", "#00FFFF", "Aqua/Cyan"},       {"magenta", "#FF00FF", "Fuchsia/Magenta"},
    {"lightgrey", "#D3D3D3", "Lightgrey"},  {"gray", "#808080", "Gray"},
    {"black", "#000000", "Black"},          {"white", "#FFFFFF", "White"},
    {"unnamed", "#123456", "None"},         {"lower_case_no_match", "#00ffff", "None"},
    {"no_hash_no_match", "00FFFF", "None"}, {"yellow_green", "#9ACD32", "YellowGreen"},
};

INSTANTIATE_TEST_SUITE_P(Codes, CodeLookup, ::testing::ValuesIn(kCodeCases), test_rows::rowName<CodeCase>);

}  // namespace

namespace {

// The table against an independent copy of the keywords: Qt's own list of them.
TEST(NamedColorsTable, AgreesWithTheStandardKeywords)
{
    // Keywords reached from the table, used below for the opposite check.
    std::set<QString> covered;
    for (const NamedColor& c : NamedColors()) {
        QString name = QString::fromLatin1(c.name).toLower();
        // Qt does not know the table's spelling, so the standard one is used for this entry;
        // otherwise the validity check would fail.
        if (name == QLatin1String("mediumauqamarine"))
            name = QStringLiteral("mediumaquamarine");
        // A merged entry such as "Aqua/Cyan" stands for two keywords, and both must have its code.
        for (const QString& keyword : name.split(u'/')) {
            const QColor standard = QColor::fromString(keyword);
            ASSERT_TRUE(standard.isValid()) << c.name;
            EXPECT_EQ(standard.name(QColor::HexRgb).toUpper(), QString::fromLatin1(c.code)) << c.name;
            covered.insert(keyword);
        }
    }
    // Keywords the table leaves out on purpose. The set is only consulted while walking Qt's list,
    // so a keyword here that Qt lacks does no harm.
    const std::set<QString> omitted = {
        QStringLiteral("darkgrey"),  QStringLiteral("darkslategrey"), QStringLiteral("dimgrey"),
        QStringLiteral("grey"),      QStringLiteral("lightgray"),     QStringLiteral("lightslategrey"),
        QStringLiteral("slategrey"), QStringLiteral("transparent"),   QStringLiteral("rebeccapurple")};
    // The opposite direction: a keyword in Qt's list that is neither covered nor omitted fails,
    // even if a Qt update brought it in.
    for (const QString& keyword : QColor::colorNames()) {
        if (!omitted.count(keyword)) {
            EXPECT_TRUE(covered.count(keyword)) << "missing " << keyword.toStdString();
        }
    }
    // The 138 entries include two merged ones, each adding a second keyword: 136 + 4 = 140.
    EXPECT_EQ(covered.size(), 140u);
}

}  // namespace
