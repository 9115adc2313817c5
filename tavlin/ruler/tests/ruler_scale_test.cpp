// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/ruler_scale.h"
#include "test_rows.h"

#include <gtest/gtest.h>

#include <Qt>
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using test_rows::operator<<;

using namespace tavlin::ruler;

// Test rows print as their names.
// ---- Labels -------------------------------------------------------------------

struct LabelCase {
    const char* name;
    int screenWidth;
    int count;  // labels per scale
    int first;  // first position, 0 when there are none
    int last;
};

// The count is LabelCount less the two unlabelled multiples 20 and 40: 1024 gives 51 - 2 = 49
// labels, the last at 60 + 48 * 20 = 1020. The widths 1039 and 1040, like 59 and 60, lie on either
// side of a new label.
const LabelCase kLabelCases[] = {
    {"Width1024", 1024, 49, 60, 1020},
    {"Width1920", 1920, 94, 60, 1920},
    {"Width1039StopsAt1020", 1039, 49, 60, 1020},
    {"Width1040ReachesIt", 1040, 50, 60, 1040},
    {"Width60HasOneLabel", 60, 1, 60, 60},
    {"Width59HasNone", 59, 0, 0, 0},
    {"WidthZeroHasNone", 0, 0, 0, 0},
    {"NegativeWidthHasNone", -1024, 0, 0, 0},
};

class Labels : public ::testing::TestWithParam<LabelCase> {};

// Both scales carry the same positions, 60, 80, ... in steps of 20, each with its
// own rectangle.
TEST_P(Labels, PositionsOnBothScales)
{
    const LabelCase& c = GetParam();
    const std::vector<ScaleLabel> labels = ScaleLabels(c.screenWidth);
    // This check is fatal because the loop reads labels in pairs and would index past the end of a
    // list that is too short.
    ASSERT_EQ(labels.size(), std::size_t(2 * c.count));
    for (std::size_t i = 0; i < labels.size(); i += 2) {
        // i / 2 is the number of the pair, since the top and left labels of one position stand
        // side by side: i = 4 gives 60 + 20 * 2 = 100.
        const int p = c.first + 20 * int(i / 2);
        EXPECT_EQ(labels[i], (ScaleLabel{Scale::Top, p, QRect(p - 10, 26, 20, 17)}));
        EXPECT_EQ(labels[i + 1], (ScaleLabel{Scale::Left, p, QRect(16, p - 4, 28, 17)}));
    }
    // back() on an empty vector is undefined, so the rows without labels must skip it.
    if (c.count > 0) {
        EXPECT_EQ(labels.back().position, c.last);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, Labels, ::testing::ValuesIn(kLabelCases), test_rows::rowName<LabelCase>);

TEST(LabelCount, IsTheScreenWidthDivTwentyFor1024)
{
    // The count includes the multiples 20 and 40, which get no label; that is why it is 51 here
    // and 49 in the table above.
    EXPECT_EQ(LabelCount(1024), 51);
}

// ---- Ticks --------------------------------------------------------------------

std::optional<Tick> tickAt(const std::vector<Tick>& ticks, int position)
{
    const auto it = std::find_if(ticks.begin(), ticks.end(), [&](const Tick& t) { return t.position == position; });
    if (it == ticks.end())
        return std::nullopt;
    // A copy is returned because the caller passes a temporary vector; an iterator or pointer into
    // it would dangle once the call's statement ends.
    return *it;
}

// One position on a 1024-wide screen and the tick expected there.
struct TickCase {
    const char* name;
    int position;
    int length;  // 0: no tick at all
    bool inner;
};

// The rows sit at the changes of the rule: 8 and 10 around the first tick, 58 and 60 around the
// first inner one, 1024 and 1026 around the screen width. The length follows n = position / 2: 70
// gives n = 35 and length 8, 72 gives n = 36 and length 6.
const TickCase kTickCases[] = {
    {"Position0None", 0, 0, false},
    {"Position2None", 2, 0, false},
    {"Position4None", 4, 0, false},
    {"Position6None", 6, 0, false},
    {"Position8None", 8, 0, false},
    {"Position10FirstOuter8", 10, 8, false},
    {"Position12Outer6", 12, 6, false},
    {"Position20LongOuterNoInner", 20, 10, false},
    {"Position58LastWithoutInner", 58, 6, false},
    {"Position60LongOuterAndInner", 60, 10, true},
    {"Position61OddNone", 61, 0, false},
    {"Position70EightBoth", 70, 8, true},
    {"Position72SixBoth", 72, 6, true},
    {"Position1020Long", 1020, 10, true},
    {"Position1024LastSix", 1024, 6, true},
    {"Position1026BeyondTheScreen", 1026, 0, false},
};

class Ticks1024 : public ::testing::TestWithParam<TickCase> {};

TEST_P(Ticks1024, LengthAndInnerTick)
{
    const TickCase& c = GetParam();
    const std::optional<Tick> t = tickAt(Ticks(1024), c.position);
    // In a row with length 0 the inner field is not compared, since there is no tick to read it
    // from.
    if (c.length == 0) {
        EXPECT_FALSE(t.has_value());
        return;
    }
    // Fatal, because the next lines dereference the optional.
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->length, c.length);
    EXPECT_EQ(t->inner, c.inner);
}

