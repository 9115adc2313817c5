// SPDX-License-Identifier: GPL-3.0-or-later
// The palette panel on fake screen and pointer.
#include "palette/palette_panel.h"
#include "palette/palette_pictures.h"
#include "widgets/shape_outline.h"

#include "fake_services.h"
#include "find_control.h"
#include "test_rows.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using tavlin::PalettePanel;

namespace {

using test_rows::operator<<;

using tavlin::Colour;

// Drives the panel as a user would, with key presses in the list and mouse events on the frame,
// against a fake screen and pointer. SetUp builds the panel on a form, looks its private controls
// up by name and collects every picked colour in a vector. Tests that read the panel's own pixels
// first choose a picture, then paint the form into the fake screen, then click; the order matters
// because the fake screen holds a still copy. The rest check which pictures are visible and when a
// pick happens.
class PaletteTest : public ::testing::Test {
protected:
    platform::FakeServices fakes;
    // Has to stay below fakes: members are initialised in the order of their declaration, and this
    // one is made from it.
    platform::Services services = fakes.services();
    QWidget form;
    std::vector<Colour> picked;
    PalettePanel* panel = nullptr;
    // The panel's controls, found by their names.
    QComboBox* ComboBox2 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image7 = nullptr;
    QLabel* Image6 = nullptr;
    QWidget* Shape8 = nullptr;

    void SetUp() override
    {
        form.resize(420, 300);
        panel = new PalettePanel(&form, services, [this](Colour c) { picked.push_back(c); });
        find(ComboBox2, "ComboBox2");
        find(Image2, "Image2");
        find(Image7, "Image7");
        find(Image6, "Image6");
        find(Shape8, "Shape8");
        form.show();
    }

    // The type of the pointer passed in selects the control type to look for, so Shape8 is looked
    // up as a plain QWidget.
    template <class T>
    void find(T*& control, const char* name)
    {
        testsupport::findControl(*panel, control, name);
    }

    // The fake screen shows the form at (0, 0), as the user would see it.
    void putFormOnScreen()
    {
        fakes.screen.image.fill(Qt::black);
        QPainter p(&fakes.screen.image);
        form.render(&p);
    }

    // Press and release on the panel's picture, the pointer at `screen` at release.
    void click(QPoint pressInPicture, QPoint releaseOnScreen)
    {
        QTest::mousePress(Shape8, Qt::LeftButton, {}, pressInPicture);
        fakes.pointer.pos = releaseOnScreen;
        QTest::mouseRelease(Shape8, Qt::LeftButton, {}, Shape8->mapFromGlobal(releaseOnScreen));
    }

    // A point of the picture in the form's (and the fake screen's) coordinates.
    static QPoint inForm(int x, int y) { return QPoint(210 + 4 + x, 3 + 44 + y); }

