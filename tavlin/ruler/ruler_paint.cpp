// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler_paint.h"

#include "ruler/ruler_scale.h"

#include <QColor>
#include <QPainter>
#include <QString>

namespace tavlin::ruler {

namespace {

constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop;

// The top and left lines run the window's full length. The right and bottom ones are only
// kThickness long, closing the ends of the top and left scales.
void paintBorder(QPainter& p, QSize window)
{
    const QColor c = QColor::fromRgb(kBorderColour);
    const int w = window.width();
    const int h = window.height();
    p.fillRect(QRect(0, 0, w, 1), c);
    p.fillRect(QRect(0, 0, 1, h), c);
    p.fillRect(QRect(w - 1, 0, 1, kThickness), c);
    p.fillRect(QRect(0, h - 1, kThickness, 1), c);
}

// One pass serves both scales, as a tick has the same position on each. In a 300 by 100 window a
// tick at 150 is drawn on the top scale only.
void paintTicks(QPainter& p, QSize window, int screenWidth)
{
    const QColor c = QColor::fromRgb(kTickColour);
    for (const Tick& t : Ticks(screenWidth)) {
        const bool top = t.position < window.width();
        const bool left = t.position < window.height();
        // Stopping here relies on Ticks giving positions in ascending order; otherwise later ticks
        // that still fit would be lost.
        if (!top && !left)
            break;
        if (top) {
            p.fillRect(OuterTickRect(Scale::Top, t), c);
            if (t.inner)
                p.fillRect(InnerTickRect(Scale::Top, t), c);
        }
        if (left) {
            p.fillRect(OuterTickRect(Scale::Left, t), c);
            if (t.inner)
                p.fillRect(InnerTickRect(Scale::Left, t), c);
        }
    }
}

void paintLabels(QPainter& p, QSize window, int screenWidth)
{
    const QRect bounds(QPoint(0, 0), window);
    p.setPen(QColor::fromRgb(kLabelColour));
    for (const ScaleLabel& l : ScaleLabels(screenWidth))
        if (l.rect.intersects(bounds))
            p.drawText(l.rect, kTextFlags, QString::number(l.position));
}

void paintSizeLabels(QPainter& p, QSize window)
{
    p.setPen(QColor::fromRgb(kSizeLabelColour));
    p.drawText(kWidthLabelRect, kTextFlags, QString::number(window.width()));
    p.drawText(kCrossLabelRect, kTextFlags, QStringLiteral("X"));
    p.drawText(kHeightLabelRect, kTextFlags, QString::number(window.height()));
}

void paintHandle(QPainter& p, const QRect& r)
{
    p.fillRect(r, QColor::fromRgb(kHandleFrameColour));
    // Shrinking by one pixel on each side leaves the first fill showing as a frame: a 10 by 10
    // handle gets an 8 by 8 middle.
    p.fillRect(r.adjusted(1, 1, -1, -1), QColor::fromRgb(kHandleColour));
}

}  // namespace

QFont LabelFont()
{
    QFont f(QStringLiteral("Arial"));
    // Set in pixels, not points, so the screen's DPI does not change the size of the digits.
    f.setPixelSize(8);
    f.setBold(true);
    return f;
}

// Later steps paint over earlier ones, so the background must come first, and the handles cover
// ticks and labels they overlap. The save and restore give the caller back its own pen and font.
void Paint(QPainter& painter, QSize window, int screenWidth)
{
    painter.save();
    for (const QRect& r : ShapeRects(window))
        painter.fillRect(r, QColor::fromRgb(kBackgroundColour));
    paintTicks(painter, window, screenWidth);
    // Both label painters set only their pen and take the font from here.
    painter.setFont(LabelFont());
    paintLabels(painter, window, screenWidth);
    paintSizeLabels(painter, window);
    paintHandle(painter, HandleRect(Handle::Width, window));
    paintHandle(painter, HandleRect(Handle::Height, window));
    // Last: the window's edge stays whole where a label reaches it.
    paintBorder(painter, window);
    painter.restore();
}

}  // namespace tavlin::ruler
