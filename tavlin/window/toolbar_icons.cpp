// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolbar_icons.h"

#include "window/icon_pictures.h"

#include <QImage>
#include <QPixmap>

namespace tavlin::icons {

// Turns a picture's stored pixels into a pixmap; the functions below each pick a Picture and wrap
// its pixmap in a QIcon, and the program icon gathers three.
QPixmap PicturePixmap(Picture p)
{
    // One side serves as width, height and row length, so rows lie without padding: side 20 gives
    // 80 bytes a row.
    const int side = PictureSide(p);
    // The pixmap reads the program's own pixels, as they lie in its image: no
    // copy on the heap (a write to it would make one).
    const QImage pixels(reinterpret_cast<const uchar*>(kPicturePixels + PictureOffset(p)), side, side,
                        side * int(sizeof(std::uint32_t)), QImage::Format_ARGB32_Premultiplied);
    // The QImage only borrows its buffer, so kPicturePixels must outlive each pixmap that still
    // shares it.
    return QPixmap::fromImage(pixels);
}

namespace {

// With a single pixmap, Qt scales the icon down when asked for less, but never up.
QIcon icon(Picture p)
{
    return QIcon(PicturePixmap(p));
}

}  // namespace

QIcon Magnifier()
{
    return icon(Picture::Magnifier);
}

QIcon Palette()
{
    return icon(Picture::Palette);
}

QIcon Eyedropper()
{
    return icon(Picture::Eyedropper);
}

QIcon Ruler()
{
    return icon(Picture::Ruler);
}

QIcon Pin()
{
    return icon(Picture::Pin);
}

QIcon Info()
{
    return icon(Picture::Info);
}

QIcon WebSafe()
{
    return icon(Picture::WebSafe);
}

QIcon Lighter()
{
    return icon(Picture::Lighter);
}

QIcon Darker()
{
    return icon(Picture::Darker);
}

QIcon Copy()
{
    return icon(Picture::Copy);
}

QIcon History(bool up)
{
    return icon(up ? Picture::HistoryUp : Picture::HistoryDown);
}

QIcon DeleteAll()
{
    return icon(Picture::DeleteAll);
}

QIcon Delete()
{
    return icon(Picture::Delete);
}

QIcon Add()
{
    return icon(Picture::Add);
}

QIcon Program()
{
    QIcon program;
    // Holding all three lets Qt choose the best fit for the requested size.
    for (Picture p : {Picture::Program16, Picture::Program32, Picture::Program48})
        program.addPixmap(PicturePixmap(p));
    return program;
}

}  // namespace tavlin::icons
