// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointer_qt.h"

#include "platform/coordinates.h"

#include <QCursor>
#include <QGuiApplication>
#include <cmath>

namespace platform {

QPoint QtPointer::position()
{
    return coords::toDevice(QPointF(QCursor::pos()), coords::liveMonitors());
}

void QtPointer::warp(QPoint p)
{
    // QCursor takes whole logical pixels: the one that holds the device pixel.
    const QPointF l = coords::toLogical(p, coords::liveMonitors());
    QCursor::setPos(int(std::floor(l.x())), int(std::floor(l.y())));
}

void QtPointer::hide()
{
    if (hidden_)
        return;
    hidden_ = true;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

void QtPointer::show()
{
    if (!hidden_)
        return;
    hidden_ = false;
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace platform
