// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/magnifier_view.h"

#include <QPainter>

namespace tavlin {

MagnifierView::MagnifierView(QWidget* parent, const QRect& geometry) : QWidget(parent)
{
    setGeometry(geometry);
    setCursor(Qt::ArrowCursor);
}

void MagnifierView::setPicture(const QImage* picture)
{
    picture_ = picture;
    // A picture that covers the whole view paints every pixel of it, so nothing
    // beneath (the group's frame and background) is painted again first.
    const bool covers = picture && !picture->isNull() && picture->deviceIndependentSize().width() >= width() &&
                        picture->deviceIndependentSize().height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void MagnifierView::paintEvent(QPaintEvent*)
{
    if (!picture_ || picture_->isNull())
        return;  // no picture: the window background shows
    QPainter p(this);
    p.drawImage(0, 0, *picture_);
}

}  // namespace tavlin
