#include "placement_qt.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {

void QtPlacement::setStayOnTop(QWidget* w, bool onTop)
{
    const bool had = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (had != onTop) {
        // Changing the flags re-creates the native window and hides it; keep its place.
        const QPoint pos = w->pos();
        w->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        w->move(pos);
    }
    w->show();
    if (onTop)
        w->raise();
}

bool QtPlacement::stayOnTop(const QWidget* w) const
{
    return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

QRect QtPlacement::workArea(const QWidget* w) const
{
    QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

bool QtPlacement::startSystemMove(QWidget* w)
{
    QWindow* win = w->window()->windowHandle();
    return win && win->startSystemMove();
}

} // namespace platform
