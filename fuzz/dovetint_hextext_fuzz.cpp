// SPDX-License-Identifier: GPL-3.0-or-later
// Dovetint's HEXTEXT_TO_INT over any text.
//
// Properties: the value std::from_chars gives the same digits (32 bits, a final H
// dropped, 0 for any other character); a value's digits in either case, with or
// without the H, read back as the value.

#include "fuzz_support.h"

#include "dovetint_reference.h"

#include "colour_routines.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using fuzz::check;
    const std::string_view t(reinterpret_cast<const char*>(data), size);
    check(dovetint::HEXTEXT_TO_INT(t) == fuzz::hexText(t), "hexadecimal text read wrongly", std::string(t));

    const std::uint32_t v = fuzz::valueOf(t);
    char digits[9];
    std::snprintf(digits, sizeof digits, "%X", v);
    std::string lower(digits);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    check(dovetint::HEXTEXT_TO_INT(digits) == v, "digits do not read back", digits);
    check(dovetint::HEXTEXT_TO_INT(lower + "h") == v, "lower-case digits with h do not read back", lower);
    check(dovetint::HEXTEXT_TO_INT(std::string(digits) + "H") == v, "digits with H do not read back", digits);
    return 0;
}
