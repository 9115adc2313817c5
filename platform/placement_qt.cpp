#include "placement_qt.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {

void QtPlacement::setStayOnTop(QWidget* w, bool onTop, Show show)
{
    const bool visible = w->isVisible();
    const bool had = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (had != onTop) {
        Qt::WindowFlags flags = w->windowFlags();
        flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
        if (QWindow* win = w->windowHandle()) {
            // A window that exists is told in place: QWidget::setWindowFlags would
            // re-create it, hiding and showing it and losing its place to the race
            // with the window manager's frame.
            w->overrideWindowFlags(flags);
            win->setFlags(flags);
        } else {
            w->setWindowFlags(flags);
        }
    }
    if (show == Show::No && !visible)
        return;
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
