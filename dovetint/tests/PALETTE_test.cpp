// SPDX-License-Identifier: GPL-3.0-or-later
#include "PALETTE.h"

#include "controls.h"
#include "fake_services.h"
#include "rgb.h"
#include "test_rows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace dovetint;

namespace {

using test_rows::operator<<;
using test_rows::rowName;

using dovetint::testing::rgb;

std::string s(const QString& q)
{
    return q.toStdString();
}

// The named control of `form`; fails the test when there is none.
template <class T>
T* control(const QObject& form, const char* name)
{
    // EXPECT only records the failure, since an ASSERT macro can't return from a function that
    // isn't void. The null pointer is therefore still handed back, and the test goes on with it.
    T* c = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << "no control " << name;
    return c;
}

// The dialog's controls that the tests work, found by their names.
struct Controls {
    // This must stay the first member: the default initialisers below run in declaration order and
    // each of them searches `form`. The struct owns nothing; its pointers last only as long as the
    // dialog they were found in.
    const QObject& form;
    QLineEdit* R_INPUT = control<QLineEdit>(form, "R_INPUT");
    QLineEdit* G_INPUT = control<QLineEdit>(form, "G_INPUT");
    QLineEdit* B_INPUT = control<QLineEdit>(form, "B_INPUT");
    QLineEdit* HUE_INPUT = control<QLineEdit>(form, "HUE_INPUT");
    QLineEdit* SAT_INPUT = control<QLineEdit>(form, "SAT_INPUT");
    QLineEdit* LIG_INPUT = control<QLineEdit>(form, "LIG_INPUT");
    QLineEdit* WEB_COLOR = control<QLineEdit>(form, "WEB_COLOR");
    Image* TITLE = control<Image>(form, "TITLE");
    Image* CLOSEBUTTON = control<Image>(form, "CLOSEBUTTON");
    Image* BOTTOM = control<Image>(form, "BOTTOM");
    Image* Image2 = control<Image>(form, "Image2");
    Image* Image3 = control<Image>(form, "Image3");
    Image* Image4 = control<Image>(form, "Image4");
    Image* PALETTE_CANVAS = control<Image>(form, "PALETTE_CANVAS");
    Image* HUE_CANVAS = control<Image>(form, "HUE_CANVAS");
    Image* COLOR_SHADOW = control<Image>(form, "COLOR_SHADOW");
    Image* HUE_POINT = control<Image>(form, "HUE_POINT");
    Image* HUE_UP = control<Image>(form, "HUE_UP");
    Image* HUE_DOWN = control<Image>(form, "HUE_DOWN");
    Image* COLOR_POINT = control<Image>(form, "COLOR_POINT");
    Image* LIG_UP = control<Image>(form, "LIG_UP");
    Image* LIG_DOWN = control<Image>(form, "LIG_DOWN");
    Image* SAT_DOWN = control<Image>(form, "SAT_DOWN");
    Image* SAT_UP = control<Image>(form, "SAT_UP");
    Image* LIG_SELECTOR = control<Image>(form, "LIG_SELECTOR");
    Image* SAT_SELECTOR = control<Image>(form, "SAT_SELECTOR");
    Shape* Shape8 = control<Shape>(form, "Shape8");
    Shape* COLOR_IMPORTED = control<Shape>(form, "COLOR_IMPORTED");
    Shape* COLOR_NEW = control<Shape>(form, "COLOR_NEW");
    Shape* Shape15 = control<Shape>(form, "Shape15");
    Shape* Shape12 = control<Shape>(form, "Shape12");
    Shape* Shape14 = control<Shape>(form, "Shape14");
    Shape* Shape11 = control<Shape>(form, "Shape11");
    Shape* Shape13 = control<Shape>(form, "Shape13");
    Shape* IMPORTER = control<Shape>(form, "IMPORTER");
    Shape* HUE_COLORFRAME = control<Shape>(form, "HUE_COLORFRAME");
    Shape* COLOR_COLORFRAME = control<Shape>(form, "COLOR_COLORFRAME");
    Shape* COLOR_MAX = control<Shape>(form, "COLOR_MAX");
    Shape* COLOR_MINLIG = control<Shape>(form, "COLOR_MINLIG");
    Panel* COLOR_SELECTOR = control<Panel>(form, "COLOR_SELECTOR");
    Panel* HUE_SELECTOR = control<Panel>(form, "HUE_SELECTOR");
    QMenu* DOVETINTMODE_POPUP = control<QMenu>(form, "DOVETINTMODE_POPUP");
    QAction* Changecolordisplaymode1 = control<QAction>(form, "Changecolordisplaymode1");
    QAction* MenuItem1 = control<QAction>(form, "MenuItem1");
    QAction* MenuItem2 = control<QAction>(form, "MenuItem2");
    QAction* MenuItem3 = control<QAction>(form, "MenuItem3");
    QAction* MenuItem4 = control<QAction>(form, "MenuItem4");
    QAction* MenuItem5 = control<QAction>(form, "MenuItem5");
};

// Every test gets its own dialog on its own fake services, so nothing typed, dragged or imported
// carries over. The tests set `fakes.pointer.pos` as the global pointer position, send Qt events
// to the controls in `ui`, and then read the controls, CUR_COLOR() or the fakes. Mouse helpers
// depend on that order: the fake pointer has to be moved before the event that makes the dialog
// look at it.
class Dialog : public ::testing::Test {
protected:
    // Declared before the dialog so that it is destroyed after it. DragEnd relies on this too, as
    // it still reads the fake pointer once the dialog is gone.
    platform::FakeServices fakes;
    std::unique_ptr<TPALETTE_DIALOG> dialog = std::make_unique<TPALETTE_DIALOG>(fakes.services());
    // `d` and `ui` are bound to this one dialog object. After `dialog.reset()` both refer to a
    // destroyed form, so a test that resets it may only go on with `fakes`.
    TPALETTE_DIALOG& d = *dialog;
    Controls ui{d};

    // The six number boxes and the code box, as the user reads them.
    std::string boxes() const
    {
        // Gives "R,G,B H,S,L code" in one string, for example "255,255,255 360,0,100 #FFF" for a
        // new dialog. One comparison thus catches a change in any of the seven boxes, including
        // boxes a step should have left alone.
        return s(ui.R_INPUT->text() + u',' + ui.G_INPUT->text() + u',' + ui.B_INPUT->text() + u' ' +
                 ui.HUE_INPUT->text() + u',' + ui.SAT_INPUT->text() + u',' + ui.LIG_INPUT->text() + u' ' +
                 ui.WEB_COLOR->text());
    }

