/*
 * Drives the two windows that choose a colour with the pointer, the grid of swatches and the
 * full-screen picker, and checks what reaches the main window. In both, a move shows a code in a
 * label and a click hands the last shown code to the main window, which then refreshes its own
 * views. That last code is shared, so a code shown by the grid can be handed over by the picker.
 * The windows are opened through the main window's buttons, and the picker reads a fake screen
 * filled before the form starts.
 */
#include "form_fixture.h"

#include "colour_codes.h"
#include "grid_layout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace cindervale;
using cindervale::testing::FormFixture;

namespace {

// A pointer move onto `w` at `p`. Qt drops a move to where the pointer already is
// (as a test before may have left it), so it arrives from one pixel to the right.
void hover(QWidget* w, QPoint p)
{
    QTest::mouseMove(w, p + QPoint(1, 0));
    QTest::mouseMove(w, p);
}

class GridWindow : public FormFixture {
protected:
    // Opens the grid as a user would, through Command1, and waits until both windows are exposed
    // so that the pointer moves that follow have real windows to land on.
    Form1& openGrid()
    {
        nada& w = start();
        w.show();
        w.Command1->click();
        Form1* g = w.grid();
        EXPECT_NE(g, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(g));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return *g;
    }
    // Finds the table row at this place and uses its index for LabelRGB, so it relies on the
    // labels being in the table's order. The result is null when no swatch stands there.
    GridSwatchLabel* swatchAt(Form1& g, int leftTwips, int topTwips)
    {
        const auto table = GridSwatches();
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].left == leftTwips && table[i].top == topTwips)
                return g.LabelRGB[i];
        return nullptr;
    }
};

TEST_F(GridWindow, SwatchesStandAtTheirPlaces)
{
    Form1& g = openGrid();
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Non-Dithering Colors"));
    EXPECT_TRUE(g.windowFlags().testFlag(Qt::Tool));
    ASSERT_EQ(g.LabelRGB.size(), 216u);
    // 1140 and 60 twips are 76 and 4 pixels, and 135 twips are 9.
    EXPECT_EQ(swatchAt(g, 1140, 60)->geometry(), QRect(76, 4, 9, 9));
    EXPECT_EQ(swatchAt(g, 1200, 1440)->geometry(), QRect(80, 96, 9, 9));
    EXPECT_EQ(swatchAt(g, 1260, 3300)->geometry(), QRect(84, 220, 9, 9));
    EXPECT_EQ(g.lblHTML->geometry(), QRect(0, 208, 65, 17));
    EXPECT_TRUE(g.lblHTML->text().isEmpty());
}

TEST_F(GridWindow, HoverShowsTheCodeAndClickHandsItOver)
{
    Form1& g = openGrid();
    GridSwatchLabel* s = swatchAt(g, 1140, 60);
    hover(s, QPoint(4, 4));
    EXPECT_EQ(g.lblHTML->text(), QStringLiteral("#663300"));
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(form->txtHtml->text(), QStringLiteral("#663300"));
    // 0x66, 0x33 and 0 are multiples of 51, so the main window answers "yes", but #663300 has no
    // name.
    EXPECT_EQ(form->dith->text(), QStringLiteral("yes"));
    EXPECT_EQ(form->cName->currentText(), QStringLiteral("None"));
    EXPECT_EQ(form->PickedCode, QStringLiteral("#663300"));
}

// Calls the handlers directly for each swatch, move before click, because the click hands over
// what the move showed.
TEST_F(GridWindow, EverySwatchIsNonDitheringAndNamedWhereItHasAName)
{
    Form1& g = openGrid();
    int named = 0;
    for (GridSwatchLabel* s : g.LabelRGB) {
        g.LabelRGB_MouseMove(s->index());
        g.LabelRGB_Click(s->index());
        const QString code = QString::fromStdString(ValueToCode(s->colour()));
        ASSERT_EQ(form->txtHtml->text(), code);
        EXPECT_EQ(form->dith->text(), QStringLiteral("yes")) << code.toStdString();
        // Adds 1 for each swatch whose colour has a name.
        named += form->cName->currentText() != QStringLiteral("None");
    }
    // Black, white, and the pure and mixed full-strength web colours that have names.
    g.LabelRGB_MouseMove(swatchAt(g, 1200, 1440)->index());
    // Index 0 is passed for White here and for Black below: the code comes from the last move, not
    // from the index clicked.
    g.LabelRGB_Click(0);
    EXPECT_EQ(form->cName->currentText(), QStringLiteral("White"));
    g.LabelRGB_MouseMove(swatchAt(g, 1200, 1920)->index());
    g.LabelRGB_Click(0);
    EXPECT_EQ(form->cName->currentText(), QStringLiteral("Black"));
    EXPECT_GT(named, 2);
}

TEST_F(GridWindow, LeavingForAGapOrTheMainWindowEmptiesTheCode)
{
    Form1& g = openGrid();
    GridSwatchLabel* s = swatchAt(g, 1140, 60);
    hover(s, QPoint(4, 4));
    ASSERT_FALSE(g.lblHTML->text().isEmpty());
    // The outermost swatches start 4 pixels in, so this point is on the grid window itself.
    hover(&g, QPoint(2, 2));  // the corner, between no swatches
    EXPECT_TRUE(g.lblHTML->text().isEmpty());

    hover(s, QPoint(4, 4));
    ASSERT_FALSE(g.lblHTML->text().isEmpty());
    hover(form->lblColo, QPoint(5, 5));  // a control: not the background
    EXPECT_FALSE(g.lblHTML->text().isEmpty());
    hover(form->centralWidget(), QPoint(2, 150));  // the form's own background
    EXPECT_TRUE(g.lblHTML->text().isEmpty());
}

