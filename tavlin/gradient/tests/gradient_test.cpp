// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradient/gradient.h"
#include "test_rows.h"

#include <QPainter>
#include <QPen>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using test_rows::operator<<;

using namespace tavlin;

// Checks gradient painting, the rounding division, the split of a gradient into a list of HTML
// codes, and the text rules of the count field. Painting is checked in two stages: RecordingCanvas
// keeps the lines and pens that DrawGradient sends it, then PaintOn makes real images whose pixels
// are compared with fixed colours or with the recorded lines. Images start out filled with
// kSentinel, so a pixel that still holds it was not painted. Most other checks are table driven:
// an array of case structs feeds a parameterised suite through ValuesIn.
constexpr Colour kBlack = 0x00000000;
constexpr Colour kWhite = 0x00FFFFFF;
// Red sits in the lowest byte and blue in the third, the reverse of QRgb and of the #RRGGBB texts
// used further down.
constexpr Colour kRed = 0x000000FF;
constexpr Colour kBlue = 0x00FF0000;
// The top byte must be 0xFF because QImage::pixel() reports full alpha for formats without an
// alpha channel, and the tests compare its result with this constant directly.
constexpr QRgb kSentinel = 0xFF00FF00u;  // never a colour the tests paint

Colour Grey(int v)
{
    return MakeColour(v, v, v);
}

// Colours are compared as text so that a failure prints hexadecimal digits instead of a decimal
// number. The longest result is 10 characters plus the terminator, which fits the buffer.
std::string Hex(Colour c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", c);
    return buf;
}

// Rebuilds the colour channel by channel, since QRgb and Colour keep red and blue in opposite
// places and the raw values cannot be compared.
Colour ImageColour(const QImage& img, int x, int y)
{
    const QRgb p = img.pixel(x, y);
    return MakeColour(qRed(p), qGreen(p), qBlue(p));
}

// Records every pen change and line.
class RecordingCanvas : public LineCanvas {
public:
    struct Line {
        QPoint from, to;
        CanvasPen pen;
    };
    // Starts with a width, style and colour that differ from the solid one-pixel pen of the
    // gradient, so a pen that is not set back shows up in a comparison.
    CanvasPen current{3, Qt::DashLine, 0x00123456};
    std::vector<Line> lines;
    // Counts every setPen call, even one that sets an equal pen, which lets a test prove that the
    // canvas was not touched at all.
    int penChanges = 0;

    CanvasPen pen() const override { return current; }
    void setPen(const CanvasPen& p) override
    {
        current = p;
        ++penChanges;
    }
    // Stores a copy of the pen in force at this moment; later pen changes leave the lines already
    // recorded as they were.
    void line(QPoint from, QPoint to) override { lines.push_back({from, to, current}); }

    // Position of a line along the gradient: x for vertical lines, y otherwise.
    static int Position(const Line& l, bool horizontal) { return horizontal ? l.from.x() : l.from.y(); }
    // The colour each position shows at the end: the last line drawn there.
    std::map<int, Colour> Shown(bool horizontal) const
    {
        // Lines are visited in drawing order and each overwrites the entry of its position, as
        // paint would. The map also sorts by position, so walking it gives the colours from left
        // to right or top to bottom.
        std::map<int, Colour> m;
        for (const Line& l : lines)
            m[Position(l, horizontal)] = l.pen.colour;
        return m;
    }
};

// The fill matters for more than looks: a new QImage has undefined pixels, so without it the
// checks for unpainted areas would mean nothing.
QImage Filled(int w, int h, QImage::Format format = QImage::Format_RGB32)
{
    QImage img(w, h, format);
    img.fill(kSentinel);
    return img;
}

// The ways a gradient reaches an image: the image canvas on a 32-bit image, a
// painter's canvas, and the image canvas on a format it hands to a painter.
enum class Surface { Image, Painter, Rgb888Image };
// The image tests loop over this array, so a new Surface value is tested only once it is listed
// here. PaintOn and Name need a branch for it too, because both treat an unlisted value as one of
// the existing kinds.
const Surface kSurfaces[] = {Surface::Image, Surface::Painter, Surface::Rgb888Image};

const char* Name(Surface s)
{
    return s == Surface::Image ? "image" : s == Surface::Painter ? "painter" : "rgb888 image";
}

// A w x h image filled with the sentinel, then the gradient painted on it.
QImage PaintOn(Surface s, int w, int h, QRect rect, bool horizontal, const std::vector<Colour>& colours)
{
    QImage img = Filled(w, h, s == Surface::Rgb888Image ? QImage::Format_RGB888 : QImage::Format_RGB32);
    // The painter lives only inside this block, so it has finished with the image before the image
    // is returned. The canvas is declared after the painter it refers to and is therefore
    // destroyed first.
    if (s == Surface::Painter) {
        QPainter painter(&img);
        PainterCanvas canvas(painter);
        DrawGradient(canvas, rect, horizontal, colours);
    } else {
        DrawGradient(img, rect, horizontal, colours);
    }
    return img;
}

