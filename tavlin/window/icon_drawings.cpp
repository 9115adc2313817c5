// SPDX-License-Identifier: GPL-3.0-or-later
// How each of the program's pictures is drawn. Built into the build's tool that
// writes their pixels (make_icon_pixels.cpp) and into the tests, not the program.
#include "window/icon_pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace tavlin::icons {

namespace {

// Ink shared by most of the drawings. Except for program(), which scales, they use fixed
// coordinates for a 20 x 20 canvas, the side PictureSide gives their pictures; another side would
// need new numbers here.
const QColor kInk(40, 40, 60);

void magnifier(QPainter& p)
{
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QRectF(2, 2, 11, 11));
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 12), QPointF(18, 18));
}

void palette(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(235, 215, 175));
    p.drawEllipse(QRectF(1, 3, 18, 14));
    const QColor dots[] = {Qt::red, QColor(0, 160, 0), Qt::blue, QColor(240, 200, 0)};
    const QPointF at[] = {{6, 7}, {10, 6}, {14, 8}, {7, 12}};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(at[i], 1.8, 1.8);
    }
}

void eyedropper(QPainter& p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(180, 200, 220));
    QPainterPath tube;
    tube.moveTo(3, 17);
    tube.lineTo(4, 13);
    tube.lineTo(12, 5);
    tube.lineTo(15, 8);
    tube.lineTo(7, 16);
    tube.closeSubpath();
    p.drawPath(tube);
    // The bulb goes on after the tube, so that it covers the tube's upper end.
    p.setBrush(kInk);
    p.drawEllipse(QPointF(15, 5), 3, 3);
}

void ruler(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(250, 225, 120));
    p.drawRect(QRectF(1.5, 1.5, 17, 5));
    p.drawRect(QRectF(1.5, 1.5, 5, 17));
    // Ticks fall at 4.5, 7.5 and so on to 16.5, short of the bars' end at 18.5. The half puts a
    // line one pixel wide on the middle of a pixel; on a whole number, antialiasing would smear it
    // over two.
    for (int i = 4; i < 19; i += 3) {
        p.drawLine(QPointF(i + 0.5, 1.5), QPointF(i + 0.5, 4));
        p.drawLine(QPointF(1.5, i + 0.5), QPointF(4, i + 0.5));
    }
}

void pin(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(220, 60, 60));
    p.drawEllipse(QRectF(6, 1, 8, 8));
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 9), QPointF(10, 18));
}

void info(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(60, 110, 200));
    p.drawEllipse(QRectF(1, 1, 18, 18));
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 9), QPointF(10, 15));
    // A point is drawn as wide as the pen, so the round cap makes it a dot 2.5 pixels across.
    p.drawPoint(QPointF(10, 5.5));
}

void webSafe(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The factor 127 keeps each channel in range for i and j up to 2: the middle square is
            // (127, 127, 128), the last one (254, 254, 1).
            p.setBrush(QColor(i * 127, j * 127, 255 - i * 127));
            // Squares of side 5 at steps of 6 start at 1.5, 7.5 and 13.5, so neighbouring outlines
            // touch without overlapping.
            p.drawRect(QRectF(1.5 + j * 6, 1.5 + i * 6, 5, 5));
        }
}

void lighter(QPainter& p)
{
    p.setPen(QPen(QColor(200, 140, 0), 1.5));
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(QPointF(10, 10), 4.5, 4.5);
    for (int k = 0; k < 8; ++k) {
        // Each ray is the same short line turned about the centre. Without save and restore the
        // shifts and turns would add up from ray to ray. The y axis points down, so k = 2 draws
        // the ray below the disc.
        p.save();
        p.translate(10, 10);
        p.rotate(45 * k);
        p.drawLine(QPointF(6.5, 0), QPointF(9, 0));
        p.restore();
    }
}

