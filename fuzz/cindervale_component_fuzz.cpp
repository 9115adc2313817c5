// SPDX-License-Identifier: GPL-3.0-or-later
// Cindervale's component value: the decimal number a component box's text begins
// with.
//
// Properties: never NaN; the number C's strtod reads from the same text wherever
// both read the same grammar (no hexadecimal, "inf" or "nan" forms, blanks only
// spaces and tabs), a value too small for a normal double allowed to read as 0;
// the whole component, the hexadecimal pair and the HTML code stay in range.

#include "fuzz_support.h"

#include "colour_codes.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using fuzz::check;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double v = cindervale::ComponentValue(text);
    check(!std::isnan(v), "component value is NaN", text);

    // strtod reads up to a NUL and takes forms the box does not: compare where the
    // two grammars agree.
    const std::string cut = text.substr(0, text.find('\0'));
    std::size_t start = 0;
    while (start < cut.size() && (cut[start] == ' ' || cut[start] == '\t'))
        ++start;
    const bool sameGrammar = cut.find_first_of("xXpPnNiI\n\r\v\f") == std::string::npos;
    if (sameGrammar) {
        const bool number = start < cut.size() && std::strchr("+-.0123456789", cut[start]);
        const double ref = number ? std::strtod(cut.c_str() + start, nullptr) : 0.0;
        const bool tiny = std::fabs(ref) < DBL_MIN;
        check(v == ref || (tiny && v == 0.0), "component value differs from strtod",
              text + " -> " + std::to_string(v) + " vs " + std::to_string(ref));
    }

    const int whole = cindervale::WholeComponent(v);
    check(whole >= 0 && whole <= 255, "whole component out of range", text);
    const std::string code = cindervale::HtmlCode(v, v, v);
    check(code.size() == 7 && code[0] == '#' && code.find_first_not_of("0123456789ABCDEF", 1) == std::string::npos,
          "HTML code not #RRGGBB", code);
    const auto parsed = cindervale::ParseHtmlCode(code);
    check(parsed[0] == whole && parsed[1] == whole && parsed[2] == whole, "HTML code does not read back", code);
    check(cindervale::HexPair(v) == code.substr(1, 2), "hexadecimal pair differs from the code's", code);
    return 0;
}
