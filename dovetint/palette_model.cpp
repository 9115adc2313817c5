// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette_model.h"

#include <algorithm>

namespace dovetint {

using namespace layout;

Rgb HUE_STRIP_COLOR(int i)
{
    Rgb c;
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
    return (a * v2 + 65025u) / 130050u;
}

}  // namespace

Rgb SQUARE_COLOR(Rgb h, int x, int y)
{
    const auto w = static_cast<std::uint32_t>(255 - x);
    const auto v2 = static_cast<std::uint32_t>(2 * (255 - y));
    const auto a = [w](int c) {
        const auto cu = static_cast<std::uint32_t>(c);
        return 255u * cu + (255u - cu) * w;
    };
    return Rgb{static_cast<int>(scaled(a(h.r), v2)), static_cast<int>(scaled(a(h.g), v2)),
               static_cast<int>(scaled(a(h.b), v2))};
}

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
            const std::int32_t n = 2 * a * 256 + 65025;
            step[3 * x + k] = 2 * a;
            quotient[3 * x + k] = n / kDivisor;
            remainder[3 * x + k] = n % kDivisor;
        }
    for (int y = 0; y < 256; ++y) {
        uchar* row = square.scanLine(y);
        for (int k = 0; k < kBytes; ++k) {
            const std::int32_t r = remainder[k] - step[k];
            const std::int32_t borrow = r >> 31;  // -1 when the remainder went below 0
            remainder[k] = r + (borrow & kDivisor);
            quotient[k] += borrow;
            row[k] = static_cast<uchar>(quotient[k]);
        }
    }
}

std::uint32_t PixelOf(const QImage& picture, int x, int y)
{
    const uchar* p = picture.constScanLine(y) + 3 * x;
    return static_cast<std::uint32_t>(p[2]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[0]) << 16);
}

PaletteModel::PaletteModel(platform::IPointer& pointer) : pointer_(pointer) {}

void PaletteModel::MAKE_PALETTE()
{
    view.hueSelectorTop = HUE_CANVAS.top() - HUE_SELECTOR_HEIGHT / 2;
    view.hueFrameFill = 0x000000FF;  // clRed
    PALETTE_BITMAP = QImage(256, 256, QImage::Format_BGR888);
    HUE_BITMAP = QImage(HUE_CANVAS.width(), 361, QImage::Format_BGR888);
    CUR_HUE = 360;
    CUR_SAT = 0;
    CUR_LIG = 255;
    view.colorSelector = PALETTE_CANVAS.topLeft();
    view.colorShadow = view.colorSelector - QPoint(1, 1);
    for (int i = 0; i <= 360; ++i) {
        const Rgb c = HUE_STRIP_COLOR(i);
        uchar* p = HUE_BITMAP.scanLine(360 - i);
        for (int j = 0; j < HUE_BITMAP.width(); ++j) {
            p[3 * j] = static_cast<uchar>(c.b);
            p[3 * j + 1] = static_cast<uchar>(c.g);
            p[3 * j + 2] = static_cast<uchar>(c.r);
        }
    }
    DRAW_PALETTE();
    UPDATE_COLORS();
}

void PaletteModel::DRAW_PALETTE()
{
    const std::uint32_t h = PixelOf(HUE_BITMAP, 0, 360 - CUR_HUE);
    DrawSquare(PALETTE_BITMAP,
               Rgb{static_cast<int>(h & 0xFF), static_cast<int>((h >> 8) & 0xFF), static_cast<int>((h >> 16) & 0xFF)});
    ++squareDraws;
}

void PaletteModel::UPDATE_COLORS()
{
    UPDATING = true;
    CUR_COLOR = PixelOf(PALETTE_BITMAP, CUR_SAT, 255 - CUR_LIG);
    view.colorFrameFill = CUR_COLOR;
    view.colorMax = PixelOf(PALETTE_BITMAP, 255, 0);
    view.colorDesat = PixelOf(PALETTE_BITMAP, 0, 255 - CUR_LIG);
    view.colorMaxSat = PixelOf(PALETTE_BITMAP, 255, 255 - CUR_LIG);
    // x * 100 / 255 is never a half.
    const auto percent = [](int x) { return std::to_string((200 * x + 255) / 510); };
    view.H = std::to_string(CUR_HUE);
    view.L = percent(CUR_LIG);
    view.S = percent(CUR_SAT);
    view.R = std::to_string(CUR_COLOR & 0xFF);
    view.G = std::to_string((CUR_COLOR >> 8) & 0xFF);
    view.B = std::to_string((CUR_COLOR >> 16) & 0xFF);
    view.web = COLOR_TO_MODETEXT(COLOR_MODE, CUR_COLOR);
    ++colorUpdates;
    UPDATING = false;
}

