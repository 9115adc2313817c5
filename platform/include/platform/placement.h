// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window placement: staying above other windows, where a window's outer frame
// stands, moving by a caption of our own.
//
// Places are in Qt's logical pixels. A window's frame is what the window manager
// puts round it (title bar and borders) together with the window itself; without
// a window manager, or for a frameless window, frame and window are the same.

#include <QPoint>
#include <QRect>

class QWidget;
class QMouseEvent;

namespace platform {

class IPlacement {
public:
    virtual ~IPlacement() = default;
    enum class Show { Yes, No };
    // Keeps `w` above normal windows or lets it go back among them. With Show::Yes
    // it also shows the window (SetWindowPos(HWND_TOPMOST / HWND_NOTOPMOST,
    // SWP_SHOWWINDOW)); with Show::No a hidden window stays hidden and a visible one
    // visible (SWP_NOMOVE | SWP_NOSIZE alone). Neither way moves the window.
    virtual void setStayOnTop(QWidget* w, bool onTop, Show show) = 0;
    void setStayOnTop(QWidget* w, bool onTop) { setStayOnTop(w, onTop, Show::Yes); }
    // Whether `w` is asked to stay on top: what the last setStayOnTop said, false
    // before any. A window system that ignores the request (a Wayland compositor
    // may) does not change the answer, and is no failure.
    virtual bool stayOnTop(const QWidget* w) const = 0;

    // Puts the top-left corner of the top-level window `w`'s outer frame at
    // `frameTopLeft`, whether `w` is shown yet or not, whatever the window manager
    // and the stay-on-top state; `w` keeps its size and its visibility. A window not
    // shown yet lands there when it is shown. Where the frame's size cannot be
    // known before the window is shown, the window is put right once the window
    // manager has framed it.
    virtual void moveFrame(QWidget* w, QPoint frameTopLeft) = 0;
    // The outer frame of the top-level window `w`. Before `w` is first shown: where
    // moveFrame put it (or where the window itself is placed), with the size the
    // frame will have as far as it can be known before the window manager frames
    // it; where it cannot be known, the window's own rectangle.
    virtual QRect frameRect(const QWidget* w) const = 0;

    // The work area of the screen `w` is on (the desktop without panels), in
    // logical pixels: the primary screen's for a window on none (or null), the
    // screen's whole rectangle where the window system does not say, empty
    // without any screen.
    virtual QRect workArea(const QWidget* w) const = 0;
    // Starts moving `w` with the mouse from a press on a caption of its own. Returns
    // false where the window system cannot do it; the caller then moves the window
    // itself from the mouse moves.
    virtual bool startSystemMove(QWidget* w) = 0;

    // Whether a window's place is the program's own: the window system keeps a
    // window where moveFrame puts it, and frameRect tells where the user left it.
    // False in a Wayland session, natively or through XWayland: the compositor
    // places windows as it sees fit and tells no program where, so a place read
    // back there is not one to store over a place kept from before.
    virtual bool placesAreOwn() const = 0;
    // Whether QWidget::setMask cuts what a window shows (X11 shapes: the cut-out
    // shows what lies behind). False where a mask only limits where the window
    // takes the pointer (Wayland, natively or through XWayland, whose shaped
    // windows show black in the cut-out): a window with see-through parts is
    // made translucent there (Qt::WA_TranslucentBackground, before it is first
    // shown) and paints those parts transparent.
    virtual bool masksShow() const = 0;
    // Shows the top-level, frameless window `w` over the whole monitor whose
    // logical rectangle is `monitor`, above every other window, at that
    // monitor's scale (Qt's screen there). Where the program places its windows
    // (X11, XWayland's windows that bypass the window manager), `w` is put on
    // the rectangle and kept on top; on a native Wayland connection it is shown
    // full screen on that output. Hiding `w` ends either.
    virtual void showOver(QWidget* w, const QRect& monitor) = 0;
};

}  // namespace platform