class Picker : public FormFixture {
protected:
    void SetUp() override
    {
        // The fake screen's values have red in the lowest byte, the reverse of the written code,
        // as the notes beside them show.
        fakes.screen = platform::FakeScreen(QSize(640, 480));
        fakes.screen.fill(QRect(0, 0, 640, 480), 0x00CC9966);          // #6699CC
        fakes.screen.fill(QRect(300, 200, 100, 100), 0x000080FF);      // #FF8000
    }
    Pic& openPicker()
    {
        nada& w = start();
        w.show();
        w.Command2->click();
        return *w.picker();
    }
};

// Opening takes one snapshot, covers the whole screen without a frame and hides the main window.
TEST_F(Picker, OpensOverAFrozenScreenWithTheMainWindowHidden)
{
    Pic& p = openPicker();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(fakes.screen.snapshots, 1);
    EXPECT_EQ(p.geometry(), QRect(0, 0, 640, 480));
    EXPECT_EQ(p.picture().size(), QSize(640, 480));
    EXPECT_TRUE(fakes.placement.stayOnTop(&p));
    EXPECT_TRUE(p.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(p.HTM->geometry(), QRect(0, 0, 69, 17));
    // The first label is 17 pixels high and this one starts at 16, so they share a border row.
    EXPECT_EQ(p.HTMC->geometry(), QRect(0, 16, 69, 17));
    EXPECT_EQ(p.HTM->font().pixelSize(), 13);
}

TEST_F(Picker, PointerReadsTheFrozenPixelAndClickHandsItOver)
{
    Pic& p = openPicker();
    hover(&p, QPoint(350, 250));
    EXPECT_EQ(p.HTM->text(), QStringLiteral("#FF8000"));
    EXPECT_EQ(p.HTMC->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x00));
    hover(&p, QPoint(100, 400));
    EXPECT_EQ(p.HTM->text(), QStringLiteral("#6699CC"));
    // The orange area ends at x 399, so the move arrives from x 400 on the other colour. The last
    // pixel inside must be the one that counts.
    hover(&p, QPoint(399, 299));

    // The screen changes after the picker opened: the frozen image counts.
    fakes.screen.fill(QRect(0, 0, 640, 480), 0x00FFFFFF);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(399, 299));
    EXPECT_FALSE(p.isVisible());
    // The click also lets go of the frozen picture, not just the window.
    EXPECT_TRUE(p.picture().isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->txtHtml->text(), QStringLiteral("#FF8000"));
    // 128 is not a multiple of 51.
    EXPECT_EQ(form->dith->text(), QStringLiteral("no"));
    EXPECT_EQ(form->txtR->text(), QStringLiteral("255"));
    EXPECT_EQ(form->txtG->text(), QStringLiteral("128"));
}

// The labels cover part of the picture, so they move down when the pointer reaches them and return
// once it touches them again or leaves their column.
TEST_F(Picker, LabelsJumpOutOfThePointersWay)
{
    Pic& p = openPicker();
    // One move each, every one at a new spot: each move onto a label makes it jump.
    QTest::mouseMove(p.HTM, QPoint(10, 5));
    // The jump is 34 pixels, and the second label keeps its distance of 16 below the first.
    EXPECT_EQ(p.HTM->y(), 34);
    EXPECT_EQ(p.HTMC->y(), 50);
    QTest::mouseMove(p.HTMC, QPoint(12, 6));
    EXPECT_EQ(p.HTM->y(), 0);
    // On the way back the second label lands at 17, one pixel below its opening place.
    EXPECT_EQ(p.HTMC->y(), 17);
    QTest::mouseMove(p.HTM, QPoint(14, 7));
    ASSERT_EQ(p.HTM->y(), 34);
    // The labels are 69 pixels wide, so x 60 is inside their column although they have moved down,
    // and x 70 below is outside it.
    hover(&p, QPoint(60, 5));  // still in the label column
    EXPECT_EQ(p.HTM->y(), 34);
    hover(&p, QPoint(70, 5));  // to the right of it
    EXPECT_EQ(p.HTM->y(), 0);
    EXPECT_EQ(p.HTMC->y(), 17);
}

TEST_F(Picker, ClickBeforeAnyMoveHandsOverTheLastCodeShown)
{
    nada& w = start();
    w.show();
    w.txtHtml->setText(QStringLiteral("#123456"));
    w.Command2->click();
    // A click with no move before it. The box held #123456, and that is not what is handed over.
    QTest::mouseClick(w.picker(), Qt::LeftButton, {}, QPoint(350, 250), -1);
    // Nothing shown yet by the grid or the picker: the empty code reads as black.
    EXPECT_EQ(w.txtHtml->text(), QStringLiteral("#000000"));

    w.Command1->click();
    // The grid shows a code, then the picker is opened and clicked without a move: the grid's code
    // is handed over.
    w.grid()->LabelRGB_MouseMove(1);
    const QString hovered = w.grid()->lblHTML->text();
    w.Command2->click();
    w.picker()->Form_Click();
    EXPECT_EQ(w.txtHtml->text(), hovered);
    // One snapshot for each opening, so the second picker did not reuse the first picture.
    EXPECT_EQ(fakes.screen.snapshots, 2);
}

} // namespace