void darker(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(70, 70, 110));
    QPainterPath moon;
    moon.addEllipse(QPointF(10, 10), 8, 8);
    QPainterPath bite;
    bite.addEllipse(QPointF(14, 7), 7, 7);
    // The bite is cut out of the path, not painted over it, so the area it takes away stays
    // transparent and the outline follows the crescent.
    p.drawPath(moon.subtracted(bite));
}

void copy(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 10, 12));
    // Drawn second, so that the white front sheet hides the part of the back one it overlaps.
    p.drawRect(QRectF(7.5, 5.5, 10, 12));
    for (int y = 9; y < 16; y += 3)
        p.drawLine(QPointF(10, y + 0.5), QPointF(15, y + 0.5));
}

// The two triangles mirror each other about y = 10: the tip at 4 becomes 16 and the base at 15
// becomes 5. With no pen the shape ends exactly at these points.
void history(QPainter& p, bool up)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    QPolygonF tri;
    if (up)
        tri << QPointF(10, 4) << QPointF(17, 15) << QPointF(3, 15);
    else
        tri << QPointF(10, 16) << QPointF(17, 5) << QPointF(3, 5);
    p.drawPolygon(tri);
}

void list(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 13, 15));
    for (int y = 6; y < 16; y += 3)
        p.drawLine(QPointF(5, y + 0.5), QPointF(13, y + 0.5));
}

void deleteAll(QPainter& p)
{
    // The sheet comes first, as the cross has to lie over it; list() also leaves its own pen and
    // brush set, so the pen is chosen afterwards.
    list(p);
    p.setPen(QPen(QColor(200, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 9), QPointF(18, 18));
    p.drawLine(QPointF(18, 9), QPointF(9, 18));
}

void deleteOne(QPainter& p)
{
    p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 5), QPointF(15, 15));
    p.drawLine(QPointF(15, 5), QPointF(5, 15));
}

void add(QPainter& p)
{
    p.setPen(QPen(QColor(20, 140, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 3), QPointF(10, 17));
    p.drawLine(QPointF(3, 10), QPointF(17, 10));
}

// The colour wheel of the program's icon.
void program(QPainter& p, int size)
{
    // The wheel keeps one pixel clear on each side, and its hub follows the size too: at 48 the
    // wheel is 46 across and the hub's radius is 8.
    const QRectF r(1, 1, size - 2, size - 2);
    for (int k = 0; k < 12; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv(k * 30, 220, 240));
        // drawPie counts in sixteenths of a degree, anticlockwise from three o'clock, hence the
        // 16. Slice k = 3 starts at 1440, which is 90 degrees or the top, and has hue 90; twelve
        // slices of 30 close the circle.
        p.drawPie(r, k * 30 * 16, 30 * 16);
    }
    p.setBrush(Qt::white);
    p.drawEllipse(r.center(), size / 6.0, size / 6.0);
}

}  // namespace

// Takes the side from PictureSide, as PictureOffset does, so each image fills exactly the room set
// aside for it in kPicturePixels.
QImage DrawPicture(Picture picture)
{
    const int side = PictureSide(picture);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it has to be cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case Picture::Magnifier: magnifier(p); break;
    case Picture::Palette: palette(p); break;
    case Picture::Eyedropper: eyedropper(p); break;
    case Picture::Ruler: ruler(p); break;
    case Picture::Pin: pin(p); break;
    case Picture::Info: info(p); break;
    case Picture::WebSafe: webSafe(p); break;
    case Picture::Lighter: lighter(p); break;
    case Picture::Darker: darker(p); break;
    case Picture::Copy: copy(p); break;
    case Picture::HistoryUp: history(p, true); break;
    case Picture::HistoryDown: history(p, false); break;
    case Picture::DeleteAll: deleteAll(p); break;
    case Picture::Delete: deleteOne(p); break;
    case Picture::Add: add(p); break;
    case Picture::Program16:
    case Picture::Program32:
    case Picture::Program48: program(p, side); break;
    }
    // Ends the painting before the image is handed out, so that no painter is still active on it.
    p.end();
    return image;
}

}  // namespace tavlin::icons
