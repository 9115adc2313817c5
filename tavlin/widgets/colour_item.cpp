// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/colour_item.h"

#include <QFontMetrics>
#include <QPainter>

namespace tavlin {

void DrawColourItem(QPainter& p, const QRect& rect, const ItemLayout& layout, Colour swatch, const QString& text,
                    const ItemColours& colours)
{
    p.save();
    p.setClipRect(rect, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect, colours.background);

    p.setPen(colours.text);
    p.drawText(QPoint(layout.textLeft, rect.top() + QFontMetrics(p.font()).ascent()), text);

    // The outline takes the rectangle's edge pixels: a one-pixel pen round a QRect
    // covers its right and bottom ends as well.
    const int left = rect.left() + 2, top = rect.top() + 2;
    const int right = layout.swatchRight, bottom = rect.top() + 15;
    if (right - left >= 2) {
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(QColor(Red(swatch), Green(swatch), Blue(swatch)));
        p.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    }
    p.restore();
}

}  // namespace tavlin
