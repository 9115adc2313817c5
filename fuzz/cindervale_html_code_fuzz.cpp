// SPDX-License-Identifier: GPL-3.0-or-later
// Cindervale's ParseHtmlCode over any text typed or pasted into the code box.
//
// Properties: three values 0..255; characters after the sixth code character are
// ignored; a leading "#" only moves the pairs; the canonical code of the result
// reads back as the result; a colour's code reads back as the colour.

#include "fuzz_support.h"

#include "colour_codes.h"

#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using fuzz::check;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string shown(text);
    const std::array<int, 3> rgb = cindervale::ParseHtmlCode(text);
    for (const int c : rgb)
        check(c >= 0 && c <= 255, "component out of 0..255", shown);

    const std::size_t first = !text.empty() && text[0] == '#' ? 1 : 0;
    check(cindervale::ParseHtmlCode(text.substr(0, first + 6)) == rgb, "characters after the sixth were read", shown);
    if (first == 1 && (text.size() < 2 || text[1] != '#'))
        check(cindervale::ParseHtmlCode(text.substr(1)) == rgb, "the leading # changed the pairs", shown);

    const std::string code = cindervale::HtmlCode(rgb[0], rgb[1], rgb[2]);
    check(cindervale::ParseHtmlCode(code) == rgb, "canonical code does not read back", code);
    check(cindervale::ValueToCode(cindervale::ColourValue(rgb[0], rgb[1], rgb[2])) == code,
          "colour value's code differs from the components' code", code);

    std::uint32_t value = 0;
    std::memcpy(&value, shown.substr(0, 4).append(4, '\0').data(), sizeof value);
    const std::string valueCode = cindervale::ValueToCode(value);
    check(cindervale::ParseHtmlCode(valueCode) ==
              std::array<int, 3>{int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)},
          "a colour's code does not read back", valueCode);
    return 0;
}
