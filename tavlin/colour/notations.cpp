// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/notations.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

namespace tavlin {

// The luma, I and Q sums are defined by their evaluation in the x87 double-extended
// format; a long double of any other width gives different results on whole-number
// sums (the greys 63, 126, ... and grey 1).
static_assert(std::numeric_limits<long double>::digits == 64,
              "the YUV and YIQ sums need a long double with a 64-bit significand");

namespace {

int Clamp255(int v)
{
    return std::clamp(v, 0, 255);
}

// num / den rounded to the nearest integer, ties to the even one; den > 0.
int RoundHalfEven(long long num, long long den)
{
    long long q = num / den;
    long long r = num % den;
    if (r < 0) {  // make q the floor and r the non-negative remainder
        --q;
        r += den;
    }
    const long long twice = 2 * r;
    if (twice > den || (twice == den && (q & 1) != 0))
        ++q;
    return static_cast<int>(q);
}

// The sums are written out as the format defines them: each product rounded to
// long double, the first two terms combined, then the third.
int Luma(int R, int G, int B)
{
    const long double r = R, g = G, b = B;
    return static_cast<int>((0.299L * r + 0.587L * g) + 0.114L * b);
}

int InPhase(int R, int G, int B)
{
    const long double r = R, g = G, b = B;
    return static_cast<int>((0.596L * r - 0.274L * g) - 0.322L * b);
}

int Quadrature(int R, int G, int B)
{
    const long double r = R, g = G, b = B;
    return static_cast<int>((0.212L * r - 0.523L * g) + 0.311L * b);
}

std::string Decimal3(int a, int b, int c)
{
    return std::to_string(a) + ',' + std::to_string(b) + ',' + std::to_string(c);
}

std::string Hex3(int a, int b, int c)
{
    return ByteToHex(a) + ',' + ByteToHex(b) + ',' + ByteToHex(c);
}

// 100 * c / 255 rounded to nearest; 20c/51 is never exactly halfway.
int Percent(int c)
{
    return (40 * c + 51) / 102;
}

constexpr std::array<const char*, kNotationCount> kNames = {
    "HTML",      "Delphi",    "C++",       "VBasic",    "RGB (dec)", "RGB (hex)", "RGB (%%)",
    "HLS (dec)", "HLS (hex)", "CMY (dec)", "CMY (hex)", "YUV (dec)", "YIQ (dec)",
};

}  // namespace

std::string HexOfColor(Colour value)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%.8X", static_cast<unsigned>(value));
    return buf;
}

std::string ByteToHex(int b)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const unsigned v = static_cast<unsigned>(b) & 0xFFu;
    return {kDigits[v >> 4], kDigits[v & 0xFu]};
}

HLS CalcHLS(int R, int G, int B)
{
    R = Clamp255(R);
    G = Clamp255(G);
    B = Clamp255(B);
    const int mx = std::max({R, G, B});
    const int mn = std::min({R, G, B});

    HLS out{};
    out.L = RoundHalfEven(240LL * (mx + mn) + 255, 510);
    if (mx == mn) {
        out.H = 160;
        out.S = 0;
        return out;
    }

    // S = (240 a + d / 2) / d = (480 a + d) / (2 d)
    const long long a = mx - mn;
    const long long d = out.L <= 120 ? mx + mn : 510 - mx - mn;
    out.S = RoundHalfEven(480 * a + d, 2 * d);

    int H;
    if (R == mx)
        H = RoundHalfEven(40LL * (G - B), a);
    else if (G == mx)
        H = RoundHalfEven(80 * a + 40LL * (B - R), a);
    else
        H = RoundHalfEven(160 * a + 40LL * (R - G), a);
    if (H < 0)
        H += 240;
    if (H > 240)
        H -= 240;
    out.H = H;
    return out;
}

CMY CalcCMY(int R, int G, int B)
{
    return {255 - Clamp255(R), 255 - Clamp255(G), 255 - Clamp255(B)};
}

YUV CalcYUV(int R, int G, int B)
{
    R = Clamp255(R);
    G = Clamp255(G);
    B = Clamp255(B);
    const int Y = Luma(R, G, B);
    return {Y, (R - Y) / 2 + 128, (B - Y) / 2 + 128};
}

YIQ CalcYIQ(int R, int G, int B)
{
    R = Clamp255(R);
    G = Clamp255(G);
    B = Clamp255(B);
    return {Luma(R, G, B), InPhase(R, G, B), Quadrature(R, G, B)};
}

Conversions Convert(int R, int G, int B)
{
    return {CalcHLS(R, G, B), CalcCMY(R, G, B), CalcYUV(R, G, B), CalcYIQ(R, G, B)};
}

std::string NotationName(int index)
{
    if (index < 0 || index >= kNotationCount)
        return {};
    return kNames[static_cast<std::size_t>(index)];
}

std::string NotationText(int index, Colour value, const Conversions& conv)
{
    const int r = Red(value), g = Green(value), b = Blue(value);
    const std::string RR = ByteToHex(r), GG = ByteToHex(g), BB = ByteToHex(b);
    switch (index) {
    case 0: return "#" + RR + GG + BB;
    case 1: return HexOfColor(value);
    case 2: return "0x" + BB + GG + RR;
    case 3: return "&H00" + BB + GG + RR + "&";
    case 4: return Decimal3(r, g, b);
    case 5: return RR + ',' + GG + ',' + BB;
    case 6: return Decimal3(Percent(r), Percent(g), Percent(b));
    case 7: return Decimal3(conv.hls.H, conv.hls.L, conv.hls.S);
    case 8: return Hex3(conv.hls.H, conv.hls.S, conv.hls.L);
    case 9: return Decimal3(conv.cmy.C, conv.cmy.M, conv.cmy.Y);
    case 10: return Hex3(conv.cmy.C, conv.cmy.M, conv.cmy.Y);
    case 11: return Decimal3(conv.yuv.Y, conv.yuv.U, conv.yuv.V);
    case 12: return Decimal3(conv.yiq.Y, conv.yiq.I, conv.yiq.Q);
    default: return {};
    }
}

std::string NotationText(int index, Colour value)
{
    return NotationText(index, value, Convert(Red(value), Green(value), Blue(value)));
}

}  // namespace tavlin
