// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_routines.h"

#include "platform/screen.h"

#include <algorithm>
#include <cmath>

namespace dovetint {

namespace {

// The top byte that marks a system colour; the low byte is its index in SYS_COLORS. Bit 31 is what
// the conversions test.
constexpr std::uint32_t kSys = 0xFF000000u;

char upper(char c)
{
    // Changes ASCII letters alone, whatever the locale; other bytes pass unchanged.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// 0..15 for a hexadecimal digit of either case, -1 otherwise.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = upper(c);
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool sameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i]))
            return false;
    return true;
}

// Upper-case hexadecimal of v, at least `minDigits` digits.
std::string hex(std::uint32_t v, int minDigits)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // The body runs at least once, so 0 gives "0" and not an empty text.
    do {
        out.insert(out.begin(), kDigits[v & 0xF]);
        v >>= 4;
    } while (v != 0);
    // Pads but does not cut: 0x80FF with six digits becomes "0080FF", while a longer number keeps
    // all its digits.
    if (static_cast<int>(out.size()) < minDigits)
        out.insert(0, static_cast<std::size_t>(minDigits) - out.size(), '0');
    return out;
}

}  // namespace

// Searched by value in COLOR_TO_SYSTEXT and by name in SYSTEXT_TO_COLOR, the first match winning
// in both. The length is part of the type, so a new row needs a larger number than 52.
const std::array<ColorIdent, 52> COLOR_IDENTS = {{
    {"clBlack", 0x00000000},
    {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},
    {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},
    {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},
    {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},
    {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},
    {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},
    {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},
    {"clWhite", 0x00FFFFFF},
    {"clMoneyGreen", 0x00C0DCC0},
    {"clSkyBlue", 0x00F0CAA6},
    {"clCream", 0x00F0FBFF},
    {"clMedGray", 0x00A4A0A0},
    {"clNone", clNone},
    {"clDefault", clDefault},
    {"clScrollBar", kSys | 0},
    {"clBackground", kSys | 1},
    {"clActiveCaption", kSys | 2},
    {"clInactiveCaption", kSys | 3},
    {"clMenu", kSys | 4},
    {"clWindow", kSys | 5},
    {"clWindowFrame", kSys | 6},
    {"clMenuText", kSys | 7},
    {"clWindowText", kSys | 8},
    {"clCaptionText", kSys | 9},
    {"clActiveBorder", kSys | 10},
    {"clInactiveBorder", kSys | 11},
    {"clAppWorkSpace", kSys | 12},
    {"clHighlight", kSys | 13},
    {"clHighlightText", kSys | 14},
    {"clBtnFace", kSys | 15},
    {"clBtnShadow", kSys | 16},
    {"clGrayText", kSys | 17},
    {"clBtnText", kSys | 18},
    {"clInactiveCaptionText", kSys | 19},
    {"clBtnHighlight", kSys | 20},
    {"cl3DDkShadow", kSys | 21},
    {"cl3DLight", kSys | 22},
    {"clInfoText", kSys | 23},
    {"clInfoBk", kSys | 24},
    {"clHotLight", kSys | 26},
    {"clGradientActiveCaption", kSys | 27},
    {"clGradientInactiveCaption", kSys | 28},
    {"clMenuHighlight", kSys | 29},
    {"clMenuBar", kSys | 30},
}};

// The classic grey desktop scheme.
const std::array<SysColor, 30> SYS_COLORS = {{
    {0, 0x00C8D0D4},  // scroll bar
    {1, 0x00A56E3A},  // desktop background
    {2, 0x006A240A},  // active caption
    {3, 0x00808080},  // inactive caption
    {4, 0x00C8D0D4},  // menu
    {5, 0x00FFFFFF},  // window
    {6, 0x00000000},  // window frame
    {7, 0x00000000},  // menu text
    {8, 0x00000000},  // window text
    {9, 0x00FFFFFF},  // caption text
    {10, 0x00C8D0D4},  // active border
    {11, 0x00C8D0D4},  // inactive border
    {12, 0x00808080},  // application work space
    {13, 0x006A240A},  // highlight
    {14, 0x00FFFFFF},  // highlight text
    {15, 0x00C8D0D4},  // button face
    {16, 0x00808080},  // button shadow
    {17, 0x00808080},  // grey text
    {18, 0x00000000},  // button text
    {19, 0x00C8D0D4},  // inactive caption text
    {20, 0x00FFFFFF},  // button highlight
    {21, 0x00404040},  // 3-D dark shadow
    {22, 0x00C8D0D4},  // 3-D light
    {23, 0x00000000},  // tooltip text
    {24, 0x00E1FFFF},  // tooltip background
    {26, 0x00800000},  // hot-tracked item
    {27, 0x00F0CAA6},  // gradient of the active caption
    {28, 0x00C0C0C0},  // gradient of the inactive caption
    {29, 0x00C56A31},  // menu highlight
    {30, 0x00C8D0D4},  // menu bar
}};