// ---- The program's strip -----------------------------------------------------------

struct ColumnCase {
    const char* name;
    int column;
    int grey;
};

// The strip has 186 columns, so column x lies at x / 185 of the way. Column 37 is 0.2 of the way
// and gives 255 * 0.2 = 51. Column 111 is 0.6 of the way, a fraction with no exact binary form;
// the product falls just below 153 and is cut to 152.
const ColumnCase kStripColumns[] = {
    {"Column0IsTheLeftColour", 0, 0},
    {"Column37", 37, 51},
    {"Column111TruncatesTheExtendedProduct", 111, 152},  // the exact quotient gives 153
    {"Column185IsTheRightColour", 185, 255},
};

class StripColumn : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(StripColumn, BlackToWhiteOnBothCanvases)
{
    const ColumnCase& c = GetParam();
    RecordingCanvas rec;
    DrawGradient(rec, kGradientStripRect, true, {kBlack, kWhite});
    // Must be an ASSERT: the next line indexes the vector with columns up to 185, which would read
    // past the end if fewer lines were recorded.
    ASSERT_EQ(rec.lines.size(), 186u);
    EXPECT_EQ(Hex(rec.lines[c.column].pen.colour), Hex(Grey(c.grey)));

    for (Surface s : kSurfaces) {
        const QImage img =
            PaintOn(s, kGradientStripWidth, kGradientStripHeight, kGradientStripRect, true, {kBlack, kWhite});
        // Each column must have the same colour in every row. ASSERT ends the test at the first
        // wrong pixel, where EXPECT would report thousands.
        for (int y = 0; y < kGradientStripHeight; ++y)
            ASSERT_EQ(Hex(ImageColour(img, c.column, y)), Hex(Grey(c.grey))) << Name(s) << ", row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, StripColumn, ::testing::ValuesIn(kStripColumns), test_rows::rowName<ColumnCase>);

TEST(DrawGradient, StripIsOneFullHeightLinePerColumnRisingSteadily)
{
    RecordingCanvas rec;
    DrawGradient(rec, kGradientStripRect, true, {kBlack, kWhite});
    ASSERT_EQ(rec.lines.size(), 186u);
    // Below any channel value, so the first column passes. After that each column may equal the
    // one before but never be darker.
    int previous = -1;
    for (int x = 0; x < 186; ++x) {
        const auto& l = rec.lines[x];
        EXPECT_EQ(l.from, QPoint(x, 0));
        // The end point is one past the last row: the strip's rows are 0 to 39 and the line is
        // given as ending at 40. The image check below confirms that row 40 of the strip stays
        // unpainted.
        EXPECT_EQ(l.to, QPoint(x, 40));
        EXPECT_EQ(l.pen.width, 1);
        EXPECT_EQ(l.pen.style, Qt::SolidLine);
        const Colour c = l.pen.colour;
        EXPECT_TRUE(Red(c) == Green(c) && Green(c) == Blue(c)) << x;
        EXPECT_GE(Red(c), previous) << x;
        previous = Red(c);
    }

    // On an image every pixel of the strip is painted, and nothing else.
    for (Surface s : kSurfaces) {
        // The image leaves a margin of 2 pixels on each side of the 186 x 40 strip, so paint that
        // spills over any edge hits sentinel pixels. The strip then covers columns 2 to 187 and
        // rows 2 to 41.
        const QImage img = PaintOn(s, 190, 44, kGradientStripRect.translated(2, 2), true, {kBlack, kWhite});
        for (int y = 0; y < 44; ++y)
            for (int x = 0; x < 190; ++x) {
                const bool inside = x >= 2 && x < 188 && y >= 2 && y < 42;
                ASSERT_EQ(img.pixel(x, y) != kSentinel, inside) << Name(s) << " " << x << "," << y;
            }
    }
}

TEST(DrawGradient, ImagesSmallerThanTheRectangleGetTheirPart)
{
    RecordingCanvas rec;
    DrawGradient(rec, kGradientStripRect, true, {kBlack, kWhite});
    // The strip starts left of and above the image and ends beyond its right and bottom edges, so
    // it is cut on all four sides. Image column 0 shows strip column 10, hence the x + 10 below:
    // clipping must not restart or squeeze the gradient.
    const QRect shifted = kGradientStripRect.translated(-10, -5);
    for (Surface s : kSurfaces) {
        const QImage img = PaintOn(s, 100, 20, shifted, true, {kBlack, kWhite});
        for (int x : {0, 50, 99})
            for (int y : {0, 19})
                EXPECT_EQ(Hex(ImageColour(img, x, y)), Hex(rec.lines[x + 10].pen.colour))
                    << Name(s) << " " << x << "," << y;
    }
}

// With no difference between the ends, each pixel must be exactly the given colour; the
// interpolation may not lose even one unit in a channel. The three channels differ, so swapped
// ones would show as well.
TEST(DrawGradient, EqualEndsPaintAUniformStrip)
{
    for (Surface s : kSurfaces) {
        const QImage img =
            PaintOn(s, kGradientStripWidth, kGradientStripHeight, kGradientStripRect, true, {0x00FF901E, 0x00FF901E});
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                ASSERT_EQ(Hex(ImageColour(img, x, y)), Hex(0x00FF901E)) << Name(s) << " " << x << "," << y;
    }
}

TEST(DrawGradient, VerticalPaintsRowsFromTopToBottom)
{
    // Position and size differ in every number, so mixing up x with y or width with height changes
    // the result. Lines run from x = 10 to the exclusive end 10 + 30 = 40, on rows 20 to 27.
    const QRect rect(10, 20, 30, 8);
    RecordingCanvas rec;
    DrawGradient(rec, rect, false, {kRed, kBlue});
    ASSERT_EQ(rec.lines.size(), 8u);
    for (int p = 0; p < 8; ++p) {
        EXPECT_EQ(rec.lines[p].from, QPoint(10, 20 + p));
        EXPECT_EQ(rec.lines[p].to, QPoint(40, 20 + p));
    }
    EXPECT_EQ(Hex(rec.lines.front().pen.colour), Hex(kRed));
    EXPECT_EQ(Hex(rec.lines.back().pen.colour), Hex(kBlue));

    for (Surface s : kSurfaces) {
        const QImage img = PaintOn(s, 50, 40, rect, false, {kRed, kBlue});
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 50; ++x) {
                if (!rect.contains(x, y)) {
                    ASSERT_EQ(img.pixel(x, y), kSentinel) << Name(s) << " " << x << "," << y;
                    continue;
                }
                // With only two stops there is one line per row, so the row's offset from the top
                // of the rectangle is also its index in the recording.
                ASSERT_EQ(Hex(ImageColour(img, x, y)), Hex(rec.lines[y - 20].pen.colour))
                    << Name(s) << " " << x << "," << y;
            }
    }
}

TEST(DrawGradient, ThreeStopsShareTheMiddleLine)
{
    // L = 10, two segments of step 5: 0..5 black to red, 5..9 red to blue.
    RecordingCanvas rec;
    DrawGradient(rec, QRect(0, 0, 10, 3), true, {kBlack, kRed, kBlue});
    // One line more than there are columns: 0 to 5 takes six lines and 5 to 9 takes five, so
    // column 5 is drawn twice, by the end of one segment and the start of the next.
    ASSERT_EQ(rec.lines.size(), 11u);
    EXPECT_EQ(rec.lines[5].from.x(), 5);
    EXPECT_EQ(rec.lines[6].from.x(), 5);
    EXPECT_EQ(Hex(rec.lines[5].pen.colour), Hex(kRed));
    EXPECT_EQ(Hex(rec.lines[6].pen.colour), Hex(kRed));

    // The first segment divides by 5 and the last by 4, since it ends at column 9. Column 3 is 0.6
    // of 255 and is cut to 152. Column 6 has red 255 - 63.75 = 191.25, cut to 191: the fraction is
    // dropped from the finished value, as dropping it from the 63.75 would leave 192.
    const std::vector<Colour> expected = {
        kBlack, MakeColour(51, 0, 0),   MakeColour(102, 0, 0),   MakeColour(152, 0, 0),  MakeColour(204, 0, 0),
        kRed,   MakeColour(191, 0, 63), MakeColour(127, 0, 127), MakeColour(63, 0, 191), kBlue};
    const auto shown = rec.Shown(true);
    ASSERT_EQ(shown.size(), expected.size());
    for (int p = 0; p < 10; ++p)
        EXPECT_EQ(Hex(shown.at(p)), Hex(expected[p])) << "position " << p;
}

// ---- The step: L / n rounded, ties to even ---------------------------------------

struct StepCase {
    const char* name;
    int length;
    int middle;  // where the middle stop lands: the step
};

// With three stops the step is length / 2, so odd lengths give the ties. 5 / 2 = 2.5 goes to 2 and
// 7 / 2 = 3.5 goes to 4; rounding halves always up or always down would fail one of the two.
const StepCase kSteps[] = {
    {"Length10Step5", 10, 5},           {"Length5HalfRoundsDownTo2", 5, 2}, {"Length7HalfRoundsUpTo4", 7, 4},
    {"Length9HalfRoundsDownTo4", 9, 4}, {"Length11HalfRoundsUpTo6", 11, 6}, {"Length8Step4", 8, 4},
};

class GradientStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(GradientStep, MiddleStopAtTheRoundedStepAndLastColumnIsTheLastStop)
{
    const StepCase& c = GetParam();
    RecordingCanvas rec;
    // White appears only where the middle stop lies exactly.
    DrawGradient(rec, QRect(0, 0, c.length, 1), true, {kBlack, kWhite, kBlack});
    // A set, because the middle column is drawn in white twice, once by each segment. Values
    // between stops are cut to whole numbers below 255, so no neighbouring column turns white.
    std::set<int> white;
    for (const auto& l : rec.lines)
        if (l.pen.colour == kWhite)
            white.insert(l.from.x());
    EXPECT_EQ(white, std::set<int>{c.middle});
    const auto shown = rec.Shown(true);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.length));
    EXPECT_EQ(Hex(shown.at(0)), Hex(kBlack));
    // The last segment takes up whatever the rounding left over. At length 7 it runs from column 4
    // to 6, two steps instead of four, and still has to end on the last stop.
    EXPECT_EQ(Hex(shown.at(c.length - 1)), Hex(kBlack));
}

