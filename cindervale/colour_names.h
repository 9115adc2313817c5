// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 138 named HTML colours of the name box, in alphabetical order, and the two
// lookups between names and codes.
//
// Names are written as the name box lists them: "Aqua/Cyan" and "Fuchsia/Magenta"
// are single entries, "Mediumauqamarine" keeps its spelling, "Lightgrey" is the one
// "grey", "YellowGreen" has a second capital. Lookups compare whole texts, case
// sensitive, in table order.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cindervale {

struct NamedColor {
    const char* name;
    const char* code;  // "#RRGGBB", upper case
};

std::span<const NamedColor> NamedColors();

// The components of the entry named exactly `name`, or nothing.
std::optional<std::array<int, 3>> NameToRgb(std::string_view name);

// The name of the entry whose code is exactly `code`, or "None".
std::string CodeToName(std::string_view code);

}  // namespace cindervale