void PaletteModel::MOVE_HUE_COLORFRAME(int a)
{
    if (a >= 0)
        HUE_DRAGGING = true;
    if (HUE_DRAGGING) {
        if (a == -1)
            CUR_HUE = 360 - (pointer_.position().y() - view.dialog.y() - HUE_CANVAS.top());
        else
            CUR_HUE = a;
        CUR_HUE = std::clamp(CUR_HUE, 0, 360);
        view.hueFrameFill = PixelOf(HUE_BITMAP, 0, 360 - CUR_HUE);
        view.hueSelectorTop = HUE_CANVAS.top() + 360 - CUR_HUE - HUE_SELECTOR_HEIGHT / 2;
        view.H = std::to_string(CUR_HUE);
        DRAW_PALETTE();
        UPDATE_COLORS();
    }
    if (a >= 0)
        HUE_DRAGGING = false;
}

void PaletteModel::placeColorSelector()
{
    view.colorSelector = QPoint(PALETTE_CANVAS.left() + CUR_SAT, PALETTE_CANVAS.top() + 255 - CUR_LIG);
}

void PaletteModel::MOVE_COLOR_COLORFRAME(bool fromValues)
{
    const int L = view.dialog.x() + PALETTE_CANVAS.left();
    const int T = view.dialog.y() + PALETTE_CANVAS.top();
    if (COLOR_DRAGGING) {
        if (CONFINE_CURSOR) {
            QPoint p = pointer_.position();
            if (p.x() < L)
                pointer_.warp(QPoint(L, p.y()));
            else if (p.x() > L + 256)
                pointer_.warp(QPoint(L + 256, p.y()));
            p = pointer_.position();
            if (p.y() < T)
                pointer_.warp(QPoint(p.x(), T));
            else if (p.y() > T + 256)
                pointer_.warp(QPoint(p.x(), T + 256));
        }
        if (!fromValues) {
            const QPoint p = pointer_.position();
            CUR_SAT = p.x() - L;
            CUR_LIG = 255 - (p.y() - T);
        }
        CUR_SAT = std::clamp(CUR_SAT, 0, 255);
        CUR_LIG = std::clamp(CUR_LIG, 0, 255);
        placeColorSelector();
        UPDATE_COLORS();
    }
    if (fromValues) {
        placeColorSelector();
        UPDATE_COLORS();
    }
    view.colorShadow = view.colorSelector - QPoint(1, 1);
}

void PaletteModel::IMPORT_COLOR(std::uint32_t value, bool showAsImported)
{
    const HSL_RECORD hsl = COLOR_TO_HSL(value);
    CUR_HUE = hsl.HUE;
    if (showAsImported)
        view.colorImported = value;
    MOVE_HUE_COLORFRAME(CUR_HUE);
    CUR_SAT = hsl.SAT * 255 / 100;
    CUR_LIG = hsl.LIG * 255 / 100;
    MOVE_COLOR_COLORFRAME(true);
    CUR_COLOR = value;
}

void PaletteModel::HUE_UPClick()
{
    ++CUR_HUE;
    if (CUR_HUE >= 360)
        CUR_HUE = 360;
    else
        pointer_.warp(pointer_.position() + QPoint(0, -1));
    MOVE_HUE_COLORFRAME(CUR_HUE);
}

void PaletteModel::HUE_DOWNClick()
{
    --CUR_HUE;
    if (CUR_HUE <= 0)
        CUR_HUE = 0;
    else
        pointer_.warp(pointer_.position() + QPoint(0, 1));
    MOVE_HUE_COLORFRAME(CUR_HUE);
}

void PaletteModel::LIG_UPClick()
{
    if (CUR_LIG >= 255)
        return;
    ++CUR_LIG;
    MOVE_COLOR_COLORFRAME(true);
    pointer_.warp(pointer_.position() + QPoint(0, -1));
}

void PaletteModel::LIG_DOWNClick()
{
    if (CUR_LIG <= 0)
        return;
    --CUR_LIG;
    MOVE_COLOR_COLORFRAME(true);
    pointer_.warp(pointer_.position() + QPoint(0, 1));
}

void PaletteModel::SAT_DOWNClick()
{
    if (CUR_SAT <= 0)
        return;
    --CUR_SAT;
    MOVE_COLOR_COLORFRAME(true);
    pointer_.warp(pointer_.position() + QPoint(-1, 0));
}

void PaletteModel::SAT_UPClick()
{
    if (CUR_SAT >= 255)
        return;
    ++CUR_SAT;
    MOVE_COLOR_COLORFRAME(true);
    pointer_.warp(pointer_.position() + QPoint(1, 0));
}

