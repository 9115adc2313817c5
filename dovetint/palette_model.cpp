// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette_model.h"

#include <algorithm>

namespace dovetint {

using namespace layout;

// Keeps the state of a colour picker: a hue of 0..360 selects a row of a strip picture, and
// saturation and lightness, each 0..255, select the column and row of a 256 by 256 square drawn in
// that hue. Drags, arrow clicks and typed colours change these numbers, then pass through the two
// MOVE methods to UPDATE_COLORS, which reads the colour back from the square and refills VIEW_. A
// hue change must redraw the square before colours are read. MAKE_PALETTE has to run first, since
// it creates both pictures.
Rgb HUE_STRIP_COLOR(int i)
{
    Rgb c;
    // Each component ramps at 4.25 per degree and is cut to 255 below, which makes the flat
    // stretches. At i = 30 red is 2 * (255 - 63) = 384, cut to 255, and green is 127: an orange.
    // Both 0 and 360 give pure red.
    if (i < 120)
        c.r = 2 * (255 - 765 * i / 360);
    else if (i >= 240)
        c.r = (i - 240) * 1530 / 360;
    if (i < 120)
        c.g = 1530 * i / 360;
    else if (i < 240)
        c.g = (240 - i) * 1530 / 360;
    if (i > 120 && i < 240)
        c.b = (i - 120) * 1530 / 360;
    else if (i >= 240 && i < 360)
        c.b = (360 - i) * 1530 / 360;
    c.r = std::min(c.r, 255);
    c.g = std::min(c.g, 255);
    c.b = std::min(c.b, 255);
    return c;
}

namespace {

// (255 c + (255 - c) w) v / 65025 to the nearest integer, from a = 255 c + (255 - c) w
// and v2 = 2 v. The exact value is never a half.
inline std::uint32_t scaled(std::uint32_t a, std::uint32_t v2)
{
    // The largest a (65025) and v2 (510) give a sum of 33227775, well within 32 bits.
    return (a * v2 + 65025u) / 130050u;
}

}  // namespace

Rgb SQUARE_COLOR(Rgb h, int x, int y)
{
    // w is the share of white, none at the right edge, and v2 carries the brightness, none at the
    // bottom. So (255, 0) is the pure hue, column 0 runs through the greys and row 255 is black.
    // With c = 0, x = 128 and y = 127, a is 32385 and v2 is 256, which gives 64.
    const auto w = static_cast<std::uint32_t>(255 - x);
    const auto v2 = static_cast<std::uint32_t>(2 * (255 - y));
    const auto a = [w](int c) {
        const auto cu = static_cast<std::uint32_t>(c);
        return 255u * cu + (255u - cu) * w;
    };
    return Rgb{static_cast<int>(scaled(a(h.r), v2)), static_cast<int>(scaled(a(h.g), v2)),
               static_cast<int>(scaled(a(h.b), v2))};
}

// Must give the same pixels as SQUARE_COLOR. The picture has to be a 256 by 256 Format_BGR888
// image, as sizes and byte order are fixed here.
void DrawSquare(QImage& square, Rgb h)
{
    // Pixel (x, y) component c is the quotient of n = 2 a v + 65025 by 130050, with
    // a = 255 c + (255 - c)(255 - x) fixed down a column and v = 255 - y. Going one
    // row down takes 2 a off n, so each of the 768 bytes of a row keeps its
    // quotient and remainder and corrects them by at most one step: exact integer
    // arithmetic without a division per pixel, in the bytes' order (blue, green,
    // red). They start one row above the square (v = 256).
    constexpr std::int32_t kDivisor = 130050;
    constexpr int kBytes = 256 * 3;
    std::int32_t step[kBytes];
    std::int32_t quotient[kBytes];
    std::int32_t remainder[kBytes];
    const std::int32_t c[3] = {h.b, h.g, h.r};
    for (int x = 0; x < 256; ++x)
        for (int k = 0; k < 3; ++k) {
            const std::int32_t a = 255 * c[k] + (255 - c[k]) * (255 - x);
            // The 256 is v one row above the square, so the loop can subtract before it writes.
            // For white (a = 65025) the quotient starts at 256, which would not fit a byte, and is
            // 255 by the first row.
            const std::int32_t n = 2 * a * 256 + 65025;
            step[3 * x + k] = 2 * a;
            quotient[3 * x + k] = n / kDivisor;
            remainder[3 * x + k] = n % kDivisor;
        }
    for (int y = 0; y < 256; ++y) {
        uchar* row = square.scanLine(y);
        for (int k = 0; k < kBytes; ++k) {
            const std::int32_t r = remainder[k] - step[k];
            // The step is at most 130050, the divisor itself, so one borrow always brings the
            // remainder back to 0 or more. The shift copies the sign bit, giving a mask of all
            // ones or zero without a branch.
            const std::int32_t borrow = r >> 31;  // -1 when the remainder went below 0
            remainder[k] = r + (borrow & kDivisor);
            quotient[k] += borrow;
            row[k] = static_cast<uchar>(quotient[k]);
        }
    }
}

// Turns the blue, green, red bytes of a Format_BGR888 picture into 0x00BBGGRR. Coordinates are not
// checked, so callers keep them inside the picture.
std::uint32_t PixelOf(const QImage& picture, int x, int y)
{
    const uchar* p = picture.constScanLine(y) + 3 * x;
    return static_cast<std::uint32_t>(p[2]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[0]) << 16);
}

