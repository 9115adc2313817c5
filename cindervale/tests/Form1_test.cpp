// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_fixture.h"

#include "colour_codes.h"
#include "grid_layout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace cindervale;
using cindervale::testing::control;
using cindervale::testing::FormFixture;
using cindervale::testing::lblHTML;
using cindervale::testing::swatches;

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
    // Opens the grid the way a user does, through the main window's button, and waits until both
    // windows are exposed, since the tests send simulated pointer moves to each of them.
    Form1& openGrid()
    {
        nada& w = start();
        w.show();
        ui.Command1->click();
        Form1* g = w.grid();
        EXPECT_NE(g, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(g));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return *g;
    }
    // Finds a swatch by its top-left corner in twips. The table's index is used on the window's
    // list too, so both must keep the same order. A corner that no table entry has gives null.
    GridSwatchLabel* swatchAt(Form1& g, int leftTwips, int topTwips)
    {
        const auto table = GridSwatches();
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].left == leftTwips && table[i].top == topTwips)
                return swatches(g)[i];
        return nullptr;
    }
};

TEST_F(GridWindow, SwatchesStandAtTheirPlaces)
{
    Form1& g = openGrid();
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Non-Dithering Colors"));
    EXPECT_TRUE(g.windowFlags().testFlag(Qt::Tool));
    const auto all = swatches(g);
    ASSERT_EQ(all.size(), 216u);
    // A missing swatch ends the test here, before the geometry checks below dereference one.
    for (GridSwatchLabel* sw : all)
        ASSERT_NE(sw, nullptr);
    // Twips become pixels at 15 to one: 1140 / 15 = 76 and 60 / 15 = 4.
    EXPECT_EQ(swatchAt(g, 1140, 60)->geometry(), QRect(76, 4, 9, 9));
    EXPECT_EQ(swatchAt(g, 1200, 1440)->geometry(), QRect(80, 96, 9, 9));
    EXPECT_EQ(swatchAt(g, 1260, 3300)->geometry(), QRect(84, 220, 9, 9));
    EXPECT_EQ(lblHTML(g)->geometry(), QRect(0, 208, 65, 17));
    EXPECT_TRUE(lblHTML(g)->text().isEmpty());
}

TEST_F(GridWindow, HoverShowsTheCodeAndClickHandsItOver)
{
    Form1& g = openGrid();
    GridSwatchLabel* s = swatchAt(g, 1140, 60);
    // Both spies must be in place before the pointer moves, or the first signal would go
    // uncounted.
    QSignalSpy shown(&g, &Form1::codeShown);
    QSignalSpy chosen(&g, &Form1::codeChosen);
    hover(s, QPoint(4, 4));
    EXPECT_EQ(lblHTML(g)->text(), QStringLiteral("#663300"));
    // One hover sends two moves, so the code may be announced more than once; only the last
    // announcement is compared. The click below must announce exactly once.
    ASSERT_GE(shown.count(), 1);
    EXPECT_EQ(shown.last().at(0).toString(), QStringLiteral("#663300"));
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), QStringLiteral("#663300"));
    EXPECT_EQ(ui.txtHtml->text(), QStringLiteral("#663300"));
    EXPECT_EQ(ui.dith->text(), QStringLiteral("yes"));
    EXPECT_EQ(ui.cName->currentText(), QStringLiteral("None"));
}

TEST_F(GridWindow, EverySwatchIsNonDitheringAndNamedWhereItHasAName)
{
    Form1& g = openGrid();
    int named = 0;
    for (GridSwatchLabel* s : swatches(g)) {
        // The move has to come before the click, because the click hands over the code last shown.
        g.LabelRGB_MouseMove(s->index());
        g.LabelRGB_Click(s->index());
        const QString code = QString::fromStdString(ValueToCode(s->colour()));
        ASSERT_EQ(ui.txtHtml->text(), code);
        EXPECT_EQ(ui.dith->text(), QStringLiteral("yes")) << code.toStdString();
        // The comparison adds 1 for a swatch with a name and 0 for "None".
        named += ui.cName->currentText() != QStringLiteral("None");
    }
    // Black, white, and the pure and mixed full-strength web colours that have names.
    g.LabelRGB_MouseMove(swatchAt(g, 1200, 1440)->index());
    // Index 0 is passed for white here and for black below, yet the results differ: the swatch
    // last moved over decides, not the clicked index.
    g.LabelRGB_Click(0);
    EXPECT_EQ(ui.cName->currentText(), QStringLiteral("White"));
    g.LabelRGB_MouseMove(swatchAt(g, 1200, 1920)->index());
    g.LabelRGB_Click(0);
    EXPECT_EQ(ui.cName->currentText(), QStringLiteral("Black"));
    // Aqua/Cyan, Black, Blue, Fuchsia/Magenta, Lime, Red, White, Yellow.
    EXPECT_EQ(named, 8);
}

TEST_F(GridWindow, LeavingForAGapOrTheMainWindowEmptiesTheCode)
{
    Form1& g = openGrid();
    GridSwatchLabel* s = swatchAt(g, 1140, 60);
    hover(s, QPoint(4, 4));
    ASSERT_FALSE(lblHTML(g)->text().isEmpty());
    hover(&g, QPoint(2, 2));  // the corner, between no swatches
    EXPECT_TRUE(lblHTML(g)->text().isEmpty());

    // The gap has emptied the code, so it is shown again to give the main window's checks
    // something to clear.
    hover(s, QPoint(4, 4));
    ASSERT_FALSE(lblHTML(g)->text().isEmpty());
    hover(ui.lblColo, QPoint(5, 5));  // a control: not the background
    EXPECT_FALSE(lblHTML(g)->text().isEmpty());
    hover(form->centralWidget(), QPoint(2, 150));  // the form's own background
    EXPECT_TRUE(lblHTML(g)->text().isEmpty());
}

}  // namespace
