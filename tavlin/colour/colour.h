// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tavlin's colour value and its components. Window-free.
//
// A colour value is 0x00BBGGRR: red in the low byte, green in the second, blue in
// the third. The top byte is normally 0; a value carries a non-zero one through
// unchanged (the swatch keeps it, the "Delphi" notation prints it).

#include <cstdint>

namespace tavlin {

using Colour = std::uint32_t;

constexpr int Red(Colour c)
{
    return static_cast<int>(c & 0xFFu);
}
constexpr int Green(Colour c)
{
    return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int Blue(Colour c)
{
    return static_cast<int>((c >> 16) & 0xFFu);
}
// Components are taken as their low 8 bits; the top byte is 0.
constexpr Colour MakeColour(int r, int g, int b)
{
    return (static_cast<Colour>(r) & 0xFFu) | ((static_cast<Colour>(g) & 0xFFu) << 8) |
           ((static_cast<Colour>(b) & 0xFFu) << 16);
}

}  // namespace tavlin
