// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four colour-space conversions of Tavlin's colour value and its thirteen code
// notations. Window-free; every function is total over its documented range.
//
// HexOfColor and the "Delphi" notation print a colour's top byte; every other
// notation ignores it.

#include "colour/colour.h"

#include <string>

namespace tavlin {

// "$" and the eight upper-case hexadecimal digits of the whole 32-bit value,
// most significant first: 0x00FF901E gives "$00FF901E".
std::string HexOfColor(Colour value);

// The low 8 bits of b as exactly two upper-case hexadecimal digits: 12 gives "0C".
std::string ByteToHex(int b);

// Hue, lightness and saturation on a 0..240 scale from R, G, B in 0..255, exact
// rational arithmetic rounded to nearest with ties to even. H is 0..239 (160 for
// greys), L and S are 0..240. In this and the three conversions below, an argument
// outside 0..255 is clamped into that range.
struct HLS {
    int H, L, S;
    bool operator==(const HLS&) const = default;
};
HLS CalcHLS(int R, int G, int B);

// C = 255 - R, M = 255 - G, Y = 255 - B.
struct CMY {
    int C, M, Y;
    bool operator==(const CMY&) const = default;
};
CMY CalcCMY(int R, int G, int B);

// Y = trunc(0.299 R + 0.587 G + 0.114 B) evaluated in x87 extended precision
// (64-bit significand, each product rounded, summed left to right);
// U = trunc((R - Y) / 2) + 128; V = trunc((B - Y) / 2) + 128.
struct YUV {
    int Y, U, V;
    bool operator==(const YUV&) const = default;
};
YUV CalcYUV(int R, int G, int B);

// Y as in CalcYUV; I = trunc(0.596 R - 0.274 G - 0.322 B);
// Q = trunc(0.212 R - 0.523 G + 0.311 B), both in extended precision.
struct YIQ {
    int Y, I, Q;
    bool operator==(const YIQ&) const = default;
};
YIQ CalcYIQ(int R, int G, int B);

// All four conversions of one colour, as a refresh computes them.
struct Conversions {
    HLS hls;
    CMY cmy;
    YUV yuv;
    YIQ yiq;
};
Conversions Convert(int R, int G, int B);

constexpr int kNotationCount = 13;

// Item text of notation `index` (0..12), UTF-8: "HTML", "Delphi", "C++", "VBasic",
// "RGB (dec)", "RGB (hex)", "RGB (%%)", "HLS (dec)", "HLS (hex)", "CMY (dec)",
// "CMY (hex)", "YUV (dec)", "YIQ (dec)". Empty for any other index.
std::string NotationName(int index);

// The code text of notation `index` for `value`; `conv` must be Convert() of the
// value's red, green and blue. Empty for an index outside 0..12.
std::string NotationText(int index, Colour value, const Conversions& conv);
// Convenience: computes the conversions itself.
std::string NotationText(int index, Colour value);

}  // namespace tavlin