INSTANTIATE_TEST_SUITE_P(Steps, GradientStep, ::testing::ValuesIn(kSteps), test_rows::rowName<StepCase>);

// ---- Rectangles too small for their stops ----------------------------------------

struct SmallCase {
    const char* name;
    int width;  // may be 0 or negative
    std::vector<Colour> colours;
    std::vector<Colour> shown;  // colour of each column 0 .. width-1 at the end
};

// With two columns and five stops, the three empty segments paint column 0 in 60, 120 and 180 in
// turn, so 180 remains, and the last segment adds 240 at column 1. With six columns the stops fall
// at 0, 2, 4 and 6; column 5 is halfway from 120 to 180, which is 150, and the line for column 6
// must not be drawn.
const SmallCase kSmall[] = {
    // One segment of length 0: its one line in the end colour.
    {"OneColumnShowsTheRightColour", 1, {kBlack, kWhite}, {kWhite}},
    // Step 0.5 rounds to 0: three empty segments at column 0, then the last one.
    {"TwoColumnsFiveStopsShowTheLastTwo",
     2,
     {Grey(0), Grey(60), Grey(120), Grey(180), Grey(240)},
     {Grey(180), Grey(240)}},
    // Step 1.5 rounds to 2: the third segment reaches column 6, past the edge, and
    // the last segment paints nothing.
    {"SixColumnsFiveStopsStopAtTheEdge",
     6,
     {Grey(0), Grey(60), Grey(120), Grey(180), Grey(240)},
     {Grey(0), Grey(30), Grey(60), Grey(90), Grey(120), Grey(150)}},
    {"ZeroWidthPaintsNothing", 0, {kBlack, kWhite}, {}},
    {"NegativeWidthPaintsNothing", -5, {kBlack, kWhite}, {}},
};

