// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mini window's code box, number line and swatch rules.
//
// Colours are 0x00BBGGRR. Texts are 8-bit (the form passes Latin-1, one byte
// per character, so a text's length is its length in characters).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dovetint {

// The window's transparency key: every pixel of exactly this colour shows what
// lies behind the mini window.
inline constexpr std::uint32_t kFuchsia = 0x00FF00FF;
// What the swatch shows instead of fuchsia after the palette dialog: red 254,
// green 0, blue 255, so that it stays visible.
inline constexpr std::uint32_t kVisibleFuchsia = 0x00FF00FE;

// Red, green and blue of the low three bytes in decimal, joined by " - ":
// 0x000080FF gives "255 - 128 - 0".
std::string ThreeNumberText(std::uint32_t colour);

// The colour a code box text stands for: a text of exactly 7 characters that
// begins with # is read by WEBTEXT_TO_COLOR (either case; bad digits give 0,
// black); any other text stands for nothing and changes nothing.
std::optional<std::uint32_t> CodeBoxColour(std::string_view text);

// The swatch's fill for a colour chosen in the palette dialog: the colour
// itself, but kVisibleFuchsia for exact fuchsia.
std::uint32_t SwatchAfterPalette(std::uint32_t colour);

}  // namespace dovetint