    void showDialog()
    {
        d.show();
        // The tests map between local and global coordinates, so the window has to be exposed at
        // its final place first. A failure here leaves only this helper; the calling test still
        // runs on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    }

    // A move with no button held, as the mouse tracking brings it to `w` (Qt
    // Test's own would only move the cursor).
    void hoverOn(QWidget* w)
    {
        // The local position is worked out from the fake pointer, so the caller sets
        // `fakes.pointer.pos` first. Both button arguments are NoButton, which is what sets this
        // move apart from one during a drag.
        const QPointF global(fakes.pointer.pos);
        QMouseEvent move(QEvent::MouseMove, w->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    void pressAt(QWidget* w, QPoint local)
    {
        // The fake pointer goes to the pressed spot before the press is sent, because the press
        // handler may move it again: the colour frame puts it on the selector's corner. After this
        // call `fakes.pointer.pos` may therefore differ from `local`.
        fakes.pointer.pos = w->mapToGlobal(local);
        QTest::mousePress(w, Qt::LeftButton, {}, local);
    }

    // Released wherever the fake pointer now stands, not where the press was, since the press or
    // the drag may have moved both the pointer and the control.
    void releaseOn(QWidget* w) { QTest::mouseRelease(w, Qt::LeftButton, {}, w->mapFromGlobal(fakes.pointer.pos)); }

    void typeInto(QLineEdit* box, const QString& text)
    {
        // Emptying the box first means an empty `text` leaves it empty, which the
        // empty_range_message row needs. The characters then arrive as single key events, and
        // nothing is committed until the test sends Enter itself.
        box->selectAll();
        box->del();
        QTest::keyClicks(box, text);
    }

    // `pixel()` returns 0xFFRRGGBB for an opaque picture; the mask drops the alpha so that the
    // result compares with plain values. Red is the high byte here, whereas fills and CUR_COLOR()
    // hold red in the low byte, so comparing the two needs `platform::fromQRgb`.
    QRgb squarePixel(int x, int y) const { return ui.PALETTE_CANVAS->picture().pixel(x, y) & 0xFFFFFF; }
};

TEST_F(Dialog, CreatedHiddenBorderlessOnTop)
{
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Quorvale Palette"));
    EXPECT_EQ(d.size(), QSize(467, 429));
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(boxes(), "255,255,255 360,0,100 #FFF");
    EXPECT_EQ(d.CUR_COLOR(), 0xFFFFFFu);
    EXPECT_EQ(ui.COLOR_IMPORTED->fill(), 0xFFFFFFu);
    // Red, as fills keep red in the low byte: hue 360 is the red end of the hue row.
    EXPECT_EQ(ui.HUE_COLORFRAME->fill(), 0x0000FFu);
    EXPECT_EQ(ui.Image3->toolTip(), QStringLiteral("Copy to clipboard"));
    EXPECT_EQ(ui.Image4->toolTip(), QStringLiteral("Change color display mode"));
    EXPECT_EQ(ui.PALETTE_CANVAS->picture().size(), QSize(256, 256));
    EXPECT_EQ(ui.PALETTE_CANVAS->picture().format(), QImage::Format_BGR888);
    // One row for each hue from 0 to 360, both ends included, hence 361.
    EXPECT_EQ(ui.HUE_CANVAS->picture().size(), QSize(29, 361));
    // Hue 360 is at the top, so hue h lies on row 360 - h. Row 240 is hue 120, pure green, and x =
    // 14 is the middle column of the 29.
    EXPECT_EQ(ui.HUE_CANVAS->picture().pixel(14, 360 - 120) & 0xFFFFFF, 0x00FF00u);
}

// Every control at its place (parent client coordinates) with its look.
struct PlaceCase {
    const char* name;
    const char* parent;  // nullptr: the dialog; else the panel whose client holds it
    QRect rect;
};

class Places : public Dialog, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Places, ControlStandsAtItsPlace)
{
    const PlaceCase& c = GetParam();
    auto* w = d.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(w, nullptr);
    // For a control in a panel this geometry is relative to the panel's client, which starts one
    // pixel inside the panel. That is why the mapping below adds (1, 1): HUE_COLORFRAME at (-1,
    // -1) lands on the panel's own corner (0, 0).
    EXPECT_EQ(w->geometry(), c.rect);
    if (c.parent) {
        auto* panel = d.findChild<Panel*>(QString::fromLatin1(c.parent));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(w->parentWidget(), panel->client());
        EXPECT_EQ(w->mapTo(panel, QPoint(0, 0)), c.rect.topLeft() + QPoint(1, 1));
    } else {
        EXPECT_EQ(w->parentWidget(), &d);
    }
}

// The places hold for a new dialog, whose colour is white at hue 360. COLOR_SELECTOR stands at the
// square's top left (8, 43), for no saturation and full lightness, and HUE_SELECTOR at 43 + 0 - 17
// = 26. A different starting colour would move both selectors and COLOR_SHADOW. The frames sit one
// pixel outside what they enclose, as PALETTE_SHAPE (7, 42, 258, 258) does around PALETTE_CANVAS
// (8, 43, 256, 256).
const PlaceCase kPlaces[] = {
    {"Shape9", nullptr, {0, 0, 467, 429}},
    {"TITLE", nullptr, {1, 1, 465, 30}},
    {"CLOSEBUTTON", nullptr, {447, 2, 18, 18}},
    {"BOTTOM", nullptr, {1, 409, 465, 19}},
    {"Image2", nullptr, {6, 380, 76, 40}},
    {"Shape8", nullptr, {7, 42, 330, 330}},
    {"PALETTE_SHAPE", nullptr, {7, 42, 258, 258}},
    {"PALETTE_CANVAS", nullptr, {8, 43, 256, 256}},
    {"HUE_SHAPE", nullptr, {336, 42, 31, 363}},
    {"HUE_CANVAS", nullptr, {337, 43, 29, 361}},
    {"COLOR_SHADOW", nullptr, {7, 42, 86, 86}},
    {"COLOR_SELECTOR", nullptr, {8, 43, 74, 74}},
    {"HUE_SELECTOR", nullptr, {351, 26, 34, 35}},
    {"R_INPUT", nullptr, {397, 42, 41, 19}},
    {"G_INPUT", nullptr, {397, 64, 41, 19}},
    {"B_INPUT", nullptr, {397, 86, 41, 19}},
    {"HUE_INPUT", nullptr, {397, 113, 41, 19}},
    {"SAT_INPUT", nullptr, {397, 135, 41, 19}},
    {"LIG_INPUT", nullptr, {397, 157, 41, 19}},
    {"WEB_COLOR", nullptr, {397, 184, 63, 19}},
    {"Image3", nullptr, {396, 204, 16, 16}},
    {"Image4", nullptr, {444, 204, 16, 16}},
    {"COLOR_IMPORTED", nullptr, {397, 231, 56, 56}},
    {"COLOR_NEW", nullptr, {406, 240, 39, 39}},
    {"Shape15", nullptr, {397, 295, 19, 19}},
    {"Shape12", nullptr, {397, 313, 19, 19}},
    {"Shape14", nullptr, {397, 331, 19, 19}},
    {"Shape11", nullptr, {397, 349, 19, 19}},
    {"Shape13", nullptr, {397, 367, 19, 19}},
    {"IMPORTER", nullptr, {397, 385, 19, 19}},
    {"R_CAPTION", nullptr, {386, 42, 10, 19}},
    {"LIG_CAPTION", nullptr, {386, 157, 10, 19}},
    {"HUE_COLORFRAME", "HUE_SELECTOR", {-1, -1, 16, 38}},
    {"HUE_POINT", "HUE_SELECTOR", {0, 12, 9, 9}},
    {"HUE_UP", "HUE_SELECTOR", {16, 1, 15, 15}},
    {"HUE_DOWN", "HUE_SELECTOR", {16, 17, 15, 15}},
    {"COLOR_COLORFRAME", "COLOR_SELECTOR", {-1, -1, 56, 56}},
    {"COLOR_POINT", "COLOR_SELECTOR", {0, 0, 9, 9}},
    {"COLOR_MAX", "COLOR_SELECTOR", {43, -1, 12, 12}},
    {"COLOR_MINLIG", "COLOR_SELECTOR", {-1, 43, 12, 12}},
    {"COLOR_DESAT", "COLOR_SELECTOR", {54, 41, 17, 14}},
    {"COLOR_MAXSAT", "COLOR_SELECTOR", {41, 54, 14, 17}},
    {"Shape7", "COLOR_SELECTOR", {54, 40, 17, 15}},
    {"Shape2", "COLOR_SELECTOR", {40, 54, 15, 17}},
    {"LIG_UP", "COLOR_SELECTOR", {56, 1, 15, 15}},
    {"LIG_DOWN", "COLOR_SELECTOR", {56, 24, 15, 15}},
    {"SAT_DOWN", "COLOR_SELECTOR", {1, 56, 15, 15}},
    {"SAT_UP", "COLOR_SELECTOR", {24, 56, 15, 15}},
    {"LIG_SELECTOR", "COLOR_SELECTOR", {56, 17, 15, 6}},
    {"SAT_SELECTOR", "COLOR_SELECTOR", {17, 56, 6, 15}},
};

// The last argument makes each instance's name. GoogleTest accepts only unique, non-empty names of
// letters, digits and underscores, so new rows should keep to that form.
INSTANTIATE_TEST_SUITE_P(Form, Places, ::testing::ValuesIn(kPlaces), rowName<PlaceCase>);

TEST_F(Dialog, ControlsLookAsDesigned)
{
    // Fills read as 0xBBGGRR: 0xFF0000 on Shape12 is blue and 0x0000FF on IMPORTER is red, as the
    // QuickColour rows confirm through the number boxes.
    const std::pair<Shape*, std::uint32_t> quick[] = {{ui.Shape15, 0xFF00FF}, {ui.Shape12, 0xFF0000},
                                                      {ui.Shape14, 0xFFFF00}, {ui.Shape11, 0x00FF00},
                                                      {ui.Shape13, 0x00FFFF}, {ui.IMPORTER, 0x0000FF}};
    for (const auto& [shape, fill] : quick)
        EXPECT_EQ(shape->fill(), fill) << s(shape->objectName());
    EXPECT_EQ(ui.Shape8->fill(), 0xEBEBEBu);
    EXPECT_FALSE(ui.COLOR_NEW->hasPen());
    EXPECT_EQ(ui.COLOR_MINLIG->fill(), 0u);
    for (QLineEdit* box :
         {ui.R_INPUT, ui.G_INPUT, ui.B_INPUT, ui.HUE_INPUT, ui.SAT_INPUT, ui.LIG_INPUT, ui.WEB_COLOR}) {
        EXPECT_FALSE(box->hasFrame());
        // With ClickFocus a box takes the keyboard only when clicked, and Tab does not move into
        // it.
        EXPECT_EQ(box->focusPolicy(), Qt::ClickFocus);
        EXPECT_EQ(box->font().pixelSize(), 11);
        EXPECT_EQ(box->palette().color(QPalette::Base),
                  box == ui.WEB_COLOR ? QColor(0xEC, 0xF2, 0xF9) : QColor(0xEB, 0xEB, 0xEB));
    }
    EXPECT_EQ(ui.LIG_SELECTOR->cursor().shape(), Qt::SplitVCursor);
    EXPECT_EQ(ui.SAT_SELECTOR->cursor().shape(), Qt::SplitHCursor);
    // Pictures at the sizes of their controls.
    for (Image* img : {ui.TITLE, ui.CLOSEBUTTON, ui.BOTTOM, ui.Image2, ui.COLOR_SHADOW, ui.Image3, ui.Image4, ui.HUE_UP,
                       ui.HUE_DOWN, ui.HUE_POINT, ui.COLOR_POINT, ui.LIG_UP, ui.LIG_DOWN, ui.SAT_UP, ui.SAT_DOWN,
                       ui.LIG_SELECTOR, ui.SAT_SELECTOR})
        EXPECT_EQ(img->picture().size(), img->size()) << s(img->objectName());
    // The markers show the square beneath them where they are transparent.
    EXPECT_EQ(qAlpha(ui.COLOR_POINT->picture().pixel(8, 8)), 0);
}

TEST_F(Dialog, FirstShowingCentresLaterOnesKeepThePlace)
{
    showDialog();
    // Centred on a screen of 1280 x 1024, with integer division: 813 / 2 = 406 and 595 / 2 = 297.
    EXPECT_EQ(d.geometry().topLeft(), QPoint((1280 - 467) / 2, (1024 - 429) / 2));
    // The drags reckon from the new place: the colour frame's press puts the
    // pointer on the selector's corner.
    pressAt(ui.COLOR_COLORFRAME, QPoint(5, 5));
    EXPECT_EQ(fakes.pointer.pos, ui.COLOR_SELECTOR->mapToGlobal(QPoint(0, 0)));
    releaseOn(ui.COLOR_COLORFRAME);

    // Dragged by the title: pressed at (100, 10) of it, the pointer moves by (50, 20).
    pressAt(ui.TITLE, QPoint(100, 10));
    const QPoint start = fakes.pointer.pos;
    fakes.pointer.pos = start + QPoint(50, 20);
    QTest::mouseMove(ui.TITLE, QPoint(150, 30));
    // The expected corner is the pointer less the grip within TITLE. TITLE itself starts at (1, 1)
    // of the dialog, so the window moves one pixel more than the pointer each way: from (406, 297)
    // the press is at (507, 308), the pointer goes to (557, 328), and the corner lands at (457,
    // 318), which is (51, 21) further on.
    const QPoint placed = start + QPoint(50, 20) - QPoint(100, 10);
    EXPECT_EQ(d.geometry().topLeft(), placed);
    releaseOn(ui.TITLE);

    d.hide();
    showDialog();
    EXPECT_EQ(d.geometry().topLeft(), placed);
}

// `value` is what is imported, while `boxes` is what the square's pixel at the selector shows. The
// two can differ by a step, as grey 128 does.
struct ImportCase {
    const char* name;
    std::uint32_t value;
    const char* boxes;
    QPoint colorSelector;
    int hueSelectorTop;
};

class Importing : public Dialog, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(Importing, ShowsTheSquaresPixel)
{
    const ImportCase& c = GetParam();
    d.IMPORT_COLOR(c.value, true);
    EXPECT_EQ(boxes(), c.boxes);
    EXPECT_EQ(ui.COLOR_SELECTOR->pos(), c.colorSelector);
    EXPECT_EQ(ui.COLOR_SHADOW->pos(), c.colorSelector - QPoint(1, 1));
    EXPECT_EQ(ui.HUE_SELECTOR->y(), c.hueSelectorTop);
    EXPECT_EQ(ui.COLOR_IMPORTED->fill(), c.value);
    // CUR_COLOR() keeps the exact imported value even when the boxes show a slightly different
    // pixel, so importing and closing again loses nothing.
    EXPECT_EQ(d.CUR_COLOR(), c.value);
    // The selector's corner marks the chosen pixel, so taking off the canvas position gives its
    // coordinates in the picture. For 18,52,86 that is (209, 212) - (8, 43) = (201, 169).
    const QPoint chosen = c.colorSelector - ui.PALETTE_CANVAS->pos();
    EXPECT_EQ(platform::fromQRgb(squarePixel(chosen.x(), chosen.y())), ui.COLOR_NEW->fill());
    EXPECT_EQ(ui.COLOR_COLORFRAME->fill(), ui.COLOR_NEW->fill());
    EXPECT_EQ(ui.COLOR_MAX->fill(), ui.HUE_COLORFRAME->fill());
}

// The column is the saturation and the row is 255 less the lightness, both from 0 to 255. For
// 18,52,86 the largest part is 86 and the spread 68, so saturation is 68 * 255 / 86 = 201 and
// lightness 86, shown as 79 and 34 percent. Hue 210 is row 150, and the selector's top is 17 above
// it. Grey 128 stands on row 128, which is lightness 127, and so reads 127,127,127.
const ImportCase kImports[] = {
    {"steel_123456", rgb(18, 52, 86), "18,52,86 210,79,34 #123456", {8 + 201, 43 + 255 - 86}, 43 + 150 - 17},
    {"grey_128", rgb(128, 128, 128), "127,127,127 300,0,50 #7F7F7F", {8, 43 + 128}, 43 + 60 - 17},
};

INSTANTIATE_TEST_SUITE_P(Colours, Importing, ::testing::ValuesIn(kImports), rowName<ImportCase>);

// Closing at once after importing grey 128: the close button gives the imported
// value back, the OK picture the square's pixel.
struct CloseCase {
    const char* name;
    bool ok;
    std::uint32_t result;
};

class Closing : public Dialog, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(Closing, ReturnsCurColor)
{
    showDialog();
    d.IMPORT_COLOR(rgb(128, 128, 128), true);
    QTest::mouseClick(GetParam().ok ? ui.Image2 : ui.CLOSEBUTTON, Qt::LeftButton);
    // Closing only hides the dialog, so the result can still be read from it afterwards.
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.CUR_COLOR(), GetParam().result);
}

const CloseCase kCloses[] = {
    {"close_button_imported_value", false, rgb(128, 128, 128)},
    {"ok_picture_squares_pixel", true, rgb(127, 127, 127)},
};

INSTANTIATE_TEST_SUITE_P(Ways, Closing, ::testing::ValuesIn(kCloses), rowName<CloseCase>);

TEST_F(Dialog, ClickOnlyOnReleaseOverTheControlAndEscapeDoesNotClose)
{
    showDialog();
    QTest::mousePress(ui.CLOSEBUTTON, Qt::LeftButton);
    // (40, 40) lies outside the 18 x 18 button, so this release ends the press without a click.
    // The single visibility check at the end covers all three attempts, since any one of them
    // closing the dialog would leave it hidden.
    QTest::mouseRelease(ui.CLOSEBUTTON, Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseClick(ui.CLOSEBUTTON, Qt::RightButton);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
}

// ---- Typed red, green and blue ----

struct TypedCase {
    const char* name;
    const char* r;
    const char* g;
    const char* b;
    std::string_view message;  // empty: imported
    const char* boxes;
};

class TypedRgb : public Dialog, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedRgb, EnterImportsOrExplains)
{
    const TypedCase& c = GetParam();
    // A known colour first, so that a refused entry can be told from an accepted one: after a
    // refusal the hue, saturation, lightness and code boxes still read 210,79,34 #123456, while
    // the typed text stays in its boxes.
    d.IMPORT_COLOR(rgb(18, 52, 86), false);
    typeInto(ui.R_INPUT, QString::fromLatin1(c.r));
    typeInto(ui.G_INPUT, QString::fromLatin1(c.g));
    typeInto(ui.B_INPUT, QString::fromLatin1(c.b));
    // Enter goes to the green box only, yet all three boxes are read, so it doesn't matter which
    // of them has the keyboard.
    QTest::keyClick(ui.G_INPUT, Qt::Key_Return);
    EXPECT_EQ(boxes(), c.boxes);
    if (!c.message.empty()) {
        // ASSERT, because the lines below index the first entry.
        ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
        EXPECT_EQ(fakes.dialogs.shown[0].kind, QStringLiteral("message"));
        EXPECT_EQ(fakes.dialogs.shown[0].caption, QStringLiteral("Dovetint"));
        EXPECT_EQ(fakes.dialogs.shown[0].text, QString::fromUtf8(c.message.data(), c.message.size()));
        EXPECT_EQ(d.CUR_COLOR(), rgb(18, 52, 86));
    } else {
        EXPECT_TRUE(fakes.dialogs.shown.empty());
    }
}

// Accepted rows show the square's pixel, not the typed numbers: 200,100,50 has saturation 191 and
// lightness 200, shown as 75 and 78 percent, and its pixel reads 198,99,50. White reads hue 300
// here, against 360 in a new dialog. The length is checked as well as the value, so "0255" gets
// the range message although it equals 255, and "25a", with three characters, gets the digits
// message.
const TypedCase kTyped[] = {
    {"c8_shows_198_99_50", "200", "100", "50", "", "198,99,50 20,75,78 #C66332"},
    {"dark_red_shows_127", "128", "0", "0", "", "127,0,0 0,100,50 #7F0000"},
    {"white", "255", "255", "255", "", "255,255,255 300,0,100 #FFF"},
    {"thousand_range_message", "1000", "0", "0", kRgbRangeMessage, "1000,0,0 210,79,34 #123456"},
    {"four_characters_range_message", "0255", "0", "0", kRgbRangeMessage, "0255,0,0 210,79,34 #123456"},
    {"empty_range_message", "", "0", "0", kRgbRangeMessage, ",0,0 210,79,34 #123456"},
    {"letter_digits_message", "25a", "0", "0", kRgbDigitsMessage, "25a,0,0 210,79,34 #123456"},
};

INSTANTIATE_TEST_SUITE_P(Boxes, TypedRgb, ::testing::ValuesIn(kTyped), rowName<TypedCase>);

TEST_F(Dialog, OtherKeysAndTheDisplayBoxesDoNothing)
{
    typeInto(ui.R_INPUT, QStringLiteral("12"));
    QTest::keyClick(ui.R_INPUT, Qt::Key_Tab);
    typeInto(ui.HUE_INPUT, QStringLiteral("100"));
    QTest::keyClick(ui.HUE_INPUT, Qt::Key_Return);
    // Works out to 26, the place of a new dialog's selector: Enter in the hue box did not move it.
    EXPECT_EQ(ui.HUE_SELECTOR->y(), 43 + 360 - 360 - 17);  // still hue 360
    EXPECT_EQ(d.CUR_COLOR(), 0xFFFFFFu);
    EXPECT_EQ(ui.R_INPUT->text(), QStringLiteral("12"));
    // The keypad's Enter counts as Enter: red 12 shows as the square's 13.
    QTest::keyClick(ui.R_INPUT, Qt::Key_Enter);
    EXPECT_EQ(boxes(), "13,255,255 180,95,100 #0DFFFF");
    // The typed 12 is kept exactly although the box now shows 13. Green and blue were still 255,
    // so saturation is 243 of 255, which reads as 95 percent.
    EXPECT_EQ(d.CUR_COLOR(), rgb(12, 255, 255));
}

// ---- The code box, the notation menu and copy ----

struct CodeCase {
    const char* name;
    int item;  // 1..5: MenuItem1..MenuItem5
    const char* typed;
    const char* shown;  // the code box afterwards, and the clipboard after copy
    const char* rgb;
};

class CodeTyped : public Dialog, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CodeTyped, ReadBackByTheNotationAndCopied)
{
    const CodeCase& c = GetParam();
    QAction* items[] = {ui.MenuItem1, ui.MenuItem2, ui.MenuItem3, ui.MenuItem4, ui.MenuItem5};
    // The notation is chosen before typing for two reasons: it decides how the code is read, and
    // choosing it rewrites the code box. Items count from 1, hence the - 1.
    items[c.item - 1]->trigger();
    typeInto(ui.WEB_COLOR, QString::fromLatin1(c.typed));
    QTest::keyClick(ui.WEB_COLOR, Qt::Key_Return);
    EXPECT_EQ(s(ui.WEB_COLOR->text()), c.shown);
    EXPECT_EQ(s(ui.R_INPUT->text() + u',' + ui.G_INPUT->text() + u',' + ui.B_INPUT->text()), c.rgb);
    // Emptied first, so that text left by an earlier row can't satisfy the check after the copy.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(ui.Image3, Qt::LeftButton);
    EXPECT_EQ(s(QGuiApplication::clipboard()->text()), c.shown);
    // Copying must leave the box with no selection and the cursor at its start.
    EXPECT_FALSE(ui.WEB_COLOR->hasSelectedText());
    EXPECT_EQ(ui.WEB_COLOR->cursorPosition(), 0);
    EXPECT_TRUE(fakes.dialogs.shown.empty());
}

// A code without its notation's prefix isn't refused but falls back to a fixed colour: white for
// the web notations, black for hex. Short codes double each digit, so "0x123" becomes 0x112233.
// System numbers hold blue in the high byte: $00563412 is red 0x12, green 0x34, blue 0x56, that is
// 18,52,86, and decimal 16711680 is 0xFF0000, blue. Identifiers match whatever their case, and a
// colour given as a number without a name stays in the $ form.
const CodeCase kCodes[] = {
    {"web", 1, "#123456", "#123456", "18,52,86"},
    {"web_of_short_code", 1, "#fff", "#FFFFFF", "255,255,255"},
    {"webshort", 2, "#ffaa00", "#FA0", "255,170,0"},
    {"webshort_without_hash_white", 2, "123456", "#FFF", "255,255,255"},
    {"hex_short_code", 3, "0x123", "0x112233", "17,34,51"},
    {"hex_without_prefix_black", 3, "123456", "0x000000", "0,0,0"},
    {"sys", 4, "$00563412", "$00563412", "18,52,86"},
    {"sys_decimal", 4, "16711680", "$00FF0000", "0,0,255"},
    {"sysident_identifier", 5, "CLRED", "clRed", "255,0,0"},
    {"sysident_number", 5, "$00563412", "$00563412", "18,52,86"},
};

INSTANTIATE_TEST_SUITE_P(Notations, CodeTyped, ::testing::ValuesIn(kCodes), rowName<CodeCase>);

TEST_F(Dialog, BadSystemNumberShowsTheErrorAndChangesNothing)
{
    d.IMPORT_COLOR(rgb(18, 52, 86), false);
    ui.MenuItem4->trigger();
    typeInto(ui.WEB_COLOR, QStringLiteral("12z"));
    QTest::keyClick(ui.WEB_COLOR, Qt::Key_Return);
    ASSERT_EQ(fakes.dialogs.errors().size(), 1u);
    EXPECT_EQ(fakes.dialogs.errors()[0], QStringLiteral("'12z' is not a valid integer value"));
    // The bad text stays in the code box for correction, while the other six boxes keep the
    // earlier colour.
    EXPECT_EQ(boxes(), "18,52,86 210,79,34 12z");
    EXPECT_EQ(d.CUR_COLOR(), rgb(18, 52, 86));
}

TEST_F(Dialog, NotationMenuPopsUpAtThePointerWithoutCheckMarks)
{
    showDialog();
    d.move(0, 0);  // where the menu fits on the test's screen
    fakes.pointer.pos = ui.Image4->mapToGlobal(QPoint(8, 8));
    QTest::mouseClick(ui.Image4, Qt::LeftButton, {}, QPoint(8, 8));
    // The click returns with the menu still open, so the menu must be popped up without waiting
    // for a choice; one that blocked here would hang the test.
    ASSERT_TRUE(ui.DOVETINTMODE_POPUP->isVisible());
    EXPECT_EQ(ui.DOVETINTMODE_POPUP->pos(), fakes.pointer.pos);
    QStringList captions;
    for (QAction* a : ui.DOVETINTMODE_POPUP->actions()) {
        captions << a->text();
        EXPECT_FALSE(a->isCheckable());
    }
    EXPECT_EQ(captions, (QStringList{"Change color display mode:", "Web: #000000", "Web: #000", "Hex: 0x000000",
                                     "System: $00000000", "System: clRed, clBlue"}));
    EXPECT_FALSE(ui.Changecolordisplaymode1->icon().isNull());
    ui.DOVETINTMODE_POPUP->hide();

    // The heading does nothing; a notation rewrites the code box at once and stays.
    ui.Changecolordisplaymode1->trigger();
    EXPECT_EQ(ui.WEB_COLOR->text(), QStringLiteral("#FFF"));
    ui.MenuItem3->trigger();
    EXPECT_EQ(ui.WEB_COLOR->text(), QStringLiteral("0xFFFFFF"));
    d.hide();
    // Imported while hidden, to show that the chosen notation outlasts both the closing and a new
    // colour. The hex form puts red first, unlike the system number.
    d.IMPORT_COLOR(rgb(255, 0, 0), true);
    showDialog();
    EXPECT_EQ(ui.WEB_COLOR->text(), QStringLiteral("0xFF0000"));
}

// ---- Quick colours ----

struct QuickCase {
    const char* name;
    const char* shape;
    const char* boxes;
};

class QuickColour : public Dialog, public ::testing::WithParamInterface<QuickCase> {};

TEST_P(QuickColour, PressImportsItsFill)
{
    d.IMPORT_COLOR(rgb(18, 52, 86), true);
    auto* shape = d.findChild<Shape*>(QString::fromLatin1(GetParam().shape));
    ASSERT_NE(shape, nullptr);
    // A right-button press is enough to import, so the quick colours don't depend on the left
    // button.
    QTest::mousePress(shape, Qt::RightButton);
    QTest::mouseRelease(shape, Qt::RightButton);
    EXPECT_EQ(boxes(), GetParam().boxes);
    EXPECT_EQ(d.CUR_COLOR(), shape->fill());
    // The quick colour becomes the current one, but COLOR_IMPORTED keeps what IMPORT_COLOR was
    // given with `true`, so the old colour stays in view for comparison.
    EXPECT_EQ(ui.COLOR_IMPORTED->fill(), rgb(18, 52, 86));
}

const QuickCase kQuick[] = {
    {"fuchsia", "Shape15", "255,0,255 300,100,100 #F0F"}, {"blue", "Shape12", "0,0,255 240,100,100 #00F"},
    {"aqua", "Shape14", "0,255,255 180,100,100 #0FF"},    {"lime", "Shape11", "0,255,0 120,100,100 #0F0"},
    {"yellow", "Shape13", "255,255,0 60,100,100 #FF0"},   {"red", "IMPORTER", "255,0,0 0,100,100 #F00"},
};

INSTANTIATE_TEST_SUITE_P(Shapes, QuickColour, ::testing::ValuesIn(kQuick), rowName<QuickCase>);

// ---- Dragging ----

TEST_F(Dialog, HueFrameDragFollowsThePointerAndNarrowsOnRelease)
{
    showDialog();
    pressAt(ui.HUE_COLORFRAME, QPoint(5, 30));
    const QPoint origin = d.geometry().topLeft();
    // The press moves the pointer to the selector's middle row, 17 below its top at 26. That is
    // row 43, where the hue canvas begins, so the press itself leaves the hue at 360.
    EXPECT_EQ(fakes.pointer.pos.y(), origin.y() + 26 + 17);
    // While dragging, the selector and its colour frame are both 16 wider, 34 to 50 and 16 to 32,
    // and the arrows move right by the same 16. The release has to undo all of these.
    EXPECT_EQ(ui.HUE_SELECTOR->width(), 50);
    EXPECT_EQ(ui.HUE_COLORFRAME->width(), 32);
    EXPECT_EQ(ui.HUE_UP->x(), 32);
    EXPECT_EQ(ui.HUE_DOWN->x(), 32);

    // 150 rows below the canvas top gives hue 360 - 150 = 210.
    fakes.pointer.pos.setY(origin.y() + 43 + 150);
    QTest::mouseMove(ui.HUE_COLORFRAME, ui.HUE_COLORFRAME->mapFromGlobal(fakes.pointer.pos));
    EXPECT_EQ(ui.HUE_INPUT->text(), QStringLiteral("210"));
    EXPECT_EQ(ui.HUE_SELECTOR->y(), 43 + 150 - 17);
    EXPECT_EQ(ui.HUE_COLORFRAME->fill(), rgb(0, 127, 255));
    // The square's top right is full saturation and full lightness, hence the pure hue; the top
    // left has no saturation and stays white at any hue.
    EXPECT_EQ(squarePixel(255, 0), qRgb(0, 127, 255) & 0xFFFFFF);
    EXPECT_EQ(squarePixel(0, 0), 0xFFFFFFu);
    // What the square's control paints is the redrawn picture, pixel for pixel.
    const QImage painted = ui.PALETTE_CANVAS->grab().toImage();
    ASSERT_EQ(painted.size(), QSize(256, 256));
    for (const QPoint at : {QPoint(0, 0), QPoint(255, 0), QPoint(254, 17), QPoint(100, 200), QPoint(255, 255)})
        EXPECT_EQ(painted.pixel(at) & 0xFFFFFF, squarePixel(at.x(), at.y())) << at.x() << ',' << at.y();

    releaseOn(ui.HUE_COLORFRAME);
    EXPECT_EQ(ui.HUE_SELECTOR->width(), 34);
    EXPECT_EQ(ui.HUE_COLORFRAME->width(), 16);
    EXPECT_EQ(ui.HUE_UP->x(), 16);
    // Moves with no button held do not drag.
    fakes.pointer.pos.setY(origin.y() + 43);
    hoverOn(ui.HUE_COLORFRAME);
    EXPECT_EQ(ui.HUE_INPUT->text(), QStringLiteral("210"));
}

TEST_F(Dialog, ColourFrameDragHidesAndConfinesThePointerThenPutsItBack)
{
    showDialog();
    d.IMPORT_COLOR(rgb(18, 52, 86), false);
    const QPoint square = ui.PALETTE_CANVAS->mapToGlobal(QPoint(0, 0));
    const QPoint corner = ui.COLOR_SELECTOR->mapToGlobal(QPoint(0, 0));
    pressAt(ui.COLOR_COLORFRAME, QPoint(20, 30));
    EXPECT_EQ(fakes.pointer.pos, corner);
    EXPECT_TRUE(fakes.pointer.hidden());

    fakes.pointer.pos = square + QPoint(400, 300);  // far right and below
    QTest::mouseMove(ui.COLOR_COLORFRAME, ui.COLOR_COLORFRAME->mapFromGlobal(fakes.pointer.pos));
    // The pointer may go as far as 256, one past the last pixel, while the selector stops at 255,
    // the last column and row.
    EXPECT_EQ(fakes.pointer.pos, square + QPoint(256, 256));
    EXPECT_EQ(ui.COLOR_SELECTOR->pos(), QPoint(8 + 255, 43 + 255));
    // Black has no hue or saturation of its own, but the boxes keep hue 210 and show saturation
    // 100 from the selector's column, so dragging back up returns to the same hue.
    EXPECT_EQ(boxes(), "0,0,0 210,100,0 #000");

    fakes.pointer.pos = square + QPoint(100, -40);
    QTest::mouseMove(ui.COLOR_COLORFRAME, ui.COLOR_COLORFRAME->mapFromGlobal(fakes.pointer.pos));
    EXPECT_EQ(fakes.pointer.pos, square + QPoint(100, 0));
    EXPECT_EQ(ui.COLOR_SELECTOR->pos(), QPoint(8 + 100, 43));
    EXPECT_EQ(ui.COLOR_SHADOW->pos(), QPoint(7 + 100, 42));
    EXPECT_EQ(platform::fromQRgb(squarePixel(100, 0)), d.CUR_COLOR());

    releaseOn(ui.COLOR_COLORFRAME);
    // During the drag the pointer stands on the selector's corner; the release adds the grip (20,
    // 30) again, so it reappears on the spot of the frame that was pressed.
    EXPECT_EQ(fakes.pointer.pos, square + QPoint(100, 0) + QPoint(20, 30));
    EXPECT_FALSE(fakes.pointer.hidden());
    // One hide and one show, however many moves came between. Unbalanced calls would leave a
    // counted cursor hidden or shown too often.
    EXPECT_EQ(fakes.pointer.hides, 1);
    EXPECT_EQ(fakes.pointer.shows, 1);
}

// However the drag ends, the pointer is shown again.
struct EndCase {
    const char* name;
    int how;  // 0 hidden, 1 deactivated, 2 destroyed
};

class DragEnd : public Dialog, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DragEnd, ShowsThePointerAgain)
{
    showDialog();
    pressAt(ui.COLOR_COLORFRAME, QPoint(10, 10));
    ASSERT_TRUE(fakes.pointer.hidden());
    switch (GetParam().how) {
    case 0: d.hide(); break;
    case 1: {
        QEvent deactivate(QEvent::WindowDeactivate);
        // Sent straight to the dialog, so the case doesn't depend on a window manager taking the
        // activation away.
        QApplication::sendEvent(&d, &deactivate);
        break;
    }
    default: dialog.reset(); break;
    }
    EXPECT_FALSE(fakes.pointer.hidden());
    // In the destroyed case `d` and `ui` refer to nothing any more, so the checks on the controls
    // run only while the dialog exists.
    if (dialog) {
        // A move that still arrives does not drag any more: the pointer is neither
        // kept in the square nor followed.
        fakes.pointer.pos = ui.PALETTE_CANVAS->mapToGlobal(QPoint(400, 300));
        const QPoint before = fakes.pointer.pos;
        const QPoint selector = ui.COLOR_SELECTOR->pos();
        QTest::mouseMove(ui.COLOR_COLORFRAME, QPoint(30, 30));
        EXPECT_EQ(fakes.pointer.pos, before);
        EXPECT_EQ(ui.COLOR_SELECTOR->pos(), selector);
    }
    // The button comes up at last (Qt Test would keep it held for the next test).
    QWidget elsewhere;
    QTest::mouseRelease(&elsewhere, Qt::LeftButton);
}