INSTANTIATE_TEST_SUITE_P(Positions, Ticks1024, ::testing::ValuesIn(kTickCases), test_rows::rowName<TickCase>);

// Every even position from 10 to the screen width, in order, and nothing else.
TEST(Ticks, EveryEvenPositionUpToTheScreenWidth)
{
    // An odd width loses its last pixel: 1023 ends at 1022, and 11 has the single tick 10, as 10
    // does. The widths 9, 0 and -40 must give an empty list; the last two would make the reserved
    // size negative if it were not guarded.
    for (const int width : {1024, 1023, 11, 10, 9, 0, -40}) {
        const std::vector<Tick> ticks = Ticks(width);
        std::vector<int> expected;
        // Counts in pixels rather than in tick numbers, so the expected list does not repeat the
        // halving done by Ticks.
        for (int p = 10; p <= width; p += 2)
            expected.push_back(p);
        std::vector<int> got;
        for (const Tick& t : ticks)
            got.push_back(t.position);
        // Comparing whole lists also catches gaps, duplicates and a wrong order, which a search
        // for single positions would miss.
        EXPECT_EQ(got, expected) << "screen width " << width;
    }
}

TEST(Ticks, RectanglesOnBothScales)
{
    // A length of 8 puts the inner tick at 60 - 8 = 52, so it covers 52 to 59, while the outer one
    // covers 0 to 7.
    const Tick t{70, 8, true};
    EXPECT_EQ(OuterTickRect(Scale::Top, t), QRect(70, 0, 1, 8));
    EXPECT_EQ(InnerTickRect(Scale::Top, t), QRect(70, 52, 1, 8));
    EXPECT_EQ(OuterTickRect(Scale::Left, t), QRect(0, 70, 8, 1));
    EXPECT_EQ(InnerTickRect(Scale::Left, t), QRect(52, 70, 8, 1));
    // The inner tick ends on the scale's last row (column), 59.
    EXPECT_EQ(InnerTickRect(Scale::Top, Tick{60, 10, true}).bottom(), 59);
}

// ---- Shape and hit test -------------------------------------------------------

struct PointCase {
    const char* name;
    QSize window;
    QPoint pos;
    Part part;
};