class SmallRect : public ::testing::TestWithParam<SmallCase> {};

TEST_P(SmallRect, StaysInsideAndPaintsAFiniteColour)
{
    const SmallCase& c = GetParam();
    // Starts at column 1 so that a line drawn too far left lands on a column that the image check
    // can see.
    const QRect rect(1, 0, c.width, 2);

    RecordingCanvas rec;
    const CanvasPen before = rec.current;
    DrawGradient(rec, rect, true, c.colours);
    for (const auto& l : rec.lines) {
        EXPECT_GE(l.from.x(), rect.x());
        // A negative width counts as zero here, which leaves no column that could pass both
        // checks, so any recorded line fails.
        EXPECT_LT(l.from.x(), rect.x() + std::max(c.width, 0));
    }
    std::vector<Colour> shown;
    // The map yields columns in ascending order, so the vector can be compared with the expected
    // list as it stands. A column without a line makes it shorter and fails the comparison.
    for (const auto& [x, colour] : rec.Shown(true))
        shown.push_back(colour);
    EXPECT_EQ(shown, c.shown);
    // This has to hold for the empty rectangles too, where nothing is painted.
    EXPECT_EQ(rec.current, before);

    // On an image: the columns beyond the rectangle keep their pixels.
    for (Surface s : kSurfaces) {
        const QImage img = PaintOn(s, 10, 2, rect, true, c.colours);
        for (int x = 0; x < 10; ++x) {
            // Column of the rectangle that image column x belongs to; it is -1 for the column left
            // of the rectangle.
            const int p = x - 1;
            if (p >= 0 && p < static_cast<int>(c.shown.size()))
                EXPECT_EQ(Hex(ImageColour(img, x, 0)), Hex(c.shown[p])) << Name(s) << ", column " << x;
            else
                EXPECT_EQ(img.pixel(x, 0), kSentinel) << Name(s) << ", column " << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rects, SmallRect, ::testing::ValuesIn(kSmall), test_rows::rowName<SmallCase>);

// ---- Pen and too few colours ------------------------------------------------------

TEST(DrawGradient, PenIsSetBackOnBothCanvases)
{
    RecordingCanvas rec;
    const CanvasPen before = rec.current;
    DrawGradient(rec, QRect(0, 0, 20, 5), true, {kRed, kBlue});
    EXPECT_EQ(rec.current, before);
    for (const auto& l : rec.lines) {
        EXPECT_EQ(l.pen.width, 1);
        EXPECT_EQ(l.pen.style, Qt::SolidLine);
    }

    QImage img = Filled(20, 5);
    QPainter painter(&img);
    // The cap style is included because the CanvasPen values in these tests carry only width,
    // style and colour. A pen put back from those three alone would lose the round cap.
    painter.setPen(QPen(QColor(1, 2, 3), 3, Qt::DotLine, Qt::RoundCap));
    PainterCanvas canvas(painter);
    DrawGradient(canvas, QRect(0, 0, 20, 5), true, {kRed, kBlue});
    EXPECT_EQ(painter.pen().width(), 3);
    EXPECT_EQ(painter.pen().style(), Qt::DotLine);
    EXPECT_EQ(painter.pen().color(), QColor(1, 2, 3));
    EXPECT_EQ(painter.pen().capStyle(), Qt::RoundCap);
    // The painter has to let go of the image before the pixels are read and before ImageCanvas
    // writes to the same image below.
    painter.end();
    EXPECT_EQ(Hex(ImageColour(img, 19, 4)), Hex(kBlue));  // painted solid, not dotted
    // Column 1 of 20 is 1/19 of the way. Blue is 255 / 19 = 13.4, cut to 13, and red is 255 - 13.4
    // = 241.6, cut to 241.
    EXPECT_EQ(Hex(ImageColour(img, 1, 4)), Hex(MakeColour(241, 0, 13)));

    ImageCanvas direct(img);
    const CanvasPen dashed{4, Qt::DashLine, 0x00ABCDEF};
    direct.setPen(dashed);
    // Runs over the image painted above with the two colours exchanged, so the check at column 1
    // can only pass if this call really repainted it.
    DrawGradient(direct, QRect(0, 0, 20, 5), true, {kBlue, kRed});
    EXPECT_EQ(direct.pen(), dashed);
    EXPECT_EQ(Hex(ImageColour(img, 1, 4)), Hex(MakeColour(13, 0, 241)));
}

struct FewCase {
    const char* name;
    std::vector<Colour> colours;
};

const FewCase kFew[] = {{"NoColours", {}}, {"OneColour", {kRed}}};

class TooFewColours : public ::testing::TestWithParam<FewCase> {};

// A gradient needs at least two stops. The recording shows that the list is checked before the pen
// is changed or a line is drawn, so a caller that catches the error finds its canvas as it was.
TEST_P(TooFewColours, ThrowAnEmptyMathErrorAndTouchNothing)
{
    RecordingCanvas rec;
    try {
        DrawGradient(rec, kGradientStripRect, true, GetParam().colours);
        FAIL() << "no exception";
    } catch (const MathError& e) {
        EXPECT_STREQ(e.what(), "");
    }
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_EQ(rec.penChanges, 0);

    QImage img = Filled(186, 40);
    EXPECT_THROW(DrawGradient(img, kGradientStripRect, true, GetParam().colours), MathError);
    EXPECT_EQ(img.pixel(0, 0), kSentinel);
}

INSTANTIATE_TEST_SUITE_P(Lists, TooFewColours, ::testing::ValuesIn(kFew), test_rows::rowName<FewCase>);

// ---- MulDiv ------------------------------------------------------------------------

struct MulDivCase {
    const char* name;
    int number, numerator, denominator, expected;
};

// Ties move away from zero whatever the signs: 5 * 1 / -2 = -2.5 gives -3. In WideIntermediate the
// product 6000000000 does not fit 32 bits but the quotient does. A zero divisor and a quotient
// that is too large both give -1, which is also a normal result, as -1 * 1 / 2 shows, so -1 alone
// does not tell a caller that the call failed.
const MulDivCase kMulDiv[] = {
    {"Exact", 127, 255, 255, 127},
    {"NegativeNumerator", 254, -255, 255, -254},
    {"RoundsToNearest", 100, 2, 3, 67},
    {"NegativeRoundsToNearest", 100, -2, 3, -67},
    {"HalfAwayFromZero", 1, 1, 2, 1},
    {"NegativeHalfAwayFromZero", -1, 1, 2, -1},
    {"NegativeDivisorHalf", 5, 1, -2, -3},
    {"BothNegative", -5, -1, 2, 3},
    {"WideIntermediate", 2000000000, 3, 4, 1500000000},
    {"ZeroDivisor", 5, 5, 0, -1},
    {"Overflow", 2000000000, 2, 1, -1},
};

class MulDivRounding : public ::testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivRounding, Result)
{
    const MulDivCase& c = GetParam();
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MulDivRounding, ::testing::ValuesIn(kMulDiv), test_rows::rowName<MulDivCase>);

// ---- DecomposeGradient ------------------------------------------------------------

std::vector<std::string> Items(const Decomposition& d)
{
    // Copies only the filled front part of the table; count must not exceed the table's size.
    return {d.DecomposedTexts.begin(), d.DecomposedTexts.begin() + d.count};
}

// The tables beyond the list are cleared, and each item's colour is its text's.
void ExpectConsistentTables(const Decomposition& d)
{
    // Walks the whole table rather than just the list, so entries left behind after the last item
    // are found. The parsed colour is an optional, so a text that cannot be read back fails the
    // comparison as well.
    for (int i = 0; i < kDecomposedMax; ++i) {
        if (i < d.count) {
            EXPECT_EQ(DecomposedItemColour(d.DecomposedTexts[i]), d.DecomposedColors[i]) << i;
        } else {
            EXPECT_EQ(d.DecomposedColors[i], 0u) << i;
            EXPECT_TRUE(d.DecomposedTexts[i].empty()) << i;
        }
    }
}

struct ListCase {
    const char* name;
    Colour left, right;
    const char* count;
    std::vector<std::string> items;
};

// The step is 255 / (count - 1) without its fraction, and item i is taken at i * step on a scale
// of 0 to 255. For 3 colours the step is 127, so the samples are 0, 127 and 254, and the list ends
// at #FEFEFE instead of white. For 4 it is 85, which divides 255 exactly and reaches the right
// colour.
const ListCase kLists[] = {
    {"BlackWhiteN2", kBlack, kWhite, "2", {"#000000", "#FFFFFF"}},
    {"BlackWhiteN3EndsShortOfWhite", kBlack, kWhite, "3", {"#000000", "#7F7F7F", "#FEFEFE"}},
    {"BlackWhiteN5", kBlack, kWhite, "5", {"#000000", "#3F3F3F", "#7E7E7E", "#BDBDBD", "#FCFCFC"}},
    {"RedBlueN4", kRed, kBlue, "4", {"#FF0000", "#AA0055", "#5500AA", "#0000FF"}},
    {"RedBlueN3", kRed, kBlue, "3", {"#FF0000", "#80007F", "#0100FE"}},
    {"WhiteBlackN3", kWhite, kBlack, "3", {"#FFFFFF", "#808080", "#010101"}},
    {"EqualColoursN6", 0x00FF901E, 0x00FF901E, "6", {"#1E90FF", "#1E90FF", "#1E90FF", "#1E90FF", "#1E90FF", "#1E90FF"}},
    {"TopBytesIgnored", 0xFF000000, 0x12FFFFFF, "2", {"#000000", "#FFFFFF"}},
    {"CountOneTakenAsTwo", kBlack, kWhite, "1", {"#000000", "#FFFFFF"}},
    {"CountZeroTakenAsTwo", kBlack, kWhite, "0", {"#000000", "#FFFFFF"}},
    {"NegativeCountTakenAsTwo", kBlack, kWhite, "-7", {"#000000", "#FFFFFF"}},
    {"HexadecimalCount", kBlack, kWhite, "$3", {"#000000", "#7F7F7F", "#FEFEFE"}},
};

class DecompositionList : public ::testing::TestWithParam<ListCase> {};

TEST_P(DecompositionList, Items)
{
    const ListCase& c = GetParam();
    const Decomposition d = DecomposeGradient(c.left, c.right, QString::fromLatin1(c.count));
    EXPECT_TRUE(d.error.isEmpty());
    EXPECT_EQ(Items(d), c.items);
    ExpectConsistentTables(d);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecompositionList, ::testing::ValuesIn(kLists), test_rows::rowName<ListCase>);

struct CountCase {
    const char* name;
    const char* count;
    int items;
    int step;  // black to white: item i is grey i * step
};

// Sampling goes on while i * step is at most 255, so a step that was cut down gives more items
// than asked for. For 17 the step is 255 / 16 = 15 and there are 255 / 15 + 1 = 18 items. From 129
// upwards the step is 1 and the list has 256 items.
const CountCase kCounts[] = {
    {"N17Gives18", "17", 18, 15},    {"N33Gives37", "33", 37, 7},           {"N100Gives128", "100", 128, 2},
    {"N128Gives128", "128", 128, 2}, {"N129Gives256", "129", 256, 1},       {"N200Gives256", "200", 256, 1},
    {"N255Gives256", "255", 256, 1}, {"Count300TakenAs255", "300", 256, 1}, {"Count999TakenAs255", "999", 256, 1},
};

class DecompositionCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(DecompositionCount, SamplesEveryStepOfTheScale)
{
    const CountCase& c = GetParam();
    const Decomposition d = DecomposeGradient(kBlack, kWhite, QString::fromLatin1(c.count));
    ASSERT_EQ(d.count, c.items);
    for (int i = 0; i < d.count; ++i)
        ASSERT_EQ(Hex(d.DecomposedColors[i]), Hex(Grey(i * c.step))) << "item " << i;
    ExpectConsistentTables(d);
}

INSTANTIATE_TEST_SUITE_P(Counts, DecompositionCount, ::testing::ValuesIn(kCounts), test_rows::rowName<CountCase>);

TEST(DecomposeGradient, ExactlyNColoursOnlyForTheCountsWhoseStepFits)
{
    // A count n is met exactly when 255 / step + 1 comes back to n, with both divisions cut to
    // whole numbers. For 86 the step is 3 and 85 + 1 = 86; for 87 the step drops to 2 and the list
    // jumps to 128.
    const std::set<int> exact = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                 18, 19, 20, 22, 24, 26, 29, 32, 37, 43, 52, 64, 86, 128};
    for (int n = 2; n <= 255; ++n) {
        const Decomposition d = DecomposeGradient(0x00102030, 0x00F0E0D0, QString::number(n));
        EXPECT_EQ(d.count == n, exact.count(n) == 1) << "N = " << n << " gave " << d.count;
        // Cutting the step can only lengthen the list, so the result never has fewer colours than
        // requested.
        EXPECT_GE(d.count, n);
        EXPECT_LE(d.count, kDecomposedMax);
        EXPECT_EQ(d.DecomposedColors[0], 0x00102030u);
    }
}

