// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of Tavlin's tool-bar buttons and its program icon. Each is drawn
// in code (DrawPicture, icon_drawings.cpp) by a tool of the build, which writes
// the pixels into the program (kPicturePixels): the program shows the pixels and
// draws nothing at start. Drawn there, the pictures' thick antialiased lines,
// pies and turns would be the start's only use of Qt's stroker and of libm's
// atan2, sincos and hypot, whose code and tables are some 370 kB of pages.

#include <cstdint>

class QImage;

namespace tavlin::icons {

enum class Picture {
    Magnifier,
    Palette,
    Eyedropper,
    Ruler,
    Pin,
    Info,
    WebSafe,
    Lighter,
    Darker,
    Copy,
    HistoryUp,
    HistoryDown,
    DeleteAll,
    Delete,
    Add,
    Program16,
    Program32,
    Program48,
};
constexpr int kPictureCount = int(Picture::Program48) + 1;

// The side of the square picture in pixels.
constexpr int PictureSide(Picture p)
{
    switch (p) {
    case Picture::Program16: return 16;
    case Picture::Program32: return 32;
    case Picture::Program48: return 48;
    default: return 20;
    }
}

// Where the picture's pixels begin in kPicturePixels: the pictures follow one
// another in the order above, each row by row.
constexpr int PictureOffset(Picture p)
{
    int offset = 0;
    for (int i = 0; i < int(p); ++i)
        offset += PictureSide(Picture(i)) * PictureSide(Picture(i));
    return offset;
}

constexpr int kPicturePixelCount = PictureOffset(Picture::Program48) + 48 * 48;

// Every picture's pixels, premultiplied ARGB (written by the build's tool).
extern const std::uint32_t kPicturePixels[kPicturePixelCount];

// The picture drawn, Format_ARGB32_Premultiplied, on transparent.
QImage DrawPicture(Picture p);

}  // namespace tavlin::icons
