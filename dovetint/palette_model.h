// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The palette dialog without its window: the hue strip and the square, the
// dialog's state, and the rules by which its selectors, arrows, handles, title
// and boxes change that state.
//
// The square is saturation across (column 0..255) and lightness down (row 0 is
// lightness 255) for the hue chosen on the strip (row 360 - hue). Positions are in
// the dialog's client pixels; the pointer is read and moved in screen pixels
// through the pointer given at construction. The form mirrors VIEW() onto its
// controls after each operation and repaints the square when SQUARE_DRAWS() moved.

#include "colour_routines.h"

#include "platform/pointer.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <string>

namespace dovetint {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour of row 360 - i of the hue strip, i = 0..360: red (0), yellow (60),
// green (120), cyan (180), blue (240), magenta (300), red (360).
Rgb HUE_STRIP_COLOR(int i);

// Pixel (x, y), 0..255 each, of the square for the hue colour h: column 0 grey
// (white at the top), column 255 the hue colour, row 255 black.
Rgb SQUARE_COLOR(Rgb h, int x, int y);

// Rewrites all 256 x 256 pixels of `square` (Format_BGR888, 256 x 256) for the hue
// colour h, row by row through the pixel buffers.
void DrawSquare(QImage& square, Rgb h);

// A pixel of a 24-bit picture as 0x00BBGGRR.
std::uint32_t PixelOf(const QImage& picture, int x, int y);

// The dialog's fixed places (left, top, width, height in client pixels).
namespace layout {
inline constexpr QSize CLIENT{467, 429};
inline constexpr QRect Shape9{0, 0, 467, 429};
inline constexpr QRect TITLE{1, 1, 465, 30};
inline constexpr QRect CLOSEBUTTON{447, 2, 18, 18};
inline constexpr QRect BOTTOM{1, 409, 465, 19};
inline constexpr QRect Image2{6, 380, 76, 40};
inline constexpr QRect Shape8{7, 42, 330, 330};
inline constexpr QRect PALETTE_SHAPE{7, 42, 258, 258};
inline constexpr QRect PALETTE_CANVAS{8, 43, 256, 256};
inline constexpr QRect HUE_SHAPE{336, 42, 31, 363};
inline constexpr QRect HUE_CANVAS{337, 43, 29, 361};
inline constexpr QSize COLOR_SHADOW{86, 86};
inline constexpr QSize COLOR_SELECTOR{74, 74};
inline constexpr int HUE_SELECTOR_LEFT = 351;
inline constexpr int HUE_SELECTOR_WIDTH = 34;
inline constexpr int HUE_SELECTOR_WIDE = 50;  // while the hue frame is dragged
inline constexpr int HUE_SELECTOR_HEIGHT = 35;
inline constexpr int HUE_COLORFRAME_WIDTH = 16;
inline constexpr int HUE_COLORFRAME_WIDE = 32;
inline constexpr int HUE_ARROWS_LEFT = 16;
inline constexpr int HUE_ARROWS_WIDE = 32;
}  // namespace layout

// What the dialog shows, as the form copies it to its controls.
struct PaletteView {
    QPoint dialog;  // dialog.Left, dialog.Top on the screen
    int hueSelectorTop = 0;
    int hueSelectorWidth = layout::HUE_SELECTOR_WIDTH;
    int hueFrameWidth = layout::HUE_COLORFRAME_WIDTH;
    int hueArrowsLeft = layout::HUE_ARROWS_LEFT;
    std::uint32_t hueFrameFill = 0;  // HUE_COLORFRAME
    QPoint colorSelector;  // COLOR_SELECTOR's top-left
    QPoint colorShadow;  // COLOR_SHADOW's top-left
    std::uint32_t colorFrameFill = 0;  // COLOR_COLORFRAME and COLOR_NEW
    std::uint32_t colorMax = 0;
    std::uint32_t colorDesat = 0;
    std::uint32_t colorMaxSat = 0;
    std::uint32_t colorImported = 0xFFFFFF;  // COLOR_IMPORTED, as the value was given
    // The six number boxes: R_INPUT, G_INPUT, B_INPUT, HUE_INPUT, SAT_INPUT, LIG_INPUT.
    std::string red, green, blue, hue, saturation, lightness;
    std::string web;  // WEB_COLOR
};

// The dialog's state, read through its accessors and changed only by the
// operations and handlers below. Data members carry a trailing underscore; their
// accessors have the plain names.
class PaletteModel {
public:
    explicit PaletteModel(platform::IPointer& pointer);

    // State of the dialog, kept for the whole run.
    std::int32_t CUR_HUE() const { return CUR_HUE_; }  // 0..360, row 360 - CUR_HUE of the strip
    std::int32_t CUR_SAT() const { return CUR_SAT_; }  // column 0..255 of the square
    std::int32_t CUR_LIG() const { return CUR_LIG_; }  // 0..255, row 255 - CUR_LIG of the square
    // The square's pixel under the colour selector after each refresh, or the
    // imported value itself right after IMPORT_COLOR.
    std::uint32_t CUR_COLOR() const { return CUR_COLOR_; }
    ColorMode COLOR_MODE() const { return COLOR_MODE_; }
    bool UPDATING() const { return UPDATING_; }
    bool HUE_DRAGGING() const { return HUE_DRAGGING_; }
    bool COLOR_DRAGGING() const { return COLOR_DRAGGING_; }
    bool CONFINE_CURSOR() const { return CONFINE_CURSOR_; }
    bool LIG_DRAGGING() const { return LIG_DRAGGING_; }
    bool SAT_DRAGGING() const { return SAT_DRAGGING_; }
    int TITLE_DRAGGING() const { return TITLE_DRAGGING_; }

