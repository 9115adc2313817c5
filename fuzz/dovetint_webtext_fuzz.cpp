// SPDX-License-Identifier: GPL-3.0-or-later
// Dovetint's WEBTEXT_TO_COLOR over any text.
//
// Properties: clNone for a text that does not begin with "#"; otherwise the value
// of the digits b1 b2 g1 g2 r1 r2 (#RRGGBB) or b b g g r r (#RGB) as HEXTEXT_TO_INT
// reads them, 0 for another length; always a plain colour or clNone; a colour's
// code, long or short, reads back as the colour.

#include "fuzz_support.h"

#include "dovetint_reference.h"

#include "colour_routines.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using fuzz::check;
    const std::string_view t(reinterpret_cast<const char*>(data), size);
    const std::string shown(t);
    const std::uint32_t got = dovetint::WEBTEXT_TO_COLOR(t);
    std::uint32_t want = 0;
    if (t.empty() || t[0] != '#')
        want = dovetint::clNone;
    else if (t.size() == 7)
        want = fuzz::hexText(std::string{t[5], t[6], t[3], t[4], t[1], t[2]});
    else if (t.size() == 4)
        want = fuzz::hexText(std::string{t[3], t[3], t[2], t[2], t[1], t[1]});
    check(got == want, "web code read wrongly", shown);
    check(got <= 0x00FFFFFFu || got == dovetint::clNone, "web code gave neither a plain colour nor clNone", shown);

    const std::uint32_t plain = fuzz::valueOf(t) & 0x00FFFFFFu;
    for (const bool shortForm : {false, true}) {
        const std::string code = dovetint::COLOR_TO_WEBTEXT(plain, shortForm);
        check(dovetint::WEBTEXT_TO_COLOR(code) == plain, "a colour's web code does not read back", code);
    }
    return 0;
}