    // Asks whether the widget is hidden relative to the form, not whether it can be seen: a
    // picture fully covered by another still counts as shown.
    bool shown(QWidget* w) const { return w->isVisibleTo(&form); }
};

// The three pictures and the frame share one rectangle, so only stacking and hiding decide what
// the user sees. showFirstPalette hides the main picture alone, and the web-safe one stays visible
// under the extra one.
TEST_F(PaletteTest, StartsOnItemZeroWithEveryPictureUntilTheFirstIsShown)
{
    EXPECT_EQ(panel->geometry(), QRect(210, 3, 198, 240));
    EXPECT_EQ(panel->title(), QStringLiteral("Палитра"));
    EXPECT_EQ(panel->itemIndex(), 0);
    ASSERT_EQ(ComboBox2->count(), 3);
    EXPECT_EQ(ComboBox2->itemText(0), QStringLiteral("Дополнительная палитра"));
    EXPECT_EQ(ComboBox2->itemText(1), QStringLiteral("Основная палитра"));
    EXPECT_EQ(ComboBox2->itemText(2), QStringLiteral("WebSafe (216)"));
    EXPECT_TRUE(shown(Image2) && shown(Image7) && shown(Image6));

    panel->showFirstPalette();
    EXPECT_TRUE(shown(Image7));
    EXPECT_FALSE(shown(Image6));
    EXPECT_TRUE(shown(Image2)) << "stays beneath the extra picture";
    for (QWidget* w : {(QWidget*)Image2, (QWidget*)Image7, (QWidget*)Image6, (QWidget*)Shape8})
        EXPECT_EQ(w->geometry(), QRect(4, 44, 190, 190));
}

struct ChoiceCase {
    const char* name;
    std::vector<int> keys;  // Down (+1) and Up (-1) presses in the list
    int index;
    bool image2, image7, image6;
};

// Every row starts at index 0 after showFirstPalette. ExtraAfterWebSafe walks 1, 2, 1, 0 and ends
// on the starting index, yet expects Image2 hidden: a choice in the list hides both other
// pictures, which the start-up call does not.
const ChoiceCase kChoices[] = {
    {"Main", {+1}, 1, false, false, true},
    {"WebSafe", {+1, +1}, 2, true, false, false},
    {"ExtraAfterWebSafe", {+1, +1, -1, -1}, 0, false, true, false},
    {"MainAfterWebSafe", {+1, +1, -1}, 1, false, false, true},
};

class Choice : public PaletteTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(Choice, ShowsThePictureAndHidesTheOthers)
{
    const ChoiceCase& c = GetParam();
    panel->showFirstPalette();
    // Keys are used because setting the index from the program leaves the pictures alone, as
    // ProgramWritesOfTheIndexChangeNoPicture checks.
    for (int k : c.keys)
        QTest::keyClick(ComboBox2, k > 0 ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(panel->itemIndex(), c.index);
    EXPECT_EQ(shown(Image2), c.image2);
    EXPECT_EQ(shown(Image7), c.image7);
    EXPECT_EQ(shown(Image6), c.image6);
    // The picture on show is drawn, also where the start-up left it for later.
    QLabel* on = c.image6 ? Image6 : c.image2 ? Image2 : Image7;
    const QImage expected = c.image6   ? tavlin::MainPicture()
                            : c.image2 ? tavlin::WebSafePicture()
                                       : tavlin::ExtraPicture();
    // QImage equality also compares the format, so the grabbed pixmap is converted first.
    EXPECT_EQ(on->grab().toImage().convertToFormat(expected.format()), expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, Choice, ::testing::ValuesIn(kChoices), test_rows::rowName<ChoiceCase>);

TEST_F(PaletteTest, ProgramWritesOfTheIndexChangeNoPicture)
{
    panel->showFirstPalette();
    ComboBox2->setCurrentIndex(2);
    // The list now stands at 2 while the extra picture is still on show, so index and picture may
    // disagree after a program write.
    EXPECT_TRUE(shown(Image7));
}

struct ClickCase {
    const char* name;
    int keysDown;  // 2: web-safe, 1: main, 0: extra
    int x, y;  // in the picture
    Colour expected;
};

// Points in the web-safe cells are built from the grid: row 5, column 5 gives (63, 87), inside the
// cell from (60, 81) to (67, 94). FrameLine lies on the picture's silver margin but expects black,
// which shows that the frame drawn over the picture is taken. ExtraNearTopLeft follows from column
// 1 and row 1: red 252 - 2, green 3 + 1, blue 3 + 1.
const ClickCase kClicks[] = {
    {"WebSafeTopLeftCell", 2, 18, 12, 0x00000000u},
    {"WebSafeRow5Col5", 2, 24 + 9 * 4 + 3, 5 + 15 * 5 + 7, 0x00FF00FFu},
    {"WebSafeRow6Col6", 2, 24 + 9 * 5 + 3, 5 + 15 * 6 + 7, 0x0000CC00u},
    {"WebSafeSilverMargin", 2, 183, 100, 0x00C0C0C0u},
    {"WebSafeGridLine", 2, 23, 100, 0x00000000u},
    {"FrameLine", 2, 0, 50, 0x00000000u},
    {"ExtraNearTopLeft", 0, 1, 1, tavlin::MakeColour(250, 4, 4)},
    {"MainSaturatedRow", 1, 60, 95, 0xFFFFFFFFu},  // checked by rule below
};

class Click : public PaletteTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(Click, TakesWhatTheScreenShowsUnderTheRelease)
{
    const ClickCase& c = GetParam();
    panel->showFirstPalette();
    for (int k = 0; k < c.keysDown; ++k)
        QTest::keyClick(ComboBox2, Qt::Key_Down);
    // Has to follow the key presses, or the fake screen would still hold the picture shown before
    // them.
    putFormOnScreen();
    click(QPoint(c.x, c.y), inForm(c.x, c.y));
    ASSERT_EQ(picked.size(), 1u);
    // The all-ones value is a marker and equals no expected colour in the table, whose other
    // entries have a zero top byte.
    if (c.expected == 0xFFFFFFFFu) {  // a saturated colour: one channel 255, one 0
        const int r = tavlin::Red(picked[0]), g = tavlin::Green(picked[0]), b = tavlin::Blue(picked[0]);
        EXPECT_EQ(std::max({r, g, b}), 255);
        EXPECT_EQ(std::min({r, g, b}), 0);
    } else {
        EXPECT_EQ(picked[0], c.expected) << std::hex << picked[0];
    }
    // One click reads one pixel, so the press does not read the screen as well.
    EXPECT_EQ(fakes.screen.pixelReads, 1);
}

INSTANTIATE_TEST_SUITE_P(Points, Click, ::testing::ValuesIn(kClicks), test_rows::rowName<ClickCase>);

TEST_F(PaletteTest, ReleaseAfterADragTakesTheColourUnderTheReleasePoint)
{
    panel->showFirstPalette();
    // The patch covers x 900 to 949 and y 700 to 749, around the release point and clear of the
    // 420 x 300 form.
    fakes.screen.fill(QRect(900, 700, 50, 50), 0x00123456);
    click(QPoint(50, 50), QPoint(920, 720));  // far outside the window
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], 0x00123456u);
    // The colour comes from a single pixel read; no grab of the screen is made for it.
    EXPECT_EQ(fakes.screen.grabs, 0);
}

// Only the number of picks is checked, since the fake pointer is never placed here. The final
// release shows that the press was noticed and that the empty result before it was not due to a
// dead control.
TEST_F(PaletteTest, PressAloneOrMovesTakeNothing)
{
    QTest::mousePress(Shape8, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(Shape8, QPoint(60, 60));
    EXPECT_TRUE(picked.empty());
    QTest::mouseRelease(Shape8, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(picked.size(), 1u);
}

}  // namespace
