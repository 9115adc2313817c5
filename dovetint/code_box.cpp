// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_box.h"

#include "colour_routines.h"

namespace dovetint {

std::string ThreeNumberText(std::uint32_t colour)
{
    return std::to_string(colour & 0xFFu) + " - " + std::to_string((colour >> 8) & 0xFFu) + " - " +
           std::to_string((colour >> 16) & 0xFFu);
}

std::optional<std::uint32_t> CodeBoxColour(std::string_view text)
{
    // The length is tested first, so front() is not reached with an empty text.
    if (text.size() != 7 || text.front() != '#')
        return std::nullopt;
    return WEBTEXT_TO_COLOR(text);
}

std::uint32_t SwatchAfterPalette(std::uint32_t colour)
{
    // Compares all 32 bits, so fuchsia counts here only with a zero top byte.
    return colour == kFuchsia ? kVisibleFuchsia : colour;
}

}  // namespace dovetint
