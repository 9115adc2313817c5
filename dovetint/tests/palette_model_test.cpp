// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette_model.h"

#include "fake_pointer.h"
#include "rgb.h"
#include "test_rows.h"

#include <gtest/gtest.h>

namespace dovetint {
// Failures show a colour as its three components.
void PrintTo(const Rgb& c, std::ostream* os)
{
    *os << '(' << c.r << ", " << c.g << ", " << c.b << ')';
}
}  // namespace dovetint

using namespace dovetint;

namespace {

using test_rows::operator<<;
using test_rows::rowName;

using dovetint::testing::rgb;

// ---- The strip ----

struct StripCase {
    const char* name;
    int i;
    Rgb colour;
};

class HueStrip : public ::testing::TestWithParam<StripCase> {};

TEST_P(HueStrip, RowColour)
{
    EXPECT_EQ(HUE_STRIP_COLOR(GetParam().i), GetParam().colour);
}

// Between multiples of 60 one component ramps by 255 / 60 = 4.25 a row, with the fraction dropped:
// row 59 gives 59 * 4.25 = 250.75, so 250. Rows 61 to 119 fall on another ramp: at row 61 the
// expected red is 252, where the mirrored row 301 has 250, and row 119 has 6 where row 359 has 4.
// A single shared ramp would fail those rows.
const StripCase kStripCases[] = {
    {"red_0", 0, {255, 0, 0}},
    {"i_1", 1, {255, 4, 0}},
    {"i_59", 59, {255, 250, 0}},
    {"yellow_60", 60, {255, 255, 0}},
    {"i_61_red_ramp_of_its_own", 61, {252, 255, 0}},
    {"i_119", 119, {6, 255, 0}},
    {"green_120", 120, {0, 255, 0}},
    {"i_121", 121, {0, 255, 4}},
    {"cyan_180", 180, {0, 255, 255}},
    {"azure_210", 210, {0, 127, 255}},
    {"i_239", 239, {0, 4, 255}},
    {"blue_240", 240, {0, 0, 255}},
    {"i_241", 241, {4, 0, 255}},
    {"i_299", 299, {250, 0, 255}},
    {"magenta_300", 300, {255, 0, 255}},
    {"i_301", 301, {255, 0, 250}},
    {"i_359", 359, {255, 0, 4}},
    {"red_360", 360, {255, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Rows, HueStrip, ::testing::ValuesIn(kStripCases), rowName<StripCase>);

// ---- The square ----

struct SquareCase {
    const char* name;
    Rgb hue;
    int x, y;
    Rgb colour;
};

class Square : public ::testing::TestWithParam<SquareCase> {};

TEST_P(Square, PixelColour)
{
    const SquareCase& c = GetParam();
    // The formula and the drawn picture are checked against the same expected colour, so a failure
    // tells which of the two went wrong.
    EXPECT_EQ(SQUARE_COLOR(c.hue, c.x, c.y), c.colour);
    QImage square(256, 256, QImage::Format_BGR888);
    DrawSquare(square, c.hue);
    EXPECT_EQ(PixelOf(square, c.x, c.y), rgb(c.colour.r, c.colour.g, c.colour.b));
}

// Columns run from grey at x = 0 to the full hue at x = 255, and row y has lightness 255 - y. For
// steel_123456 row 169 gives 255 - 169 = 86, which is the blue, since the hue's blue is 255. The
// hue's red is 0, so column 201 leaves 54 of 255, and 54 * 86 / 255 is about 18.
const SquareCase kSquareCases[] = {
    {"top_left_white", {0, 127, 255}, 0, 0, {255, 255, 255}},
    {"top_right_hue", {0, 127, 255}, 255, 0, {0, 127, 255}},
    {"bottom_black", {0, 127, 255}, 100, 255, {0, 0, 0}},
    {"column_0_grey", {255, 0, 255}, 0, 128, {127, 127, 127}},
    {"steel_123456", {0, 127, 255}, 201, 169, {18, 52, 86}},
    {"c8_orange", {255, 85, 0}, 191, 57, {198, 99, 50}},
    {"right_column_scaled", {255, 85, 0}, 255, 128, {127, 42, 0}},
};

// The prefix makes this suite Pixels/Square, so the plain Square test below is reported separately
// and takes no row.
INSTANTIATE_TEST_SUITE_P(Pixels, Square, ::testing::ValuesIn(kSquareCases), rowName<SquareCase>);

// The row-buffer drawing gives SQUARE_COLOR at every pixel, for hues with every
// kind of component.
TEST(Square, DrawnPictureMatchesEveryPixel)
{
    QImage square(256, 256, QImage::Format_BGR888);
    // One image serves the four hues, so a pixel that a later drawing failed to overwrite would
    // show up as a mismatch. Hue 37 gives 255, 157, 0, a component between the extremes.
    for (int i : {0, 37, 150, 299}) {
        const Rgb h = HUE_STRIP_COLOR(i);
        DrawSquare(square, h);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const Rgb c = SQUARE_COLOR(h, x, y);
                // ASSERT stops at the first wrong pixel; EXPECT could print 65,536 failures for
                // one hue.
                ASSERT_EQ(PixelOf(square, x, y), rgb(c.r, c.g, c.b)) << i << ' ' << x << ',' << y;
            }
    }
}

// ---- The dialog's state ----

class Model : public ::testing::Test {
protected:
    // Declared before the model, which is constructed from it: members are built in declaration
    // order.
    platform::FakePointer pointer;
    PaletteModel m{pointer};
    // Screen positions of the square's top-left pixel and of the strip's row 0.
    QPoint square() const { return m.VIEW().dialog + layout::PALETTE_CANVAS.topLeft(); }

    void SetUp() override
    {
        // A dialog position away from the origin, with different x and y, exposes code that mixes
        // up screen and dialog coordinates or swaps the axes.
        m.DIALOG_MOVED(QPoint(400, 300));
        m.MAKE_PALETTE();
    }

    // Chooses column `sat` and lightness `lig` of the square, as the user drags
    // the colour frame there.
    void choose(int sat, int lig)
    {
        // The press has to come first: it starts the drag and itself moves the pointer to the
        // current colour, which would overwrite a position set earlier. Lightness grows upwards,
        // so lightness 255 is row 0.
        m.COLOR_COLORFRAMEMouseDown(0, 0);
        pointer.pos = square() + QPoint(sat, 255 - lig);
        m.COLOR_COLORFRAMEMouseMove();
        m.COLOR_COLORFRAMEMouseUp();
        // A failed ASSERT here leaves only this helper, not the calling test, which runs on.
        ASSERT_EQ(m.CUR_SAT(), sat);
        ASSERT_EQ(m.CUR_LIG(), lig);
    }

    std::string boxes() const
    {
        // The order is red, green, blue, then hue, saturation, lightness, then the code.
        // Saturation and lightness are shown in percent, while CUR_SAT and CUR_LIG run from 0 to
        // 255: 201 is shown as 79.
        const PaletteView& v = m.VIEW();
        return v.red + ',' + v.green + ',' + v.blue + ' ' + v.hue + ',' + v.saturation + ',' + v.lightness + ' ' +
               v.web;
    }
};

TEST_F(Model, StartsAtRedWithWhiteChosen)
{
    EXPECT_EQ(boxes(), "255,255,255 360,0,100 #FFF");
    EXPECT_EQ(m.CUR_COLOR(), 0xFFFFFFu);
    // The selector's top is 43 + 360 - hue - 17, so hue 360 gives 26.
    EXPECT_EQ(m.VIEW().hueSelectorTop, 26);
    // Colour numbers hold red in the low byte and blue in the third, so 0x0000FF is red.
    EXPECT_EQ(m.VIEW().hueFrameFill, 0x0000FFu);
    EXPECT_EQ(m.VIEW().colorSelector, QPoint(8, 43));
    EXPECT_EQ(m.VIEW().colorShadow, QPoint(7, 42));
    EXPECT_EQ(m.VIEW().colorMax, 0x0000FFu);
    // There is a row for each hue from 0 to 360, both ends included, which makes 361. Hue 360 is
    // at the top, so hue h is in row 360 - h.
    EXPECT_EQ(m.HUE_BITMAP().size(), QSize(29, 361));
    EXPECT_EQ(PixelOf(m.HUE_BITMAP(), 28, 360 - 120), 0x00FF00u);
    EXPECT_EQ(PixelOf(m.HUE_BITMAP(), 0, 360 - 210), rgb(0, 127, 255));
}

struct ImportCase {
    const char* name;
    std::uint32_t value;
    // Hue is in degrees from 0 to 360; the other two run from 0 to 255, unlike the percentages in
    // boxes.
    int hue, sat, lig;
    const char* boxes;
    std::uint32_t afterRefresh;  // CUR_COLOR once UPDATE_COLORS has run
};

class Import : public Model, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(Import, MovesBothSelectors)
{
    const ImportCase& c = GetParam();
    m.IMPORT_COLOR(c.value, true);
    EXPECT_EQ(m.CUR_HUE(), c.hue);
    EXPECT_EQ(m.CUR_SAT(), c.sat);
    EXPECT_EQ(m.CUR_LIG(), c.lig);
    EXPECT_EQ(boxes(), c.boxes);
    EXPECT_EQ(m.VIEW().hueSelectorTop, 43 + 360 - c.hue - 17);
    EXPECT_EQ(m.VIEW().colorSelector, QPoint(8 + c.sat, 43 + 255 - c.lig));
    EXPECT_EQ(m.VIEW().colorShadow, m.VIEW().colorSelector - QPoint(1, 1));
    EXPECT_EQ(m.VIEW().colorImported, c.value);
    // The imported value is kept exactly until a refresh replaces it with the colour the selectors
    // stand for. Importing 200, 100, 50 therefore reads back unchanged here and as 198, 99, 50
    // after UPDATE_COLORS.
    EXPECT_EQ(m.CUR_COLOR(), c.value);
    m.UPDATE_COLORS();
    EXPECT_EQ(m.CUR_COLOR(), c.afterRefresh);
}

// The expected numbers fit a passage through whole percents: 200 of 255 is 78%, and 78% of 255 is
// 198.9, cut to 198. Greys, white included, get hue 300, while the reds get 0 and not 360.
const ImportCase kImportCases[] = {
    {"steel_123456", rgb(18, 52, 86), 210, 201, 86, "18,52,86 210,79,34 #123456", rgb(18, 52, 86)},
    {"grey_128_shows_127", rgb(128, 128, 128), 300, 0, 127, "127,127,127 300,0,50 #7F7F7F", rgb(127, 127, 127)},
    {"c8_orange", rgb(200, 100, 50), 20, 191, 198, "198,99,50 20,75,78 #C66332", rgb(198, 99, 50)},
    {"dark_red", rgb(128, 0, 0), 0, 255, 127, "127,0,0 0,100,50 #7F0000", rgb(127, 0, 0)},
    {"white", 0xFFFFFF, 300, 0, 255, "255,255,255 300,0,100 #FFF", 0xFFFFFF},
    {"none_as_white", clNone, 300, 0, 255, "255,255,255 300,0,100 #FFF", 0xFFFFFF},
    {"system_colour_by_its_low_bytes", 0xFF00000F, 0, 255, 15, "15,0,0 0,100,6 #0F0000", rgb(15, 0, 0)},
};

INSTANTIATE_TEST_SUITE_P(Colours, Import, ::testing::ValuesIn(kImportCases), rowName<ImportCase>);

TEST_F(Model, QuickColourIsNotShownAsImported)
{
    m.IMPORT_COLOR(rgb(18, 52, 86), true);
    // With false the colour is chosen like the other, but the display of the imported colour keeps
    // the earlier one. 0x00FFFF is yellow, as red is the low byte.
    m.IMPORT_COLOR(0x00FFFF, false);
    EXPECT_EQ(m.VIEW().colorImported, rgb(18, 52, 86));
    EXPECT_EQ(boxes(), "255,255,0 60,100,100 #FF0");
}

TEST_F(Model, HueFromThePointerOnlyWhileTheFrameIsDragged)
{
    pointer.pos = QPoint(360, 300 + 43 + 100);
    const int draws = m.SQUARE_DRAWS();
    // The argument -1 asks for the hue under the pointer, here row 100 and so hue 260. Without a
    // press it must be ignored, and the square must not be redrawn.
    m.MOVE_HUE_COLORFRAME(-1);
    EXPECT_EQ(m.CUR_HUE(), 360);
    EXPECT_EQ(m.SQUARE_DRAWS(), draws);

    m.HUE_COLORFRAMEMouseDown();
    EXPECT_EQ(pointer.pos, QPoint(360, 300 + 26 + 17));  // the row of hue 360, x kept
    EXPECT_EQ(m.VIEW().hueSelectorWidth, 50);
    EXPECT_EQ(m.VIEW().hueFrameWidth, 32);
    EXPECT_EQ(m.VIEW().hueArrowsLeft, 32);
    // Row 150 of the strip stands for hue 360 - 150 = 210. The position is set after the press
    // because the press moves the pointer to the current hue's row.
    pointer.pos = QPoint(360, 300 + 43 + 150);
    m.HUE_COLORFRAMEMouseMove();
    EXPECT_EQ(m.CUR_HUE(), 210);
    EXPECT_EQ(m.VIEW().hueSelectorTop, 43 + 150 - 17);
    EXPECT_EQ(m.VIEW().hueFrameFill, rgb(0, 127, 255));
    EXPECT_EQ(m.VIEW().colorMax, rgb(0, 127, 255));
    // The press and the move together cost one drawing of the square.
    EXPECT_EQ(m.SQUARE_DRAWS(), draws + 1);
    EXPECT_EQ(m.VIEW().hue, "210");

    // Beyond either end of the strip the hue is clamped: above it to 360, below it to 0.
    pointer.pos.setY(0);
    m.HUE_COLORFRAMEMouseMove();
    EXPECT_EQ(m.CUR_HUE(), 360);
    pointer.pos.setY(2000);
    m.HUE_COLORFRAMEMouseMove();
    EXPECT_EQ(m.CUR_HUE(), 0);
    EXPECT_EQ(m.VIEW().hueSelectorTop, 43 + 360 - 17);

    m.HUE_COLORFRAMEMouseUp();
    EXPECT_FALSE(m.HUE_DRAGGING());
    EXPECT_EQ(m.VIEW().hueSelectorWidth, 34);
    EXPECT_EQ(m.VIEW().hueFrameWidth, 16);
    EXPECT_EQ(m.VIEW().hueArrowsLeft, 16);
    pointer.pos.setY(300 + 43 + 100);
    m.HUE_COLORFRAMEMouseMove();
    EXPECT_EQ(m.CUR_HUE(), 0);
}

TEST_F(Model, ColourDragKeepsThePointerInTheSquareAndPutsItBack)
{
    m.IMPORT_COLOR(rgb(18, 52, 86), false);
    // The screen position of the current colour. The press at 20, 30 inside the frame moves the
    // pointer here, so later pointer positions read directly as a column and row of the square.
    const QPoint corner = m.VIEW().dialog + m.VIEW().colorSelector;
    pointer.pos = corner + QPoint(20, 30);
    m.COLOR_COLORFRAMEMouseDown(20, 30);
    EXPECT_EQ(pointer.pos, corner);
    EXPECT_TRUE(pointer.hidden());

    struct Step {
        QPoint to;  // where the user moves the pointer
        QPoint kept;  // where it is afterwards
        int sat, lig;
    };
    const QPoint s = square();
    // The steps share one drag, so each starts from the previous one's result. The pointer may
    // reach 256, one past the last pixel, while saturation stops at 255 and lightness at 0: a move
    // to 300, 400 is held at 256, 256 and gives 255 and 0.
    const Step steps[] = {
        {s + QPoint(10, 20), s + QPoint(10, 20), 10, 235},    {s + QPoint(300, 20), s + QPoint(256, 20), 255, 235},
        {s + QPoint(300, 400), s + QPoint(256, 256), 255, 0}, {s + QPoint(-50, -50), s, 0, 255},
        {s + QPoint(128, -1), s + QPoint(128, 0), 128, 255},
    };
    for (const Step& st : steps) {
        pointer.pos = st.to;
        m.COLOR_COLORFRAMEMouseMove();
        EXPECT_EQ(pointer.pos, st.kept);
        EXPECT_EQ(m.CUR_SAT(), st.sat);
        EXPECT_EQ(m.CUR_LIG(), st.lig);
        EXPECT_EQ(m.VIEW().colorSelector, QPoint(8 + st.sat, 43 + 255 - st.lig));
        EXPECT_EQ(m.VIEW().colorShadow, m.VIEW().colorSelector - QPoint(1, 1));
        // During a drag the chosen colour equals the pixel of the drawn square under the selector.
        EXPECT_EQ(m.CUR_COLOR(), PixelOf(m.PALETTE_BITMAP(), st.sat, 255 - st.lig));
    }
    m.COLOR_COLORFRAMEMouseUp();
    // The release adds the press offset 20, 30 to the new place of the colour, so the pointer
    // reappears over the same spot of the frame as when it was pressed.
    EXPECT_EQ(pointer.pos, s + QPoint(128, 0) + QPoint(20, 30));
    EXPECT_FALSE(pointer.hidden());
    EXPECT_FALSE(m.COLOR_DRAGGING());
    EXPECT_FALSE(m.CONFINE_CURSOR());

    // Moves without the press change nothing.
    pointer.pos = s + QPoint(5, 5);
    m.COLOR_COLORFRAMEMouseMove();
    EXPECT_EQ(m.CUR_SAT(), 128);
    EXPECT_EQ(pointer.pos, s + QPoint(5, 5));
}

TEST_F(Model, DragEndedWithoutReleaseShowsThePointer)
{
    m.COLOR_COLORFRAMEMouseDown(3, 3);
    m.HUE_COLORFRAMEMouseDown();
    m.LIG_SELECTORMouseDown();
    m.TITLEMouseDown(5, 5);
    // Checked first, since otherwise the test below for a visible pointer would pass without
    // END_DRAGS doing anything.
    ASSERT_TRUE(pointer.hidden());
    m.END_DRAGS();
    EXPECT_FALSE(pointer.hidden());
    EXPECT_FALSE(m.COLOR_DRAGGING() || m.CONFINE_CURSOR() || m.HUE_DRAGGING() || m.LIG_DRAGGING());
    EXPECT_EQ(m.TITLE_DRAGGING(), 0);
    EXPECT_EQ(m.VIEW().hueSelectorWidth, 34);
}

// ---- Arrows ----

enum class Arrow { HueUp, HueDown, LigUp, LigDown, SatUp, SatDown };

struct ArrowCase {
    const char* name;
    Arrow arrow;
    int start;  // CUR_HUE, CUR_LIG or CUR_SAT before
    int after;
    // One pixel in the direction the selector moves: up for more hue or lightness, right for more
    // saturation.
    QPoint moved;  // of the pointer
};

class Arrows : public Model, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(Arrows, StepWithThePointer)
{
    const ArrowCase& c = GetParam();
    // Reads whichever value the row's arrow changes, so the checks before and after the click are
    // the same for the six arrows.
    const auto value = [&] {
        switch (c.arrow) {
        case Arrow::HueUp:
        case Arrow::HueDown: return m.CUR_HUE();
        case Arrow::LigUp:
        case Arrow::LigDown: return m.CUR_LIG();
        case Arrow::SatUp:
        case Arrow::SatDown: break;
        }
        return m.CUR_SAT();
    };
    switch (c.arrow) {
    case Arrow::HueUp:
    // A hue of 0 or more is set directly, with no drag needed.
    case Arrow::HueDown: m.MOVE_HUE_COLORFRAME(c.start); break;
    case Arrow::LigUp:
    case Arrow::LigDown: choose(0, c.start); break;
    case Arrow::SatUp:
    case Arrow::SatDown: choose(c.start, 255); break;
    }
    ASSERT_EQ(value(), c.start);
    // Set after the start value is chosen, because choose moves the pointer too.
    pointer.pos = QPoint(500, 500);
    switch (c.arrow) {
    case Arrow::HueUp: m.HUE_UPClick(); break;
    case Arrow::HueDown: m.HUE_DOWNClick(); break;
    case Arrow::LigUp: m.LIG_UPClick(); break;
    case Arrow::LigDown: m.LIG_DOWNClick(); break;
    case Arrow::SatUp: m.SAT_UPClick(); break;
    case Arrow::SatDown: m.SAT_DOWNClick(); break;
    }
    EXPECT_EQ(value(), c.after);
    EXPECT_EQ(pointer.pos, QPoint(500, 500) + c.moved);
    EXPECT_EQ(m.VIEW().hueSelectorTop, 43 + 360 - m.CUR_HUE() - 17);
    EXPECT_EQ(m.VIEW().colorSelector, QPoint(8 + m.CUR_SAT(), 43 + 255 - m.CUR_LIG()));
    EXPECT_EQ(m.VIEW().hue, std::to_string(m.CUR_HUE()));
    EXPECT_FALSE(m.HUE_DRAGGING());
}

// At its ends the hue differs from the plain steps: a click that arrives at 0 or 360 changes the
// hue but leaves the pointer, as in 359 to 360. A click on a value already at its limit changes
// neither.
const ArrowCase kArrowCases[] = {
    {"hue_up", Arrow::HueUp, 100, 101, {0, -1}},
    {"hue_up_to_360_pointer_stays", Arrow::HueUp, 359, 360, {0, 0}},
    {"hue_up_at_360_stays", Arrow::HueUp, 360, 360, {0, 0}},
    {"hue_down", Arrow::HueDown, 100, 99, {0, 1}},
    {"hue_down_to_0_pointer_stays", Arrow::HueDown, 1, 0, {0, 0}},
    {"hue_down_at_0_stays", Arrow::HueDown, 0, 0, {0, 0}},
    {"lig_up", Arrow::LigUp, 100, 101, {0, -1}},
    {"lig_up_at_255_nothing", Arrow::LigUp, 255, 255, {0, 0}},
    {"lig_down", Arrow::LigDown, 100, 99, {0, 1}},
    {"lig_down_at_0_nothing", Arrow::LigDown, 0, 0, {0, 0}},
    {"sat_up", Arrow::SatUp, 100, 101, {1, 0}},
    {"sat_up_at_255_nothing", Arrow::SatUp, 255, 255, {0, 0}},
    {"sat_down", Arrow::SatDown, 100, 99, {-1, 0}},
    {"sat_down_at_0_nothing", Arrow::SatDown, 0, 0, {0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Steps, Arrows, ::testing::ValuesIn(kArrowCases), rowName<ArrowCase>);

// ---- Handles and title ----

TEST_F(Model, HandlesMoveFromThePressClamped)
{
    choose(100, 100);
    pointer.pos = QPoint(600, 600);
    m.LIG_SELECTORMouseDown();
    // The handle counts from the press: 10 pixels up adds 10 to lightness 100, and the 50 pixels
    // sideways are ignored.
    pointer.pos = QPoint(650, 590);
    m.LIG_SELECTORMouseMove();
    EXPECT_EQ(m.CUR_LIG(), 110);
    EXPECT_EQ(m.VIEW().colorSelector.y(), 43 + 255 - 110);
    // This is 400 pixels above the press, so 100 + 400 is clamped to 255.
    pointer.pos.setY(200);
    m.LIG_SELECTORMouseMove();
    EXPECT_EQ(m.CUR_LIG(), 255);
    m.LIG_SELECTORMouseUp();
    pointer.pos.setY(600);
    m.LIG_SELECTORMouseMove();
    EXPECT_EQ(m.CUR_LIG(), 255);

    pointer.pos = QPoint(600, 600);
    m.SAT_SELECTORMouseDown();
    // Here x counts and y does not: 30 pixels to the left take saturation from 100 to 70.
    pointer.pos = QPoint(570, 700);
    m.SAT_SELECTORMouseMove();
    EXPECT_EQ(m.CUR_SAT(), 70);
    pointer.pos.setX(0);
    m.SAT_SELECTORMouseMove();
    EXPECT_EQ(m.CUR_SAT(), 0);
    EXPECT_EQ(m.VIEW().colorSelector, QPoint(8, 43));
    EXPECT_EQ(m.CUR_COLOR(), PixelOf(m.PALETTE_BITMAP(), 0, 0));
    m.SAT_SELECTORMouseUp();
    EXPECT_FALSE(m.SAT_DRAGGING());
}

TEST_F(Model, TitleDragPlacesTheDialogByThePressPoint)
{
    m.TITLEMouseMove();
    EXPECT_EQ(m.VIEW().dialog, QPoint(400, 300));
    m.TITLEMouseDown(100, 10);
    pointer.pos = QPoint(700, 50);
    m.TITLEMouseMove();
    // The title stands at (1, 1): the dialog lands one pixel right of and below
    // where the pressed point would stay under the pointer.
    EXPECT_EQ(m.VIEW().dialog, QPoint(600, 40));
    m.TITLEMouseUp();
    pointer.pos = QPoint(0, 0);
    m.TITLEMouseMove();
    EXPECT_EQ(m.VIEW().dialog, QPoint(600, 40));
}

// ---- Typed input ----

TEST_F(Model, BadBoxesChangeNothing)
{
    m.IMPORT_COLOR(rgb(18, 52, 86), false);
    const std::string before = boxes();
    EXPECT_EQ(m.R_INPUTKeyDown("25a", "0", "0"), kRgbDigitsMessage);
    // Only digits, but too large, so it gets the range message and not the digits one. An empty
    // string stands for accepted input.
    EXPECT_EQ(m.R_INPUTKeyDown("1000", "0", "0"), kRgbRangeMessage);
    EXPECT_EQ(boxes(), before);
    EXPECT_EQ(m.R_INPUTKeyDown("200", "100", "50"), "");
    EXPECT_EQ(boxes(), "198,99,50 20,75,78 #C66332");
    // The boxes show the rounded 198, 99, 50, while the current colour is still exactly what was
    // typed.
    EXPECT_EQ(m.CUR_COLOR(), rgb(200, 100, 50));
}

TEST_F(Model, KeysDoNothingWhileUpdating)
{
    // The form copies the displays onto its boxes with UPDATING held.
    m.WHILE_UPDATING([&](const PaletteView& shown) {
        EXPECT_TRUE(m.UPDATING());
        EXPECT_EQ(shown.web, "#FFF");
        // The x would normally bring the digits message. While updating, both key handlers report
        // success and do nothing, so the form's own writing to its boxes cannot import a colour or
        // raise an error.
        EXPECT_EQ(m.R_INPUTKeyDown("1", "2", "x"), "");
        EXPECT_TRUE(m.WEB_COLORKeyDown("#123456"));
    });
    EXPECT_FALSE(m.UPDATING());
    EXPECT_EQ(m.CUR_COLOR(), 0xFFFFFFu);
    // Hue 360 shows that nothing was imported: even importing white again would have moved the hue
    // to 300.
    EXPECT_EQ(m.CUR_HUE(), 360);
    // Once it is let go the keys act again.
    EXPECT_TRUE(m.WEB_COLORKeyDown("#123456"));
    EXPECT_EQ(m.CUR_COLOR(), rgb(18, 52, 86));
}

struct CodeCase {
    const char* name;
    ColorMode mode;
    const char* typed;
    // What WEB_COLORKeyDown returns. True does not mean the text was well formed, as some
    // malformed codes are taken as white or black.
    bool ok;
    const char* boxes;
};

class CodeBox : public Model, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CodeBox, ImportsTheTypedCode)
{
    const CodeCase& c = GetParam();
    m.IMPORT_COLOR(rgb(18, 52, 86), false);
    m.SET_COLOR_MODE(c.mode);
    EXPECT_EQ(m.WEB_COLORKeyDown(c.typed), c.ok);
    EXPECT_EQ(boxes(), c.boxes);
}

// Bad text is handled by notation: a missing # gives white, bad web digits or a missing 0x give
// black, and these count as accepted. The system notation refuses 12z and keeps the colour. Short
// codes double each digit, so 0x123 becomes 0x112233. The system number puts blue first, so
// $00563412 is 18, 52, 86.
const CodeCase kCodeCases[] = {
    {"web", ColorMode::WEB, "#c86432", true, "198,99,50 20,75,78 #C66332"},
    {"webshort_short_code", ColorMode::WEBSHORTSUPPORT, "#fa0", true, "255,170,0 40,100,100 #FA0"},
    {"web_without_hash_white", ColorMode::WEB, "123456", true, "255,255,255 300,0,100 #FFFFFF"},
    {"web_bad_digits_black", ColorMode::WEBSHORTSUPPORT, "#12345", true, "0,0,0 300,0,0 #000"},
    {"hex_short", ColorMode::HEX, "0x123", true, "17,34,51 210,67,20 0x112233"},
    {"hex_without_prefix_black", ColorMode::HEX, "123456", true, "0,0,0 300,0,0 0x000000"},
    {"sys_number", ColorMode::SYS, "$00563412", true, "18,52,86 210,79,34 $00563412"},
    {"sys_identifier", ColorMode::SYSIDENTSUPPORT, "clred", true, "255,0,0 0,100,100 clRed"},
    {"sys_system_colour_low_bytes", ColorMode::SYS, "clBtnFace", true, "15,0,0 0,100,6 $0000000F"},
    {"sys_bad_text_changes_nothing", ColorMode::SYSIDENTSUPPORT, "12z", false, "18,52,86 210,79,34 $00563412"},
};

INSTANTIATE_TEST_SUITE_P(Notations, CodeBox, ::testing::ValuesIn(kCodeCases), rowName<CodeCase>);

TEST_F(Model, MenuRewritesTheCodeAtOnce)
{
    m.IMPORT_COLOR(rgb(255, 0, 0), false);
    // Pure red suits all five notations: it has a short web code and an identifier, and it shows
    // the reversed byte order of the system number.
    const std::pair<ColorMode, const char*> modes[] = {{ColorMode::WEB, "#FF0000"},
                                                       {ColorMode::HEX, "0xFF0000"},
                                                       {ColorMode::SYS, "$000000FF"},
                                                       {ColorMode::SYSIDENTSUPPORT, "clRed"},
                                                       {ColorMode::WEBSHORTSUPPORT, "#F00"}};
    for (const auto& [mode, text] : modes) {
        m.SET_COLOR_MODE(mode);
        EXPECT_EQ(m.VIEW().web, text);
    }
}

}  // namespace
