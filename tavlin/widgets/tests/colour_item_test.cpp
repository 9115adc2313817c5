// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/colour_item.h"
#include "test_rows.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace tavlin {
namespace {

using test_rows::operator<<;

const QColor kOutside(255, 0, 255);  // what the canvas holds where nothing may be drawn
const ItemColours kNormal{QColor(255, 255, 255), QColor(0, 0, 0)};
const ItemColours kSelected{QColor(48, 140, 198), QColor(255, 255, 255)};

// One row of the table. The expected geometry is worked out from rect and layout in the test body,
// so a new row needs no pixel coordinates of its own.
struct ItemCase {
    const char* name;
    ItemLayout layout;
    QRect rect;
    // The low byte is red: 0x00FF901E stands beside the text "#1E90FF", so the bytes run blue,
    // green, red from the top.
    Colour colour;
    const char* text;
    ItemColours colours;
    bool swatch;  // whether the swatch fits
};
// The rows differ in the item's offset, layout, colours and room, so a drawing that ignores rect's
// left or top fails on at least one of them.
const ItemCase kItems[] = {
    {"HistoryEntryInTheList", kHistoryItem, QRect(0, 0, 192, 16), 0x00FF901E, "#1E90FF", kNormal, true},
    {"SelectedHistoryEntryFurtherDown", kHistoryItem, QRect(0, 32, 192, 16), 0x0000FF00, "#00FF00", kSelected, true},
    // The closed box's text field starts a few pixels in; the swatch still ends at 76.
    {"HistoryEntryInTheClosedBox", kHistoryItem, QRect(4, 3, 170, 16), 0x000000FF, "#FF0000", kNormal, true},
    {"TopByteIsNotShown", kHistoryItem, QRect(0, 0, 192, 16), 0x7F8FBC8F, "#8FBC8F", kNormal, true},
    {"NameInTheList", kNameItem, QRect(0, 16, 192, 16), 0x008FBC8F, "darkseagreen", kNormal, true},
    {"SelectedName", kNameItem, QRect(0, 0, 192, 16), 0x00FF901E, "dodgerblue", kSelected, true},
    {"NoRoomForTheSwatch", kNameItem, QRect(30, 0, 150, 16), 0x00FF901E, "dodgerblue", kNormal, false},
};

class ColourItemTest : public ::testing::TestWithParam<ItemCase> {
protected:
    QImage draw(const ItemCase& c)
    {
        // Larger than each rect in the table: the lowest ends at row 47 and the widest at column
        // 191, which leaves a margin where stray drawing shows.
        QImage img(200, 56, QImage::Format_RGB32);
        img.fill(kOutside);
        QPainter p(&img);
        QFont f(QStringLiteral("DejaVu Sans"));
        // A size in pixels keeps the glyphs' height independent of the screen's resolution.
        f.setPixelSize(11);
        p.setFont(f);
        DrawColourItem(p, c.rect, c.layout, c.colour, QString::fromLatin1(c.text), c.colours);
        // The painter must let go of the image before it is returned.
        p.end();
        return img;
    }
};

// Checks the picture pixel by pixel in three passes: nothing outside the item, then the swatch
// with its outline, then the place and colour of the text.
TEST_P(ColourItemTest, SwatchOutlineAndTextSitWhereTheListHasThem)
{
    const ItemCase& c = GetParam();
    const QImage img = draw(c);
    const QRect& r = c.rect;
    const QColor bg = c.colours.background;
    auto at = [&](int x, int y) { return img.pixelColor(x, y); };

    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!r.contains(x, y)) {
                // ASSERT ends the test at the first stray pixel; EXPECT could report thousands of
                // them.
                ASSERT_EQ(at(x, y), kOutside) << x << "," << y;
            }

    // Both ends are inclusive. For an item at y = 32 the outline's rows are 34 and 46, which makes
    // 13 rows with the outline and 11 of fill.
    const int left = r.left() + 2, right = c.layout.swatchRight - 1, top = r.top() + 2, bottom = r.top() + 14;
    if (c.swatch) {
        for (int x = left; x <= right; ++x) {
            EXPECT_EQ(at(x, top), QColor(Qt::black)) << x;
            EXPECT_EQ(at(x, bottom), QColor(Qt::black)) << x;
            EXPECT_EQ(at(x, top - 1), bg) << x;
            EXPECT_EQ(at(x, bottom + 1), bg) << x;
        }
        for (int y = top; y <= bottom; ++y) {
            EXPECT_EQ(at(left, y), QColor(Qt::black)) << y;
            EXPECT_EQ(at(right, y), QColor(Qt::black)) << y;
            EXPECT_EQ(at(left - 1, y), bg) << y;
            EXPECT_EQ(at(right + 1, y), bg) << y;
        }
        const QColor fill(Red(c.colour), Green(c.colour), Blue(c.colour));
        for (int y = top + 1; y < bottom; ++y)
            for (int x = left + 1; x < right; ++x)
                ASSERT_EQ(at(x, y), fill) << x << "," << y;
        EXPECT_EQ(right - left + 1, c.layout.swatchRight - c.rect.left() - 2);
        EXPECT_EQ(bottom - top + 1, 13);
    }

    // The text: drawn in its colour from x = textLeft, its top at the item's top,
    // and nothing but the background between the swatch and the text.
    // Text is smoothed, so its colour is where the ink comes nearest to it.
    auto distance = [](const QColor& a, const QColor& b) {
        // The sum of the channel differences: black against white gives 765, white against the
        // selected background 207 + 115 + 57 = 379.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    // The starting values lie outside the image, so an item without any ink fails the checks below
    // instead of passing them.
    int inkLeft = img.width(), inkTop = img.height();
    int nearest = distance(bg, c.colours.text);
    // Without a swatch the search begins at the item's left edge, so anything drawn where the
    // swatch would have been counts as ink too far left.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = c.swatch ? c.layout.swatchRight : r.left(); x <= r.right(); ++x)
            if (at(x, y) != bg) {
                inkLeft = std::min(inkLeft, x);
                inkTop = std::min(inkTop, y);
                nearest = std::min(nearest, distance(at(x, y), c.colours.text));
            }
    EXPECT_GE(inkLeft, c.layout.textLeft);
    // The two pixels allow for the blank space a glyph may have on its left.
    EXPECT_LE(inkLeft, c.layout.textLeft + 2);
    EXPECT_LE(inkTop, r.top() + 4);
    // For black on white some pixel must come closer than 765 / 4 = 191 to the text's colour; a
    // faint smear does not pass.
    EXPECT_LT(nearest, distance(bg, c.colours.text) / 4);
}

INSTANTIATE_TEST_SUITE_P(ColourItem, ColourItemTest, ::testing::ValuesIn(kItems), test_rows::rowName<ItemCase>);

}  // namespace
}  // namespace tavlin