PaletteModel::PaletteModel(platform::IPointer& pointer) : POINTER_(pointer) {}

// Pointer positions are turned into hue, saturation and lightness by subtracting this corner, so
// it must follow the window.
void PaletteModel::DIALOG_MOVED(QPoint topLeft)
{
    VIEW_.dialog = topLeft;
}

void PaletteModel::WHILE_UPDATING(const std::function<void(const PaletteView&)>& write)
{
    // While the flag is set, the text handlers ignore what write puts into the boxes instead of
    // importing it as typed input. The flag is not counted: write must not call anything that
    // reaches UPDATE_COLORS, which would clear it early.
    UPDATING_ = true;
    write(VIEW_);
    UPDATING_ = false;
}

void PaletteModel::MAKE_PALETTE()
{
    VIEW_.hueSelectorTop = HUE_CANVAS.top() - HUE_SELECTOR_HEIGHT / 2;
    VIEW_.hueFrameFill = 0x000000FF;  // clRed
    PALETTE_BITMAP_ = QImage(256, 256, QImage::Format_BGR888);
    // 361 rows, because both ends of 0..360 have one.
    HUE_BITMAP_ = QImage(HUE_CANVAS.width(), 361, QImage::Format_BGR888);
    CUR_HUE_ = 360;
    CUR_SAT_ = 0;
    CUR_LIG_ = 255;
    VIEW_.colorSelector = PALETTE_CANVAS.topLeft();
    VIEW_.colorShadow = VIEW_.colorSelector - QPoint(1, 1);
    for (int i = 0; i <= 360; ++i) {
        const Rgb c = HUE_STRIP_COLOR(i);
        // Hue 360 is the top row and hue 0 the bottom one; every reader of the strip uses the same
        // 360 - hue.
        uchar* p = HUE_BITMAP_.scanLine(360 - i);
        for (int j = 0; j < HUE_BITMAP_.width(); ++j) {
            p[3 * j] = static_cast<uchar>(c.b);
            p[3 * j + 1] = static_cast<uchar>(c.g);
            p[3 * j + 2] = static_cast<uchar>(c.r);
        }
    }
    // The square takes its hue from the strip filled above, and UPDATE_COLORS reads the square, so
    // this order is fixed.
    DRAW_PALETTE();
    UPDATE_COLORS();
}

void PaletteModel::DRAW_PALETTE()
{
    const std::uint32_t h = PixelOf(HUE_BITMAP_, 0, 360 - CUR_HUE_);
    DrawSquare(PALETTE_BITMAP_,
               Rgb{static_cast<int>(h & 0xFF), static_cast<int>((h >> 8) & 0xFF), static_cast<int>((h >> 16) & 0xFF)});
    ++SQUARE_DRAWS_;
}

