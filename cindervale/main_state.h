#pragma once
// The main window's views of the colour as plain data, and the refresh that
// derives them all from the three component box texts, step by step in the order
// the window performs its writes. Also the settings' names and the small text
// rules the window applies.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cindervale {

// Every view of the main window that the refresh writes. Scroll bar positions are
// in the bars' own sense: 0 at the bottom, 255 at the top.
struct MainViews {
    std::array<std::string, 3> boxes{"0", "0", "0"};  // txtR, txtG, txtB
    std::array<int, 3> bars{0, 0, 0};                 // vsR, vsG, vsB
    std::string code = "#000000";                     // txtHtml
    std::string dith = "yes";                         // dith
    std::uint32_t swatch = 0;                         // lblColo, 0x00BBGGRR
    std::string name = "Black";                       // cName
};

// One write the refresh makes to a control, in order.
struct ViewWrite {
    enum class Target { Box, Dith, Code, Swatch, Bar, Name };
    Target target;
    int index = 0;          // which box or bar, 0..2 (red, green, blue)
    std::string text;       // Box, Dith, Code, Name
    int number = 0;         // Bar position, Swatch colour value
};

// The refresh (`UpdateColor`):
//  1. a box whose value is above 255 becomes "255"; then one below 0 becomes "0";
//  2. the hexadecimal pairs of the clamped values;
//  3. the indicator, "yes" or "no";
//  4. the code box, "#" and the pairs;
//  5. the swatch, the colour of the rounded values;
//  6. each scroll bar whose position differs from the rounded value is moved
//     there, and its change writes that position back into its box as plain
//     decimal text (so "007" becomes "7", letters become "0"); a box whose bar
//     does not move keeps its text (an emptied box stays empty at 0);
//  7. the name box, the name of the code or "None".
// `v` ends as the window does; the result lists the refresh's own writes in order
// (the bars' write-backs into their boxes follow from the Bar writes and are not
// listed).
std::vector<ViewWrite> UpdateColor(MainViews& v);

// Where the caret goes when the program replaces a box's text: where it was,
// one further when the new text gained a leading "#", held to the new text.
int CaretAfterRewrite(std::string_view oldText, int oldCaret, std::string_view newText);

// A component box accepts a typed character only when it is a decimal digit or
// Backspace (8); everything else, control characters included, is discarded.
bool AcceptsComponentKey(char32_t ch);

// Settings, string values under HKEY_CURRENT_USER.
inline constexpr const char* kSettingsKey = "Software\\kvt\\Cindervale2k";
inline constexpr const char* kOnTopValue = "OnTop";
inline constexpr const char* kLastCodeValue = "LastCode";
inline constexpr const char* kShowWindowValue = "ShowWindow";
inline constexpr const char* kOnTopDefault = "F";
inline constexpr const char* kLastCodeDefault = "#000000";
inline constexpr const char* kShowWindowDefault = "F";

// A stored "T"/"F" flag: true when its first character, after removing the
// spaces at both ends, is an upper-case "T".
bool FlagIsSet(std::string_view stored);

} // namespace cindervale
