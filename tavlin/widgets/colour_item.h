// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One item of Tavlin's owner-drawn colour lists, the history and the named
// colours: a swatch with a one-pixel black outline and a text right of it.
// Window-free: draws on any QPainter (a list's viewport, a QImage).
//
// Coordinates are the list's own pixels. An item is 16 pixels high. Its swatch
// runs from (rect.left + 2, rect.top + 2) to x = swatchRight, y = rect.top + 15,
// both ends exclusive, so it is 13 pixels high and, in a list whose items start at
// x = 0, swatchRight - 2 pixels wide. The text's top-left corner is at
// (textLeft, rect.top), whatever rect.left is.

#include "colour/colour.h"

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace tavlin {

inline constexpr int kItemHeight = 16;

struct ItemLayout {
    int swatchRight;  // x where the swatch ends (exclusive)
    int textLeft;  // x of the text's left edge
};

// History entries: a swatch 74 wide, the text at x = 86.
inline constexpr ItemLayout kHistoryItem{76, 86};
// Named colours: a swatch 22 wide, the name at x = 30.
inline constexpr ItemLayout kNameItem{24, 30};

// What the list gives an item: its background (the selection colour when the
// item is selected) and the colour of its text.
struct ItemColours {
    QColor background;
    QColor text;
};

// Fills `rect` with the background, writes `text` in the painter's font, then
// draws the swatch filled with `swatch` (its low three bytes; the top byte is not
// shown). Nothing is drawn outside `rect`; a swatch that would not fit between
// rect.left + 2 and swatchRight is left out.
void DrawColourItem(QPainter& p, const QRect& rect, const ItemLayout& layout, Colour swatch, const QString& text,
                    const ItemColours& colours);

}  // namespace tavlin