    // The two 24-bit pictures (Format_BGR888): the strip, 29 x 361, and the square.
    // The form shows them as they are rewritten in place.
    const QImage& HUE_BITMAP() const { return HUE_BITMAP_; }
    const QImage& PALETTE_BITMAP() const { return PALETTE_BITMAP_; }

    const PaletteView& VIEW() const { return VIEW_; }
    int SQUARE_DRAWS() const { return SQUARE_DRAWS_; }  // how often DRAW_PALETTE has run
    int COLOR_UPDATES() const { return COLOR_UPDATES_; }  // how often UPDATE_COLORS has run

    // The dialog's top-left on the screen, where the window now stands.
    void DIALOG_MOVED(QPoint topLeft);
    // Runs `write`, the form copying the displays onto its controls, with
    // UPDATING held: the key handlers do nothing meanwhile.
    void WHILE_UPDATING(const std::function<void(const PaletteView&)>& write);

    // Builds both pictures and the initial state, then draws and refreshes.
    void MAKE_PALETTE();
    // Rewrites the square for the hue at CUR_HUE.
    void DRAW_PALETTE();
    // CUR_COLOR from the square under the colour selector; every display rewritten.
    void UPDATE_COLORS();
    // a >= 0: that hue. a = -1: the hue under the pointer, only while the hue
    // frame is dragged. Clamped to 0..360; the square is redrawn and refreshed.
    void MOVE_HUE_COLORFRAME(int a);
    // Places the colour selector from CUR_SAT and CUR_LIG (fromValues) or, during
    // a colour drag, from the pointer, which is kept inside the square first.
    void MOVE_COLOR_COLORFRAME(bool fromValues);
    // Both selectors moved to the colour's hue, saturation and lightness;
    // CUR_COLOR is then `value` itself until the next refresh.
    void IMPORT_COLOR(std::uint32_t value, bool showAsImported);

    // The arrows: one step, the pointer one pixel along with the selector.
    void HUE_UPClick();
    void HUE_DOWNClick();
    void LIG_UPClick();
    void LIG_DOWNClick();
    void SAT_UPClick();
    void SAT_DOWNClick();

    // Dragging. X, Y are the press position inside the pressed control.
    void HUE_COLORFRAMEMouseDown();
    void HUE_COLORFRAMEMouseMove();
    void HUE_COLORFRAMEMouseUp();
    void COLOR_COLORFRAMEMouseDown(int X, int Y);
    void COLOR_COLORFRAMEMouseMove();
    void COLOR_COLORFRAMEMouseUp();
    void LIG_SELECTORMouseDown();
    void LIG_SELECTORMouseMove();
    void LIG_SELECTORMouseUp();
    void SAT_SELECTORMouseDown();
    void SAT_SELECTORMouseMove();
    void SAT_SELECTORMouseUp();
    void TITLEMouseDown(int X, int Y);
    void TITLEMouseMove();
    void TITLEMouseUp();

    // A drag that ends without its release (the dialog hidden or deactivated):
    // every drag stops and a hidden pointer is shown again.
    void END_DRAGS();

    // Enter in the red, green or blue box: nothing while UPDATING; the message to
    // show when the boxes are bad (then nothing changes), else (empty) the colour
    // is imported.
    std::string_view R_INPUTKeyDown(std::string_view r, std::string_view g, std::string_view b);
    // Enter in the code box: nothing while UPDATING; the text read by COLOR_MODE is
    // imported. False when it is no valid system number (then nothing changes).
    bool WEB_COLORKeyDown(std::string_view text);
    // A menu item: the notation, and the code box rewritten.
    void SET_COLOR_MODE(ColorMode mode);

private:
    void PLACE_COLOR_SELECTOR();

    std::int32_t CUR_HUE_ = 360;
    std::int32_t CUR_SAT_ = 0;
    std::int32_t CUR_LIG_ = 255;
    std::uint32_t CUR_COLOR_ = 0xFFFFFF;
    ColorMode COLOR_MODE_ = ColorMode::WEBSHORTSUPPORT;
    bool UPDATING_ = false;
    bool HUE_DRAGGING_ = false;
    bool COLOR_DRAGGING_ = false;
    bool CONFINE_CURSOR_ = false;
    int PRESS_X_ = 0;
    int PRESS_Y_ = 0;
    bool LIG_DRAGGING_ = false;
    int LIG_START_Y_ = 0;
    int LIG_START_ = 0;
    bool SAT_DRAGGING_ = false;
    int SAT_START_X_ = 0;
    int SAT_START_ = 0;
    int TITLE_DRAGGING_ = 0;
    int TITLE_X_ = 0;
    int TITLE_Y_ = 0;

    QImage HUE_BITMAP_;
    QImage PALETTE_BITMAP_;
    PaletteView VIEW_;
    int SQUARE_DRAWS_ = 0;
    int COLOR_UPDATES_ = 0;
    platform::IPointer& POINTER_;
};

}  // namespace dovetint
