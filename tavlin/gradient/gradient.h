// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gradient panel's logic: painting a gradient of colour stops on a canvas,
// breaking the two-colour gradient into evenly spaced colours, the count field's
// rules and the layout of one decomposed-colour list item. Window-free.
//
// Colours are 0x00BBGGRR values. Wherever a colour is split into red, green and
// blue, its low three bytes are taken; a top byte is ignored.

#include "colour/colour.h"

#include <QChar>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace tavlin {

// ---- Canvas ------------------------------------------------------------------

// The pen of a canvas: width in pixels, style and colour.
struct CanvasPen {
    int width = 1;
    Qt::PenStyle style = Qt::SolidLine;
    Colour colour = 0;
    bool operator==(const CanvasPen&) const = default;
};

// A surface that draws lines with a pen.
class LineCanvas {
public:
    virtual ~LineCanvas() = default;
    virtual CanvasPen pen() const = 0;
    virtual void setPen(const CanvasPen& pen) = 0;
    // A line from `from` to `to` in the current pen; the end point is not painted.
    virtual void line(QPoint from, QPoint to) = 0;
};

// A LineCanvas over a QPainter (for instance one open on a QImage). pen() reports
// the width, style and colour of the painter's pen (colour opaque, width whole
// pixels); setPen changes only those three and keeps the rest of the pen. A
// vertical or horizontal solid line of width 1 fills exactly the pixels from
// `from` up to, not including, `to`; any other line is left to QPainter::drawLine.
class PainterCanvas final : public LineCanvas {
public:
    explicit PainterCanvas(QPainter& painter) : painter_(painter) {}
    CanvasPen pen() const override;
    void setPen(const CanvasPen& pen) override;
    void line(QPoint from, QPoint to) override;

private:
    QPainter& painter_;
};

// A LineCanvas writing straight into a QImage. Vertical and horizontal solid lines
// of width 1 on a 32-bit image (Format_RGB32, ARGB32, ARGB32_Premultiplied) are
// written as opaque pixels, cut to the image; any other line, or another format,
// is drawn through a PainterCanvas opened for that line. The pen belongs to the
// canvas and starts black, width 1, solid.
class ImageCanvas final : public LineCanvas {
public:
    explicit ImageCanvas(QImage& image) : image_(image) {}
    CanvasPen pen() const override { return pen_; }
    void setPen(const CanvasPen& pen) override { pen_ = pen; }
    void line(QPoint from, QPoint to) override;

private:
    QImage& image_;
    CanvasPen pen_;
};

// ---- DrawGradient ------------------------------------------------------------

// Thrown by DrawGradient for fewer than two colours; its message is empty.
class MathError : public std::domain_error {
public:
    MathError() : std::domain_error("") {}
};

// Paints `rect` as a gradient through `colours` (c0 .. cn, at least two), left to
// right when `horizontal`, else top to bottom. The rectangle's far edge is
// rect.x() + rect.width() (or rect.y() + rect.height()) and is not painted.
//
// Length L = width (or height), n = colours - 1 segments, step s = L / n rounded
// to the nearest integer, ties to even. Segment i runs from ci to ci+1 over
// positions p = i*s + k, k = 0 .. len, where len = s for every segment but the
// last, whose len = L - (n-1)*s - 1 (so it ends on the last column). Each
// position is one line across the rectangle; its channels are
// trunc(start + (end - start) * t) with t = k / len as a double and the product
// and sum in extended precision (long double, 64-bit significand). Neighbouring
// segments both paint their shared position, the later one last, in ci+1.
//
// The pen's width, style and colour are saved, width 1 and solid style are used
// while painting, and the saved pen is set back at the end.
//
// Degenerate rectangles: a segment of length 0 paints its one line in its end
// colour, so whenever the last segment paints, the last column shows the last
// colour. Lines that would fall at or beyond the far edge (a step rounded up
// leaves non-last segments reaching past it) are not drawn; an empty or inverted
// rectangle paints nothing.
//
// Fewer than two colours: throws MathError before touching the canvas.
void DrawGradient(LineCanvas& canvas, QRect rect, bool horizontal, std::vector<Colour> colours);
// The same on an ImageCanvas over `image`.
void DrawGradient(QImage& image, QRect rect, bool horizontal, std::vector<Colour> colours);

// The program's strip: 186 x 40 pixels, painted horizontally from the left to the
// right colour over all of it.
constexpr int kGradientStripWidth = 186;
constexpr int kGradientStripHeight = 40;
constexpr QRect kGradientStripRect{0, 0, kGradientStripWidth, kGradientStripHeight};