void PaletteModel::UPDATE_COLORS()
{
    UPDATING_ = true;
    // Saturation and lightness must already be within 0..255 here, as they are used directly as
    // pixel coordinates.
    CUR_COLOR_ = PixelOf(PALETTE_BITMAP_, CUR_SAT_, 255 - CUR_LIG_);
    VIEW_.colorFrameFill = CUR_COLOR_;
    VIEW_.colorMax = PixelOf(PALETTE_BITMAP_, 255, 0);
    VIEW_.colorDesat = PixelOf(PALETTE_BITMAP_, 0, 255 - CUR_LIG_);
    VIEW_.colorMaxSat = PixelOf(PALETTE_BITMAP_, 255, 255 - CUR_LIG_);
    // x * 100 / 255 is never a half.
    const auto percent = [](int x) { return std::to_string((200 * x + 255) / 510); };
    VIEW_.hue = std::to_string(CUR_HUE_);
    VIEW_.lightness = percent(CUR_LIG_);
    VIEW_.saturation = percent(CUR_SAT_);
    VIEW_.red = std::to_string(CUR_COLOR_ & 0xFF);
    VIEW_.green = std::to_string((CUR_COLOR_ >> 8) & 0xFF);
    VIEW_.blue = std::to_string((CUR_COLOR_ >> 16) & 0xFF);
    VIEW_.web = COLOR_TO_MODETEXT(COLOR_MODE_, CUR_COLOR_);
    ++COLOR_UPDATES_;
    UPDATING_ = false;
}

// With a of 0 or more, sets that hue at once by switching the drag flag on for this call; with -1,
// follows the pointer, and does nothing unless a drag is on.
void PaletteModel::MOVE_HUE_COLORFRAME(int a)
{
    if (a >= 0)
        HUE_DRAGGING_ = true;
    if (HUE_DRAGGING_) {
        if (a == -1)
            CUR_HUE_ = 360 - (POINTER_.position().y() - VIEW_.dialog.y() - HUE_CANVAS.top());
        else
            CUR_HUE_ = a;
        CUR_HUE_ = std::clamp(CUR_HUE_, 0, 360);
        VIEW_.hueFrameFill = PixelOf(HUE_BITMAP_, 0, 360 - CUR_HUE_);
        // The inverse of the pointer formula above: the selector's middle lies on the strip row of
        // the current hue.
        VIEW_.hueSelectorTop = HUE_CANVAS.top() + 360 - CUR_HUE_ - HUE_SELECTOR_HEIGHT / 2;
        VIEW_.hue = std::to_string(CUR_HUE_);
        DRAW_PALETTE();
        UPDATE_COLORS();
    }
    if (a >= 0)
        HUE_DRAGGING_ = false;
}

void PaletteModel::PLACE_COLOR_SELECTOR()
{
    VIEW_.colorSelector = QPoint(PALETTE_CANVAS.left() + CUR_SAT_, PALETTE_CANVAS.top() + 255 - CUR_LIG_);
}

void PaletteModel::MOVE_COLOR_COLORFRAME(bool fromValues)
{
    const int L = VIEW_.dialog.x() + PALETTE_CANVAS.left();
    const int T = VIEW_.dialog.y() + PALETTE_CANVAS.top();
    if (COLOR_DRAGGING_) {
        if (CONFINE_CURSOR_) {
            QPoint p = POINTER_.position();
            if (p.x() < L)
                POINTER_.warp(QPoint(L, p.y()));
            else if (p.x() > L + 256)
                POINTER_.warp(QPoint(L + 256, p.y()));
            // Read again, so that the vertical warp keeps the x just corrected.
            p = POINTER_.position();
            if (p.y() < T)
                POINTER_.warp(QPoint(p.x(), T));
            else if (p.y() > T + 256)
                POINTER_.warp(QPoint(p.x(), T + 256));
        }
        if (!fromValues) {
            const QPoint p = POINTER_.position();
            CUR_SAT_ = p.x() - L;
            CUR_LIG_ = 255 - (p.y() - T);
        }
        // The pointer may reach 256 past the corner, one more than the square has, so 256 becomes
        // saturation 255 and lightness -1 becomes 0.
        CUR_SAT_ = std::clamp(CUR_SAT_, 0, 255);
        CUR_LIG_ = std::clamp(CUR_LIG_, 0, 255);
        PLACE_COLOR_SELECTOR();
        UPDATE_COLORS();
    }
    // Runs without a drag too, and without clamping, so callers passing true must have both values
    // in range.
    if (fromValues) {
        PLACE_COLOR_SELECTOR();
        UPDATE_COLORS();
    }
    VIEW_.colorShadow = VIEW_.colorSelector - QPoint(1, 1);
}