std::uint32_t GetSysColor(int index)
{
    // Searched by the stored index, not by position: there is no row 25, so index 26 stands at
    // position 25. An index without a row gives 0, black.
    for (const SysColor& s : SYS_COLORS)
        if (s.index == index)
            return s.value;
    return 0;
}

std::uint32_t ColorToRGB(std::uint32_t v)
{
    // A system colour is looked up by its low byte: 0xFF00000F is index 15 and gives 0x00C8D0D4.
    // Any other value just loses its top byte.
    if (v & 0x80000000u)
        return GetSysColor(static_cast<int>(v & 0xFF));
    return v & 0x00FFFFFFu;
}

std::string COLOR_TO_WEBTEXT(std::uint32_t v, bool shortForm)
{
    const std::uint32_t c = (v & 0x80000000u) ? GetSysColor(static_cast<int>(v & 0xFF)) : v;
    std::string r = hex(c, 6);
    // For 0x000080FF the text "0080FF" turns into "FF0800" here, and the swaps below make it
    // "FF8000".
    std::reverse(r.begin(), r.end());
    // Reversing BBGGRR gives R2R1G2G1B2B1: swap each pair back.
    for (std::size_t i = 0; i + 1 < 6; i += 2)
        std::swap(r[i], r[i + 1]);
    // The short form needs both digits of all three pairs equal: "FF8800" becomes "F80", but
    // "FF8000" stays long because 8 and 0 differ.
    if (shortForm && r[0] == r[1] && r[2] == r[3] && r[4] == r[5])
        r = std::string{r[0], r[2], r[4]};
    return '#' + r;
}

std::uint32_t HEXTEXT_TO_INT(std::string_view t)
{
    // One closing H of either case is allowed, so "FFh" is 255.
    if (!t.empty() && upper(t.back()) == 'H')
        t.remove_suffix(1);
    std::uint32_t result = 0;
    for (char c : t) {
        const int d = hexDigit(c);
        // One bad character makes the whole result 0, not just its digit. An empty text gives 0 as
        // well.
        if (d < 0)
            return 0;
        // Unsigned arithmetic wraps, so of a text longer than eight digits the last eight count.
        result = result * 16u + static_cast<std::uint32_t>(d);
    }
    return result;
}

std::uint32_t WEBTEXT_TO_COLOR(std::string_view t)
{
    // A text without # gives clNone, which a caller can tell from the 0 of bad digits.
    if (t.empty() || t[0] != '#')
        return clNone;
    std::string digits;
    // Puts the pairs into blue, green, red order, since the number is 0x00BBGGRR: "#FF8000"
    // becomes "0080FF". The short "#F80" doubles each digit and becomes "0088FF". Other lengths
    // leave digits empty, which reads as 0.
    if (t.size() == 7)
        digits = {t[5], t[6], t[3], t[4], t[1], t[2]};
    else if (t.size() == 4)
        digits = {t[3], t[3], t[2], t[2], t[1], t[1]};
    return HEXTEXT_TO_INT(digits);
}

std::string COLOR_TO_SYSTEXT(std::uint32_t v, bool ident)
{
    // The value must match exactly: 0x000000FF gives "clRed" with ident and "$000000FF" without
    // it. A value that has no name falls through to the number.
    if (ident)
        for (const ColorIdent& c : COLOR_IDENTS)
            if (c.value == v)
                return c.ident;
    return '$' + hex(v, 8);
}

