// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/shape_outline.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavlin {

ShapeOutline::ShapeOutline(QWidget* parent, const QRect& geometry, bool takesMouse) : QWidget(parent)
{
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents, !takesMouse);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ShapeOutline::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Taking the press makes this widget the one that receives the moves and the
// release of the drag (Qt's implicit grab).
void ShapeOutline::mousePressEvent(QMouseEvent* e)
{
    e->accept();
}

void ShapeOutline::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
}

}  // namespace tavlin