const EndCase kEnds[] = {{"dialog_hidden", 0}, {"dialog_deactivated", 1}, {"dialog_destroyed", 2}};

INSTANTIATE_TEST_SUITE_P(Ways, DragEnd, ::testing::ValuesIn(kEnds), rowName<EndCase>);

TEST_F(Dialog, HandlesDragLightnessAndSaturation)
{
    showDialog();
    d.IMPORT_COLOR(rgb(18, 52, 86), false);  // CUR_SAT 201, CUR_LIG 86
    pressAt(ui.LIG_SELECTOR, QPoint(7, 3));
    // Only the vertical part counts for this handle: 20 up raises the lightness from 86 to 106,
    // which reads as 42 percent, and the 3 to the right are ignored.
    fakes.pointer.pos += QPoint(3, -20);
    QTest::mouseMove(ui.LIG_SELECTOR, ui.LIG_SELECTOR->mapFromGlobal(fakes.pointer.pos));
    EXPECT_EQ(ui.COLOR_SELECTOR->y(), 43 + 255 - 106);  // CUR_LIG 106
    EXPECT_EQ(ui.LIG_INPUT->text(), QStringLiteral("42"));
    releaseOn(ui.LIG_SELECTOR);

    pressAt(ui.SAT_SELECTOR, QPoint(3, 7));
    // 201 + 100 would be 301, so the saturation stops at 255. The 5 downwards must not disturb the
    // lightness.
    fakes.pointer.pos += QPoint(100, 5);
    QTest::mouseMove(ui.SAT_SELECTOR, ui.SAT_SELECTOR->mapFromGlobal(fakes.pointer.pos));
    EXPECT_EQ(ui.COLOR_SELECTOR->x(), 8 + 255);  // CUR_SAT 255
    EXPECT_EQ(ui.SAT_INPUT->text(), QStringLiteral("100"));
    releaseOn(ui.SAT_SELECTOR);
    // Released: a move no longer drags.
    fakes.pointer.pos += QPoint(-100, 0);
    hoverOn(ui.SAT_SELECTOR);
    EXPECT_EQ(ui.COLOR_SELECTOR->x(), 8 + 255);
}

