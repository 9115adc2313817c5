// SPDX-License-Identifier: GPL-3.0-or-later
#include "MImage.h"

namespace dovetint {

void TMImage::MouseEnter()
{
    Q_EMIT mouseEnter(this);
}

void TMImage::MouseLeave()
{
    Q_EMIT mouseLeave(this);
}

void TMImage::enterEvent(QEnterEvent* e)
{
    // The base handler runs first, so Image has done its own enter handling before the hook raises
    // the signal.
    Image::enterEvent(e);
    MouseEnter();
}

void TMImage::leaveEvent(QEvent* e)
{
    Image::leaveEvent(e);
    MouseLeave();
}

}  // namespace dovetint
