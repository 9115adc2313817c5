// SPDX-License-Identifier: GPL-3.0-or-later
// Dovetint's SYSTEXT_TO_COLOR over any text.
//
// Properties: an identifier of COLOR_IDENTS in any letter case gives its value;
// any other text reads as std::from_chars reads the same integer (32 bits, "$",
// "x" or "0x" hexadecimal of at most eight significant digits, decimal within the
// signed 32-bit range) or fails; SYSTEXT_TO_COLOR(COLOR_TO_SYSTEXT(v)) is v, with
// identifiers and without.

#include "fuzz_support.h"

#include "dovetint_reference.h"

#include "colour_routines.h"

#include <string>
#include <string_view>

namespace {

std::optional<std::uint32_t> identValue(std::string_view t)
{
    for (const dovetint::ColorIdent& c : dovetint::COLOR_IDENTS) {
        const std::string_view id = c.ident;
        if (id.size() != t.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < id.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(id[i])) == std::tolower(static_cast<unsigned char>(t[i]));
        if (same)
            return c.value;
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using fuzz::check;
    const std::string_view t(reinterpret_cast<const char*>(data), size);
    const std::string shown(t);
    const std::optional<std::uint32_t> got = dovetint::SYSTEXT_TO_COLOR(t);
    const std::optional<std::uint32_t> ident = identValue(t);
    check(got == (ident ? ident : fuzz::sysNumber(t)), "system number read wrongly", shown);
    if (!got)
        check(dovetint::InvalidIntegerText(t) == "'" + shown + "' is not a valid integer value",
              "conversion message does not name the text", shown);

    const std::uint32_t v = fuzz::valueOf(t);
    for (const bool withIdent : {false, true}) {
        const std::string text = dovetint::COLOR_TO_SYSTEXT(v, withIdent);
        check(dovetint::SYSTEXT_TO_COLOR(text) == v, "a value's system text does not read back", text);
    }
    return 0;
}