std::optional<std::uint32_t> SYSTEXT_TO_COLOR(std::string_view t)
{
    // Names come first and must match the whole text apart from case; leading spaces are skipped
    // only for the numbers below.
    for (const ColorIdent& c : COLOR_IDENTS)
        if (sameText(t, c.ident))
            return c.value;

    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i < n && t[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (t[i] == '-' || t[i] == '+')) {
        negative = t[i] == '-';
        ++i;
    }
    bool hexadecimal = false;
    // Hexadecimal is marked by "$", "x" or "0x", after the sign if there is one.
    if (i < n && (t[i] == '$' || t[i] == 'x' || t[i] == 'X')) {
        hexadecimal = true;
        ++i;
    } else if (i + 1 < n && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        hexadecimal = true;
        i += 2;
    }
    // Catches an empty text, and one of spaces, a sign or a prefix with no digit after it.
    if (i == n)
        return std::nullopt;

    std::uint64_t value = 0;
    for (; i < n; ++i) {
        if (hexadecimal) {
            const int d = hexDigit(t[i]);
            if (d < 0)
                return std::nullopt;
            value = value * 16 + static_cast<std::uint64_t>(d);
            // Tested after each digit, so the 64-bit value cannot overflow however long the text
            // is, and leading zeros cost nothing.
            if (value > 0xFFFFFFFFull)  // a ninth significant digit
                return std::nullopt;
        } else {
            if (t[i] < '0' || t[i] > '9')
                return std::nullopt;
            value = value * 10 + static_cast<std::uint64_t>(t[i] - '0');
            // Lets 2147483648 through for now, because it is valid after a minus sign; the check
            // after the loop refuses it without one.
            if (value > 0x80000000ull)
                return std::nullopt;
        }
    }
    if (!hexadecimal && !negative && value > 0x7FFFFFFFull)
        return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(value);
    // Negation is two's complement in 32 bits: "-1" gives 0xFFFFFFFF and "-$FF" gives 0xFFFFFF01.
    return negative ? static_cast<std::uint32_t>(0u - bits) : bits;
}

std::string InvalidIntegerText(std::string_view t)
{
    // kInvalidInteger must contain "%s": the text takes its place, and at + 2 steps over the two
    // characters. The text is appended, not formatted, so a percent sign in it is harmless.
    const std::size_t at = kInvalidInteger.find("%s");
    std::string out;
    out.reserve(kInvalidInteger.size() + t.size());
    out.append(kInvalidInteger.substr(0, at));
    out.append(t);
    out.append(kInvalidInteger.substr(at + 2));
    return out;
}