void PaletteModel::HUE_COLORFRAMEMouseDown()
{
    HUE_DRAGGING = true;
    pointer_.warp(QPoint(pointer_.position().x(), view.dialog.y() + view.hueSelectorTop + HUE_SELECTOR_HEIGHT / 2));
    view.hueSelectorWidth = HUE_SELECTOR_WIDE;
    view.hueFrameWidth = HUE_COLORFRAME_WIDE;
    view.hueArrowsLeft = HUE_ARROWS_WIDE;
}

void PaletteModel::HUE_COLORFRAMEMouseMove()
{
    MOVE_HUE_COLORFRAME(-1);
}

void PaletteModel::HUE_COLORFRAMEMouseUp()
{
    HUE_DRAGGING = false;
    view.hueSelectorWidth = HUE_SELECTOR_WIDTH;
    view.hueFrameWidth = HUE_COLORFRAME_WIDTH;
    view.hueArrowsLeft = HUE_ARROWS_LEFT;
}

void PaletteModel::COLOR_COLORFRAMEMouseDown(int X, int Y)
{
    COLOR_DRAGGING = CONFINE_CURSOR = true;
    PRESS_X = X;
    PRESS_Y = Y;
    pointer_.warp(view.dialog + view.colorSelector);
    pointer_.hide();
}

void PaletteModel::COLOR_COLORFRAMEMouseMove()
{
    MOVE_COLOR_COLORFRAME(false);
}

void PaletteModel::COLOR_COLORFRAMEMouseUp()
{
    COLOR_DRAGGING = CONFINE_CURSOR = false;
    pointer_.warp(pointer_.position() + QPoint(PRESS_X, PRESS_Y));
    pointer_.show();
}

void PaletteModel::LIG_SELECTORMouseDown()
{
    LIG_DRAGGING = true;
    LIG_START_Y = pointer_.position().y();
    LIG_START = CUR_LIG;
}

void PaletteModel::LIG_SELECTORMouseMove()
{
    if (!LIG_DRAGGING)
        return;
    CUR_LIG = std::clamp(LIG_START + LIG_START_Y - pointer_.position().y(), 0, 255);
    MOVE_COLOR_COLORFRAME(true);
}

void PaletteModel::LIG_SELECTORMouseUp()
{
    LIG_DRAGGING = false;
}

void PaletteModel::SAT_SELECTORMouseDown()
{
    SAT_DRAGGING = true;
    SAT_START_X = pointer_.position().x();
    SAT_START = CUR_SAT;
}

void PaletteModel::SAT_SELECTORMouseMove()
{
    if (!SAT_DRAGGING)
        return;
    CUR_SAT = std::clamp(SAT_START + pointer_.position().x() - SAT_START_X, 0, 255);
    MOVE_COLOR_COLORFRAME(true);
}

void PaletteModel::SAT_SELECTORMouseUp()
{
    SAT_DRAGGING = false;
}

void PaletteModel::TITLEMouseDown(int X, int Y)
{
    TITLE_X = X;
    TITLE_Y = Y;
    TITLE_DRAGGING = 1;
}

void PaletteModel::TITLEMouseMove()
{
    if (TITLE_DRAGGING != 1)
        return;
    const QPoint p = pointer_.position();
    view.dialog = QPoint(p.x() - TITLE_X, p.y() - TITLE_Y);
}

void PaletteModel::TITLEMouseUp()
{
    TITLE_DRAGGING = 0;
}

void PaletteModel::EndDrags()
{
    if (HUE_DRAGGING)
        HUE_COLORFRAMEMouseUp();
    COLOR_DRAGGING = CONFINE_CURSOR = false;
    LIG_DRAGGING = SAT_DRAGGING = false;
    TITLE_DRAGGING = 0;
    if (pointer_.hidden())
        pointer_.show();
}

std::string_view PaletteModel::R_INPUTKeyDown(std::string_view r, std::string_view g, std::string_view b)
{
    if (UPDATING)
        return {};
    const RgbBoxesRead read = READ_RGB_BOXES(r, g, b);
    if (!read.message.empty())
        return read.message;
    IMPORT_COLOR(read.colour, false);
    return {};
}

bool PaletteModel::WEB_COLORKeyDown(std::string_view text)
{
    if (UPDATING)
        return true;
    const std::optional<std::uint32_t> v = MODETEXT_TO_COLOR(COLOR_MODE, text);
    if (!v)
        return false;
    IMPORT_COLOR(*v, false);
    return true;
}

void PaletteModel::SetColorMode(ColorMode mode)
{
    COLOR_MODE = mode;
    UPDATE_COLORS();
}

}  // namespace dovetint
