// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dovetint's text readers written a second way, from the standard library's
// number parsing, for the fuzz targets to compare with.

#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

inline bool isHex(char c)
{
    return c != '\0' && std::strchr("0123456789abcdefABCDEF", c);
}

// Hexadecimal digits (a final h or H dropped) as 32 bits, wrapping; 0 for an empty
// text or any other character.
inline std::uint32_t hexText(std::string_view t)
{
    if (!t.empty() && (t.back() == 'h' || t.back() == 'H'))
        t.remove_suffix(1);
    for (const char c : t)
        if (!isHex(c))
            return 0;
    // The value modulo 2^32 is the value of the last eight digits.
    if (t.size() > 8)
        t.remove_prefix(t.size() - 8);
    std::uint32_t v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v, 16);
    return v;
}

// A 32-bit integer as the system-number reader takes it, identifiers aside.
inline std::optional<std::uint32_t> sysNumber(std::string_view t)
{
    std::size_t i = t.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return std::nullopt;
    bool negative = false;
    if (t[i] == '-' || t[i] == '+')
        negative = t[i++] == '-';
    int base = 10;
    if (i < t.size() && (t[i] == '$' || t[i] == 'x' || t[i] == 'X'))
        base = 16, ++i;
    else if (t.substr(i, 2) == "0x" || t.substr(i, 2) == "0X")
        base = 16, i += 2;
    std::string digits(t.substr(i));
    if (digits.empty())
        return std::nullopt;
    for (const char c : digits)
        if (base == 16 ? !isHex(c) : !(c >= '0' && c <= '9'))
            return std::nullopt;
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() > (base == 16 ? 8u : 10u))
        return std::nullopt;
    std::uint64_t v = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), v, base);
    if (base == 10 && v > (negative ? 0x80000000ull : 0x7FFFFFFFull))
        return std::nullopt;
    return static_cast<std::uint32_t>(negative ? 0ull - v : v);
}

// The first four bytes of an input as a colour value.
inline std::uint32_t valueOf(std::string_view t)
{
    std::uint32_t v = 0;
    std::memcpy(&v, std::string(t.substr(0, 4)).append(4, '\0').data(), sizeof v);
    return v;
}

}  // namespace fuzz