struct BadCountCase {
    const char* name;
    const char* text;
};

const BadCountCase kBadCounts[] = {
    {"LoneMinus", "-"}, {"LonePlus", "+"},       {"Comma", ","},          {"Point", "."},
    {"Empty", ""},      {"DecimalComma", "1,5"}, {"DecimalPoint", "1.5"}, {"TrailingSign", "2-"},
};

class DecompositionBadCount : public ::testing::TestWithParam<BadCountCase> {};

// Text that is no integer is reported in the error field rather than by an exception, and the
// tables must come back cleared. Numbers out of range are not errors; the lists above show them
// being moved into range.
TEST_P(DecompositionBadCount, GivesTheConversionMessageAndEmptyTables)
{
    const QString text = QString::fromLatin1(GetParam().text);
    const Decomposition d = DecomposeGradient(kBlack, kWhite, text);
    EXPECT_EQ(d.error, QStringLiteral("'%1' is not a valid integer value").arg(text));
    EXPECT_EQ(d.count, 0);
    ExpectConsistentTables(d);
}

INSTANTIATE_TEST_SUITE_P(Texts, DecompositionBadCount, ::testing::ValuesIn(kBadCounts),
                         test_rows::rowName<BadCountCase>);

// ---- A chosen list item ------------------------------------------------------------

