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
    for (GridSwatchLabel* sw : all)
        ASSERT_NE(sw, nullptr);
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
    QSignalSpy shown(&g, &Form1::codeShown);
    QSignalSpy chosen(&g, &Form1::codeChosen);
    hover(s, QPoint(4, 4));
    EXPECT_EQ(lblHTML(g)->text(), QStringLiteral("#663300"));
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
        g.LabelRGB_MouseMove(s->index());
        g.LabelRGB_Click(s->index());
        const QString code = QString::fromStdString(ValueToCode(s->colour()));
        ASSERT_EQ(ui.txtHtml->text(), code);
        EXPECT_EQ(ui.dith->text(), QStringLiteral("yes")) << code.toStdString();
        named += ui.cName->currentText() != QStringLiteral("None");
    }
    // Black, white, and the pure and mixed full-strength web colours that have names.
    g.LabelRGB_MouseMove(swatchAt(g, 1200, 1440)->index());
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

    hover(s, QPoint(4, 4));
    ASSERT_FALSE(lblHTML(g)->text().isEmpty());
    hover(ui.lblColo, QPoint(5, 5));  // a control: not the background
    EXPECT_FALSE(lblHTML(g)->text().isEmpty());
    hover(form->centralWidget(), QPoint(2, 150));  // the form's own background
    EXPECT_TRUE(lblHTML(g)->text().isEmpty());
}

QLabel* htm(const Pic& p)
{
    return control<QLabel>(&p, "HTM");
}
QLabel* htmc(const Pic& p)
{
    return control<QLabel>(&p, "HTMC");
}

class Picker : public FormFixture {
protected:
    void SetUp() override
    {
        fakes.screen = platform::FakeScreen(QSize(640, 480));
        fakes.screen.fill(QRect(0, 0, 640, 480), 0x00CC9966);          // #6699CC
        fakes.screen.fill(QRect(300, 200, 100, 100), 0x000080FF);      // #FF8000
    }
    Pic& openPicker()
    {
        nada& w = start();
        w.show();
        ui.Command2->click();
        return *w.picker();
    }
};

TEST_F(Picker, OpensOverAFrozenScreenWithTheMainWindowHidden)
{
    Pic& p = openPicker();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(fakes.screen.snapshots, 1);
    EXPECT_EQ(p.geometry(), QRect(0, 0, 640, 480));
    EXPECT_EQ(p.picture().size(), QSize(640, 480));
    // One image pixel to one device pixel.
    EXPECT_EQ(p.picture().devicePixelRatio(), p.devicePixelRatioF());
    EXPECT_TRUE(fakes.placement.stayOnTop(&p));
    EXPECT_TRUE(p.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(htm(p)->geometry(), QRect(0, 0, 69, 17));
    EXPECT_EQ(htmc(p)->geometry(), QRect(0, 16, 69, 17));
    EXPECT_EQ(htm(p)->font().pixelSize(), 13);
}

TEST_F(Picker, PointerReadsTheFrozenPixelAndClickHandsItOver)
{
    Pic& p = openPicker();
    hover(&p, QPoint(350, 250));
    EXPECT_EQ(htm(p)->text(), QStringLiteral("#FF8000"));
    EXPECT_EQ(htmc(p)->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x00));
    hover(&p, QPoint(100, 400));
    EXPECT_EQ(htm(p)->text(), QStringLiteral("#6699CC"));
    hover(&p, QPoint(399, 299));

    // The screen changes after the picker opened: the frozen image counts.
    fakes.screen.fill(QRect(0, 0, 640, 480), 0x00FFFFFF);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(399, 299));
    EXPECT_FALSE(p.isVisible());
    EXPECT_TRUE(p.picture().isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ui.txtHtml->text(), QStringLiteral("#FF8000"));
    EXPECT_EQ(ui.dith->text(), QStringLiteral("no"));
    EXPECT_EQ(ui.txtR->text(), QStringLiteral("255"));
    EXPECT_EQ(ui.txtG->text(), QStringLiteral("128"));
}

TEST_F(Picker, LabelsJumpOutOfThePointersWay)
{
    Pic& p = openPicker();
    // One move each, every one at a new spot: each move onto a label makes it jump.
    QTest::mouseMove(htm(p), QPoint(10, 5));
    EXPECT_EQ(htm(p)->y(), 34);
    EXPECT_EQ(htmc(p)->y(), 50);
    QTest::mouseMove(htmc(p), QPoint(12, 6));
    EXPECT_EQ(htm(p)->y(), 0);
    EXPECT_EQ(htmc(p)->y(), 17);
    QTest::mouseMove(htm(p), QPoint(14, 7));
    ASSERT_EQ(htm(p)->y(), 34);
    hover(&p, QPoint(60, 5));  // still in the label column
    EXPECT_EQ(htm(p)->y(), 34);
    hover(&p, QPoint(70, 5));  // to the right of it
    EXPECT_EQ(htm(p)->y(), 0);
    EXPECT_EQ(htmc(p)->y(), 17);
}

TEST_F(Picker, ClickBeforeAnyMoveHandsOverTheLastCodeShown)
{
    nada& w = start();
    w.show();
    ui.txtHtml->setText(QStringLiteral("#123456"));
    ui.Command2->click();
    QTest::mouseClick(w.picker(), Qt::LeftButton, {}, QPoint(350, 250), -1);
    // Nothing shown yet by the grid or the picker: the empty code reads as black.
    EXPECT_EQ(ui.txtHtml->text(), QStringLiteral("#000000"));

    ui.Command1->click();
    w.grid()->LabelRGB_MouseMove(1);
    const QString hovered = lblHTML(*w.grid())->text();
    ui.Command2->click();
    w.picker()->Form_Click();
    EXPECT_EQ(ui.txtHtml->text(), hovered);
    EXPECT_EQ(fakes.screen.snapshots, 2);
}

// Qt scaling by 2: the picker covers the screen in logical pixels and reads the
// device pixel under the pointer.
TEST_F(Picker, ReadsTheDevicePixelUnderThePointerWhenScaled)
{
    fakes.screen.setMonitors({platform::Monitor::scaled(QRect(0, 0, 320, 240), 2.0)});
    fakes.screen.fill(QRect(0, 0, 640, 480), 0x00CC9966);      // #6699CC
    fakes.screen.fill(QRect(300, 200, 100, 100), 0x000080FF);  // #FF8000, device pixels
    Pic& p = openPicker();
    EXPECT_EQ(p.geometry(), QRect(0, 0, 320, 240));
    EXPECT_EQ(p.picture().size(), QSize(640, 480));
    hover(&p, QPoint(150, 100));  // device 300, 200
    EXPECT_EQ(htm(p)->text(), QStringLiteral("#FF8000"));
    hover(&p, QPoint(149, 100));  // device 298, 200
    EXPECT_EQ(htm(p)->text(), QStringLiteral("#6699CC"));
    hover(&p, QPoint(199, 149));  // device 398, 298
    EXPECT_EQ(htm(p)->text(), QStringLiteral("#FF8000"));
    // The labels keep to logical twips: 60 pixels is still their column.
    QTest::mouseMove(htm(p), QPoint(10, 5));
    ASSERT_EQ(htm(p)->y(), 34);
    hover(&p, QPoint(60, 5));
    EXPECT_EQ(htm(p)->y(), 34);
}

} // namespace