// ---- DecomposeGradient -------------------------------------------------------

// number * numerator / denominator rounded to the nearest integer, halves away
// from zero, computed in 64 bits; -1 when the denominator is 0 or the result lies
// outside -2147483647 .. 2147483647.
int MulDiv(int number, int numerator, int denominator);

// Size of the decomposition tables.
constexpr int kDecomposedMax = 256;

struct Decomposition {
    // Entry i is list item i; entries from `count` on are 0 and empty.
    std::array<Colour, kDecomposedMax> DecomposedColors{};
    std::array<std::string, kDecomposedMax> DecomposedTexts{};  // "#RRGGBB"
    int count = 0;  // number of list items
    // The conversion message when the count text is not an integer (then count is
    // 0 and the tables are empty); empty otherwise.
    QString error;
};

// Breaks the gradient from `left` to `right` into colours sampled at positions
// 0, d, 2d, ... up to 255 of a 0..255 scale, d = 255 div (N - 1): each channel is
// start + MulDiv(position, end - start, 255). N is the integer value of
// `countText` (decimal, or hexadecimal after "$"/"0x", blanks around allowed); an
// integer outside 2..255 is taken as the nearer bound, the value the count field
// holds. The list holds 255 div d + 1 colours: N for N = 2..16, 18, 19, 20, 22,
// 24, 26, 29, 32, 37, 43, 52, 64, 86 and 128, more for the others (17 gives 18, 33
// gives 37, 100 gives 128, 129..255 give 256). The last colour is `right` only
// when d divides 255 (N = 3 ends at position 254).
Decomposition DecomposeGradient(Colour left, Colour right, const QString& countText);

// The colour a chosen list item stands for, read from its text: every "#" is
// removed and "$00" + characters 5-6, 3-4, 1-2 is read as an integer, so
// "#1E90FF" gives 0x00FF901E. Nothing when that is not an integer.
std::optional<Colour> DecomposedItemColour(std::string_view text);

// Where one list item draws its parts, for item `index` in rectangle `item`
// (item height 16): the number index + 1 with its top-left at (2, item.top), the
// text with its top-left at (86, item.top), and a black-framed swatch of the
// item's colour over `swatch` (from (item.left + 36, item.top + 2) to
// (75, item.top + 14), both corners inside). The x positions 2, 86 and 75 are
// absolute, not offsets from item.left.
constexpr int kDecomposedItemHeight = 16;
struct DecomposedItemLayout {
    QString number;
    QPoint numberAt;
    QPoint textAt;
    QRect swatch;
    bool operator==(const DecomposedItemLayout&) const = default;
};
DecomposedItemLayout LayoutDecomposedItem(int index, QRect item);

// ---- The count field ---------------------------------------------------------
//
// A line edit with up and down buttons holding the number of colours as text
// (at most 3 characters). The text may be anything the field accepts; these
// functions give what it becomes.

constexpr int kCountMin = 2;
constexpr int kCountMax = 255;

// Whether a typed character reaches the field: the digits, "+", "-",
// `decimalPoint` (the locale's), and control characters except Return.
bool CountFieldAccepts(QChar ch, QChar decimalPoint);

// The field's value: the integer value of its text, or kCountMin when the text is
// not an integer. Not held to the range (what the settings file saves).
int CountFieldValue(const QString& text);

// The text the field shows for a value assigned to it (start-up): the value held
// to 2..255, in decimal.
QString CountFieldText(int value);

enum class CountEvent {
    KeyReleased,  // any key released in the field, arrows and Shift included
    FocusLost,
    StepUp,  // the up button or the Up key
    StepDown,  // the down button or the Down key
};

// What the field's text becomes on `event`:
// - KeyReleased: an empty text stays. A text that is not an integer stays as
//   typed (CountFieldKeyError gives the message the release shows). An integer
//   above 255 becomes "255", one below 2 becomes "2"; others stay as typed ("007"
//   stays).
// - FocusLost: an empty text becomes "2" (it is taken as 1, then held to the
//   range); an integer outside 2..255 becomes the nearer bound; anything else,
//   a text that is not an integer included, stays.
// - StepUp / StepDown: the value (kCountMin for a text that is not an integer)
//   plus or minus 1, held to 2..255, in decimal.
QString UpdateCountField(const QString& text, CountEvent event);

// The conversion message that a key release in the field shows: its text is not
// empty and not an integer (a lone "-" or "+", a decimal point). Nothing for an
// empty text or an integer. Every release counts, Shift and the arrows included.
std::optional<QString> CountFieldKeyError(const QString& text);

}  // namespace tavlin