// ---- Arrows ----

struct ArrowCase {
    const char* name;
    const char* arrow;
    bool twice;  // clicked, then double-clicked
    int steps;  // how far the value moved
    QPoint pointer;  // how far the pointer moved
};

class ArrowClick : public Dialog, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowClick, StepsAndCarriesThePointer)
{
    const ArrowCase& c = GetParam();
    showDialog();
    d.IMPORT_COLOR(rgb(18, 52, 86), false);  // hue 210, CUR_SAT 201, CUR_LIG 86
    auto* arrow = d.findChild<Image*>(QString::fromLatin1(c.arrow));
    ASSERT_NE(arrow, nullptr);
    // The middle of the 15 x 15 arrow. Taken before the click, because the arrow moves along with
    // its selector.
    const QPoint start = arrow->mapToGlobal(QPoint(7, 7));
    fakes.pointer.pos = start;
    QTest::mouseClick(arrow, Qt::LeftButton, {}, QPoint(7, 7));
    if (c.twice) {
        // Together with the click above this gives the order Qt delivers for a real double click:
        // press, release, double click, release.
        QTest::mouseDClick(arrow, Qt::LeftButton, {}, QPoint(7, 7));
        QTest::mouseRelease(arrow, Qt::LeftButton, {}, QPoint(7, 7));
    }
    // CUR_HUE as the hue box shows it, CUR_LIG and CUR_SAT as the selector stands.
    const int moved = std::string(c.arrow).starts_with("HUE")   ? ui.HUE_INPUT->text().toInt() - 210
                      : std::string(c.arrow).starts_with("LIG") ? 43 + 255 - ui.COLOR_SELECTOR->y() - 86
                                                                : ui.COLOR_SELECTOR->x() - 8 - 201;
    // The steps are read back by reversing the selector's placement: before the click y = 212
    // gives 43 + 255 - 212 - 86 = 0 and x = 209 gives 209 - 8 - 201 = 0.
    EXPECT_EQ(moved, c.steps);
    EXPECT_EQ(fakes.pointer.pos - start, c.pointer);
    // The arrow travelled with its selector: the pointer is on the same spot of it.
    EXPECT_EQ(arrow->mapToGlobal(QPoint(7, 7)), fakes.pointer.pos);
}

