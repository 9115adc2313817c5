// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit12.h"

#include "MImage.h"
#include "code_box.h"
#include "controls.h"
#include "program_fixture.h"
#include "skin.h"
#include "test_rows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>

using namespace dovetint;
using namespace dovetint::testing;

namespace {

// Rows print as their names.
using test_rows::operator<<;

using MiniWindow = Program;

// The fixture's window is checked before it is shown, so these values come from construction
// alone. The picker and the palette dialog already exist here but stay hidden until a button opens
// them.
TEST_F(MiniWindow, StartsFramelessNotOnTopWithEmptyBoxesAndTheFirstSwatch)
{
    EXPECT_FALSE(mini.isVisible());
    EXPECT_EQ(mini.windowTitle(), QStringLiteral("Dovetint"));
    EXPECT_EQ(mini.size(), QSize(115, 105));
    // Equal minimum and maximum sizes keep the window at 115 by 105; the fixed control places
    // checked below rely on that.
    EXPECT_EQ(mini.minimumSize(), mini.maximumSize());
    EXPECT_TRUE(mini.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(mini.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(code(), "");
    EXPECT_EQ(numbers(), "");
    // The starting swatch is 73, 67, 112, which is 49, 43, 70 in hex. Later tests therefore expect
    // "#494370" wherever this colour is written as a code, although the box itself starts empty.
    EXPECT_EQ(swatch(), rgb(73, 67, 112));
    EXPECT_FALSE(display->isVisible());
    EXPECT_FALSE(dialog->isVisible());
    // The hidden holders of the hover and pressed pictures are gone.
    for (const char* gone : {"Dial2", "Disp2", "min2", "close2"})
        EXPECT_EQ(control(gone), nullptr) << gone;
}

// The name is the object name by which the control is looked up, and the rectangle is in the
// coordinates of the control's parent.
struct PlaceCase {
    const char* name;
    QRect rect;
};

class MiniPlaces : public MiniWindow, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(MiniPlaces, ControlStandsAtItsPlace)
{
    QWidget* w = control(GetParam().name);
    // A missing control must end the test here, because the next line dereferences the pointer.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), GetParam().rect);
    // geometry() is relative to the parent, so the places in the table are window coordinates only
    // while each control is a direct child of the window. The mouse tests rely on this too when
    // they use geometry().center() as a point of the window.
    EXPECT_EQ(w->parentWidget(), &mini);
}

// Image1 covers the whole window and serves as the background. The code box spans x 4 to 64 and
// the swatch RGBs x 64 to 109, so they share the column at 64. The mask tests take their pen and
// inside points from the swatch's rectangle.
const PlaceCase kMiniPlaces[] = {
    {"Image1", {0, 0, 115, 105}},        {"Dial1", {4, 56, 106, 22}}, {"Disp1", {4, 79, 106, 22}},
    {"Min1", {77, 0, 16, 14}},           {"Close1", {93, 0, 16, 14}}, {"Label1", {6, 23, 103, 13}},
    {"GetColorScreen", {4, 37, 61, 19}}, {"RGBs", {64, 37, 46, 19}},
};
INSTANTIATE_TEST_SUITE_P(Form, MiniPlaces, ::testing::ValuesIn(kMiniPlaces), rowName<PlaceCase>);

TEST_F(MiniWindow, CentredAtTheFirstShowingOnlyAndOnTheScreensPlace)
{
    showMini();
    // Integer division gives (582, 459) for a 115 by 105 window on a 1280 by 1024 screen.
    EXPECT_EQ(mini.pos(), QPoint((1280 - 115) / 2, (1024 - 105) / 2));
    ASSERT_FALSE(fakes.placement.moves.empty());
    // The placement service must have been given the same corner that the window reports, so the
    // centring goes through that service.
    EXPECT_EQ(fakes.placement.moves.front().frameTopLeft, mini.pos());
    // A place other than the centre makes a second centring visible: if showing again centred the
    // window, it would be back at (582, 459).
    mini.move(10, 20);
    mini.hide();
    showMini();
    EXPECT_EQ(mini.pos(), QPoint(10, 20));
}

// ---- The code box ----

TEST_F(MiniWindow, SevenCharacterCodeShowsAtTheSeventhCharacter)
{
    // This is six characters with the hash, one short of a full code, so the label and the swatch
    // must still show their starting state.
    typeCode(QStringLiteral("#ff880"));
    EXPECT_EQ(numbers(), "");
    EXPECT_EQ(swatch(), rgb(73, 67, 112));
    // The last digit comes as a real key press at the end of the text, which shows that the code
    // is read while typing, without Enter. FF, 88 and 00 become 255, 136 and 0.
    QTest::keyClick(codeBox(), Qt::Key_0);
    EXPECT_EQ(numbers(), "255 - 136 - 0");
    EXPECT_EQ(swatch(), rgb(255, 136, 0));
    EXPECT_EQ(code(), "#ff8800");  // left as typed
}

// One text typed into the box, with the label and swatch expected afterwards. A row that changes
// nothing expects the values of "#123456", which the test types first.
struct TypedCase {
    const char* name;
    const char* typed;
    const char* numbers;
    std::uint32_t swatch;
};

class TypedCode : public MiniWindow, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedCode, ChangesLabelAndSwatchOrNothing)
{
    // Something shown first, so that "nothing" can be told from it.
    typeCode(QStringLiteral("#123456"));
    // Hex 12, 34, 56 is 18, 52, 86. Should this fail, the "changes nothing" rows would prove
    // nothing, so the test stops.
    ASSERT_EQ(numbers(), "18 - 52 - 86");
    typeCode(QString::fromUtf8(GetParam().typed));
    // The box keeps the text exactly as typed, even where it is not read as a colour or is read as
    // black.
    EXPECT_EQ(code(), GetParam().typed);
    EXPECT_EQ(numbers(), GetParam().numbers);
    EXPECT_EQ(swatch(), GetParam().swatch);
}

// Two things decide whether a text is read: seven characters and a leading hash. Once both hold, a
// bad digit gives black for the whole colour instead of leaving the old one. The Cyrillic row has
// seven characters but eight UTF-8 bytes, so the length counts characters. Typed fuchsia reaches
// the swatch unchanged, unlike fuchsia chosen in the palette.
const TypedCase kTyped[] = {
    {"orange", "#FF8800", "255 - 136 - 0", rgb(255, 136, 0)},
    {"short_form_changes_nothing", "#f80", "18 - 52 - 86", rgb(18, 52, 86)},
    {"no_hash_changes_nothing", "1234567", "18 - 52 - 86", rgb(18, 52, 86)},
    {"bad_digits_show_black", "#zz0000", "0 - 0 - 0", 0u},
    {"cyrillic_digit_shows_black", "#12345ж", "0 - 0 - 0", 0u},
    {"typed_fuchsia_is_not_replaced", "#ff00ff", "255 - 0 - 255", kFuchsia},
};
INSTANTIATE_TEST_SUITE_P(Codes, TypedCode, ::testing::ValuesIn(kTyped), rowName<TypedCase>);

// ---- The palette dialog ----

TEST_F(MiniWindow, PaletteClosedAtOnceGivesTheSameColourAsASixDigitCode)
{
    // No action is passed, so the dialog closes without a choice. The imported colour still comes
    // back and is written to the box, the label and the swatch.
    usePalette();
    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(fakes.dialogs.shown[0].kind, QStringLiteral("modal"));
    EXPECT_EQ(fakes.dialogs.shown[0].caption, QStringLiteral("Quorvale Palette"));
    EXPECT_EQ(on<Shape>(*dialog, "COLOR_IMPORTED")->fill(), rgb(73, 67, 112));
    EXPECT_EQ(code(), "#494370");
    EXPECT_EQ(numbers(), "73 - 67 - 112");
    EXPECT_EQ(swatch(), rgb(73, 67, 112));
    // "Отмена" brings back the swatch as the dialog opened.
    typeCode(QStringLiteral("#000000"));
    // The black typed just before makes the undo visible. Undo goes back to the colour kept when
    // the dialog opened, not to the text that stood before the last edit.
    QTest::keyClick(codeBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(code(), "#494370");
}

// The code and the numbers tell the chosen colour, while the swatch is what is painted; the two
// differ for fuchsia, so each has its own expected value.
struct PaletteCase {
    const char* name;
    const char* quickColour;  // the quick colour pressed before OK
    const char* code;
    const char* numbers;
    std::uint32_t swatch;
};

class PaletteResult : public MiniWindow, public ::testing::WithParamInterface<PaletteCase> {};

TEST_P(PaletteResult, ShowsTheChosenColourFuchsiaPaintedVisibly)
{
    const PaletteCase& c = GetParam();
    // The action works on the dialog while it is open: it presses a quick colour and then Image2,
    // which accepts it. The results are read only after usePalette() has returned.
    usePalette([&](TPALETTE_DIALOG& d) {
        auto* quick = on<Shape>(d, c.quickColour);
        QTest::mousePress(quick, Qt::LeftButton);
        QTest::mouseRelease(quick, Qt::LeftButton);
        click(on(d, "Image2"));
    });
    EXPECT_EQ(code(), c.code);
    EXPECT_EQ(numbers(), c.numbers);
    EXPECT_EQ(swatch(), c.swatch);
}

// Fuchsia is the window's see-through colour, so a swatch painted with it would be a hole. After
// the palette it is painted one step of red lower, 254 instead of 255, while the code and the
// numbers keep the true value. Blue shows that other colours pass unchanged.
const PaletteCase kPaletteResults[] = {
    {"fuchsia_paints_254_0_255", "Shape15", "#FF00FF", "255 - 0 - 255", rgb(254, 0, 255)},
    {"blue_as_chosen", "Shape12", "#0000FF", "0 - 0 - 255", rgb(0, 0, 255)},
};
INSTANTIATE_TEST_SUITE_P(Quick, PaletteResult, ::testing::ValuesIn(kPaletteResults), rowName<PaletteCase>);

TEST_F(MiniWindow, PaletteImportsTheSwatchAsItIsNow)
{
    typeCode(QStringLiteral("#102030"));
    usePalette();
    // Hex 10, 20, 30 is 16, 32, 48: the dialog takes the colour typed last, not the starting
    // swatch.
    EXPECT_EQ(on<Shape>(*dialog, "COLOR_IMPORTED")->fill(), rgb(16, 32, 48));
    typeCode(QStringLiteral("#000000"));
    QTest::keyClick(codeBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(code(), "#102030");
}

// The program makes the picker and the dialog at the first click that opens
// one of them, once.
TEST_F(MiniWindow, MakesThePickerAndTheDialogAtTheFirstClickThatOpensOne)
{
    // A second main window, made without its forms, shares the fixture's services, so the dialogs
    // it opens are recorded in the same fakes.
    TDovetint lazy(services);
    std::unique_ptr<TDisplay> picker;
    std::unique_ptr<TPALETTE_DIALOG> palette;
    int made = 0;
    // The callback must call useForms() before it returns, because the click that caused it goes
    // on to open one of the forms. The forms stay owned by this test; the window is only handed
    // references to them.
    lazy.useFormsWhenNeeded([&] {
        ++made;
        picker = std::make_unique<TDisplay>(services);
        palette = std::make_unique<TPALETTE_DIALOG>(services);
        lazy.useForms(*picker, *palette);
    });
    lazy.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lazy));
    // Showing the window is not enough to make the forms.
    EXPECT_EQ(made, 0);
    click(on(lazy, "Dial1"));
    // One click both makes the forms and opens the palette; the user does not have to click again.
    EXPECT_EQ(made, 1);
    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(fakes.dialogs.shown[0].caption, QStringLiteral("Quorvale Palette"));
    click(on(lazy, "Disp1"));
    // The first click made both forms, so the other button finds its picker ready and the callback
    // does not run a second time.
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(picker->isVisible());
    picker->Cancel();
    EXPECT_FALSE(picker->isVisible());
    lazy.hide();
}

// ---- The code box's menu: "Отмена", "Копировать", "Вставить" ----

TEST_F(MiniWindow, MenuHasItsThreeItemsAndOpensOnTheCodeBox)
{
    auto* menu = control<QMenu>("PopupMenu1");
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    // The checks below index the list, so a wrong count must stop the test first.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Копировать"));
    EXPECT_EQ(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(items[2]->text(), QStringLiteral("Вставить"));
    EXPECT_EQ(items[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));

    // windowHandle() gives a window to send the click to only once the native window exists, so
    // the window is shown first.
    showMini();
    // A right click, as the window system brings it.
    QTest::mouseClick(mini.windowHandle(), Qt::RightButton, {}, codeBox()->geometry().center());
    EXPECT_TRUE(menu->isVisible());
    // An open popup takes the application's mouse input, so it is closed before the test ends.
    menu->hide();
}

// Until a palette has been opened the colour kept for undo is black, not the starting swatch. Undo
// then acts like entering that code: the label and the swatch follow the box.
TEST_F(MiniWindow, UndoBeforeThePaletteWasOpenedRestoresBlack)
{
    typeCode(QStringLiteral("#123456"));
    QTest::keyClick(codeBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(code(), "#000000");
    EXPECT_EQ(numbers(), "0 - 0 - 0");
    EXPECT_EQ(swatch(), 0u);
}

TEST_F(MiniWindow, UndoAfterAPaletteChangeRestoresTheSwatchAsTheDialogOpened)
{
    usePalette([this](TPALETTE_DIALOG& d) {
        click(on(d, "Shape15"));
        click(on(d, "Image2"));
    });
    // The change must have arrived before undo can be seen to take it back.
    ASSERT_EQ(code(), "#FF00FF");
    QTest::keyClick(codeBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(code(), "#494370");
    EXPECT_EQ(numbers(), "73 - 67 - 112");
    EXPECT_EQ(swatch(), rgb(73, 67, 112));
    // The menu item does the same.
    typeCode(QStringLiteral("#000000"));
    control<QAction>("N1")->trigger();
    EXPECT_EQ(code(), "#494370");
    EXPECT_EQ(swatch(), rgb(73, 67, 112));
}

TEST_F(MiniWindow, CopyPutsTheWholeCodeOnTheClipboardAndLeavesNothingSelected)
{
    typeCode(QStringLiteral("#A1B2C3"));
    // Two characters from position 2, "1B", are selected. An ordinary line edit would copy just
    // those, so this tells the program's own copy from the built-in one.
    codeBox()->setSelection(2, 2);
    // A known text is put there first, so that a copy that does nothing cannot pass on what an
    // earlier test left.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(codeBox(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#A1B2C3"));
    EXPECT_FALSE(codeBox()->hasSelectedText());
    EXPECT_EQ(code(), "#A1B2C3");
}

struct PasteCase {
    const char* name;
    const char* clipboard;
    const char* numbers;  // after the paste; "18 - 52 - 86" is what was shown
    std::uint32_t swatch;
};

class Paste : public MiniWindow, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(Paste, ReplacesTheWholeTextAndReadsIt)
{
    typeCode(QStringLiteral("#123456"));
    // The cursor stands inside the text with nothing selected. An ordinary paste would insert
    // there and give "#12", the clipboard text and "3456"; here the clipboard text must replace
    // everything.
    codeBox()->setCursorPosition(3);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(GetParam().clipboard));
    QTest::keyClick(codeBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(code(), GetParam().clipboard);
    EXPECT_EQ(numbers(), GetParam().numbers);
    EXPECT_EQ(swatch(), GetParam().swatch);
}

// Pasted text is read by the same rule as typed text. The eight-character row stays whole in the
// box and is not cut down to a valid seven-character code, so the label and the swatch keep the
// earlier colour.
const PasteCase kPastes[] = {
    {"seven_character_code", "#abcdef", "171 - 205 - 239", rgb(0xAB, 0xCD, 0xEF)},
    {"short_code_changes_nothing", "#abc", "18 - 52 - 86", rgb(18, 52, 86)},
    {"long_text_changes_nothing", "#abcdef0", "18 - 52 - 86", rgb(18, 52, 86)},
    {"word_changes_nothing", "colour", "18 - 52 - 86", rgb(18, 52, 86)},
};
INSTANTIATE_TEST_SUITE_P(Clipboard, Paste, ::testing::ValuesIn(kPastes), rowName<PasteCase>);

// ---- The see-through colour ----

TEST_F(MiniWindow, FuchsiaShowsWhatLiesBehindTheWindow)
{
    // mask() returns a region by value, so this is a snapshot of the mask at the start. The checks
    // after each change of the swatch must call mask() again.
    const QRegion& m = mini.mask();
    // An empty region would mean that no mask is set, and the corner checks below would then pass
    // for the wrong reason.
    ASSERT_FALSE(m.isEmpty());
    // The skin's corners are cut off; its inside is not.
    for (const QPoint corner : {QPoint(0, 0), QPoint(114, 0), QPoint(0, 104), QPoint(114, 104)})
        EXPECT_FALSE(m.contains(corner)) << corner.x() << "," << corner.y();
    // The point (6, 6) lies just inside the six-pixel corner blocks, and (80, 46) lies in the
    // swatch, which is not fuchsia yet.
    for (const QPoint inside : {QPoint(57, 5), QPoint(6, 6), QPoint(57, 100), QPoint(80, 46)})
        EXPECT_TRUE(m.contains(inside)) << inside.x() << "," << inside.y();

    // A fuchsia swatch is cut out inside its black pen, and comes back when the
    // swatch shows another colour.
    typeCode(QStringLiteral("#FF00FF"));
    // The swatch covers (64, 37) to (109, 55). Its one-pixel pen keeps those two corner points in
    // the mask, while (65, 38) is the first point of the fill and is cut out.
    EXPECT_FALSE(mini.mask().contains(QPoint(80, 46)));
    EXPECT_FALSE(mini.mask().contains(QPoint(65, 38)));
    EXPECT_TRUE(mini.mask().contains(QPoint(64, 37)));
    EXPECT_TRUE(mini.mask().contains(QPoint(109, 55)));
    EXPECT_TRUE(mini.mask().contains(QPoint(30, 46)));  // the code box
    // One step of red away from fuchsia is enough for the fill to count as an ordinary colour.
    typeCode(QStringLiteral("#FE00FF"));
    EXPECT_TRUE(mini.mask().contains(QPoint(80, 46)));
}

// Where a mask cuts nothing of what a window shows (Wayland), the window is
// translucent and its fuchsia pixels are transparent ones; the mask still lets
// the clicks there through.
TEST_F(MiniWindow, WhereMasksShowNothingFuchsiaPaintsTransparent)
{
    // This must be set before the window below is made, since the choice is taken at construction;
    // the fixture's window, made earlier, keeps its opaque background.
    fakes.placement.masksShowing = false;
    TDovetint see(services);
    EXPECT_TRUE(see.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(see.autoFillBackground());
    EXPECT_TRUE(mini.autoFillBackground());  // made where masks show
    EXPECT_FALSE(mini.testAttribute(Qt::WA_TranslucentBackground));

    // Paints the window and its children onto a fully transparent picture, so alpha 0 means that
    // nothing opaque was drawn at a pixel. Each call is a new snapshot and must be repeated after
    // the colour changes.
    const auto painted = [&see] {
        QImage shot(see.size(), QImage::Format_ARGB32);
        shot.fill(Qt::transparent);
        see.render(&shot, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        return shot;
    };
    QImage shot = painted();
    for (const QPoint corner : {QPoint(0, 0), QPoint(114, 0), QPoint(0, 104), QPoint(114, 104)}) {
        // Both must hold at a corner: the pixel is transparent to the eye, and the point is
        // outside the mask so that clicks pass through.
        EXPECT_EQ(qAlpha(shot.pixel(corner)), 0) << corner.x() << "," << corner.y();
        EXPECT_FALSE(see.mask().contains(corner)) << corner.x() << "," << corner.y();
    }
    for (const QPoint inside : {QPoint(57, 5), QPoint(6, 6), QPoint(57, 100), QPoint(80, 46)}) {
        EXPECT_EQ(qAlpha(shot.pixel(inside)), 255) << inside.x() << "," << inside.y();
        EXPECT_TRUE(see.mask().contains(inside)) << inside.x() << "," << inside.y();
    }
    // No fuchsia is left to be seen anywhere.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ASSERT_NE(shot.pixel(x, y), 0xFFFF00FFu) << x << "," << y;

    // A fuchsia swatch is see-through inside its black pen, and opaque again
    // with another colour.
    auto* box = see.findChild<QLineEdit*>(QStringLiteral("GetColorScreen"));
    // The fixture's typing helper works on its own window, so the box of this second one is set
    // directly.
    box->setText(QStringLiteral("#FF00FF"));
    shot = painted();
    EXPECT_EQ(qAlpha(shot.pixel(80, 46)), 0);
    EXPECT_EQ(qAlpha(shot.pixel(65, 38)), 0);
    // The pen's corner must remain opaque black; only the fill inside it becomes transparent.
    EXPECT_EQ(shot.pixel(64, 37), 0xFF000000u);
    EXPECT_FALSE(see.mask().contains(QPoint(80, 46)));
    EXPECT_TRUE(see.mask().contains(QPoint(64, 37)));
    box->setText(QStringLiteral("#FE00FF"));
    shot = painted();
    EXPECT_EQ(shot.pixel(80, 46), 0xFFFE00FFu);
    EXPECT_TRUE(see.mask().contains(QPoint(80, 46)));
}

TEST_F(MiniWindow, SkinHoldsFuchsiaOnlyOutsideItsCorners)
{
    const QImage bg = skin::MiniBackground();
    int keyed = 0;
    for (int y = 0; y < bg.height(); ++y)
        for (int x = 0; x < bg.width(); ++x)
            if ((bg.pixel(x, y) & 0xFFFFFFu) == 0xFF00FFu) {
                ++keyed;
                // The corner blocks are six pixels square: 115 - 6 = 109 and 105 - 6 = 99 are
                // where the right and bottom ones begin. Fuchsia anywhere else would be a hole in
                // the window.
                const bool corner = (x < 6 || x >= 109) && (y < 6 || y >= 99);
                EXPECT_TRUE(corner) << x << "," << y;
            }
    // More than 16 keyed pixels over the four corners, so a skin with no cut corners cannot pass
    // by having nothing to check.
    EXPECT_GT(keyed, 4 * 4);
    // The buttons' pictures, in both states, may hold no see-through colour at all. The comparison
    // leaves out the alpha byte.
    for (const QImage& picture :
         {skin::MiniDial(false), skin::MiniDial(true), skin::MiniDisp(false), skin::MiniDisp(true),
          skin::MiniMin(false), skin::MiniMin(true), skin::MiniClose(false), skin::MiniClose(true)})
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_NE(picture.pixel(x, y) & 0xFFFFFFu, 0xFF00FFu) << x << "," << y;
}

// ---- The picture buttons ----

// The pointer as the window system brings it to the shown mini window: Qt tells
// the controls that it entered or left them, and holds those notices back while
// a button is down.
class Buttons : public MiniWindow {
protected:
    // The window system's pointer off the window before it is shown, wherever an
    // earlier test left it.
    void SetUp() override { QCursor::setPos(QPoint(0, 0)); }
    // Events sent to the native window take Qt's own path to the controls, with its enter and
    // leave notices. It can be used only after the window has been shown.
    QWindow* window() const { return mini.windowHandle(); }
    static QPoint centre(QWidget* b) { return b->geometry().center(); }
    // A point of the background, off every button.
    static QPoint background() { return QPoint(57, 30); }
    // The pointer comes into the window over the background. (Qt drops a move
    // to where the last one went, an earlier test's window included.)
    void enter() const
    {
        // The enter event takes the point in the window, in the scene and on the screen; the first
        // two are equal for a top-level window.
        const QPointF at(background());
        QEnterEvent e(at, at, mini.mapToGlobal(at));
        QCoreApplication::sendEvent(window(), &e);
        QTest::mouseMove(window(), background());
    }
};

// The function gives the button's plain picture for false and its lit one for true.
struct HoverCase {
    const char* name;
    const char* button;
    QImage (*picture)(bool);
};

class Hover : public Buttons, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(Hover, LargeButtonsLightUpUnderThePointer)
{
    showMini();
    auto* b = control<TMImage>(GetParam().button);
    // The spies count the notices over the whole test, so that a repeated one shows up even when
    // the picture stays right.
    QSignalSpy entered(b, &TMImage::mouseEnter);
    QSignalSpy left(b, &TMImage::mouseLeave);
    EXPECT_EQ(b->picture(), GetParam().picture(false));
    enter();
    QTest::mouseMove(window(), centre(b));
    EXPECT_EQ(b->picture(), GetParam().picture(true));
    // A press does not change the picture; leaving with the button down does, at once.
    QTest::mousePress(window(), Qt::LeftButton, {}, centre(b));
    EXPECT_EQ(b->picture(), GetParam().picture(true));
    // Qt holds back its leave notice while the button is down, so the control has to see from the
    // move itself that the pointer is off it.
    QTest::mouseMove(window(), background());
    EXPECT_EQ(b->picture(), GetParam().picture(false));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, background());  // released off it: no click
    EXPECT_EQ(b->picture(), GetParam().picture(false));
    EXPECT_EQ(entered.count(), 1);
    // The leave seen during the drag counts once; Qt's delayed notice after the release must not
    // add a second.
    EXPECT_EQ(left.count(), 1);
    EXPECT_FALSE(display->isVisible());
    EXPECT_TRUE(fakes.dialogs.shown.empty());
}

const HoverCase kHovers[] = {
    {"palette_button", "Dial1", &skin::MiniDial},
    {"picker_button", "Disp1", &skin::MiniDisp},
};
INSTANTIATE_TEST_SUITE_P(Buttons, Hover, ::testing::ValuesIn(kHovers), rowName<HoverCase>);

// Here the function gives the pressed picture for true. The small buttons have no picture for
// hovering.
struct PressCase {
    const char* name;
    const char* button;
    QImage (*picture)(bool);
    bool leave;  // the pointer leaves with the left button down and is released off it
};

class Press : public Buttons, public ::testing::WithParamInterface<PressCase> {};

TEST_P(Press, SmallButtonsLookPressedOnlyWhileDownOnThem)
{
    showMini();
    auto* b = control<TMImage>(GetParam().button);
    enter();
    QTest::mouseMove(window(), centre(b));
    EXPECT_EQ(b->picture(), GetParam().picture(false));  // no hover picture
    if (GetParam().leave) {
        QTest::mousePress(window(), Qt::LeftButton, {}, centre(b));
        EXPECT_EQ(b->picture(), GetParam().picture(true));
        QTest::mouseMove(window(), background());
        EXPECT_EQ(b->picture(), GetParam().picture(false));  // at once, the button still down
        QTest::mouseRelease(window(), Qt::LeftButton, {}, background());
    } else {
        // A left click released on the button would minimise or close the window, so the right
        // button is used to watch a press and a release in place.
        QTest::mousePress(window(), Qt::RightButton, {}, centre(b));
        EXPECT_EQ(b->picture(), GetParam().picture(true));
        QTest::mouseRelease(window(), Qt::RightButton, {}, centre(b));
    }
    EXPECT_EQ(b->picture(), GetParam().picture(false));
    // Neither a right click nor a release off the button minimises or closes.
    EXPECT_TRUE(mini.isVisible());
    EXPECT_FALSE(mini.isMinimized());
}

const PressCase kPresses[] = {
    {"minimise_released", "Min1", &skin::MiniMin, false},
    {"minimise_left", "Min1", &skin::MiniMin, true},
    {"close_released", "Close1", &skin::MiniClose, false},
    {"close_left", "Close1", &skin::MiniClose, true},
};
INSTANTIATE_TEST_SUITE_P(Buttons, Press, ::testing::ValuesIn(kPresses), rowName<PressCase>);

TEST_F(MiniWindow, MinimiseAndCloseButtons)
{
    showMini();
    QSignalSpy closed(&mini, &TDovetint::closed);
    click(control("Min1"));
    EXPECT_TRUE(mini.isMinimized());
    // Minimising must not be taken for closing.
    EXPECT_EQ(closed.count(), 0);
    // The window is brought back first, so that the close button is clicked on a visible window.
    mini.showNormal();
    click(control("Close1"));
    EXPECT_FALSE(mini.isVisible());
    EXPECT_EQ(closed.count(), 1);
}

// ---- Moving by the background ----

struct DragCase {
    const char* name;
    // Tells the placement fake whether a move handed to the window system is taken on.
    bool systemMoveWorks;
    Qt::MouseButton button;
    // Who is expected to move the window. When it is the window manager, the program must leave
    // the position alone.
    bool byTheWindowManager;
};

class Drag : public MiniWindow, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drag, BackgroundMovesTheWindow)
{
    const DragCase& c = GetParam();
    fakes.placement.systemMoveWorks = c.systemMoveWorks;
    showMini();
    auto* bg = control("Image1");
    const QPoint start = mini.pos();
    // The fake pointer holds the screen position and is set before each event to agree with the
    // point sent. Image1 starts at the window's corner, so (50, 8) in it is the window's place
    // plus (50, 8).
    fakes.pointer.pos = start + QPoint(50, 8);
    QTest::mousePress(bg, c.button, {}, QPoint(50, 8));
    // A left press asks for a system move even when that will fail; a right press does not ask.
    EXPECT_EQ(fakes.placement.systemMoves, c.button == Qt::LeftButton ? 1 : 0);

    fakes.pointer.pos = start + QPoint(50 + 100, 8 + 40);
    QTest::mouseMove(bg, QPoint(150, 48));
    // The pointer went 100 right and 40 down, and the program's own drag follows by the same
    // amount. The fake window manager moves nothing, so in that case the window stays at its
    // start.
    const QPoint moved = c.byTheWindowManager ? start : start + QPoint(100, 40);
    EXPECT_EQ(mini.pos(), moved);
    // The point is worked out afresh because the window may have moved under the pointer: it is
    // (50, 8) again after the program's drag, but (150, 48) where the window stayed.
    QTest::mouseRelease(bg, c.button, {}, bg->mapFromGlobal(fakes.pointer.pos));

    // After the release the pointer moves alone.
    fakes.pointer.pos += QPoint(30, 30);
    QTest::mouseMove(bg, bg->mapFromGlobal(fakes.pointer.pos));
    EXPECT_EQ(mini.pos(), moved);
}

// The program drags the window itself in two cases: when the system refuses a left drag, and on a
// right drag, even where a system move would work.
const DragCase kDrags[] = {
    {"left_by_the_window_manager", true, Qt::LeftButton, true},
    {"left_by_the_program_without_one", false, Qt::LeftButton, false},
    {"right_by_the_program", true, Qt::RightButton, false},
};
INSTANTIATE_TEST_SUITE_P(Ways, Drag, ::testing::ValuesIn(kDrags), rowName<DragCase>);

}  // namespace
