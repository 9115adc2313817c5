// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The direct colour edits of Tavlin's colour group: the component boxes' key
// filter, web-safe snapping, lighter, darker and inversion, and the message of a
// text that is not an integer. Window-free.

#include "colour/colour.h"

#include <QString>
#include <string_view>

namespace tavlin {

// Whether a character typed into a component box reaches it. `text` is the box's
// text before the key, `caret` the 0-based caret position.
// Backspace (8) passes; anything but the digits 0..9 is discarded; a digit is
// discarded when the text's first "," is at 1-based position p, more than one
// character follows it, and caret >= p (two digits at most after a comma).
bool KeyFilterPasses(char32_t ch, std::u16string_view text, int caret);

// WebSafe, Lighter and Darker take a component 0..255 and return one; a value
// outside that range is clamped into it first.
// Nearest multiple of 51 of a component 0..255 (0..25 -> 0, 26..76 -> 51, ...).
int WebSafe(int p);
// p + 20, or 255 when p > 235.
int Lighter(int p);
// p - 20, or 0 when p < 20.
int Darker(int p);
// 255 minus each of the low three bytes; top byte 0.
Colour Invert(Colour c);

// What a text that does not convert to an integer is reported as:
// "'<text>' is not a valid integer value".
QString NotIntegerMessage(const QString& text);

}  // namespace tavlin