struct ItemCase {
    const char* name;
    const char* text;
    std::optional<Colour> colour;
};

// The text is in red, green, blue order while Colour keeps red lowest, so 1E90FF becomes
// 0x00FF901E. Text that is not hexadecimal gives an empty optional, which stays distinct from
// black, whose value is 0.
const ItemCase kItems[] = {
    {"HtmlCodeReversed", "#1E90FF", 0x00FF901E}, {"Black", "#000000", 0},
    {"WithoutHash", "1E90FF", 0x00FF901E},       {"EveryHashRemoved", "#FF#00#00", 0x000000FF},
    {"NotHexadecimal", "#GG0000", std::nullopt},
};

class ItemColour : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ItemColour, FromText)
{
    EXPECT_EQ(DecomposedItemColour(GetParam().text), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Texts, ItemColour, ::testing::ValuesIn(kItems), test_rows::rowName<ItemCase>);

TEST(LayoutDecomposedItem, AbsoluteColumnsAndSwatchInsideTheRow)
{
    // Index 0 is shown as number 1. The swatch starts 36 right of and 2 below the row's corner,
    // and its last row is 34 + 13 - 1 = 46, one above the row's last line at 47.
    const auto first = LayoutDecomposedItem(0, QRect(0, 32, 188, 16));
    EXPECT_EQ(first.number, QStringLiteral("1"));
    EXPECT_EQ(first.numberAt, QPoint(2, 32));
    EXPECT_EQ(first.textAt, QPoint(86, 32));
    EXPECT_EQ(first.swatch, QRect(36, 34, 40, 13));

    // Shifted item rectangle: only the swatch's left edge follows it.
    const auto shifted = LayoutDecomposedItem(254, QRect(4, 0, 184, 16));
    EXPECT_EQ(shifted.number, QStringLiteral("255"));
    EXPECT_EQ(shifted.numberAt, QPoint(2, 0));
    EXPECT_EQ(shifted.textAt, QPoint(86, 0));
    // A QRect built from two points includes both, so the right edge is still at 75, as in the
    // first item, while the left edge has moved from 36 to 40. The swatch is therefore 36 wide
    // instead of 40.
    EXPECT_EQ(shifted.swatch, QRect(QPoint(40, 2), QPoint(75, 14)));
}

// ---- The count field ---------------------------------------------------------------

struct FieldCase {
    const char* name;
    const char* text;
    CountEvent event;
    const char* after;
};

// A key release leaves an empty field alone so that the user can clear it and type on; leaving the
// field fills in 2. Text already in range keeps its spelling, so 007 stays until a step rewrites
// it as 6. Steps add or subtract first and then limit to 2 to 255: from 0, up gives 1, which is
// raised to 2. Text that is no integer counts as 2, so up gives 3.
const FieldCase kField[] = {
    {"KeyAbove255Becomes255", "300", CountEvent::KeyReleased, "255"},
    {"Key256Becomes255", "256", CountEvent::KeyReleased, "255"},
    {"KeyZeroBecomes2", "0", CountEvent::KeyReleased, "2"},
    {"KeyOneBecomes2", "1", CountEvent::KeyReleased, "2"},
    {"KeyNegativeBecomes2", "-5", CountEvent::KeyReleased, "2"},
    {"KeyInRangeStays", "17", CountEvent::KeyReleased, "17"},
    {"KeyLeadingZerosStay", "007", CountEvent::KeyReleased, "007"},
    {"KeyEmptyStays", "", CountEvent::KeyReleased, ""},
    // Not an integer: kept as typed (the release shows the conversion message).
    {"KeyLoneMinusStays", "-", CountEvent::KeyReleased, "-"},
    {"KeyLonePlusStays", "+", CountEvent::KeyReleased, "+"},
    {"KeyDecimalStays", "1,", CountEvent::KeyReleased, "1,"},
    {"KeyTrailingSignStays", "2-", CountEvent::KeyReleased, "2-"},
    {"ExitEmptyBecomes2", "", CountEvent::FocusLost, "2"},
    {"ExitOneBecomes2", "1", CountEvent::FocusLost, "2"},
    {"ExitAbove255Becomes255", "300", CountEvent::FocusLost, "255"},
    {"ExitInRangeStays", "007", CountEvent::FocusLost, "007"},
    {"ExitNotIntegerStaysSilently", "-", CountEvent::FocusLost, "-"},
    {"UpSteps", "2", CountEvent::StepUp, "3"},
    {"UpStopsAt255", "255", CountEvent::StepUp, "255"},
    {"UpFromNotIntegerStartsAt2", "-", CountEvent::StepUp, "3"},
    {"UpFromEmptyStartsAt2", "", CountEvent::StepUp, "3"},
    {"UpFromZeroIsHeldTo2", "0", CountEvent::StepUp, "2"},
    {"UpFromAboveRangeIsHeld", "300", CountEvent::StepUp, "255"},
    {"DownSteps", "255", CountEvent::StepDown, "254"},
    {"DownStopsAt2", "2", CountEvent::StepDown, "2"},
    {"DownFromLeadingZeros", "007", CountEvent::StepDown, "6"},
    {"DownFromNotIntegerIs2", "+", CountEvent::StepDown, "2"},
};

// The single tests below share this name without using the fixture. There is no clash, because
// googletest puts the instantiation prefix in front and calls the parameterised suite
// Events/CountField.
class CountField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CountField, TextAfterEvent)
{
    const FieldCase& c = GetParam();
    EXPECT_EQ(UpdateCountField(QString::fromLatin1(c.text), c.event), QString::fromLatin1(c.after));
}

