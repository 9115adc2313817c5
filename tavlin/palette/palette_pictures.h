// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three fixed 190 x 190 pictures of the palette panel, drawn by rule.
// Window-free; every picture is Format_RGB32.

#include "colour/colour.h"

#include <QImage>

namespace tavlin {

constexpr int kPaletteSide = 190;

// Web-safe picture: silver (192,192,192) with a 12-row by 18-column grid of cells
// between 1-pixel black lines (horizontal at y = 5, 20, ... 185 from x = 13 to
// 176; vertical at x = 13 and x = 23 + 9k, k = 0..17, from y = 5 to 185). Cells
// are 14 high, 9 wide in the first column and 8 wide in the others.
QImage WebSafePicture();
// Colour of the web-safe cell in row i (0..11) and column j (0..17): red
// 0x33 * (i mod 6), green 0x33 * (3 * (i div 6) + j div 6), blue 0x33 * (j mod 6).
Colour WebSafeCellColour(int row, int column);
// The cell's rectangle inside the picture.
QRect WebSafeCellRect(int row, int column);

// Main picture: hue across (from about 355 degrees at the left, falling 349/189
// degrees a column to about 6 at the right); the upper rows blend the hue with
// white (the weakest channel 248 in row 0 falling by 248/90 a row to 0 at row 90),
// rows 90 to 99 are fully saturated, and lower rows darken in proportion (the
// strongest channel falling from 255 by 248/90 a row to 7 in the bottom row).
QImage MainPicture();
// The hue in degrees [0, 360) of column x of the main picture.
double MainPictureHue(int x);

// Extra picture: red falls from 252 to 4 and blue rises from 3 to 251 across the
// columns (red + blue is 254 or 255), green rises from 3 to 251 down the rows.
QImage ExtraPicture();
// Row y of the extra picture, its kPaletteSide pixels written to `line`.
void ExtraPictureRow(int y, QRgb* line);

}  // namespace tavlin
