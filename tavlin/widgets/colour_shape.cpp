// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/colour_shape.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavlin {

ColourShape::ColourShape(QWidget* parent, const QRect& geometry) : QWidget(parent)
{
    setGeometry(geometry);
    setCursor(Qt::CrossCursor);
}

void ColourShape::setBrushColour(tavlin::Colour c)
{
    // The whole value is compared, so a change in the top byte alone still repaints the same
    // picture.
    if (c == colour_)
        return;
    colour_ = c;
    update();
}

void ColourShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(tavlin::Red(colour_), tavlin::Green(colour_), tavlin::Blue(colour_)));
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    // The pen reaches one pixel past the rectangle's size: unshrunk, a 20-pixel-wide shape would
    // lose its right edge at x = 20.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColourShape::mousePressEvent(QMouseEvent* e)
{
    e->accept();
}

void ColourShape::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
}

}  // namespace tavlin
