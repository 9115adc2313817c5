// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "MImage.h"
#include "controls.h"
#include "program_fixture.h"
#include "test_rows.h"

#include <QCursor>
#include <QPointer>
#include <QSignalSpy>

using namespace dovetint;
using namespace dovetint::testing;

namespace {

// Rows print as their names.
using test_rows::operator<<;

const QString kCaption = QStringLiteral("Кликните по экрану чтобы взять цвет");

class Picker : public Program {
protected:
    QWidget* image() const { return on(*display, "MImage1"); }
    QLabel* scan() const { return on<QLabel>(*display, "Scan"); }
    Shape* shower() const { return on<Shape>(*display, "Shower"); }

    // Disp1 clicked with the pointer at device pixel `pointer`.
    void openPicker(QPoint pointer = QPoint(600, 500))
    {
        // Away from the label's corner, whatever an earlier test left it on.
        QCursor::setPos(QPoint(790, 590));
        showMini();
        fakes.pointer.pos = pointer;
        click(control("Disp1"));
        ASSERT_TRUE(display->isVisible());
    }
    // The pointer moved onto a picker pixel (its own logical coordinates), as
    // the window system reports it (anywhere on the desktop, which the offscreen
    // cursor would not reach).
    void moveTo(QPoint local)
    {
        fakes.pointer.pos = fakes.screen.toDevice(display->mapToGlobal(QPointF(local)));
        QTest::mouseMove(display->windowHandle(), local);
    }
    // The same over window `w` of the picker.
    void moveOn(QWidget* w, QPoint local)
    {
        fakes.pointer.pos = fakes.screen.toDevice(w->mapToGlobal(QPointF(local)));
        QTest::mouseMove(w->windowHandle(), local);
    }
    // One-pixel stripes of distinct colours, columns x0.. of the desktop.
    std::vector<std::uint32_t> stripes(int x0, int count)
    {
        std::vector<std::uint32_t> colours;
        for (int i = 0; i < count; ++i) {
            colours.push_back(rgb(10 + 20 * i, 200 - 15 * i, (37 * i) % 256));
            fakes.screen.fill(QRect(x0 + i, fakes.screen.desktop().top(), 1, fakes.screen.desktop().height()),
                              colours.back());
        }
        return colours;
    }
};

TEST_F(Picker, CreatedHiddenAboveEverythingWithoutAFrame)
{
    EXPECT_FALSE(display->isVisible());
    EXPECT_EQ(display->windowTitle(), QStringLiteral("Display"));
    EXPECT_TRUE(display->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(display->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(scan()->text(), kCaption);
    EXPECT_EQ(scan()->font().pixelSize(), 19);
    EXPECT_EQ(scan()->height(), 22);
    // At creation the swatch stands at the label's width less its left, square.
    EXPECT_EQ(shower()->geometry(), QRect(scan()->width() - 16, 36, 22, 22));
    EXPECT_EQ(shower()->fill(), 0xFFFFFFu);
    EXPECT_TRUE(shower()->hasPen());
}

TEST_F(Picker, OpensOverTheWholeFrozenDesktopWithTheLabelInTheCorner)
{
    fakes.screen.fill(QRect(0, 0, 1280, 1024), rgb(51, 102, 204));
    fakes.screen.fill(QRect(700, 300, 10, 10), rgb(200, 10, 10));
    QSignalSpy showing(display.get(), &TDisplay::showing);
    openPicker();
    EXPECT_EQ(fakes.screen.snapshots, 1);
    EXPECT_EQ(showing.count(), 1);
    EXPECT_EQ(display->geometry(), QRect(0, 0, 1280, 1024));
    EXPECT_EQ(image()->geometry(), display->rect());
    EXPECT_EQ(display->picture().size(), QSize(1280, 1024));
    EXPECT_EQ(display->picture().pixel(705, 305) & 0xFFFFFF, 0xC80A0Au);
    EXPECT_EQ(scan()->pos(), QPoint(0, 0));
    EXPECT_EQ(shower()->geometry(), QRect(scan()->width() - 22, 22, 22, 22));

    // The screen changes under the picker; what it picks is what was frozen.
    fakes.screen.fill(QRect(0, 0, 1280, 1024), rgb(0, 0, 0));
    moveTo(QPoint(705, 305));
    EXPECT_EQ(display->PICKED_COLOR(), rgb(200, 10, 10));
}

TEST_F(Picker, EveryMoveShowsTheCodeAndTheMiniWindowFollows)
{
    fakes.screen.fill(QRect(0, 0, 1280, 1024), rgb(51, 102, 204));
    fakes.screen.fill(QRect(400, 400, 1, 1), rgb(255, 136, 0));
    openPicker();
    QSignalSpy passed(display.get(), &TDisplay::colourPassed);

    moveTo(QPoint(600, 600));
    EXPECT_EQ(scan()->text(), kCaption + QStringLiteral("  #3366CC  "));
    EXPECT_EQ(scan()->size(), scan()->sizeHint());
    EXPECT_EQ(shower()->fill(), rgb(51, 102, 204));
    EXPECT_EQ(shower()->geometry(), QRect(scan()->width(), 0, 22, 22));
    EXPECT_EQ(code(), "#3366CC");
    EXPECT_EQ(numbers(), "51 - 102 - 204");
    EXPECT_EQ(swatch(), rgb(51, 102, 204));

    moveTo(QPoint(400, 400));
    EXPECT_EQ(scan()->text(), kCaption + QStringLiteral("  #FF8800  "));
    EXPECT_EQ(code(), "#FF8800");
    EXPECT_EQ(numbers(), "255 - 136 - 0");
    ASSERT_EQ(passed.count(), 2);
    EXPECT_EQ(passed[1][0].value<std::uint32_t>(), rgb(255, 136, 0));
    EXPECT_TRUE(display->isVisible());
}

TEST_F(Picker, ClickHandsTheColourOverAndLetsTheSnapshotGo)
{
    fakes.screen.fill(QRect(0, 0, 1280, 1024), rgb(18, 52, 86));
    openPicker();
    moveTo(QPoint(900, 700));
    QSignalSpy picked(display.get(), &TDisplay::colourPicked);
    click(image());
    EXPECT_FALSE(display->isVisible());
    EXPECT_TRUE(display->picture().isNull());
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(code(), "#123456");
    EXPECT_EQ(numbers(), "18 - 52 - 86");
    EXPECT_EQ(swatch(), rgb(18, 52, 86));

    // Picked fuchsia is shown as it is: the swatch lets the desktop through.
    fakes.screen.fill(QRect(0, 0, 1280, 1024), 0xFF00FFu);
    openPicker();
    moveTo(QPoint(901, 700));
    click(image());
    EXPECT_EQ(code(), "#FF00FF");
    EXPECT_EQ(swatch(), 0xFF00FFu);
    EXPECT_FALSE(mini.mask().contains(QPoint(80, 46)));
}

TEST_F(Picker, PressOrRightClickTakeNothing)
{
    openPicker();
    moveTo(QPoint(10, 700));
    click(image(), Qt::RightButton);
    EXPECT_TRUE(display->isVisible());
    QTest::mousePress(image(), Qt::LeftButton, {}, QPoint(10, 700));
    EXPECT_TRUE(display->isVisible());
    QTest::mouseRelease(image(), Qt::LeftButton, {}, QPoint(10, 700));
    EXPECT_FALSE(display->isVisible());
}

TEST_F(Picker, LabelStepsOutOfThePointersWayDownTheTopTenth)
{
    fakes.screen.setMonitors({platform::Monitor::scaled(QRect(0, 0, 1024, 768), 1.0)});
    fakes.screen.fill(QRect(0, 0, 1024, 200), rgb(90, 0, 0));
    fakes.screen.fill(QRect(0, 200, 1024, 568), rgb(0, 90, 0));
    openPicker(QPoint(500, 500));
    moveTo(QPoint(500, 500));
    ASSERT_EQ(scan()->y(), 0);
    for (int top : {22, 44, 66, 88, 0}) {
        // The pointer jumps onto the label where it stands now, straight from
        // where it last touched it.
        moveTo(scan()->geometry().center());
        EXPECT_EQ(scan()->y(), top);
        EXPECT_EQ(scan()->x(), 0);
        EXPECT_EQ(shower()->geometry(), QRect(scan()->width(), top, 22, 22));
    }
    // Moves over the label read no colour: the last one read stays.
    EXPECT_EQ(display->PICKED_COLOR(), rgb(0, 90, 0));
    moveTo(QPoint(500, 150));
    EXPECT_EQ(display->PICKED_COLOR(), rgb(90, 0, 0));
}

// ---- Arrow keys move the pointer one device pixel, ten with Shift ----

TEST_F(Picker, ArrowKeysNudgeThePointerAndTheColourFollows)
{
    const std::vector<std::uint32_t> colours = stripes(100, 12);
    openPicker(QPoint(100, 300));
    moveTo(QPoint(100, 300));
    ASSERT_EQ(display->PICKED_COLOR(), colours[0]);

    // The keys go to the window that has the keyboard: the mini window's code box.
    QLineEdit* box = codeBox();
    box->setFocus();
    const int caret = box->cursorPosition();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QPoint pointer;
        std::uint32_t colour;
    };
    const Step steps[] = {
        {Qt::Key_Right, {}, {101, 300}, colours[1]},
        {Qt::Key_Right, {}, {102, 300}, colours[2]},
        {Qt::Key_Left, {}, {101, 300}, colours[1]},
        {Qt::Key_Right, Qt::ShiftModifier, {111, 300}, colours[11]},
        {Qt::Key_Down, {}, {111, 301}, colours[11]},
        {Qt::Key_Up, Qt::ShiftModifier, {111, 291}, colours[11]},
        {Qt::Key_Left, Qt::ShiftModifier, {101, 291}, colours[1]},
    };
    for (const Step& s : steps) {
        QTest::keyClick(box, s.key, s.mods);
        EXPECT_EQ(fakes.pointer.pos, s.pointer);
        EXPECT_EQ(display->PICKED_COLOR(), s.colour);
        EXPECT_EQ(code(), COLOR_TO_WEBTEXT(s.colour, false));
    }
    EXPECT_EQ(box->cursorPosition(), caret);  // the box never saw the arrows

    // Other keys go on to the box; once the picker is gone the arrows do too.
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(box->cursorPosition(), 0);
    click(image());
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(box->cursorPosition(), 1);
    EXPECT_EQ(fakes.pointer.pos, QPoint(101, 291));
}

// ---- Scaled and several monitors ----

TEST_F(Picker, ScaledScreenPicksTheDevicePixelUnderThePointer)
{
    // Scale 2: the picker covers 640 x 512 logical pixels of 1280 x 1024 device ones.
    fakes.screen.setMonitors({platform::Monitor::scaled(QRect(0, 0, 640, 512), 2.0)});
    const std::vector<std::uint32_t> colours = stripes(100, 3);
    openPicker(QPoint(100, 120));
    EXPECT_EQ(display->geometry(), QRect(0, 0, 640, 512));
    EXPECT_EQ(display->picture().size(), QSize(1280, 1024));
    // The window system's move events hold whole logical pixels: device pixels
    // 100 and 101 both come as logical 50. The pick is the hot spot's pixel.
    fakes.pointer.pos = QPoint(101, 120);
    QTest::mouseMove(display->windowHandle(), QPoint(50, 60));
    EXPECT_EQ(display->PICKED_COLOR(), colours[1]);
    fakes.pointer.pos = QPoint(100, 120);
    QTest::mouseMove(display->windowHandle(), QPoint(50, 61));
    EXPECT_EQ(display->PICKED_COLOR(), colours[0]);
    QTest::keyClick(codeBox(), Qt::Key_Right);
    EXPECT_EQ(fakes.pointer.pos, QPoint(101, 120));
    EXPECT_EQ(display->PICKED_COLOR(), colours[1]);
    QTest::keyClick(codeBox(), Qt::Key_Right);
    EXPECT_EQ(display->PICKED_COLOR(), colours[2]);
}

TEST_F(Picker, CoversEveryMonitorAndPlacesTheLabelOnThePointersOne)
{
    // The primary monitor, and a smaller one to its left (negative offsets).
    fakes.screen.setMonitors({platform::Monitor::scaled(QRect(0, 0, 1280, 1024), 1.0),
                              platform::Monitor::scaled(QRect(-1024, 256, 1024, 768), 1.0)});
    fakes.screen.fill(QRect(-1024, 256, 1024, 768), rgb(0, 128, 0));
    fakes.screen.fill(QRect(-1, 700, 1, 1), rgb(1, 2, 3));
    fakes.screen.fill(QRect(0, 0, 1280, 1024), rgb(0, 0, 128));
    openPicker(QPoint(-500, 600));  // opened with the pointer on the left monitor
    EXPECT_EQ(display->picture().size(), QSize(2304, 1024));

    // A window over each monitor, each showing its part of the one snapshot.
    const std::vector<QWidget*> windows = display->windows();
    ASSERT_EQ(windows.size(), 2u);
    QWidget* left = windows[1];
    EXPECT_EQ(windows[0], display.get());
    EXPECT_EQ(display->geometry(), QRect(0, 0, 1280, 1024));
    EXPECT_EQ(left->geometry(), QRect(-1024, 256, 1024, 768));
    EXPECT_TRUE(left->isVisible());
    EXPECT_TRUE(left->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(display->shownBy(left).size(), QSize(1024, 768));
    EXPECT_EQ(display->shownBy(left).pixel(1023, 444) & 0xFFFFFF, 0x010203u);
    EXPECT_EQ(display->shownBy(display.get()).size(), QSize(1280, 1024));
    EXPECT_EQ(display->shownBy(left).constBits(),
              display->picture().constBits() + 256 * display->picture().bytesPerLine());
    // The label stands on the left monitor's window, in its corner.
    EXPECT_EQ(scan()->window(), left);
    EXPECT_EQ(scan()->pos(), QPoint(0, 0));

    moveOn(left, QPoint(1023, 444));  // device -1, 700
    EXPECT_EQ(display->PICKED_COLOR(), rgb(1, 2, 3));
    EXPECT_EQ(code(), "#010203");
    EXPECT_EQ(scan()->window(), left);

    moveOn(display.get(), QPoint(640, 512));  // onto the primary monitor
    EXPECT_EQ(display->PICKED_COLOR(), rgb(0, 0, 128));
    EXPECT_EQ(scan()->window(), display.get());
    EXPECT_EQ(scan()->pos(), QPoint(0, 0));
    EXPECT_EQ(shower()->window(), display.get());
    EXPECT_EQ(shower()->geometry(), QRect(scan()->width(), 0, 22, 22));
    // The label's steps are the primary monitor's: a tenth of 1024.
    for (int top : {22, 44, 66, 88, 110, 0}) {
        moveOn(display.get(), scan()->geometry().center());
        EXPECT_EQ(scan()->y(), top);
    }

    // Back on the left monitor the label steps by a tenth of 768 there.
    moveOn(left, QPoint(500, 500));
    ASSERT_EQ(scan()->window(), left);
    for (int top : {22, 44, 66, 88, 0}) {
        moveOn(left, scan()->geometry().center());
        EXPECT_EQ(scan()->y(), top);
    }

    // An arrow key onto the gap above the left monitor reads black there.
    fakes.pointer.pos = QPoint(-500, 260);
    QTest::keyClick(codeBox(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(fakes.pointer.pos, QPoint(-500, 250));
    EXPECT_EQ(display->PICKED_COLOR(), 0u);

    // The click takes the colour; the left monitor's window goes, the label
    // comes back to the form.
    moveOn(display.get(), QPoint(640, 512));
    click(image());
    EXPECT_EQ(code(), "#000080");
    EXPECT_TRUE(display->windows().empty());
    EXPECT_EQ(scan()->window(), display.get());
    QPointer<QWidget> gone(left);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

}  // namespace

namespace {

// ---- The mini window over the picker ----

// What the screen shows over the picker's window `w` at its own pixel `p`: the
// window painted with everything on it.
std::uint32_t shownAt(QWidget* w, QPoint p)
{
    QImage painted(w->size(), QImage::Format_RGB32);
    painted.fill(Qt::magenta);
    w->render(&painted, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return platform::fromQRgb(painted.pixel(p));
}

TEST_F(Picker, TheMiniWindowStaysInSightOverThePickerAndFollowsEveryMove)
{
    fakes.screen.fill(QRect(0, 0, 1280, 1024), rgb(51, 102, 204));
    fakes.screen.fill(QRect(400, 400, 1, 1), rgb(255, 136, 0));
    openPicker();
    // The swatch of the mini window, as the picker's window shows it.
    const QPoint swatchOnPicker = display->mapFromGlobal(mini.mapToGlobal(QPoint(87, 46)));
    ASSERT_TRUE(display->rect().contains(swatchOnPicker));
    EXPECT_EQ(shownAt(display.get(), swatchOnPicker), rgb(73, 67, 112));  // not the frozen screen there
    ASSERT_EQ(display->desktop().keptShown().size(), 1u);

    moveTo(QPoint(400, 400));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownAt(display.get(), swatchOnPicker), rgb(255, 136, 0));
    moveTo(QPoint(600, 600));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownAt(display.get(), swatchOnPicker), rgb(51, 102, 204));
    // It is drawn, not frozen: the pick under it is the frozen screen's.
    moveTo(swatchOnPicker);
    EXPECT_EQ(display->PICKED_COLOR(), rgb(51, 102, 204));

    click(image());
    EXPECT_TRUE(display->desktop().keptShown().empty());
}

TEST_F(Picker, OnAnotherMonitorTheMiniWindowIsShownOverThatMonitorsWindow)
{
    fakes.screen.setMonitors({platform::Monitor::scaled(QRect(0, 0, 1280, 1024), 1.0),
                              platform::Monitor::scaled(QRect(-1024, 256, 1024, 768), 1.0)});
    fakes.screen.fill(fakes.screen.desktop(), rgb(0, 128, 0));
    showMini();
    mini.move(-600, 500);
    openPicker(QPoint(-500, 600));
    QWidget* left = display->windows().at(1);
    ASSERT_EQ(display->desktop().keptShown().size(), 1u);
    EXPECT_EQ(display->desktop().keptShown()[0]->window(), left);
    EXPECT_EQ(shownAt(left, left->mapFromGlobal(mini.mapToGlobal(QPoint(87, 46)))), rgb(73, 67, 112));
}

// ---- A close request while picking ----

// A desktop that lets no program read its screen: the screen button says so
// once per click and takes nothing; the mini window keeps its colour.
TEST_F(Picker, WhereTheScreenCannotBeReadTheButtonSaysSoAndTakesNothing)
{
    fakes.screen.readable = platform::ScreenAccess::None;
    showMini();
    typeCode(QStringLiteral("#FF8800"));
    click(control("Disp1"));
    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(fakes.dialogs.shown[0].kind, QStringLiteral("message"));
    EXPECT_EQ(fakes.dialogs.shown[0].caption, QStringLiteral("Dovetint"));
    EXPECT_EQ(fakes.dialogs.shown[0].text,
              QStringLiteral("Этот рабочий стол не даёт программам читать экран: взять цвет с экрана нельзя."));
    EXPECT_EQ(fakes.dialogs.shown[0].icon, platform::MessageIcon::Information);
    EXPECT_FALSE(display->isVisible());
    EXPECT_EQ(fakes.screen.snapshots, 0);
    EXPECT_EQ(code(), "#FF8800");
    EXPECT_EQ(numbers(), "255 - 136 - 0");
    EXPECT_EQ(swatch(), rgb(255, 136, 0));
    click(control("Disp1"));
    EXPECT_EQ(fakes.dialogs.shown.size(), 2u);
    EXPECT_EQ(code(), "#FF8800");
}

// Where only snapshots can be read (Wayland) the picker freezes one and takes
// the colour off it.
TEST_F(Picker, PicksFromTheSnapshotWhereOnlySnapshotsCanBeRead)
{
    fakes.screen.readable = platform::ScreenAccess::Snapshots;
    fakes.screen.fill(QRect(0, 0, 1280, 1024), rgb(18, 52, 86));
    openPicker();
    moveTo(QPoint(900, 700));
    EXPECT_EQ(code(), "#123456");
    click(image());
    EXPECT_FALSE(display->isVisible());
    EXPECT_EQ(swatch(), rgb(18, 52, 86));
    EXPECT_EQ(fakes.screen.pixelReads, 0);
    EXPECT_TRUE(fakes.dialogs.shown.empty());
}

TEST_F(Picker, CloseRequestWhilePickingEndsThePickNotTheProgram)
{
    fakes.screen.fill(QRect(0, 0, 1280, 1024), rgb(18, 52, 86));
    showMini();
    typeCode(QStringLiteral("#FF8800"));
    QSignalSpy closed(&mini, &TDovetint::closed);
    QSignalSpy cancelled(display.get(), &TDisplay::cancelled);
    openPicker();
    // Not where the test before left the pointer: Qt sends no move onto the
    // place it already has.
    moveTo(QPoint(880, 690));
    ASSERT_EQ(code(), "#123456");

    // What Alt+F4 does: the window manager asks the focused window, the mini
    // window, to close.
    EXPECT_FALSE(mini.close());
    EXPECT_TRUE(mini.isVisible());
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_FALSE(display->isVisible());
    EXPECT_TRUE(display->picture().isNull());
    // The colour shown before the pick is back.
    EXPECT_EQ(code(), "#FF8800");
    EXPECT_EQ(numbers(), "255 - 136 - 0");
    EXPECT_EQ(swatch(), rgb(255, 136, 0));

    // A close request at the picker's own window does the same.
    openPicker();
    moveTo(QPoint(900, 700));
    EXPECT_FALSE(display->close());
    EXPECT_FALSE(display->isVisible());
    EXPECT_EQ(code(), "#FF8800");
    EXPECT_EQ(cancelled.count(), 2);

    // Not picking, closing ends the program as before.
    EXPECT_TRUE(mini.close());
    EXPECT_EQ(closed.count(), 1);
}

}  // namespace
