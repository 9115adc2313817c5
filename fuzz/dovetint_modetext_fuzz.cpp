// SPDX-License-Identifier: GPL-3.0-or-later
// Dovetint's MODETEXT_TO_COLOR, the code box read back in each notation.
//
// Input: the first byte chooses the notation, the rest is the code box's text.
// Properties: the web notations read as WEBTEXT_TO_COLOR, "HEX" as
// WEBTEXT_TO_COLOR of "#" and characters 3 to 8, the system notations as
// SYSTEXT_TO_COLOR; only those fail; every notation's text of a plain colour
// reads back as that colour, and a system notation's text of any value as the
// value.

#include "fuzz_support.h"

#include "dovetint_reference.h"

#include "colour_routines.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using dovetint::ColorMode;
    using fuzz::check;
    if (size == 0)
        return 0;
    const auto mode = static_cast<ColorMode>(data[0] % 5);
    const std::string_view t(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string shown = std::string(dovetint::ColorModeName(mode)) + ": " + std::string(t);
    const std::optional<std::uint32_t> got = dovetint::MODETEXT_TO_COLOR(mode, t);
    switch (mode) {
    case ColorMode::WEB:
    case ColorMode::WEBSHORTSUPPORT:
        check(got == dovetint::WEBTEXT_TO_COLOR(t), "web notation read wrongly", shown);
        break;
    case ColorMode::HEX:
        check(got == dovetint::WEBTEXT_TO_COLOR("#" + std::string(t.substr(std::min<std::size_t>(2, t.size()), 6))),
              "hex notation read wrongly", shown);
        break;
    case ColorMode::SYS:
    case ColorMode::SYSIDENTSUPPORT:
        check(got == dovetint::SYSTEXT_TO_COLOR(t), "system notation read wrongly", shown);
        break;
    }

    const std::uint32_t v = fuzz::valueOf(t);
    const bool system = mode == ColorMode::SYS || mode == ColorMode::SYSIDENTSUPPORT;
    const std::uint32_t shownValue = system ? v : v & 0x00FFFFFFu;
    const std::string text = dovetint::COLOR_TO_MODETEXT(mode, shownValue);
    check(dovetint::MODETEXT_TO_COLOR(mode, text) == shownValue, "a colour's text does not read back",
          std::string(dovetint::ColorModeName(mode)) + ": " + text);
    return 0;
}