void PaletteModel::IMPORT_COLOR(std::uint32_t value, bool showAsImported)
{
    const HSL_RECORD hsl = COLOR_TO_HSL(value);
    CUR_HUE_ = hsl.HUE;
    if (showAsImported)
        VIEW_.colorImported = value;
    MOVE_HUE_COLORFRAME(CUR_HUE_);
    // Per cent to 0..255, rounded down: 50 becomes 127.
    CUR_SAT_ = hsl.SAT * 255 / 100;
    CUR_LIG_ = hsl.LIG * 255 / 100;
    MOVE_COLOR_COLORFRAME(true);
    // UPDATE_COLORS has set CUR_COLOR_ to the square's pixel, which the percentages make inexact:
    // 0x808080 comes back as 0x7F7F7F. This restores the exact value, while the texts in VIEW_
    // keep the pixel's.
    CUR_COLOR_ = value;
}

void PaletteModel::HUE_UPClick()
{
    ++CUR_HUE_;
    // The pointer moves with the selector by one pixel, but not on the step that arrives at 360.
    if (CUR_HUE_ >= 360)
        CUR_HUE_ = 360;
    else
        POINTER_.warp(POINTER_.position() + QPoint(0, -1));
    MOVE_HUE_COLORFRAME(CUR_HUE_);
}

void PaletteModel::HUE_DOWNClick()
{
    --CUR_HUE_;
    if (CUR_HUE_ <= 0)
        CUR_HUE_ = 0;
    else
        POINTER_.warp(POINTER_.position() + QPoint(0, 1));
    MOVE_HUE_COLORFRAME(CUR_HUE_);
}

void PaletteModel::LIG_UPClick()
{
    if (CUR_LIG_ >= 255)
        return;
    // The range was checked above, as MOVE_COLOR_COLORFRAME does not clamp outside a drag.
    ++CUR_LIG_;
    MOVE_COLOR_COLORFRAME(true);
    POINTER_.warp(POINTER_.position() + QPoint(0, -1));
}

void PaletteModel::LIG_DOWNClick()
{
    if (CUR_LIG_ <= 0)
        return;
    --CUR_LIG_;
    MOVE_COLOR_COLORFRAME(true);
    POINTER_.warp(POINTER_.position() + QPoint(0, 1));
}

void PaletteModel::SAT_DOWNClick()
{
    if (CUR_SAT_ <= 0)
        return;
    --CUR_SAT_;
    MOVE_COLOR_COLORFRAME(true);
    POINTER_.warp(POINTER_.position() + QPoint(-1, 0));
}

void PaletteModel::SAT_UPClick()
{
    if (CUR_SAT_ >= 255)
        return;
    ++CUR_SAT_;
    MOVE_COLOR_COLORFRAME(true);
    POINTER_.warp(POINTER_.position() + QPoint(1, 0));
}

void PaletteModel::HUE_COLORFRAMEMouseDown()
{
    HUE_DRAGGING_ = true;
    // Puts the pointer on the selector's middle, so the first move computes the hue already set
    // instead of jumping.
    POINTER_.warp(QPoint(POINTER_.position().x(), VIEW_.dialog.y() + VIEW_.hueSelectorTop + HUE_SELECTOR_HEIGHT / 2));
    VIEW_.hueSelectorWidth = HUE_SELECTOR_WIDE;
    VIEW_.hueFrameWidth = HUE_COLORFRAME_WIDE;
    VIEW_.hueArrowsLeft = HUE_ARROWS_WIDE;
}

void PaletteModel::HUE_COLORFRAMEMouseMove()
{
    MOVE_HUE_COLORFRAME(-1);
}

void PaletteModel::HUE_COLORFRAMEMouseUp()
{
    HUE_DRAGGING_ = false;
    VIEW_.hueSelectorWidth = HUE_SELECTOR_WIDTH;
    VIEW_.hueFrameWidth = HUE_COLORFRAME_WIDTH;
    VIEW_.hueArrowsLeft = HUE_ARROWS_LEFT;
}

void PaletteModel::COLOR_COLORFRAMEMouseDown(int X, int Y)
{
    COLOR_DRAGGING_ = CONFINE_CURSOR_ = true;
    PRESS_X_ = X;
    PRESS_Y_ = Y;
    // The selector's point maps back to the current saturation and lightness, so the drag starts
    // without a change of colour.
    POINTER_.warp(VIEW_.dialog + VIEW_.colorSelector);
    POINTER_.hide();
}

