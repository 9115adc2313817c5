// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/palette_pictures.h"

#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tavlin {

namespace {

// Draws the three fixed pictures from arithmetic rules, each call building and returning a new
// image. The web-safe picture takes its lines and its cell rectangles from the grid constants
// below, which have to agree with each other: 5 + 15 * 12 = 185 and 23 + 9 * 17 = 176. The main
// picture turns a column into a hue and a row into a blend towards white or black. The extra
// picture is filled row by row.
constexpr int kGridTop = 5;
constexpr int kGridBottom = 185;
constexpr int kGridLeft = 13;
constexpr int kGridRight = 176;
constexpr int kRowPitch = 15;
constexpr int kFirstInnerLine = 23;
constexpr int kColumnPitch = 9;

QRgb rgbOf(Colour c)
{
    return platform::toQRgb(c);
}

// Clamps before the cast, so a small floating-point error past either end cannot leave 0..255.
int channelRound(double v)
{
    return int(std::clamp(std::nearbyint(v), 0.0, 255.0));
}

}  // namespace

// Each 6 x 6 block of cells has one green level, and the 2 x 3 blocks supply all six, so no colour
// repeats. Row 7, column 8 gives red 0x33, green 0x33 * (3 + 1) = 0xCC and blue 0x66.
Colour WebSafeCellColour(int row, int column)
{
    return MakeColour(0x33 * (row % 6), 0x33 * (3 * (row / 6) + column / 6), 0x33 * (column % 6));
}

QRect WebSafeCellRect(int row, int column)
{
    const int top = kGridTop + kRowPitch * row + 1;
    // Column 0 starts at the left border, 10 pixels before the first inner line, not 9. Both
    // corners of the QRect are inside it: cell (0, 0) runs from (14, 6) to (22, 19).
    const int left = column == 0 ? kGridLeft + 1 : kFirstInnerLine + kColumnPitch * (column - 1) + 1;
    const int right = kFirstInnerLine + kColumnPitch * column - 1;
    return QRect(QPoint(left, top), QPoint(right, top + kRowPitch - 2));
}

QImage WebSafePicture()
{
    QImage img(kPaletteSide, kPaletteSide, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and the lines and cells leave the margin untouched.
    img.fill(QColor(192, 192, 192));
    const QRgb black = qRgb(0, 0, 0);
    for (int k = 0; k <= 12; ++k) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(kGridTop + kRowPitch * k));
        for (int x = kGridLeft; x <= kGridRight; ++x)
            line[x] = black;
    }
    auto vertical = [&](int x) {
        for (int y = kGridTop; y <= kGridBottom; ++y)
            img.setPixel(x, y, black);
    };
    vertical(kGridLeft);
    for (int k = 0; k <= 17; ++k)
        vertical(kFirstInnerLine + kColumnPitch * k);
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 18; ++j) {
            const QRect cell = WebSafeCellRect(i, j);
            const QRgb c = rgbOf(WebSafeCellColour(i, j));
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
                for (int x = cell.left(); x <= cell.right(); ++x)
                    line[x] = c;
            }
        }
    }
    return img;
}

double MainPictureHue(int x)
{
    double h = 355.0 - double(x) * 349.0 / double(kPaletteSide - 1);
    if (h < 0)
        h += 360.0;
    return h;
}

QImage MainPicture()
{
    QImage img(kPaletteSide, kPaletteSide, QImage::Format_RGB32);
    constexpr double kFall = 248.0 / 90.0;  // per row, in the upper and the lower part
    for (int x = 0; x < kPaletteSide; ++x) {
        // The fully saturated colour of this column, channels 0..255.
        const double h = MainPictureHue(x) / 60.0;
        // Column 100 has hue 170.34, so h is 2.84: sector 2, f = 0.84, green full and blue about
        // 214. Every sector leaves one channel at 1 and one at 0.
        const int sector = int(h) % 6;
        const double f = h - std::floor(h);
        double r = 0, g = 0, b = 0;
        switch (sector) {
        case 0:
            r = 1;
            g = f;
            break;
        case 1:
            r = 1 - f;
            g = 1;
            break;
        case 2:
            g = 1;
            b = f;
            break;
        case 3:
            g = 1 - f;
            b = 1;
            break;
        case 4:
            r = f;
            b = 1;
            break;
        default:
            r = 1;
            b = 1 - f;
            break;
        }
        const double pure[3] = {r * 255, g * 255, b * 255};
        for (int y = 0; y < kPaletteSide; ++y) {
            double c[3];
            if (y < 90) {
                // In row 45 this is 124: a zero channel rises to 124, while a full one stays at
                // 255.
                const double white = 248.0 - kFall * y;  // what the weakest channel gets
                for (int k = 0; k < 3; ++k)
                    c[k] = pure[k] + (255.0 - pure[k]) * white / 255.0;
            } else if (y < 100) {
                for (int k = 0; k < 3; ++k)
                    c[k] = pure[k];
            } else {
                // Scaling all channels alike keeps the hue. Row 100 gives about 252.2 and row 189
                // gives 7.
                const double top = 255.0 - kFall * (y - 99);  // the strongest channel
                for (int k = 0; k < 3; ++k)
                    c[k] = pure[k] * top / 255.0;
            }
            img.setPixel(x, y, qRgb(channelRound(c[0]), channelRound(c[1]), channelRound(c[2])));
        }
    }
    return img;
}

void ExtraPictureRow(int y, QRgb* line)
{
    constexpr int kSpan = 248;
    constexpr int kLast = kPaletteSide - 1;
    const int g = 3 + kSpan * y / kLast;
    for (int x = 0; x < kPaletteSide; ++x) {
        const int rise = kSpan * x / kLast;  // floor
        // Column 1 has rise 1 and fall 2, so red is 250, blue is 4 and their sum is 254; where the
        // division is exact the sum is 255.
        const int fall = (kSpan * x + kLast - 1) / kLast;  // ceiling
        line[x] = qRgb(252 - fall, g, 3 + rise);
    }
}

QImage ExtraPicture()
{
    QImage img(kPaletteSide, kPaletteSide, QImage::Format_RGB32);
    for (int y = 0; y < kPaletteSide; ++y)
        ExtraPictureRow(y, reinterpret_cast<QRgb*>(img.scanLine(y)));
    return img;
}

}  // namespace tavlin