// Hue and lightness grow upwards, so a step up of 1 moves the pointer by -1 in y; saturation grows
// to the right. A double click steps twice on HUE_UP, HUE_DOWN, LIG_UP and SAT_DOWN, but LIG_DOWN
// is expected to step once.
const ArrowCase kArrows[] = {
    {"hue_up", "HUE_UP", false, 1, {0, -1}},
    {"hue_up_double", "HUE_UP", true, 2, {0, -2}},
    {"hue_down_double", "HUE_DOWN", true, -2, {0, 2}},
    {"lig_up_double", "LIG_UP", true, 2, {0, -2}},
    {"lig_down", "LIG_DOWN", false, -1, {0, 1}},
    {"lig_down_double_steps_once", "LIG_DOWN", true, -1, {0, 1}},
    {"sat_up", "SAT_UP", false, 1, {1, 0}},
    {"sat_down_double", "SAT_DOWN", true, -2, {-2, 0}},
};

INSTANTIATE_TEST_SUITE_P(Arrows, ArrowClick, ::testing::ValuesIn(kArrows), rowName<ArrowCase>);

TEST_F(Dialog, MarkersAndPreviewsLetTheMouseThroughToTheFrames)
{
    showDialog();
    for (QWidget* w : {static_cast<QWidget*>(ui.COLOR_POINT), static_cast<QWidget*>(ui.COLOR_MAX),
                       static_cast<QWidget*>(ui.COLOR_NEW)})
        EXPECT_TRUE(w->testAttribute(Qt::WA_TransparentForMouseEvents)) << s(w->objectName());
    const QPoint onMax = ui.COLOR_MAX->mapTo(&d, QPoint(5, 5));
    // `childAt` passes over widgets that are transparent for the mouse, so it names the control a
    // real press would reach. If a marker caught the press instead, a drag could not start from
    // that part of the frame.
    EXPECT_EQ(d.childAt(onMax), ui.COLOR_COLORFRAME);
    const QPoint onPoint = ui.HUE_POINT->mapTo(&d, QPoint(4, 4));
    EXPECT_EQ(d.childAt(onPoint), ui.HUE_COLORFRAME);
}

}  // namespace