void PaletteModel::COLOR_COLORFRAMEMouseMove()
{
    MOVE_COLOR_COLORFRAME(false);
}

void PaletteModel::COLOR_COLORFRAMEMouseUp()
{
    COLOR_DRAGGING_ = CONFINE_CURSOR_ = false;
    // Adds the press offset back before the pointer is shown, so it reappears already in place.
    POINTER_.warp(POINTER_.position() + QPoint(PRESS_X_, PRESS_Y_));
    POINTER_.show();
}

void PaletteModel::LIG_SELECTORMouseDown()
{
    LIG_DRAGGING_ = true;
    LIG_START_Y_ = POINTER_.position().y();
    LIG_START_ = CUR_LIG_;
}

void PaletteModel::LIG_SELECTORMouseMove()
{
    if (!LIG_DRAGGING_)
        return;
    // Measured from the press, not from the last move: starting at 100, a pointer 20 pixels higher
    // gives 120. Overshoot past a limit is therefore not accumulated.
    CUR_LIG_ = std::clamp(LIG_START_ + LIG_START_Y_ - POINTER_.position().y(), 0, 255);
    MOVE_COLOR_COLORFRAME(true);
}

void PaletteModel::LIG_SELECTORMouseUp()
{
    LIG_DRAGGING_ = false;
}

void PaletteModel::SAT_SELECTORMouseDown()
{
    SAT_DRAGGING_ = true;
    SAT_START_X_ = POINTER_.position().x();
    SAT_START_ = CUR_SAT_;
}

void PaletteModel::SAT_SELECTORMouseMove()
{
    if (!SAT_DRAGGING_)
        return;
    CUR_SAT_ = std::clamp(SAT_START_ + POINTER_.position().x() - SAT_START_X_, 0, 255);
    MOVE_COLOR_COLORFRAME(true);
}

void PaletteModel::SAT_SELECTORMouseUp()
{
    SAT_DRAGGING_ = false;
}

void PaletteModel::TITLEMouseDown(int X, int Y)
{
    TITLE_X_ = X;
    TITLE_Y_ = Y;
    TITLE_DRAGGING_ = 1;
}

void PaletteModel::TITLEMouseMove()
{
    if (TITLE_DRAGGING_ != 1)
        return;
    const QPoint p = POINTER_.position();
    // X and Y of the press have to be measured from the dialog's corner, or the window would jump
    // at the first move.
    VIEW_.dialog = QPoint(p.x() - TITLE_X_, p.y() - TITLE_Y_);
}

void PaletteModel::TITLEMouseUp()
{
    TITLE_DRAGGING_ = 0;
}

void PaletteModel::END_DRAGS()
{
    // Goes through the release handler because the widened selector, frame and arrows must be
    // narrowed again. The colour drag is ended without its release handler, so the pointer is not
    // warped.
    if (HUE_DRAGGING_)
        HUE_COLORFRAMEMouseUp();
    COLOR_DRAGGING_ = CONFINE_CURSOR_ = false;
    LIG_DRAGGING_ = SAT_DRAGGING_ = false;
    TITLE_DRAGGING_ = 0;
    if (POINTER_.hidden())
        POINTER_.show();
}

// An empty result means the colour was taken or the call was ignored during an update; otherwise
// it is the message to show, and the model is unchanged.
std::string_view PaletteModel::R_INPUTKeyDown(std::string_view r, std::string_view g, std::string_view b)
{
    if (UPDATING_)
        return {};
    const RgbBoxesRead read = READ_RGB_BOXES(r, g, b);
    if (!read.message.empty())
        return read.message;
    IMPORT_COLOR(read.colour, false);
    return {};
}

bool PaletteModel::WEB_COLORKeyDown(std::string_view text)
{
    if (UPDATING_)
        return true;
    const std::optional<std::uint32_t> v = MODETEXT_TO_COLOR(COLOR_MODE_, text);
    if (!v)
        return false;
    IMPORT_COLOR(*v, false);
    return true;
}

void PaletteModel::SET_COLOR_MODE(ColorMode mode)
{
    COLOR_MODE_ = mode;
    // Rewrites the code text in the new notation, and also takes CUR_COLOR_ from the square again,
    // replacing an exact imported value.
    UPDATE_COLORS();
}

}  // namespace dovetint