// In a 400 x 300 window the width handle covers columns 386 to 395 and rows 16 to 43, the height
// handle columns 16 to 43 and rows 286 to 295. The rows take corners of these areas and points one
// pixel outside them, and likewise 59 and 60 at the inner edges of the L.
const PointCase kPointCases[] = {
    {"CornerTopLeft", {400, 300}, {0, 0}, Part::Body},
    {"CornerSquareInside", {400, 300}, {59, 59}, Part::Body},
    {"CutOutJustInside", {400, 300}, {60, 60}, Part::Outside},
    {"CutOutMiddle", {400, 300}, {200, 150}, Part::Outside},
    {"TopScaleLastColumn", {400, 300}, {399, 59}, Part::Body},
    {"TopScaleBeyondRight", {400, 300}, {400, 10}, Part::Outside},
    {"LeftScaleLastRow", {400, 300}, {59, 299}, Part::Body},
    {"BelowTheWindow", {400, 300}, {10, 300}, Part::Outside},
    {"SizeLabelsMoveTheWindow", {400, 300}, {30, 30}, Part::Body},
    {"WidthHandleTopLeft", {400, 300}, {386, 16}, Part::WidthHandle},
    {"WidthHandleBottomRight", {400, 300}, {395, 43}, Part::WidthHandle},
    {"LeftOfWidthHandle", {400, 300}, {385, 30}, Part::Body},
    {"BelowWidthHandle", {400, 300}, {390, 44}, Part::Body},
    {"HeightHandleTopLeft", {400, 300}, {16, 286}, Part::HeightHandle},
    {"HeightHandleBottomRight", {400, 300}, {43, 295}, Part::HeightHandle},
    {"RightOfHeightHandle", {400, 300}, {44, 290}, Part::Body},
    {"SmallestWindowHandles", {200, 200}, {190, 30}, Part::WidthHandle},
};

class Points : public ::testing::TestWithParam<PointCase> {};

// The hit test and the window mask agree on the body.
TEST_P(Points, PartAndMask)
{
    const PointCase& c = GetParam();
    EXPECT_EQ(HitTest(c.pos, c.window), c.part);
    // The handles lie wholly within the L, so the mask must contain the point for each part but
    // Outside. A handle outside the mask could be hit by HitTest but never by the pointer.
    EXPECT_EQ(Shape(c.window).contains(c.pos), c.part != Part::Outside);
}

INSTANTIATE_TEST_SUITE_P(Window, Points, ::testing::ValuesIn(kPointCases), test_rows::rowName<PointCase>);

TEST(Shape, TwoRectanglesOverTheWholeWindow)
{
    const QRegion r = Shape(QSize(1024, 768));
    EXPECT_EQ(r.boundingRect(), QRect(0, 0, 1024, 768));
    // 60 x 768 plus 1024 x 60 less the shared corner square.
    int area = 0;
    // A QRegion iterates over rectangles that do not overlap, so this sum counts the corner square
    // once.
    for (const QRect& rect : r)
        area += rect.width() * rect.height();
    EXPECT_EQ(area, 60 * 768 + 1024 * 60 - 60 * 60);
}

TEST(Handles, AtTheFarEndsOfTheScales)
{
    // The near side is 14 pixels from the end: 1024 - 14 = 1010 here, and 768 - 14 = 754 for the
    // height handle.
    EXPECT_EQ(HandleRect(Handle::Width, QSize(1024, 768)), QRect(1010, 16, 10, 28));
    EXPECT_EQ(HandleRect(Handle::Height, QSize(1024, 768)), QRect(16, 754, 28, 10));
}

// ---- Size limit and handle drags ----------------------------------------------

struct DragCase {
    const char* name;
    Handle handle;
    // In the coordinates of the geometry, not relative to the window.
    QPoint cursor;
    QRect expected;
};

// With its top-left at (300, 200), the limit of 200 is reached at cursor x 500 for the width and
// cursor y 400 for the height.
const QRect kPlaced(300, 200, 400, 350);

// Only the coordinate along the dragged side counts: x 1000 gives 1000 - 300 = 700 and y 901 gives
// 901 - 200 = 701, whatever the other one is. A pointer at x -50 gives -350, which is raised to
// 200.
const DragCase kDragCases[] = {
    {"WidthFollowsThePointer", Handle::Width, {1000, 0}, {300, 200, 700, 350}},
    {"WidthAtTheLimit", Handle::Width, {500, 400}, {300, 200, 200, 350}},
    {"WidthPastTheLimitStays200", Handle::Width, {420, 400}, {300, 200, 200, 350}},
    {"WidthPointerLeftOfTheWindow", Handle::Width, {-50, 400}, {300, 200, 200, 350}},
    {"WidthPointerOffTheScreen", Handle::Width, {5000, 400}, {300, 200, 4700, 350}},
    {"HeightFollowsThePointer", Handle::Height, {10, 901}, {300, 200, 400, 701}},
    {"HeightPastTheLimitStays200", Handle::Height, {10, 250}, {300, 200, 400, 200}},
};

