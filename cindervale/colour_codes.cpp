// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_codes.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace cindervale {

namespace {

// Converts between typed text, numeric components, HTML codes and packed colour values.
// ComponentValue reads text into a double that may be fractional, negative or infinite;
// WholeComponent rounds that and holds it to a byte, and HtmlCode builds its text on this through
// HexPair. IsNonDithering instead tests the unrounded number. ParseHtmlCode and ValueToCode work
// on hexadecimal digits alone. Bad text yields numbers rather than errors.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

constexpr char kHex[] = "0123456789ABCDEF";

}  // namespace

// Scans the number by hand to find where it ends, then converts just that stretch with from_chars.
// The sign is kept apart because from_chars accepts no plus sign.
double ComponentValue(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    std::size_t intDigits = 0;  // significant digits before the point
    std::size_t leadingZeros = 0;  // zeros after the point before the first digit
    bool seenNonZero = false;
    bool anyDigit = false;
    while (i < n && isDigit(text[i])) {
        anyDigit = true;
        if (text[i] != '0')
            seenNonZero = true;
        if (seenNonZero)
            ++intDigits;
        ++i;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            anyDigit = true;
            if (text[i] != '0')
                seenNonZero = true;
            else if (!seenNonZero)
                ++leadingZeros;
            ++i;
        }
    }
    if (!anyDigit)
        return 0.0;
    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent counts only if a digit follows, so "5em" stops before the e and reads as 5.
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j])) {
                // Stops growing once it reaches 100000, so a long exponent cannot overflow; the
                // remaining digits are still consumed.
                if (exponent < 100000)
                    exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (expNegative)
                exponent = -exponent;
            i = j;
        }
    }
    const std::string_view number = text.substr(start, i - start);
    double value = 0.0;
    const auto [ptr, ec] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: tell which by the decimal magnitude.
        const long long magnitude = intDigits > 0 ? static_cast<long long>(intDigits) + exponent
                                                  : exponent - static_cast<long long>(leadingZeros);
        value = magnitude > 0 && seenNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

double RoundHalfEven(double v)
{
    if (!std::isfinite(v))
        return v;
    const double f = std::floor(v);
    const double d = v - f;
    if (d < 0.5)
        return f;
    if (d > 0.5)
        return f + 1.0;
    // An exact half: -2.5 has floor -3, which is odd, so the result is -2.
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

int WholeComponent(double v)
{
    const double r = RoundHalfEven(v);
    // Written as a negation so that NaN also gives 0. Both limits come before the cast, since
    // casting an out-of-range double to int is undefined.
    if (!(r > 0.0))
        return 0;
    if (r > 255.0)
        return 255;
    return static_cast<int>(r);
}

std::string HexPair(double v)
{
    const int c = WholeComponent(v);
    return std::string{kHex[c >> 4], kHex[c & 15]};
}

std::string HtmlCode(double r, double g, double b)
{
    std::string code = "#";
    code += HexPair(r);
    code += HexPair(g);
    code += HexPair(b);
    return code;
}

bool IsNonDithering(double r, double g, double b)
{
    for (const double v : {r, g, b}) {
        // 51.2 fails although its pair is "33", because the quotient is about 1.004.
        const double q = v / 51.0;
        if (q != RoundHalfEven(q))
            return false;
    }
    return true;
}

std::array<int, 3> ParseHtmlCode(std::string_view text)
{
    const std::size_t first = !text.empty() && text.front() == '#' ? 1 : 0;
    std::array<int, 3> out{0, 0, 0};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t at = first + 2 * k;
        if (at >= text.size())
            break;
        const int hi = hexDigit(text[at]);
        if (hi < 0)
            continue;
        // A bad or absent second digit leaves a one-digit number: "3G" gives 3, not 48.
        const int lo = at + 1 < text.size() ? hexDigit(text[at + 1]) : -1;
        out[k] = lo < 0 ? hi : hi * 16 + lo;
    }
    return out;
}

std::string ValueToCode(std::uint32_t value)
{
    std::string s = "#";
    for (const int shift : {0, 8, 16}) {
        const unsigned c = (value >> shift) & 0xFFu;
        s += kHex[c >> 4];
        s += kHex[c & 15];
    }
    return s;
}

}  // namespace cindervale
