// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Twips, the unit Cindervale's windows are laid out in: 15 twips to a pixel at
// 96 dots per inch.

#include <cmath>

namespace cindervale {

inline constexpr int kTwipsPerPixel = 15;

// Nearest whole pixel (a twips count is never exactly half way between two).
constexpr int TwipsToPixels(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

}  // namespace cindervale
