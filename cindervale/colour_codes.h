// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cindervale's colour arithmetic: reading a component box, the HTML code, the
// non-dithering test and the code parser.
//
// Texts are byte strings with one byte a character (the forms hand them over as
// Latin-1, anything else as '?'), so character positions are byte positions.
// Colour values are 0x00BBGGRR: red in the low byte.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace cindervale {

// The decimal number a component box's text begins with: optional leading blanks
// (spaces, tabs), an optional sign, digits with an optional decimal point and
// fraction, an optional exponent ("e" or "E", optional sign, digits). 0 when the
// text does not begin with a number ("", "abc", "-", "."). A magnitude too large
// for a double reads as +/- infinity, one too small as 0. Never NaN.
double ComponentValue(std::string_view text);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double v);

// A component value rounded (halves to even) and held to 0..255.
int WholeComponent(double v);

// Two upper-case hexadecimal digits of a component value (rounded, held to 0..255):
// 0 -> "00", 10 -> "0A", 255 -> "FF".
std::string HexPair(double v);

// "#" and the three hexadecimal pairs, red first: (51, 102, 255) -> "#3366FF".
std::string HtmlCode(double r, double g, double b);

// True when each of red, green and blue divided by 51 is a whole number (so each is
// one of 0, 51, 102, 153, 204, 255); any fraction fails.
bool IsNonDithering(double r, double g, double b);

// Reads a typed HTML code into red, green and blue (each 0..255). With a leading
// "#" the pairs start at the 2nd, 4th and 6th character, else at the 1st, 3rd and
// 5th. A pair is the two characters from its start (fewer at the end of the text);
// its number is the hexadecimal number it begins with (either case), 0 when it
// does not begin with a hexadecimal digit. No short form is expanded:
// "#FFF" -> (255, 15, 0), "12345" -> (0x12, 0x34, 0x05), "#GG0000" -> (0, 0, 0).
std::array<int, 3> ParseHtmlCode(std::string_view text);

// The HTML code of a colour value (0x00BBGGRR; the top byte is ignored):
// 0x00CC9966 -> "#6699CC".
std::string ValueToCode(std::uint32_t value);

// The colour value of three whole components 0..255.
constexpr std::uint32_t ColourValue(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) | (static_cast<std::uint32_t>(b) << 16);
}

}  // namespace cindervale
