// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/placement.h"

#include <QMargins>

namespace platform {

namespace session {
struct Environment;
}

// What a session's window system lets a program do with its windows.
struct WindowSystem {
    bool placesAreOwn = true;  // windows stay where the program puts them
    bool masksShow = true;  // a window's mask cuts what it shows
    bool fullScreenCovers = false;  // a monitor is covered by full screen on it, not by a place

    // X11 (and any other platform): all the program's. A Wayland session through
    // XWayland: the compositor places managed windows and shows shaped ones
    // unshaped, but a window that bypasses the window manager stands where it is
    // put. Natively on Wayland: nothing is placed by the program, a monitor is
    // covered by a window full screen on its output.
    static WindowSystem of(const session::Environment& env);
};

class QtPlacement final : public IPlacement {
public:
    // The running session's window system unless given one.
    QtPlacement();
    explicit QtPlacement(WindowSystem ws) : ws_(ws) {}

    using IPlacement::setStayOnTop;
    void setStayOnTop(QWidget* w, bool onTop, Show show) override;
    bool stayOnTop(const QWidget* w) const override;
    void moveFrame(QWidget* w, QPoint frameTopLeft) override;
    QRect frameRect(const QWidget* w) const override;
    QRect workArea(const QWidget* w) const override;
    bool startSystemMove(QWidget* w) override;
    bool placesAreOwn() const override { return ws_.placesAreOwn; }
    bool masksShow() const override { return ws_.masksShow; }
    void showOver(QWidget* w, const QRect& monitor) override;

    // The frame round the top-level window `w` in logical pixels: once the window
    // manager has framed it, what it says; before, what it answers when asked
    // (which creates the native window), else what Qt knows (no margins where
    // nothing is known yet).
    static QMargins frameMargins(QWidget* w);

private:
    WindowSystem ws_;
};

}  // namespace platform