class Drags : public ::testing::TestWithParam<DragCase> {};

TEST_P(Drags, FarEdgeFollowsThePointerWithinTheLimit)
{
    const DragCase& c = GetParam();
    EXPECT_EQ(DragHandle(kPlaced, c.handle, c.cursor), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Handles, Drags, ::testing::ValuesIn(kDragCases), test_rows::rowName<DragCase>);

TEST(SizeLimit, RaisesSmallSizesFromAnySource)
{
    // Each side is raised on its own, and zero or negative sizes are treated like small ones.
    EXPECT_EQ(LimitSize(QSize(199, 1)), QSize(200, 200));
    EXPECT_EQ(LimitSize(QSize(0, -5)), QSize(200, 200));
    EXPECT_EQ(LimitSize(QSize(200, 3000)), QSize(200, 3000));
    // Stored bounds: the position is kept, off the screen too.
    EXPECT_EQ(LimitGeometry(QRect(-500, 4000, 10, 250)), QRect(-500, 4000, 200, 250));
}

// ---- Keys ---------------------------------------------------------------------

struct KeyCase {
    const char* name;
    int key;
    QRect from;
    QRect once;  // after one press
    QRect ten;  // after ten presses
};

const QRect kAt(100, 80, 300, 250);
// Already at the limit on both sides, so a shrinking key has nothing left to take.
const QRect kSmallest(100, 80, 200, 200);

// The rows at the limit expect the same rectangle back, not an empty result. The arrow rows near
// the screen's origin go negative, since moves are not limited: left 3 becomes 3 - 10 = -7 after
// ten presses.
const KeyCase kKeyCases[] = {
    {"RightArrow", Qt::Key_Right, kAt, {101, 80, 300, 250}, {110, 80, 300, 250}},
    {"LeftArrow", Qt::Key_Left, kAt, {99, 80, 300, 250}, {90, 80, 300, 250}},
    {"UpArrow", Qt::Key_Up, kAt, {100, 79, 300, 250}, {100, 70, 300, 250}},
    {"DownArrow", Qt::Key_Down, kAt, {100, 81, 300, 250}, {100, 90, 300, 250}},
    {"PageDownWidens", Qt::Key_PageDown, kAt, {100, 80, 301, 250}, {100, 80, 310, 250}},
    {"PageUpNarrows", Qt::Key_PageUp, kAt, {100, 80, 299, 250}, {100, 80, 290, 250}},
    {"EndHeightens", Qt::Key_End, kAt, {100, 80, 300, 251}, {100, 80, 300, 260}},
    {"HomeLowers", Qt::Key_Home, kAt, {100, 80, 300, 249}, {100, 80, 300, 240}},
    {"PageUpAtTheLimit", Qt::Key_PageUp, kSmallest, kSmallest, kSmallest},
    {"HomeAtTheLimit", Qt::Key_Home, kSmallest, kSmallest, kSmallest},
    {"LeftArrowOffTheScreen", Qt::Key_Left, {3, 0, 200, 200}, {2, 0, 200, 200}, {-7, 0, 200, 200}},
    {"UpArrowOffTheScreen", Qt::Key_Up, {0, 5, 200, 200}, {0, 4, 200, 200}, {0, -5, 200, 200}},
};

class Keys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(Keys, OnePixelPerPress)
{
    const KeyCase& c = GetParam();
    QRect g = c.from;
    // Each result is the input of the next press, so a step of the wrong size or a drift in the
    // other fields adds up by the tenth.
    for (int i = 0; i < 10; ++i) {
        const std::optional<QRect> next = ApplyKey(g, c.key);
        // Fatal, because the next line dereferences the result.
        ASSERT_TRUE(next.has_value()) << "press " << i + 1;
        g = *next;
        if (i == 0) {
            EXPECT_EQ(g, c.once);
        }
    }
    EXPECT_EQ(g, c.ten);
}

INSTANTIATE_TEST_SUITE_P(Table, Keys, ::testing::ValuesIn(kKeyCases), test_rows::rowName<KeyCase>);

TEST(KeysOther, LeaveTheRulerAlone)
{
    // An empty result tells the caller that the key was not handled, unlike a shrinking key at the
    // limit, which returns an unchanged geometry.
    for (const int key : {int(Qt::Key_A), int(Qt::Key_Space), int(Qt::Key_Escape), int(Qt::Key_Tab)})
        EXPECT_FALSE(ApplyKey(kAt, key).has_value()) << "key " << key;
}

// ---- Menu commands ------------------------------------------------------------

struct CommandCase {
    const char* name;
    Command command;
    QRect screen;
    QRect expected;
};

const QRect kScreen1024(0, 0, 1024, 768);
// No field equals its counterpart in kScreen1024 and both sides are above the limit, so a change
// to a wrong field shows and the limit does not interfere.
const QRect kFrom(300, 200, 250, 260);

// The offset screens show that a command goes to the screen's own left and top, not to 0: a screen
// at x -1280 puts the window there. The tiny screen gives 200 x 200, larger than the screen
// itself.
const CommandCase kCommandCases[] = {
    {"ZeroVertical", Command::ZeroVertical, kScreen1024, {300, 0, 250, 260}},
    {"ZeroHorizontal", Command::ZeroHorizontal, kScreen1024, {0, 200, 250, 260}},
    {"Zero", Command::Zero, kScreen1024, {0, 0, 250, 260}},
    {"ScreenWidth", Command::ScreenWidth, kScreen1024, {0, 200, 1024, 260}},
    {"ScreenHeight", Command::ScreenHeight, kScreen1024, {300, 0, 250, 768}},
    {"FullScreen", Command::FullScreen, kScreen1024, {0, 0, 1024, 768}},
    {"FullScreenTallScreen", Command::FullScreen, {0, 0, 600, 1400}, {0, 0, 600, 1400}},
    {"FullScreenTinyScreenKeepsTheLimit", Command::FullScreen, {0, 0, 150, 120}, {0, 0, 200, 200}},
    {"ZeroOnAScreenWithAnOffset", Command::Zero, {1920, 0, 1280, 1024}, {1920, 0, 250, 260}},
    {"FullScreenOnAScreenWithAnOffset", Command::FullScreen, {-1280, 100, 1280, 1024}, {-1280, 100, 1280, 1024}},
    {"StayOnTopKeepsTheGeometry", Command::StayOnTop, kScreen1024, kFrom},
    {"CloseKeepsTheGeometry", Command::Close, kScreen1024, kFrom},
};

class Commands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(Commands, Geometry)
{
    const CommandCase& c = GetParam();
    EXPECT_EQ(ApplyCommand(kFrom, c.command, c.screen), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Menu, Commands, ::testing::ValuesIn(kCommandCases), test_rows::rowName<CommandCase>);

// "Во весь экран" puts the handles at the far ends of the screen.
TEST(FullScreen, HandlesAtTheScreensFarEnds)
{
    const QRect g = ApplyCommand(kFrom, Command::FullScreen, kScreen1024);
    // QRect::right() is the last column inside, left + width - 1: 1010 + 10 - 1 = 1019, which
    // leaves four columns free. The height handle ends at 754 + 10 - 1 = 763 in the same way.
    EXPECT_EQ(HandleRect(Handle::Width, g.size()).right(), 1024 - 5);
    EXPECT_EQ(HandleRect(Handle::Height, g.size()).bottom(), 768 - 5);
}

// Every command of the menu is one the geometry function knows, separators aside,
// and each placing command appears once.
TEST(Menu, EachPlacingCommandOnce)
{
    // None is left out because the menu holds it twice, as separators. The list is written by
    // hand, so a new command is checked only once it is added here.
    for (const Command c : {Command::ZeroVertical, Command::ZeroHorizontal, Command::Zero, Command::ScreenWidth,
                            Command::ScreenHeight, Command::FullScreen, Command::StayOnTop, Command::Close})
        EXPECT_EQ(std::count_if(kMenu.begin(), kMenu.end(), [&](const MenuItem& m) { return m.command == c; }), 1);
    // Checks both directions: a separator has the caption "-", and no other item has it. The
    // std::string makes this a comparison of characters; two const char* would compare addresses.
    for (const MenuItem& m : kMenu)
        EXPECT_EQ(m.command == Command::None, std::string(m.caption) == "-") << m.name;
}

}  // namespace