std::string_view ColorModeName(ColorMode mode)
{
    switch (mode) {
    case ColorMode::WEB: return "WEB";
    case ColorMode::WEBSHORTSUPPORT: return "WEBSHORTSUPPORT";
    case ColorMode::HEX: return "HEX";
    case ColorMode::SYS: return "SYS";
    case ColorMode::SYSIDENTSUPPORT: return "SYSIDENTSUPPORT";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

std::string COLOR_TO_MODETEXT(ColorMode mode, std::uint32_t v)
{
    switch (mode) {
    case ColorMode::WEB: return COLOR_TO_WEBTEXT(v, false);
    case ColorMode::WEBSHORTSUPPORT: return COLOR_TO_WEBTEXT(v, true);
    // The digits are in web order, red first, unlike the number itself: 0x000080FF gives
    // "0xFF8000".
    case ColorMode::HEX: return "0x" + COLOR_TO_WEBTEXT(v, false).substr(1, 6);
    case ColorMode::SYS: return COLOR_TO_SYSTEXT(v, false);
    case ColorMode::SYSIDENTSUPPORT: return COLOR_TO_SYSTEXT(v, true);
    }
    return {};
}

std::optional<std::uint32_t> MODETEXT_TO_COLOR(ColorMode mode, std::string_view t)
{
    switch (mode) {
    case ColorMode::WEB:
    // In the web modes a text that cannot be read still gives a value, clNone or 0, and not an
    // empty optional.
    case ColorMode::WEBSHORTSUPPORT: return WEBTEXT_TO_COLOR(t);
    case ColorMode::HEX: {
        std::string web = "#";
        // The first two characters are dropped unread and at most six are kept, so "0xFF8000" is
        // read as "#FF8000" and "0xF80" as the short "#F80". A text of two characters or fewer
        // leaves "#", which gives 0.
        if (t.size() > 2)
            web += t.substr(2, 6);
        return WEBTEXT_TO_COLOR(web);
    }
    case ColorMode::SYS:
    case ColorMode::SYSIDENTSUPPORT: return SYSTEXT_TO_COLOR(t);
    }
    return std::nullopt;
}

HSL_RECORD COLOR_TO_HSL(std::uint32_t v)
{
    const int r = static_cast<int>(v & 0xFF);
    const int g = static_cast<int>((v >> 8) & 0xFF);
    const int b = static_cast<int>((v >> 16) & 0xFF);
    const int mn = std::min({r, g, b});
    const int mx = std::max({r, g, b});
    const int delta = mx - mn;

    // Each single below is one exact quotient of small integers, computed in
    // double and rounded once to single: double holds enough bits that the two
    // roundings give the single-precision result.
    const float s = mx != 0 ? static_cast<float>(255.0 * delta / mx) : 0.0f;
    float hf;
    // Greys and black have no hue. The -1 becomes -60 below and then 300, so they all report hue
    // 300. This branch also keeps delta = 0 away from the division.
    if (s == 0.0f) {
        hf = -1.0f;
    } else {
        // (g - b) / delta, (b - r) / delta + 2, (r - g) / delta + 4 as one quotient each.
        int numerator;
        // On a tie red goes before green and green before blue: yellow (255, 255, 0) takes the red
        // case, 255 / 255 = 1, hue 60.
        if (r == mx)
            numerator = g - b;
        else if (g == mx)
            numerator = b - r + 2 * delta;
        else
            numerator = r - g + 4 * delta;
        hf = static_cast<float>(static_cast<double>(numerator) / delta);
    }
    hf = static_cast<float>(static_cast<double>(hf) * 60.0);
    // Negative for a colour with red largest and more blue than green: (255, 0, 128) gives about
    // -30.1, so 329.9, which rounds to 330.
    if (hf < 0.0f)
        hf = static_cast<float>(static_cast<double>(hf) + 360.0);

    // Half to even.
    const double h = hf;
    double hue = std::floor(h);
    const double frac = h - hue;
    // 30.5 stays 30 and 31.5 becomes 32. The result can be 360, as for (255, 0, 1), whose hue is
    // about 359.8; it is not folded back to 0.
    if (frac > 0.5 || (frac == 0.5 && std::fmod(hue, 2.0) != 0.0))
        hue += 1.0;

    // 0.392 times S or the largest component, to the nearest integer. Where the
    // exact product is a half (24.5 and 73.5 can occur) it goes up; every other
    // product lies far further from a half than the double's error.
    const auto percent = [](double x) { return static_cast<std::int32_t>(std::floor(0.392 * x + 0.5)); };
    // For 0x000080FF the numerator is 128 and delta 255, so the hue is 30.1, or 30; S and the
    // largest component are both 255, and 0.392 * 255 = 99.96 gives 100 for each.
    return HSL_RECORD{static_cast<std::int32_t>(hue), percent(s), percent(mx)};
}

QImage SCREEN_SNAPSHOT(platform::IScreen& screen)
{
    return screen.snapshot();
}

RgbBoxesRead READ_RGB_BOXES(std::string_view r, std::string_view g, std::string_view b)
{
    const std::string_view boxes[] = {r, g, b};
    // The lengths of all three boxes are checked before any digit, so an empty box or "abcd" gives
    // the range message and "1a" the digits message.
    for (std::string_view t : boxes)
        if (t.empty() || t.size() > 3)
            return {0, kRgbRangeMessage};
    for (std::string_view t : boxes)
        for (char c : t)
            if (c < '0' || c > '9')
                return {0, kRgbDigitsMessage};
    std::uint32_t n[3];
    for (int i = 0; i < 3; ++i) {
        n[i] = 0;
        // At most three digits are left here, so the number is 999 at the most and cannot
        // overflow.
        for (char c : boxes[i])
            n[i] = n[i] * 10 + static_cast<std::uint32_t>(c - '0');
        if (n[i] > 255)
            return {0, kRgbRangeMessage};
    }
    // Packs red into the low byte: 255, 128, 0 gives 0x000080FF. The empty message marks success;
    // the colour alone cannot, since 0 is also a valid black.
    return {n[0] | (n[1] << 8) | (n[2] << 16), {}};
}

}  // namespace dovetint
