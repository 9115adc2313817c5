// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 140 web colour names of the list "Цвет по именам" and their colours:
// constant tables, ColorValues[i] being the colour of ColorNames[i].
//
// The names are lower-case ASCII in alphabetical order, aliceblue first and
// yellowgreen last: the CSS and SVG colour keywords with their published values,
// except that the seven spellings with "grey" are left out (their "gray" twins
// are in) and fuchsia is spelled "fuschia" (#FF00FF, entry 45). aqua and cyan
// share #00FFFF, "fuschia" and magenta #FF00FF.

#include "colour/colour.h"

#include <array>
#include <optional>
#include <string_view>

namespace tavlin {

inline constexpr int kColorNameCount = 140;

extern const std::array<std::string_view, kColorNameCount> ColorNames;
extern const std::array<Colour, kColorNameCount> ColorValues;

// Name of entry `index`; empty outside 0..139.
std::string_view ColorNameAt(int index);
// Colour of entry `index`; empty outside 0..139 (-1: nothing chosen).
std::optional<Colour> ColorValueAt(int index);

}  // namespace tavlin
