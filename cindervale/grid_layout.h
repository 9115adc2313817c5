// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid window's 216 non-dithering swatches and where the window goes beside
// the main window. All positions in twips.

#include <cstdint>
#include <span>

namespace cindervale {

inline constexpr int kSwatchSize = 135;  // each swatch is 135 x 135 twips

struct GridSwatch {
    int left;
    int top;
    // Components as digits 0..5, each worth 51: (2, 1, 0) is #663300.
    int r, g, b;

    // The swatch's colour value, 0x00BBGGRR.
    std::uint32_t colour() const
    {
        return static_cast<std::uint32_t>(r * 51) | (static_cast<std::uint32_t>(g * 51) << 8) |
               (static_cast<std::uint32_t>(b * 51) << 16);
    }
};

// The swatches from top to bottom and left to right within a row; each of the 216
// web-safe colours once.
std::span<const GridSwatch> GridSwatches();

struct GridPlace {
    int left;
    int top;
};

// Where the grid window goes: at the main window's top, to its right when the
// screen has room for the grid there, else to its left (even off the screen).
// Outer positions and sizes, twips.
GridPlace GridPlacement(int mainLeft, int mainTop, int mainWidth, int gridWidth, int screenWidth);

}  // namespace cindervale