// Only text that cannot be read as an integer gives a message. An empty field is accepted while
// typing, and 300 or -5 are integers that UpdateCountField corrects on the same event.
TEST(CountField, AKeyReleaseOverATextThatIsNoIntegerSaysSo)
{
    EXPECT_EQ(CountFieldKeyError(QStringLiteral("-")), QStringLiteral("'-' is not a valid integer value"));
    EXPECT_EQ(CountFieldKeyError(QStringLiteral("1,")), QStringLiteral("'1,' is not a valid integer value"));
    EXPECT_EQ(CountFieldKeyError(QString()), std::nullopt);
    EXPECT_EQ(CountFieldKeyError(QStringLiteral("300")), std::nullopt);
    EXPECT_EQ(CountFieldKeyError(QStringLiteral("-5")), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Events, CountField, ::testing::ValuesIn(kField), test_rows::rowName<FieldCase>);

// Reading and writing the field are not symmetrical: the value is passed on without a limit, while
// the text made from a number is held to 2 to 255. A saved 300 would therefore come back as 255.
TEST(CountField, ValueAndAssignedText)
{
    EXPECT_EQ(CountFieldValue(QStringLiteral("17")), 17);
    EXPECT_EQ(CountFieldValue(QStringLiteral("300")), 300);  // saved as it is
    EXPECT_EQ(CountFieldValue(QStringLiteral("-")), 2);
    EXPECT_EQ(CountFieldValue(QString()), 2);
    EXPECT_EQ(CountFieldText(1), QStringLiteral("2"));
    EXPECT_EQ(CountFieldText(50), QStringLiteral("50"));
    EXPECT_EQ(CountFieldText(1000), QStringLiteral("255"));
}

TEST(CountField, AcceptsDigitsSignsTheDecimalPointAndEditingKeys)
{
    // The hexadecimal escape has to stay last in this literal, since it would swallow any
    // hexadecimal digits written after it.
    for (char16_t ch : std::u16string(u"0123456789+-,\b\x16"))
        EXPECT_TRUE(CountFieldAccepts(QChar(ch), QChar(u','))) << int(ch);
    // The point is refused here because the decimal separator passed in is a comma; the last check
    // passes a point and expects it to be accepted. The dollar sign cannot be typed either,
    // although DecomposeGradient reads $3 as a count.
    for (char16_t ch : std::u16string(u"a $x.\r"))
        EXPECT_FALSE(CountFieldAccepts(QChar(ch), QChar(u','))) << int(ch);
    EXPECT_TRUE(CountFieldAccepts(QChar(u'.'), QChar(u'.')));
}

}  // namespace
