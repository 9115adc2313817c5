// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's views of the colour as plain data, and the refresh that
// derives them all from the three component box texts, step by step in the order
// the window performs its writes. Also the small text rules the window applies.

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
    std::array<int, 3> bars{0, 0, 0};  // vsR, vsG, vsB
    std::string code = "#000000";  // txtHtml
    std::string dith = "yes";  // dith
    std::uint32_t swatch = 0;  // lblColo, 0x00BBGGRR
    std::string name = "Black";  // cName
};

// One write the refresh makes to a control, in order.
struct ViewWrite {
    enum class Target { Box, Dith, Code, Swatch, Bar, Name };
    Target target;
    int index = 0;  // which box or bar, 0..2 (red, green, blue)
    std::string text;  // Box, Dith, Code, Name
    int number = 0;  // Bar position, Swatch colour value
};

// The refresh that the window's UpdateColor performs, as data:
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
std::vector<ViewWrite> DeriveViews(MainViews& v);

// Where the caret goes when the program rewrites a box's text `oldText`, with the
// caret at `oldCaret`, into `newText`: after as many of the characters the user
// left before the caret as the new text keeps, so typing goes on where it was.
// Both hold the result to the new text.
//
// The code box: the characters after a leading "#" count; a "#" the rewrite adds
// stands before them ("3" with the caret at 1 becomes "#300000" at 2).
int CodeCaretAfterRewrite(std::string_view oldText, int oldCaret, std::string_view newText);
// A component box: the characters after the leading zeros count, and the caret
// goes after the new text's leading zeros and as many characters ("007" at 3
// becomes "7" at 1, "05" at 2 becomes "5" at 1, "" at 0 becomes "0" at 1, so a
// digit typed next follows the zero and the refresh drops it).
int ComponentCaretAfterRewrite(std::string_view oldText, int oldCaret, std::string_view newText);

// A component box accepts a typed character only when it is a decimal digit or
// Backspace (8); everything else, control characters included, is discarded.
bool AcceptsComponentKey(char32_t ch);

}  // namespace cindervale
